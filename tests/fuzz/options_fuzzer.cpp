// Fuzz target: the bytes are the program's arguments, split at NUL bytes, run
// through the command line (every option's value, their combinations and
// exclusions) and, when they compute, through the pass, the table and the
// writers with the outputs in memory. Any broken invariant of the result
// (tests/fuzz/command_line_harness.hpp) aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "command_line_harness.hpp"

namespace {

// A folder of this process for the chart's file, removed at exit.
struct ScratchFolder {
  std::string path = (std::filesystem::temp_directory_path() / "velmorand-fuzz-XXXXXX").string();
  ScratchFolder() {
    if (mkdtemp(path.data()) == nullptr) std::abort();
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

const std::string& scratch_folder() {
  static const ScratchFolder folder;
  return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = velmorand::test::command_line_fault(
      velmorand::test::arguments_of({reinterpret_cast<const char*>(data), size}), scratch_folder());
  if (!fault.empty()) {
    std::fprintf(stderr, "command line fuzz: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
