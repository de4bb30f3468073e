// Rise, set and twilight times, ALWAYS ABOVE and ALWAYS BELOW, and the Sun at
// trial instants, against the general astronomy libraries, at latitudes up to
// 89 degrees north and south.
//
// libnova: ln_get_solar_rst_horizon at the altitudes of the Sun's centre
// -0.8333, -6, -12 and -18 degrees. Two properties of libnova 0.16 limit it as
// a reference: its solar positions are referred to the equinox of J2000, not
// of date (0.014 degree of longitude per year from 2000), and its twilight
// times come from one interpolation step, which leaves a few minutes at the
// larger depressions and higher latitudes.
//
// ERFA: the apparent geocentric Sun of date (erfa_sun.hpp) and the observer's
// altitude of it (eraGst94, eraHd2ae), searched over the observer's whole day:
// the altitude is sampled every five minutes, and each crossing of an event's
// altitude is refined by regula falsi, each extreme by golden section. This
// isolates the search's own error.
//
// The search finds each event at the Greenwich meridian for the observer's
// latitude and moves it to the observer by the time offset, so the Sun's
// declination and equation of time are taken up to half a day away from the
// instant of the event at the observer: the differences grow with the
// longitude, and with the slowness of the Sun's crossing of the altitude
// (shallow crossings at higher latitudes and the deeper twilights). The same
// half-day difference decides ALWAYS ABOVE or ALWAYS BELOW near the grazing
// case, so each disagreement with ERFA is checked against what that
// difference explains.

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>
#include <libnova/libnova.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "navigation/events.hpp"
#include "reference/erfa_observer.hpp"
#include "reference/erfa_sun.hpp"

