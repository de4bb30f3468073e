// Thousands of seeded random answer scripts piped into the real program:
// plausible observations, absurd magnitudes, junk and control bytes, very long
// lines, and input that ends anywhere. Every run must end in time by itself
// with status 0 or 1, and every screen the input reaches must be whole.
//
// The generator knows which line finishes each dialog and which lines answer
// the waits (every checked group is answered from tables of groups known to
// pass or fail, and the refused replies of a number field are known), so it
// knows how many screens each prefix of a script must show. VELMORAND_RANDOM_SEED replays another
// seed; VELMORAND_RELIABILITY_SCALE scales the number of scripts.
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
#include "support/reliability_scale.hpp"
#include "support/text_parts.hpp"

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

// Numbers for the fields whose value no check looks at (Delta T).
const std::vector<std::string> plausible_numbers = {
    "2004", "1987", "40",   "0",   "-5", "64.57", "75",  "12.5", "33.8",  "151.2", "-0.25", "5",
    "8",    "30",   "45.5", "0.5", ".5", "+3",    "-12", "66.5", "23.44", "5.",    "1d-2"};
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
                                                  "180",
                                                  "360",
                                                  "1e9",
                                                  "-1e9",
                                                  "1e16",
                                                  "123456789012345678",
                                                  "0.0000001",
                                                  "-0.0000005",
                                                  "0.0000005",
                                                  "12.0000004",
                                                  "1d3",
                                                  "   7   ",
                                                  "\t8",
                                                  "-0"};
// Replies that are no number as a whole, and numbers beyond the range of a
// double: refused with "Redo from start", the field read again.
const std::vector<std::string> refused_numbers = {"NaN",
                                                  "inf",
                                                  "-Infinity",
                                                  "0x1p3",
                                                  "1,5",
                                                  "1 5",
                                                  "- 5",
                                                  "2E-3x",
                                                  "12abc",
                                                  "1e",
                                                  ".",
                                                  "-",
                                                  "1e309",
                                                  "-1e400",
                                                  "1D999",
                                                  "1e99999999999999999999",
                                                  std::string(400, '9'),
                                                  std::string(3000, '9')};

// Groups by whether they pass their checks; the letters are drawn apart.
using Group = std::vector<std::string>;
const std::vector<Group> passing_dates = {{"2004", "9", "30"},
                                          {"2000", "2", "29"},
                                          {"2024", "2", "29"},
                                          {"1900", "2", "28"},
                                          {"2023", "12", "31"},
                                          {"1", "1", "1"},
                                          {"-4712", "1", "1"},
                                          {"1582", "10", "10"},
                                          {"1582", "10", "15"},
                                          {"1e6", "6", "15"},
                                          {"-1e6", "1", "0"},
                                          {"1e15", "3", "1"},
                                          {"1e300", "1", "1"},
                                          {"-1e300", "12", "31"},
                                          {"1620", "1", "1"},
                                          {"2050", "12", "31"},
                                          {"2004", "1e1", "3"},
                                          {"  1990 ", "+7", "4."},
                                          {"1.7976931348623157e308", "7", "4"}};
const std::vector<Group> failing_dates = {
    {"1900", "2", "29"},   {"2003", "2", "29"},  {"2004", "4", "31"},    {"2004", "6", "31"},
    {"2004", "9", "31"},   {"2004", "11", "31"}, {"2004", "13", "1"},    {"2004", "0", "5"},
    {"2004", "1", "32"},   {"2004", "1", "-1"},  {"2004", "2", "29.5"},  {"2004", "12.5", "1"},
    {"1e300", "0.5", "1"}, {"2004", "-3", "3"},  {"2004", "1", "1e300"}, {"2026.5", "1", "1"},
    {"2004", "12", "24.7"}};
const std::vector<Group> passing_times = {
    {"12", "0", "0"},   {"0", "0", "0"},       {"24", "60", "60"}, {"23", "59", "59.999"},
    {"6", "30", ".25"}, {"18", "0", "1e-300"}, {"3", "4", "5"},    {"1.2e1", "3E1", "0"}};
const std::vector<Group> failing_times = {
    {"25", "0", "0"},    {"-1", "0", "0"},    {"12", "61", "0"},  {"12", "0", "60.5"},
    {"12", "-0.5", "0"}, {"1e300", "0", "0"}, {"24.5", "0", "0"}, {"12", "0", "-0.000001"},
    {"12.5", "0", "0"},  {"12", "30.5", "0"}};
// Latitude groups: degrees and minutes not negative, within 90 of the equator.
const std::vector<Group> passing_latitudes = {
    {"40", "0"},      {"90", "0"},      {"89", "60"},       {"0", "5400"},     {"89.5", "30"},
    {"0", "0"},       {"89.9999", "0"}, {"66.5", "0"},      {"33.8", "12.5"},  {"89", "59.999999"},
    {"90", "1e-400"}, {"-0", "-0"},     {"   7   ", "\t8"}, {"4.9e-324", "0"}, {"0", "0.0000001"}};
const std::vector<Group> failing_latitudes = {
    {"95", "0"},
    {"90.000001", "0"},
    {"90", "0.000001"},
    {"89", "61"},
    {"0", "5401"},
    {"89.5", "30.5"},
    {"180", "0"},
    {"1e6", "0"},
    {"1e300", "0"},
    {"0", "1e300"},
    {"-40", "0"},
    {"40", "-30"},
    {"1.7976931348623157e308", "1.7976931348623157e308"}};  // the sum overflows
// Longitudes of any size, not negative, and negative ones.
const std::vector<Group> passing_longitudes = {
    {"75", "0"},
    {"0", "0"},
    {"180", "0"},
    {"360", "0"},
    {"200", "75"},
    {"1e6", "0"},
    {"1e300", "0"},
    {"0", "5400"},
    {"-0", "0"},
    {"151.2", "13.5"},
    {"1.7976931348623157e308", "1.7976931348623157e308"}};
