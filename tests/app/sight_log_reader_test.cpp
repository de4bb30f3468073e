// The log of sights of --fix: the columns in any order with quoted fields and
// the line ends of spreadsheets, the defaults of the optional columns, and a
// refusal naming the line and the check for each kind of bad log.
#include "app/sight_log_reader.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velmorand {
namespace {

TEST(SightLogReader, ReadsTheColumnsInAnyOrderWithQuotesAndDefaults) {
  // The header in another order and case, a quoted field with a comma-free
  // value, blanks around fields, CRLF line ends, a blank line, a byte order
  // mark, and empty optional fields.
  const std::string log =
      "\xEF\xBB\xBFHS, Time ,date,limb,eye,course,speed,horizon\r\n"
      "\"50:31.0\",12:30:00,2026-06-21,upper,3,070,12,sea\r\n"
      "\r\n"
      "74.7367,15:05:00,2026-06-21,,,,,\r\n"
      "38:13.7,19:10,2026-06-21,lower,2.5,90,6.5,artificial\r\n";
  const SightLogReading r = read_sight_log(log);
  ASSERT_EQ(r.refusal, "");
  ASSERT_EQ(r.sights.size(), 3u);
  EXPECT_EQ(r.lines, (std::vector<int>{2, 4, 5}));
  const LoggedSight& a = r.sights[0];
  EXPECT_DOUBLE_EQ(a.entry.hs_deg, 50 + 31.0 / 60);
  EXPECT_EQ(a.entry.limb, Limb::upper);
  EXPECT_EQ(a.entry.eye_height_m, 3);
  EXPECT_EQ(a.time.date.year, 2026);
  EXPECT_EQ(a.time.clock.hour, 12);
  EXPECT_EQ(a.time.clock.minute, 30);
  EXPECT_EQ(a.course_deg, 70);
  EXPECT_EQ(a.speed_kn, 12);
  // Empty optional fields keep the first defaults; no course or speed.
  const LoggedSight& b = r.sights[1];
  EXPECT_DOUBLE_EQ(b.entry.hs_deg, 74 + (74.7367 - 74) * 60 / 60);
  EXPECT_EQ(b.entry.limb, Limb::lower);
  EXPECT_EQ(b.entry.eye_height_m, 0);
  EXPECT_EQ(b.entry.horizon.kind, HorizonKind::sea);
  EXPECT_EQ(b.entry.temperature_c, 10);
  EXPECT_EQ(b.entry.pressure_mb, 1010);
  EXPECT_FALSE(b.course_deg.has_value());
  EXPECT_FALSE(b.speed_kn.has_value());
  EXPECT_EQ(r.sights[2].entry.horizon.kind, HorizonKind::artificial);
  EXPECT_EQ(r.sights[2].time.clock.second, 0);
}

// A record whose quoted field runs over two lines is numbered by the line it
// begins on, and the lines after it keep their own numbers; a last line
// without a line end counts, and so do old CR line ends.
TEST(SightLogReader, NumbersEachSightByTheLineItBeginsOn) {
  const SightLogReading r = read_sight_log(
      "date,time,hs\n"
      "\n"
      "2026-06-21,12:30:00,\"50:31.0\"\n"
      "2026-06-21,\"15:05:00\",74:44.2\r"
      "2026-06-21,19:10:00,38:13.7");
  ASSERT_EQ(r.refusal, "");
  EXPECT_EQ(r.lines, (std::vector<int>{3, 4, 5}));
  // A quote left open runs to the end, and is refused at the line it opened.
  EXPECT_EQ(
      read_sight_log("date,time,hs\n2026-06-21,12:30:00,1:0\n2026-06-21,\"12:31\n,2:0\n").refusal,
      "line 3: a quoted field is not closed");
}

TEST(SightLogReader, RefusesABadLogWithItsLineAndTheCheck) {
  const std::string head = "date,time,hs\n";
  const std::string good = "2026-06-21,12:30:00,50:31\n";
  struct Case {
    std::string log;
    std::string refusal;
  };
  const Case cases[] = {
      {head + good, "line 2: a fix needs two sights"},
      {head, "line 1: no sights: a fix needs two sights"},
      {"", "line 1: the log is empty (a header row, then a line a sight)"},
      {"\n\n", "line 1: the log is empty (a header row, then a line a sight)"},
      {head + good + "2026-06-21,13:00:00,95:00\n",
       "line 3: hs=95:00: hs degrees must be a whole number 0 to 90"},
      // 90 degrees and some minutes passes the degrees' check: still above 90.
      {head + good + "2026-06-21,13:00:00,90:30\n",
       "line 3: hs=90:30: the altitude must be at most 90 degrees"},
      {head + good + "2026-06-21,25:00:00,50:00\n", "line 3: time=25:00:00: hour must be 0 to 24"},
      {"date,hs\n2026-06-21,50:31\n2026-06-21,50:40\n",
       "line 1: the column time is missing (a log needs date, time and hs)"},
      {"date,time,hs,wind\n",
       "line 1: unknown column wind (the columns are date, time, hs, limb, "
       "index_error, eye, horizon, temperature, pressure, course, speed)"},
      {"date,time,hs,Time\n", "line 1: the column time is named twice"},
      {head + good + "2026-06-21,12:00:00,50:00\n",
       "line 3: the sight is earlier than the one before it (line 2)"},
      {head + good + "2026-06-21,13:00:00\n", "line 3: 2 fields where the header has 3"},
      {head + good + "2026-06-21,,50:00\n",
       "line 3: the column time is empty (each sight needs date, time and hs)"},
      {head + good + "2026-02-30,13:00:00,50:00\n", "line 3: date=2026-02-30: day must be 0 to 28"},
      {"date,time,hs,limb\n2026-06-21,12:30:00,50:31,left\n",
       "line 2: limb=left: the limb must be lower or upper"},
      {"date,time,hs,eye\n2026-06-21,12:30:00,50:31,-2\n",
       "line 2: eye=-2: height of eye must not be negative"},
      {"date,time,hs,course\n2026-06-21,12:30:00,50:31,400\n",
       "line 2: course=400: the course must be 0 to 360 degrees"},
      {"date,time,hs,speed\n2026-06-21,12:30:00,50:31,-1\n",
       "line 2: speed=-1: the speed must not be negative"},
      // An artificial horizon reads twice the altitude: 120 passes there.
      {"date,time,hs,horizon\n2026-06-21,12:30:00,120:00,sea\n",
       "line 2: hs=120:00: hs degrees must be a whole number 0 to 90"},
      {head + "2026-06-21,12:30:00,5\"0\n",
       "line 2: the quotes are not as CSV has them (a quote "
       "inside an unquoted field, or text after a closing "
       "quote)"},
      // A quoted field over two lines: the record is its first line's.
      {head + good + "2026-06-21,13:00:00,\"50:00\n\"\n",
       "line 3: hs=50:00\\n: the sextant altitude must be as 30:05.5 or 30.0917"},
      {head + good + "2026-06-21,13:00\x01,50:00\n",
       "line 3: time=13:00\\x01: the time must be H:M or H:M:S, as 12:00 or 6:30:15.5"},
  };
  for (const Case& c : cases) {
    const SightLogReading r = read_sight_log(c.log);
    EXPECT_EQ(r.refusal, c.refusal) << c.log;
    EXPECT_TRUE(r.sights.empty()) << c.log;
  }
  // With an artificial horizon the reading may go to 180 degrees.
  EXPECT_EQ(read_sight_log("date,time,hs,horizon\n2026-06-21,12:30:00,120:00,artificial\n"
                           "2026-06-21,13:30:00,121:00,artificial\n")
                .refusal,
            "");
}

TEST(SightLogReader, RefusesMoreSightsThanALogMayHold) {
  std::string log = "date,time,hs\n";
  for (std::size_t k = 0; k <= most_logged_sights; ++k) log += "2026-06-21,12:00:00,50:00\n";
  EXPECT_EQ(read_sight_log(log).refusal, "line " + std::to_string(most_logged_sights + 2) +
                                             ": more than " + std::to_string(most_logged_sights) +
                                             " sights");
}

}  // namespace
}  // namespace velmorand
