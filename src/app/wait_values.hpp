#pragma once
// The values of the wait's options as typed: --wait=EVENT[+-OFFSET],
// --late=S, --not-before=HH:MM and --not-after=HH:MM. Each reader takes the
// whole value and gives either the value or the check it fails, which the
// command line writes after the option and its value (status 2). Linear in
// the value's length, whatever its bytes.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace velmorand {

// A value as read: `value` when it passed, else the check it failed.
template <class T>
struct ValueReading {
  std::optional<T> value;
  std::string check;  // empty when value is set
};

// --wait's value cut into the event and its offset: the offset begins at the
// first '+' or '-' that does not follow '@' directly (the sign of
// rising@DEG's degrees), and runs to the end; without one the offset is
// empty. "set-00:30" is "set" and "-00:30"; "rising@-4+0:10" is "rising@-4"
// and "+0:10"; "setting@6" is "setting@6" and "".
struct WaitValueParts {
  std::string_view event;
  std::string_view offset;
};
WaitValueParts split_wait_value(std::string_view value);

// The largest offset of a wait from its event, either way.
inline constexpr std::chrono::hours largest_wait_offset{24};

// An offset "+H:MM" or "-H:MM:SS" (the sign required; the hours one digit or
// more, the minutes and seconds two digits each, below 60), at most 24 h
// either way: "-00:30" is -1800 s, "+1:15:00" is 4500 s, "+24:00" is the
// largest.
ValueReading<std::chrono::seconds> read_wait_offset(std::string_view text);

// The late bound of --late: a whole number of seconds, 0 to 31968000 (the
// longest wait of app/wall_clock.hpp, 370 days), digits only.
inline constexpr std::chrono::seconds default_late_bound{30};
ValueReading<std::chrono::seconds> read_late_bound(std::string_view text);

// A zone time of day "HH:MM" of --not-before and --not-after (the hours one
// or two digits, 0 to 23; the minutes two digits, 0 to 59): minutes after the
// zone's midnight, 0 to 1439.
ValueReading<std::chrono::minutes> read_zone_clock(std::string_view text);

}  // namespace velmorand