const std::vector<Group> failing_longitudes = {{"-75", "0"}, {"75", "-1"}, {"-1e300", "0"}};
const std::vector<std::string> passing_zones = {"-12", "-5", "0", "5.5", "12", "13", "14", "-0"};
const std::vector<std::string> failing_zones = {"-13", "14.5", "15", "1e300", "-1e6"};
// Letters that are no answer to any of the letter fields.
const std::vector<std::string> wrong_letters = {"Q", "NORTH", "X1", "south", "-", "yes", "tdt"};

class Generator {
 public:
  explicit Generator(std::uint64_t seed) : rng_(seed) {}

  Script script() {
    s_ = Script{};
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

  // Bytes that begin no number, then any bytes but the line end, the form
  // feed that the screens are split at, and the excluded ones.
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

  // Sometimes replies that the number field refuses, before the one that counts.
  void refusals() {
    for (int n = chance(0.1) ? 1 + pick(2) : 0; n > 0; --n) {
      switch (pick(5)) {
        case 0:
          line(junk(1 + pick(30)));
          break;
        case 1:
          line(junk(1001 + pick(4000)));
          break;
        case 2:
          line("4" + std::string(1 + pick(900), ' ') + "0");  // blanks inside
          break;
        default:
          line(one_of(refused_numbers));
          break;
      }
    }
  }

  // A reply with a known value (or an empty one, which keeps the default).
  void number(const std::string& reply) {
    if (!reply.empty()) refusals();
    line(reply);
  }

  // A reply to a number field whose value nothing checks.
  void free_number() {
    const int kind = pick(100);
    if (kind < 15) return number("");
    if (kind < 50) return number(one_of(plausible_numbers));
    if (kind < 95) return number(one_of(extreme_numbers));
    refusals();
    if (chance(0.5))
      line("0." + std::string(1500, '0') + "1");  // 1000 bytes kept: 0
    else
      line("40" + std::string(1200 + pick(3000), ' ') + "1");  // 40 and blanks kept
  }

  // A group's numbers and its letter, every field typed.
  void group(const Group& numbers, const std::string& letter) {
    for (const std::string& n : numbers) number(n);
    if (!letter.empty()) line(letter);
  }
  // A group left to its defaults, which passed.
  void empty_group(int fields) {
    for (int i = 0; i < fields; ++i) line("");
  }
  std::string wrong_letter() {
    // Two bytes at least, none a blank or a CR that the reply would lose.
    return chance(0.3) ? junk(chance(0.2) ? 1001 + pick(2000) : 2 + pick(11), " \r")
                       : one_of(wrong_letters);
  }
  std::string either(const char* a, const char* b) {
    std::string l(1, chance(0.5) ? a[0] : b[0]);
    if (chance(0.3)) l[0] = static_cast<char>(l[0] - 'A' + 'a');
    return l;
  }

  // A group asked until it passes: failing attempts (by a number or by the
  // letter), then a passing one, or the defaults when they pass.
  void checked_group(const std::vector<Group>& passing, const std::vector<Group>& failing,
                     const char* letters, bool& default_passes) {
    const int fields = static_cast<int>(passing[0].size()) + (letters ? 1 : 0);
    for (int failures = chance(0.3) ? 1 + pick(2) : 0; failures > 0; --failures) {
      if (letters && chance(0.3))
        group(one_of(passing), wrong_letter());
      else
        group(one_of(failing), letters ? either(letters, letters + 1) : "");
      default_passes = false;
    }
    if (default_passes && chance(0.3))
      empty_group(fields);
    else
      group(one_of(passing), letters ? either(letters, letters + 1) : "");
    default_passes = true;
  }

  void dialog() {
    checked_group(passing_dates, failing_dates, nullptr, date_default_passes_);
    checked_group(passing_times, failing_times, "UT", time_default_passes_);
    free_number();  // Delta T
    checked_group(passing_latitudes, failing_latitudes, "NS", latitude_default_passes_);
    checked_group(passing_longitudes, failing_longitudes, "EW", longitude_default_passes_);
    // The zone and daylight saving, always typed: the zone's default may come
    // from a longitude too large to give one.
    double zone = 0;
    for (int failures = chance(0.2) ? 1 + pick(2) : 0; failures > 0; --failures)
      number(one_of(failing_zones));
    const std::string z = one_of(passing_zones);
    number(z);
    zone = std::atof(z.c_str());
    for (int failures = chance(0.2) ? 1 + pick(2) : 0; failures > 0; --failures)
      line(zone == 14 && chance(0.5) ? "Y" : wrong_letter());
    line(zone == 14 ? either("N", "N") : either("Y", "N"));
    s_.lines.back().mark = Mark::dialog_done;  // the last answer of the dialog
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
  bool date_default_passes_ = true;       // the system date, then the last passing group
  bool time_default_passes_ = true;       // 12:00:00 U
  bool latitude_default_passes_ = true;   // 40 0 N
  bool longitude_default_passes_ = true;  // 75 0 W
};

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
                      Tally& tally) {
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
    // Every letter the screens show passed its check, so they hold no junk.
    if (fault.empty()) fault = garbage_in(page);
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

TEST(RandomScripts, EveryRunEndsByItselfAndShowsEveryScreenItsInputReaches) {
  const char* seed_text = std::getenv("VELMORAND_RANDOM_SEED");
  const std::uint64_t seed = seed_text ? std::strtoull(seed_text, nullptr, 10) : 20040930;
  const int scripts = std::max(50, static_cast<int>(3000 * reliability_scale()));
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
      o.fault = check_run(r, low, high, exact, tally);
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
