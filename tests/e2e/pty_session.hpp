#pragma once
// Runs the real program in a pseudo-terminal and types at it (test support).

#include <sys/types.h>

#include <string>
#include <vector>

namespace velmorand::test {

class PtySession {
 public:
  // Starts `command` under /bin/sh in a new pseudo-terminal; its standard input,
  // output and error are the terminal.
  explicit PtySession(const std::string& command);
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Types bytes at the terminal.
  void type(const std::string& keys);
  // Gives the terminal a new size (the kernel sends SIGWINCH).
  void resize(unsigned short rows, unsigned short cols);
  // Reads until the screen output so far contains `text` (true), or the time is up.
  bool wait_for(const std::string& text, double seconds = 10);
  // Reads until `text` has appeared `n` times in the output (true), or the time is up.
  bool wait_for_count(const std::string& text, std::size_t n, double seconds = 10);
  // Reads until `text` appears in the output at or after byte `from`; where it
  // begins, or std::string::npos when the time is up.
  std::size_t wait_for_after(const std::string& text, std::size_t from, double seconds = 10);
  // Reads whatever arrives within `seconds`.
  void drain(double seconds);
  // Types `keys` and reads the output until the program has read every one of
  // their bytes (its count of bytes read, /proc/PID/io, has grown by as many)
  // and waits again for input without a time limit (so not within an escape
  // sequence's gap); false when that does not happen within `seconds`, a
  // hang guard. Without /proc/PID/io, as wait_until_reading.
  bool type_and_wait_until_read(const std::string& keys, double seconds = 10);
  // Reads the output until the session's youngest process runs the program
  // `name` (its /proc/PID/comm), true; false when it does not within
  // `seconds`, a hang guard.
  bool wait_until_running(const std::string& name, double seconds = 10);
  // Reads until the output holds `marker` and the line after the one that
  // holds it has ended (true), or the time is up.
  bool wait_for_line_after(const std::string& marker, double seconds = 10);
  // Reads the output until the program (the session's last process) blocks
  // reading its input: true, or false when it does not within `seconds`. A
  // wait that follows a pause counts only once the pause is over.
  bool wait_until_reading(double seconds = 10);
  // Everything the terminal showed so far.
  const std::string& screen() const { return screen_; }
  // Waits for the shell to end, then reads its output to the terminal's end
  // (the read that fails once no process holds the terminal); its exit
  // status, or -1 when it did not end in time.
  int wait_exit(double seconds = 10);
  pid_t pid() const { return pid_; }

 private:
  void read_some(int timeout_ms);
  pid_t pid_ = -1;
  int master_ = -1;
  std::string screen_;
};

// The first line the terminal showed (the shell's `stty -g` before the program).
std::string first_line(const std::string& screen);
// The line shown right after the one holding `marker` (an `stty -g` after it).
std::string line_after(const std::string& screen, const std::string& marker);

// How the shell around the program reported its end, when it runs
// `stty -g; PROGRAM; echo "status=$?"; stty -g`.
struct ShellReport {
  std::string status_line;  // "status=N", or empty when it is missing
  bool line_ended = false;  // "status=" began a line of its own
  std::string before;       // the settings printed before the program
  std::string after;        // and after it
};
ShellReport shell_report(const std::string& screen);

// The lines a terminal `width` columns wide shows after `output`, without their
// trailing blanks. It knows what the program and its line editor send:
// printable text (each UTF-8 character one column, wrapping at the right
// margin), CR, LF, backspace, form feed (a line feed, as terminals take it), the
// bell, and the CSI sequences that move the cursor (A, B, C, D, G, H), erase the
// line's rest (K) and clear the screen (2J). Other escape sequences are skipped.
std::vector<std::string> rendered_lines(const std::string& output, int width = 100);

// The process the session runs in the end: `pid`, or its youngest descendant.
pid_t program_of(pid_t pid);
// Whether process `pid` is blocked reading its input (read, poll, ppoll or
// pselect6); true also when /proc/PID/syscall cannot be read.
bool blocked_in_input(pid_t pid);
// Whether process `pid` is blocked waiting for input without a time limit: a
// read, or poll, ppoll or pselect6 without a timeout; true also when
// /proc/PID/syscall cannot be read.
bool waits_for_input_untimed(pid_t pid);
// The bytes process `pid` has read so far (rchar of /proc/PID/io), or -1 when
// that cannot be read.
long long bytes_read(pid_t pid);

// CPU time used so far by process `pid`, in nanoseconds, as the scheduler
// counts it (finer than the clock ticks of cpu_seconds); -1 when unreadable.
double cpu_nanoseconds(pid_t pid);

// CPU time (user + system) used so far by process `pid`, in seconds.
double cpu_seconds(pid_t pid);
// The process id of the first child of `parent`, or -1.
pid_t child_of(pid_t parent);

}  // namespace velmorand::test
