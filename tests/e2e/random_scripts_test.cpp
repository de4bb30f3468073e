// Thousands of seeded random answer scripts piped into the real program:
// plausible observations, absurd magnitudes, junk and control bytes, very long
// lines, and input that ends anywhere. Every run must end in time by itself
// with status 0 or 1, and every screen the input reaches must be whole.
//
// The generator knows which line finishes each dialog and which lines answer
// the waits (the date, time and latitude groups are answered from tables of
// groups known to pass or fail), so it knows how many screens each prefix of a
// script must show. VELMORAND_RANDOM_SEED replays another seed;
// VELMORAND_RELIABILITY_SCALE scales the number of scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "e2e/process.hpp"

namespace velmorand::test {
namespace {

// What the program does once it has read a line.
enum class Mark { none, dialog_done, screen2, screen3, again, quit };

struct Line {
  std::string text;
  Mark mark = Mark::none;
};

struct Script {
  std::vector<Line> lines;
  bool last_line_ended = true;  // the last line has its line end
  // No text answer that the screens show holds junk, so the screens may be
  // checked byte by byte.
  bool screens_plain = true;
};

std::string text_of(const Script& s, std::size_t lines) {
  std::string out;
  for (std::size_t i = 0; i < lines; ++i) {
    out += s.lines[i].text;
    if (i + 1 < s.lines.size() || s.last_line_ended) out += '\n';
  }
  return out;
}

// Screens shown and whether the program ends with status 0, when the input
// is the first `lines` lines of the script.
struct Expected {
  int screen1 = 0, screen2 = 0, screen3 = 0;
  bool status_zero = false;
};

Expected expected_after(const Script& s, std::size_t lines) {
  enum { dialog, wait1, wait2, do_again, done } phase = dialog;
  Expected e;
  for (std::size_t i = 0; i < lines && phase != done; ++i) {
    switch (s.lines[i].mark) {
      case Mark::dialog_done:
        ++e.screen1, phase = wait1;
        break;
      case Mark::screen2:
        ++e.screen2, phase = wait2;
        break;
      case Mark::screen3:
        ++e.screen3, phase = do_again;
        break;
      case Mark::again:
        phase = dialog;
        break;
      case Mark::quit:
        phase = done;
        break;
      case Mark::none:
        break;
    }
  }
  e.status_zero = phase == do_again || phase == done;
  return e;
}

// Replies to the number fields whose value no check looks at.
const std::vector<std::string> plausible_numbers = {
    "2004", "1987", "40", "0",    "-5",  "64.57", "75", "12.5", "33.8", "151.2", "-0.25",
    "5",    "8",    "30", "45.5", "0.5", ".5",    "+3", "-12",  "66.5", "23.44"};
const std::vector<std::string> extreme_numbers = {"1e6",
                                                  "-1e6",
                                                  "1e15",
                                                  "-1e15",
                                                  "1e300",
                                                  "-1e300",
                                                  "1.7976931348623157e308",
                                                  "-1.7976931348623157e308",
                                                  "4.9e-324",
                                                  "1e-400",
                                                  "90",
                                                  "-90",
                                                  "89.9999",
                                                  "-89.9999",
                                                  "180",
                                                  "360",
                                                  "1e6",
                                                  "1e9",
                                                  "-1e9",
                                                  "1e16",
                                                  "123456789012345678",
                                                  "0.0000001",
                                                  "-0.0000005",
                                                  "0.0000005",
                                                  "12.0000004",
                                                  "NaN",
                                                  "inf",
                                                  "-Infinity",
                                                  "0x1p3",
                                                  "1,5",
                                                  "1 5",
                                                  "- 5",
                                                  "1d3",
                                                  "2E-3x",
                                                  "   7   ",
                                                  "\t8",
                                                  "-0"};
// Replies beyond the range of a double: refused with "Redo from start".
const std::vector<std::string> overflowing_numbers = {"1e309",
                                                      "-1e400",
                                                      "1D999",
                                                      "1e99999999999999999999",
                                                      std::string(400, '9'),
                                                      std::string(3000, '9')};

struct DateAnswer {
  const char* year;
  const char* month;
  const char* day;
  bool year_matters;  // 29 February: the leap-year rule decides
};
const std::vector<DateAnswer> passing_dates = {{"2004", "9", "30", false},
                                               {"2000", "2", "29", true},
                                               {"2024", "2", "29", true},
                                               {"1900", "2", "28", false},
                                               {"2023", "12", "31", false},
                                               {"1", "1", "1", false},
                                               {"-4712", "1", "1", false},
                                               {"1582", "10", "10", false},
                                               {"1582", "10", "15", false},
                                               {"1e6", "6", "15", false},
                                               {"-1e6", "1", "0", false},
                                               {"1e15", "3", "1", false},
                                               {"1e300", "1", "1", false},
                                               {"-1e300", "12", "31", false},
                                               {"2004", "6.5", "3", false},
                                               {"2004", "3", "x", false},
                                               {"2004x", "1", "31", false},
                                               {"1620", "1", "1", false},
                                               {"2050", "12", "31", false},
                                               {"2004", "12", "0.5", false},
                                               {"1.7976931348623157e308", "7", "4", false}};
const std::vector<DateAnswer> failing_dates = {
    {"1900", "2", "29", true},    {"2003", "2", "29", true},    {"2004", "4", "31", false},
    {"2004", "6", "31", false},   {"2004", "9", "31", false},   {"2004", "11", "31", false},
    {"2004", "13", "1", false},   {"2004", "0", "5", false},    {"2004", "March", "1", false},
    {"2004", "1", "32", false},   {"2004", "1", "-1", false},   {"2004", "2", "29.5", false},
    {"2004", "12.5", "1", false}, {"1e300", "0.5", "1", false}, {"2004", "-3", "3", false},
    {"2004", "1", "1e300", false}};

struct TimeAnswer {
  const char* hour;
  const char* minute;
  const char* second;
};
const std::vector<TimeAnswer> passing_times = {
    {"12", "0", "0"},      {"0", "0", "0"},        {"24", "60", "60"}, {"23", "59", "59.999"},
    {"6.5", "30.25", "0"}, {"0.000001", "0", "0"}, {"x", "y", "z"},    {"12abc", "0", "0"},
    {"18", "0", "1e-300"}, {"3", "4", "5"}};
const std::vector<TimeAnswer> failing_times = {
    {"25", "0", "0"},    {"-1", "0", "0"},    {"12", "61", "0"},  {"12", "0", "60.5"},
    {"12", "-0.5", "0"}, {"1e300", "0", "0"}, {"24.5", "0", "0"}, {"12", "0", "-0.000001"}};

// Latitude groups by whether |degrees| + |minutes / 60| stays within 90.
struct LatitudeAnswer {
  const char* degrees;
  const char* minutes;
  // A failing group whose values, rounded to six decimals as the next
  // default is, pass: an empty group after it passes.
  bool rounded_passes = false;
};
const std::vector<LatitudeAnswer> passing_latitudes = {
    {"40", "0"},      {"90", "0"},        {"-90", "0"},        {"89", "60"},
    {"0", "5400"},    {"0", "-5400"},     {"89.5", "30"},      {"-89", "-60"},
    {"0", "0"},       {"89.9999", "0"},   {"-89.9999", "0"},   {"66.5", "0"},
    {"33.8", "12.5"}, {"45", "-30"},      {"89", "59.999999"}, {"90", "1e-400"},
    {"x", "y"},       {"NaN", "0"},       {"inf", "-inf"},     {"12abc", "0"},
    {"-0", "-0"},     {"   7   ", "\t8"}, {"4.9e-324", "0"},   {"0", "0.0000001"}};
const std::vector<LatitudeAnswer> failing_latitudes = {
    {"95", "0"},
    {"90.000001", "0"},
    {"-90.000001", "0"},
    {"90", "0.000001"},
    {"90", "-0.000001"},
    {"89", "61"},
    {"-89", "-61"},
    {"0", "5401"},
    {"89.5", "30.5"},
    {"180", "0"},
    {"1e6", "0"},
    {"-1e6", "0"},
    {"1e15", "0"},
    {"1e300", "0"},
    {"-1e300", "0"},
    {"0", "1e300"},
    {"1.7976931348623157e308", "0"},
    {"1.7976931348623157e308", "1.7976931348623157e308"},  // the sum overflows
    {"90.0000004", "0", true},
    {"89", "60.0000004", true}};

const std::vector<std::string> plain_letters = {"N", "S", "n", "s",     "E",  "W", "e",
                                                "w", "Q", "",  "NORTH", "X1", "Y", "U"};

class Generator {
 public:
  explicit Generator(std::uint64_t seed) : rng_(seed) {}

