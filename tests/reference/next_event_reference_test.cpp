// --next and --poll against an independent Sun: ERFA's apparent Sun of date at
// its distance, its sidereal time, the observer on ERFA's WGS84 ellipsoid and
// eraHd2ae for the topocentric altitude and azimuth of the Sun's centre
// (erfa_observer.hpp), Delta T from libnova.
//
// --next: seeded places (latitudes to 89 degrees either way, a share of them
// beyond 60), instants 1950..2050 and events: the event table's keys,
// transit, and rising@DEG / setting@DEG with DEG from -18 to +30. Each run
// goes through the command line and run_sun_times (JSON), whose instant is
// next_occurrence's. The reference samples ERFA's altitude every two minutes
// from the start, refines each extreme between samples by golden section
// (so that a touch of the altitude between samples is seen) and each change
// of side by regula falsi: the first crossing of the event's direction is the
// one --next must give, to 1 s where the altitude changes by 0.05 degree a
// minute or more. A crossing whose altitude passes beyond the level by less
// than the two Suns' difference (shallow_arcsec) may exist for one and not
// the other; such cases are counted, and must be few. An event with no
// crossing within 367 days must have none in ERFA's year either.
//
// --poll: seeded instants and places, the state, the altitude and the
// azimuth against ERFA's at the same instant.
// VELMORAND_RELIABILITY_SCALE scales the number of cases.

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>
#include <libnova/libnova.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/instant.hpp"
#include "app/iso_instant.hpp"
#include "app/sun_times_setup.hpp"
#include "navigation/sky_state.hpp"
#include "reference/erfa_observer.hpp"
#include "report/sun_times_report.hpp"
#include "support/json_reading.hpp"
#include "support/mode_runs.hpp"

namespace velmorand {
namespace {

using test::json_number;
using test::json_text;

double scale_from_environment() {
  const char* s = std::getenv("VELMORAND_RELIABILITY_SCALE");
  const double scale = s ? std::atof(s) : 1.0;
  return scale > 0 ? scale : 1.0;
}

// The program's Sun against ERFA's: about 1" in declination and 2.5" in hour
// angle (solar_series.hpp, sun_reference_test.cpp), at most their sum in
// altitude.
constexpr double shallow_arcsec = 5;

// ERFA's Sun over a stretch of days, built a month at a time as the scan
// goes on.
class ErfaYear {
 public:
  ErfaYear(double delta_t, double lat, double lon) : delta_t_(delta_t), lat_(lat), lon_(lon) {}

  const ErfaObserver& at(double jd) {
    if (!sun_ || jd < first_ || jd > first_ + span) {
      first_ = jd - 0.5;
      sun_ = std::make_unique<ErfaObserver>(first_ - 0.5, span + 1.5, delta_t_, lat_, lon_,
                                            SunSeenFrom::observer);
    }
    return *sun_;
  }
  double altitude(double jd) { return at(jd).altitude_deg(jd); }

 private:
  static constexpr double span = 30;
  double delta_t_, lat_, lon_;
  double first_ = 0;
  std::unique_ptr<ErfaObserver> sun_;
};

struct RefCrossing {
  double jd = 0;
  bool rising = true;
  double depth_arcsec = 0;  // the lesser of the excursions beyond the level on either side
};

// Every crossing of h0 by ERFA's topocentric altitude from `from` to `to`,
// in order: samples two minutes apart, the extremes between them, and each
// change of side refined.
std::vector<RefCrossing> erfa_crossings(ErfaYear& sun, double h0, double from, double to) {
  constexpr double step = 2.0 / 1440;
  std::vector<std::pair<double, double>> samples;  // (jd, altitude - h0)
  for (double t = from; t < to + step; t += step) samples.emplace_back(t, sun.altitude(t) - h0);
  std::vector<std::pair<double, double>> points;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (i > 0 && i + 1 < samples.size()) {
      const double g0 = samples[i - 1].second, g1 = samples[i].second, g2 = samples[i + 1].second;
      const bool top = g1 >= g0 && g1 >= g2, bottom = g1 <= g0 && g1 <= g2;
      if (top || bottom) {
        const double t =
            sun.at(samples[i - 1].first)
                .golden_extreme(samples[i - 1].first, samples[i + 1].first, top ? -1 : 1, 30);
        const std::pair<double, double> extreme{t, sun.altitude(t) - h0};
        if (t < samples[i].first) {
          points.push_back(extreme);
          points.push_back(samples[i]);
        } else {
          points.push_back(samples[i]);
          points.push_back(extreme);
        }
        continue;
      }
    }
    points.push_back(samples[i]);
  }
  std::vector<RefCrossing> out;
  std::vector<double> excursion = {0};  // the largest |h - h0| of each run
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto [t, g] = points[i];
    if (i > 0) {
      const auto [ta, ga] = points[i - 1];
      if ((ga > 0) != (g > 0)) {
        out.push_back({sun.at(ta).crossing(h0, ta, ga, t, g), g > 0, 0});
        excursion.push_back(0);
      }
    }
    excursion.back() = std::max(excursion.back(), std::fabs(g) * 3600);
  }
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i].depth_arcsec = std::min(excursion[i], excursion[i + 1]);
  return out;
}

