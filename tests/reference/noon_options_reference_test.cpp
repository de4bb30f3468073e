// --noon through the real program against ERFA: the Sun's upper transit at a
// vessel sailing a rhumb line from --lat and --lon at the instant of --date
// and --time (or from --date's 0 h of zone time) with --course and --speed,
// found by a root-find of ERFA's hour angle at the moving observer (eraGmst82
// with the interpolated equation of the equinoxes and right ascension of
// ErfaObserver, the longitude moved by the textbook Mercator sailing), within
// a minute of time; its zone time the UT1 plus the zone in force; with --date
// alone the noon of that zone date. The largest difference is printed.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "e2e/process.hpp"
#include "reference/erfa_observer.hpp"
#include "support/json_reading.hpp"
#include "support/text_parts.hpp"

namespace velmorand {
namespace {

// The textbook Mercator sailing (Bowditch), as the fix's reference test
// writes it: l = D cos C, DLo = m tan C, parallel sailing within 1e-6 of
// east or west. Degrees, miles.
void textbook_rhumb(double& lat, double& lon, double course_deg, double distance_nm) {
  const double c = course_deg * ERFA_DD2R, d = distance_nm / 60 * ERFA_DD2R;
  const double phi1 = lat * ERFA_DD2R, phi2 = phi1 + d * std::cos(c);
  const double dlon = std::fabs(std::cos(c)) > 1e-6
                          ? (std::log(std::tan(ERFA_DPI / 4 + phi2 / 2)) -
                             std::log(std::tan(ERFA_DPI / 4 + phi1 / 2))) *
                                std::tan(c)
                          : d * std::sin(c) / std::cos((phi1 + phi2) / 2);
  lat = phi2 * ERFA_DR2D;
  lon = std::remainder(lon + dlon * ERFA_DR2D, 360.0);
}

std::string decimal(double x) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, x).ptr);
}

double jd_of(const std::string& date, double hours) {
  int y = 0, m = 0, d = 0;
  EXPECT_EQ(std::sscanf(date.c_str(), "%d-%d-%d", &y, &m, &d), 3) << date;
  double djm0, djm;
  EXPECT_EQ(eraCal2jd(y, m, d, &djm0, &djm), 0) << date;
  return djm0 + djm + hours / 24;
}

TEST(NoonOptionsReference, TheTransitAtTheMovingDrAgainstErfa) {
  std::mt19937_64 rng(20260621);
  std::uniform_real_distribution<double> u(0, 1);
  // 2017 to 2024: no leap second, TT - UTC = 69.184 s with UT1 taken as UTC.
  constexpr double delta_t = 69.184;
  double worst_s = 0;
  int runs = 0;
  for (int i = 0; i < 60; ++i) {
    const double jd0 = std::floor(2457754.5 + u(rng) * 2900) + 0.5;  // a 0 h
    int iy, im, id;
    double fd;
    eraJd2cal(jd0, 0, &iy, &im, &id, &fd);
    char date[32];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", iy, im, id);
    const double lat0 = -60 + 120 * u(rng), lon0 = -180 + 360 * u(rng);
    const double course = std::round(3600 * u(rng)) / 10, speed = std::round(250 * u(rng)) / 10;
    const bool date_alone = i % 2 == 0;
    const long start_s = std::lround(86399 * u(rng));
    std::vector<std::string> args = {"--noon",
                                     "--format=json",
                                     "--lat=" + decimal(lat0),
                                     "--lon=" + decimal(lon0),
                                     "--date=" + std::string(date),
                                     "--delta-t=69.184",
                                     "--course=" + decimal(course),
                                     "--speed=" + decimal(speed)};
    if (!date_alone) {
      char time[32];
      std::snprintf(time, sizeof time, "%ld:%02ld:%02ld", start_s / 3600, start_s / 60 % 60,
                    start_s % 60);
      args.push_back(std::string("--time=") + time);
    }
    const test::ProcessResult r = test::run_program_piped("", 20, VELMORAND_BINARY, args);
    ASSERT_EQ(r.status, 0) << test::joined(args) << r.err;
    const rapidjson::Document j = test::parse_json(r.out);
    const double zone = test::json_number(j, "/noon/zone_in_force_h");
    // The start: the time given, or 0 h of the date in the zone (the
    // dialog's zone from the longitude, with no --zone).
    const double jd_start = date_alone ? jd0 - zone / 24 : jd0 + start_s / 86400.0;
    // The dialog's zone from the longitude the search starts from.
    EXPECT_EQ(zone, std::floor(lon0 / 15 + 0.5)) << lon0;
    const auto position_at = [&](double jd) {
      double lat = lat0, lon = lon0;
      textbook_rhumb(lat, lon, course, speed * (jd - jd_start) * 24);
      return std::array<double, 2>{lat, lon};
    };
    const ErfaObserver sky(jd_start - 0.5, 3, delta_t, 0, 0);
    const auto lha = [&](double jd) {
      return eraAnpm(sky.greenwich_hour_angle(jd) + position_at(jd)[1] * ERFA_DD2R);
    };
    // Half-hour steps to the first upward crossing of 0, then bisection.
    double lo = jd_start, f_lo = lha(lo), hi = lo;
    for (int step = 0; step < 60; ++step) {
      hi = lo + 1.0 / 48;
      const double f_hi = lha(hi);
      if (f_lo < 0 && f_hi >= 0 && f_hi - f_lo < 1) break;
      lo = hi, f_lo = f_hi;
    }
    for (int k = 0; k < 60; ++k) {
      const double mid = (lo + hi) / 2;
      (lha(mid) < 0 ? lo : hi) = mid;
    }
    const double erfa = (lo + hi) / 2;
    const double program =
        jd_of(test::json_text(j, "/noon/ut1_date"), test::json_number(j, "/noon/ut1_h"));
    const double diff_s = (program - erfa) * ERFA_DAYSEC;
    worst_s = std::max(worst_s, std::fabs(diff_s));
    EXPECT_LT(std::fabs(diff_s), 60) << test::joined(args);
    // The DR at the transit: the rhumb line's.
    const std::array<double, 2> at = position_at(erfa);
    EXPECT_NEAR(test::json_number(j, "/noon/dr/latitude_deg"), at[0], 0.01 / 60);
    EXPECT_NEAR(std::remainder(test::json_number(j, "/noon/dr/longitude_deg") - at[1], 360.0), 0,
                0.01 / 60 / std::cos(at[0] * ERFA_DD2R));
    // Zone time: UT1 plus the zone; with --date alone, the noon of that date.
    const double zone_jd =
        jd_of(test::json_text(j, "/noon/date"), test::json_number(j, "/noon/zone_time_h"));
    EXPECT_NEAR((zone_jd - program) * 24, zone, 1e-6) << test::joined(args);
    if (date_alone) {
      EXPECT_EQ(test::json_text(j, "/noon/date"), date) << test::joined(args);
    }
    ++runs;
  }
  std::printf(
      "--noon at the moving DR, %d runs of the program: largest difference from ERFA's "
      "transit %.2f s (limit 60)\n",
      runs, worst_s);
}

}  // namespace
}  // namespace velmorand