  Script script() {
    s_ = Script{};
    date_default_passes_ = true;  // the system date and 12:00:00
    time_default_passes_ = true;
    const int passes = 1 + (chance(0.35) ? 1 + chance(0.3) : 0);
    for (int p = 0; p < passes; ++p) {
      dialog();
      continue_wait(Mark::screen2);
      continue_wait(Mark::screen3);
      if (p + 1 < passes) {
        do_again(Mark::again);
      } else {
        const int how = pick(10);
        if (how < 7) {
          do_again(Mark::quit);
          for (int n = pick(3); n > 0; --n) line(junk(1 + pick(20)));  // never read
        } else if (how < 8) {
          do_again(Mark::again);  // and then the input ends in the dialog
        }
        // otherwise the input ends at the do-again wait
      }
    }
    if (!s_.lines.empty() && !s_.lines.back().text.empty() && chance(0.2))
      s_.last_line_ended = false;
    return s_;
  }

  std::mt19937_64& rng() { return rng_; }

 private:
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
  template <class T>
  const T& one_of(const std::vector<T>& v) {
    return v[static_cast<std::size_t>(pick(static_cast<int>(v.size())))];
  }

  void line(std::string text, Mark mark = Mark::none) {
    s_.lines.push_back({std::move(text), mark});
  }

