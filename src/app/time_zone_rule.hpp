#pragma once
// The rule form of the TZ variable, which the C library reads without a zone
// file: "UTC0", "EST5EDT", "EST5EDT,M3.2.0,M11.1.0", "<+0530>-5:30".

#include <string_view>

namespace velmorand {

// Whether `tz` is a time zone rule as POSIX (XBD 8.3) gives it, with the
// extensions of RFC 8536 that glibc reads:
//
//   std offset [dst [offset] [,start[/time],end[/time]]]
//
//   std, dst   three or more letters, or "<" three or more letters, digits,
//              "+" or "-" then ">"
//   offset     [+-]hh[:mm[:ss]], hours 0 to 24, minutes and seconds 0 to 59
//              (hours west of Greenwich: EST5 is UT-5)
//   start, end Jn (1 to 365, 29 February never counted), n (0 to 365), or
//              Mm.w.d (month 1 to 12, week 1 to 5, weekday 0 to 6, Sunday 0)
//   time       [+-]hhh[:mm[:ss]], hours 0 to 167 (RFC 8536 section 3.3.1)
//
// A dst name followed by a lone "," (no rule) is taken, as glibc takes it: the
// rule then comes from the system's default. Anything else after a complete
// rule, a name of fewer than three characters, or an offset out of range is
// not a rule (glibc would read part of it and ignore the rest).
bool is_time_zone_rule(std::string_view tz);

}  // namespace velmorand
