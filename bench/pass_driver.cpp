/*
 * Answers the observation dialog from a fixed script, computes one pass from it and keeps the
 * results in one static States object that the other functions share. The first call to reach
 * states() pays for the dialog and that pass; later calls only read it. The pass timers recompute
 * from the stored input and carry, while the event search and the screens start from the stored
 * outcome.
 */
#include "pass_driver.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/dialog.hpp"
#include "app/driver.hpp"
#include "app/pass.hpp"
#include "console/scripted_console.hpp"
#include "navigation/almanac.hpp"
#include "navigation/events.hpp"
#include "screens/screens.hpp"
#include "text/screen.hpp"

namespace velmorand::bench {

namespace {

// One reply per line, in the order the dialog asks. The same string stands in
// bench/observation.cpp; changing one alone would make them different observations.
constexpr const char* observation_answers =
    "2004\n9\n30\n12\n0\n0\nU\n64.57\n40\n0\nN\n75\n0\nW\n-5\nN\n";

struct States {
  ProgramState base;     // after the dialog, before any computation
  PassInput input;       // the pass's input from the dialog's answers
  PassOutcome computed;  // the whole pass
  ObservationFigures figures;
};

const States& states() {
  static const States s = [] {
    States x;
    x.base = initial_state({2004, 9, 30});
    ScriptedConsole console(observation_answers);
    run_observation_dialog(console, x.base.answers, x.base.dialog);
    x.input = pass_input(x.base.answers, false);
    x.computed = compute_pass(x.input, x.base.carry);
    const PassResult& r = x.computed.result;
    // Filled by position, so this order must match the fields of ObservationFigures.
    x.figures = {r.time.jde, r.input.delta_t_seconds, r.date_jd, r.input.latitude_deg,
                 r.input.longitude_deg};
    return x;
  }();
  return s;
}

}  // namespace

const ObservationFigures& observation() {
  return states().figures;
}

void compute_one_pass() {
  const States& s = states();
  PassOutcome pass = compute_pass(s.input, s.base.carry);
  benchmark::DoNotOptimize(pass);
  benchmark::ClobberMemory();
}

double time_one_pass_ns() {
  using clock = std::chrono::steady_clock;
  // The copies are made before t0, so neither they nor a first call's setup in states() counts in
  // the time.
  const PassInput input = states().input;
  const PassCarry carry = states().base.carry;
  const clock::time_point t0 = clock::now();
  PassOutcome pass = compute_pass(input, carry);
  // Inside the timed span, these keep the compiler from dropping a pass whose result is otherwise
  // unused.
  benchmark::DoNotOptimize(pass);
  benchmark::ClobberMemory();
  const clock::time_point t1 = clock::now();
  return std::chrono::duration<double, std::nano>(t1 - t0).count();
}

void search_events_once() {
  const PassResult& r = states().computed.result;
  const PassInput& o = r.input;
  const EventPlace place{.date = {o.date, o.delta_t_seconds},
                         .latitude_deg = o.latitude_deg,
                         .time_offset_hours = r.events.time_offset_hours};
  benchmark::DoNotOptimize(run_event_search(
      place, {.previous_event_time_hours = states().base.carry.previous_event_time_hours,
              .previous_zn_deg = r.events.passage.true_azimuth_deg}));
}

std::size_t write_three_screens() {
  static Screen screen;
  const PassResult& s = states().computed.result;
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