  // Bytes that begin no number (so that a junk reply reads as 0), then any
  // bytes but the line end, the form feed that the screens are split at, and
  // the excluded ones.
  std::string junk(int length, std::string_view excluded = "") {
    static const std::string starts =
        "abcdxyzABCDXYZ!#$%&()*/:;<=>?@[]^_`{|}~\x01\x02\x1b\x7f\x80\xc3\xff";
    std::string out;
    while (static_cast<int>(out.size()) < length) {
      char c = out.empty() ? starts[static_cast<std::size_t>(pick(static_cast<int>(starts.size())))]
                           : static_cast<char>(pick(256));
      if (c == '\n' || c == '\f' || excluded.find(c) != std::string_view::npos) continue;
      out.push_back(c);
    }
    return out;
  }

  // A reply to a number field whose value nothing checks.
  void free_number() {
    const int kind = pick(100);
    if (kind < 15) return line("");
    if (kind < 45) return line(one_of(plausible_numbers));
    if (kind < 75) return line(one_of(extreme_numbers));
    if (kind < 85) return line(junk(1 + pick(30)));
    if (kind < 90) {
      switch (pick(3)) {
        case 0:
          return line("40" + std::string(1200 + pick(3000), ' ') + "1");
        case 1:
          return line("0." + std::string(1500, '0') + "1");
        default:
          return line(junk(1001 + pick(4000)));
      }
    }
    line(one_of(overflowing_numbers));  // refused: the field reads again
    free_number();
  }

  // A reply with a known value: sometimes refused first for being too large.
  void known_number(const std::string& reply) {
    if (chance(0.05)) line(one_of(overflowing_numbers));
    line(reply);
  }

  void letter(bool shown_on_screens) {
    if (chance(0.15)) {
      if (shown_on_screens) s_.screens_plain = false;
      line(chance(0.2) ? junk(1001 + pick(2000)) : junk(1 + pick(12)));
    } else {
      line(one_of(plain_letters));
    }
  }

  void date_attempt(const DateAnswer& d) {
    std::string year = d.year;
    if (!d.year_matters && chance(0.25)) {
      free_number();  // any year will do for this date
    } else {
      known_number(year);
    }
    known_number(d.month);
    known_number(d.day);
  }

  void time_attempt(const TimeAnswer& t) {
    known_number(t.hour);
    known_number(t.minute);
    known_number(t.second);
    letter(false);  // the time scale is not shown as typed
  }

