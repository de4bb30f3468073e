#include "timescales/calendar.hpp"

#include <cmath>

namespace velmorand {

namespace {

// Whether x, as a double, has a fractional part; NaN and the infinities have
// one (x - trunc(x) is NaN for them).
bool has_fraction(double x) {
  return x - std::trunc(x) != 0;
}

}  // namespace

double gregorian_leap_year_flag(double year) {
  double flag = 0;
  if (!has_fraction(year / 4)) flag = 1;
  if (!has_fraction(year / 100)) flag = 0;
  if (!has_fraction(year / 400)) flag = 1;
  return flag;
}

int month_length(double year, double month) {
  if (month == 2) return gregorian_leap_year_flag(year) == 1 ? 29 : 28;
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  return 31;
}

CalendarDate next_day(const CalendarDate& date) {
  CalendarDate next = date;
  next.day += 1;
  if (next.day > month_length(next.year, next.month)) {
    next.day = 1;
    next.month += 1;
    if (next.month > 12) {
      next.month = 1;
      next.year += 1;
    }
  }
  return next;
}

CalendarDate previous_day(const CalendarDate& date) {
  CalendarDate previous = date;
  previous.day -= 1;
  if (previous.day < 1) {
    previous.month -= 1;
    if (previous.month < 1) {
      previous.month = 12;
      previous.year -= 1;
    }
    previous.day += month_length(previous.year, previous.month);
  }
  return previous;
}

}  // namespace velmorand
