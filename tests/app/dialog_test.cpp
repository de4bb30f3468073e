/*
 * Drives the question-and-answer dialog with scripted replies and compares three results: the
 * answers kept, the pass input built from them and the text printed. The group checks and the
 * default lookups are tested first as plain functions; the later tests run whole dialogs and show
 * when those checks and defaults come into play. A run starts from the initial state for 2026
 * December 22, and successive passes share one state, so what a pass offers in brackets depends on
 * the passes before it. A script needs a line for each prompt in the order asked, groups asked
 * again included, because a dialog that runs out of lines throws InputEnded.
 */
#include "app/dialog.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/delta_t.hpp"
#include "app/driver.hpp"
#include "console/scripted_console.hpp"
#include "support/observation_fixture.hpp"

namespace velmorand {
namespace {

// Several inputs here break two or three rules at once, and the one message expected fixes the
// order of the checks. Reordering checks inside a function can therefore fail this test even
// though the same inputs are still refused.
TEST(GroupChecks, FirstFailingCheckGivesItsMessage) {
  // A comparison with NaN is false, so a check written as "refuse when below the minimum or above
  // the maximum" would let it through. The NaN cases below hold the checks to refusing it.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Dates: the Gregorian rule also before 1582; day 0 passes.
  EXPECT_EQ(date_check(2000, 2, 29), "");
  // 1500 and 1900 divide by 100 but not by 400, so their February has 28 days; 1600 divides by 400
  // and keeps its 29th.
  EXPECT_EQ(date_check(1500, 2, 29), "DAY MUST BE 0 TO 28");
  EXPECT_EQ(date_check(1600, 2, 29), "");
  EXPECT_EQ(date_check(1900, 2, 29), "DAY MUST BE 0 TO 28");
  EXPECT_EQ(date_check(2004, 2, 30), "DAY MUST BE 0 TO 29");
  for (double month : {4, 6, 9, 11}) EXPECT_EQ(date_check(2004, month, 31), "DAY MUST BE 0 TO 30");
  EXPECT_EQ(date_check(2004, 12, 32), "DAY MUST BE 0 TO 31");
  EXPECT_EQ(date_check(2004, 1, 0), "");
  EXPECT_EQ(date_check(1e300, 1, 1), "");  // whole, and no table needs it
  // Whole numbers first: month 13.5 gives the whole-number message.
  EXPECT_EQ(date_check(2004, 13.5, 1), "YEAR, MONTH AND DAY MUST BE WHOLE NUMBERS");
  EXPECT_EQ(date_check(nan, 1, 1), "YEAR, MONTH AND DAY MUST BE WHOLE NUMBERS");
  EXPECT_EQ(date_check(2004, 1, inf), "YEAR, MONTH AND DAY MUST BE WHOLE NUMBERS");
  // Month 13 and day 40 are both out of range. The month is reported, as the day's upper limit
  // cannot be known until the month is a real one.
  EXPECT_EQ(date_check(2004, 13, 40), "MONTH MUST BE 1 TO 12");

  // The upper ends 24, 60 and 60 are allowed, even together: the parts are judged one by one, not
  // as a total that must stay within the day. The scale letter may be small or capital.
  EXPECT_EQ(time_check(24, 60, 60, "u"), "");
  EXPECT_EQ(time_check(0, 0, 59.5, "T"), "");
  // Three faults at once: hour 25, minutes 0.5 and the letter x. Whole numbers are checked first,
  // then the ranges of hour, minutes and seconds in that order, and the letter last, as the
  // following lines show.
  EXPECT_EQ(time_check(25, 0.5, 0, "x"), "HOUR AND MINUTES MUST BE WHOLE NUMBERS");
  EXPECT_EQ(time_check(inf, 0, 0, "U"), "HOUR AND MINUTES MUST BE WHOLE NUMBERS");
  EXPECT_EQ(time_check(25, 61, 0, "U"), "HOUR MUST BE 0 TO 24");
  EXPECT_EQ(time_check(12, 61, -1, "U"), "MINUTES MUST BE 0 TO 60");
  EXPECT_EQ(time_check(12, 0, nan, "U"), "SECONDS MUST BE 0 TO 60");
  EXPECT_EQ(time_check(12, 0, 0, "UT"), "ANSWER U OR T");

  EXPECT_EQ(latitude_check(90, 0, "s"), "");
  // The limit applies to degrees and minutes together: 89 degrees 60 minutes is exactly 90 and
  // passes, while 89 degrees 61 minutes, further down, is just over 90 and is refused.
  EXPECT_EQ(latitude_check(89, 60, "N"), "");
  EXPECT_EQ(latitude_check(-0.0, -0.0, "N"), "");  // a negative zero is not negative
  // The order for a latitude is negative parts, then the letter, then the range. This input breaks
  // all three rules, and the next one the last two.
  EXPECT_EQ(latitude_check(95, -1, "x"), "DEGREES AND MINUTES MUST NOT BE NEGATIVE");
  EXPECT_EQ(latitude_check(95, 0, "x"), "ANSWER N OR S");
  EXPECT_EQ(latitude_check(89, 61, "S"), "LATITUDE MUST BE 0 TO 90 DEGREES");
  // The smallest double above 90 is already refused, so the limit has no rounding tolerance.
  EXPECT_EQ(latitude_check(std::nextafter(90.0, 100.0), 0, "N"),
            "LATITUDE MUST BE 0 TO 90 DEGREES");
  EXPECT_EQ(latitude_check(nan, 0, "N"), "LATITUDE MUST BE 0 TO 90 DEGREES");

  EXPECT_EQ(longitude_check(400, 75, "w"), "");  // well-defined angles
  EXPECT_EQ(longitude_check(75, -0.5, "W"), "DEGREES AND MINUTES MUST NOT BE NEGATIVE");
  EXPECT_EQ(longitude_check(75, 0, "O"), "ANSWER E OR W");

  EXPECT_EQ(zone_check(-12), "");
  EXPECT_EQ(zone_check(14), "");
  EXPECT_EQ(zone_check(5.5), "");
  EXPECT_EQ(zone_check(-12.5), "ZONE MUST BE -12 TO 14");
  EXPECT_EQ(zone_check(14.25), "ZONE MUST BE -12 TO 14");
  EXPECT_EQ(zone_check(nan), "ZONE MUST BE -12 TO 14");

  // Zone 13 with daylight saving comes to 14, the highest allowed. Zone 14 passes only with N, and
  // 13.5 with Y would be 14.5. For "yes" at zone 14 the letter message comes first, before the sum
  // is judged.
  EXPECT_EQ(daylight_saving_check(13, "y"), "");
  EXPECT_EQ(daylight_saving_check(14, "N"), "");
  EXPECT_EQ(daylight_saving_check(14, "yes"), "ANSWER Y OR N");
  EXPECT_EQ(daylight_saving_check(13.5, "Y"), "ZONE WITH DAYLIGHT SAVING MUST BE AT MOST 14");
}

TEST(ZoneDefault, NearestHourHalvesUpWithinTwelveHours) {
  struct Case {
    double longitude_deg, zone;
  };
  // 187.5 / 15 is 12.5, which rounds to 13 and wraps to -11; -195 / 15 is -13, which wraps to 11.
  // 180 and -180 keep their own signs as 12 and -12. For 1e6 the quotient rounds to 66667, which
  // is 19 hours past a whole number of days, and so gives -5.
  const Case cases[] = {{-75, -5},   {120, 8},     {-7.5, 0},  {7.5, 1},  {180, 12},
                        {-180, -12}, {187.5, -11}, {190, -11}, {285, -5}, {-285, 5},
                        {360, 0},    {-195, 11},   {1e6, -5},  {1e300, 0}};
  for (const Case& c : cases) {
    const double z = zone_default(c.longitude_deg);
    // Near 1e300 neighbouring doubles lie far more than a full turn apart, so no particular hour
    // has a meaning. The 0 beside 1e300 in the table only fills the field and is not compared.
    if (c.longitude_deg < 1e7) {
      EXPECT_EQ(z, c.zone) << c.longitude_deg;
    } else {  // only the range is known beyond whole hours
      EXPECT_GE(z, -12) << c.longitude_deg;
      EXPECT_LE(z, 12) << c.longitude_deg;
    }
  }
}

TEST(DeltaTTable, LookupByCenturyColumnAndYearRow) {
  struct Case {
    double year, value;
  };
  // 1620..2004 from the long-standing table; 2005..2026 measured on 1 January,
  // 2027..2033 predicted, 2034..2050 the predictions continued at 0.31 s a year.
  // A fractional year is rounded to the nearest year (a half to the even one)
  // before its row is taken: 1999.5 is 2000 and 1699.5 is 1700, the first row
  // of the next century.
  const Case cases[] = {
      {1620, 124},     {1699, 9},       {1700, 9},       {1800, 13.7},  {1900, -2.72},
      {1987, 55.32},   {2000, 63.83},   {2003, 64},      {2004, 65},    {2005, 64.69},
      {2008, 65.46},   {2026, 69.11},   {2027, 69.14},   {2033, 70.98}, {2034, 71.29},
      {2050, 76.25},   {1860, 7.88},    {1999.5, 63.83}, {1699.5, 9},   {1899.7, -2.72},
      {1998.5, 62.97}, {2025.5, 69.11}, {2026.5, 69.11}, {1599, 0},     {2100, 0}};
  // The values are compared exactly, since a lookup returns a stored entry without interpolating.
  // 2025.5 and 2026.5 both round to the even year 2026 and so share 69.11. 1599 and 2100 lie
  // outside the tabulated years and give 0.
  for (const Case& c : cases) EXPECT_EQ(delta_t_lookup(c.year), c.value) << c.year;
  // 1987 is 387 years after 1600: column 3 for the century and row 87 within it. The first index
  // is the year, which is easy to swap with the century.
  EXPECT_EQ(delta_t_table[87][3], 55.32);  // row: the year of the century; column: from 1600
  // An entry of 0 marks a year without a value. These two sit just before the first tabulated
  // year, 1620, and just after the last, 2050, so they catch a table shifted by a row.
  EXPECT_EQ(delta_t_table[19][0], 0);      // 1619 is not tabulated
  EXPECT_EQ(delta_t_table[51][4], 0);      // nor 2051
}

// The fixture's answers with Delta T and the zone left to their defaults.
test::Answers dialog_answers() {
  test::Answers a;
  // A blank string becomes an empty reply line, and an empty reply takes the value shown in
  // brackets. That is how the tests reach the Delta T and zone the dialog works out for itself.
  a.delta_t = "";
  a.zone = "";
  return a;
}
using test::Answers;

// The answers of the last dialog, the pass's input built from them (with the
// sextant sight when the dialog asked its group) and the dialog's output.
struct DialogRun {
  DialogAnswers answers;
  PassInput input;
  std::string output;
};

// Runs one dialog per answer set in the same state, as successive passes do.
DialogRun run_dialogs(const std::vector<Answers>& passes, const std::string& extra = "") {
  std::string script;
  for (const Answers& a : passes) script += a.script();
  ScriptedConsole console(script + extra);
  // The state is made once, before the loop, so a later pass is offered what an earlier one left
  // behind. Making it inside the loop would break the tests of values kept between passes.
  ProgramState state = initial_state({2026, 12, 22});
  for (std::size_t i = 0; i < passes.size(); ++i)
    run_observation_dialog(console, state.answers, state.dialog);
  // The answers and the input are those of the last pass, while the output holds the text of all
  // the passes. With false the input is built without the sextant sight.
  return {state.answers, pass_input(state.answers, false), console.output()};
}

// Runs one dialog on a script of input lines.
DialogRun run_script(const std::string& script) {
  // Takes raw lines instead of an Answers set, because a refused or redone reply needs extra lines
  // that the sixteen fixed fields have no place for.
  ScriptedConsole console(script);
  ProgramState state = initial_state({2026, 12, 22});
  run_observation_dialog(console, state.answers, state.dialog);
  return {state.answers, pass_input(state.answers, false), console.output()};
}

TEST(Dialog, PromptsHeadersAndDefaultsExactly) {
  DialogRun run = run_dialogs({dialog_answers()});
  // The console's output includes the typed replies, so they appear after the question marks.
  // Numbers in brackets keep a place for the sign: a blank in "[ 40 ]", the minus in "[-5 ]". The
  // date and time defaults come from the initial state, but 65 is the table's value for the year
  // just typed, 2004, and -5 comes from the longitude, -75 / 15.
  EXPECT_EQ(run.output,
            "\nGMT OR TDT DATE:\n"
            "  ENTER YEAR (####) [ 2026 ] ? 2004\n"
            "  ENTER MONTH  (##) [ 12 ] ? 9\n"
            "  ENTER DAY    (##) [ 22 ] ? 30\n"
            "\nUT1 OR TDT TIME:\n"
            "  ENTER HOUR    (##) [ 12 ] ? 12\n"
            "  ENTER MINUTES (##) [ 0 ] ? 0\n"
            "  ENTER SECONDS (##) [ 0 ] ? 0\n"
            "  ENTER UT1/TDT (U/T) [ U ] ? U\n"
            "\nDELTA T:\n"
            "  ENTER SECONDS (####.#) [ 65 ] ? \n"
            "\nLATITUDE:\n"
            "  ENTER DEGREES  (###) [ 40 ] ? 40\n"
            "  ENTER MINUTES (##.#) [ 0 ] ? 0\n"
            "  ENTER SIGN     (N/S) [ N ] ? N\n"
            "\nLONGITUDE:\n"
            "  ENTER DEGREES  (###) [ 75 ] ? 75\n"
            "  ENTER MINUTES (##.#) [ 0 ] ? 0\n"
            "  ENTER SIGN     (E/W) [ W ] ? W\n"
            "\nTIME ZONE:\n"
            "  ENTER ZONE, -W,+E (##) [-5 ] ? \n"
            "\nDAY LIGHT SAVING TIME:\n"
            "  ENTER YES/NO (Y/N) [ N ] ? N\n");
  const PassInput& o = run.input;
  EXPECT_EQ(o.delta_t_seconds, 65);
  EXPECT_EQ(o.latitude_deg, 40);
  EXPECT_EQ(o.longitude_deg, -75);
  EXPECT_EQ(zone_in_force_hours(o.zone), -5);
  EXPECT_EQ(o.time_scale, TimeScale::ut1);
  EXPECT_EQ(o.clock.hour, 12);
  // 2004 September 30, 0 h: Julian day 2453278.5 (ERFA's eraCal2jd), a Thursday.
  const PassResult pass = compute_pass(o, {}).result;
  EXPECT_EQ(pass.date_jd, 2453278.5);
  // Index 4 for a Thursday means the days are counted from Sunday as 0.
  EXPECT_EQ(pass.weekday_index, 4);
  EXPECT_EQ(pass.clocks.ut1.hour, 12);
}

// The sixteen answers of a dialog as separate lines.
std::vector<std::string> answer_lines(const Answers& a) {
  // The order is that of the prompts. The field numbers in ReplyCase and the spans in group_spans
  // index into this list, so the three must change together.
  return {a.year,    a.month,   a.day,      a.hour,    a.minute,  a.second,   a.scale, a.delta_t,
          a.lat_deg, a.lat_min, a.lat_sign, a.lon_deg, a.lon_min, a.lon_sign, a.zone,  a.dst};
}

// The fields of each group (first and one past the last index) and its header.
struct GroupSpan {
  std::size_t first, end;
  const char* header;
};
// The spans follow one another without a gap and cover fields 0 to 15. The headers must match the
// printed ones exactly, as they are searched for in the output.
const GroupSpan group_spans[] = {{0, 3, "GMT OR TDT DATE:"},
                                 {3, 7, "UT1 OR TDT TIME:"},
                                 {7, 8, "DELTA T:"},
                                 {8, 11, "LATITUDE:"},
                                 {11, 14, "LONGITUDE:"},
                                 {14, 15, "TIME ZONE:"},
                                 {15, 16, "DAY LIGHT SAVING TIME:"}};
const GroupSpan& group_of(std::size_t field) {
  for (const GroupSpan& g : group_spans)
    if (field >= g.first && field < g.end) return g;
  // Reached only for an index past the last field, 15; the cases below use none.
  return group_spans[0];
}

// What a reply leads to. An accepted reply is used and the dialog goes on. A redo is a reply that
// is not a number, and just that field is read again at once. With group_again the reply was read,
// but the check after the group's last field failed, and the whole group is asked once more.
enum class Gets { accepted, redo, group_again };

// Replies typed in place of the fixture's (fields by index: 0 year, 1 month,
// 2 day, 3 hour, 4 minutes, 5 seconds, 6 U/T, 7 Delta T, 8-10 latitude,
// 11-13 longitude, 14 zone, 15 daylight saving), and what they get.
struct ReplyCase {
  // The last pair decides where the script is repaired: it names the field to redo, or a field of
  // the group to ask again. Zone 14 followed by Y is an example: the refusal belongs to field 15,
  // so only the daylight saving group is asked again and zone 14 stands.
  std::vector<std::pair<std::size_t, std::string>> replies;
  Gets gets;
  const char* message;                // for group_again: the message line's text
  double (*value)(const DialogRun&);  // for accepted: the value used
  double expected;
};

double day_of(const DialogRun& r) {
  return r.input.date.day;
}
double month_of(const DialogRun& r) {
  return r.input.date.month;
}
double year_of(const DialogRun& r) {
  return r.input.date.year;
}
double hour_of(const DialogRun& r) {
  return r.input.clock.hour;
}
double second_of(const DialogRun& r) {
  return r.input.clock.second;
}
double tdt_scale(const DialogRun& r) {
  // The comparison turns into 1 or 0, so the time scale fits the same numeric comparison as the
  // other fields.
  return r.input.time_scale == TimeScale::tdt;
}
double delta_t_of(const DialogRun& r) {
  return r.input.delta_t_seconds;
}
double latitude_in(const DialogRun& r) {
  return r.input.latitude_deg;
}
double longitude_in(const DialogRun& r) {
  return r.input.longitude_deg;
}
double zone_of(const DialogRun& r) {
  // The zone in force includes the daylight saving hour, so a typed 12 with Y is expected as 13.
  return zone_in_force_hours(r.input.zone);
}

TEST(Dialog, EveryReplyGetsItsValueARedoOrItsGroupAgainWithTheMessage) {
  // Number edge cases worth knowing: 1e999 overflows and is redone, while 1e-999 underflows and is
  // accepted as 0. The exponent letter may also be d, so 1d1 is 10. Blanks around a number are
  // dropped, but a blank inside one, as in "2 4", makes it unreadable. The accepted longitude is
  // 200 + 75 / 60 = 201.25.
  const ReplyCase cases[] = {
      // A number as a whole, or "Redo from start" and the field read again.
      {{{2, "abc"}}, Gets::redo, nullptr, nullptr, 0},
      {{{2, "nan"}}, Gets::redo, nullptr, nullptr, 0},
      {{{2, "inf"}}, Gets::redo, nullptr, nullptr, 0},
      {{{2, "0x10"}}, Gets::redo, nullptr, nullptr, 0},
      {{{2, "\xef\xbc\x91"}}, Gets::redo, nullptr, nullptr, 0},  // a full-width 1
      {{{2, "2x4"}}, Gets::redo, nullptr, nullptr, 0},
      {{{2, "2 4"}}, Gets::redo, nullptr, nullptr, 0},
      {{{2, "24abc"}}, Gets::redo, nullptr, nullptr, 0},
      {{{8, "abc"}}, Gets::redo, nullptr, nullptr, 0},
      {{{7, "1,5"}}, Gets::redo, nullptr, nullptr, 0},
      {{{7, "- 5"}}, Gets::redo, nullptr, nullptr, 0},
      {{{7, "1e"}}, Gets::redo, nullptr, nullptr, 0},
      {{{7, "."}}, Gets::redo, nullptr, nullptr, 0},
      {{{7, "1e999"}}, Gets::redo, nullptr, nullptr, 0},
      {{{2, "+3e1"}}, Gets::accepted, nullptr, day_of, 30},
      {{{1, "1d1"}}, Gets::accepted, nullptr, month_of, 10},
      {{{7, "  -.5 "}}, Gets::accepted, nullptr, delta_t_of, -0.5},
      {{{7, "1e-999"}}, Gets::accepted, nullptr, delta_t_of, 0},
      // The date group.
      {{{2, "24.7"}}, Gets::group_again, "YEAR, MONTH AND DAY MUST BE WHOLE NUMBERS", nullptr, 0},
      {{{0, "2026.5"}}, Gets::group_again, "YEAR, MONTH AND DAY MUST BE WHOLE NUMBERS", nullptr, 0},
      {{{1, "13"}}, Gets::group_again, "MONTH MUST BE 1 TO 12", nullptr, 0},
      {{{1, "0"}}, Gets::group_again, "MONTH MUST BE 1 TO 12", nullptr, 0},
      {{{2, "31"}}, Gets::group_again, "DAY MUST BE 0 TO 30", nullptr, 0},
      {{{2, "-1"}}, Gets::group_again, "DAY MUST BE 0 TO 30", nullptr, 0},
      {{{0, "2003"}, {1, "2"}, {2, "29"}}, Gets::group_again, "DAY MUST BE 0 TO 28", nullptr, 0},
      {{{1, "2"}, {2, "30"}}, Gets::group_again, "DAY MUST BE 0 TO 29", nullptr, 0},
      {{{1, "1"}, {2, "32"}}, Gets::group_again, "DAY MUST BE 0 TO 31", nullptr, 0},
      {{{1, "2"}, {2, "29"}}, Gets::accepted, nullptr, day_of, 29},  // 2004 is a leap year
      {{{2, "0"}}, Gets::accepted, nullptr, day_of, 0},
      {{{0, "-4712"}}, Gets::accepted, nullptr, year_of, -4712},
      // The time group.
      {{{3, "12.5"}}, Gets::group_again, "HOUR AND MINUTES MUST BE WHOLE NUMBERS", nullptr, 0},
      {{{4, "30.5"}}, Gets::group_again, "HOUR AND MINUTES MUST BE WHOLE NUMBERS", nullptr, 0},
      {{{3, "25"}}, Gets::group_again, "HOUR MUST BE 0 TO 24", nullptr, 0},
      {{{3, "-1"}}, Gets::group_again, "HOUR MUST BE 0 TO 24", nullptr, 0},
      {{{4, "61"}}, Gets::group_again, "MINUTES MUST BE 0 TO 60", nullptr, 0},
      {{{5, "60.5"}}, Gets::group_again, "SECONDS MUST BE 0 TO 60", nullptr, 0},
      {{{5, "-0.5"}}, Gets::group_again, "SECONDS MUST BE 0 TO 60", nullptr, 0},
      {{{6, "tdt"}}, Gets::group_again, "ANSWER U OR T", nullptr, 0},
      {{{6, "TT"}}, Gets::group_again, "ANSWER U OR T", nullptr, 0},
      {{{3, "24"}, {4, "60"}, {5, "60"}}, Gets::accepted, nullptr, hour_of, 24},
      {{{5, "59.5"}}, Gets::accepted, nullptr, second_of, 59.5},
      {{{6, "t"}}, Gets::accepted, nullptr, tdt_scale, 1},
      // The latitude group.
      {{{8, "-33.87"}}, Gets::group_again, "DEGREES AND MINUTES MUST NOT BE NEGATIVE", nullptr, 0},
      {{{9, "-1"}}, Gets::group_again, "DEGREES AND MINUTES MUST NOT BE NEGATIVE", nullptr, 0},
      {{{10, "south"}}, Gets::group_again, "ANSWER N OR S", nullptr, 0},
      {{{10, "Sud"}}, Gets::group_again, "ANSWER N OR S", nullptr, 0},
      {{{10, "-"}}, Gets::group_again, "ANSWER N OR S", nullptr, 0},
      {{{8, "95"}}, Gets::group_again, "LATITUDE MUST BE 0 TO 90 DEGREES", nullptr, 0},
      {{{8, "89"}, {9, "61"}}, Gets::group_again, "LATITUDE MUST BE 0 TO 90 DEGREES", nullptr, 0},
      {{{8, "90"}, {10, "s"}}, Gets::accepted, nullptr, latitude_in, -90},
      {{{8, "89"}, {9, "60"}}, Gets::accepted, nullptr, latitude_in, 90},
      {{{8, "-0"}, {9, "-0"}}, Gets::accepted, nullptr, latitude_in, 0},
      // The longitude group: any size of angle.
      {{{11, "-75"}}, Gets::group_again, "DEGREES AND MINUTES MUST NOT BE NEGATIVE", nullptr, 0},
      {{{12, "-0.5"}}, Gets::group_again, "DEGREES AND MINUTES MUST NOT BE NEGATIVE", nullptr, 0},
      {{{13, "west"}}, Gets::group_again, "ANSWER E OR W", nullptr, 0},
      {{{13, "O"}}, Gets::group_again, "ANSWER E OR W", nullptr, 0},
      {{{11, "200"}, {12, "75"}, {13, "e"}}, Gets::accepted, nullptr, longitude_in, 201.25},
      // The zone and daylight saving, shown and used as they are.
      {{{14, "-13"}}, Gets::group_again, "ZONE MUST BE -12 TO 14", nullptr, 0},
      {{{14, "14.5"}}, Gets::group_again, "ZONE MUST BE -12 TO 14", nullptr, 0},
      {{{15, "yes"}}, Gets::group_again, "ANSWER Y OR N", nullptr, 0},
      {{{14, "14"}, {15, "Y"}},
       Gets::group_again,
       "ZONE WITH DAYLIGHT SAVING MUST BE AT MOST 14",
       nullptr,
       0},
      {{{14, "12"}, {15, "y"}}, Gets::accepted, nullptr, zone_of, 13},
      {{{14, "13"}, {15, "Y"}}, Gets::accepted, nullptr, zone_of, 14},
      {{{14, "14"}}, Gets::accepted, nullptr, zone_of, 14},
      {{{14, "-12"}, {15, "Y"}}, Gets::accepted, nullptr, zone_of, -11},
      {{{14, "5.5"}}, Gets::accepted, nullptr, zone_of, 5.5},
  };
  // The zone must be a typed value here, not a blank. After a refused -13 the brackets offer -13,
  // so a blank reply would take it again and be refused again.
  const std::vector<std::string> good = answer_lines(Answers{});
  for (const ReplyCase& c : cases) {
    std::vector<std::string> lines = good;
    for (const auto& [field, reply] : c.replies) lines[field] = reply;
    const std::size_t last = c.replies.back().first;
    std::string script;
    std::string expected;
    // Builds the input lines with the repair in the right place. For a redo the good reply follows
    // the bad one directly. For a refused group the good replies of the whole group follow its
    // last field: day 31 in September gives 2004, 9, 31 and then 2004, 9, 30. A repair placed
    // wrongly would shift every later reply to another prompt.
    for (std::size_t i = 0; i < lines.size(); ++i) {
      script += lines[i] + "\n";
      if (c.gets == Gets::redo && i == last) script += good[i] + "\n";
      if (c.gets == Gets::group_again && i + 1 == group_of(last).end)
        for (std::size_t j = group_of(last).first; j <= i; ++j) script += good[j] + "\n";
    }
    const DialogRun run = run_script(script);
    const std::string& reply = c.replies.back().second;
    const std::string what = "replies ending in \"" + reply + "\"";
    switch (c.gets) {
      case Gets::redo:
        // After "Redo from start" a bare question mark is printed, without the prompt text or the
        // default, and the good reply is read there.
        EXPECT_NE(run.output.find("? " + reply + "\nRedo from start\n? " + good[last] + "\n"),
                  std::string::npos)
            << what << "\n"
            << run.output;
        break;
      case Gets::group_again: {
        // The message right after the group's last reply, then the blank line and the header.
        const std::string again = "? " + lines[group_of(last).end - 1] + "\n  " + c.message +
                                  "\n\n" + group_of(last).header + "\n";
        EXPECT_NE(run.output.find(again), std::string::npos) << what << "\n" << run.output;
        // A refused value was still a readable number or letter, so the redo message must not
        // appear as well.
        EXPECT_EQ(run.output.find("Redo from start"), std::string::npos) << what;
        break;
      }
      case Gets::accepted:
        EXPECT_EQ(c.value(run), c.expected) << what;
        EXPECT_EQ(run.output.find("Redo from start"), std::string::npos) << what;
        // Each group message contains either MUST or ANSWER, and the prompts contain neither, so
        // these two searches show that no group was refused.
        EXPECT_EQ(run.output.find("MUST"), std::string::npos) << what;
        EXPECT_EQ(run.output.find("ANSWER"), std::string::npos) << what;
        break;
    }
    // Every dialog ends with what the fixture's answers give, after the refusals.
    if (c.gets != Gets::accepted) {
      EXPECT_EQ(run.input.latitude_deg, 40) << what;
      EXPECT_EQ(run.input.date.day, 30) << what;
    }
  }
}

// The kept state matters here: a refused group leaves its typed values in the answers, and blank
// replies then accept them. After 31 is refused, two blank lines keep 2004 and 4, and only the day
// is typed again.
TEST(Dialog, AGroupAskedAgainOffersTheTypedValues) {
  // 31 April: the date group again with 2004, 4 and 31 in the brackets, then 30 April; hour 25,
  // then 7 with the time scale typed as "t".
  const DialogRun run = run_script(
      "2004\n4\n31\n"
      "\n\n30\n"
      "25\n0\n0\nU\n"
      "7\n\n\nt\n"
      "\n40\n0\nN\n75\n0\nW\n\nN\n");
  const std::string& out = run.output;
  // The first day prompt still offers 22 from the initial state; the second offers the refused 31.
  // Neither the old default nor a corrected day is put in its place.
  EXPECT_NE(out.find("  ENTER DAY    (##) [ 22 ] ? 31\n"
                     "  DAY MUST BE 0 TO 30\n"
                     "\nGMT OR TDT DATE:\n"
                     "  ENTER YEAR (####) [ 2004 ] ? \n  ENTER MONTH  (##) [ 4 ] ? \n"
                     "  ENTER DAY    (##) [ 31 ] ? 30\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("  ENTER UT1/TDT (U/T) [ U ] ? U\n"
                     "  HOUR MUST BE 0 TO 24\n"
                     "\nUT1 OR TDT TIME:\n"
                     "  ENTER HOUR    (##) [ 25 ] ? 7\n"),
            std::string::npos);
  EXPECT_EQ(run.answers.time_scale, "T");  // "t" folds to "T"
  EXPECT_EQ(run.input.time_scale, TimeScale::tdt);
  EXPECT_EQ(run.input.clock.hour, 7);
  EXPECT_EQ(run.input.date.day, 30);
}

TEST(Dialog, LettersFoldToTheirCapitalsAndSetTheSigns) {
  Answers a = dialog_answers();
  a.lat_sign = "s";
  a.lon_sign = "e";
  a.dst = "y";
  a.scale = "u";
  DialogRun run = run_dialogs({a});
  // The answers keep the folded letter, and the sign appears only in the pass input: 40 with S
  // becomes -40. For longitude east is positive, so 75 with E stays 75.
  EXPECT_EQ(run.answers.lat_hemisphere, "S");
  EXPECT_EQ(run.input.latitude_deg, -40);
  EXPECT_EQ(run.answers.lon_hemisphere, "E");
  EXPECT_EQ(run.input.longitude_deg, 75);
  EXPECT_EQ(run.answers.dst_answer, "Y");
  EXPECT_TRUE(run.input.zone.daylight_saving);
  EXPECT_EQ(run.answers.time_scale, "U");
}

TEST(Dialog, LongitudeBeyondHalfATurnOffersAZoneWithinTwelveHours) {
  // 200 degrees E is 160 W: the zone offered is -11, not 13.
  const DialogRun run = run_script("2004\n9\n30\n12\n0\n0\nU\n64.57\n40\n0\nN\n200\n0\nE\n\nN\n");
  EXPECT_NE(run.output.find("  ENTER ZONE, -W,+E (##) [-11 ] ? \n"), std::string::npos)
      << run.output;
  // Only the offered zone is wrapped: 200 / 15 rounds to 13, which becomes -11. The longitude
  // stays 200 as typed and is not turned into -160.
  EXPECT_EQ(run.input.longitude_deg, 200);
  EXPECT_EQ(zone_in_force_hours(run.input.zone), -11);
}

TEST(Dialog, DeltaTDefaultFollowsTheYear) {
  Answers first = dialog_answers();  // 2004: the table value 65
  Answers second = dialog_answers();
  second.delta_t = "70";
  Answers third = dialog_answers();  // the same year again: the value typed before
  // The first pass changes the year from the initial 2026 to 2004 and takes 65 from the table. The
  // second types 70. The third repeats 2004, and because the year has not changed its blank reply
  // keeps 70 instead of looking up 65 again.
  DialogRun run = run_dialogs({first, second, third});
  EXPECT_EQ(run.input.delta_t_seconds, 70);
  EXPECT_NE(run.output.find("(####.#) [ 70 ] ? \n"), std::string::npos);

  Answers old = dialog_answers();
  old.year = "1500";
  old.delta_t = "";
  // Here the year changes from 2004 to 1500 between passes, so the 65 of the first pass is
  // dropped. 1500 is not in the table and gives 0.
  run = run_dialogs({first, old});
  EXPECT_EQ(run.input.delta_t_seconds, 0);
}

TEST(Dialog, ZoneDefaultFollowsTheLongitudeAndDaylightSavingAddsItsHour) {
  Answers first = dialog_answers();
  Answers typed = dialog_answers();
  typed.zone = "-4";
  Answers same = dialog_answers();  // the same longitude keeps the zone typed before
  // The first pass gets -5 from 75 W, the second types -4. The third has the same longitude, so
  // its blank reply keeps -4; a fresh default would have been -5.
  DialogRun run = run_dialogs({first, typed, same});
  EXPECT_EQ(run.answers.zone_entry, -4);

  Answers east = dialog_answers();
  east.lon_deg = "120";
  east.lon_sign = "E";
  run = run_dialogs({east});
  EXPECT_EQ(run.answers.zone_entry, 8);

  struct Case {
    const char* zone;
    const char* dst;
    // The expected hours already include daylight saving, so 12 with Y is 13 and -12 with Y is
    // -11. The flag is written as 1 or 0 and compared with a bool.
    double zone_hours, dst_flag;
  };
  // New Zealand's summer time is UT+13, and the zones east of it are 13 and 14.
  const Case cases[] = {{"12", "Y", 13, 1}, {"-12", "Y", -11, 1}, {"13", "N", 13, 0},
                        {"13", "Y", 14, 1}, {"14", "N", 14, 0},   {"-12", "N", -12, 0}};
  for (const Case& c : cases) {
    Answers a = dialog_answers();
    a.zone = c.zone;
    a.dst = c.dst;
    run = run_dialogs({a});
    EXPECT_EQ(zone_in_force_hours(run.input.zone), c.zone_hours) << c.zone << c.dst;
    EXPECT_EQ(run.input.zone.daylight_saving, c.dst_flag) << c.zone << c.dst;
  }
}

TEST(SightGroupCheck, FirstFailingCheckGivesItsMessage) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    SextantSightAnswers answers;
    const char* message;
  };
  // Starts from the default answers, which pass the check as they are, and applies the given
  // change. A case therefore names just the fields it spoils.
  const auto with = [](auto change) {
    SextantSightAnswers a;
    change(a);
    return a;
  };
  // The checks follow the order of the prompts, so 91 degrees with -1 minutes reports the degrees.
  // The degrees limit does depend on a later field: horizon A raises it from 90 to 180. Degrees
  // and minutes are judged apart, so 90 with 60 passes, unlike a latitude over 90. A horizon of
  // 1e-999 underflows to 0 and is refused, as a distance must be above 0.
  const Case cases[] = {
      {{}, ""},
      {with([](auto& a) { a.hs_degrees = 90, a.hs_minutes = 60, a.limb = "u"; }), ""},
      {with([](auto& a) { a.eye_height_m = -0.0, a.horizon = "0.1"; }), ""},
      {with([](auto& a) { a.temperature_c = -272.9, a.pressure_mb = 1e-3; }), ""},
      // An artificial horizon reads twice the altitude: up to 180 degrees.
      {with([](auto& a) { a.hs_degrees = 150, a.horizon = "a"; }), ""},
      {with([](auto& a) { a.hs_degrees = 181, a.horizon = "A"; }),
       "HS DEGREES MUST BE A WHOLE NUMBER 0 TO 180"},
      {with([](auto& a) { a.hs_degrees = 91, a.hs_minutes = -1; }),
       "HS DEGREES MUST BE A WHOLE NUMBER 0 TO 90"},
      {with([](auto& a) { a.hs_degrees = 91, a.horizon = "2"; }),
       "HS DEGREES MUST BE A WHOLE NUMBER 0 TO 90"},
      {with([](auto& a) { a.hs_degrees = 34.5; }), "HS DEGREES MUST BE A WHOLE NUMBER 0 TO 90"},
      {with([](auto& a) { a.hs_degrees = -1; }), "HS DEGREES MUST BE A WHOLE NUMBER 0 TO 90"},
      {with([](auto& a) { a.hs_degrees = nan; }), "HS DEGREES MUST BE A WHOLE NUMBER 0 TO 90"},
      {with([](auto& a) { a.hs_minutes = -0.1, a.limb = "x"; }), "HS MINUTES MUST BE 0 TO 60"},
      {with([](auto& a) { a.hs_minutes = 60.1; }), "HS MINUTES MUST BE 0 TO 60"},
      {with([](auto& a) { a.limb = "lower"; }), "ANSWER L OR U"},
      {with([](auto& a) { a.limb = ""; }), "ANSWER L OR U"},
      {with([](auto& a) { a.index_error_arcmin = inf; }), "INDEX ERROR MUST BE A NUMBER"},
      {with([](auto& a) { a.eye_height_m = -0.5, a.horizon = "x"; }),
       "HEIGHT OF EYE MUST NOT BE NEGATIVE"},
      {with([](auto& a) { a.eye_height_m = nan; }), "HEIGHT OF EYE MUST NOT BE NEGATIVE"},
      {with([](auto& a) { a.horizon = "0"; }), "HORIZON MUST BE S, A OR A DISTANCE ABOVE 0"},
      {with([](auto& a) { a.horizon = "-2"; }), "HORIZON MUST BE S, A OR A DISTANCE ABOVE 0"},
      {with([](auto& a) { a.horizon = "sea"; }), "HORIZON MUST BE S, A OR A DISTANCE ABOVE 0"},
      {with([](auto& a) { a.horizon = "2 NM"; }), "HORIZON MUST BE S, A OR A DISTANCE ABOVE 0"},
      {with([](auto& a) { a.horizon = "1e-999"; }), "HORIZON MUST BE S, A OR A DISTANCE ABOVE 0"},
      {with([](auto& a) { a.temperature_c = -273; }), "TEMPERATURE MUST BE ABOVE -273"},
      {with([](auto& a) { a.temperature_c = inf; }), "TEMPERATURE MUST BE ABOVE -273"},
      {with([](auto& a) { a.pressure_mb = 0; }), "PRESSURE MUST BE ABOVE 0"},
      {with([](auto& a) { a.pressure_mb = nan; }), "PRESSURE MUST BE ABOVE 0"},
  };
  for (const Case& c : cases) {
    const SextantSightAnswers& a = c.answers;
    EXPECT_EQ(sextant_sight_check(a), c.message)
        << a.hs_degrees << " " << a.hs_minutes << " " << a.limb << " " << a.index_error_arcmin
        << " " << a.eye_height_m << " " << a.horizon << " " << a.temperature_c << " "
        << a.pressure_mb;
  }
}

