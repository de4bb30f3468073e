#pragma once
// Reductions of angles and times into one turn, and the degree and inverse
// trigonometric helpers shared by all computations. Pure functions: no state,
// no errors; a NaN argument gives NaN.

namespace velmorand {

// x degrees brought into one turn: r = x - floor(x / 360) x 360, then 360 added
// if r < 0. Result 0 <= r < 360, except that a negative x of magnitude below
// about 3e-14 gives exactly 360 (x + 360 rounds up to it). An infinite x
// gives NaN.
double normalize_degrees(double x);

// x hours brought into 0 <= r <= 24 by adding or subtracting 24 one step at a
// time (exactly 24 stays 24), so the result carries the rounding of each step.
// Beyond 10^6 turns the remainder is taken with fmod first, so that every input
// ends; a value that is not finite passes through unchanged.
double normalize_hours(double x);

// x radians brought into 0 <= r <= 2 pi by steps of 2 pi, as normalize_hours
// does for hours (exactly 2 pi stays); the same fmod beyond 10^6 turns and the
// same pass-through of a value that is not finite.
double normalize_radians(double x);

// x - floor(x): 0 <= r < 1 for finite x, negative x included (-0.25 gives
// 0.75); NaN for an infinite x.
double fractional_part(double x);

// Sine of x degrees, with the conversion factor cut to 0.017453292519942 rad
// per degree (not rad_per_deg), as the series' one sine in degrees wants.
double sin_degrees(double x);

// Inverse sine as atan(s / sqrt(1 - s^2)), radians, -pi/2 < a < pi/2, for
// -1 < s < 1; callers keep |s| <= inverse_trig_limit (constants.hpp). At
// |s| = 1 it gives +-pi/2, beyond it NaN.
double arcsine(double s);

// Inverse cosine as pi/2 - atan(c / sqrt(1 - c^2)), radians, 0 < a < pi, for
// -1 < c < 1; the same limits as arcsine.
double arccosine(double c);

// Direction of the point (x, y), measured from the positive x axis toward the
// positive y axis (counterclockwise), radians, 0 <= a < 2 pi. Worked by exact
// sign cases with atan(y / x): the origin gives 0, the positive y axis pi/2,
// the negative y axis 3 pi/2; a NaN coordinate gives NaN. Note the order of the
// arguments: y first, as in atan2.
double full_circle_arctangent(double y, double x);

}  // namespace velmorand
