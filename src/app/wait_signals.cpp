/*
 * Resets the ending signals one by one, then unblocks them together, so that a pending one meets
 * the default action and not the old handler.
 */
#include "app/wait_signals.hpp"

#include <csignal>

namespace velmorand {

void end_waits_by_default_signals() {
  static constexpr int ending[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
  sigset_t unblocked;
  sigemptyset(&unblocked);
  for (int sig : ending) {
    struct sigaction current {};
    if (sigaction(sig, nullptr, &current) != 0) continue;
    sigaddset(&unblocked, sig);
    // sa_handler is meaningful only without SA_SIGINFO. An ignored signal is already in the
    // unblocked set here.
    if (current.sa_handler == SIG_IGN && (current.sa_flags & SA_SIGINFO) == 0) continue;
    struct sigaction by_default {};
    by_default.sa_handler = SIG_DFL;
    sigemptyset(&by_default.sa_mask);
    sigaction(sig, &by_default, nullptr);
  }
  sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);
}

}  // namespace velmorand
