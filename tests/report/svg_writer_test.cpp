// The SVG writer: awkward texts (XML's special characters, control bytes,
// broken UTF-8) as attribute values and content, read back through libxml2;
// elements nested and closed in order whatever the calls; the layout the
// chart's bytes rest on; page coordinates and whole numbers as text.
#include "report/svg_writer.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <string>
#include <string_view>

#include "report/xml_reading.hpp"

namespace velmorand::test {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view fffd = "\xef\xbf\xbd";  // U+FFFD REPLACEMENT CHARACTER

std::string repeated(std::string_view s, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += s;
  return out;
}

// What a reader sees of each text. Well-formed UTF-8 is the Unicode
// Standard's (Table 3-7: no overlong forms, no surrogates, nothing above
// U+10FFFF); each byte that does not begin such a character reads as one
// U+FFFD, and XML 1.0 (section 2.2) allows no control character but tab, line
// feed and return, so the others are gone. In an attribute a tab or a line
// feed reads as a blank (XML 1.0 section 3.3.3, attribute-value
// normalisation).
TEST(SvgWriter, AwkwardTextReadsBackAsWritten) {
  struct Case {
    const char* what;
    std::string_view text;
    std::string want;
    std::string want_attribute;  // "" when it is `want`
  };
  const Case cases[] = {
      {"the five special characters", R"(a & b <c> "d" 'e' ]]> &amp;)",
       R"(a & b <c> "d" 'e' ]]> &amp;)", ""},
      {"control bytes", "bell\x07 nul\0 esc\x1b us\x1f del\x7f."sv, "bell nul esc us del\x7f.", ""},
      {"tab and line feed", "a\tb\nc", "a\tb\nc", "a b c"},
      {"UTF-8 of two, three and four bytes", "40\u00b000.0' \u2013 \U0001d11e",
       "40\u00b000.0' \u2013 \U0001d11e", ""},
      {"a byte that is never UTF-8", "\xff x \xfe", std::string(fffd) + " x " + std::string(fffd),
       ""},
      {"a character cut short at the end", "end \xc3", "end " + std::string(fffd), ""},
      {"a character cut short before ASCII", "\xe2\x82x", repeated(fffd, 2) + "x", ""},
      {"an overlong slash", "\xc0\xaf", repeated(fffd, 2), ""},
      {"a surrogate", "\xed\xa0\x80", repeated(fffd, 3), ""},
      {"above U+10FFFF", "\xf4\x90\x80\x80", repeated(fffd, 4), ""},
      {"U+FFFE and U+FFFF, not characters of XML", "\xef\xbf\xbe\xef\xbf\xbf", repeated(fffd, 6),
       ""},
      {"a lone continuation byte", "a\x80z", "a" + std::string(fffd) + "z", ""},
      {"nothing", "", "", ""},
  };
  for (const Case& c : cases) {
    SvgWriter w;
    w.open("doc", {});
    w.text("t", {{"v", c.text}}, c.text);
    const std::string xml = w.finish();
    const XmlDoc d = parse(xml);
    ASSERT_TRUE(d.doc) << c.what << ": " << d.error << "\n" << xml;
    const auto t = elements(d, "t");
    ASSERT_EQ(t.size(), 1u) << c.what;
    EXPECT_EQ(content(t[0]), c.want) << c.what;
    EXPECT_EQ(attribute(t[0], "v"), c.want_attribute.empty() ? c.want : c.want_attribute) << c.what;
  }
}

TEST(SvgWriter, ElementsNestAndCloseInOrder) {
  // The layout: the declaration, one element a line, content inline; the
  // text handed on in pieces, closed by finish().
  SvgWriter w;
  w.open("svg", {{"width", 1288.0}, {"viewBox", svg_number_list({0, 0, 1288.5, 664})}});
  w.open("g", {{"id", "a"}});
  w.empty("line", {{"x1", 64}, {"stroke-width", 0.5}});
  std::string xml = w.take();
  EXPECT_EQ(w.depth(), 2u);
  w.text("text", {{"x", 16}, {"class", "day"}}, "1 < 2");
  w.close();
  w.open("g", {});
  w.open("g", {{"id", "c"}});
  xml += w.finish();
  EXPECT_EQ(w.depth(), 0u);
  EXPECT_EQ(xml,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg width=\"1288\" viewBox=\"0 0 1288.5 664\">\n"
            "<g id=\"a\">\n"
            "<line x1=\"64\" stroke-width=\"0.5\"/>\n"
            "<text x=\"16\" class=\"day\">1 &lt; 2</text>\n"
            "</g>\n"
            "<g>\n"
            "<g id=\"c\">\n"
            "</g>\n"
            "</g>\n"
            "</svg>\n");
  EXPECT_TRUE(parse(xml).doc);

  // Calls that would make a second root, close what is not open or name an
  // attribute twice write nothing: the text stays one document. An attribute
  // without a value is left out.
  SvgWriter x;
  x.close();
  x.empty("before", {});
  x.open("root", {});
  x.close();
  x.close();
  x.open("second", {});
  x.text("t", {}, "after");
  x.empty("e", {});
  SvgWriter twice;
  twice.open("root", {{"x", 1}, {"y", SvgValue{}}, {"z", 2}, {"x", 3}, {"y", 4}});
  EXPECT_EQ(
      twice.finish(),
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root x=\"1\" z=\"2\" y=\"4\">\n</root>\n");
  const std::string one = x.finish();
  EXPECT_EQ(one, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n</root>\n");
  const XmlDoc d = parse(one);
  ASSERT_TRUE(d.doc) << d.error;
  EXPECT_TRUE(elements(d, "second").empty());
}

TEST(SvgWriter, PageCoordinatesAndWholeNumbers) {
  // Page coordinates: two decimals as printf's %.2f rounds them (the binary
  // value of 0.005 lies above one half of a hundredth), trailing zeros gone.
  const std::pair<double, std::string_view> px_cases[] = {
      {64, "64"},    {12.5, "12.5"},      {0.45, "0.45"},  {-3.5, "-3.5"},
      {-0.001, "0"}, {0.004, "0"},        {0.005, "0.01"}, {1288, "1288"},
      {100, "100"},  {339.994, "339.99"}, {-0.0, "0"},
  };
  for (const auto& [value, want] : px_cases) {
    std::string s;
    append_px(s, value);
    EXPECT_EQ(s, want) << value;
  }
  // The largest magnitudes keep every digit (309 of DBL_MAX).
  std::string big;
  append_px(big, 1e300);
  EXPECT_EQ(big.size(), 301u);
  EXPECT_EQ(big.substr(0, 3), "100");

  const std::pair<long long, std::string_view> whole_cases[] = {
      {0, "0"}, {-36000, "-36000"}, {14400, "14400"}, {LLONG_MIN, "-9223372036854775808"}};
  for (const auto& [value, want] : whole_cases) {
    std::string s;
    append_whole(s, value);
    EXPECT_EQ(s, want) << value;
  }
  EXPECT_EQ(svg_number_list({-90, 16, 304.0, std::size_t{36000}, "a&b"}),
            "-90 16 304 36000 a&amp;b");
}

}  // namespace
}  // namespace velmorand::test