struct Case {
  double lat, lon;
  long long start_s;  // POSIX seconds
  std::string event;  // as --next takes it
};

std::vector<Case> seeded_cases(int count) {
  std::mt19937_64 rng(32012026);
  // 1950-01-01 to 2050-01-01
  std::uniform_int_distribution<long long> start(-631152000LL, 2524608000LL);
  std::uniform_real_distribution<double> latitude(-89, 89), polar(60, 89), longitude(-180, 180),
      unit(0, 1), degrees(-18, 30);
  std::uniform_int_distribution<int> which(0, 10);
  std::vector<Case> cases;
  for (int i = 0; i < count; ++i) {
    Case c;
    c.lat = unit(rng) < 0.7 ? latitude(rng) : (unit(rng) < 0.5 ? -1 : 1) * polar(rng);
    c.lon = longitude(rng);
    c.start_s = start(rng);
    const int k = which(rng);
    char deg[32];
    std::snprintf(deg, sizeof deg, "%.2f", degrees(rng));
    c.event = k < 8    ? std::string(event_kinds[std::size_t(k)].key)
              : k == 8 ? "transit"
              : k == 9 ? "rising@" + std::string(deg)
                       : "setting@" + std::string(deg);
    cases.push_back(c);
  }
  // Altitudes the Sun never reaches there: 24.4 degrees at most at 89 N,
  // 25.4 at 88 S, 62 at London.
  cases.push_back({89, 10, 1780315200, "rising@25"});
  cases.push_back({-88, -40, 1790856000, "setting@26"});
  cases.push_back({51.4767, 0, 1780315200, "setting@70"});
  return cases;
}

std::string decimal(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10f", x);
  return text;
}