  void latitude_attempt(const LatitudeAnswer& l) {
    known_number(l.degrees);
    known_number(l.minutes);
    letter(true);
  }

  void empty_group(int fields) {
    for (int i = 0; i < fields; ++i) line("");
  }

  void dialog() {
    // The date group, re-asked until it passes; empty answers keep defaults
    // whose fate is known.
    for (int failures = chance(0.3) ? 1 + pick(2) : 0; failures > 0; --failures) {
      if (!date_default_passes_ && chance(0.3)) {
        empty_group(3);
      } else {
        date_attempt(one_of(failing_dates));
      }
      date_default_passes_ = false;
    }
    if (date_default_passes_ && chance(0.3)) {
      empty_group(3);
    } else {
      date_attempt(one_of(passing_dates));
    }
    date_default_passes_ = true;

    for (int failures = chance(0.25) ? 1 + pick(2) : 0; failures > 0; --failures) {
      if (!time_default_passes_ && chance(0.3)) {
        empty_group(3);
        letter(false);
      } else {
        time_attempt(one_of(failing_times));
      }
      time_default_passes_ = false;
    }
    if (time_default_passes_ && chance(0.3)) {
      empty_group(3);
      letter(false);
    } else {
      time_attempt(one_of(passing_times));
    }
    time_default_passes_ = true;

    free_number();  // Delta T

    // The latitude group, re-asked until it is within 90 of the equator; the
    // letter does not change that.
    bool latitude_passed = false;
    for (int failures = chance(0.3) ? 1 + pick(2) : 0; failures > 0; --failures) {
      if (!latitude_default_passes_ && chance(0.3)) {
        empty_group(3);  // the failed values again, rounded to six decimals
        latitude_passed = latitude_rounded_passes_;
        if (latitude_passed) break;
      } else {
        const LatitudeAnswer& l = one_of(failing_latitudes);
        latitude_attempt(l);
        latitude_default_passes_ = false;
        latitude_rounded_passes_ = l.rounded_passes;
      }
    }
    if (!latitude_passed) {
      if (latitude_default_passes_ && chance(0.3)) {
        empty_group(3);
      } else {
        latitude_attempt(one_of(passing_latitudes));
      }
    }
    latitude_default_passes_ = true;

    free_number();  // longitude
    free_number();
    letter(true);
    free_number();  // zone
    letter(false);  // daylight saving: the last answer of the dialog
    s_.lines.back().mark = Mark::dialog_done;
  }

  // Lines without an accepted key, then one with it somewhere.
  void wait_lines(std::string_view accepted, char key, Mark mark) {
    for (int n = chance(0.3) ? 1 + pick(3) : 0; n > 0; --n) {
      switch (pick(4)) {
        case 0:
          line("");
          break;
        case 1:
          line(junk(20000 + pick(20000), accepted));
          break;
        default:
          line(junk(1 + pick(40), accepted));
          break;
      }
    }
    std::string answer = chance(0.5) ? junk(1 + pick(10), accepted) : "";
    answer.push_back(key);
    if (chance(0.3)) answer += junk(1 + pick(10));
    line(answer, mark);
  }

  void continue_wait(Mark mark) {
    // N and n are no answer to a continue wait.
    wait_lines("Yy", chance(0.5) ? 'y' : 'Y', Mark::none);
    Line answer = s_.lines.back();
    s_.lines.pop_back();
    if (chance(0.2)) line(chance(0.5) ? "n" : "N");
    s_.lines.push_back(answer);
    s_.lines.back().mark = mark;
  }

  void do_again(Mark mark) {
    const char key = mark == Mark::again ? (chance(0.5) ? 'y' : 'Y') : (chance(0.5) ? 'n' : 'N');
    wait_lines("YyNn", key, mark);
  }

  std::mt19937_64 rng_;
  Script s_;
  bool date_default_passes_ = true;
  bool time_default_passes_ = true;
  bool latitude_default_passes_ = true;   // 40 0 N, then the last passing group
  bool latitude_rounded_passes_ = false;  // the failed group, once rounded, passes
};

std::vector<std::string> split(const std::string& text, char at) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t p; (p = text.find(at, start)) != std::string::npos; start = p + 1)
    parts.push_back(text.substr(start, p - start));
  parts.push_back(text.substr(start));
  return parts;
}

