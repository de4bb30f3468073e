// The same work done by two general astronomy libraries, ERFA and libnova.

#include <benchmark/benchmark.h>
#include <erfa.h>
#include <erfam.h>
#include <libnova/libnova.h>

#include <cmath>

#include "pass_driver.hpp"
#include "ring.hpp"

namespace velmorand::bench {
namespace {

// ---------------------------------------------------------------- ERFA

void BM_erfa_nut80(benchmark::State& st) {
  over_ring(st, [](const Instant& t) {
    double dpsi, deps;
    eraNut80(ERFA_DJ00, t.jde - ERFA_DJ00, &dpsi, &deps);
    benchmark::DoNotOptimize(dpsi);
    benchmark::DoNotOptimize(deps);
  });
}
BENCHMARK(BM_erfa_nut80);

void BM_erfa_gst94(benchmark::State& st) {
  over_ring(st, [](const Instant& t) {
    benchmark::DoNotOptimize(eraGst94(ERFA_DJ00, t.jd_ut1 - ERFA_DJ00));
  });
}
BENCHMARK(BM_erfa_gst94);

// The apparent geocentric Sun of date: the Earth's position and velocity
// (eraEpv00) at the instant and one light time earlier, annual aberration
// (eraAb), the precession-nutation matrix (eraPnm80), right ascension and
// declination (eraC2s).
void BM_erfa_sun_apparent_place(benchmark::State& st) {
  over_ring(st, [](const Instant& t) {
    const double d1 = ERFA_DJ00, d2 = t.jde - ERFA_DJ00;
    double pvh[2][3], pvb[2][3];
    eraEpv00(d1, d2, pvh, pvb);
    const double distance = eraPm(pvh[0]);
    double pvh_then[2][3], pvb_then[2][3];
    eraEpv00(d1, d2 - distance * ERFA_AULT / ERFA_DAYSEC, pvh_then, pvb_then);
    double sun_then[3], geocentric[3];
    eraPmp(pvb_then[0], pvh_then[0], sun_then);
    eraPmp(sun_then, pvb[0], geocentric);
    double r, direction[3], v[3];
    eraPn(geocentric, &r, direction);
    eraSxp(ERFA_AULT / ERFA_DAYSEC, pvb[1], v);
    double apparent[3];
    eraAb(direction, v, distance, std::sqrt(1 - eraPdp(v, v)), apparent);
    double npb[3][3], of_date[3];
    eraPnm80(d1, d2, npb);
    eraRxp(npb, apparent, of_date);
    double ra, dec;
    eraC2s(of_date, &ra, &dec);
    benchmark::DoNotOptimize(eraAnp(ra));
    benchmark::DoNotOptimize(dec);
  });
}
BENCHMARK(BM_erfa_sun_apparent_place);

// ---------------------------------------------------------------- libnova

constexpr double horizons[4] = {LN_SOLAR_STANDART_HORIZON, LN_SOLAR_CIVIL_HORIZON,
                                LN_SOLAR_NAUTIC_HORIZON, LN_SOLAR_ASTRONOMICAL_HORIZON};

ln_lnlat_posn observer() {
  ln_lnlat_posn o;
  o.lat = observation().latitude_deg;
  o.lng = observation().longitude_deg;  // east positive
  return o;
}

// Rise, transit and set of the Sun for the observation's date and place at the
// four horizons: the sunrise and sunset horizon and the three twilights.
void rst_four_horizons(ln_lnlat_posn& at) {
  for (double h : horizons) {
    ln_rst_time rst;
    benchmark::DoNotOptimize(ln_get_solar_rst_horizon(observation().date_jd_ut, &at, h, &rst));
    benchmark::DoNotOptimize(rst);
  }
}

void BM_nova_get_nutation(benchmark::State& st) {
  over_ring(st, [](const Instant& t) {
    ln_nutation nut;
    ln_get_nutation(t.jde, &nut);
    benchmark::DoNotOptimize(nut);
  });
}
BENCHMARK(BM_nova_get_nutation);

void BM_nova_apparent_sidereal_time(benchmark::State& st) {
  over_ring(st, [](const Instant& t) {
    benchmark::DoNotOptimize(ln_get_apparent_sidereal_time(t.jd_ut1));
  });
}
BENCHMARK(BM_nova_apparent_sidereal_time);

void BM_nova_solar_equ_coords(benchmark::State& st) {
  over_ring(st, [](const Instant& t) {
    ln_equ_posn pos;
    ln_get_solar_equ_coords(t.jde, &pos);
    benchmark::DoNotOptimize(pos);
  });
}
BENCHMARK(BM_nova_solar_equ_coords);

void BM_nova_rst_four_horizons(benchmark::State& st) {
  ln_lnlat_posn at = observer();
  for (auto _ : st) rst_four_horizons(at);
}
BENCHMARK(BM_nova_rst_four_horizons);

// The libnova calls that stand for one pass: nutation, apparent sidereal
// time, the Sun's place, and rise, transit and set at the four horizons.
void BM_nova_pass_equivalent(benchmark::State& st) {
  ln_lnlat_posn at = observer();
  over_ring(st, [&at](const Instant& t) {
    ln_nutation nut;
    ln_get_nutation(t.jde, &nut);
    benchmark::DoNotOptimize(nut);
    benchmark::DoNotOptimize(ln_get_apparent_sidereal_time(t.jd_ut1));
    ln_equ_posn pos;
    ln_get_solar_equ_coords(t.jde, &pos);
    benchmark::DoNotOptimize(pos);
    rst_four_horizons(at);
  });
}
BENCHMARK(BM_nova_pass_equivalent);

}  // namespace
}  // namespace velmorand::bench
