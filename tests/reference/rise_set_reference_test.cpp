// Rise, set and twilight times, and the Sun at trial instants, against the
// general astronomy libraries.
//
// libnova: ln_get_solar_rst_horizon at the altitudes of the Sun's centre
// -0.8333, -6, -12 and -18 degrees. Two properties of libnova 0.16 limit it as
// a reference: its solar positions are referred to the equinox of J2000, not
// of date (0.014 degree of longitude per year from 2000), and its twilight
// times come from one interpolation step, which leaves a few minutes at the
// larger depressions and higher latitudes.
//
// ERFA: the same events solved afresh, as the instant at which the apparent
// geocentric Sun of date (eraEpv00 with light time, eraAb, eraPnm80) stands at
// the event's altitude for the observer (eraGst94, eraHd2ae). This isolates
// the search's own error.
//
// The search finds each event at the Greenwich meridian for the observer's
// latitude and moves it to the observer by the time offset, so the Sun's
// declination and equation of time are taken up to half a day away from the
// instant of the event at the observer: the differences grow with the
// longitude, and with the slowness of the Sun's crossing of the altitude
// (shallow crossings at higher latitudes and the deeper twilights).

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>
#include <libnova/libnova.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "navigation/events.hpp"
#include "screens/events_screen.hpp"

namespace velmorand {
namespace {

struct Sample {
  int year, month, day;
  double latitude_deg, longitude_deg;
};

std::vector<Sample> seeded_samples(int count) {
  std::mt19937_64 rng(1957100481);
  std::uniform_int_distribution<int> year(1950, 2050), month(1, 12), day(1, 28);
  std::uniform_real_distribution<double> latitude(-60, 60), longitude(-180, 180);
  std::vector<Sample> samples;
  for (int i = 0; i < count; ++i) {
    Sample s{year(rng), month(rng), day(rng), 0, 0};
    s.latitude_deg = latitude(rng);
    s.longitude_deg = longitude(rng);
    samples.push_back(s);
  }
  return samples;
}

double julian_day_at_0h(const Sample& s) {
  ln_date d{s.year, s.month, s.day, 0, 0, 0.0};
  return ln_get_julian_day(&d);
}

// Apparent geocentric right ascension and declination of the Sun, true
// equator and equinox of date, radians, at the Julian ephemeris day jde.
void erfa_apparent_sun(double jde, double& ra, double& dec) {
  double pvh[2][3], pvb[2][3];
  eraEpv00(ERFA_DJ00, jde - ERFA_DJ00, pvh, pvb);
  const double distance = eraPm(pvh[0]);
  double pvh_then[2][3], pvb_then[2][3];
  eraEpv00(ERFA_DJ00, jde - ERFA_DJ00 - distance * ERFA_AULT / ERFA_DAYSEC, pvh_then, pvb_then);
  double sun_then[3], geocentric[3], direction[3], s;
  eraPmp(pvb_then[0], pvh_then[0], sun_then);
  eraPmp(sun_then, pvb[0], geocentric);
  eraPn(geocentric, &s, direction);
  double v[3], apparent[3], npb[3][3], of_date[3];
  eraSxp(ERFA_AULT / ERFA_DAYSEC, pvb[1], v);
  eraAb(direction, v, distance, std::sqrt(1 - eraPdp(v, v)), apparent);
  eraPnm80(ERFA_DJ00, jde - ERFA_DJ00, npb);
  eraRxp(npb, apparent, of_date);
  eraC2s(of_date, &ra, &dec);
  ra = eraAnp(ra);
}

// Geocentric altitude of the Sun's centre, degrees, at the UT1 Julian day jd.
double erfa_sun_altitude_deg(double jd, double delta_t_seconds, double lat_deg, double lon_deg) {
  double ra, dec, az, el;
  erfa_apparent_sun(jd + delta_t_seconds / ERFA_DAYSEC, ra, dec);
  const double ha = eraGst94(jd, 0) + lon_deg * ERFA_DD2R - ra;
  eraHd2ae(ha, dec, lat_deg * ERFA_DD2R, &az, &el);
  return el * ERFA_DR2D;
}

// Cosine of the Sun's hour angle at the altitude altitude_deg for the ERFA
// declination at the UT1 Julian day jd: near +-1 the crossing is shallow.
double cos_hour_angle(double jd, double delta_t_seconds, double lat_deg, double altitude_deg) {
  double ra, dec;
  erfa_apparent_sun(jd + delta_t_seconds / ERFA_DAYSEC, ra, dec);
  const double lat = lat_deg * ERFA_DD2R;
  return (std::sin(altitude_deg * ERFA_DD2R) - std::sin(lat) * std::sin(dec)) /
         (std::cos(lat) * std::cos(dec));
}

// The instant near jd_start at which the Sun's altitude is altitude_deg, by
// secant steps; NaN when no crossing is found within a few hours.
double erfa_event(double jd_start, double delta_t_seconds, double lat_deg, double lon_deg,
                  double altitude_deg) {
  auto f = [&](double jd) {
    return erfa_sun_altitude_deg(jd, delta_t_seconds, lat_deg, lon_deg) - altitude_deg;
  };
  double a = jd_start, b = jd_start + 1.0 / 1440;
  double fa = f(a), fb = f(b);
  for (int i = 0; i < 30 && std::fabs(b - a) > 1e-9; ++i) {
    if (fb == fa) return std::nan("");
    const double c = b - fb * (b - a) / (fb - fa);
    a = b, fa = fb;
    b = c, fb = f(b);
    if (std::fabs(b - jd_start) > 0.2) return std::nan("");
  }
  return std::fabs(fb) < 1e-7 ? b : std::nan("");
}

// libnova's event of the day before, the day and the day after nearest to jd
// (days); NaN when none of the three days has the event.
double libnova_event(double jd0, const Sample& s, double altitude_deg, bool morning, double jd) {
  ln_lnlat_posn observer{s.longitude_deg, s.latitude_deg};  // east positive
  double best = std::nan("");
  for (int shift = -1; shift <= 1; ++shift) {
    ln_rst_time rst{};
    if (ln_get_solar_rst_horizon(jd0 + shift, &observer, altitude_deg, &rst) != 0) continue;
    const double candidate = morning ? rst.rise : rst.set;
    if (std::isnan(best) || std::fabs(candidate - jd) < std::fabs(best - jd)) best = candidate;
  }
  return best;
}

// Largest differences (minutes) overall, by |longitude| in 30-degree bins and
// by event.
struct Envelope {
  double worst = 0, sum = 0;
  int count = 0;
  std::array<double, 6> by_longitude{};
  std::array<double, 5> by_event{};

