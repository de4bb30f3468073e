#pragma once
// Test support: how much of the long seeded runs to do. The sanitizer run sets
// VELMORAND_RELIABILITY_SCALE below 1, since everything is several times
// slower there.

#include <cstdlib>

namespace velmorand::test {

// VELMORAND_RELIABILITY_SCALE when it is a number above 0, else 1.
inline double reliability_scale() {
  const char* s = std::getenv("VELMORAND_RELIABILITY_SCALE");
  const double scale = s ? std::atof(s) : 1.0;
  return scale > 0 ? scale : 1.0;
}

}  // namespace velmorand::test