// Runs one dialog with the sight group per script, in the same state, as
// successive passes of `velmorand --sight` do.
DialogRun run_sight_dialogs(const std::vector<std::string>& scripts) {
  std::string all;
  for (const std::string& script : scripts) all += script;
  ScriptedConsole console(all);
  ProgramState state = initial_state({2026, 12, 22});
  // With the sight asked for, a script needs 24 lines: the sixteen ordinary replies and then the
  // sight's eight.
  for (std::size_t i = 0; i < scripts.size(); ++i)
    run_observation_dialog(console, state.answers, state.dialog, {.sextant_sight = true});
  return {state.answers, pass_input(state.answers, true), console.output()};
}

TEST(SightGroup, PromptsAndFirstDefaultsAfterDaylightSavingThenThePreviousAnswers) {
  const std::string first = dialog_answers().script() + "34\n12.5\nu\n-1.5\n3\n2.5\n25\n990\n";
  // The eight blank lines accept whatever the sight group offers, which must be what the first
  // pass typed.
  const std::string second = dialog_answers().script() + "\n\n\n\n\n\n\n\n";
  DialogRun run = run_sight_dialogs({first});
  EXPECT_TRUE(
      run.output.ends_with("  ENTER YES/NO (Y/N) [ N ] ? N\n"
                           "\nSEXTANT SIGHT:\n"
                           "  ENTER HS DEGREES    (##) [ 0 ] ? 34\n"
                           "  ENTER HS MINUTES  (##.#) [ 0 ] ? 12.5\n"
                           "  ENTER LIMB       (L/U) [ L ] ? u\n"
                           "  ENTER INDEX ERROR (+ON/-OFF MIN) [ 0 ] ? -1.5\n"
                           "  ENTER HEIGHT OF EYE (M) [ 0 ] ? 3\n"
                           "  ENTER HORIZON (S/A/NM) [ S ] ? 2.5\n"
                           "  ENTER TEMPERATURE  (C) [ 10 ] ? 25\n"
                           "  ENTER PRESSURE    (MB) [ 1010 ] ? 990\n"))
      << run.output;

  // The next pass offers what was typed, the limb folded, and empty replies keep it.
  run = run_sight_dialogs({first, second});
  EXPECT_TRUE(
      run.output.ends_with("\nSEXTANT SIGHT:\n"
                           "  ENTER HS DEGREES    (##) [ 34 ] ? \n"
                           "  ENTER HS MINUTES  (##.#) [ 12.5 ] ? \n"
                           "  ENTER LIMB       (L/U) [ U ] ? \n"
                           "  ENTER INDEX ERROR (+ON/-OFF MIN) [-1.5 ] ? \n"
                           "  ENTER HEIGHT OF EYE (M) [ 3 ] ? \n"
                           "  ENTER HORIZON (S/A/NM) [ 2.5 ] ? \n"
                           "  ENTER TEMPERATURE  (C) [ 25 ] ? \n"
                           "  ENTER PRESSURE    (MB) [ 990 ] ? \n"))
      << run.output;
  // Stops the test when there is no sight, before the optional is read on the next line.
  ASSERT_TRUE(run.input.sextant);
  const SextantSightEntry& e = *run.input.sextant;
  // Written as the same sum the entry is expected to hold, degrees plus minutes over 60, so that
  // the doubles can be compared exactly.
  EXPECT_EQ(e.hs_deg, 34 + 12.5 / 60);
  EXPECT_EQ(e.limb, Limb::upper);
  EXPECT_EQ(e.index_error_arcmin, -1.5);
  EXPECT_EQ(e.eye_height_m, 3);
  // The one horizon reply has three forms: S for the sea, A for artificial, or a number, which
  // means a shore at that distance.
  EXPECT_EQ(e.horizon.kind, HorizonKind::shore);
  EXPECT_EQ(e.horizon.shore_distance_nm, 2.5);
  EXPECT_EQ(e.temperature_c, 25);
  EXPECT_EQ(e.pressure_mb, 990);

  // Without the sight the dialog ends at daylight saving and leaves the sight alone.
  ScriptedConsole plain(dialog_answers().script());
  ProgramState state = initial_state({2026, 12, 22});
  run_observation_dialog(plain, state.answers, state.dialog);
  EXPECT_EQ(plain.output().find("SEXTANT"), std::string::npos);
}

