#pragma once
// Month and weekday names of the date lines.

#include <array>
#include <cmath>
#include <string_view>

namespace velmorand {

// Index 1..12; index 0 stays empty.
inline constexpr std::array<std::string_view, 13> month_names = {
    "",     "JANUARY", "FEBRUARY",  "MARCH",   "APRIL",    "MAY",     "JUNE",
    "JULY", "AUGUST",  "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// Index 0 (Sunday) .. 6 (Saturday); 7..10 stay empty.
inline constexpr std::array<std::string_view, 11> weekday_names = {
    "SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "", "", "", ""};

// The entry of a name table at an index rounded to the nearest whole number
// (a half to the even one); empty outside the table or for NaN.
template <std::size_t N>
std::string_view name_at(const std::array<std::string_view, N>& names, double index) {
  const double i = std::nearbyint(index);
  if (!(i >= 0 && i < static_cast<double>(N))) return "";
  return names[static_cast<std::size_t>(i)];
}

}  // namespace velmorand
