// Instants as ISO 8601 text, and the instants of Julian days and clock
// readings. The references: the design's worked pair (2026-12-25T07:20:13-05:00
// is 2026-12-25T12:20:13Z); published POSIX times (0 is 1970-01-01T00:00:00Z,
// 1000000000 is 2001-09-09T01:46:40Z, 1234567890 is 2009-02-13T23:31:30Z,
// 2147483648 is 2038-01-19T03:14:08Z); J2000.0, JD 2451545.0, is
// 2000-01-01T12:00:00; the POSIX times of the other dates are Python's
// (datetime.timestamp, an implementation of the calendar of its own); the
// zones' offsets are those that the zone database
// (tzdata) gives Asia/Kolkata (+05:30), Pacific/Marquesas (-09:30),
// Pacific/Chatham (+12:45) and Pacific/Kiritimati (+14:00). The years far
// from now and the calendar before 1582 are checked against ERFA in
// tests/reference/iso_instant_reference_test.cpp.
#include "app/iso_instant.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velmorand {
namespace {

using std::chrono::microseconds;
using std::chrono::minutes;

Instant at_seconds(double posix_seconds) {
  return Instant{microseconds{static_cast<long long>(std::llround(posix_seconds * 1e6))}};
}

TEST(IsoInstant, PublishedInstantsAndTheDesignsPair) {
  struct Case {
    double posix;
    int zone_minutes;
    const char* zone_text;
    const char* utc_text;
  } cases[] = {
      {0, 0, "1970-01-01T00:00:00+00:00", "1970-01-01T00:00:00Z"},
      {1e9, 0, "2001-09-09T01:46:40+00:00", "2001-09-09T01:46:40Z"},
      {1234567890, -300, "2009-02-13T18:31:30-05:00", "2009-02-13T23:31:30Z"},
      {2147483648.0, 60, "2038-01-19T04:14:08+01:00", "2038-01-19T03:14:08Z"},
      // The design's pair: 12:20:13 UT in a zone of -5 h.
      {1798201213, -300, "2026-12-25T07:20:13-05:00", "2026-12-25T12:20:13Z"},
      // Before the epoch: 1969-12-31T23:59:59Z is -1.
      {-1, 0, "1969-12-31T23:59:59+00:00", "1969-12-31T23:59:59Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utc_text);
    EXPECT_EQ(iso_utc(at_seconds(c.posix)), c.utc_text);
    EXPECT_EQ(iso_zone_time(at_seconds(c.posix), minutes{c.zone_minutes}), c.zone_text);
  }
}

TEST(IsoInstant, WholeSecondsRoundedHalfUpWithTheDateCarried) {
  // 2025-12-31T23:59:59Z is 1767225599.
  const double last_second_2025 = 1767225599;
  struct Case {
    double posix;
    const char* utc_text;
  } cases[] = {
      {last_second_2025 + 0.499999, "2025-12-31T23:59:59Z"},
      {last_second_2025 + 0.5, "2026-01-01T00:00:00Z"},  // the half goes up, into the next year
      {last_second_2025 - 0.5, "2025-12-31T23:59:59Z"},
      {-0.5, "1970-01-01T00:00:00Z"},  // half away from zero on the seconds of the day
      {-0.500001, "1969-12-31T23:59:59Z"},
      // 2024-02-28T23:59:59.7Z is the leap day's first second (1709164799 is 23:59:59).
      {1709164799.7, "2024-02-29T00:00:00Z"},
      // 2023-02-28T23:59:59.5Z: no leap day in 2023.
      {1677628799.5, "2023-03-01T00:00:00Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utc_text);
    EXPECT_EQ(iso_utc(at_seconds(c.posix)), c.utc_text);
  }
}

TEST(IsoInstant, ZonesAcrossMidnightAndFractionalZones) {
  const Instant new_year_utc = at_seconds(1767225600);  // 2026-01-01T00:00:00Z
  struct Case {
    double zone_hours;
    const char* text;
  } cases[] = {
      {14, "2026-01-01T14:00:00+14:00"},
      {-12, "2025-12-31T12:00:00-12:00"},
      {5.5, "2026-01-01T05:30:00+05:30"},
      {-9.5, "2025-12-31T14:30:00-09:30"},
      {12.75, "2026-01-01T12:45:00+12:45"},
      {-0.5, "2025-12-31T23:30:00-00:30"},  // a negative zone under an hour keeps its sign
      // 12.021 h is 12 h 01 min 15.6 s: the offset and the zone time are both
      // taken at 12 h 01 min, so the text names the same instant.
      {12.021, "2026-01-01T12:01:00+12:01"},
      // 5.9917 h is 5 h 59 min 30.1 s: rounded to 6 h.
      {5.9917, "2026-01-01T06:00:00+06:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<minutes> offset = zone_offset_minutes(c.zone_hours);
    ASSERT_TRUE(offset);
    EXPECT_EQ(iso_zone_time(new_year_utc, *offset), c.text);
  }
  // The zone clock alone, as the missed line shows it.
  EXPECT_EQ(zone_clock_text(at_seconds(1798236131.4), minutes{-300}), "17:02:11");
}

TEST(IsoInstant, ZoneOffsetsRoundToMinutesAndStopBelow24Hours) {
  EXPECT_EQ(zone_offset_minutes(-5), minutes{-300});
  EXPECT_EQ(zone_offset_minutes(5.5), minutes{330});
  EXPECT_EQ(zone_offset_minutes(0.5 / 60), minutes{1});  // 30 s: half away from zero
  EXPECT_EQ(zone_offset_minutes(-0.5 / 60), minutes{-1});
  EXPECT_EQ(zone_offset_minutes(23 + 59.4 / 60), minutes{1439});
  EXPECT_FALSE(zone_offset_minutes(23 + 59.5 / 60));  // would be 24:00
  EXPECT_FALSE(zone_offset_minutes(-24));
  EXPECT_FALSE(zone_offset_minutes(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(zone_offset_minutes(std::numeric_limits<double>::infinity()));
}

TEST(IsoInstant, JulianDaysAndClockReadings) {
  // J2000.0 and the epoch of the clock.
  const std::optional<Instant> j2000 = instant_of_julian_day(2451545.0);
  ASSERT_TRUE(j2000);
  EXPECT_EQ(iso_utc(*j2000), "2000-01-01T12:00:00Z");
  EXPECT_EQ(instant_of_julian_day(2440587.5), at_seconds(0));
  EXPECT_DOUBLE_EQ(julian_day_of(*j2000), 2451545.0);
  // A Julian day and back keeps the microseconds that a double holds near
  // the present (about 40 us).
  const Instant t = at_seconds(1798201213.25);
  const std::optional<Instant> back = instant_of_julian_day(julian_day_of(t));
  ASSERT_TRUE(back);
  EXPECT_LE(std::chrono::abs(*back - t), microseconds{50});
  EXPECT_FALSE(instant_of_julian_day(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(instant_of_julian_day(1e15));
  EXPECT_FALSE(instant_of_julian_day(-1e15));

  // timespec both ways, before and after the epoch.
  for (long long us : {0LL, 1LL, 999999LL, 1000000LL, -1LL, -1000000LL, -1500000LL}) {
    SCOPED_TRACE(us);
    const timespec ts = timespec_of(Instant{microseconds{us}});
    EXPECT_GE(ts.tv_nsec, 0);
    EXPECT_LT(ts.tv_nsec, 1000000000);
    EXPECT_EQ(instant_of(ts), Instant{microseconds{us}});
  }
  EXPECT_EQ(instant_of(timespec{5, 999999999}), Instant{microseconds{5999999}});  // floored
}

}  // namespace
}  // namespace velmorand
