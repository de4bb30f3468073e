#include "console/terminal_input.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "console/console.hpp"

namespace velmorand {

namespace {

// Standard input may have been left non-blocking by whoever shares it (a pipe's
// writer, a program that ran before at the same terminal): "nothing yet" is
// then waited for, not taken as the end of the input.
bool nothing_yet() {
  return errno == EAGAIN || errno == EWOULDBLOCK;
}

void wait_for_input() {
  pollfd p = {STDIN_FILENO, POLLIN, 0};
  while (poll(&p, 1, -1) < 0 && errno == EINTR) {
  }
}

}  // namespace

std::size_t read_standard_input(char* buf, std::size_t n) {
  for (;;) {
    ssize_t k = read(STDIN_FILENO, buf, n);
    if (k >= 0) return static_cast<std::size_t>(k);
    if (nothing_yet())
      wait_for_input();
    else if (errno == EIO)
      return 0;  // a terminal's hang-up counts as the end
    else if (errno != EINTR)
      throw InputFailed{errno};
  }
}

int read_terminal_byte(int timeout_ms) {
  if (timeout_ms >= 0) {
    pollfd p = {STDIN_FILENO, POLLIN, 0};
    int r;
    do r = poll(&p, 1, timeout_ms);
    while (r < 0 && errno == EINTR);
    if (r == 0) return input_timed_out;
  }
  unsigned char c;
  for (;;) {
    ssize_t k = read(STDIN_FILENO, &c, 1);
    if (k == 1) return c;
    if (k < 0 && nothing_yet()) {
      if (timeout_ms >= 0) return input_timed_out;
      wait_for_input();
      continue;
    }
    if (k == 0 || errno != EINTR) return input_ended;
  }
}

bool wait_for_terminal_input(const sigset_t& mask) {
  pollfd p = {STDIN_FILENO, POLLIN, 0};
  // An error other than a signal (none is expected) is left to the read that follows.
  return ppoll(&p, 1, nullptr, &mask) >= 0 || errno != EINTR;
}

EscapeKey read_escape_key() {
  constexpr int gap_ms = 30;  // bytes of one sequence arrive together
  EscapeKey key;
  int c = read_terminal_byte(gap_ms);
  if (c != '[' && c != 'O') return key;
  key.introducer = static_cast<char>(c);
  for (int n = 0; n < 32; ++n) {
    c = read_terminal_byte(gap_ms);
    if (c < 0) break;
    if (c >= 0x40 && c <= 0x7E) {
      key.final = static_cast<char>(c);
      break;
    }
    key.parameters.push_back(static_cast<char>(c));
  }
  return key;
}

}  // namespace velmorand