  void add(double minutes, double longitude_deg, int event_index) {
    const auto bin =
        static_cast<std::size_t>(std::min(5, static_cast<int>(std::fabs(longitude_deg) / 30)));
    by_longitude[bin] = std::max(by_longitude[bin], minutes);
    by_event[static_cast<std::size_t>(event_index)] =
        std::max(by_event[static_cast<std::size_t>(event_index)], minutes);
    worst = std::max(worst, minutes);
    sum += minutes;
    ++count;
  }
  void print(const char* title) const {
    std::printf("%s: %d events, mean |d| %.3f min, max %.3f min\n", title, count, sum / count,
                worst);
    for (std::size_t b = 0; b < by_longitude.size(); ++b)
      std::printf("  |lon| %3zu..%3zu deg: max %7.3f min\n", 30 * b, 30 * (b + 1), by_longitude[b]);
    for (std::size_t k = 1; k <= 4; ++k)
      std::printf("  %-21s: max %7.3f min\n", std::string(event_name(static_cast<int>(k))).c_str(),
                  by_event[k]);
  }
};

TEST(RiseSetReference, EventTimesAgainstLibnovaAndErfa) {
  const EventTable table = prepare_event_table();
  const std::array<double, 5> altitude_deg = {0, 90 - table.event_zenith_deg[1], -6, -12, -18};

  Envelope vs_libnova, vs_erfa, vs_erfa_steep;
  int libnova_missing = 0, erfa_missing = 0, events = 0;
  for (const Sample& s : seeded_samples(400)) {
    const double jd0 = julian_day_at_0h(s);
    const double delta_t = ln_get_dynamical_time_diff(jd0);
    const EventDate date{double(s.year), double(s.month), double(s.day), delta_t};
    // Zone 0: the zone time is UT1 at the observer.
    const double offset = time_offset_hours(s.longitude_deg, 0);
    const EventSearchResult found = run_event_search(date, s.latitude_deg, offset, table, 0, 0);
    for (const EventResult& e : found.events) {
      if (e.status != EventStatus::found) continue;
      ++events;
      const double jd = jd0 + (e.event_time_hours + 24 * day_offset(e.event_day)) / 24;
      const double h0 = altitude_deg[static_cast<std::size_t>(e.event_index)];

      const double nova =
          libnova_event(jd0, s, h0, e.event_direction == EventDirection::morning, jd);
      if (std::isnan(nova) || std::fabs(nova - jd) > 0.125)
        ++libnova_missing;
      else
        vs_libnova.add(std::fabs(jd - nova) * 1440, s.longitude_deg, e.event_index);

      const double erfa = erfa_event(jd, delta_t, s.latitude_deg, s.longitude_deg, h0);
      if (std::isnan(erfa)) {
        ++erfa_missing;
        continue;
      }
      const double minutes = std::fabs(jd - erfa) * 1440;
      if (std::fabs(cos_hour_angle(erfa, delta_t, s.latitude_deg, h0)) < 0.9) {
        vs_erfa_steep.add(minutes, s.longitude_deg, e.event_index);
        // Half a minute, and 0.01 minute more for each degree of longitude.
        EXPECT_LE(minutes, 0.5 + 0.01 * std::fabs(s.longitude_deg))
            << s.year << "-" << s.month << "-" << s.day << " lat " << s.latitude_deg << " lon "
            << s.longitude_deg << " event " << e.event_index
            << (e.event_direction == EventDirection::morning ? " morning" : " evening");
      }
      vs_erfa.add(minutes, s.longitude_deg, e.event_index);
    }
  }
  vs_libnova.print("events vs libnova ln_get_solar_rst_horizon");
  vs_erfa.print("events vs the ERFA Sun's crossing of the altitude");
  vs_erfa_steep.print("the same, hour angle at the event 26..154 degrees (|cos H| < 0.9)");
  std::printf("%d events; no libnova event within 3 h: %d; no ERFA crossing: %d\n", events,
              libnova_missing, erfa_missing);

  EXPECT_GT(events, 2500);
  EXPECT_LE(libnova_missing, events / 100);
  EXPECT_LE(erfa_missing, events / 100);
  // Measured: libnova max 14.97, mean 1.64; ERFA max 6.18 (astronomical
  // twilight at 52 N, longitude 180, hour angle 172 degrees), mean 0.21.
  EXPECT_LE(vs_libnova.worst, 16.0);
  EXPECT_LE(vs_libnova.sum / vs_libnova.count, 2.0);
  EXPECT_LE(vs_erfa.worst, 7.0);
  EXPECT_LE(vs_erfa.sum / vs_erfa.count, 0.3);
}

// The Sun at trial instants: declination and Greenwich hour angle against the
// ERFA Sun and GAST (eraGst94).
TEST(RiseSetReference, TrialSunAgainstErfa) {
  std::mt19937_64 rng(2004);
  std::uniform_int_distribution<int> year(1900, 2100), month(1, 12), day(1, 28);
  std::uniform_real_distribution<double> fraction(0, 1);
  double worst_dec = 0, worst_gha = 0;
  for (int i = 0; i < 500; ++i) {
    const Sample s{year(rng), month(rng), day(rng), 0, 0};
    const double f = fraction(rng);
    const double jd0 = julian_day_at_0h(s);
    const double delta_t = ln_get_dynamical_time_diff(jd0);
    const TrialSun sun =
        sun_at_trial_instant({double(s.year), double(s.month), double(s.day), delta_t}, f);
    EXPECT_NEAR(sun.jd_ut1, jd0 + f, 1e-9);
    double ra, dec;
    erfa_apparent_sun(jd0 + f + delta_t / ERFA_DAYSEC, ra, dec);
    const double gha = eraAnp(eraGst94(jd0 + f, 0) - ra) * ERFA_DR2D;
    const double d_dec = std::fabs(sun.event_sun_dec_deg - dec * ERFA_DR2D) * 3600;
    double d_gha = std::fabs(sun.event_sun_gha_deg - gha);
    d_gha = std::min(d_gha, 360 - d_gha) * 3600;
    worst_dec = std::max(worst_dec, d_dec);
    worst_gha = std::max(worst_gha, d_gha);
    // Measured: 1.56" in declination, 3.30" (0.22 s of time) in hour angle.
    EXPECT_LT(d_dec, 2.5) << s.year << "-" << s.month << "-" << s.day << " + " << f;
    EXPECT_LT(d_gha, 4.5) << s.year << "-" << s.month << "-" << s.day << " + " << f;
    EXPECT_LE(std::fabs(sun.event_equation_of_time_min), 20);
  }
  std::printf(
      "trial Sun vs ERFA, 500 instants 1900..2100: max |d dec| %.2f\", max |d GHA| %.2f\"\n",
      worst_dec, worst_gha);
}

}  // namespace
}  // namespace velmorand
