// The observation every benchmark and the call count work on: the real dialog
// answered once through a scripted console.

#include "app/dialog.hpp"
#include "app/driver.hpp"
#include "app/state.hpp"
#include "console/scripted_console.hpp"

namespace velmorand::bench {

// 2004 September 30, 12:00:00 UT1, Delta T 64.57 s, 40 N 75 W, zone -5, no
// daylight saving.
extern const char* const observation_answers =
    "2004\n9\n30\n12\n0\n0\nU\n64.57\n40\n0\nN\n75\n0\nW\n-5\nN\n";

AlmanacState observation_state() {
  AlmanacState state = initial_state({2004, 9, 30});
  ScriptedConsole console(observation_answers);
  run_observation_dialog(console, state.observation, state.dialog);
  return state;
}

}  // namespace velmorand::bench
