/*
 * Starts a run and ends it with an exit status. initial_state fills the answers that the first
 * pass offers, and run_program then hands the same state to run_pass again and again, so that a
 * pass can start from what the one before it left. The handlers in run_program turn an ended
 * input, a failed read, a failed write and any other exception into status 1.
 */
#include "app/driver.hpp"

#include <cstring>
#include <ctime>
#include <exception>
#include <new>
#include <string>

#include "app/pass.hpp"

namespace velmorand {

CalendarDate read_system_date() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr)
    return {2000, 1, 1};  // no readable clock: any date will do, the dialog asks anyway
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 become December 2026.
  return {static_cast<double>(local.tm_year + 1900), static_cast<double>(local.tm_mon + 1),
          static_cast<double>(local.tm_mday)};
}

namespace {

// A failure (a full disk, a terminal gone) is named on standard error; a
// closed pipe is not.
void report_write_error(Console& console, const OutputFailed& failed) {
  const std::string message = write_error_message(failed.error);
  if (!message.empty()) console.write_error_line(message);
}

// The line being written ended, so that what follows (a message, the shell's
// prompt) starts on its own line.
void end_the_line(Console& console) {
  // This runs inside run_program's handlers, where a second OutputFailed would leave that
  // function; it is caught and reported here, so the caller's own message and status still follow.
  try {
    console.screen().end_line();
    console.flush();
  } catch (const OutputFailed& failed) {
    report_write_error(console, failed);
  }
}

}  // namespace

ProgramState initial_state(const CalendarDate& today) {
  ProgramState state;
  DialogAnswers& o = state.answers;
  o.obs_year = today.year;
  o.obs_month = today.month;
  o.obs_day = today.day;
  o.entry_hour = 12;
  o.entry_minute = 0;
  o.entry_second = 0;
  o.time_scale = "U";
  o.lat_degrees_entry = 40;
  o.lat_minutes_entry = 0;
  o.lat_hemisphere = "N";
  o.lon_degrees_entry = 75;
  o.lon_minutes_entry = 0;
  o.lon_hemisphere = "W";
  o.dst_answer = "N";
  return state;
}

int run_program(Console& console, const CalendarDate& today, const RunSettings& settings) {
  ProgramState state = initial_state(today);
  state.settings = settings;
  Screen& screen = console.screen();
  try {
    screen.clear();
    screen.end_line();
    screen.write(" Velmorand v" VELMORAND_VERSION);
    screen.end_line();
    screen.write(" September 30, 2004");
    screen.end_line();
    screen.write(" ALMANAC FOR THE SUN: POSITION, NAVIGATION, RISE, SET AND TWILIGHT");
    screen.end_line();
    while (run_pass(console, state)) screen.clear();
    screen.end_line();
    console.flush();
    return 0;
  } catch (const InputEnded&) {
    end_the_line(console);
    console.write_error_line("velmorand: input ended");
    return 1;
  } catch (const InputFailed& failed) {
    end_the_line(console);
    console.write_error_line(std::string("velmorand: read error: ") + std::strerror(failed.error));
    return 1;
  } catch (const OutputFailed& failed) {
    // The output itself has failed, so no attempt is made to end its line.
    report_write_error(console, failed);
    return 1;
  } catch (...) {
    console.write_error_line(current_failure_line());
    return 1;
  }
}

std::string current_failure_line() {
  try {
    // Rethrows the exception being handled to sort it by type; outside a handler this would call
    // std::terminate.
    throw;
  } catch (const std::bad_alloc&) {
    // std::bad_alloc derives from std::exception, so its handler has to come first.
    return "velmorand: out of memory";
  } catch (const std::exception& e) {
    return std::string("velmorand: internal error: ") + e.what();
  } catch (...) {
    return "velmorand: internal error";
  }
}

}  // namespace velmorand
