#pragma once
// Test support: a FILE that keeps in memory what is written to it
// (open_memstream), for the runs whose standard output and standard error a
// test or the fuzz harness reads back.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace velmorand::test {

// A FILE that collects what is written to it.
class MemoryFile {
 public:
  MemoryFile() : file_(open_memstream(&data_, &size_)) {
    if (file_ == nullptr) std::abort();
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  ~MemoryFile() {
    if (file_ != nullptr) std::fclose(file_);
    std::free(data_);
  }
  std::FILE* file() const { return file_; }
  // What was written; the file is closed.
  std::string text() {
    std::fclose(file_);
    file_ = nullptr;
    return std::string(data_, size_);
  }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};

}  // namespace velmorand::test
