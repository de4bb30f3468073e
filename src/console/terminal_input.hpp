#pragma once
// Reading standard input: the bytes of a pipe or a file, and the bytes and
// keys of a terminal in non-canonical mode (the key waits and the line editor).

#include <signal.h>

#include <cstddef>
#include <string>

namespace velmorand {

// Reads up to n bytes into buf, waiting while there are none yet; 0 at the end
// of the input (EIO after a terminal's hang-up counts as the end). Throws
// InputFailed when the read fails otherwise.
std::size_t read_standard_input(char* buf, std::size_t n);

// What read_terminal_byte returns instead of a byte.
inline constexpr int input_ended = -1;      // end of input (EIO after a hang-up counts)
inline constexpr int input_timed_out = -2;  // nothing came in time

// Reads one byte from standard input (a terminal); timeout_ms < 0 waits
// without limit.
int read_terminal_byte(int timeout_ms);

// Waits until standard input can be read, with the signal mask `mask` in force
// while waiting; false when a signal came first.
bool wait_for_terminal_input(const sigset_t& mask);

// A key whose bytes began with ESC: the rest of its sequence, so that the whole
// sequence counts as one key.
struct EscapeKey {
  char introducer = 0;     // '[' (CSI) or 'O' (SS3); 0 for ESC alone or an Alt combination
  std::string parameters;  // the bytes between the introducer and the final byte
  char final = 0;          // the final byte; 0 when the sequence broke off
};

// Reads the rest of an escape sequence after its ESC: a CSI or SS3 sequence
// with its parameters, or the one byte of an Alt combination.
EscapeKey read_escape_key();

}  // namespace velmorand
