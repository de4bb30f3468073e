// Instants as ISO 8601 text against ERFA: the calendar date and the clock of
// seeded instants from -4700 to +32000, in UT and in zones from -12 h to
// +14 h, rounded to the second. Reference: eraD2dtf (on a scale without leap
// seconds, with 0 decimals: its rounding to the nearest second, a half up,
// and the day carried past 24:00:00) and eraCal2jd, both of the proleptic
// Gregorian calendar that ISO 8601 uses. The year's sign and width are the
// program's rule (app/iso_instant.hpp), not ERFA's.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "app/iso_instant.hpp"
#include "timescales/julian_day.hpp"

namespace velmorand {
namespace {

using std::chrono::microseconds;
using std::chrono::minutes;

constexpr long long us_per_day = 86400LL * 1000000;

// ERFA's text of an instant in the zone of `offset`: "YYYY-MM-DDThh:mm:ss".
std::string erfa_text(Instant t, minutes offset) {
  const long long us = (t + offset).time_since_epoch().count();
  long long days = us / us_per_day, rest = us % us_per_day;
  if (rest < 0) {
    rest += us_per_day;
    days -= 1;
  }
  int year = 0, month = 0, day = 0, hmsf[4] = {};
  if (eraD2dtf("UT1", 0, 2440587.5 + static_cast<double>(days),
               static_cast<double>(rest) / static_cast<double>(us_per_day), &year, &month, &day,
               hmsf) != 0)
    return "ERFA refused it";
  char text[64];
  std::snprintf(text, sizeof text, "%s%04d-%02d-%02dT%02d:%02d:%02d",
                year < 0      ? "-"
                : year > 9999 ? "+"
                              : "",
                year < 0 ? -year : year, month, day, hmsf[0], hmsf[1], hmsf[2]);
  return text;
}

TEST(IsoInstantReference, SeededInstantsAgreeWithErfa) {
  std::mt19937_64 rng(32032026);
  // 4700 BC to AD 32000, in microseconds from the epoch.
  const long long first = -(6670LL * 365 + 1625) * us_per_day;
  const long long last = 30030LL * 365 * us_per_day;
  std::uniform_int_distribution<long long> instant(first, last);
  std::uniform_int_distribution<int> zone(-12 * 60, 14 * 60);
  int compared = 0;
  for (int i = 0; i < 20000; ++i) {
    Instant t{microseconds{instant(rng)}};
    // A third of them within a second of a midnight, to cross days, months and years.
    if (i % 3 == 0)
      t = std::chrono::floor<std::chrono::days>(t) + microseconds{instant(rng) % 2000000 - 1000000};
    // The microseconds of a half second exactly, where a double's day fraction may fall either
    // side.
    const long long within = ((t.time_since_epoch().count() % 1000000) + 1000000) % 1000000;
    if (within >= 499999 && within <= 500001) continue;
    const minutes offset{i % 2 == 0 ? 0 : zone(rng)};
    const std::string want = erfa_text(t, offset);
    ASSERT_EQ(iso_utc(t).substr(0, iso_utc(t).size() - 1), erfa_text(t, minutes{0})) << i;
    const std::string zoned = iso_zone_time(t, offset);
    ASSERT_EQ(zoned.substr(0, zoned.size() - 6), want) << i << " offset " << offset.count();
    ++compared;
  }
  EXPECT_GT(compared, 19000);
}

TEST(IsoInstantReference, DatesFarFromNowAndTheProlepticCalendar) {
  struct Case {
    int year, month, day;
    const char* text;
  } cases[] = {
      {-44, 3, 15, "-0044-03-15T00:00:00Z"},   {0, 2, 29, "0000-02-29T00:00:00Z"},
      {-1, 12, 31, "-0001-12-31T00:00:00Z"},   {9999, 12, 31, "9999-12-31T00:00:00Z"},
      {10000, 1, 1, "+10000-01-01T00:00:00Z"}, {32767, 12, 31, "+32767-12-31T00:00:00Z"},
      {-4712, 1, 1, "-4712-01-01T00:00:00Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    double jd0 = 0, jd = 0;
    ASSERT_EQ(eraCal2jd(c.year, c.month, c.day, &jd0, &jd), 0);
    const std::optional<Instant> t = instant_of_julian_day(jd0 + jd);
    ASSERT_TRUE(t);
    EXPECT_EQ(iso_utc(*t), c.text);
  }
  // The program's 1582 October 4 is a Julian-calendar date (the day before
  // Gregorian October 15); ISO 8601 writes that day as October 14.
  const JulianDay last_julian = julian_day(CalendarDate{1582, 10, 4}, 0);
  double jd0 = 0, jd = 0;
  ASSERT_EQ(eraCal2jd(1582, 10, 14, &jd0, &jd), 0);
  EXPECT_EQ(last_julian.jd, jd0 + jd);
  EXPECT_EQ(iso_utc(*instant_of_julian_day(last_julian.jd)), "1582-10-14T00:00:00Z");
}

}  // namespace
}  // namespace velmorand
