// The events found at the observer (find_observer_events) against an
// independent root-find: ERFA's apparent Sun of date (erfa_sun.hpp) at its
// distance, its sidereal time, the observer on ERFA's WGS84 ellipsoid and
// eraHd2ae for the topocentric altitude of the Sun's centre
// (erfa_observer.hpp), sampled every two minutes over the observer's date in
// zone time; each change of side of an event's altitude is refined by regula
// falsi, and each extreme of the samples by golden section, so that a touch of
// the altitude between two samples is found too (two minutes leave at most 2"
// of a touch between samples, and the golden section closes that gap).
//
// Seeded dates 1900..2100, latitudes 89.9 S to 89.9 N (a share of them beyond
// 60 degrees), every longitude, zones near the longitude's and far from it.
// VELMORAND_RELIABILITY_SCALE scales the number of dates.

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>
#include <libnova/libnova.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "navigation/observer_events.hpp"
#include "navigation/parallax_in_altitude.hpp"
#include "reference/erfa_observer.hpp"
#include "support/reliability_scale.hpp"

namespace velmorand {
namespace {

constexpr std::array<double, 4> event_altitude_deg = {-50.0 / 60, -6, -12, -18};
constexpr std::array<const char*, 4> event_kind_names = {"SUN", "CIVIL", "NAUTICAL",
                                                         "ASTRONOMICAL"};

// The altitude difference between the program's Sun and ERFA's that a
// crossing must exceed to be called for: the program's place against ERFA's
// (about 1" in declination and 2.5" in hour angle, solar_series.hpp and
// sun_reference_test.cpp) moves the altitude by at most their sum. A crossing
// whose altitude passes beyond the event's altitude by less than this may
// exist for one Sun and not for the other.
constexpr double shallow_arcsec = 5;
// The ERFA altitude at every instant the program finds: the same place
// difference, and 0.05 s of refinement at the steepest rate (0.25 degree a
// minute, 0.75").
constexpr double residual_limit_arcsec = shallow_arcsec + 0.75;

// The Sun's equatorial horizontal parallax from ERFA's distance and the
// equatorial radius of ERFA's WGS84 ellipsoid, degrees.
double erfa_horizontal_parallax_deg(double distance_au) {
  double a_m, f;
  eraEform(ERFA_WGS84, &a_m, &f);
  return std::asin(a_m / (distance_au * ERFA_DAU)) * ERFA_DR2D;
}

struct Case {
  int year, month, day;
  double latitude_deg, longitude_deg, zone_hours;
};

std::vector<Case> seeded_cases(int count) {
  std::mt19937_64 rng(25012025);
  std::uniform_int_distribution<int> year(1900, 2100), month(1, 12), day(1, 28), near(-1, 1);
  std::uniform_int_distribution<int> far_zone(-12, 14);
  std::uniform_real_distribution<double> latitude(-89.9, 89.9), polar(60, 89.9),
      longitude(-180, 180), unit(0, 1);
  std::vector<Case> cases;
  for (int i = 0; i < count; ++i) {
    Case c{year(rng), month(rng), day(rng), 0, 0, 0};
    c.latitude_deg = unit(rng) < 0.6 ? latitude(rng) : (unit(rng) < 0.5 ? -1 : 1) * polar(rng);
    c.longitude_deg = longitude(rng);
    // Half the zones within an hour of the longitude's, half anywhere.
    c.zone_hours =
        unit(rng) < 0.5 ? std::round(c.longitude_deg / 15) + near(rng) : double(far_zone(rng));
    cases.push_back(c);
  }
  return cases;
}

// One crossing of an event's altitude by the ERFA Sun on the date.
struct RefCrossing {
  double jd = 0;
  bool rising = true;
  double depth_arcsec = 0;  // the lesser of the excursions beyond the level on either side
};

// The ERFA altitude over the observer's date: samples every two minutes and the
// refined extremes between them.
class ErfaDate {
 public:
  static constexpr double step = 2.0 / 1440;

