/*
 * Carries one wait through to an exit status: it resets the signals, announces the target, sleeps
 * in wait_until and lets judge_wake sort the reading it woke at.
 */
#include "app/wait_run.hpp"

#include <cstring>

#include "app/iso_instant.hpp"
#include "app/wait_rules.hpp"
#include "app/wait_signals.hpp"

namespace velmorand {

namespace {

void write_line(std::FILE* err, const std::string& line) {
  std::fputs((line + "\n").c_str(), err);
  // The line must be out before the sleep starts, and a signal's default action ends the process
  // without flushing stdio.
  std::fflush(err);
}

}  // namespace

int run_wait(const WaitPlan& plan, WallClock& clock, std::FILE* err) {
  end_waits_by_default_signals();
  write_line(err, waiting_line(plan.label, plan.target, plan.zone));
  const WaitEnd end = wait_until(clock, plan.target);
  // Must come before the judgement: after a failed sleep the clock may still read before the
  // target, which would be reported as a target too far ahead.
  if (end.error != 0) {
    write_line(err, std::string("velmorand: the wait failed: ") + std::strerror(end.error));
    return 1;
  }
  const WakeJudgement judged = judge_wake(plan.target, end.woke, plan.late_bound);
  switch (judged.kind) {
    case WakeKind::early:
      write_line(err, "velmorand: " + plan.label + ": the target " +
                          iso_zone_time(plan.target, plan.zone) + " is more than " +
                          std::to_string(longest_wait.count()) +
                          " days ahead of the system clock (" + iso_utc(end.woke) + ")");
      return 1;
    case WakeKind::late:
      if (plan.run_late) return 0;
      write_line(err, missed_line(plan.label, plan.target, plan.zone, judged.lateness));
      return 3;
    case WakeKind::on_time:
      break;
  }
  return 0;
}

}  // namespace velmorand
