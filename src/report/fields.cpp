#include "report/fields.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "text/number_format.hpp"

namespace velmorand {

namespace {

// The sign and the three fields of a screen's clock text (" 5:55:28", "-0:10:00").
struct ClockFields {
  bool valid = true;  // false for a value that is not finite or beyond 1e9 hours
  bool negative = false;
  long hours = 0, minutes = 0, seconds = 0;
};

// The fields as write_hms and write_signed_hms (no decimals) show them: the
// seconds at or above 59.5 carried into the minutes and the hours, then
// rounded by the mask's rule (half away from zero on 16 significant digits).
ClockFields screen_fields(double hours, bool is_signed) {
  ClockFields f;
  f.negative = is_signed && hours < 0;
  const double a = std::fabs(hours);
  if (!(a < 1e9)) {
    f.valid = false;
    return f;
  }
  double whole = std::trunc(a);
  double m = (a - whole) * 60;
  double s = (m - std::trunc(m)) * 60;
  if (s >= 59.5) {
    s = 0;
    m = m + 1;
    if (std::trunc(m) >= 60) {
      m = 0;
      whole = whole + 1;
    }
  }
  f.hours = static_cast<long>(whole);
  f.minutes = static_cast<long>(std::trunc(m));
  f.seconds = static_cast<long>(round_half_away(s, 0));
  return f;
}

// The sign, then the fields (none negative: screen_fields takes the sign out)
// with two digits at least, joined by ':'.
std::string two_digit_fields(bool negative, std::initializer_list<long> fields) {
  std::string out = negative ? "-" : "";
  bool first = true;
  for (long v : fields) {
    if (!first) out += ':';
    first = false;
    append_padded(out, v, 2);
  }
  return out;
}

}  // namespace

std::string date_field_text(double value, std::size_t digits) {
  std::string text = value < 0 ? "-" : "";
  const double magnitude = std::fabs(value);
  if (magnitude < 1e15) {
    append_padded(text, static_cast<long long>(magnitude), digits);
  } else {
    std::string plain = plain_number(magnitude);
    plain.erase(0, plain.find_first_not_of(' '));
    plain.erase(plain.find_last_not_of(' ') + 1);
    text += plain;
  }
  return text;
}

std::string date_text(const CalendarDate& date) {
  // The date check lets whole numbers only through: month 1 to 12, day 0 to 31.
  return date_field_text(date.year, 4) + '-' + date_field_text(date.month, 2) + '-' +
         date_field_text(date.day, 2);
}

std::string clock_text(double hours, bool is_signed) {
  const ClockFields f = screen_fields(hours, is_signed);
  if (!f.valid) return "--:--:--";
  return two_digit_fields(f.negative, {f.hours, f.minutes, f.seconds});
}

std::string minute_text(double hours, bool is_signed) {
  const ClockFields f = screen_fields(hours, is_signed);
  if (!f.valid) return "--:--";
  const long minutes = f.hours * 60 + f.minutes + (f.seconds >= 30 ? 1 : 0);
  return two_digit_fields(f.negative, {minutes / 60, minutes % 60});
}

std::string entry_clock_text(const ClockTime& clock) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%02.0f:%02.0f:", clock.hour, clock.minute);
  std::string out = buf;
  std::string seconds = plain_number(clock.second);
  while (!seconds.empty() && seconds.back() == ' ') seconds.pop_back();
  while (!seconds.empty() && seconds.front() == ' ') seconds.erase(seconds.begin());
  if (!seconds.empty() && seconds.front() == '.') seconds.insert(seconds.begin(), '0');
  if (clock.second < 10) seconds.insert(seconds.begin(), '0');
  return out + seconds;
}

std::string_view status_key(const EventResult& event) {
  switch (event.status) {
    case EventStatus::always_above:
      return "always_above";
    case EventStatus::always_below:
      return "always_below";
    case EventStatus::not_on_date:
      return "not_on_date";
    case EventStatus::unsettled:
      return "unsettled";
    case EventStatus::found:
      break;
  }
  return "found";
}

std::string_view day_key(EventDay day) {
  return day == EventDay::previous ? "previous" : day == EventDay::following ? "following" : "same";
}

std::string_view method_key(EventMethod method) {
  return method == EventMethod::observer ? "observer" : "greenwich";
}

double clock_hours(const ClockTime& clock) {
  return clock.hour + clock.minute / 60 + clock.second / 3600;
}

}  // namespace velmorand
