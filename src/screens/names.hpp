#pragma once
// Month and weekday names of the date lines.

#include <array>
#include <cmath>
#include <string_view>

namespace velmorand {

// January .. December.
inline constexpr std::array<std::string_view, 12> month_names = {
    "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
    "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// Sunday (weekday 0) .. Saturday (6).
inline constexpr std::array<std::string_view, 7> weekday_names = {
    "SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};

// The name numbered `number` rounded to the nearest whole number (a half to
// the even one), where the table's first name has the number `first`; empty
// for a number outside the table or NaN.
template <std::size_t N>
std::string_view name_numbered(const std::array<std::string_view, N>& names, double first,
                               double number) {
  const double i = std::nearbyint(number) - first;
  if (!(i >= 0 && i < static_cast<double>(N))) return "";
  return names[static_cast<std::size_t>(i)];
}

// The name of month 1..12 (a fractional month rounded), empty otherwise.
inline std::string_view month_name(double month) {
  return name_numbered(month_names, 1, month);
}

// The letter after a latitude: "S" in the southern hemisphere (the sign bit,
// so that 0 entered as south stays south), "N" otherwise.
inline std::string_view latitude_letter(double latitude_deg) {
  return std::signbit(latitude_deg) ? "S" : "N";
}

// The letter after a longitude: "W" west (the sign bit), "E" otherwise.
inline std::string_view longitude_letter(double longitude_deg) {
  return std::signbit(longitude_deg) ? "W" : "E";
}

// The name of weekday 0 (Sunday) .. 6 (Saturday), empty otherwise.
inline std::string_view weekday_name(double weekday_index) {
  return name_numbered(weekday_names, 0, weekday_index);
}

}  // namespace velmorand
