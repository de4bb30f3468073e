#include "app/chart_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace velmorand {

namespace {

// The signals that end a run from the shell: the temporary file goes first.
constexpr int ending_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The temporary file's path, for the handlers: set while the file exists.
char removal_path[PATH_MAX];
volatile sig_atomic_t removal_set = 0;

struct sigaction previous_actions[std::size(ending_signals)];
bool handlers_installed = false;

// Removes the temporary file, then ends the program by the signal's own
// default action. Only async-signal-safe calls.
extern "C" void remove_and_end(int sig) {
  if (removal_set) unlink(removal_path);
  signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
}

sigset_t ending_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : ending_signals) sigaddset(&set, sig);
  return set;
}

// The ending signals held back while the temporary file is made, renamed or
// removed, so that the handlers know of it exactly while it exists.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() {
    const sigset_t set = ending_set();
    sigprocmask(SIG_BLOCK, &set, &previous_);
  }
  ~EndingSignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// A signal ignored by whoever started the program (nohup) stays ignored.
void install_handlers() {
  if (handlers_installed) return;
  for (std::size_t i = 0; i < std::size(ending_signals); ++i) {
    sigaction(ending_signals[i], nullptr, &previous_actions[i]);
    if (previous_actions[i].sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = remove_and_end;
    action.sa_mask = ending_set();
    sigaction(ending_signals[i], &action, nullptr);
  }
  handlers_installed = true;
}

void restore_handlers() {
  if (!handlers_installed) return;
  for (std::size_t i = 0; i < std::size(ending_signals); ++i)
    sigaction(ending_signals[i], &previous_actions[i], nullptr);
  handlers_installed = false;
}

// The longest part of FILE's name kept in the temporary file's name, bytes:
// with the dot and the six letters of mkstemp it stays within a name's 255.
constexpr std::size_t name_kept = 200;

// The descriptor moved above standard input, output and error: a run started
// with one of them closed would otherwise find the chart's file there and
// write the table into it. -1 when no descriptor is left.
int above_standard(int fd) {
  if (fd < 0 || fd > 2) return fd;
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, 3);
  const int error = errno;
  close(fd);
  errno = error;
  return moved;
}

}  // namespace

bool same_file_as(const std::string& path, int fd) {
  struct stat file {};
  struct stat output {};
  if (stat(path.c_str(), &file) != 0 || fstat(fd, &output) != 0) return false;
  return file.st_dev == output.st_dev && file.st_ino == output.st_ino;
}

ChartFile::~ChartFile() {
  discard();
}

std::string ChartFile::open(const std::string& given) {
  // A link is followed: the chart replaces the file it names, as writing
  // through it would (a link that names no file is itself replaced).
  std::string path = given;
  struct stat st {};
  if (lstat(given.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* target = realpath(given.c_str(), nullptr)) {
      path = target;
      std::free(target);
    }
  }
  path_ = path;
  if (stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
    if (!S_ISREG(st.st_mode)) {
      // A device or a pipe: a stream, written as it comes.
      const int fd = above_standard(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
      if (fd < 0) return std::strerror(errno);
      file_ = fdopen(fd, "w");
      if (!file_) {
        const int error = errno;
        close(fd);
        return std::strerror(error);
      }
      return "";
    }
    // Renaming needs only the folder's permission; a file the user may not
    // write is refused as writing it in place would be.
    if (access(path.c_str(), W_OK) != 0) return std::strerror(errno);
  } else if (errno != ENOENT) {
    return std::strerror(errno);
  }

  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty()) return std::strerror(EISDIR);
  const std::string temporary = folder + "." + name.substr(0, name_kept) + ".XXXXXX";
  if (temporary.size() >= sizeof removal_path) return std::strerror(ENAMETOOLONG);

  EndingSignalsHeld held;
  install_handlers();
  std::memcpy(removal_path, temporary.c_str(), temporary.size() + 1);
  const int made = mkstemp(removal_path);
  if (made < 0) {
    const int error = errno;
    restore_handlers();
    return std::strerror(error);
  }
  removal_set = 1;
  temporary_ = removal_path;
  const int fd = above_standard(made);
  if (fd < 0) {
    const int error = errno;
    discard();
    return std::strerror(error);
  }
  // mkstemp makes the file for its owner alone; the chart gets what any new
  // file of the user gets.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  file_ = fdopen(fd, "w");
  if (!file_) {
    const int error = errno;
    close(fd);
    discard();
    return std::strerror(error);
  }
  return "";
}

bool ChartFile::write(std::string_view text) {
  if (error_ != 0) return false;
  if (!file_) {
    error_ = EBADF;
    return false;
  }
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
    error_ = errno != 0 ? errno : EIO;
    return false;
  }
  return true;
}

std::string ChartFile::commit() {
  if (!file_ && error_ == 0) error_ = EBADF;
  if (file_) {
    if (error_ == 0 && std::fflush(file_) != 0) error_ = errno;
    if (error_ == 0 && !temporary_.empty() && fsync(fileno(file_)) != 0) error_ = errno;
    const int closed = std::fclose(file_);
    file_ = nullptr;
    if (error_ == 0 && closed != 0) error_ = errno;
  }
  if (error_ == 0 && !temporary_.empty()) {
    EndingSignalsHeld held;
    if (std::rename(temporary_.c_str(), path_.c_str()) == 0) {
      removal_set = 0;
      temporary_.clear();
      restore_handlers();
    } else {
      error_ = errno;
    }
  }
  if (error_ != 0) {
    discard();
    return failure();
  }
  return "";
}

std::string ChartFile::failure() const {
  return std::strerror(error_ != 0 ? error_ : EIO);
}

void ChartFile::discard() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temporary_.empty()) {
    EndingSignalsHeld held;
    unlink(temporary_.c_str());
    removal_set = 0;
    temporary_.clear();
    restore_handlers();
  }
}

}  // namespace velmorand