TEST(NextEventReference, SeededPlacesInstantsAndEventsAgainstErfa) {
  const int count = std::max(60, static_cast<int>(240 * scale_from_environment()));
  int found = 0, steep = 0, transits = 0, none = 0, shallow = 0, long_searches = 0;
  double worst_steep_s = 0, worst_s = 0, worst_transit_s = 0, worst_residual = 0, worst_azimuth = 0;
  const std::vector<Case> cases = seeded_cases(count);
  for (const Case& c : cases) {
    const Instant start{std::chrono::seconds{c.start_s}};
    const double start_jd = julian_day_of(start);
    const double delta_t = ln_get_dynamical_time_diff(start_jd);
    const std::vector<std::string> arguments = {"--lat=" + decimal(c.lat),
                                                "--lon=" + decimal(c.lon),
                                                "--next=" + c.event,
                                                "--format=json",
                                                "--zone=0",
                                                "--delta-t=" + decimal(delta_t)};
    SCOPED_TRACE(testing::Message()
                 << c.event << " from " << iso_utc(start) << " at " << c.lat << ", " << c.lon);
    // The run of --next, and the instant it writes, next_occurrence's.
    test::DrivenClock clock(start);
    const test::ModeRun run = test::run_mode(arguments, clock);
    const CommandLineAction action = action_for_arguments(arguments);
    const SunEvent event = read_sun_event(c.event).event;
    const SetupReading setup = sun_times_setup(action.request, start, {});
    ASSERT_TRUE(setup.setup);
    const std::optional<Occurrence> ours = next_occurrence(event, setup.setup->site, start);
    ErfaYear sun(delta_t, c.lat, c.lon);
    if (!ours) {
      // None within 367 days: none of ERFA's crossings in its year is deep.
      ++none;
      ASSERT_EQ(run.status, 3) << run.err;
      EXPECT_TRUE(test::json_null(test::parse_json(run.out), "/0/utc"));
      if (event.kind == SunEvent::Kind::crossing)
        for (const RefCrossing& r :
             erfa_crossings(sun, event.altitude_deg, start_jd, start_jd + 367))
          if (r.rising == event.rising) {
            EXPECT_LT(r.depth_arcsec, shallow_arcsec) << "ERFA's crossing at " << r.jd;
          }
      continue;
    }
    ASSERT_EQ(run.status, 0) << run.err;
    const rapidjson::Document json = test::parse_json(run.out);
    EXPECT_EQ(json_text(json, "/0/utc"), iso_utc(ours->at));
    EXPECT_EQ(json_number(json, "/0/azimuth_deg"), ours->true_azimuth_deg);
    const double jd = julian_day_of(ours->at);
    EXPECT_GT(jd, start_jd);
    if (jd - start_jd > 3) ++long_searches;

    if (event.kind == SunEvent::Kind::transit) {
      ++transits;
      const double ref = sun.at(jd).upper_transit(jd);
      const double s = std::fabs(ref - jd) * 86400;
      worst_transit_s = std::max(worst_transit_s, s);
      EXPECT_LE(s, 0.5);
      EXPECT_LT(sun.at(ref - 1).upper_transit(ref - 1), start_jd) << "an earlier transit";
      // The side: south of the zenith, azimuth 180, or north, 360.
      const double az = sun.at(jd).topocentric_azimuth_deg(jd);
      EXPECT_NEAR(std::cos(az * ERFA_DD2R), std::cos(ours->true_azimuth_deg * ERFA_DD2R), 0.01);
      continue;
    }
    ++found;
    const double h0 = event.altitude_deg;
    const std::vector<RefCrossing> all = erfa_crossings(sun, h0, start_jd, jd + 1);
    const RefCrossing* first = nullptr;  // ERFA's first deep crossing of the direction
    for (const RefCrossing& r : all)
      if (r.rising == event.rising && r.depth_arcsec >= shallow_arcsec) {
        first = &r;
        break;
      }
    const double residual = std::fabs(sun.altitude(jd) - h0) * 3600;
    worst_residual = std::max(worst_residual, residual);
    EXPECT_LE(residual, shallow_arcsec + 0.75);
    const double az_error =
        std::fabs(
            std::remainder(sun.at(jd).topocentric_azimuth_deg(jd) - ours->true_azimuth_deg, 360)) *
        3600 * std::cos(h0 * ERFA_DD2R);
    worst_azimuth = std::max(worst_azimuth, az_error);
    EXPECT_LE(az_error, shallow_arcsec) << "azimuth";
    const double seconds = first ? std::fabs(first->jd - jd) * 86400 : 1e9;
    if (seconds > 120) {
      // Ours is at a crossing that is shallow for ERFA (before its first deep one).
      ++shallow;
      EXPECT_TRUE(!first || jd < first->jd);
      continue;
    }
    const double rate = std::fabs(sun.altitude(first->jd + 0.5 / 1440) -
                                  sun.altitude(first->jd - 0.5 / 1440));  // degrees a minute
    worst_s = std::max(worst_s, seconds);
    if (rate >= 0.05) {
      ++steep;
      worst_steep_s = std::max(worst_steep_s, seconds);
      EXPECT_LE(seconds, 1) << "rate " << rate << " deg/min";
    }
  }
  std::printf(
      "--next vs ERFA, %d cases 1950..2050: %d crossings (%d steep: within %.3f s; all within "
      "%.1f s, ERFA's altitude there within %.2f\", the azimuth within %.2f\" of the sky), %d "
      "transits within %.3f s, %d without an occurrence in 367 days, %d at a crossing shallow "
      "for ERFA, %d more than 3 days ahead\n",
      static_cast<int>(cases.size()), found, steep, worst_steep_s, worst_s, worst_residual,
      worst_azimuth, transits, worst_transit_s, none, shallow, long_searches);
  EXPECT_GT(steep, found / 2);
  EXPECT_LE(shallow, std::max(1, found / 50));
}

