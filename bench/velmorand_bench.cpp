// Benchmarks of the whole pass and of its parts, the same work done by two
// general astronomy libraries (ERFA and libnova), and the arithmetic floor: the
// trigonometric calls one pass makes, replayed with their recorded arguments.
// After the run a table prints each figure with its peer ratios and the pass's
// ratio to the floor.
//
// Point functions (nutation, sidereal time, the Sun's place) cycle through a
// ring of instants 0.4173 days apart, ours and the peers alike: libnova keeps
// its last nutation and its last VSOP87 Earth position and answers a repeated
// instant from them, which would otherwise time a cache lookup.

#include <benchmark/benchmark.h>
#include <erfa.h>
#include <erfam.h>
#include <libnova/libnova.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/pass.hpp"
#include "app/state.hpp"
#include "console/screen.hpp"
#include "earth/nutation.hpp"
#include "navigation/events.hpp"
#include "sun/event_sidereal_time.hpp"
#include "sun/solar_elements.hpp"
#include "sun/solar_series.hpp"
#include "sun/sun_place.hpp"

namespace velmorand::bench {
AlmanacState observation_state();  // observation.cpp
}

namespace {

using velmorand::AlmanacState;

constexpr int ring_size = 64;
constexpr double ring_step_days = 0.4173;

struct Instant {
  double jd_ut1;
  double jde;
  double centuries_tdt;
};

struct Fixture {
  AlmanacState base;        // after the dialog, before any computation
  AlmanacState pre_events;  // after everything but the event search
  AlmanacState computed;    // after the whole pass
  std::vector<Instant> ring;
  double date_jd_ut = 0;  // 0 h UT of the observation's date
};

const Fixture& fixture() {
  static const Fixture f = [] {
    Fixture x;
    x.base = velmorand::bench::observation_state();
    x.pre_events = x.base;
    velmorand::compute_time_block(x.pre_events);
    velmorand::compute_observation(x.pre_events);
    velmorand::compute_meridian_block(x.pre_events);
    x.computed = x.base;
    velmorand::compute_pass(x.computed);
    const double dt_days = x.base.observation.delta_t_seconds / 86400;
    for (int k = 0; k < ring_size; ++k) {
      const double jde = x.computed.time.jde + k * ring_step_days;
      x.ring.push_back({jde - dt_days, jde, (jde - 2451545.0) / 36525.0});
    }
    x.date_jd_ut = x.computed.observation.date_jd;
    return x;
  }();
  return f;
}

// Runs body once per iteration on the ring's instants in turn, so that no
// result can be carried from one iteration to the next.
template <class Body>
void over_ring(benchmark::State& st, Body body) {
  const std::vector<Instant>& ring = fixture().ring;
  std::size_t i = 0;
  for (auto _ : st) {
    body(ring[i]);
    i = (i + 1) % ring.size();
  }
}

// ---------------------------------------------------------------- ours

void BM_whole_pass(benchmark::State& st) {
  const AlmanacState& base = fixture().base;
  for (auto _ : st) {
    AlmanacState s = base;
    velmorand::compute_pass(s);
    benchmark::DoNotOptimize(s);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_whole_pass);

void BM_solar_position_series(benchmark::State& st) {
  over_ring(st, [](const Instant& t) {
    benchmark::DoNotOptimize(velmorand::solar_position_series(t.jde));
  });
}
BENCHMARK(BM_solar_position_series);

void BM_compute_nutation(benchmark::State& st) {
  over_ring(st, [](const Instant& t) {
    benchmark::DoNotOptimize(velmorand::compute_nutation(t.centuries_tdt));
  });
}
BENCHMARK(BM_compute_nutation);

void BM_apparent_sidereal_time_at(benchmark::State& st) {
  over_ring(st, [](const Instant& t) {
    benchmark::DoNotOptimize(velmorand::apparent_sidereal_time_at(t.jd_ut1, t.jde));
  });
}
BENCHMARK(BM_apparent_sidereal_time_at);

// The Sun's apparent right ascension and declination of date from scratch:
// nutation, the orbital elements, the series and the place.
void BM_sun_apparent_place(benchmark::State& st) {
  over_ring(st, [](const Instant& t) {
    const velmorand::Nutation nut = velmorand::compute_nutation(t.centuries_tdt);
    const velmorand::SolarElements el =
        velmorand::compute_solar_elements(t.jde - 2451545.0, t.centuries_tdt);
    const velmorand::SolarSeries ser = velmorand::solar_position_series(t.jde);
    benchmark::DoNotOptimize(velmorand::compute_sun_place(
        ser.true_longitude_deg, el.sun_distance_au, nut.nutation_longitude_arcsec,
        nut.true_obliquity_deg, 0, 0, 0));
  });
}
BENCHMARK(BM_sun_apparent_place);

// The eight rise, set and twilight events of the observation, as the pass runs
// them (the carried trial time and the sight-reduction values as the meridian
// block leaves them).
void BM_event_search(benchmark::State& st) {
  const AlmanacState& s = fixture().pre_events;
  const velmorand::Observation& o = s.observation;
  const velmorand::EventDate date{o.obs_year, o.obs_month, o.obs_day, o.delta_t_seconds};
  for (auto _ : st) {
    benchmark::DoNotOptimize(
        velmorand::run_event_search(date, o.latitude_deg, s.events.time_offset_hours, s.event_table,
                                    s.events.previous_event_time_hours, s.true_azimuth_deg));
  }
}
BENCHMARK(BM_event_search);

// The text of the three screens from the computed state, each taken out of the
// screen as a flush takes it.
void BM_three_screens(benchmark::State& st) {
  const AlmanacState& s = fixture().computed;
  velmorand::Screen screen;
  std::size_t bytes = 0;
  for (auto _ : st) {
    velmorand::write_screen1(screen, s);
    std::string one = screen.take();
    velmorand::write_screen2(screen, s);
    std::string two = screen.take();
    velmorand::write_screen3(screen, s);
    std::string three = screen.take();
    bytes = one.size() + two.size() + three.size();
    benchmark::DoNotOptimize(one.data());
    benchmark::DoNotOptimize(two.data());
    benchmark::DoNotOptimize(three.data());
  }
  st.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_three_screens);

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

// Rise, transit and set of the Sun for the observation's date and place at the
// four horizons: the sunrise and sunset horizon and the three twilights.
void BM_nova_rst_four_horizons(benchmark::State& st) {
  const Fixture& f = fixture();
  ln_lnlat_posn observer;
  observer.lat = f.base.observation.latitude_deg;
  observer.lng = f.base.observation.longitude_deg;  // east positive
  const double horizons[4] = {LN_SOLAR_STANDART_HORIZON, LN_SOLAR_CIVIL_HORIZON,
                              LN_SOLAR_NAUTIC_HORIZON, LN_SOLAR_ASTRONOMICAL_HORIZON};
  for (auto _ : st) {
    for (double h : horizons) {
      ln_rst_time rst;
      benchmark::DoNotOptimize(ln_get_solar_rst_horizon(f.date_jd_ut, &observer, h, &rst));
      benchmark::DoNotOptimize(rst);
    }
  }
}
BENCHMARK(BM_nova_rst_four_horizons);

// The libnova calls that stand for one pass: nutation, apparent sidereal
// time, the Sun's place, and rise, transit and set at the four horizons.
void BM_nova_pass_equivalent(benchmark::State& st) {
  const Fixture& f = fixture();
  ln_lnlat_posn observer;
  observer.lat = f.base.observation.latitude_deg;
  observer.lng = f.base.observation.longitude_deg;
  const double horizons[4] = {LN_SOLAR_STANDART_HORIZON, LN_SOLAR_CIVIL_HORIZON,
                              LN_SOLAR_NAUTIC_HORIZON, LN_SOLAR_ASTRONOMICAL_HORIZON};
  over_ring(st, [&](const Instant& t) {
    ln_nutation nut;
    ln_get_nutation(t.jde, &nut);
    benchmark::DoNotOptimize(nut);
    benchmark::DoNotOptimize(ln_get_apparent_sidereal_time(t.jd_ut1));
    ln_equ_posn pos;
    ln_get_solar_equ_coords(t.jde, &pos);
    benchmark::DoNotOptimize(pos);
    for (double h : horizons) {
      ln_rst_time rst;
      benchmark::DoNotOptimize(ln_get_solar_rst_horizon(f.date_jd_ut, &observer, h, &rst));
      benchmark::DoNotOptimize(rst);
    }
  });
}
BENCHMARK(BM_nova_pass_equivalent);

// ---------------------------------------------------------------- the floor

// The calls of one pass, by function, as the counting build recorded them.
struct Recorded {
  std::vector<double> x, y;
};
std::map<std::string, Recorded> recorded_calls;

// The floor calls again, in the order the pass made them.
enum class Trig { sin, cos, tan, atan, atan2, asin, acos, sincos };
struct OrderedCall {
  Trig f;
  double x, y;
};
std::vector<OrderedCall> ordered_calls;

// The functions that make up the floor; the rest are listed for information.
const char* const floor_functions[] = {"sin",   "cos",  "tan",  "atan",
                                       "atan2", "asin", "acos", "sincos"};

bool in_floor(const std::string& name) {
  for (const char* f : floor_functions)
    if (name == f) return true;
  return false;
}

bool load_recorded_calls(const char* counter) {
  FILE* p = popen(counter, "r");
  if (p == nullptr) return false;
  char name[32];
  char line[256];
  while (std::fgets(line, sizeof line, p) != nullptr) {
    double x = 0, y = 0;
    const int n = std::sscanf(line, "%31s %la %la", name, &x, &y);
    if (n < 2) continue;
    Recorded& r = recorded_calls[name];
    r.x.push_back(x);
    if (n == 3) r.y.push_back(y);
    static const std::map<std::string, Trig> trig = {
        {"sin", Trig::sin},   {"cos", Trig::cos},      {"tan", Trig::tan},
        {"atan", Trig::atan}, {"atan2", Trig::atan2},  {"asin", Trig::asin},
        {"acos", Trig::acos}, {"sincos", Trig::sincos}};
    if (auto t = trig.find(name); t != trig.end()) ordered_calls.push_back({t->second, x, y});
  }
  return pclose(p) == 0 && !recorded_calls.empty();
}

double call(const OrderedCall& c, double dependency) {
  // Adding 0 x the previous result leaves the argument as it is (up to the sign
  // of a zero) but makes the call wait for the one before.
  const double x = c.x + 0 * dependency;
  switch (c.f) {
    case Trig::sin:
      return std::sin(x);
    case Trig::cos:
      return std::cos(x);
    case Trig::tan:
      return std::tan(x);
    case Trig::atan:
      return std::atan(x);
    case Trig::atan2:
      return std::atan2(x, c.y);
    case Trig::asin:
      return std::asin(x);
    case Trig::acos:
      return std::acos(x);
    case Trig::sincos: {
      double sn, cs;
      sincos(x, &sn, &cs);
      return sn + cs;
    }
  }
  return 0;
}

// For reference beside the floor: the pass's trigonometric calls in its own
// order, each waiting for the result of the one before, as a strictly serial
// computation would.
void BM_floor_chained(benchmark::State& st) {
  for (auto _ : st) {
    double r = 0;
    for (const OrderedCall& c : ordered_calls) r = call(c, r);
    benchmark::DoNotOptimize(r);
  }
}

// Calls visit with the replay of the floor function called name: a callable
// that runs every recorded call of it, in order, with its recorded arguments,
// and returns the last result. False for a name outside the floor.
template <class Visit>
bool visit_replay(const std::string& name, const Recorded& r, Visit&& visit) {
  const Recorded* rp = &r;
  auto one = [rp](auto f) {
    return [rp, f] {
      double last = 0;
      for (double x : rp->x) {
        last = f(x);
        benchmark::DoNotOptimize(last);
      }
      return last;
    };
  };
  if (name == "sin") return visit(one([](double x) { return std::sin(x); })), true;
  if (name == "cos") return visit(one([](double x) { return std::cos(x); })), true;
  if (name == "tan") return visit(one([](double x) { return std::tan(x); })), true;
  if (name == "atan") return visit(one([](double x) { return std::atan(x); })), true;
  if (name == "asin") return visit(one([](double x) { return std::asin(x); })), true;
  if (name == "acos") return visit(one([](double x) { return std::acos(x); })), true;
  if (name == "sincos")
    return visit(one([](double x) {
             double sn, cs;
             sincos(x, &sn, &cs);
             return sn + cs;
           })),
           true;
  if (name == "atan2")
    return visit([rp] {
             double last = 0;
             for (std::size_t k = 0; k < rp->x.size(); ++k) {
               last = std::atan2(rp->x[k], rp->y[k]);
               benchmark::DoNotOptimize(last);
             }
             return last;
           }),
           true;
  return false;
}

// The whole floor once, function by function, as the per-function benchmarks
// below replay it.
double replay_floor_once() {
  double sink = 0;
  for (const auto& [name, r] : recorded_calls)
    visit_replay(name, r, [&sink](auto replay) { sink += replay(); });
  return sink;
}

// A pass and the floor measured alternately, so that both meet the machine in
// the same state and their ratio holds while its speed drifts. Reports the
// pass's time as the iteration time and the floor beside it.
void BM_pass_and_floor_paired(benchmark::State& st) {
  using clock = std::chrono::steady_clock;
  const AlmanacState& base = fixture().base;
  double pass_ns = 0;
  double floor_ns = 0;
  for (auto _ : st) {
    AlmanacState s = base;
    const clock::time_point t0 = clock::now();
    velmorand::compute_pass(s);
    benchmark::DoNotOptimize(s);
    benchmark::ClobberMemory();
    const clock::time_point t1 = clock::now();
    benchmark::DoNotOptimize(replay_floor_once());
    const clock::time_point t2 = clock::now();
    const double pass = std::chrono::duration<double, std::nano>(t1 - t0).count();
    pass_ns += pass;
    floor_ns += std::chrono::duration<double, std::nano>(t2 - t1).count();
    st.SetIterationTime(pass * 1e-9);
  }
  st.counters["floor_ns"] = benchmark::Counter(floor_ns, benchmark::Counter::kAvgIterations);
  st.counters["pass_per_floor"] = floor_ns > 0 ? pass_ns / floor_ns : 0;
}

// One benchmark per recorded floor function: every recorded call of it, in
// order, with its recorded arguments.
void register_floor_benchmarks() {
  benchmark::RegisterBenchmark("BM_floor_chained", BM_floor_chained);
  benchmark::RegisterBenchmark("BM_pass_and_floor_paired", BM_pass_and_floor_paired)
      ->UseManualTime();
  for (const auto& [name, r] : recorded_calls) {
    const std::string bm = "BM_floor_" + name;
    visit_replay(name, r, [&bm](auto replay) {
      benchmark::RegisterBenchmark(bm.c_str(), [replay](benchmark::State& st) {
        for (auto _ : st) benchmark::DoNotOptimize(replay());
      });
    });
  }
}

// ---------------------------------------------------------------- the table

// The console reporter, keeping each benchmark's median real time (ns).
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  explicit MedianReporter(OutputOptions o) : ConsoleReporter(o) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      const std::string name = r.run_name.function_name;
      if (r.run_type == Run::RT_Aggregate) {
        if (r.aggregate_name == "median") {
          medians_[name] = nanoseconds(r);
          for (const auto& [key, c] : r.counters) median_counters_[name + "/" + key] = c.value;
        }
      } else {
        samples_[name].push_back(nanoseconds(r));
        for (const auto& [key, c] : r.counters)
          counter_samples_[name + "/" + key].push_back(c.value);
      }
    }
  }

  // Median real time per iteration in ns, or a negative value when not run.
  double median(const std::string& name) const {
    if (auto m = medians_.find(name); m != medians_.end()) return m->second;
    return median_of(samples_, name);
  }

  // Median of a benchmark's counter, or a negative value when not run.
  double median_counter(const std::string& name, const std::string& key) const {
    if (auto m = median_counters_.find(name + "/" + key); m != median_counters_.end())
      return m->second;
    return median_of(counter_samples_, name + "/" + key);
  }

 private:
  static double nanoseconds(const Run& r) {
    double scale = 1;
    switch (r.time_unit) {
      case benchmark::kNanosecond:
        scale = 1;
        break;
      case benchmark::kMicrosecond:
        scale = 1e3;
        break;
      case benchmark::kMillisecond:
        scale = 1e6;
        break;
      case benchmark::kSecond:
        scale = 1e9;
        break;
    }
    return r.GetAdjustedRealTime() * scale;
  }
  static double median_of(const std::map<std::string, std::vector<double>>& all,
                          const std::string& name) {
    auto s = all.find(name);
    if (s == all.end() || s->second.empty()) return -1;
    std::vector<double> v = s->second;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }
  std::map<std::string, double> medians_;
  std::map<std::string, std::vector<double>> samples_;
  std::map<std::string, double> median_counters_;
  std::map<std::string, std::vector<double>> counter_samples_;
};

