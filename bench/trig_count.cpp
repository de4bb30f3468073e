// The counting build: the core library linked with the libm entry points
// wrapped (-Wl,--wrap=...), so that every call the library's objects make goes
// through a recorder first. Runs the whole pass's computation once on the
// benchmark observation and prints each recorded call with its arguments in
// hexadecimal floating point, one per line:
//   sin 0x1.921fb54442d18p+0
//   atan2 0x1p+0 0x1p+1
// The benchmark binary replays these calls to time the arithmetic floor.

#include <cmath>
#include <cstdio>
#include <vector>

#include "pass_driver.hpp"

namespace {

struct Call {
  const char* name;
  double x;
  double y;
  int arity;
};

bool recording = false;
std::vector<Call> calls;

inline void record(const char* name, double x) {
  if (recording) calls.push_back({name, x, 0, 1});
}
inline void record(const char* name, double x, double y) {
  if (recording) calls.push_back({name, x, y, 2});
}

}  // namespace

extern "C" {
double __real_sin(double);
double __real_cos(double);
double __real_tan(double);
double __real_atan(double);
double __real_atan2(double, double);
double __real_asin(double);
double __real_acos(double);
void __real_sincos(double, double*, double*);
double __real_sqrt(double);
double __real_floor(double);
double __real_fmod(double, double);
double __real_pow(double, double);

double __wrap_sin(double x) {
  record("sin", x);
  return __real_sin(x);
}
double __wrap_cos(double x) {
  record("cos", x);
  return __real_cos(x);
}
double __wrap_tan(double x) {
  record("tan", x);
  return __real_tan(x);
}
double __wrap_atan(double x) {
  record("atan", x);
  return __real_atan(x);
}
double __wrap_atan2(double y, double x) {
  record("atan2", y, x);
  return __real_atan2(y, x);
}
double __wrap_asin(double x) {
  record("asin", x);
  return __real_asin(x);
}
double __wrap_acos(double x) {
  record("acos", x);
  return __real_acos(x);
}
void __wrap_sincos(double x, double* s, double* c) {
  record("sincos", x);
  __real_sincos(x, s, c);
}
double __wrap_sqrt(double x) {
  record("sqrt", x);
  return __real_sqrt(x);
}
double __wrap_floor(double x) {
  record("floor", x);
  return __real_floor(x);
}
double __wrap_fmod(double x, double y) {
  record("fmod", x, y);
  return __real_fmod(x, y);
}
double __wrap_pow(double x, double y) {
  record("pow", x, y);
  return __real_pow(x, y);
}
}

int main() {
  velmorand::bench::observation();  // the dialog and the states first, unrecorded
  calls.reserve(1 << 16);
  recording = true;
  velmorand::bench::compute_one_pass();
  recording = false;
  for (const Call& c : calls) {
    if (c.arity == 1)
      std::printf("%s %a\n", c.name, c.x);
    else
      std::printf("%s %a %a\n", c.name, c.x, c.y);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
