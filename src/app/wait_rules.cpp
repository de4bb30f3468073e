/*
 * Works out when a wait should end and words its outcome, from the arguments alone and without
 * reading a clock. The target from wait_target goes into waiting_line before the sleep and
 * judge_wake after it; the lateness found there reaches missed_line, which words it through
 * lateness_text.
 */
#include "app/wait_rules.hpp"

#include "app/iso_instant.hpp"

namespace velmorand {

std::string window_check(const WaitWindow& window) {
  if (window.not_before && window.not_after && *window.not_before > *window.not_after)
    return "the not-before time must not be later than the not-after time";
  return "";
}

Instant wait_target(Instant event, std::chrono::seconds offset, const WaitWindow& window,
                    std::chrono::minutes zone) {
  // Adding the zone first makes the floor to days give the zone's midnight instead of UTC's:
  // 03:00Z at -300 minutes becomes 22:00 of the day before. The return takes the zone off again.
  const Instant local = event + offset + zone;
  const auto midnight = std::chrono::floor<std::chrono::days>(local);
  Instant moved = local;
  if (window.not_before && moved - midnight < *window.not_before)
    moved = midnight + *window.not_before;
  // Tests the time as already moved, so with not-before 20:00 and not-after 18:00 a target at
  // 19:00 goes to 20:00, then 18:00.
  if (window.not_after && moved - midnight > *window.not_after)
    moved = midnight + *window.not_after;
  return moved - zone;
}

WakeJudgement judge_wake(Instant target, Instant woke, std::chrono::seconds late_bound) {
  if (woke < target) return {WakeKind::early, std::chrono::seconds{0}};
  const auto lateness = std::chrono::floor<std::chrono::seconds>(woke - target);
  return {lateness > late_bound ? WakeKind::late : WakeKind::on_time, lateness};
}

std::string lateness_text(std::chrono::seconds lateness) {
  const long long s = lateness.count();
  if (s < 60) return std::to_string(s) + " s";
  if (s < 3600) return std::to_string(s / 60) + " min " + std::to_string(s % 60) + " s";
  // % and / group from the left: for 7985 s, 7985 % 3600 is 785 and 785 / 60 is 13, giving "2 h 13
  // min".
  return std::to_string(s / 3600) + " h " + std::to_string(s % 3600 / 60) + " min";
}

std::string waiting_line(std::string_view label, Instant target, std::chrono::minutes zone) {
  return "velmorand: waiting for " + std::string(label) + " until " + iso_zone_time(target, zone) +
         " (" + iso_utc(target) + ")";
}

std::string missed_line(std::string_view label, Instant target, std::chrono::minutes zone,
                        std::chrono::seconds lateness) {
  return "velmorand: " + std::string(label) + " at " + zone_clock_text(target, zone) +
         " was missed by " + lateness_text(lateness);
}

}  // namespace velmorand
