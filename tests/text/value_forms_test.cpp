#include "text/value_forms.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace velmorand {
namespace {

// The command line's value forms as regular expressions (the patterns the
// options were once matched with): the language and the fields each scanner
// must give. Each form's scanner is turned into the list of fields it gives
// (empty strings for a field not given), or nothing.
using Fields = std::optional<std::vector<std::string>>;

struct Form {
  const char* name;
  const char* pattern;
  std::vector<int> groups;  // the pattern's groups that are the scanner's fields
  std::function<Fields(std::string_view)> scan;
};

std::vector<std::string> strings(std::initializer_list<std::string_view> views) {
  return {views.begin(), views.end()};
}

const std::vector<Form>& forms() {
  static const std::vector<Form> all = {
      {"date",
       R"(([+-]?[0-9]+)-([0-9]+)-([0-9]+))",
       {1, 2, 3},
       [](std::string_view t) -> Fields {
         const auto f = scan_date_form(t);
         if (!f) return std::nullopt;
         return strings({f->year, f->month, f->day});
       }},
      {"time",
       R"(([0-9]+):([0-9]+)(:([0-9]+\.?[0-9]*|\.[0-9]+))?)",
       {1, 2, 4},
       [](std::string_view t) -> Fields {
         const auto f = scan_clock_form(t);
         if (!f) return std::nullopt;
         return strings({f->hour, f->minute, f->second});
       }},
      {"lettered angle",
       R"(([+-]?[0-9]+\.?[0-9]*|[+-]?\.[0-9]+)(:([0-9]+\.?[0-9]*|\.[0-9]+))?([A-Za-z]))",
       {1, 3, 4},
       [](std::string_view t) -> Fields {
         const auto f = scan_lettered_angle(t);
         if (!f) return std::nullopt;
         return std::vector<std::string>{std::string(f->degrees), std::string(f->minutes),
                                         std::string(1, f->letter)};
       }},
      {"degrees and minutes",
       R"(([+-]?[0-9]+\.?[0-9]*|[+-]?\.[0-9]+):([0-9]+\.?[0-9]*|\.[0-9]+))",
       {1, 2},
       [](std::string_view t) -> Fields {
         const auto f = scan_degrees_minutes(t);
         if (!f) return std::nullopt;
         return strings({f->degrees, f->minutes});
       }},
      {"signed decimal",
       R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+))",
       {},
       [](std::string_view t) -> Fields {
         if (!is_signed_decimal(t)) return std::nullopt;
         return std::vector<std::string>{};
       }},
      {"whole number",
       R"([0-9]+)",
       {},
       [](std::string_view t) -> Fields {
         if (!is_whole_number(t)) return std::nullopt;
         return std::vector<std::string>{};
       }},
      {"screen list",
       R"([123](,[123])*)",
       {},
       [](std::string_view t) -> Fields {
         if (!scan_screen_list(t)) return std::nullopt;
         return std::vector<std::string>{};
       }},
  };
  return all;
}

// What the pattern gives for `text`: its fields, or nothing.
Fields pattern_fields(const Form& form, const std::string& text) {
  static std::vector<std::regex> patterns;
  if (patterns.empty())
    for (const Form& f : forms()) patterns.emplace_back(f.pattern);
  std::smatch m;
  if (!std::regex_match(text, m, patterns[static_cast<std::size_t>(&form - forms().data())]))
    return std::nullopt;
  std::vector<std::string> fields;
  for (int g : form.groups) fields.push_back(m[g].str());
  return fields;
}

std::string shown(const Fields& f) {
  if (!f) return "(no form)";
  std::string s;
  for (const std::string& x : *f) s += "[" + x + "]";
  return s;
}