// The lines of each screen, by the start of each line; after a line, lines
// indented by eight or more blanks continue it (an explanation pushed onto
// its own line by a long value). An entry of several starts separated by '|'
// takes any of them; the last entry is the whole prompt line.
const std::vector<std::string> screen1_lines = {
    " DATE:",  " TIME:",  " TIME:",
    " JD   =", " JD E =", " DP   =",
    " DE   =", " EQE  =", " LO   =",
    " OBL  =", " GMST =", " GAST =",
    " GAST =", " LAST =", "  SUN, APPARENT GEOCENTRIC, REFERRED TO TRUE EQUINOX & EQUATOR OF DATE:",
    " RA   =", " GHA  =", " DEC  =",
    " EQT  =", " DIST =", " SD   =",
    " HP   =", "",        "  PRESS 'Y' TO CONTINUE"};
const std::vector<std::string> screen2_lines = {" DATE =",
                                                " TIME =",
                                                " LAT  =",
                                                " LON  =",
                                                " ZONE =",
                                                " ZT   =",
                                                "   ALMANAC DATA FOR SUN, CELESTIAL NAVIGATION:",
                                                " GHA  =",
                                                " DEC  =",
                                                " Hc   =",
                                                " Zn   =",
                                                " ARIES=",
                                                "   ALTITUDE CORRECTIONS:",
                                                " REFR =",
                                                " SD   =",
                                                " PA   =",
                                                " SUM  =",
                                                "",
                                                "   PRESS 'Y' TO CONTINUE"};
const std::vector<std::string> screen3_lines = {" DATE =",
                                                " LAT  =",
                                                " LON  =",
                                                " ZONE =",
                                                "   SUN MERIDIAN PASSAGE:",
                                                " EQT  =",
                                                " EQT  =",
                                                " E-T  =",
                                                " TRAN =",
                                                "   SUN RISE, SET AND TWILIGHT:",
                                                " RISE =| ALWAYS ",
                                                " CIVI =| ALWAYS ",
                                                " NAUT =| ALWAYS ",
                                                " ASTR =| ALWAYS ",
                                                " SET  =| ALWAYS ",
                                                " CIVI =| ALWAYS ",
                                                " NAUT =| ALWAYS ",
                                                " ASTR =| ALWAYS ",
                                                " DUR  =",
                                                " T-O  =",
                                                "            +-:01 SECOND TIMES",
                                                "",
                                                "   PRESS 'Y' TO DO AGAIN, OR 'N' TO QUIT"};

bool starts_with_any(const std::string& line, const std::string& starts) {
  for (const std::string& s : split(starts, '|'))
    if (line.starts_with(s) && (!s.empty() || line.empty())) return true;
  return false;
}

// Empty when the page holds exactly the screen's lines, else what is wrong.
std::string screen_fault(const std::string& page, const std::vector<std::string>& expected) {
  const std::vector<std::string> lines = split(page, '\n');
  std::size_t next = 0;
  for (const std::string& l : lines) {
    if (next < expected.size() && next + 1 == expected.size()) {
      if (l != expected[next]) return "prompt line is \"" + l.substr(0, 80) + "\"";
      ++next;
    } else if (next < expected.size() && starts_with_any(l, expected[next])) {
      ++next;
    } else if (next == 0 || !l.starts_with("        ")) {
      return "unexpected line \"" + l.substr(0, 80) + "\" where \"" +
             (next < expected.size() ? expected[next] : "the end") + "\" belongs";
    }
  }
  if (next != expected.size()) return "screen ends before \"" + expected[next] + "\"";
  return "";
}

