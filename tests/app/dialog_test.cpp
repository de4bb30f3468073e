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

TEST(DateChecks, GregorianLeapRuleAndMonthLengths) {
  struct Case {
    double year, month, day;
    bool passes;
  };
  const Case cases[] = {
      {2000, 2, 29, true},  {2004, 2, 29, true},   {1900, 2, 29, false}, {2003, 2, 29, false},
      {1500, 2, 29, false},  // the Gregorian rule also before 1582
      {1600, 2, 29, true},  {2003, 2, 28, true},   {2004, 4, 31, false}, {2004, 6, 31, false},
      {2004, 9, 31, false}, {2004, 11, 31, false}, {2004, 12, 31, true}, {2004, 1, 0, true},
      {2004, 0, 1, false},  {2004, 13, 1, false},  {2004, 1, -1, false}, {2004, 1, 32, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(date_passes(c.year, c.month, c.day, gregorian_leap_year_flag(c.year)), c.passes)
        << c.year << "-" << c.month << "-" << c.day;
  EXPECT_FALSE(date_passes(2004, std::nan(""), 1, 1));
}

TEST(TimeChecks, LimitsIncludeTwentyFourAndSixty) {
  EXPECT_TRUE(time_passes(24, 60, 60));
  EXPECT_TRUE(time_passes(0, 0, 0));
  EXPECT_FALSE(time_passes(25, 0, 0));
  EXPECT_FALSE(time_passes(-1, 0, 0));
  EXPECT_FALSE(time_passes(12, 61, 0));
  EXPECT_FALSE(time_passes(12, 0, 60.5));
  EXPECT_FALSE(time_passes(std::numeric_limits<double>::infinity(), 0, 0));
}

TEST(LatitudeChecks, BothPolesPassAndAnythingBeyondFails) {
  struct Case {
    double latitude_deg;
    bool passes;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {{90, true},
                        {-90, true},
                        {0, true},
                        {89 + 60.0 / 60, true},
                        {std::nextafter(90.0, 100.0), false},
                        {-std::nextafter(90.0, 100.0), false},
                        {89 + 61.0 / 60, false},
                        {95, false},
                        {1e300, false},
                        {nan, false},
                        {inf, false},
                        {-inf, false}};
  for (const Case& c : cases)
    EXPECT_EQ(latitude_passes(c.latitude_deg), c.passes) << c.latitude_deg;
}

TEST(ZoneDefault, NearestHourHalvesUp) {
  EXPECT_EQ(zone_default(-75), -5);
  EXPECT_EQ(zone_default(120), 8);
  EXPECT_EQ(zone_default(-7.5), 0);
  EXPECT_EQ(zone_default(7.5), 1);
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
  for (const Case& c : cases) EXPECT_EQ(delta_t_lookup(c.year), c.value) << c.year;
  EXPECT_EQ(delta_t_table[87][3], 55.32);  // row: the year of the century; column: from 1600
  EXPECT_EQ(delta_t_table[19][0], 0);      // 1619 is not tabulated
  EXPECT_EQ(delta_t_table[51][4], 0);      // nor 2051
}

// The fixture's answers with Delta T and the zone left to their defaults.
test::Answers dialog_answers() {
  test::Answers a;
  a.delta_t = "";
  a.zone = "";
  return a;
}
using test::Answers;

struct DialogRun {
  Observation obs;
  std::string output;
};

// Runs one dialog per answer set in the same state, as successive passes do.
DialogRun run_dialogs(const std::vector<Answers>& passes, const std::string& extra = "") {
  std::string script;
  for (const Answers& a : passes) script += a.script();
  ScriptedConsole console(script + extra);
  ProgramState state = initial_state({2026, 12, 22});
  for (std::size_t i = 0; i < passes.size(); ++i)
    run_observation_dialog(console, state.observation, state.dialog);
  return {state.observation, console.output()};
}

// Runs one dialog on a script of input lines.
DialogRun run_script(const std::string& script) {
  ScriptedConsole console(script);
  ProgramState state = initial_state({2026, 12, 22});
  run_observation_dialog(console, state.observation, state.dialog);
  return {state.observation, console.output()};
}

TEST(Dialog, PromptsHeadersAndDefaultsExactly) {
  DialogRun run = run_dialogs({dialog_answers()});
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
  const Observation& o = run.obs;
  EXPECT_EQ(o.delta_t_seconds, 65);
  EXPECT_EQ(o.latitude_deg, 40);
  EXPECT_EQ(o.longitude_deg, -75);
  EXPECT_EQ(o.zone_hours, -5);
  EXPECT_EQ(o.date_jd, 2453278.5);
  EXPECT_EQ(o.weekday_index, 4);  // Thursday
  EXPECT_EQ(o.ut1.hour, 12);
  EXPECT_EQ(o.tdt.hour, 12);
}

TEST(Dialog, FailedDatesAndTimesReaskTheirWholeGroupSilently) {
  // 31 April, then 30 April; hour 25, then 7 with the time scale typed as "t".
  const DialogRun run = run_script(
      "2004\n4\n31\n"
      "2004\n4\n30\n"
      "25\n0\n0\nU\n"
      "7\n\n\nt\n"
      "\n40\n0\nN\n75\n0\nW\n\nN\n");
  const std::string& out = run.output;
  EXPECT_NE(out.find("  ENTER DAY    (##) [ 22 ] ? 31\n\nGMT OR TDT DATE:\n"
                     "  ENTER YEAR (####) [ 2004 ] ? 2004\n  ENTER MONTH  (##) [ 4 ] ? 4\n"
                     "  ENTER DAY    (##) [ 31 ] ? 30\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("  ENTER UT1/TDT (U/T) [ U ] ? U\n\nUT1 OR TDT TIME:\n"
                     "  ENTER HOUR    (##) [ 25 ] ? 7\n"),
            std::string::npos);
  EXPECT_EQ(run.obs.time_scale, "T");  // "t" folds to "T"
  EXPECT_EQ(run.obs.entry_hour, 7);
}

TEST(Dialog, LettersFoldOnlyAsNamedAndSignsComeFromTheLetters) {
  Answers a = dialog_answers();
  a.lat_deg = "-40";
  a.lat_min = "-30";
  a.lat_sign = "N";
  a.lon_sign = "e";
  a.dst = "y";
  a.scale = "x";
  DialogRun run = run_dialogs({a});
  EXPECT_EQ(run.obs.latitude_deg, 40.5);
  EXPECT_EQ(run.obs.lon_hemisphere, "E");
  EXPECT_EQ(run.obs.longitude_deg, 75);
  EXPECT_EQ(run.obs.dst_answer, "Y");
  EXPECT_EQ(run.obs.time_scale, "x");  // other answers stay as typed

  Answers south = dialog_answers();
  south.lat_sign = "s";
  south.lon_sign = "Q";  // any other letter counts as east
  run = run_dialogs({south});
  EXPECT_EQ(run.obs.latitude_deg, -40);
  EXPECT_EQ(run.obs.lon_hemisphere, "Q");
  EXPECT_EQ(run.obs.longitude_deg, 75);
}

TEST(Dialog, LatitudeBeyondAPoleReasksItsGroupSilentlyWithTheTypedDefaults) {
  // 95 N, then 89 degrees 61 minutes S (beyond the pole by its minutes), then
  // 90 S, which passes; the longitude of 200 E is not checked.
  const DialogRun run = run_script(
      "2004\n9\n30\n12\n0\n0\nU\n64.57\n"
      "95\n0\nN\n"
      "89\n61\ns\n"
      "90\n0\n\n"
      "200\n0\nE\n\nN\n");
  const std::string& out = run.output;
  EXPECT_NE(out.find("  ENTER SECONDS (####.#) [ 65 ] ? 64.57\n"
                     "\nLATITUDE:\n"
                     "  ENTER DEGREES  (###) [ 40 ] ? 95\n"
                     "  ENTER MINUTES (##.#) [ 0 ] ? 0\n"
                     "  ENTER SIGN     (N/S) [ N ] ? N\n"
                     "\nLATITUDE:\n"
                     "  ENTER DEGREES  (###) [ 95 ] ? 89\n"
                     "  ENTER MINUTES (##.#) [ 0 ] ? 61\n"
                     "  ENTER SIGN     (N/S) [ N ] ? s\n"
                     "\nLATITUDE:\n"
                     "  ENTER DEGREES  (###) [ 89 ] ? 90\n"
                     "  ENTER MINUTES (##.#) [ 61 ] ? 0\n"
                     "  ENTER SIGN     (N/S) [ S ] ? \n"
                     "\nLONGITUDE:\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(run.obs.latitude_deg, -90);
  EXPECT_EQ(run.obs.longitude_deg, 200);
  EXPECT_EQ(run.obs.zone_entry, 13);  // not validated either
}

TEST(Dialog, DeltaTDefaultFollowsTheYear) {
  Answers first = dialog_answers();  // 2004: the table value 65
  Answers second = dialog_answers();
  second.delta_t = "70";
  Answers third = dialog_answers();  // the same year again: the value typed before
  DialogRun run = run_dialogs({first, second, third});
  EXPECT_EQ(run.obs.delta_t_seconds, 70);
  EXPECT_NE(run.output.find("(####.#) [ 70 ] ? \n"), std::string::npos);

  Answers old = dialog_answers();
  old.year = "1500";
  old.delta_t = "";
  run = run_dialogs({first, old});
  EXPECT_EQ(run.obs.delta_t_seconds, 0);
}

TEST(Dialog, ZoneDefaultFollowsTheLongitudeAndDaylightSaving) {
  Answers first = dialog_answers();
  Answers typed = dialog_answers();
  typed.zone = "-4";
  Answers same = dialog_answers();  // the same longitude keeps the zone typed before
  DialogRun run = run_dialogs({first, typed, same});
  EXPECT_EQ(run.obs.zone_entry, -4);

  Answers east = dialog_answers();
  east.lon_deg = "120";
  east.lon_sign = "E";
  run = run_dialogs({east});
  EXPECT_EQ(run.obs.zone_entry, 8);

  for (const char* zone : {"12", "-12"}) {
    Answers dst = dialog_answers();
    dst.zone = zone;
    dst.dst = "Y";
    run = run_dialogs({dst});
    EXPECT_EQ(run.obs.zone_hours, -11) << zone;
    EXPECT_EQ(run.obs.dst_flag, 1);
  }
  Answers plain = dialog_answers();
  plain.zone = "13";
  run = run_dialogs({plain});
  EXPECT_EQ(run.obs.zone_hours, -11);  // above 12 without daylight saving too
}

TEST(Dialog, EndOfInputInEveryGroupThrows) {
  const std::string full = dialog_answers().script();
  std::size_t line_ends = 0;
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    if (full[cut] != '\n') continue;
    ++line_ends;
    ScriptedConsole console(full.substr(0, cut + 1));
    ProgramState state = initial_state({2026, 12, 22});
    if (line_ends < 16) {
      EXPECT_THROW(run_observation_dialog(console, state.observation, state.dialog), InputEnded);
    }
  }
  EXPECT_EQ(line_ends, 16u);
}

}  // namespace
}  // namespace velmorand
