#pragma once
// Reductions of angles and times into one turn, and the degree and inverse
// trigonometric helpers shared by all computations. Pure functions.

namespace velmorand {

// x brought into 0 <= r < 360 degrees by x - floor(x/360) x 360 (a tiny negative
// x gives exactly 360, since x + 360 rounds up to it).
double normalize_degrees(double x);

// x brought into 0..24 hours by whole steps of 24; exactly 24 stays 24.
// Beyond 10^6 turns the remainder is taken with fmod; non-finite x passes through.
double normalize_hours(double x);

// x brought into 0..2 pi radians by whole steps of 2 pi; exactly 2 pi stays.
// Beyond 10^6 turns the remainder is taken with fmod; non-finite x passes through.
double normalize_radians(double x);

// x - floor(x), in 0 <= r < 1 (also for negative x).
double fractional_part(double x);

// Sine of x degrees with the shortened factor 0.017453292519942 rad/deg.
double sin_degrees(double x);

// atan(s / sqrt(1 - s^2)) in radians, for -1 < s < 1.
double arcsine(double s);

// pi/2 - atan(c / sqrt(1 - c^2)) in radians, for -1 < c < 1.
double arccosine(double c);

// Direction of the point (x, y) from the positive x axis toward the positive y
// axis, radians, 0 <= a < 2 pi, by exact sign cases; NaN for a NaN coordinate.
double full_circle_arctangent(double y, double x);

}  // namespace velmorand
