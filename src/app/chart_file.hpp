#pragma once
// The file of --chart=FILE while a run writes it. A regular file (or a name
// not yet taken) is written as a temporary file in FILE's folder and renamed
// over FILE only once the chart is whole and on the disk: a run that fails
// before then, or is ended by SIGINT, SIGTERM, SIGHUP or SIGQUIT, leaves FILE
// as it was and no temporary file behind. A FILE that exists and is not a
// regular file (a device such as /dev/null, a named pipe) is written in
// place, as a stream: nothing is renamed over it. A FILE that is a symbolic
// link stands for the file it names.

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace velmorand {

// Whether `path` names the file that the descriptor `fd` writes to (the
// same device and inode; `path` followed through links). False when `path`
// names no file or `fd` is not open.
bool same_file_as(const std::string& path, int fd);

class ChartFile {
 public:
  ChartFile() = default;
  ChartFile(const ChartFile&) = delete;
  ChartFile& operator=(const ChartFile&) = delete;
  // Not committed: the temporary file is removed and FILE left as it was.
  ~ChartFile();

  // Makes the file ready for the chart of FILE (`given`), before anything
  // is computed, so that a path that cannot be written is refused first.
  // Returned: "" when ready, else the reason (strerror's text): an existing
  // FILE that is a folder, or a regular file the user may not write; a
  // folder in which no file can be made (no such folder, no permission); a
  // device or pipe that cannot be opened. The temporary file is named
  // ".NAME.XXXXXX" beside FILE (NAME: FILE's own name, cut to 200 bytes) and
  // gets the permissions a new file gets (0666 less the umask).
  std::string open(const std::string& given);

  // Appends text. False on a write error (the reason in failure()).
  bool write(std::string_view text);

  // The chart is whole: written out, synchronised to the disk, closed and
  // renamed over FILE. "" when done, else the reason (FILE left as it was).
  std::string commit();

  // The reason the last write failed.
  std::string failure() const;

 private:
  void discard();

  std::FILE* file_ = nullptr;
  std::string path_;       // FILE, or the file its link names
  std::string temporary_;  // the temporary file's path, "" when FILE is written in place
  int error_ = 0;          // errno of the first write that failed
};

}  // namespace velmorand
