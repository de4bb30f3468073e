#pragma once
// The rules of a wait for an event, as functions of instants: its target
// (the event's instant, its offset and the zone-time window), whether a wake
// was on time or late, and the lines it writes on standard error.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "app/instant.hpp"

namespace velmorand {

// --not-before and --not-after: zone times of day, minutes after the zone's
// midnight (0 to 1439), as read_zone_clock gives them.
struct WaitWindow {
  std::optional<std::chrono::minutes> not_before;
  std::optional<std::chrono::minutes> not_after;
};

// "" when the window can be kept; else the check for the command line
// (status 2): a not-before later than the not-after leaves no time of the
// zone day to wait for, and is refused. Both at the same time is that time.
std::string window_check(const WaitWindow& window);

// The target of a wait: the event's instant plus the offset, moved into the
// window on its own zone day.
//
// Given:
//   event    the instant of the event (UTC)
//   offset   the offset typed after the event, seconds (at most 24 h either way)
//   window   the zone times it may not be before or after
//   zone     the zone's offset from UT for the target's zone day, minutes east
//            (zone_offset_minutes)
// Returned:
//   the event plus the offset; when its zone time of day is before the
//   not-before, the not-before of the same zone day; when after the
//   not-after, the not-after of the same zone day. (Blinds at sunrise, never
//   before 07:00: a target at 06:12 is moved to 07:00; lights at sunset,
//   never after 22:00: a target at 22:40 is moved to 22:00.) A target past
//   midnight stays on its own day: 00:30 is before a not-after of 22:00.
//   Given a window that window_check refuses, the not-after wins.
//
// The occurrence of the event to wait for is the first whose target is after
// the clock's reading when the wait begins, so that a wait is never late at
// its start (a sunrise at 06:12 moved to 07:00, asked for at 06:40, is waited
// for until 07:00 that morning).
Instant wait_target(Instant event, std::chrono::seconds offset, const WaitWindow& window,
                    std::chrono::minutes zone);

enum class WakeKind {
  on_time,  // at the target, or late by no more than the late bound
  late,     // late by more than the late bound
  early,    // before the target: the wait did not sleep (a target beyond the longest wait)
};

struct WakeJudgement {
  WakeKind kind = WakeKind::on_time;
  // How late the wake was, in whole seconds (truncated): 0 for an early wake.
  std::chrono::seconds lateness{0};
};

// Whether waking at `woke` for `target` was on time: the lateness is counted
// in whole seconds, truncated (the clock is read to the second, as the
// target is written), and the wake is late when that count is above
// `late_bound` (seconds, 0 or more). With the default of 30 s a wake 30.9 s
// after the target is on time and one 31 s after is late; with 0 a wake
// within the target's second is on time.
WakeJudgement judge_wake(Instant target, Instant woke, std::chrono::seconds late_bound);

// How late a wake was, as the missed line writes it: under a minute "S s"
// ("45 s"); under an hour "M min S s" ("12 min 5 s"); an hour or more
// "H h M min" ("2 h 13 min", "50 h 0 min"), the seconds left out. Whole units,
// truncated.
std::string lateness_text(std::chrono::seconds lateness);

// The line written on standard error before the wait (without its line end):
// "velmorand: waiting for set-00:30 until 2026-12-25T16:32:11-05:00
// (2026-12-25T21:32:11Z)". `label` is the event with its offset as typed.
std::string waiting_line(std::string_view label, Instant target, std::chrono::minutes zone);

// The line of a late wake (without its line end): "velmorand: set-00:30 at
// 17:02:11 was missed by 2 h 13 min", the target in zone time.
std::string missed_line(std::string_view label, Instant target, std::chrono::minutes zone,
                        std::chrono::seconds lateness);

}  // namespace velmorand
