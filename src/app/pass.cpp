/*
 * Runs one pass in a straight line over the caller's ProgramState: the dialog fills the answers,
 * compute_pass turns them into a result, and the screens print that result, each held by a wait.
 */
#include "app/pass.hpp"

#include "console/entry_fields.hpp"
#include "screens/screens.hpp"

namespace velmorand {

bool run_pass(Console& console, ProgramState& state) {
  Screen& screen = console.screen();
  const RunSettings& settings = state.settings;
  run_observation_dialog(console, state.answers, state.dialog,
                         {.sextant_sight = settings.sextant_sight});
  const PassOutcome pass =
      compute_pass(pass_input(state.answers, settings.sextant_sight), state.carry, settings.pass);
  // Stored before the first wait, so the next pass's compute_pass starts from this pass's carry.
  state.carry = pass.carry;

  write_screen1(screen, pass.result);
  screen.end_line();
  continue_wait(console, "  PRESS 'Y' TO CONTINUE");

  write_screen2(screen, pass.result);
  screen.end_line();
  continue_wait(console, "   PRESS 'Y' TO CONTINUE");

  if (pass.result.sextant_sight) {
    write_sight_screen(screen, pass.result);
    screen.end_line();
    continue_wait(console, "   PRESS 'Y' TO CONTINUE");  // as after screen 2, laid out alike
  }

  write_screen3(screen, pass.result);
  screen.end_line();
  return do_again_wait(console, "   PRESS 'Y' TO DO AGAIN, OR 'N' TO QUIT");
}

}  // namespace velmorand
