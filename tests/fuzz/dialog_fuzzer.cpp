// Fuzz target: the bytes are everything the user types, given to the whole
// program (dialog, computations, the three screens and their waits), without
// and with the sextant sight, through a scripted console with the input rules
// of a pipe.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/driver.hpp"
#include "console/scripted_console.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The same typing without and with the sextant sight's group and screen.
  for (const bool sight : {false, true}) {
    velmorand::ScriptedConsole console(std::string(reinterpret_cast<const char*>(data), size));
    const int status =
        velmorand::run_program(console, {2004, 9, 30}, {.pass = {}, .sextant_sight = sight});
    // The only two ways out: the user quits (nothing on standard error), or the
    // input ends elsewhere (exactly one line saying so).
    const bool ordinary = (status == 0 && console.errors().empty()) ||
                          (status == 1 && console.errors() == "velmorand: input ended\n");
    if (!ordinary) std::abort();
  }
  return 0;
}
