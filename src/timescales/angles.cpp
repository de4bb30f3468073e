#include "timescales/angles.hpp"

#include <cmath>

#include "timescales/constants.hpp"

// Where the processor has SSE4.1, floor() is one rounding instruction instead of
// a conversion sequence. The two reductions that run for nearly every angle of
// every trial instant get a clone for such processors, picked when the program
// loads: about 5% off a whole pass. floor() is exact either way, so the digits
// do not depend on the clone. The clone needs an x86-64 target and the loader's
// indirect functions (glibc); elsewhere there is the one plain version. GCC
// only: clang 14 builds just the first clone unless every declaration carries
// the attribute, and GCC then fails to link. (<cmath> above defines __GLIBC__.)
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__GLIBC__)
#define FLOOR_CLONES __attribute__((target_clones("sse4.1", "default")))
#else
#define FLOOR_CLONES
#endif

namespace velmorand {

namespace {

// Radians per degree as the solar series' sine in degrees takes it: fifteen
// decimals, 1.3e-15 below rad_per_deg (0.017453292519943295).
constexpr double rad_per_deg_15_decimals = 0.017453292519942;

// Steps x by whole turns into 0..turn as the stepwise loops do, exactly 'turn'
// staying. Within 10^6 turns of the range the loops run as written (their
// rounding is part of the result); farther out the remainder comes from fmod so
// that every input terminates. A value that is not finite passes through.
double step_into_turn(double x, double turn) {
  if (!std::isfinite(x)) return x;
  constexpr double max_turns = 1e6;
  if (x < -max_turns * turn || x > (max_turns + 1) * turn) x = std::fmod(x, turn);
  while (x < 0) x = x + turn;
  while (x > turn) x = x - turn;
  return x;
}

}  // namespace

FLOOR_CLONES double normalize_degrees(double x) {
  double r = x - std::floor(x / 360) * 360;
  if (r < 0) r = r + 360;
  return r;
}

double normalize_hours(double x) {
  return step_into_turn(x, 24);
}

double normalize_radians(double x) {
  return step_into_turn(x, 2 * pi);
}

FLOOR_CLONES double fractional_part(double x) {
  return x - std::floor(x);
}

double sin_degrees(double x) {
  return std::sin(x * rad_per_deg_15_decimals);
}

double arcsine(double s) {
  return std::atan(s / std::sqrt(1 + (-s) * s));
}

double arccosine(double c) {
  return pi / 2 - std::atan(c / std::sqrt(1 - c * c));
}

double full_circle_arctangent(double y, double x) {
  if (x < 0) return std::atan(y / x) + pi;
  if (x > 0 && y >= 0) return std::atan(y / x);
  if (x > 0 && y < 0) return std::atan(y / x) + 2 * pi;
  if (x == 0 && y > 0) return pi / 2;
  if (x == 0 && y < 0) return 3 * pi / 2;
  if (x == 0 && y == 0) return 0;
  return std::nan("");  // a NaN coordinate: no case applies
}

}  // namespace velmorand