// Typical and edge values of each form, accepted and refused as the pattern
// has them.
TEST(ValueForms, TheFormsOfTheOptionsExamplesAndTheirNearMisses) {
  const std::vector<std::vector<std::string>> texts = {
      // date
      {"2004-09-30", "-0044-03-15", "+2004-9-30", "123456789-1-1", "2004-09", "2004/09/30",
       "2004-09-30x", "-2004--09-30", "2004-+9-30", "2004-9.5-30", " 2004-09-30", "--1-1", "1-1-"},
      // time
      {"12:00", "6:30:15.5", "6:30:15.", "6:30:.5", "0:0:0", "6:30:", "6:30:.", "+6:30", "6:-30",
       "6:30:1e1", "6:30:15.5.1", "6", ":30", "6:30:15:1", "06:30:+15"},
      // lettered angle
      {"40N",     "40:30N", "40:30.5N", "40.5N",   "33:52.2S", "151:13E", "75W",
       "75w",     "+.5N",   "-5S",      "5.:30.E", "40",       "40NN",    "40:N",
       "40:-30N", "40e1N",  "N",        ".N",      "40:30:5N", "40 N",    "40\xc3\xa9"},
      // degrees and minutes
      {"30:05.5", "-1:30", "+.5:.5", "30:", ":05", "30:05:00", "30:-5", "30.0917"},
      // signed decimal
      {"-33.87", "151.2", "+.5", "5.", ".", "-", "1e3", "0x1", "--1", "1.2.3", ""},
      // whole number
      {"365", "0", "007", "", "+1", "1.0", "1e2", " 1"},
      // screen list
      {"1", "1,2,3", "3,1,3", "2,2", "", ",", "1,", ",1", "12", "1,,2", "4", "1, 2", "0"},
  };
  ASSERT_EQ(texts.size(), forms().size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Form& form = forms()[i];
    for (const std::string& text : texts[i]) {
      EXPECT_EQ(shown(form.scan(text)), shown(pattern_fields(form, text)))
          << form.name << ": \"" << text << '"';
    }
  }
}

// Random texts near each form: an example of the form with up to three
// pieces inserted, replaced or removed, over the pieces the forms are made
// of and a few other bytes. Every form accepts exactly what its pattern
// accepts, with the same fields.
TEST(ValueForms, AcceptExactlyWhatTheirPatternsAcceptWithTheSameFields) {
  const std::vector<std::string> pieces = {"0", "1", "2", "3", "4", "59", "007", "+", "-", ".",
                                           ":", ",", "N", "s", "E", "w",  "e",   "x", " ", "\xb0"};
  const std::vector<std::string> examples = {"2004-09-30", "6:30:15.5", "40:30.5N", "-30:05.5",
                                             "-33.87",     "365",       "1,2,3"};
  ASSERT_EQ(examples.size(), forms().size());
  std::mt19937 random(19870410);
  std::uniform_int_distribution<int> edits(0, 3), kind(0, 2);
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  for (std::size_t f = 0; f < forms().size(); ++f) {
    const Form& form = forms()[f];
    int accepted = 0, refused = 0;
    for (int n = 0; n < 30000; ++n) {
      std::string text = examples[f];
      for (int e = edits(random); e > 0; --e) {
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size())(random);
        switch (kind(random)) {
          case 0:
            text.insert(at, pieces[pick(random)]);
            break;
          case 1:
            if (at < text.size()) text.replace(at, 1, pieces[pick(random)]);
            break;
          default:
            if (at < text.size()) text.erase(at, 1);
        }
      }
      const Fields want = pattern_fields(form, text);
      ASSERT_EQ(shown(form.scan(text)), shown(want)) << form.name << ": \"" << text << '"';
      (want ? accepted : refused) += 1;
    }
    // The edits reach both sides of the form's edge.
    EXPECT_GT(accepted, 1000) << form.name;
    EXPECT_GT(refused, 1000) << form.name;
  }
}

TEST(ValueForms, TheScreenListNamesItsScreens) {
  EXPECT_EQ(scan_screen_list("3"), (std::array<bool, 3>{false, false, true}));
  EXPECT_EQ(scan_screen_list("3,1,3"), (std::array<bool, 3>{true, false, true}));
  EXPECT_EQ(scan_screen_list("1,2,3"), (std::array<bool, 3>{true, true, true}));
}

}  // namespace
}  // namespace velmorand