TEST(SightGroup, EachReplyGetsItsEntryOrTheGroupAgainWithTheMessageAndTheTypedValues) {
  // The sight's replies by field: 0 Hs degrees, 1 Hs minutes, 2 limb, 3 index
  // error, 4 height of eye, 5 horizon, 6 temperature, 7 pressure.
  const std::vector<std::string> good = {"34", "12.5", "L", "0", "3", "S", "10", "1010"};
  // Indexed by the same field numbers as the replies, and spelled exactly as printed, because the
  // prompt is searched for together with its bracketed value.
  const char* const prompts[] = {"  ENTER HS DEGREES    (##)", "  ENTER HS MINUTES  (##.#)",
                                 "  ENTER LIMB       (L/U)",   "  ENTER INDEX ERROR (+ON/-OFF MIN)",
                                 "  ENTER HEIGHT OF EYE (M)",  "  ENTER HORIZON (S/A/NM)",
                                 "  ENTER TEMPERATURE  (C)",   "  ENTER PRESSURE    (MB)"};
  struct Case {
    // In a refused case the faulty field must come first, as the test looks at the first pair for
    // the value offered again. In the pair 181 and "a", the refused value is the 181; the horizon
    // is there to raise the limit to 180.
    std::vector<std::pair<std::size_t, std::string>> replies;
    const char* message;  // nullptr: accepted
    bool (*entry_ok)(const SextantSightEntry&);
  };
  const Case cases[] = {
      {{{0, "34.5"}}, "HS DEGREES MUST BE A WHOLE NUMBER 0 TO 90", nullptr},
      {{{0, "91"}}, "HS DEGREES MUST BE A WHOLE NUMBER 0 TO 90", nullptr},
      {{{0, "181"}, {5, "a"}}, "HS DEGREES MUST BE A WHOLE NUMBER 0 TO 180", nullptr},
      {{{1, "-1"}}, "HS MINUTES MUST BE 0 TO 60", nullptr},
      {{{1, "61"}}, "HS MINUTES MUST BE 0 TO 60", nullptr},
      {{{2, "upper"}}, "ANSWER L OR U", nullptr},
      {{{4, "-2"}}, "HEIGHT OF EYE MUST NOT BE NEGATIVE", nullptr},
      {{{5, "0"}}, "HORIZON MUST BE S, A OR A DISTANCE ABOVE 0", nullptr},
      {{{5, "shore"}}, "HORIZON MUST BE S, A OR A DISTANCE ABOVE 0", nullptr},
      {{{6, "-300"}}, "TEMPERATURE MUST BE ABOVE -273", nullptr},
      {{{7, "-5"}}, "PRESSURE MUST BE ABOVE 0", nullptr},
      {{{0, "90"}, {1, "60"}}, nullptr, [](const SextantSightEntry& e) { return e.hs_deg == 91; }},
      {{{0, "120"}, {5, "a"}},
       nullptr,
       [](const SextantSightEntry& e) {
         return e.hs_deg == 120 + 12.5 / 60 && e.horizon.kind == HorizonKind::artificial;
       }},
      {{{5, " 0.8 "}},
       nullptr,
       [](const SextantSightEntry& e) {
         return e.horizon.kind == HorizonKind::shore && e.horizon.shore_distance_nm == 0.8;
       }},
      {{{5, "s"}, {2, "U"}},
       nullptr,
       [](const SextantSightEntry& e) {
         return e.horizon.kind == HorizonKind::sea && e.limb == Limb::upper;
       }},
      {{{3, "+2.5"}, {4, "0"}},
       nullptr,
       [](const SextantSightEntry& e) {
         return e.index_error_arcmin == 2.5 && e.eye_height_m == 0;
       }},
      {{{6, "-272.5"}, {7, "0.5"}},
       nullptr,
       [](const SextantSightEntry& e) {
         return e.temperature_c == -272.5 && e.pressure_mb == 0.5;
       }},
  };
  const std::string before = dialog_answers().script();
  for (const Case& c : cases) {
    std::vector<std::string> lines = good;
    for (const auto& [field, reply] : c.replies) lines[field] = reply;
    std::string script = before;
    for (const std::string& line : lines) script += line + "\n";
    // Asked again: the good replies typed afresh.
    std::string again;
    if (c.message)
      for (const std::string& line : good) again += line + "\n";
    const DialogRun run = run_sight_dialogs({script + again});
    const std::string what = "replies ending in \"" + c.replies.back().second + "\"";
    if (c.message) {
      // The check runs after the eighth reply, so the message follows the pressure reply whichever
      // field was at fault.
      const std::string message = "? " + lines.back() + "\n  " + c.message + "\n\nSEXTANT SIGHT:\n";
      // The position is kept so that the search for the offered value starts after the message.
      // Searching from the beginning could match the first time the group was asked.
      const std::size_t at = run.output.find(message);
      ASSERT_NE(at, std::string::npos) << what << "\n" << run.output;
      // The group asked again offers the values typed, refused one included.
      const std::size_t field = c.replies.front().first;
      const std::string& refused = lines[field];
      // A negative value takes the place of the blank after the bracket, so -300 is looked for as
      // "[-300 ]" and 91 as "[ 91 ]".
      const std::string typed = std::string(prompts[field]) +
                                (refused.starts_with('-') ? " [" : " [ ") + refused + " ] ? ";
      EXPECT_NE(run.output.find(typed, at), std::string::npos) << what << "\n" << run.output;
      EXPECT_EQ(run.input.sextant->hs_deg, 34 + 12.5 / 60) << what;  // the good replies after
    } else {
      EXPECT_EQ(run.output.find("MUST"), std::string::npos) << what << "\n" << run.output;
      EXPECT_EQ(run.output.find("ANSWER"), std::string::npos) << what;
      EXPECT_TRUE(c.entry_ok(*run.input.sextant)) << what;
    }
  }
}

TEST(Dialog, EndOfInputInEveryGroupThrows) {
  const std::string full = dialog_answers().script();
  std::size_t line_ends = 0;
  // Cuts the script after each line end in turn, so the input stops after 1 reply, then 2, and so
  // on. Blank replies count as lines too, and the cuts fall inside groups as well as between them.
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    if (full[cut] != '\n') continue;
    ++line_ends;
    // The line end is kept, so the last reply is complete and it is the next prompt that finds no
    // input.
    ScriptedConsole console(full.substr(0, cut + 1));
    ProgramState state = initial_state({2026, 12, 22});
    // With all sixteen lines the dialog has what it needs, so the last cut is counted but not run.
    if (line_ends < 16) {
      EXPECT_THROW(run_observation_dialog(console, state.answers, state.dialog), InputEnded);
    }
  }
  // Confirms that the script has sixteen lines. With fewer, the loop would miss some prompts
  // without any other sign of it.
  EXPECT_EQ(line_ends, 16u);
}

}  // namespace
}  // namespace velmorand