std::string figure(double ns) {
  char buf[32];
  if (ns < 0) return "n/a";
  if (ns >= 1e5)
    std::snprintf(buf, sizeof buf, "%.1f us", ns / 1e3);
  else
    std::snprintf(buf, sizeof buf, "%.1f ns", ns);
  return buf;
}

std::string ratio(double ours, double peer) {
  char buf[32];
  if (ours < 0 || peer <= 0) return "n/a";
  std::snprintf(buf, sizeof buf, "%.3f", ours / peer);
  return buf;
}

void print_row(const char* what, double ours, double erfa, double nova) {
  std::printf("%-34s %12s %12s %9s %12s %9s\n", what, figure(ours).c_str(), figure(erfa).c_str(),
              ratio(ours, erfa).c_str(), figure(nova).c_str(), ratio(ours, nova).c_str());
}

void print_table(const MedianReporter& r) {
  auto m = [&r](const char* name) { return r.median(name); };
  std::printf("\nMedian real time per call; ratio = ours / peer (below 1: ours is faster)\n");
  std::printf("%-34s %12s %12s %9s %12s %9s\n", "work", "ours", "ERFA", "ratio", "libnova",
              "ratio");
  print_row("nutation", m("BM_compute_nutation"), m("BM_erfa_nut80"), m("BM_nova_get_nutation"));
  print_row("apparent sidereal time", m("BM_apparent_sidereal_time_at"), m("BM_erfa_gst94"),
            m("BM_nova_apparent_sidereal_time"));
  print_row("Sun's apparent place of date", m("BM_sun_apparent_place"),
            m("BM_erfa_sun_apparent_place"), m("BM_nova_solar_equ_coords"));
  print_row("  solar_position_series alone", m("BM_solar_position_series"), -1, -1);
  print_row("events (8) / rst at 4 horizons", m("BM_event_search"), -1,
            m("BM_nova_rst_four_horizons"));
  print_row("whole pass / libnova equivalent", m("BM_whole_pass"), -1,
            m("BM_nova_pass_equivalent"));
  print_row("text of the three screens", m("BM_three_screens"), -1, -1);

  std::printf("\nArithmetic floor: the trigonometric calls of one pass, replayed\n");
  std::printf("%-10s %8s %14s %14s\n", "function", "calls", "per call", "all calls");
  double floor_ns = 0;
  bool complete = true;
  for (const auto& [name, rec] : recorded_calls) {
    if (!in_floor(name)) continue;
    const double t = m(("BM_floor_" + name).c_str());
    if (t < 0) complete = false;
    floor_ns += std::max(t, 0.0);
    char per[32];
    std::snprintf(per, sizeof per, "%.2f ns", t / rec.x.size());
    std::printf("%-10s %8zu %14s %14s\n", name.c_str(), rec.x.size(), t < 0 ? "n/a" : per,
                figure(t).c_str());
  }
  std::printf("%-10s %8s %14s %14s\n", "floor", "", "",
              complete ? figure(floor_ns).c_str() : "n/a");
  for (const auto& [name, rec] : recorded_calls)
    if (!in_floor(name))
      std::printf("  (not in the floor: %zu calls of %s)\n", rec.x.size(), name.c_str());
  const double pass = m("BM_whole_pass");
  const double chained = m("BM_floor_chained");
  std::printf("(the same calls in the pass's order, each waiting for the one before: %s)\n",
              figure(chained).c_str());
  std::printf("\nwhole pass %s, floor %s: pass / floor = %s (goal: at most 1.3)\n",
              figure(pass).c_str(), complete ? figure(floor_ns).c_str() : "n/a",
              complete ? ratio(pass, floor_ns).c_str() : "n/a");
  const double paired_pass = m("BM_pass_and_floor_paired");
  const double paired_floor = r.median_counter("BM_pass_and_floor_paired", "floor_ns");
  const double paired_ratio = r.median_counter("BM_pass_and_floor_paired", "pass_per_floor");
  char paired[32] = "n/a";
  if (paired_ratio > 0) std::snprintf(paired, sizeof paired, "%.3f", paired_ratio);
  std::printf("measured alternately, pass %s and floor %s: pass / floor = %s\n",
              figure(paired_pass).c_str(), figure(paired_floor).c_str(), paired);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  fixture();
  if (!load_recorded_calls(VELMORAND_TRIG_COUNT)) {
    std::fprintf(stderr, "velmorand_bench: no call record from %s\n", VELMORAND_TRIG_COUNT);
    return 1;
  }
  register_floor_benchmarks();
  MedianReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::fflush(stdout);
  print_table(reporter);
  benchmark::Shutdown();
  return 0;
}