  ErfaDate(const ErfaObserver& sun, double first, double last) : sun_(sun), first_(first) {
    const int n = static_cast<int>(std::lround((last - first) / step));
    for (int i = 0; i <= n; ++i) {
      jd_.push_back(first + i * step);
      alt_.push_back(sun.altitude_deg(jd_.back()));
    }
    // The extremes inside the date, each refined by golden section.
    for (std::size_t i = 1; i + 1 < jd_.size(); ++i) {
      const bool top = alt_[i] >= alt_[i - 1] && alt_[i] >= alt_[i + 1];
      const bool bottom = alt_[i] <= alt_[i - 1] && alt_[i] <= alt_[i + 1];
      if (top || bottom) extremes_.push_back(golden(jd_[i - 1], jd_[i + 1], top ? -1 : 1));
    }
  }

  // Every crossing of h0 on the date, in order.
  std::vector<RefCrossing> crossings(double h0) const {
    // The altitude at the samples and the extremes, in order of time.
    std::vector<std::pair<double, double>> points;
    std::size_t e = 0;
    for (std::size_t i = 0; i < jd_.size(); ++i) {
      while (e < extremes_.size() && extremes_[e].first < jd_[i]) points.push_back(extremes_[e++]);
      points.emplace_back(jd_[i], alt_[i]);
    }
    std::vector<RefCrossing> out;
    std::vector<double> excursion = {0};  // the largest |h - h0| of each run
    for (std::size_t i = 0; i < points.size(); ++i) {
      const double g = points[i].second - h0;
      if (i > 0) {
        const double g0 = points[i - 1].second - h0;
        if ((g0 > 0) != (g > 0)) {
          out.push_back({sun_.crossing(h0, points[i - 1].first, g0, points[i].first, g), g > 0, 0});
          excursion.push_back(0);
        }
      }
      excursion.back() = std::max(excursion.back(), std::fabs(g) * 3600);
    }
    for (std::size_t i = 0; i < out.size(); ++i)
      out[i].depth_arcsec = std::min(excursion[i], excursion[i + 1]);
    return out;
  }

  double first_altitude() const { return alt_.front(); }

 private:
  std::pair<double, double> golden(double a, double b, double sign) const {
    const double t = sun_.golden_extreme(a, b, sign, 30);
    return {t, sun_.altitude_deg(t)};
  }

