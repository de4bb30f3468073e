#include "sun/solar_series.hpp"

#include <array>
#include <cmath>

#include "timescales/angles.hpp"
#include "timescales/constants.hpp"

namespace velmorand {

namespace {

// One periodic term of a planetary group: C x cos(K +- j x planet -+ i x g).
struct PerturbationTerm {
  double k_deg;     // K, degrees
  double j;         // multiple of the planet's mean anomaly
  double i;         // multiple of the Sun's mean anomaly g
  double c_arcsec;  // C, seconds of arc
};

// Venus terms, each C x cos(K + j x V - i x g).
constexpr std::array<PerturbationTerm, 12> venus_terms{{
    {299.1017, 1, 1, 4.838},
    {148.9, 2, 1, 0.116},
    {148.3133, 2, 2, 5.526},
    {315.9433, 2, 3, 2.5},
    {177.71, 3, 3, 0.666},
    {345.2533, 3, 4, 1.559},
    {318.15, 3, 5, 1.024},
    {206.2, 4, 4, 0.21},
    {195.4, 4, 5, 0.144},
    {343.8, 4, 6, 0.152},
    {195.3, 5, 7, 0.123},
    {359.6, 5, 8, 0.154},
}};

// Mars terms, each C x cos(K - j x Ma + i x g).
constexpr std::array<PerturbationTerm, 11> mars_terms{{
    {217.7, 1, 1, 0.273},
    {343.8883, 2, 2, 2.043},
    {200.4017, 2, 1, 1.77},
    {294.2, 3, 3, 0.129},
    {338.8, 3, 2, 0.425},
    {105.18, 4, 3, 0.5},
    {334.06, 4, 2, 0.585},
    {100.8, 5, 3, 0.204},
    {227.4, 6, 4, 0.154},
    {96.3, 6, 3, 0.101},
    {222.7, 7, 4, 0.106},
}};

// Jupiter terms, each C x cos(K - j x J + i x g).
constexpr std::array<PerturbationTerm, 7> jupiter_terms{{
    {179.5317, 1, 1, 7.208},
    {263.2167, 1, 0, 2.6},
    {87.145, 2, 2, 2.731},
    {109.4933, 2, 1, 1.61},
    {170.5, 3, 3, 0.164},
    {82.65, 3, 2, 0.556},
    {98.5, 3, 1, 0.21},
}};

// Saturn terms, each C x cos(K - j x S + i x g).
constexpr std::array<PerturbationTerm, 4> saturn_terms{{
    {100.58, 1, 1, 0.419},
    {269.46, 1, 0, 0.32},
    {290.6, 2, 2, 0.108},
    {293.6, 2, 1, 0.112},
}};

static_assert(venus_terms.size() + mars_terms.size() + jupiter_terms.size() + saturn_terms.size() +
                      4 + 3 ==
                  41,
              "41 perturbation terms");

// Sine and cosine of an angle in degrees, multiplied by pi/180 as the series says.
double sin_series(double deg) {
  return std::sin(deg * rad_per_deg);
}
double cos_series(double deg) {
  return std::cos(deg * rad_per_deg);
}

// Venus's sign pattern: K + j x V - i x g.
template <std::size_t n>
double venus_sum(const std::array<PerturbationTerm, n>& terms, double v, double g) {
  double sum = 0;
  for (const PerturbationTerm& t : terms)
    sum = sum + t.c_arcsec * cos_series(t.k_deg + t.j * v - t.i * g);
  return sum;
}

// The outer planets' sign pattern: K - j x P + i x g.
template <std::size_t n>
double outer_sum(const std::array<PerturbationTerm, n>& terms, double p, double g) {
  double sum = 0;
  for (const PerturbationTerm& t : terms)
    sum = sum + t.c_arcsec * cos_series(t.k_deg - t.j * p + t.i * g);
  return sum;
}

constexpr double circle_arcsec = 1296000;  // 360 degrees

}  // namespace

double bring_series_longitude_into_range(double longitude_arcsec) {
  double l = longitude_arcsec + 2 * circle_arcsec;
  if (!std::isfinite(l)) return l;
  constexpr double max_turns = 1e6;
  if (l > (max_turns + 1) * circle_arcsec) {
    l = std::fmod(l, circle_arcsec);
    if (l == 0) l = circle_arcsec;
  }
  while (l > circle_arcsec) l = l - circle_arcsec;
  return l;
}

SolarSeriesTerms solar_series_terms(double jde) {
  SolarSeriesTerms s;

  // 1. Time arguments from 1900 January 0.5 (J1900.0).
  s.n_days = jde - j1900_jd;
  s.t_centuries = s.n_days / days_per_julian_century;
  const double n = s.n_days;
  const double t = s.t_centuries;
  const double t2 = t * t;
  const double t3 = t * t * t;

  // 2. Mean longitude, reduced, then in seconds of arc.
  s.mean_longitude_arcsec =
      normalize_degrees(279.696678 + 36000.768925 * t + 0.0003025 * t2) * 3600;
  double l = s.mean_longitude_arcsec;

  // 3. Mean anomaly g.
  s.mean_anomaly_deg =
      normalize_degrees(358.475844 + 35999.04975 * t - 0.00015 * t2 - 0.0000033 * t3);
  const double g = s.mean_anomaly_deg;

  // 4. Equation of centre, seconds of arc.
  s.equation_of_centre_arcsec = (6910.056 - 17.2404 * t - 0.0504 * t2) * sin_series(g) +
                                (72.3384 - 0.36 * t) * sin_series(2 * g) +
                                1.0548 * sin_series(3 * g);
  l = l + s.equation_of_centre_arcsec;

  // 5. Mean anomalies of the perturbing bodies, each reduced at the end.
  s.venus_deg = normalize_degrees(212.45 + 0.0054070636650308 * n +
                                  360 * fractional_part(0.004435318275154 * n));
  s.mars_deg = normalize_degrees(normalize_degrees(19139.8585 * t) + 319.529425);
  s.jupiter_deg = normalize_degrees(225.28 + 0.0830823545516769 * n +
                                    0.361111111111111 * sin_degrees(133.775 + 39.804 * t));
  s.saturn_deg = normalize_degrees(normalize_degrees(1221.794 * t) + 175.6);
  s.moon_elongation_deg = normalize_degrees(350.737486 + 0.00840832900752909 * n +
                                            360 * fractional_part(0.0338398357289528 * n));
  s.moon_anomaly_deg = normalize_degrees(296.104608 + 0.00544419186858316 * n +
                                         360 * fractional_part(0.0362765229295003 * n));
  const double d = s.moon_elongation_deg;
  const double a = s.moon_anomaly_deg;

  // 6. Perturbation groups, each from 0 in table order, added to L in order.
  s.venus_arcsec = venus_sum(venus_terms, s.venus_deg, g);
  s.mars_arcsec = outer_sum(mars_terms, s.mars_deg, g);
  s.jupiter_arcsec = outer_sum(jupiter_terms, s.jupiter_deg, g);
  s.saturn_arcsec = outer_sum(saturn_terms, s.saturn_deg, g);

  double moon = 0;
  moon = moon + 6.5 * sin_series(d);
  moon = moon + 0.177 * sin_series(d + a);
  moon = moon - 0.424 * sin_series(d - a);
  moon = moon + 0.172 * sin_series(d - g);
  s.moon_arcsec = moon;

  double long_period = 0;
  long_period = long_period + (1.882 - 0.016 * t) * sin_series(57.24 + 150.27 * t);
  long_period = long_period + 6.4 * sin_series(231.19 + 20.2 * t);
  long_period = long_period + 0.266 * sin_series(31.8 + 119 * t);
  s.long_period_arcsec = long_period;

  l = l + s.venus_arcsec;
  l = l + s.mars_arcsec;
  l = l + s.jupiter_arcsec;
  l = l + s.saturn_arcsec;
  l = l + s.moon_arcsec;
  l = l + s.long_period_arcsec;

  // 7. Into 0 < L <= 1296000.
  l = bring_series_longitude_into_range(l);

  // 8. Constant correction; the true longitude.
  l = l + 0.5;
  s.result.true_longitude_deg = l / 3600;

  // 9. Aberration.
  l = l - 20.5;

  // 10. Longitude of the Moon's node, not reduced again.
  s.node_deg = 259.183275 - normalize_degrees(1934.142008 * t);

  // 11. Nutation in longitude; the apparent longitude.
  l = l - 17.2 * sin_series(s.node_deg);
  s.result.apparent_longitude_deg = l / 3600;

  // 12. Obliquity.
  s.result.obliquity_deg = 23.452294 - 0.0130125 * t + 9.2 * cos_series(s.node_deg) / 3600;
  return s;
}

SolarSeries solar_position_series(double jde) {
  return solar_series_terms(jde).result;
}

}  // namespace velmorand