namespace velmorand {
namespace {

struct Sample {
  int year, month, day;
  double latitude_deg, longitude_deg;
};

std::vector<Sample> seeded_samples(int count) {
  std::mt19937_64 rng(1957100481);
  std::uniform_int_distribution<int> year(1950, 2050), month(1, 12), day(1, 28);
  std::uniform_real_distribution<double> latitude(-89, 89), longitude(-180, 180);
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

// Altitudes of the Sun's centre at the events, degrees: sunrise and sunset
// (34' of refraction and 16' of semi-diameter below the horizon), civil,
// nautical and astronomical twilight.
constexpr std::array<double, 4> event_altitude_deg = {-50.0 / 60, -6, -12, -18};
constexpr std::array<const char*, 4> event_kind_names = {"SUN", "CIVIL", "NAUTICAL",
                                                         "ASTRONOMICAL"};

enum class Status { found, always_above, always_below };

// One event as the program's search gives it, in this test's own terms.
struct ProgramEvent {
  bool morning = true;
  int kind = 0;  // 0 sunrise or sunset, 1 civil, 2 nautical, 3 astronomical
  Status status = Status::found;
  double jd_ut1 = 0;        // a found event's instant at the observer, UT1 Julian day
  double trial_jd_ut1 = 0;  // the trial instant at Greenwich whose Sun decided it
};

// The adapter: the only place that calls the program's event search. Zone 0,
// so the zone time is UT1 at the observer.
std::array<ProgramEvent, 8> program_events(const Sample& s, double jd0, double delta_t) {
  const EventPlace place{.date = {{double(s.year), double(s.month), double(s.day)}, delta_t},
                         .latitude_deg = s.latitude_deg,
                         .time_offset_hours = time_offset_hours(s.longitude_deg, 0)};
  const EventSearchResult found = run_event_search(place, {});
  std::array<ProgramEvent, 8> out;
  for (std::size_t n = 0; n < out.size(); ++n) {
    const EventResult& e = found.events[n];
    out[n].morning = e.event_direction == EventDirection::morning;
    out[n].kind = static_cast<int>(index_of(e.kind));
    // An unsettled event has its time as a found one does.
    out[n].status = has_time(e.status)                      ? Status::found
                    : e.status == EventStatus::always_above ? Status::always_above
                                                            : Status::always_below;
    out[n].jd_ut1 = jd0 + (e.event_time_hours + 24 * day_offset(e.event_day)) / 24;
    out[n].trial_jd_ut1 = jd0 + e.event_ut_hours / 24;
  }
  return out;
}

// The ERFA altitude over the observer's day, sampled every five minutes from
// half a day before the upper transit to half a day after, with an hour more on
// each side for events near the lower transits.
struct ErfaDay {
  const ErfaObserver& sun;
  double transit = 0;
  std::vector<double> jd, altitude;

  static constexpr double sample_step = 5.0 / 1440;

  ErfaDay(const ErfaObserver& observer, double local_noon) : sun(observer) {
    transit = sun.upper_transit(local_noon);
    for (double t = transit - 0.5 - 1.0 / 24; t <= transit + 0.5 + 1.0 / 24 + 1e-9;
         t += sample_step) {
      jd.push_back(t);
      altitude.push_back(sun.altitude_deg(t));
    }
  }

  // The crossing of altitude h0 in the given direction nearest jd_near; NaN
  // when the day has none.
  double crossing_nearest(double h0, bool rising, double jd_near) const {
    double best = std::nan("");
    for (std::size_t i = 0; i + 1 < jd.size(); ++i) {
      const double a = altitude[i] - h0, b = altitude[i + 1] - h0;
      if (!(rising ? a < 0 && b >= 0 : a >= 0 && b < 0)) continue;
      const double t = sun.crossing(h0, jd[i], a, jd[i + 1], b);
      if (std::isnan(best) || std::fabs(t - jd_near) < std::fabs(best - jd_near)) best = t;
    }
    return best;
  }

  // The lowest (sign +1) or highest (sign -1) altitude in [from, to] and its
  // instant.
  std::pair<double, double> extreme(double from, double to, double sign) const {
    std::size_t best = 0;
    bool have = false;
    for (std::size_t i = 0; i < jd.size(); ++i) {
      if (jd[i] < from - 1e-9 || jd[i] > to + 1e-9) continue;
      if (!have || sign * altitude[i] < sign * altitude[best]) best = i, have = true;
    }
    const double a = std::max(from, jd[best] - sample_step);
    const double b = std::min(to, jd[best] + sample_step);
    // The ends of the interval count too (the extreme of a half day may lie there).
    double t = sun.golden_extreme(a, b, sign, 40), h = sun.altitude_deg(t);
    for (double end : {from, to}) {
      const double he = sun.altitude_deg(end);
      if (sign * he < sign * h) t = end, h = he;
    }
    return {h, t};
  }
};

// Mean and largest difference (minutes) overall, by |longitude| in 30-degree
// bands and by event.
struct Figures {
  struct Cell {
    double sum = 0, worst = 0;
    int count = 0;
    void add(double minutes) {
      sum += minutes;
      worst = std::max(worst, minutes);
      ++count;
    }
    double mean() const { return count ? sum / count : 0; }
  };
  Cell all;
  std::array<Cell, 4> by_event{};
  std::array<std::array<Cell, 4>, 6> by_band_event{};
  std::array<Cell, 6> by_band{};

  void add(double minutes, double longitude_deg, int kind) {
    const auto band =
        static_cast<std::size_t>(std::min(5, static_cast<int>(std::fabs(longitude_deg) / 30)));
    const auto k = static_cast<std::size_t>(kind);
    all.add(minutes);
    by_event[k].add(minutes);
    by_band[band].add(minutes);
    by_band_event[band][k].add(minutes);
  }

  void print(const char* title) const {
    std::printf("%s: %d events, mean |d| %.3f min, max %.3f min\n", title, all.count, all.mean(),
                all.worst);
    std::printf("  %-13s %-15s", "mean/max min", "all events");
    for (const char* name : event_kind_names) std::printf(" %-15s", name);
    std::printf("\n");
    auto row = [](const char* label, const Cell& whole, const std::array<Cell, 4>& cells) {
      std::printf("  %-13s %7.3f/%7.3f", label, whole.mean(), whole.worst);
      for (const Cell& c : cells) std::printf(" %7.3f/%7.3f", c.mean(), c.worst);
      std::printf("\n");
    };
    for (std::size_t b = 0; b < by_band.size(); ++b) {
      char label[32];
      std::snprintf(label, sizeof label, "|lon| %zu-%zu", 30 * b, 30 * (b + 1));
      row(label, by_band[b], by_band_event[b]);
    }
    row("all", all, by_event);
  }
};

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

// The program's Sun at a trial instant against ERFA's (TrialSunAgainstErfa):
// at most 2.5" in declination and 4.5" in Greenwich hour angle; the search
// stops within 0.1 s of time (1.5" of hour angle).
constexpr double declination_error_arcsec = 2.5;
constexpr double hour_angle_error_arcsec = 4.5 + 1.5;

TEST(RiseSetReference, EventTimesAlwaysAboveAndBelowAgainstLibnovaAndErfa) {
  Figures vs_libnova, vs_erfa, vs_erfa_steep;
  int libnova_missing = 0, found_without_erfa_crossing = 0, events = 0;
  int always_events = 0, always_marginal = 0;
  double worst_residual_arcsec = 0, worst_residual_share = 0, worst_always_arcmin = 0;
  double worst_always_tolerance_arcmin = 0, worst_time_share = 0;
  for (const Sample& s : seeded_samples(1000)) {
    const double jd0 = julian_day_at_0h(s);
    const double delta_t = ln_get_dynamical_time_diff(jd0);
    const ErfaObserver sun(jd0 - 1, 3, delta_t, s.latitude_deg, s.longitude_deg);
    const ErfaDay day(sun, jd0 + 0.5 - s.longitude_deg / 360);
    const double cos_lat = std::cos(s.latitude_deg * ERFA_DD2R);
    const auto where = [&](const ProgramEvent& e) {
      return testing::Message() << s.year << "-" << s.month << "-" << s.day << " lat "
                                << s.latitude_deg << " lon " << s.longitude_deg << " "
                                << event_kind_names[static_cast<std::size_t>(e.kind)]
                                << (e.morning ? " morning" : " evening");
    };

    for (const ProgramEvent& e : program_events(s, jd0, delta_t)) {
      const double h0 = event_altitude_deg[static_cast<std::size_t>(e.kind)];
      if (e.status != Status::found) {
        // The Sun's extreme over the half day of the event: the lowest for
        // ALWAYS ABOVE, the highest for ALWAYS BELOW.
        ++always_events;
        const bool above = e.status == Status::always_above;
        const auto [h, t] = e.morning ? day.extreme(day.transit - 0.5, day.transit, above ? 1 : -1)
                                      : day.extreme(day.transit, day.transit + 0.5, above ? 1 : -1);
        const double wrong_side_arcmin = (above ? h0 - h : h - h0) * 60;
        if (wrong_side_arcmin < 0) continue;
        // ERFA crosses h0: explained when the declination of the instant of the
        // extreme and of the trial instant differ by as much.
        ++always_marginal;
        const double tolerance_arcmin =
            (std::fabs(sun.declination_deg(t) - sun.declination_deg(e.trial_jd_ut1)) * 3600 +
             declination_error_arcsec) /
            60;
        worst_always_arcmin = std::max(worst_always_arcmin, wrong_side_arcmin);
        worst_always_tolerance_arcmin = std::max(worst_always_tolerance_arcmin, tolerance_arcmin);
        EXPECT_LE(wrong_side_arcmin, tolerance_arcmin)
            << where(e) << (above ? " ALWAYS ABOVE" : " ALWAYS BELOW");
        continue;
      }
      ++events;

      // The ERFA altitude at the program's instant is the event's altitude, to
      // within what the declination and equation of time of the trial instant
      // (up to half a day away) explain: the altitude moves by at most the
      // declination's change (times the cosine of the parallactic angle), and
      // by the equation of time's change in hour angle times cos(lat) cos(dec)
      // sin(H) / cos(altitude); 3" more for the second-order terms.
      const double residual_arcsec = std::fabs(sun.altitude_deg(e.jd_ut1) - h0) * 3600;
      const double explained_arcsec =
          std::fabs(sun.declination_deg(e.trial_jd_ut1) - sun.declination_deg(e.jd_ut1)) * 3600 +
          declination_error_arcsec +
          cos_lat / std::cos(h0 * ERFA_DD2R) *
              (std::fabs(sun.equation_of_time_change_arcsec(e.jd_ut1, e.trial_jd_ut1)) +
               hour_angle_error_arcsec) +
          1;
      EXPECT_LE(residual_arcsec, explained_arcsec) << where(e);
      worst_residual_arcsec = std::max(worst_residual_arcsec, residual_arcsec);
      worst_residual_share = std::max(worst_residual_share, residual_arcsec / explained_arcsec);

      const double nova = libnova_event(jd0, s, h0, e.morning, e.jd_ut1);
      if (std::isnan(nova) || std::fabs(nova - e.jd_ut1) > 0.125)
        ++libnova_missing;
      else
        vs_libnova.add(std::fabs(e.jd_ut1 - nova) * 1440, s.longitude_deg, e.kind);

      const double erfa = day.crossing_nearest(h0, e.morning, e.jd_ut1);
      if (std::isnan(erfa)) {
        // Grazing: ERFA's Sun does not reach h0 that half day; the residual
        // above bounds how far it stays from it.
        ++found_without_erfa_crossing;
        continue;
      }
      const double minutes = std::fabs(e.jd_ut1 - erfa) * 1440;
      vs_erfa.add(minutes, s.longitude_deg, e.kind);
      // The altitude's rate at the crossing, degrees per minute: at most 0.25
      // (the equator at the equinox), 0.05 at latitude 60 with the hour angle
      // 26 degrees from the meridian.
      const double rate =
          std::fabs(sun.altitude_deg(erfa + 0.5 / 1440) - sun.altitude_deg(erfa - 0.5 / 1440));
      if (rate >= 0.05) {
        vs_erfa_steep.add(minutes, s.longitude_deg, e.kind);
        // Where the crossing is steep, the time is off by the altitude the
        // trial instant explains at this rate, and 0.05 minute more.
        const double explained_minutes = explained_arcsec / 3600 / rate + 0.05;
        EXPECT_LE(minutes, explained_minutes) << where(e);
        worst_time_share = std::max(worst_time_share, minutes / explained_minutes);
      }
    }
  }
  vs_libnova.print("events vs libnova ln_get_solar_rst_horizon");
  vs_erfa.print("events vs the ERFA Sun's crossing of the altitude");
  vs_erfa_steep.print("the same, where the altitude changes by 0.05 degree a minute or more");
  std::printf(
      "1000 days at latitudes -89..89: %d events found; no libnova event within 3 h: %d; no ERFA "
      "crossing that half day: %d; ERFA altitude at the found instant off by at most %.1f\" "
      "(%.0f%% of what the trial instant's declination and equation of time explain); steep "
      "crossings off in time by at most %.0f%% of what that altitude explains\n",
      events, libnova_missing, found_without_erfa_crossing, worst_residual_arcsec,
      100 * worst_residual_share, 100 * worst_time_share);
  std::printf(
      "%d events ALWAYS ABOVE or BELOW; ERFA's Sun crosses the altitude that half day in %d, by "
      "at most %.2f' (the declination's change to the trial instant allows up to %.2f')\n",
      always_events, always_marginal, worst_always_arcmin, worst_always_tolerance_arcmin);

  EXPECT_GT(events, 5000);
  EXPECT_GT(always_events, 1000);
  EXPECT_LE(found_without_erfa_crossing, events / 200);
  EXPECT_LE(always_marginal, always_events / 50);
  EXPECT_LE(libnova_missing, events / 100);
  // Measured: 0.463 and 0.295 minutes.
  EXPECT_LE(vs_erfa.all.mean(), 0.55);
  EXPECT_LE(vs_erfa_steep.all.mean(), 0.35);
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
    const ErfaSun ref = erfa_apparent_sun(jd0 + f + delta_t / ERFA_DAYSEC);
    const double gha = eraAnp(eraGst94(jd0 + f, 0) - ref.ra_hours * 15 * ERFA_DD2R) * ERFA_DR2D;
    const double d_dec = std::fabs(sun.event_sun_dec_deg - ref.dec_deg) * 3600;
    double d_gha = std::fabs(sun.event_sun_gha_deg - gha);
    d_gha = std::min(d_gha, 360 - d_gha) * 3600;
    worst_dec = std::max(worst_dec, d_dec);
    worst_gha = std::max(worst_gha, d_gha);
    // Measured: 1.56" in declination, 3.30" (0.22 s of time) in hour angle.
    EXPECT_LT(d_dec, declination_error_arcsec)
        << s.year << "-" << s.month << "-" << s.day << " + " << f;
    EXPECT_LT(d_gha, 4.5) << s.year << "-" << s.month << "-" << s.day << " + " << f;
    EXPECT_LE(std::fabs(sun.event_equation_of_time_min), 20);
  }
  std::printf(
      "trial Sun vs ERFA, 500 instants 1900..2100: max |d dec| %.2f\", max |d GHA| %.2f\"\n",
      worst_dec, worst_gha);
}

// The interpolated ERFA Sun of the search above against ERFA itself.
TEST(RiseSetReference, InterpolatedErfaSunAgreesWithErfa) {
  std::mt19937_64 rng(89);
  std::uniform_real_distribution<double> jd(2433282.5, 2469807.5), within(0, 3);
  double worst = 0;
  for (int i = 0; i < 50; ++i) {
    const double first = std::floor(jd(rng)) + 0.5, delta_t = 60;
    const ErfaObserver sun(first, 3, delta_t, 47, 11);
    const double t = first + within(rng);
    const ErfaSun ref = erfa_apparent_sun(t + delta_t / ERFA_DAYSEC);
    const double gha = eraGst94(t, 0) - ref.ra_hours * 15 * ERFA_DD2R;
    worst = std::max(worst, std::fabs(sun.declination_deg(t) - ref.dec_deg) * 3600);
    worst = std::max(worst, std::fabs(eraAnpm(sun.greenwich_hour_angle(t) - gha)) * ERFA_DR2AS);
  }
  EXPECT_LT(worst, 1e-3);
}

}  // namespace
}  // namespace velmorand
