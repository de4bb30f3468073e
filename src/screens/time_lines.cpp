/*
 * Turns the dates, clock times and Julian days of a pass into screen lines. The line writers start
 * at the cursor and end their own line, while write_clock_field leaves the line open so that its
 * callers can add the scale. Both the UT1 and TDT clocks go through that one field, so they round
 * and carry alike.
 */
#include "screens/time_lines.hpp"

#include "screens/names.hpp"
#include "text/number_format.hpp"

namespace velmorand {

namespace {

// Month and day: zero-padded below 10, blank-padded otherwise.
void write_date_field(Screen& screen, double value) {
  // Both masks are three characters wide with their closing blank, so 7 gives "07 " and 12 gives
  // "12 " and the text after them stays in its column.
  write_number_with_mask(screen, value < 10 ? "0# " : "## ", value);
}

}  // namespace

void write_date_line(Screen& screen, std::string_view label, const PassResult& pass) {
  const CalendarDate& date = pass.input.date;
  screen.write(label);
  write_number_with_mask(screen, "##### ", date.year);
  write_date_field(screen, date.month);
  write_date_field(screen, date.day);
  screen.write(" Y M D  ");
  screen.write(pass.input.time_scale == TimeScale::ut1 ? "GMT" : "TDT");
  screen.write(",  ");
  screen.write(weekday_name(pass.weekday_index));
  screen.write(",  ");
  screen.write(month_name(date.month));
  screen.end_line();
}

void write_clock_field(Screen& screen, ClockTime time, int decimals) {
  double seconds = round_half_away(time.second, decimals);
  double minutes = time.minute;
  double hours = time.hour;
  // Rounding comes before the carry and before the choice of mask, so 9.96 to one decimal becomes
  // 10.0 and takes the two-digit mask. The carry stops at the hours: 23:59:59.96 is written as
  // 24:00:00.0, still under the date already printed.
  if (seconds == 60) {
    seconds = 0;
    minutes = time.minute + 1;
    if (minutes == 60) {
      minutes = 0;
      hours = time.hour + 1;
    }
  }
  write_number_with_mask(screen, "##:", hours);
  write_number_with_mask(screen, minutes < 10 ? "0#" : "##", minutes);
  screen.write(":");
  if (decimals > 0)
    write_number_with_mask(screen, seconds < 10 ? "0#.#" : "##.#", seconds);
  else
    write_number_with_mask(screen, seconds < 10 ? "0#" : "##", seconds);
}

void write_ut1_clock_line(Screen& screen, std::string_view label, const PassResult& pass) {
  screen.write(label);
  write_clock_field(screen, pass.clocks.ut1, 1);
  screen.write("  H:M:S  UT1");
  screen.write(",  DELTA T =");
  write_number_with_mask(screen, "#####.##", pass.input.delta_t_seconds);
  screen.write(" SECONDS");
  screen.end_line();
}

void write_clock_lines(Screen& screen, const PassResult& pass) {
  write_ut1_clock_line(screen, " TIME: ", pass);

  screen.write(" TIME: ");
  write_clock_field(screen, pass.clocks.tdt, 1);
  screen.write("  H:M:S  TDT");
  screen.end_line();
}

void write_julian_day_lines(Screen& screen, const TimeArguments& time) {
  screen.write(" JD   = ");
  // Six decimals of a day resolve about 0.09 second, in keeping with the tenths on the clock
  // lines.
  write_number_with_mask(screen, "########.######", time.jd_ut1);
  screen.write(" JULIAN DAYS, UT1, ");
  screen.write(time.calendar == Calendar::gregorian ? "GREGORIAN" : "JULIAN");
  screen.end_line();

  screen.write(" JD E = ");
  write_number_with_mask(screen, "########.######", time.jde);
  screen.write(" JULIAN DAYS, TDT, EPHEMERIS");
  screen.end_line();
}

void write_explanation(Screen& screen, std::string_view text) {
  screen.move_to_column(explanation_column);
  screen.write(text);
  screen.end_line();
}

}  // namespace velmorand
