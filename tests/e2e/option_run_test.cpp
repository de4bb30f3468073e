// The program from options against the piped dialog with the same answers:
// the screens' text, the rows of a table of days, the numbers of the JSON;
// and the refusals of bad values and combinations.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "e2e/process.hpp"
#include "support/json_reading.hpp"
#include "support/text_parts.hpp"

namespace velmorand::test {
namespace {

// One observation as both the options and the dialog's answers give it.
struct Answers {
  std::vector<std::string> arguments;
  std::vector<std::string> dialog;  // the dialog's nineteen replies before the waits
};

bool leap(long y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

std::string fixed(double x, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
  return buf;
}

// Seeded varied observations: years inside and outside the Delta T table,
// both time scales, Delta T and zone given or left to the default, every
// form of latitude and longitude, daylight saving.
Answers random_answers(std::mt19937& g) {
  auto pick = [&g](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
  Answers a;
  static const long odd_years[] = {-44, 1, 1582, 1600, 2100, 3000, 12000};
  const long year = pick(0, 3) == 0 ? odd_years[pick(0, 6)] : pick(1620, 2050);
  const int month = pick(1, 12);
  const int lengths[] = {31, leap(year) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int day = pick(0, 9) == 0 ? 0 : pick(1, lengths[month - 1]);
  char date[64];
  std::snprintf(date, sizeof date, "%s%04ld-%02d-%02d", year < 0 ? "-" : "", std::labs(year), month,
                day);
  a.arguments.push_back(std::string("--date=") + date);
  a.dialog = {std::to_string(year), std::to_string(month), std::to_string(day)};

  const int hour = pick(0, 23), minute = pick(0, 59);
  const std::string second =
      pick(0, 1) ? std::to_string(pick(0, 59)) : fixed(pick(0, 599) / 10.0, 1);
  a.arguments.push_back("--time=" + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                        second);
  const bool tdt = pick(0, 4) == 0;
  if (tdt) a.arguments.push_back("--tdt");
  a.dialog.insert(a.dialog.end(),
                  {std::to_string(hour), std::to_string(minute), second, tdt ? "T" : "U"});

  if (pick(0, 2) == 0) {
    const std::string dt = fixed(pick(-1000, 10000) / 100.0, 2);
    a.arguments.push_back("--delta-t=" + dt);
    a.dialog.push_back(dt);
  } else {
    a.dialog.push_back("");
  }

  // An angle in one of the option's forms, and the dialog's three replies.
  auto angle = [&](const char* option, int max_degrees, char positive, char negative) {
    const int degrees = pick(0, max_degrees - 1);
    const std::string minutes = fixed(pick(0, 599) / 10.0, 1);
    const bool neg = pick(0, 1);
    const char letter = neg ? negative : positive;
    switch (pick(0, 3)) {
      case 0: {  // D:M and the letter, in either case
        const char typed = pick(0, 1) ? letter : static_cast<char>(letter - 'A' + 'a');
        a.arguments.push_back(std::string(option) + std::to_string(degrees) + ":" + minutes +
                              typed);
        a.dialog.insert(a.dialog.end(), {std::to_string(degrees), minutes, std::string(1, letter)});
        break;
      }
      case 1: {  // decimal degrees and the letter
        const std::string d = fixed(degrees + pick(0, 99) / 100.0, 2);
        a.arguments.push_back(std::string(option) + d + letter);
        a.dialog.insert(a.dialog.end(), {d, "0", std::string(1, letter)});
        break;
      }
      case 2: {  // signed decimal degrees
        const std::string d = fixed(degrees + pick(0, 999) / 1000.0, 3);
        a.arguments.push_back(std::string(option) + (neg ? "-" : "") + d);
        a.dialog.insert(a.dialog.end(), {d, "0", std::string(1, letter)});
        break;
      }
      default: {  // whole degrees and the letter
        a.arguments.push_back(std::string(option) + std::to_string(degrees) + letter);
        a.dialog.insert(a.dialog.end(), {std::to_string(degrees), "0", std::string(1, letter)});
      }
    }
  };
  angle("--lat=", 90, 'N', 'S');
  angle("--lon=", 180, 'E', 'W');

  const bool dst = pick(0, 3) == 0;
  if (pick(0, 2) == 0) {
    const std::string zone = fixed(pick(-24, dst ? 26 : 28) / 2.0, 1);
    a.arguments.push_back("--zone=" + zone);
    a.dialog.push_back(zone);
  } else {
    a.dialog.push_back("");
  }
  if (dst) a.arguments.push_back("--dst");
  a.dialog.push_back(dst ? "Y" : "N");
  return a;
}

std::string script(const std::vector<std::vector<std::string>>& passes) {
  std::string s;
  for (std::size_t p = 0; p < passes.size(); ++p) {
    for (const std::string& line : passes[p]) s += line + "\n";
    s += p + 1 < passes.size() ? "y\ny\ny\n" : "y\ny\nn\n";
  }
  return s;
}

// The screens of a piped run: for each pass, its three screens' lines without
// the blank line and the prompt of the wait that ends them.
std::vector<std::array<std::string, 3>> piped_screens(const std::string& out) {
  const std::vector<std::string> pages = split(out, '\f');
  std::vector<std::array<std::string, 3>> passes;
  for (std::size_t first = 2; first + 2 < pages.size(); first += 4) {
    std::array<std::string, 3> screens;
    for (std::size_t i = 0; i < 3; ++i) {
      const std::string& page = pages[first + i];
      const std::size_t prompt = page.find("PRESS 'Y'");
      screens[i] = prompt == std::string::npos ? "" : page.substr(0, page.rfind('\n', prompt));
    }
    passes.push_back(screens);
  }
  return passes;
}

// The events' method said on one side: the options find them at the
// observer by default, the dialog at Greenwich. Half the runs give the dialog
// --events=observer and leave the options at their default; the other half
// give the options --events=greenwich and leave the dialog at its own.
std::vector<std::string> dialog_settings(bool observer) {
  return observer ? std::vector<std::string>{"--events=observer"} : std::vector<std::string>{};
}
std::vector<std::string> with_method(std::vector<std::string> arguments, bool observer) {
  if (!observer) arguments.push_back("--events=greenwich");
  return arguments;
}

TEST(OptionRun, TheTextEqualsThePipedDialogsScreensOverSeededObservations) {
  std::mt19937 g(24);
  constexpr int observations = 80;
  for (int i = 0; i < observations; ++i) {
    const bool observer = i % 2 == 1;
    Answers a = random_answers(g);
    const ProcessResult piped =
        run_program_piped(script({a.dialog}), 20, VELMORAND_BINARY, dialog_settings(observer));
    a.arguments = with_method(a.arguments, observer);
    ASSERT_EQ(piped.status, 0) << joined(a.arguments) << piped.err;
    const std::vector<std::array<std::string, 3>> screens = piped_screens(piped.out);
    ASSERT_EQ(screens.size(), 1u) << joined(a.arguments);
    const ProcessResult direct = run_program_piped("", 20, VELMORAND_BINARY, a.arguments);
    ASSERT_EQ(direct.status, 0) << joined(a.arguments) << direct.err;
    EXPECT_EQ(direct.err, "");
    const auto& s = screens[0];
    EXPECT_EQ(direct.out, s[0] + "\n" + s[1] + "\n" + s[2]) << joined(a.arguments);
    if (i % 10 == 0) {  // a choice of screens writes those screens alone
      std::vector<std::string> args = a.arguments;
      args.push_back("--screens=3,1");
      const ProcessResult chosen = run_program_piped("", 20, VELMORAND_BINARY, args);
      EXPECT_EQ(chosen.out, s[0] + "\n" + s[2]) << joined(args);
    }
  }
}

// "h:mm:ss" with its sign as the screen shows it, to the minute (30 s up).
std::string to_minutes(std::string t) {
  bool negative = false;
  while (!t.empty() && (t[0] == ' ' || t[0] == '-')) {
    negative |= t[0] == '-';
    t.erase(0, 1);
  }
  int h = 0, m = 0, s = 0;
  std::sscanf(t.c_str(), "%d:%d:%d", &h, &m, &s);
  const int minutes = h * 60 + m + (s >= 30 ? 1 : 0);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%s%02d:%02d", negative ? "-" : "", minutes / 60, minutes % 60);
  return buf;
}

std::string trimmed(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// The words a table's row must hold for a screen 3: the date and weekday,
// TRAN and its side and altitude, each event (day mark and time, azimuth, or
// the mark of ALWAYS ABOVE / BELOW), DUR.
std::vector<std::string> expected_row(const std::string& screen3) {
  std::vector<std::string> words;
  for (const std::string& line : split(screen3, '\n')) {
    if (line.starts_with(" DATE =")) {
      int y = 0, m = 0, d = 0;
      char wd[16] = "";
      std::sscanf(line.c_str(), " DATE = %d %d %d Y M D %*s %15[A-Z]", &y, &m, &d, wd);
      char date[32];
      std::snprintf(date, sizeof date, "%04d-%02d-%02d", y, m, d);
      words.push_back(date);
      words.push_back(std::string(wd).substr(0, 3));
    } else if (line.starts_with(" TRAN =")) {
      // A transit of another day: its mark where the sign would stand.
      const std::string mark = line[8] == 'f' || line[8] == 'p' ? std::string(1, line[8]) : "";
      words.push_back(mark + to_minutes(mark.empty() ? line.substr(8, 9) : line.substr(9, 8)));
      const std::size_t open = line.find('(');
      words.push_back(trimmed(line.substr(open + 1, line.find(')') - open - 1)));
    } else if (line.starts_with(" ALWAYS ABOVE")) {
      words.push_back("^^^^^");
    } else if (line.starts_with(" ALWAYS BELOW")) {
      words.push_back("-----");
    } else if (line.starts_with(" NOT THIS DAY")) {
      words.push_back(".....");
    } else if (line.size() > 20 && line[6] == '=' && line.find(" (") == 17 &&
               !line.starts_with(" TRAN")) {
      const std::string mark = line[8] == ' ' ? "" : std::string(1, line[8]);
      words.push_back(mark + to_minutes(line.substr(9, 8)));
      words.push_back(trimmed(line.substr(19, 3)));
    } else if (line.starts_with(" DUR  =")) {
      words.push_back(to_minutes(line.substr(8, 9)));
    }
  }
  return words;
}

std::vector<std::string> words_of(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::string next_date(int& y, int& m, int& d) {
  const int lengths[] = {31, leap(y) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (++d > lengths[m - 1]) d = 1, ++m;
  if (m > 12) m = 1, ++y;
  return "";
}

TEST(OptionRun, EachRowOfATableIsScreen3OfThatPassInAPipedRun) {
  struct Case {
    int year, month, day, days;
    std::vector<std::string> options;  // besides --date and --days
    std::vector<std::string> rest;     // the dialog's replies after the date
  };
  const Case cases[] = {
      // Across a new year with the default Delta T: the table's value of 2005
      // takes over on 1 January, as the dialog's default does.
      {2004,
       12,
       20,
       20,
       {"--lat=40N", "--lon=75W"},
       {"12", "0", "0", "U", "", "40", "0", "N", "75", "0", "W", "", "N"}},
      // The midnight sun coming: twilights that are always above.
      {2024,
       5,
       1,
       25,
       {"--lat=69:39N", "--lon=18:57E", "--zone=1", "--dst", "--time=6:00"},
       {"6", "0", "0", "U", "", "69", "39", "N", "18", "57", "E", "1", "Y"}},
      // A zone far from the meridian: events of the previous and following days.
      {2010,
       2,
       27,
       6,
       {"--lat=-10.5", "--lon=170E", "--zone=-11", "--delta-t=66.1"},
       {"12", "0", "0", "U", "66.1", "10.5", "0", "S", "170", "0", "E", "-11", "N"}},
      // Polar night at 78 N.
      {2023,
       12,
       28,
       6,
       {"--lat=78:13N", "--lon=15:39E", "--tdt", "--zone=1"},
       {"12", "0", "0", "T", "", "78", "13", "N", "15", "39", "E", "1", "N"}},
      // A zone that puts the transit seconds from midnight: at the observer,
      // 2020-12-22 has none and shows the following day's (f), and with
      // 12.025 the previous day's (p).
      {2020,
       12,
       21,
       3,
       {"--lat=40N", "--lon=0", "--zone=12.021"},
       {"12", "0", "0", "U", "", "40", "0", "N", "0", "0", "E", "12.021", "N"}},
      {2020,
       12,
       22,
       1,
       {"--lat=40N", "--lon=0", "--zone=12.025"},
       {"12", "0", "0", "U", "", "40", "0", "N", "0", "0", "E", "12.025", "N"}},
  };
  std::string marks;  // the transit marks seen at the observer
  for (const Case& c : cases)
    for (const bool observer : {false, true}) {
      std::vector<std::vector<std::string>> passes;
      int y = c.year, m = c.month, d = c.day;
      for (int k = 0; k < c.days; ++k) {
        if (k > 0) next_date(y, m, d);
        std::vector<std::string> answers = {std::to_string(y), std::to_string(m),
                                            std::to_string(d)};
        answers.insert(answers.end(), c.rest.begin(), c.rest.end());
        passes.push_back(answers);
      }
      const ProcessResult piped =
          run_program_piped(script(passes), 20, VELMORAND_BINARY, dialog_settings(observer));
      const std::vector<std::array<std::string, 3>> screens = piped_screens(piped.out);
      ASSERT_EQ(screens.size(), static_cast<std::size_t>(c.days));

      std::vector<std::string> args = with_method(c.options, observer);
      char date[32];
      std::snprintf(date, sizeof date, "--date=%04d-%02d-%02d", c.year, c.month, c.day);
      args.push_back(date);
      args.push_back("--days=" + std::to_string(c.days));
      const ProcessResult table = run_program_piped("", 20, VELMORAND_BINARY, args);
      ASSERT_EQ(table.status, 0) << table.err;
      std::vector<std::string> rows;
      for (const std::string& line : split(table.out, '\n')) {
        EXPECT_LE(line.size(), 132u) << line;
        if (line.size() > 11 && line[0] == ' ' && std::isdigit(static_cast<unsigned char>(line[1])))
          rows.push_back(line);
      }
      ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.days)) << table.out;
      for (int k = 0; k < c.days; ++k) {
        EXPECT_EQ(joined(words_of(rows[k])), joined(expected_row(screens[k][2])))
            << args[0] << " day " << k << "\n"
            << screens[k][2];
        if (observer && rows[k].size() > 17 && rows[k][17] != ' ') marks += rows[k][17];
      }
    }
  EXPECT_EQ(marks, "fp");
}

// --zone=local in a table: each day takes TZ's offset at its local noon, and
// its pass uses it. The reference is the zone database's rule for these
// zones: Europe/London (the European Union's rule since 1996) is UT+1 from the
// last Sunday of March at 01:00 UTC, 2026-03-29; America/New_York is UT-4
// from the second Sunday of March at 02:00 local time, 2026-03-08 (the United
// States' rule since 2007); Australia/Sydney is UT+11 until the first Sunday of
// April at 03:00 local time, 2026-04-05. Each row is screen 3 of a piped run
// whose zone answer is that day's offset.
TEST(OptionRun, ZoneLocalGivesEachDayOfATableTheOffsetAtItsNoon) {
  struct Case {
    std::string tz;
    int year, month, day;
    std::vector<std::string> place;  // --lat and --lon
    std::vector<std::string> dialog_place;
    std::vector<double> zones;  // the zone of each day
  };
  const Case cases[] = {
      {"Europe/London",
       2026,
       3,
       27,
       {"--lat=51:28.6N", "--lon=0"},
       {"51", "28.6", "N", "0", "0", "E"},
       {0, 0, 1, 1, 1}},
      {"America/New_York",
       2026,
       3,
       7,
       {"--lat=40:43N", "--lon=74W"},
       {"40", "43", "N", "74", "0", "W"},
       {-5, -4, -4}},
      {"Australia/Sydney",
       2026,
       4,
       4,
       {"--lat=33:52S", "--lon=151:13E"},
       {"33", "52", "S", "151", "13", "E"},
       {11, 10, 10}},
  };
  auto zone_text = [](double zone) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%5.1f", zone);
    return std::string(buf);
  };
  for (const Case& c : cases) {
    const int days = static_cast<int>(c.zones.size());
    std::vector<std::vector<std::string>> passes;
    int y = c.year, m = c.month, d = c.day;
    for (int k = 0; k < days; ++k) {
      if (k > 0) next_date(y, m, d);
      std::vector<std::string> answers = {
          std::to_string(y), std::to_string(m), std::to_string(d), "12", "0", "0", "U", ""};
      answers.insert(answers.end(), c.dialog_place.begin(), c.dialog_place.end());
      answers.insert(answers.end(), {zone_text(c.zones[k]), "N"});
      passes.push_back(answers);
    }
    const std::vector<std::array<std::string, 3>> screens =
        piped_screens(run_program_piped(script(passes), 20, VELMORAND_BINARY,
                                        {"--events=observer"})  // the table's default method
                          .out);
    ASSERT_EQ(screens.size(), c.zones.size()) << c.tz;

    char date[32];
    std::snprintf(date, sizeof date, "--date=%04d-%02d-%02d", c.year, c.month, c.day);
    std::vector<std::string> args = c.place;
    args.insert(args.end(), {date, "--days=" + std::to_string(days), "--zone=local"});
    const EnvironmentChanges tz = {{"TZ", c.tz}};
    const ProcessResult table = run_program_piped("", 20, VELMORAND_BINARY, args, tz);
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_EQ(table.err, "");
    // The heading names the first day's zone; a line before a row names each
    // change, and the legend says what it is.
    std::vector<std::string> rows;
    std::vector<std::string> changes;
    for (const std::string& line : split(table.out, '\n')) {
      EXPECT_LE(line.size(), 132u) << line;
      if (line.size() > 11 && line[0] == ' ' && std::isdigit(static_cast<unsigned char>(line[1])))
        rows.push_back(line);
      if (line.starts_with(" ZONE UT") && !line.starts_with(" ZONE UT ..."))
        changes.push_back(line + " before row " + std::to_string(rows.size()));
    }
    EXPECT_NE(table.out.find("   ZONE UT" + zone_text(c.zones[0]) + "   "), std::string::npos)
        << table.out;
    std::vector<std::string> wanted_changes;
    y = c.year, m = c.month, d = c.day;
    for (int k = 0; k < days; ++k) {
      if (k > 0) next_date(y, m, d);
      char line[64];
      std::snprintf(line, sizeof line, " ZONE UT%s FROM %04d-%02d-%02d before row %d",
                    zone_text(c.zones[k]).c_str(), y, m, d, k);
      if (k > 0 && c.zones[k] != c.zones[k - 1]) wanted_changes.push_back(line);
    }
    EXPECT_EQ(joined(changes), joined(wanted_changes)) << table.out;
    EXPECT_NE(table.out.find(" ZONE UT ... FROM: "), std::string::npos);
    ASSERT_EQ(rows.size(), c.zones.size()) << table.out;
    for (int k = 0; k < days; ++k)
      EXPECT_EQ(joined(words_of(rows[k])), joined(expected_row(screens[k][2])))
          << c.tz << " day " << k << "\n"
          << screens[k][2];

    // JSON and CSV give each day's zone in force.
    args.push_back("--format=json");
    const ProcessResult json_run = run_program_piped("", 20, VELMORAND_BINARY, args, tz);
    ASSERT_EQ(json_run.status, 0) << json_run.err;
    const rapidjson::Document j = parse_json(json_run.out);
    args.back() = "--format=csv";
    const ProcessResult csv = run_program_piped("", 20, VELMORAND_BINARY, args, tz);
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<std::string> csv_rows = split(csv.out, '\n');
    ASSERT_EQ(csv_rows.size(), c.zones.size() + 2);
    EXPECT_EQ(split(csv_rows[0], ',')[2], "zone_in_force_h");
    for (int k = 0; k < days; ++k) {
      const std::string day = "/days/" + std::to_string(k);
      EXPECT_EQ(json_number(j, day + "/zone_in_force_h"), c.zones[k]) << c.tz << " day " << k;
      EXPECT_EQ(std::stod(split(csv_rows[k + 1], ',')[2]), c.zones[k]) << c.tz << " day " << k;
    }
  }
}

// The numbers of a screen line: the sign from a "-" before the first digit,
// then degrees or hours, minutes and seconds as the line writes them.
double sexagesimal(const std::string& text) {
  bool negative = false;
  std::vector<double> parts;
  std::size_t i = 0;
  while (i < text.size() && parts.size() < 3) {
    const char c = text[i];
    if (c == '-' && parts.empty()) negative = true;
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
      std::size_t used = 0;
      parts.push_back(std::stod(text.substr(i), &used));
      i += used;
      if (i < text.size() && (text[i] == ' ' || text[i] == ',' || text[i] == 'A')) break;
      continue;
    }
    if (!parts.empty() && (c == ' ' || c == ',')) break;
    ++i;
  }
  double v = 0, scale = 1;
  for (double p : parts) v += p / scale, scale *= 60;
  return negative ? -v : v;
}

// The value of the n-th line (from 0) that starts with `label`, from the
// column after the label.
double value_at(const std::string& screen, const std::string& label, int n = 0) {
  for (const std::string& line : split(screen, '\n'))
    if (line.starts_with(label) && n-- == 0) return sexagesimal(line.substr(label.size()));
  ADD_FAILURE() << "no line " << label;
  return NAN;
}

TEST(OptionRun, EveryNumberOfTheJsonAgreesWithItsScreenToThePrintedResolution) {
  std::mt19937 g(7);
  for (int i = 0; i < 12; ++i) {
    const Answers a = random_answers(g);
    const ProcessResult text = run_program_piped("", 20, VELMORAND_BINARY, a.arguments);
    std::vector<std::string> args = a.arguments;
    args.push_back("--format=json");
    const ProcessResult json_run = run_program_piped("", 20, VELMORAND_BINARY, args);
    ASSERT_EQ(json_run.status, 0) << json_run.err;
    const rapidjson::Document j = parse_json(json_run.out);
    const std::vector<std::string> screens = [&] {
      std::vector<std::string> s;
      std::size_t start = 0;
      for (std::size_t at; (at = text.out.find("\n\n", start)) != std::string::npos; start = at + 2)
        s.push_back(text.out.substr(start, at + 1 - start));
      s.push_back(text.out.substr(start));
      return s;
    }();
    ASSERT_EQ(screens.size(), 3u);
    struct Check {
      const char* pointer;
      int screen;
      const char* label;
      int nth;
      double factor;      // screen unit per JSON unit
      double resolution;  // the screen's last place, in its unit
      double period;      // 0, or the turn the values wrap in
    };
    const Check checks[] = {
        {"/time/ut1_h", 0, " TIME:", 0, 1, 0.1 / 3600, 24},
        {"/time/jd_ut1_d", 0, " JD   =", 0, 1, 1e-6, 0},
        {"/time/jde_d", 0, " JD E =", 0, 1, 1e-6, 0},
        {"/earth/delta_psi_arcsec", 0, " DP   =", 0, 1, 1e-5, 0},
        {"/earth/delta_epsilon_arcsec", 0, " DE   =", 0, 1, 1e-5, 0},
        {"/earth/equation_of_equinoxes_s", 0, " EQE  =", 0, 1, 1e-5, 0},
        {"/sun/apparent_longitude_deg", 0, " LO   =", 0, 1, 0.1 / 3600, 360},
        {"/earth/true_obliquity_deg", 0, " OBL  =", 0, 1, 0.1 / 3600, 0},
        {"/earth/gmst_h", 0, " GMST =", 0, 1, 0.001 / 3600, 24},
        {"/earth/gast_h", 0, " GAST =", 0, 1, 0.001 / 3600, 24},
        {"/earth/gha_aries_deg", 0, " GAST =", 1, 1, 0.1 / 3600, 360},
        {"/earth/last_h", 0, " LAST =", 0, 1, 0.001 / 3600, 24},
        {"/sun/ra_h", 0, " RA   =", 0, 1, 0.01 / 3600, 24},
        {"/sun/gha_deg", 0, " GHA  =", 0, 1, 0.1 / 3600, 360},
        {"/sun/dec_deg", 0, " DEC  =", 0, 1, 0.1 / 3600, 0},
        {"/sun/equation_of_time_min", 0, " EQT  =", 0, 1.0 / 60, 0.1 / 3600, 0},
        {"/sun/distance_au", 0, " DIST =", 0, 1, 1e-5, 0},
        {"/sun/semidiameter_arcmin", 0, " SD   =", 0, 1, 0.01, 0},
        {"/sun/horizontal_parallax_arcmin", 0, " HP   =", 0, 1, 0.01, 0},
        {"/sight/zone_time_h", 1, " ZT   =", 0, 1, 1.0 / 3600, 24},
        {"/sight/gha_deg", 1, " GHA  =", 0, 1, 0.1 / 60, 360},
        {"/sight/dec_deg", 1, " DEC  =", 0, 1, 0.1 / 60, 0},
        {"/sight/hc_deg", 1, " Hc   =", 0, 1, 0.1 / 60, 0},
        {"/sight/zn_deg", 1, " Zn   =", 0, 1, 0.1, 360},
        {"/sight/gha_aries_deg", 1, " ARIES=", 0, 1, 0.1 / 60, 360},
        {"/sight/refraction_arcmin", 1, " REFR =", 0, 1, 0.01, 0},
        {"/sight/semidiameter_arcmin", 1, " SD   =", 0, 1, 0.01, 0},
        {"/sight/parallax_in_altitude_arcmin", 1, " PA   =", 0, 1, 0.01, 0},
        {"/sight/corrections_sum_arcmin", 1, " SUM  =", 0, 1, 0.01, 0},
        {"/day/equation_of_time_0h_min", 2, " EQT  =", 0, 1.0 / 60, 0.1 / 3600, 0},
        {"/day/equation_of_time_12h_min", 2, " EQT  =", 1, 1.0 / 60, 0.1 / 3600, 0},
        {"/day/ephemeris_transit_h", 2, " E-T  =", 0, 1, 1.0 / 3600, 0},
        {"/day/transit/zone_time_h", 2, " TRAN =", 0, 1, 1.0 / 3600, 0},
        {"/day/daylight_h", 2, " DUR  =", 0, 1, 1.0 / 3600, 0},
        {"/day/time_offset_h", 2, " T-O  =", 0, 1, 1.0 / 3600, 0},
    };
    // The screen writes a zone time's hour through a whole-number mask, so a
    // half-hour zone shows the hour rounded; the JSON has the zone time itself.
    const double zone = json_number(j, "/input/zone_in_force_h");
    for (const Check& c : checks) {
      if (c.resolution == 0) continue;
      if (zone != std::trunc(zone) && std::string(c.pointer) == "/sight/zone_time_h") continue;
      const double shown = value_at(screens[static_cast<std::size_t>(c.screen)], c.label, c.nth);
      const double value = json_number(j, c.pointer) * c.factor;
      double diff = value - shown;
      if (c.period > 0) diff = std::remainder(diff, c.period);
      EXPECT_LE(std::fabs(diff), c.resolution / 2 * 1.000001 + 1e-9)
          << c.pointer << " " << value << " shown " << shown << " " << joined(a.arguments);
    }
    // The strings and the rounded whole numbers of screen 3.
    const std::vector<std::string> lines = split(screens[2], '\n');
    std::size_t event = 0;
    for (const std::string& line : lines) {
      if (line.starts_with(" TRAN =")) {
        EXPECT_EQ(to_minutes(line.substr(8, 9)),
                  to_minutes(json_text(j, "/day/transit/zone_time")));
        const std::string altitude = line.substr(line.find('(') + 2, 2);
        if (altitude.find('%') == std::string::npos) {
          EXPECT_NEAR(json_number(j, "/day/transit/altitude_deg"), std::stod(altitude), 0.5 + 1e-9);
        }
        EXPECT_EQ(line[line.find('(') + 1] == 's' ? "south" : "north",
                  json_text(j, "/day/transit/side"));
        EXPECT_EQ(json_text(j, "/day/transit/day"), line[8] == 'f'   ? "following"
                                                    : line[8] == 'p' ? "previous"
                                                                     : "same");
      }
      const bool event_line =
          line.size() > 20 && line[6] == '=' && line.find(" (") == 17 && !line.starts_with(" TRAN");
      const bool always = line.starts_with(" ALWAYS");
      if (!event_line && !always) continue;
      ASSERT_LT(event, 8u);
      const std::string e = "/day/events/" + std::to_string(event++) + "/";
      if (always) {
        EXPECT_EQ(json_text(j, e + "status"),
                  line.starts_with(" ALWAYS ABOVE") ? "always_above" : "always_below");
        EXPECT_TRUE(json_null(j, e + "zone_time"));
        continue;
      }
      std::string shown = trimmed(line.substr(9, 8));
      if (shown.size() == 7) shown = "0" + shown;
      EXPECT_EQ(json_text(j, e + "zone_time"), shown) << line;
      EXPECT_NEAR(json_number(j, e + "zone_time_h"), sexagesimal(shown), 0.5 / 3600 + 1e-9);
      EXPECT_EQ(json_text(j, e + "day"), line[8] == 'f'   ? "following"
                                         : line[8] == 'p' ? "previous"
                                                          : "same");
      EXPECT_NEAR(json_number(j, e + "azimuth_deg"), std::stod(line.substr(19, 3)), 0.5 + 1e-9);
    }
    EXPECT_EQ(event, 8u);
    // Full precision, shortest form: each number is written as the shortest
    // digits that read back as its double (std::to_chars), ".0" after a whole one.
    std::size_t numbers = 0;
    for (std::size_t at = 0; (at = json_run.out.find(": ", at)) != std::string::npos; at += 2) {
      const std::size_t start = at + 2;
      const char first = json_run.out[start];
      if (first != '-' && (first < '0' || first > '9')) continue;
      const std::size_t end = json_run.out.find_first_of(",\n", start);
      const std::string written = json_run.out.substr(start, end - start);
      char shortest[32];
      std::string expected(shortest, std::to_chars(shortest, shortest + sizeof shortest,
                                                   std::strtod(written.c_str(), nullptr))
                                         .ptr);
      if (expected.find_first_of(".e") == std::string::npos) expected += ".0";
      EXPECT_EQ(written, expected);
      ++numbers;
    }
    EXPECT_GT(numbers, 40u);  // input, time, earth, sun, sight and the day's own
  }
}

TEST(OptionRun, BadValuesAndCombinationsEndWithStatusTwoAndOneLine) {
  const std::vector<std::string> place = {"--lat=40N", "--lon=75W"};
  struct Case {
    std::vector<std::string> arguments;
    bool with_place;
    std::string err;
  };
  const Case cases[] = {
      {{"--lat=95N", "--lon=1E"}, false, "--lat=95N: latitude must be 0 to 90 degrees"},
      {{"--lat=89:61N", "--lon=1E"}, false, "--lat=89:61N: latitude must be 0 to 90 degrees"},
      {{"--lat=40:60N", "--lon=1E"}, false, "--lat=40:60N: minutes must be below 60"},
      {{"--lat=-40N", "--lon=1E"}, false, "--lat=-40N: degrees and minutes must not be negative"},
      {{"--lat=40X", "--lon=1E"}, false, "--lat=40X: the letter must be N or S"},
      {{"--lat=north", "--lon=1E"},
       false,
       "--lat=north: the latitude must be as 40N, 40:30.5N or -33.87"},
      {{"--lat=40N", "--lon=181W"}, false, "--lon=181W: longitude must be 0 to 180 degrees"},
      {{"--lat=40N", "--lon=75N"}, false, "--lon=75N: the letter must be E or W"},
      {{"--date=2003-02-29"}, true, "--date=2003-02-29: day must be 0 to 28"},
      {{"--date=2004-13-01"}, true, "--date=2004-13-01: month must be 1 to 12"},
      {{"--date=2004/09/30"}, true, "--date=2004/09/30: the date must be Y-M-D, as 2004-09-30"},
      {{"--time=25:00"}, true, "--time=25:00: hour must be 0 to 24"},
      {{"--time=12:61"}, true, "--time=12:61: minutes must be 0 to 60"},
      {{"--time=12:00:60.5"}, true, "--time=12:00:60.5: seconds must be 0 to 60"},
      {{"--time=noon"}, true, "--time=noon: the time must be H:M or H:M:S, as 12:00 or 6:30:15.5"},
      {{"--delta-t=abc"}, true, "--delta-t=abc: not a number of seconds"},
      {{"--zone=15"}, true, "--zone=15: zone must be -12 to 14"},
      {{"--zone=14", "--dst"},
       true,
       "--dst with --zone=14: zone with daylight saving must be at most 14"},
      {{"--zone=local", "--dst"},
       true,
       "--zone=local: not with --dst (the local offset includes daylight saving)"},
      {{"--now", "--date=2004-09-30"}, true, "--now: not with --date (--now is the date and time)"},
      {{"--now", "--tdt"}, true, "--now: not with --tdt (--now is the date and time)"},
      {{"--screens=4"}, true, "--screens=4: the screens must be a comma list of 1, 2 and 3"},
      {{"--screens=1", "--days=3"}, true, "--screens=1: not with --days"},
      {{"--screens=1", "--format=csv"},
       true,
       "--screens=1: not with --format=csv (the row is screen 3's)"},
      {{"--format=xml"}, true, "--format=xml: the format must be text, json or csv"},
      {{"--days=0"}, true, "--days=0: days must be 1 to 36600"},
      {{"--days=36601"}, true, "--days=36601: days must be 1 to 36600"},
      {{"--days=2.5"}, true, "--days=2.5: days must be a whole number, 1 to 36600"},
      {{"--chart=year.svg"},
       true,
       "--chart=year.svg: needs --days (the chart is of a table of days)"},
      {{"--events=local"}, true, "--events=local: the event method must be greenwich or observer"},
      {{"--lat=40N"}, false, "--lon: missing (the place needs --lat and --lon)"},
      {{"--date=2004-09-30"}, false, "--lat: missing (the place needs --lat and --lon)"},
      {{"--dst=yes"}, true, "--dst: takes no value"},
      {{"--lat"}, false, "--lat: needs a value (--lat=...)"},
      {{"--bogus"}, true, "--bogus: unknown option"},
      {{"--", "2004"}, true, "2004: not an option (the options are --name=value)"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.with_place ? place : std::vector<std::string>{};
    if (!c.arguments.empty() && c.arguments.front() == "--")
      args.insert(args.end(), c.arguments.begin(), c.arguments.end());
    else
      args.insert(args.begin(), c.arguments.begin(), c.arguments.end());
    const ProcessResult r = run_program_piped("", 20, VELMORAND_BINARY, args);
    ASSERT_TRUE(r.exited) << joined(args);
    EXPECT_EQ(r.status, 2) << joined(args);
    EXPECT_EQ(r.out, "") << joined(args);
    EXPECT_EQ(r.err, "velmorand: " + c.err + "\n") << joined(args);
  }
}

TEST(OptionRun, NowZoneLocalAndTheChartFile) {
  // --now: a pass of the present, and the date the clock gives.
  const ProcessResult now = run_program_piped("", 20, VELMORAND_BINARY,
                                              {"--now", "--lat=1N", "--lon=1E", "--format=json"});
  ASSERT_EQ(now.status, 0) << now.err;
  const rapidjson::Document j = parse_json(now.out);
  EXPECT_EQ(json_text(j, "/input/time_scale"), "UT1");
  // --zone=local under a fixed TZ: the offset with daylight saving at that date.
  for (const auto& [date, zone] : std::vector<std::pair<std::string, double>>{
           {"--date=2024-01-15", -5}, {"--date=2024-07-15", -4}}) {
    const std::string out = "/tmp/velmorand_zone_local_test.json";
    const std::string command = "TZ=America/New_York " + std::string(VELMORAND_BINARY) +
                                " --lat=40N --lon=75W --zone=local --format=json " + date + " > " +
                                out;
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(json_number(parse_json(take_file(out)), "/input/zone_h"), zone) << date;
  }
  // The chart is written to its file; an unwritable one is a write error.
  const std::string svg = "/tmp/velmorand_chart_test.svg";
  const ProcessResult chart = run_program_piped(
      "", 20, VELMORAND_BINARY,
      {"--lat=70N", "--lon=19E", "--date=2024-01-01", "--days=30", "--chart=" + svg});
  EXPECT_EQ(chart.status, 0) << chart.err;
  std::FILE* f = std::fopen(svg.c_str(), "r");
  ASSERT_NE(f, nullptr);
  char head[6] = "";
  EXPECT_EQ(std::fread(head, 1, 5, f), 5u);
  EXPECT_EQ(std::string(head), "<?xml");  // the chart's own XML declaration
  std::fclose(f);
  std::remove(svg.c_str());
  const ProcessResult bad =
      run_program_piped("", 20, VELMORAND_BINARY,
                        {"--lat=70N", "--lon=19E", "--days=2", "--chart=/nonexistent/dir/c.svg"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, "velmorand: --chart=/nonexistent/dir/c.svg: No such file or directory\n");
}

TEST(OptionRun, TablesInJsonAndCsvHoldEveryDay) {
  const std::vector<std::string> base = {"--lat=69:39N", "--lon=18:57E", "--zone=1",
                                         "--date=2024-05-10", "--days=40"};
  std::vector<std::string> args = base;
  args.push_back("--format=json");
  const ProcessResult json_run = run_program_piped("", 20, VELMORAND_BINARY, args);
  ASSERT_EQ(json_run.status, 0) << json_run.err;
  const rapidjson::Document j = parse_json(json_run.out);
  // The place as given, to the last bit: 69 + 39/60 and 18 + 57/60 degrees.
  EXPECT_EQ(json_number(j, "/input/latitude_deg"), 69 + 39.0 / 60);
  EXPECT_EQ(json_number(j, "/input/longitude_deg"), 18 + 57.0 / 60);
  ASSERT_EQ(json_at(j, "/days").Size(), 40u);
  EXPECT_EQ(json_text(j, "/days/0/date"), "2024-05-10");
  EXPECT_EQ(json_text(j, "/days/39/date"), "2024-06-18");
  EXPECT_EQ(json_text(j, "/days/39/day/events/0/status"), "always_above");
  EXPECT_EQ(json_text(j, "/method"), "observer");  // the default of a run from options

  args = base;
  args.push_back("--format=csv");
  const ProcessResult csv = run_program_piped("", 20, VELMORAND_BINARY, args);
  ASSERT_EQ(csv.status, 0) << csv.err;
  const std::vector<std::string> rows = split(csv.out, '\n');
  ASSERT_EQ(rows.size(), 42u);  // the header, 40 days and the empty rest after the last CRLF
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    ASSERT_TRUE(rows[i].ends_with("\r")) << i;
    EXPECT_EQ(split(rows[i], ',').size(), 7u + 8 * 4 + 3) << rows[i];
  }
  // Each day's transit day and rise as the JSON of the same day has them; the
  // rise's time empty when it does not occur.
  const std::vector<std::string> header = split(rows[0], ',');
  ASSERT_EQ(header[2], "zone_in_force_h");
  ASSERT_EQ(header[4], "transit_day");
  ASSERT_EQ(header[7], "rise_time");
  ASSERT_EQ(header[9], "rise_status");
  for (std::size_t d = 0; d < 40; ++d) {
    const std::vector<std::string> f = split(rows[d + 1], ',');
    const std::string day = "/days/" + std::to_string(d) + "/day/";
    EXPECT_EQ(f[4], json_text(j, day + "transit/day"));
    EXPECT_EQ(f[9], json_text(j, day + "events/0/status"));
    EXPECT_EQ(f[7], json_null(j, day + "events/0/zone_time")
                        ? ""
                        : json_text(j, day + "events/0/zone_time"));
  }
}

// 68.73 S on 2004 March 11 by the screens' method: the end of astronomical
// twilight does not settle in 50 iterations (EventSearch.UnsettledSearchStopsAtItsLimit).
// Screen 3 prints it as a found one, the table's cell likewise, and JSON and
// CSV name it unsettled with its time, day and azimuth.
TEST(OptionRun, AnUnsettledEventKeepsItsTimeAndIsNamedInJsonAndCsv) {
  const std::vector<std::string> base = {"--lat=-68.73",   "--lon=0",
                                         "--zone=0",       "--date=2004-03-11",
                                         "--delta-t=64.5", "--events=greenwich"};
  auto run = [&base](const char* more) {
    std::vector<std::string> args = base;
    args.push_back(more);
    const ProcessResult r = run_program_piped("", 20, VELMORAND_BINARY, args);
    EXPECT_EQ(r.status, 0) << joined(args) << r.err;
    return r.out;
  };
  const std::string screen = run("--screens=3");
  EXPECT_NE(screen.find(" ASTR = f 0:08:47 (180) ASTRONOMICAL TWILIGHT END, GMT, FOLLOWING DAY\n"),
            std::string::npos)
      << screen;
  const rapidjson::Document j = parse_json(run("--format=json"));
  EXPECT_EQ(json_text(j, "/day/events/7/status"), "unsettled");
  EXPECT_EQ(json_text(j, "/day/events/7/zone_time"), "00:08:47");
  EXPECT_EQ(json_text(j, "/day/events/7/day"), "following");
  EXPECT_NEAR(json_number(j, "/day/events/7/azimuth_deg"), 180, 0.5);
  for (int n = 0; n < 7; ++n)
    EXPECT_NE(json_text(j, "/day/events/" + std::to_string(n) + "/status"), "unsettled") << n;
  const std::vector<std::string> csv = split(run("--format=csv"), '\n');
  ASSERT_GE(csv.size(), 2u);
  const std::vector<std::string> header = split(csv[0], ','), row = split(csv[1], ',');
  ASSERT_EQ(header.size(), row.size());
  auto column = [&](const std::string& name) {
    const auto at = std::find(header.begin(), header.end(), name);
    return at == header.end() ? std::string("(none)") : row[std::size_t(at - header.begin())];
  };
  EXPECT_EQ(column("astronomical_end_status"), "unsettled");
  EXPECT_EQ(column("astronomical_end_time"), "00:08:47");
  EXPECT_EQ(column("astronomical_end_day"), "following");
  std::string table_row;
  for (const std::string& line : split(run("--days=1"), '\n'))
    if (line.starts_with(" 2004-03-11")) table_row = line;
  // The table marks it after its cell, and only it.
  EXPECT_NE(table_row.find("f00:09 180*"), std::string::npos) << table_row;
  EXPECT_EQ(std::count(table_row.begin(), table_row.end(), '*'), 1) << table_row;
}

// A date without a transit at the observer (the zone puts the transits seconds
// either side of midnight): screen 3's TRAN mark, the table's mark before the
// time, JSON's day.transit.day and CSV's transit_day name the same day.
TEST(OptionRun, TheTransitOfAnotherDayIsMarkedInEveryFormat) {
  for (const auto& [zone, mark, name] :
       {std::tuple<const char*, char, const char*>{"--zone=12.021", 'f', "following"},
        {"--zone=12.025", 'p', "previous"},
        {"--zone=12.03", ' ', "same"}}) {
    const std::vector<std::string> base = {"--lat=40N", "--lon=0", zone, "--date=2020-12-22"};
    auto run = [&base](std::vector<std::string> more) {
      std::vector<std::string> args = base;
      args.insert(args.end(), more.begin(), more.end());
      const ProcessResult r = run_program_piped("", 20, VELMORAND_BINARY, args);
      EXPECT_EQ(r.status, 0) << joined(args) << r.err;
      return r.out;
    };
    std::string tran;
    for (const std::string& line : split(run({"--screens=3"}), '\n'))
      if (line.starts_with(" TRAN =")) tran = line;
    ASSERT_FALSE(tran.empty());
    EXPECT_EQ(tran[8], mark) << tran;
    std::string row;
    for (const std::string& line : split(run({"--days=1"}), '\n'))
      if (line.starts_with(" 2020-12-22")) row = line;
    ASSERT_GT(row.size(), 17u);
    EXPECT_EQ(row[17], mark) << row;
    const rapidjson::Document j = parse_json(run({"--format=json"}));
    EXPECT_EQ(json_text(j, "/day/transit/day"), name);
    const std::vector<std::string> csv = split(run({"--format=csv"}), '\n');
    ASSERT_GE(csv.size(), 2u);
    EXPECT_EQ(split(csv[1], ',')[4], name);
    EXPECT_EQ(split(csv[1], ',')[3], json_text(j, "/day/transit/zone_time"));
  }
}

}  // namespace
}  // namespace velmorand::test
