#pragma once
// The arithmetic floor: the trigonometric calls one pass makes, recorded by the
// counting build (trig_count.cpp) and replayed here with their recorded
// arguments, one benchmark per function.

#include <cstddef>
#include <string>
#include <vector>

namespace velmorand::bench {

// Runs the counting build and keeps its record; false if it fails or records
// nothing.
bool load_floor_calls(const char* counter);

// Registers BM_floor_<function> for each floor function the pass called,
// BM_floor_chained and BM_pass_and_floor_paired.
void register_floor_benchmarks();

// What the record holds of one function: its name, its calls, and whether it
// counts in the floor (sin, cos, tan, atan, atan2, asin, acos, sincos; sqrt,
// floor, fmod and pow are listed beside it).
struct RecordedFunction {
  std::string name;
  std::size_t calls;
  bool in_floor;
};
std::vector<RecordedFunction> recorded_functions();

}  // namespace velmorand::bench
