// The offset of the system's time zone for --zone=local: at an instant (one
// pass) and at a date's local noon (each day of a table).
#include "app/local_zone.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace velmorand {
namespace {

// TZ set for one test and put back after it.
class UnderTimeZone : public ::testing::Test {
 protected:
  void use(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    had_tz_ = tz != nullptr;
    if (had_tz_) saved_ = tz;
  }
  void TearDown() override {
    if (had_tz_)
      setenv("TZ", saved_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  bool had_tz_ = false;
  std::string saved_;
};

// The offsets are the zone database's (tzdata): Europe/London is UT+1 from
// the last Sunday of March at 01:00 UTC to the last Sunday of October at
// 01:00 UTC, and kept its local mean time, -0:01:15, until 1847 December 1;
// America/New_York changes at 02:00 local time on the second Sunday of March
// and the first Sunday of November (since 2007); Australia/Sydney is UT+11
// until the first Sunday of April at 03:00 local time.
TEST_F(UnderTimeZone, EachDateTakesTheOffsetOfItsLocalNoon) {
  struct Case {
    const char* tz;
    CalendarDate date;
    double hours;
  };
  const Case cases[] = {
      {"Europe/London", {2026, 3, 28}, 0},
      {"Europe/London", {2026, 3, 29}, 1},  // the change at 01:00 UTC, before noon
      {"Europe/London", {2026, 10, 24}, 1},
      {"Europe/London", {2026, 10, 25}, 0},
      {"Europe/London", {2026, 4, 0}, 1},  // day 0 of April is 31 March
      {"Europe/London", {1800, 6, 1}, -75.0 / 3600},
      {"Europe/London", {1500, 3, 27}, -75.0 / 3600},  // a Julian date
      {"America/New_York", {2026, 3, 7}, -5},
      {"America/New_York", {2026, 3, 8}, -4},
      {"America/New_York", {2026, 10, 31}, -4},
      {"America/New_York", {2026, 11, 1}, -5},
      {"Australia/Sydney", {2026, 4, 4}, 11},
      {"Australia/Sydney", {2026, 4, 5}, 10},
      {"EST5EDT,M3.2.0,M11.1.0", {2026, 3, 8}, -4},
  };
  for (const Case& c : cases) {
    use(c.tz);
    const std::optional<double> hours = local_noon_offset_hours(c.date);
    ASSERT_TRUE(hours.has_value()) << c.tz << " " << c.date.year;
    EXPECT_DOUBLE_EQ(*hours, c.hours)
        << c.tz << " " << c.date.year << "-" << c.date.month << "-" << c.date.day;
  }
  // A year beyond what the C library's int tm_year holds has no offset.
  use("Europe/London");
  EXPECT_FALSE(local_noon_offset_hours({1e12, 1, 1}).has_value());
  EXPECT_FALSE(local_offset_hours({1e12, 1, 1}, 0).has_value());
}

TEST_F(UnderTimeZone, OnePassTakesTheOffsetAtItsDateAndClockTakenAsUtc) {
  use("Europe/London");
  // 2026-03-29: UT+1 from 01:00 UTC.
  EXPECT_EQ(local_offset_hours({2026, 3, 29}, 0.5 * 3600), 0.0);
  EXPECT_EQ(local_offset_hours({2026, 3, 29}, 0.999 * 3600), 0.0);
  EXPECT_EQ(local_offset_hours({2026, 3, 29}, 1 * 3600), 1.0);
  EXPECT_EQ(local_offset_hours({2026, 3, 29}, 23 * 3600), 1.0);
}

TEST(LocalZoneNames, TheFormsGlibcLoadsAreTakenAndOthersNamed) {
  EXPECT_EQ(time_zone_refusal(nullptr, nullptr), "");
  EXPECT_EQ(time_zone_refusal("", nullptr), "");
  EXPECT_EQ(time_zone_refusal(":", nullptr), "");
  EXPECT_EQ(time_zone_refusal("Europe/London", nullptr), "");
  EXPECT_EQ(time_zone_refusal("Europe/London", ""), "");  // an empty TZDIR: the default folder
  EXPECT_EQ(time_zone_refusal(":/usr/share/zoneinfo/Europe/London", "/nonexistent"), "");
  EXPECT_EQ(time_zone_refusal("EST5EDT,M3.2.0,M11.1.0", "/nonexistent"), "");
  EXPECT_EQ(time_zone_refusal("Europe/London", "/nonexistent"),
            "TZ=Europe/London names no time zone (no zone file /nonexistent/Europe/London, and "
            "no rule such as UTC0 or EST5EDT,M3.2.0,M11.1.0)");
  EXPECT_EQ(
      time_zone_refusal("\x7f\xc3\xa9", nullptr),
      "TZ=\\x7f\\xc3\\xa9 names no time zone (no zone file /usr/share/zoneinfo/\\x7f\\xc3\\xa9, "
      "and no rule such as UTC0 or EST5EDT,M3.2.0,M11.1.0)");
}

}  // namespace
}  // namespace velmorand