// setting@70 in London (the Sun reaches 62 degrees there at most) and the
// sunset near the south pole from the April of a year: status 3, one line
// naming the event and the place.
TEST(NextEventReference, EventsThatDoNotOccurWithinTheSearch) {
  test::DrivenClock clock(Instant{std::chrono::seconds{1780315200}});  // 2026-06-01T12:00:00Z
  const test::ModeRun london =
      test::run_mode({"--lat=51:28.6N", "--lon=0", "--zone=0", "--next=setting@70"}, clock);
  EXPECT_EQ(london.status, 3);
  EXPECT_EQ(london.out, "");
  EXPECT_EQ(london.err,
            "velmorand: setting@70 does not occur within 367 days of 2026-06-01T12:00:00Z at "
            "51.4767N 0.0000E\n");
  // At 89.95 N the Sun sets once a year, in late September: searched from
  // October, the next set is the next year's, within the 367 days, and ERFA's
  // first deep downward crossing from October 2026 on is that one.
  const test::ModeRun pole = test::run_mode(
      {"--lat=89.95", "--lon=0", "--zone=0", "--next=set", "--date=2026-10-01", "--format=json"},
      clock);
  ASSERT_EQ(pole.status, 0) << pole.err;
  const std::string utc = json_text(test::parse_json(pole.out), "/0/utc");
  EXPECT_EQ(utc.substr(0, 8), "2027-09-") << utc;
  const double from = julian_day_of(Instant{std::chrono::seconds{1790856000}});  // 2026-10-01T12Z
  ErfaYear sun(69, 89.95, 0);
  const RefCrossing* first = nullptr;
  const std::vector<RefCrossing> all = erfa_crossings(sun, -50.0 / 60, from, from + 367);
  for (const RefCrossing& r : all)
    if (!r.rising && r.depth_arcsec >= shallow_arcsec) {
      first = &r;
      break;
    }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(
      iso_utc(Instant{std::chrono::microseconds{std::llround((first->jd - 2440587.5) * 86400e6)}})
          .substr(0, 13),
      utc.substr(0, 13));
}

TEST(PollReference, StateAltitudeAndAzimuthAgainstErfa) {
  std::mt19937_64 rng(25122026);
  std::uniform_int_distribution<long long> start(-631152000LL * 1000000, 2524608000LL * 1000000);
  std::uniform_real_distribution<double> latitude(-89.9, 89.9), longitude(-180, 180);
  const int count = std::max(200, static_cast<int>(2000 * scale_from_environment()));
  double worst_alt = 0, worst_az = 0;
  int near_threshold = 0, states = 0;
  for (int i = 0; i < count; ++i) {
    const Instant at{std::chrono::microseconds{start(rng)}};
    const double lat = latitude(rng), lon = longitude(rng);
    const double jd = julian_day_of(at);
    const double delta_t = ln_get_dynamical_time_diff(jd);
    test::DrivenClock clock(at);
    const test::ModeRun run =
        test::run_mode({"--lat=" + decimal(lat), "--lon=" + decimal(lon), "--poll", "--format=json",
                        "--zone=0", "--delta-t=" + decimal(delta_t)},
                       clock);
    ASSERT_EQ(run.status, 0) << run.err;
    const rapidjson::Document json = test::parse_json(run.out);
    const ErfaObserver sun(jd - 0.5, 1, delta_t, lat, lon, SunSeenFrom::observer);
    const double alt = sun.topocentric_altitude_deg(jd), az = sun.topocentric_azimuth_deg(jd);
    SCOPED_TRACE(testing::Message() << iso_utc(at) << " at " << lat << ", " << lon);
    const double alt_error = std::fabs(json_number(json, "/altitude_deg") - alt) * 3600;
    worst_alt = std::max(worst_alt, alt_error);
    EXPECT_LE(alt_error, shallow_arcsec);
    // The azimuth's error on the sky: the angle times the cosine of the altitude.
    if (std::fabs(alt) < 89) {
      const double az_error =
          std::fabs(std::remainder(json_number(json, "/azimuth_deg") - az, 360)) * 3600 *
          std::cos(alt * ERFA_DD2R);
      worst_az = std::max(worst_az, az_error);
      EXPECT_LE(az_error, shallow_arcsec);
    }
    // The state, except within the two Suns' difference of a threshold.
    bool near = false;
    for (const EventKindRow& k : event_kinds)
      near |= std::fabs(alt - (90 - k.event_zenith_deg)) * 3600 < shallow_arcsec;
    if (near) {
      ++near_threshold;
      continue;
    }
    ++states;
    EXPECT_EQ(json_text(json, "/state"), sky_state_key(sky_state(alt)));
    EXPECT_EQ(json_text(json, "/utc"), iso_utc(at));
  }
  std::printf(
      "--poll vs ERFA, %d instants 1950..2050: altitude within %.2f\", azimuth within %.2f\" of "
      "the sky; %d states equal, %d within %.0f\" of a threshold not compared\n",
      count, worst_alt, worst_az, states, near_threshold, shallow_arcsec);
}

}  // namespace
}  // namespace velmorand
