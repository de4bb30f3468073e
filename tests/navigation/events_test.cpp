#include "navigation/events.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "navigation/sight_reduction.hpp"

namespace velmorand {
namespace {

constexpr double minute_h = 1.0 / 60;
constexpr double convergence_h = 1.0 / 36000;  // 0.1 second

double hm(double hours, double minutes) {
  return hours + minutes / 60;
}

// One search from a trial time of 0 and an azimuth of 0, as on the first pass.
struct Search {
  EventSearchResult result;
};

Search search(const EventDate& date, double latitude_deg, double longitude_deg, double zone) {
  const EventPlace place{date, latitude_deg, time_offset_hours(longitude_deg, zone)};
  return {run_event_search(place, {})};
}

constexpr EventDate equinox_2004{{2004, 3, 20}, 64.5};
constexpr EventDate june_solstice_2004{{2004, 6, 21}, 64.5};
constexpr EventDate december_solstice_2004{{2004, 12, 21}, 64.5};

TEST(TimeOffset, ZoneLessLongitudeInHours) {
  EXPECT_EQ(time_offset_hours(-75, -5), 0);
  EXPECT_NEAR(time_offset_hours(-77, -5), 8 * minute_h, 1e-12);
  EXPECT_NEAR(time_offset_hours(0, 3), 3, 1e-12);
  EXPECT_NEAR(time_offset_hours(139.75, 9), 9 - 139.75 / 15, 1e-12);
}

TEST(SunAtTrialInstant, InstantsDeclinationAndEquationOfTime) {
  // Reference values from ERFA: the apparent Sun of date (eraEpv00 with light
  // time, eraAb, eraPnm80) and GAST by eraGst94, Delta T 64.5 s.
  struct Case {
    EventDate date;
    double f, jd_at_0h, dec_deg, equation_of_time_min;
  };
  const Case cases[] = {
      {equinox_2004, 0, 2453084.5, -0.1123, -7.5176},
      {equinox_2004, 0.5, 2453084.5, 0.0854, -7.3701},
      {equinox_2004, 0.999, 2453084.5, 0.2826, -7.2223},
      {{{2004, 11, 3}, 64.5}, 0, 2453312.5, -15.0992, 16.4292},  // near the yearly maximum
      {{{2004, 11, 3}, 64.5}, 0.5, 2453312.5, -15.2546, 16.4274},
      {{{2004, 2, 11}, 64.5}, 0.999, 2453046.5, -13.9828, -14.2256},  // near the minimum
      // Trial times outside the day, as the search can reach: folded both ways.
      {equinox_2004, 1.6, 2453084.5, 0.5201, -7.0438},
      {equinox_2004, -0.3, 2453084.5, -0.2309, -7.6059},
  };
  for (const Case& c : cases) {
    const TrialSun s = sun_at_trial_instant(c.date, c.f);
    EXPECT_EQ(s.ut1_day_fraction, c.f);
    EXPECT_EQ(s.tdt_day_fraction, c.f + 64.5 / 86400);
    EXPECT_NEAR(s.jd_ut1, c.jd_at_0h + c.f, 1e-9) << "f " << c.f;
    EXPECT_NEAR((s.jde - s.jd_ut1) * 86400, 64.5, 1e-4) << "f " << c.f;
    EXPECT_NEAR(s.event_sun_dec_deg, c.dec_deg, 0.001) << "JD " << c.jd_at_0h << " + " << c.f;
    // Within 0.3 s of time; the whole day of the mean-Sun term is folded out.
    EXPECT_NEAR(s.event_equation_of_time_min, c.equation_of_time_min, 0.005)
        << "JD " << c.jd_at_0h << " + " << c.f;
  }
}

// 40 N 75 W, zone -5 (no offset), equinox: times in zone time. libnova's
// ln_get_solar_rst_horizon gives 06:02:40, 05:35:38, 05:03:37, 04:30:17,
// 18:12:13, 18:39:20, 19:11:25 and 19:44:52 with azimuths 89.2, 84.9, 79.6,
// 73.9, 271.0, 275.4, 280.7 and 286.5 degrees. The times and azimuths below
// are this method's own (events at the Greenwich meridian moved by the time
// offset, within 2 minutes of libnova's here), kept as a guard; the same
// observation is checked against ERFA and libnova in
// tests/reference/kept_screens_reference_test.cpp.
TEST(EventSearch, MidLatitudeEquinox) {
  const Search s = search(equinox_2004, 40, -75, -5);
  constexpr EventDirection morning = EventDirection::morning, evening = EventDirection::evening;
  constexpr EventKind sun = EventKind::sun, civil = EventKind::civil_twilight,
                      nautical = EventKind::nautical_twilight,
                      astronomical = EventKind::astronomical_twilight;
  struct Want {
    EventDirection direction;
    EventKind kind;
    double time_h, azimuth_deg;
  };
  const Want want[8] = {
      {morning, sun, hm(6, 3), 89.3},         {morning, civil, hm(5, 36), 85.0},
      {morning, nautical, hm(5, 5), 79.8},    {morning, astronomical, hm(4, 32), 74.2},
      {evening, sun, hm(18, 12), 270.9},      {evening, civil, hm(18, 39), 275.3},
      {evening, nautical, hm(19, 11), 280.6}, {evening, astronomical, hm(19, 43), 286.1},
  };
  for (int n = 0; n < 8; ++n) {
    const EventResult& e = s.result.events[n];
    const Want& w = want[n];
    EXPECT_EQ(e.event_direction, w.direction) << "event " << n;
    EXPECT_EQ(e.kind, w.kind) << "event " << n;
    EXPECT_EQ(e.status, EventStatus::found) << "event " << n;
    EXPECT_EQ(e.event_day, EventDay::same) << "event " << n;
    EXPECT_NEAR(e.event_time_hours, w.time_h, minute_h)
        << "event " << n << " wanted about " << w.time_h << " h";
    EXPECT_NEAR(e.true_azimuth_deg, w.azimuth_deg, 0.1) << "event " << n;
    EXPECT_EQ(e.iterations, 3) << "event " << n;
    // No offset: the zone time is the time at the Greenwich meridian.
    EXPECT_EQ(e.event_time_hours, e.event_ut_hours) << "event " << n;
    // The Sun's centre at the event's zenith distance: its altitude is
    // 90 - z0 (-50', -6, -12, -18 degrees) to within the 0.1 s of the search.
    const double altitude[4] = {-50.0 / 60, -6, -12, -18};  // by EventKind
    EXPECT_NEAR(e.computed_altitude_deg, altitude[index_of(w.kind)], 0.01) << "event " << n;
  }
  // Converged: the trial time left for the next search is within 0.1 s of the
  // last event's time.
  EXPECT_LT(std::fabs(s.result.previous_event_time_hours - s.result.events[7].event_ut_hours),
            convergence_h);
  // Each twilight begins earlier and ends later than the one before.
  for (int k = 1; k < 4; ++k) {
    EXPECT_LT(s.result.events[k].event_time_hours, s.result.events[k - 1].event_time_hours);
    EXPECT_GT(s.result.events[4 + k].event_time_hours, s.result.events[3 + k].event_time_hours);
  }
  EXPECT_EQ(s.result.sunrise_ut_hours, s.result.events[0].event_ut_hours);
  EXPECT_EQ(s.result.sunset_ut_hours, s.result.events[4].event_ut_hours);
  EXPECT_NEAR(s.result.daylight_duration_hours, hm(12, 9), minute_h);
}

// 70 N at the June solstice: the Sun never goes down (libnova finds it
// circumpolar for all four altitudes).
TEST(EventSearch, MidnightSun) {
  const Search s = search(june_solstice_2004, 70, 0, 0);
  for (int n = 0; n < 8; ++n) {
    const EventResult& e = s.result.events[n];
    EXPECT_EQ(e.status, EventStatus::always_above) << "event " << n;
    // Converged near the lower transit, 00:02 in the morning and 24:02 in
    // the evening, which is 00:02 of the following day.
    EXPECT_NEAR(e.event_time_hours, hm(0, 2), minute_h) << "event " << n;
    EXPECT_EQ(e.event_day, n < 4 ? EventDay::same : EventDay::following) << "event " << n;
    // After the first event of each half the limited arc repeats the
    // previous trial time: one iteration.
    if (n != 0 && n != 4) {
      EXPECT_EQ(e.iterations, 1) << "event " << n;
    }
  }
  EXPECT_GT(s.result.events[0].iterations, 1);
  EXPECT_GT(s.result.events[4].iterations, 1);
  EXPECT_GT(s.result.sunset_ut_hours - s.result.sunrise_ut_hours, 24);
  EXPECT_EQ(s.result.daylight_duration_hours, 24);
}

// 70 N at the December solstice: no sunrise, but all three twilights (as
// libnova finds them); libnova's transit is 11:58:01 UT.
TEST(EventSearch, PolarNight) {
  const Search s = search(december_solstice_2004, 70, 0, 0);
  const MeridianPassage p = compute_meridian_passage({december_solstice_2004, 70, 0}, 0);
  for (int n : {0, 4}) {
    const EventResult& e = s.result.events[n];
    EXPECT_EQ(e.status, EventStatus::always_below) << "event " << n;
    EXPECT_NEAR(e.event_time_hours, hm(11, 58), minute_h) << "event " << n;
    EXPECT_NEAR(e.event_ut_hours, p.ephemeris_transit_hours, 0.1 * minute_h) << "event " << n;
  }
  for (int n : {1, 2, 3, 5, 6, 7}) {
    EXPECT_EQ(s.result.events[n].status, EventStatus::found) << "event " << n;
    EXPECT_EQ(s.result.events[n].iterations, 3) << "event " << n;
  }
  for (int k = 2; k < 4; ++k) {
    EXPECT_LT(s.result.events[k].event_time_hours, s.result.events[k - 1].event_time_hours);
    EXPECT_GT(s.result.events[4 + k].event_time_hours, s.result.events[3 + k].event_time_hours);
  }
  // Sunset less sunrise: the difference of two transit-like times.
  EXPECT_LT(std::fabs(s.result.daylight_duration_hours), 0.1 / 3600)
      << "wanted a few hundredths of a second, got " << s.result.daylight_duration_hours * 3600
      << " s";
}

// Zone time beyond the day: moved by 24 h, with the day flag.
TEST(EventSearch, ZoneTimeOnTheNeighbouringDay) {
  const EventDate late_june{{2004, 6, 25}, 64.5};
  // 60 N, longitude 0, zone +3: sunset near 00:28 of the following day
  // (libnova: 21:27:29 UT; sunrise 02:37:06 UT).
  const Search east = search(late_june, 60, 0, 3);
  EXPECT_EQ(east.result.events[4].event_day, EventDay::following);
  EXPECT_NEAR(east.result.events[4].event_time_hours, hm(0, 28), minute_h);
  EXPECT_NEAR(east.result.events[4].event_time_hours + 24, east.result.events[4].event_ut_hours + 3,
              1e-12);
  EXPECT_EQ(east.result.events[0].event_day, EventDay::same);
  // Zone -3: sunrise near 02:37 UT1 falls at 23:37 of the previous day.
  const Search west = search(late_june, 60, 0, -3);
  EXPECT_EQ(west.result.events[0].event_day, EventDay::previous);
  EXPECT_NEAR(west.result.events[0].event_time_hours, hm(23, 37), minute_h);
  EXPECT_EQ(west.result.events[4].event_day, EventDay::same);
  for (const EventResult& e : west.result.events) {
    EXPECT_GE(e.event_time_hours, 0);
    EXPECT_LE(e.event_time_hours, 24);
  }
  // The duration is measured at the Greenwich meridian: the zone does not change it.
  EXPECT_EQ(east.result.daylight_duration_hours, west.result.daylight_duration_hours);
}

// 68.73 S on 2004 March 11: the Sun's lowest point is within a hair of 18
// degrees below the horizon, and the trial times for the end of astronomical
// twilight alternate between two instants about a minute apart, one on
// either side of "always above". The search stops at its limit and finishes
// the event with the latest time, unsettled; the others settle.
TEST(EventSearch, UnsettledSearchStopsAtItsLimit) {
  const Search s = search({{2004, 3, 11}, 64.5}, -68.73, 0, 0);
  const EventResult& e = s.result.events[7];
  EXPECT_EQ(e.iterations, max_event_iterations);
  EXPECT_EQ(e.status, EventStatus::unsettled);
  EXPECT_TRUE(has_time(e.status));
  EXPECT_EQ(s.result.previous_event_time_hours, e.event_ut_hours);
  EXPECT_TRUE(std::isfinite(e.event_time_hours));
  for (int n = 0; n < 7; ++n) {
    EXPECT_LT(s.result.events[n].iterations, max_event_iterations);
    EXPECT_NE(s.result.events[n].status, EventStatus::unsettled);
  }
}

// The passage against properties of the Sun itself: at the ephemeris transit
// (UT1) the Sun stands on the Greenwich meridian, at the meridian transit
// (zone time) on the observer's, to the change of the equation of time; the equation of time at 0 h
// and 12 h UT1 is ERFA's (the values of SunAtTrialInstant above); on the meridian the altitude is
// 90 - |latitude - declination| and the side that of the declination.
TEST(MeridianPassage, TransitTimeAltitudeAndSide) {
  struct Case {
    EventDate date;
    double latitude, longitude, zone;
    Hemisphere side;
  };
  const Case cases[] = {
      {equinox_2004, 40, -75, -5, Hemisphere::south},
      {june_solstice_2004, 10, 0, 0, Hemisphere::north},  // the Sun north of the zenith
      {december_solstice_2004, -40, 151.2, 11, Hemisphere::north},
      {december_solstice_2004, 70, 0, 0, Hemisphere::south},  // below the horizon, still south
      {june_solstice_2004, -33.9, 18.4, 2, Hemisphere::north},
      {{{2004, 11, 3}, 64.5}, 51.5, -0.1, 0, Hemisphere::south},  // transit 16 min before 12 h
  };
  // The hour angle west of the meridian, folded into -180..180 degrees.
  auto hour_angle = [](double gha_deg, double longitude_deg) {
    double h = std::fmod(gha_deg + longitude_deg, 360.0);
    if (h > 180) h -= 360;
    if (h < -180) h += 360;
    return h;
  };
  for (const Case& c : cases) {
    const double offset = time_offset_hours(c.longitude, c.zone);
    const MeridianPassage p = compute_meridian_passage({c.date, c.latitude, offset}, -1);
    EXPECT_EQ(p.passage_hours[0], 0);
    EXPECT_EQ(p.passage_hours[1], 12);
    // 0.01 degree of hour angle is 2.4 seconds of time.
    const TrialSun at_greenwich = sun_at_trial_instant(c.date, p.ephemeris_transit_hours / 24);
    EXPECT_NEAR(hour_angle(at_greenwich.event_sun_gha_deg, 0), 0, 0.01)
        << "E-T " << p.ephemeris_transit_hours << " latitude " << c.latitude;
    const TrialSun at_observer =
        sun_at_trial_instant(c.date, (p.meridian_transit_hours - c.zone) / 24);
    // The meridian transit is the Greenwich one moved by the offset, with the
    // equation of time of 12 h UT1: the equation of time changes by up to 30
    // seconds of time (0.125 degree) a day, longitude / 360 of a day apart.
    EXPECT_NEAR(hour_angle(at_observer.event_sun_gha_deg, c.longitude), 0,
                0.01 + 0.125 * std::fabs(c.longitude) / 360)
        << "TRAN " << p.meridian_transit_hours << " longitude " << c.longitude;
    const TrialSun noon = sun_at_trial_instant(c.date, 0.5);
    EXPECT_NEAR(p.computed_altitude_deg, 90 - std::fabs(c.latitude - noon.event_sun_dec_deg), 1e-9)
        << "latitude " << c.latitude;
    EXPECT_EQ(p.transit_side, c.side) << "latitude " << c.latitude;
  }
  // ERFA's equation of time at 0 h and 12 h UT1 of 2004 March 20 and November 3.
  const MeridianPassage march = compute_meridian_passage({equinox_2004, 40, 0}, 0);
  EXPECT_NEAR(march.equation_of_time_hours[0] * 60, -7.5176, 0.005);
  EXPECT_NEAR(march.equation_of_time_hours[1] * 60, -7.3701, 0.005);
  EXPECT_NEAR(march.equation_of_time_noon_hours * 60, -7.3701, 0.005);
  const MeridianPassage november = compute_meridian_passage({{{2004, 11, 3}, 64.5}, 40, 0}, 0);
  EXPECT_NEAR(november.equation_of_time_hours[0] * 60, 16.4292, 0.005);
  EXPECT_NEAR(november.equation_of_time_hours[1] * 60, 16.4274, 0.005);
  // March 20: transit at Greenwich about 12:07:21 UT1 (equation of time -7.4 min).
  EXPECT_NEAR(march.ephemeris_transit_hours, hm(12, 7.37), 0.1 * minute_h);
  // With a zone 3 h ahead of the longitude the transit comes 3 h later, unreduced.
  EXPECT_NEAR(compute_meridian_passage({equinox_2004, 40, 3}, 0).meridian_transit_hours,
              hm(15, 7.37), 0.1 * minute_h);
}

TEST(EventDay, WholeDaysFromTheEnteredDate) {
  EXPECT_EQ(day_offset(EventDay::previous), -1);
  EXPECT_EQ(day_offset(EventDay::same), 0);
  EXPECT_EQ(day_offset(EventDay::following), 1);
}

}  // namespace
}  // namespace velmorand