// Every byte printable ASCII, a line end or part of a degree sign; a value that
// is not finite only as a marker (%NAN, %INF, %-INF, or NAN, INF, -INF between
// blanks); nothing of the C library's own forms.
std::string garbage_in(const std::string& page) {
  for (std::size_t i = 0; i < page.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(page[i]);
    if (c == 0xC2 && i + 1 < page.size() && static_cast<unsigned char>(page[i + 1]) == 0xB0) {
      ++i;
      continue;
    }
    if (c != '\n' && (c < 0x20 || c > 0x7E)) return "byte " + std::to_string(c);
  }
  for (const char* bad : {"nan", "inf", "e+", "e-"})
    if (page.find(bad) != std::string::npos) return std::string("\"") + bad + "\"";
  for (const char* word : {"NAN", "INF"}) {
    for (std::size_t p = page.find(word); p != std::string::npos; p = page.find(word, p + 1)) {
      const char before = p > 0 ? page[p - 1] : '\n';
      const char after = p + 3 < page.size() ? page[p + 3] : '\n';
      const bool in_mask = before == '%' || (before == '-' && p > 1 && page[p - 2] == '%');
      const bool plain = (before == ' ' || before == '-') && after == ' ';
      if (!in_mask && !plain) return "\"" + page.substr(p > 5 ? p - 5 : 0, 12) + "\"";
    }
  }
  return "";
}

struct Tally {
  std::atomic<int> runs{0}, status_zero{0}, screens{0}, nan_markers{0}, inf_markers{0};
};

// Checks one run; empty when it behaved, else what went wrong.
std::string check_run(const ProcessResult& r, const Expected& low, const Expected& high, bool exact,
                      bool screens_plain, Tally& tally) {
  if (r.timed_out) return "did not end within its time bound";
  if (!r.exited) return "ended by signal " + std::to_string(r.signal);
  if (r.status != 0 && r.status != 1) return "exit status " + std::to_string(r.status);
  if (r.err != (r.status == 0 ? "" : "velmorand: input ended\n"))
    return "status " + std::to_string(r.status) + " with standard error \"" + r.err.substr(0, 300) +
           "\"";
  const bool at_quit = r.out.ends_with("   PRESS 'Y' TO DO AGAIN, OR 'N' TO QUIT\n");
  if (at_quit != (r.status == 0))
    return "status " + std::to_string(r.status) + " after " +
           r.out.substr(r.out.size() > 80 ? r.out.size() - 80 : 0);
  if (exact && (r.status == 0) != low.status_zero)
    return "status " + std::to_string(r.status) + ", expected the other";

  const std::vector<std::string> pages = split(r.out, '\f');
  if (pages.size() < 2 || !pages[0].empty() || !pages[1].starts_with("\n Velmorand v5.4\n"))
    return "no banner";
  int counts[3] = {0, 0, 0};
  for (std::size_t i = 2; i < pages.size(); ++i) {
    std::string page = pages[i];
    const bool last = i + 1 == pages.size();
    if (last && page.ends_with('\n')) page.pop_back();  // the line end on the way out
    const std::size_t kind = (i - 2) % 4;
    if (kind == 3) {
      if (!page.starts_with("\nGMT OR TDT DATE:\n"))
        return "page " + std::to_string(i) + " is no dialog";
      continue;
    }
    const std::vector<std::string>& lines = kind == 0   ? screen1_lines
                                            : kind == 1 ? screen2_lines
                                                        : screen3_lines;
    std::string fault = screen_fault(page, lines);
    if (fault.empty() && screens_plain) fault = garbage_in(page);
    if (!fault.empty())
      return "screen " + std::to_string(kind + 1) + " (page " + std::to_string(i) + "): " + fault;
    ++counts[kind];
    tally.screens++;
    if (page.find("NAN") != std::string::npos) tally.nan_markers++;
    if (page.find("INF") != std::string::npos) tally.inf_markers++;
  }
  const int got[3] = {counts[0], counts[1], counts[2]};
  const int lo[3] = {low.screen1, low.screen2, low.screen3};
  const int hi[3] = {high.screen1, high.screen2, high.screen3};
  for (int k = 0; k < 3; ++k)
    if (got[k] < lo[k] || got[k] > hi[k])
      return "screen " + std::to_string(k + 1) + " shown " + std::to_string(got[k]) +
             " times, expected " + std::to_string(lo[k]) +
             (hi[k] != lo[k] ? " to " + std::to_string(hi[k]) : "");
  tally.runs++;
  if (r.status == 0) tally.status_zero++;
  return "";
}

