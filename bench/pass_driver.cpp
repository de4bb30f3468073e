#include "pass_driver.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/dialog.hpp"
#include "app/driver.hpp"
#include "app/pass.hpp"
#include "app/state.hpp"
#include "console/screen.hpp"
#include "console/scripted_console.hpp"
#include "navigation/events.hpp"

namespace velmorand::bench {

namespace {

constexpr const char* observation_answers =
    "2004\n9\n30\n12\n0\n0\nU\n64.57\n40\n0\nN\n75\n0\nW\n-5\nN\n";

struct States {
  AlmanacState base;        // after the dialog, before any computation
  AlmanacState pre_events;  // after everything but the event search
  AlmanacState computed;    // after the whole pass
  ObservationFigures figures;
};

const States& states() {
  static const States s = [] {
    States x;
    x.base = initial_state({2004, 9, 30});
    ScriptedConsole console(observation_answers);
    run_observation_dialog(console, x.base.observation, x.base.dialog);
    x.pre_events = x.base;
    compute_time_block(x.pre_events);
    compute_observation(x.pre_events);
    compute_meridian_block(x.pre_events);
    x.computed = x.base;
    compute_pass(x.computed);
    const Observation& o = x.computed.observation;
    x.figures = {x.computed.time.jde, o.delta_t_seconds, o.date_jd, o.latitude_deg,
                 o.longitude_deg};
    return x;
  }();
  return s;
}

}  // namespace

const ObservationFigures& observation() {
  return states().figures;
}

void compute_one_pass() {
  AlmanacState s = states().base;
  compute_pass(s);
  benchmark::DoNotOptimize(s);
  benchmark::ClobberMemory();
}

double time_one_pass_ns() {
  using clock = std::chrono::steady_clock;
  AlmanacState s = states().base;
  const clock::time_point t0 = clock::now();
  compute_pass(s);
  benchmark::DoNotOptimize(s);
  benchmark::ClobberMemory();
  const clock::time_point t1 = clock::now();
  return std::chrono::duration<double, std::nano>(t1 - t0).count();
}

void search_events_once() {
  const AlmanacState& s = states().pre_events;
  const Observation& o = s.observation;
  const EventDate date{o.obs_year, o.obs_month, o.obs_day, o.delta_t_seconds};
  benchmark::DoNotOptimize(run_event_search(date, o.latitude_deg, s.events.time_offset_hours,
                                            s.event_table, s.events.previous_event_time_hours,
                                            s.true_azimuth_deg));
}

std::size_t write_three_screens() {
  static Screen screen;
  const AlmanacState& s = states().computed;
  write_screen1(screen, s);
  std::string one = screen.take();
  write_screen2(screen, s);
  std::string two = screen.take();
  write_screen3(screen, s);
  std::string three = screen.take();
  benchmark::DoNotOptimize(one.data());
  benchmark::DoNotOptimize(two.data());
  benchmark::DoNotOptimize(three.data());
  return one.size() + two.size() + three.size();
}

}  // namespace velmorand::bench