  const ErfaObserver& sun_;
  double first_;
  std::vector<double> jd_, alt_;
  std::vector<std::pair<double, double>> extremes_;
};

// Figures of one latitude band: time differences (seconds) of the found
// events, those where the altitude changes by 0.05 degree a minute or more,
// and the crossings shallower than shallow_arcsec on which the two differ.
struct Band {
  const char* name;
  double low, high;  // |latitude|, degrees
  int events = 0, steep = 0, always = 0;
  int shallow_seen = 0;  // the reference's first crossings shallower than shallow_arcsec
  int shallow = 0;       // events on which the two differ, each at a shallow crossing
  double sum = 0, worst = 0, steep_worst = 0, residual_worst = 0;
  void add(double seconds, bool is_steep, double residual) {
    ++events;
    sum += seconds;
    worst = std::max(worst, seconds);
    residual_worst = std::max(residual_worst, residual);
    if (is_steep) ++steep, steep_worst = std::max(steep_worst, seconds);
  }
};

EventStatus reference_status(const std::vector<RefCrossing>& all, bool rising, double first_alt,
                             double h0) {
  for (const RefCrossing& c : all)
    if (c.rising == rising) return EventStatus::found;
  if (!all.empty()) return EventStatus::not_on_date;
  return first_alt > h0 ? EventStatus::always_above : EventStatus::always_below;
}

TEST(ObserverEventsReference, CrossingsTransitAndDaylightAgainstErfa) {
  std::array<Band, 7> bands = {{{"0-30", 0, 30},
                                {"30-50", 30, 50},
                                {"50-60", 50, 60},
                                {"60-66.5", 60, 66.5},
                                {"66.5-75", 66.5, 75},
                                {"75-85", 75, 85},
                                {"85-89.9", 85, 90}}};
  const int count = std::max(200, static_cast<int>(3000 * test::reliability_scale()));
  double transit_worst_s = 0, transit_alt_worst = 0, dur_worst_s = 0;
  int not_on_date = 0, previous_or_following_transits = 0, iterations_worst = 0, unsettled = 0;
  for (const Case& c : seeded_cases(count)) {
    ln_date date{c.year, c.month, c.day, 0, 0, 0.0};
    const double jd0 = ln_get_julian_day(&date);
    const double delta_t = ln_get_dynamical_time_diff(jd0);
    const double first = jd0 - c.zone_hours / 24, last = first + 1;
    const ErfaObserver sun(first - 1, 3, delta_t, c.latitude_deg, c.longitude_deg,
                           SunSeenFrom::observer);
    const ErfaDate ref(sun, first, last);
    const ObserverEvents ours =
        find_observer_events({double(c.year), double(c.month), double(c.day), delta_t,
                              c.latitude_deg, c.longitude_deg, c.zone_hours});
    Band& band = *std::find_if(bands.begin(), bands.end(),
                               [&](const Band& b) { return std::fabs(c.latitude_deg) < b.high; });
    const auto where = [&](int k, bool morning) {
      return testing::Message() << c.year << "-" << c.month << "-" << c.day << " lat "
                                << c.latitude_deg << " lon " << c.longitude_deg << " zone "
                                << c.zone_hours << " " << event_kind_names[std::size_t(k)]
                                << (morning ? " morning" : " evening");
    };

    bool sunrise_level_shallow = false;
    for (int k = 0; k < 4; ++k) {
      const double h0 = event_altitude_deg[std::size_t(k)];
      const std::vector<RefCrossing> all = ref.crossings(h0);
      bool any_shallow = false;
      for (const RefCrossing& r : all) any_shallow |= r.depth_arcsec < shallow_arcsec;
      if (k == 0) sunrise_level_shallow = any_shallow;
      for (int evening = 0; evening <= 1; ++evening) {
        const bool rising = !evening;
        const EventResult& e = ours.events[std::size_t(4 * evening + k)];
        ASSERT_EQ(index_of(e.kind), std::size_t(k));
        ASSERT_EQ(e.event_direction == EventDirection::morning, rising);
        iterations_worst = std::max(iterations_worst, e.iterations);
        const RefCrossing* r = nullptr;
        for (const RefCrossing& x : all)
          if (x.rising == rising) {
            r = &x;
            break;
          }
        if (r && r->depth_arcsec < shallow_arcsec) ++band.shallow_seen;
        unsettled += e.status == EventStatus::unsettled;
        if (!has_time(e.status)) {
          not_on_date += e.status == EventStatus::not_on_date;
          ++band.always;
          const EventStatus want = reference_status(all, rising, ref.first_altitude(), h0);
          if (want != e.status) {
            // Only where the ERFA Sun's crossings are shallow.
            EXPECT_TRUE(any_shallow) << where(k, rising) << " status " << int(e.status)
                                     << ", the reference's " << int(want);
            ++band.shallow;
          }
          continue;
        }
        const double jd = first + (e.event_ut_hours + c.zone_hours) / 24;
        EXPECT_EQ(e.event_day, EventDay::same) << where(k, rising);
        EXPECT_GE(e.event_time_hours, 0) << where(k, rising);
        EXPECT_LE(e.event_time_hours, 24) << where(k, rising);
        const double residual = std::fabs(sun.altitude_deg(jd) - h0) * 3600;
        EXPECT_LE(residual, residual_limit_arcsec) << where(k, rising);
        // The program's own Hc there (geocentric) less its parallax in
        // altitude, with ERFA's parallax, is the event's altitude.
        const double own = topocentric_altitude_deg(
            e.computed_altitude_deg, erfa_horizontal_parallax_deg(sun.distance_au(jd)));
        EXPECT_LE(std::fabs(own - h0) * 3600, 1) << where(k, rising);
        const double seconds = r ? std::fabs(jd - r->jd) * 86400 : 1e9;
        if (seconds > 120) {
          // No reference crossing near the one found: the ERFA Sun passes
          // within the shallow limit of the altitude there (the residual), and
          // any reference crossing before it is shallow.
          EXPECT_LE(residual, shallow_arcsec) << where(k, rising);
          if (r && r->jd < jd) {
            EXPECT_LT(r->depth_arcsec, shallow_arcsec) << where(k, rising);
          }
          ++band.shallow;
          continue;
        }
        const double rate =
            std::fabs(sun.altitude_deg(r->jd + 0.5 / 1440) - sun.altitude_deg(r->jd - 0.5 / 1440));
        const bool steep = rate >= 0.05;
        if (steep) {
          EXPECT_LE(seconds, 1) << where(k, rising) << " rate " << rate << " deg/min";
        }
        band.add(seconds, steep, residual);
      }
      // The reference's first crossings not found at all must be shallow.
      for (int evening = 0; evening <= 1; ++evening) {
        const EventResult& e = ours.events[std::size_t(4 * evening + k)];
        if (has_time(e.status)) continue;
        for (const RefCrossing& x : all)
          if (x.rising == !evening) {
            EXPECT_LT(x.depth_arcsec, shallow_arcsec) << where(k, !evening) << " missed";
            break;
          }
      }
    }

    // The transit: the hour angle 0 nearest the program's instant by ERFA,
    // and none earlier on the date.
    const ObserverTransit& t = ours.transit;
    const double t_jd = first + (t.transit_ut_hours + c.zone_hours) / 24;
    const double ref_transit = sun.upper_transit(t_jd);
    const double transit_s = std::fabs(ref_transit - t_jd) * 86400;
    transit_worst_s = std::max(transit_worst_s, transit_s);
    EXPECT_LE(transit_s, 0.5) << where(0, true) << " transit";
    const double earlier = sun.upper_transit(ref_transit - 1);
    if (t.transit_day == EventDay::same) {
      EXPECT_GE(t_jd, first - 1e-9);
      EXPECT_LT(earlier, first + 1e-9) << where(0, true) << " an earlier transit on the date";
    } else {
      ++previous_or_following_transits;
      EXPECT_TRUE(t_jd < first || t_jd >= last);
      EXPECT_TRUE(sun.upper_transit(ref_transit + (t_jd < first ? 1 : -1)) < first ||
                  sun.upper_transit(ref_transit + (t_jd < first ? 1 : -1)) >= last)
          << where(0, true) << " a transit on the date";
    }
    // TRAN's altitude is the sight reduction's Hc, geocentric.
    const double transit_alt =
        std::fabs(sun.geocentric_altitude_deg(ref_transit) - t.computed_altitude_deg);
    transit_alt_worst = std::max(transit_alt_worst, transit_alt * 3600);
    EXPECT_LE(transit_alt * 3600, shallow_arcsec) << where(0, true) << " transit altitude";

    // Daylight: the runs of the date above the sunrise altitude.
    const std::vector<RefCrossing> sunrise = ref.crossings(event_altitude_deg[0]);
    bool above = ref.first_altitude() > event_altitude_deg[0];
    double since = first, daylight = 0;
    for (const RefCrossing& x : sunrise) {
      if (above) daylight += x.jd - since;
      since = x.jd;
      above = x.rising;
    }
    if (above) daylight += last - since;
    const double dur_s = std::fabs(daylight * 24 - ours.daylight_duration_hours) * 3600;
    if (!sunrise_level_shallow) {
      dur_worst_s = std::max(dur_worst_s, dur_s);
      // Each crossing to within the time its altitude difference explains;
      // at the slow crossings near the poles that can be many seconds.
      EXPECT_LE(dur_s, 60) << where(0, true) << " DUR";
    }
  }

  std::printf(
      "observer's events vs ERFA's crossings, %d dates 1900..2100 (seconds of time; steep: the "
      "altitude changes by 0.05 deg/min or more)\n",
      count);
  std::printf("  %-9s %7s %9s %9s %7s %9s %8s %8s %8s %8s\n", "|lat|", "found", "mean s", "max s",
              "steep", "steep max", "resid\"", "always", "shallow", "differ");
  Band all{"all", 0, 90};
  for (const Band& b : bands) {
    std::printf("  %-9s %7d %9.3f %9.1f %7d %9.3f %8.2f %8d %8d %8d\n", b.name, b.events,
                b.events ? b.sum / b.events : 0, b.worst, b.steep, b.steep_worst, b.residual_worst,
                b.always, b.shallow_seen, b.shallow);
    all.shallow_seen += b.shallow_seen;
    all.events += b.events, all.steep += b.steep, all.shallow += b.shallow;
    all.always += b.always, all.sum += b.sum;
    all.worst = std::max(all.worst, b.worst);
    all.steep_worst = std::max(all.steep_worst, b.steep_worst);
    all.residual_worst = std::max(all.residual_worst, b.residual_worst);
  }
  std::printf("  %-9s %7d %9.3f %9.1f %7d %9.3f %8.2f %8d %8d %8d\n", all.name, all.events,
              all.events ? all.sum / all.events : 0, all.worst, all.steep, all.steep_worst,
              all.residual_worst, all.always, all.shallow_seen, all.shallow);
  std::printf(
      "  NOT THIS DAY %d; transit within %.3f s, its altitude within %.2f\"; %d transits off the "
      "date; DUR within %.2f s where no crossing is shallow; at most %d evaluations of the place "
      "per event, %d unsettled\n",
      not_on_date, transit_worst_s, transit_alt_worst, previous_or_following_transits, dur_worst_s,
      iterations_worst, unsettled);

  EXPECT_GT(all.events, count * 4);
  EXPECT_GT(all.steep, all.events / 2);
  EXPECT_LE(all.shallow, all.events / 200);
}

// A date without a transit: late in December the solar day is about 30 s longer
// than 24 h, so a zone that puts one transit 10 s after the date's end puts the
// one before about 20 s before its start. The nearer, the following day's, is
// given with its day mark; ERFA's hour angle has no zero on the date either.
// Polar day and night: ALWAYS ABOVE or BELOW, DUR 24 h or 0.
TEST(ObserverEventsReference, TransitOffTheDateAndPolarDayAndNight) {
  const double delta_t = 69.4;
  ObserverDay day{2020, 12, 22, delta_t, 40, 0, 0};
  const double noon_ut = find_observer_events(day).transit.transit_ut_hours;
  day.zone_hours = 24 + 10.0 / 3600 - noon_ut;
  const ObserverTransit t = find_observer_events(day).transit;
  EXPECT_EQ(t.transit_day, EventDay::following);
  EXPECT_NEAR(t.transit_zone_hours * 3600, 10, 0.5);

  ln_date date{2020, 12, 22, 0, 0, 0.0};
  const double first = ln_get_julian_day(&date) - day.zone_hours / 24;
  const ErfaObserver sun(first - 1, 3, delta_t, 40, 0);
  const double after = sun.upper_transit(first + 1), before = sun.upper_transit(after - 1);
  EXPECT_NEAR((after - first - 1) * 86400, 10, 0.5);
  EXPECT_LT(before, first);
  EXPECT_NEAR((first - before) * 86400, 19.6, 3);

  struct Polar {
    double latitude_deg;
    EventStatus status;
    double daylight_hours;
  };
  for (const Polar& p :
       {Polar{80, EventStatus::always_above, 24}, Polar{-80, EventStatus::always_below, 0}}) {
    const ObserverEvents e = find_observer_events({2021, 6, 21, delta_t, p.latitude_deg, 15, 1});
    EXPECT_EQ(e.events[0].status, p.status) << p.latitude_deg;
    EXPECT_EQ(e.events[4].status, p.status) << p.latitude_deg;
    EXPECT_EQ(e.daylight_duration_hours, p.daylight_hours) << p.latitude_deg;
  }
}

// The program's parallax in altitude, arcsin(sin HP cos h) on a spherical
// Earth, against ERFA's own topocentric route (the Sun's vector less the
// observer's on the WGS84 ellipsoid, erfa_observer.hpp) at random instants
// and places, with HP from ERFA's distance: they differ by the ellipsoid's
// flattening (the observer's radius 0.3 % short of the equatorial one at the
// poles, and the vertical up to 11.5' off the radius), a few hundredths of a
// second of arc of an 8.8" parallax.
TEST(ObserverEventsReference, ParallaxInAltitudeAgainstErfasTopocentricRoute) {
  std::mt19937_64 rng(88);
  std::uniform_real_distribution<double> jd(2415020.5, 2488069.5), latitude(-90, 90),
      longitude(-180, 180), within(0.1, 0.4);
  double worst = 0, largest = 0;
  for (int i = 0; i < 1000; ++i) {
    const double t0 = std::floor(jd(rng)) + 0.5;
    const ErfaObserver sun(t0, 0.5, 69, latitude(rng), longitude(rng), SunSeenFrom::observer);
    const double t = t0 + within(rng);
    const double h = sun.geocentric_altitude_deg(t);
    const double erfa_p = (h - sun.topocentric_altitude_deg(t)) * 3600;
    const double ours =
        parallax_in_altitude_deg(h, erfa_horizontal_parallax_deg(sun.distance_au(t))) * 3600;
    worst = std::max(worst, std::fabs(ours - erfa_p));
    largest = std::max(largest, erfa_p);
  }
  std::printf("parallax in altitude vs ERFA's WGS84 route: largest %.3f\", off by at most %.3f\"\n",
              largest, worst);
  EXPECT_GT(largest, 8.6);  // the Sun near the horizon somewhere: the parallax is HP there
  EXPECT_LT(worst, 0.06);
}

// Slow crossings near the poles, where the parallax moves an event by many
// seconds: 77 deg 51' S 166 deg 40' E, zone 12, on 2026 April 24 (the Sun
// rises for about 80 minutes around noon) and October 23 (it rises after a
// short night and does not set), and 69 deg 39' N 18 deg 57' E, zone 1, on
// 2026 August 31 (the Sun goes down to about -12 degrees at midnight). Each
// event's status is the ERFA root-find's, and each time is within what the
// two Suns' places explain there (shallow_arcsec at the ERFA altitude's rate);
// the geocentric altitude, the same root-find without the parallax, is
// further from the program's topocentric times at every sunrise and sunset.
TEST(ObserverEventsReference, SlowPolarCrossingsAgainstErfasTopocentricSun) {
  struct Day {
    int year, month, day;
    double latitude_deg, longitude_deg, zone_hours;
  };
  const Day days[] = {{2026, 4, 24, -(77 + 51.0 / 60), 166 + 40.0 / 60, 12},
                      {2026, 10, 23, -(77 + 51.0 / 60), 166 + 40.0 / 60, 12},
                      {2026, 8, 31, 69 + 39.0 / 60, 18 + 57.0 / 60, 1}};
  for (const Day& c : days) {
    ln_date date{c.year, c.month, c.day, 0, 0, 0.0};
    const double jd0 = ln_get_julian_day(&date);
    const double delta_t = ln_get_dynamical_time_diff(jd0);
    const double first = jd0 - c.zone_hours / 24, last = first + 1;
    const ErfaObserver topocentric(first - 1, 3, delta_t, c.latitude_deg, c.longitude_deg,
                                   SunSeenFrom::observer);
    const ErfaObserver geocentric(first - 1, 3, delta_t, c.latitude_deg, c.longitude_deg);
    const ErfaDate ref(topocentric, first, last), ref_geo(geocentric, first, last);
    const ObserverEvents ours =
        find_observer_events({double(c.year), double(c.month), double(c.day), delta_t,
                              c.latitude_deg, c.longitude_deg, c.zone_hours});
    std::printf("%04d-%02d-%02d lat %.3f:", c.year, c.month, c.day, c.latitude_deg);
    for (int k = 0; k < 4; ++k) {
      const double h0 = event_altitude_deg[std::size_t(k)];
      const std::vector<RefCrossing> all = ref.crossings(h0), all_geo = ref_geo.crossings(h0);
      for (int evening = 0; evening <= 1; ++evening) {
        const bool rising = !evening;
        const EventResult& e = ours.events[std::size_t(4 * evening + k)];
        const EventStatus want = reference_status(all, rising, ref.first_altitude(), h0);
        ASSERT_EQ(e.status, want) << c.month << " " << event_kind_names[std::size_t(k)] << " "
                                  << evening;
        if (!has_time(e.status)) continue;
        const auto first_of = [rising](const std::vector<RefCrossing>& v) {
          return std::find_if(v.begin(), v.end(),
                              [rising](const RefCrossing& x) { return x.rising == rising; });
        };
        const auto r = first_of(all);
        const double jd = first + (e.event_ut_hours + c.zone_hours) / 24;
        const double seconds = std::fabs(jd - r->jd) * 86400;
        const double rate_arcsec_s = std::fabs(topocentric.altitude_deg(r->jd + 30.0 / 86400) -
                                               topocentric.altitude_deg(r->jd - 30.0 / 86400)) *
                                     3600 / 60;
        EXPECT_LE(seconds, std::max(1.0, shallow_arcsec / rate_arcsec_s))
            << c.month << " " << event_kind_names[std::size_t(k)] << " " << evening;
        const auto g = first_of(all_geo);
        const double geo_seconds = g == all_geo.end() ? 1e9 : std::fabs(jd - g->jd) * 86400;
        if (k == 0) {
          EXPECT_GT(geo_seconds, seconds) << c.month << " " << evening;
        }
        std::printf(" %s%s %.1f s (geocentric %.1f s)", event_kind_names[std::size_t(k)],
                    rising ? "+" : "-", seconds, geo_seconds);
      }
    }
    std::printf("\n");
  }
}

}  // namespace
}  // namespace velmorand
