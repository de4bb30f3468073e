// Test support; compiled into the test binary.
#include "support/observation_fixture.hpp"

#include "app/dialog.hpp"
#include "app/pass.hpp"
#include "console/scripted_console.hpp"
#include "screens/screens.hpp"

namespace velmorand::test {

// The order of this list is the order in which the dialog reads its lines; an empty answer still
// gives a line, so the later ones stay in step.
std::string Answers::script() const {
  std::string s;
  for (const std::string* a :
       {&year, &month, &day, &hour, &minute, &second, &scale, &delta_t, &lat_deg, &lat_min,
        &lat_sign, &lon_deg, &lon_min, &lon_sign, &zone, &dst})
    s += *a + "\n";
  return s;
}

PassOutcome computed_outcome(const std::vector<Answers>& passes, const PassSettings& settings) {
  // Declared outside the loop so that each pass starts from the answers, dialog memory and carry
  // the one before it left.
  ProgramState state = initial_state({2026, 12, 22});
  PassOutcome outcome;
  for (const Answers& a : passes) {
    ScriptedConsole console(a.script());
    run_observation_dialog(console, state.answers, state.dialog);
    // The dialog has to run first, as it fills the answers that the pass input is built from.
    outcome = compute_pass(pass_input(state.answers, false), state.carry, settings);
    state.carry = outcome.carry;
  }
  // With no passes this is a default-constructed outcome.
  return outcome;
}

std::string screen_text(const PassResult& pass, int n) {
  Screen screen;
  if (n == 1) write_screen1(screen, pass);
  if (n == 2) write_screen2(screen, pass);
  if (n == 3) write_screen3(screen, pass);
  std::string text = screen.take();
  return text.substr(1);  // the form feed of the clear
}

// A form feed at the very start gives an empty first page: "\fA\fB" splits into "", "A" and "B".
std::vector<std::string> pages_of(const std::string& output) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t ff; (ff = output.find('\f', start)) != std::string::npos; start = ff + 1)
    parts.push_back(output.substr(start, ff - start));
  parts.push_back(output.substr(start));
  return parts;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  // Keeps a last line that has no line end, but adds no empty one after a final newline:
  // "a\n\nb\n" gives "a", "" and "b".
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace velmorand::test