std::string printable(const std::string& text, std::size_t limit = 1500) {
  std::string out;
  for (unsigned char c : text.substr(0, limit)) {
    if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20 || c >= 0x7F || c == '\\') {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return text.size() > limit ? out + "..." : out;
}

double scale_from_environment() {
  const char* s = std::getenv("VELMORAND_RELIABILITY_SCALE");
  const double scale = s ? std::atof(s) : 1.0;
  return scale > 0 ? scale : 1.0;
}

TEST(RandomScripts, EveryRunEndsByItselfAndShowsEveryScreenItsInputReaches) {
  const char* seed_text = std::getenv("VELMORAND_RANDOM_SEED");
  const std::uint64_t seed = seed_text ? std::strtoull(seed_text, nullptr, 10) : 20040930;
  const int scripts = std::max(50, static_cast<int>(3000 * scale_from_environment()));
  const double time_bound_seconds = 10;

  struct Outcome {
    std::string fault;
    std::string input;
  };
  std::vector<Outcome> outcomes(static_cast<std::size_t>(scripts));
  Tally tally;
  std::atomic<int> next{0};
  auto worker = [&] {
    for (int i; (i = next++) < scripts;) {
      Generator gen(seed * 1000003 + static_cast<std::uint64_t>(i));
      const Script s = gen.script();
      const std::size_t n = s.lines.size();
      std::string input;
      Expected low, high;
      bool exact = true;
      const int how = static_cast<int>(gen.rng()() % 4);
      if (how < 2) {  // the whole script
        input = text_of(s, n);
        low = high = expected_after(s, n);
      } else if (how == 2) {  // the input ends after a whole line
        const std::size_t k = gen.rng()() % (n + 1);
        input = text_of(s, n).substr(0, text_of(s, k).size());
        low = high = expected_after(s, k);
      } else {  // the input ends at any byte, in the middle of a line too
        const std::string whole = text_of(s, n);
        const std::size_t cut = whole.empty() ? 0 : gen.rng()() % whole.size();
        input = whole.substr(0, cut);
        std::size_t k = 0, start = 0;
        while (k < n && start + s.lines[k].text.size() + 1 <= cut)
          start += s.lines[k++].text.size() + 1;
        const std::size_t offset = cut - start;
        if (offset == 0) {
          low = high = expected_after(s, k);
        } else if (offset == s.lines[k].text.size()) {  // only the line end is missing
          low = high = expected_after(s, k + 1);
        } else {  // a shortened last line: anything between the two
          low = expected_after(s, k);
          high = expected_after(s, k + 1);
          exact = false;
        }
      }
      ProcessResult r = run_program_piped(input, time_bound_seconds);
      Outcome& o = outcomes[static_cast<std::size_t>(i)];
      o.fault = check_run(r, low, high, exact, s.screens_plain, tally);
      if (!o.fault.empty()) o.input = input;
    }
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
  for (std::thread& t : pool) t.join();

  int failures = 0;
  for (int i = 0; i < scripts; ++i) {
    const Outcome& o = outcomes[static_cast<std::size_t>(i)];
    if (o.fault.empty()) continue;
    if (++failures <= 5)
      ADD_FAILURE() << "script " << i << " of seed " << seed << ": " << o.fault << "\ninput: \""
                    << printable(o.input) << "\"";
  }
  EXPECT_EQ(failures, 0) << "of " << scripts << " scripts";
  std::printf("[ random   ] %d scripts (seed %llu), %d screens, %d runs ended with status 0\n",
              scripts, static_cast<unsigned long long>(seed), tally.screens.load(),
              tally.status_zero.load());
  // The scripts do reach the screens, both ways of ending, and the values that
  // are not finite.
  EXPECT_GT(tally.screens.load(), scripts);
  EXPECT_GT(tally.status_zero.load(), scripts / 4);
  EXPECT_LT(tally.status_zero.load(), tally.runs.load() * 9 / 10);
  EXPECT_GT(tally.nan_markers.load(), 0);
  EXPECT_GT(tally.inf_markers.load(), 0);
}

}  // namespace
}  // namespace velmorand::test
