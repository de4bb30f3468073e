// velmorand: an almanac for the Sun at a text console.

#include "app/driver.hpp"
#include "console/posix_console.hpp"

int main() {
  velmorand::PosixConsole console;
  return velmorand::run_program(console, velmorand::read_system_date());
}
