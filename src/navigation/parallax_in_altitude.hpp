#pragma once
// The Sun's parallax in altitude, and the altitude of its centre as seen from
// the observer (topocentric) against the altitude at the Earth's centre
// (geocentric), for an observer on the Earth taken as a sphere.

namespace velmorand {

// The parallax in altitude of the Sun's centre, degrees, 0 <= p <= HP.
// Given:
//   altitude_deg             the altitude h of the Sun's centre, degrees,
//                            -90..90
//   horizontal_parallax_deg  the Sun's equatorial horizontal parallax HP,
//                            degrees (about 0.00244; SunPlace::sun_horizontal_parallax_deg)
// Method: sin p = sin HP cos h, the Earth a sphere of the equatorial radius a
// and HP = arcsin(a / r), r the Sun's distance. The sine rule in the triangle
// of the Earth's centre, the observer and the Sun gives this exactly with h
// the topocentric altitude; with h the geocentric one (as the corrections of
// a computed altitude take it) p differs by HP sin h times p, under 0.001".
double parallax_in_altitude_deg(double altitude_deg, double horizontal_parallax_deg);

// The topocentric altitude of the Sun's centre, degrees: the geocentric
// altitude less its parallax in altitude, h - p(h).
double topocentric_altitude_deg(double geocentric_altitude_deg, double horizontal_parallax_deg);

// The geocentric altitude h at which the Sun's centre stands at
// `topocentric_deg` as seen from the observer (h - p(h) = topocentric_deg),
// degrees.
// Method: h = topocentric_deg + p with p = arcsin(sin HP cos(topocentric_deg + p)),
// two fixed-point steps from p = 0. The step's factor is |dp/dh| = HP sin h
// < 4.3e-5, so the first step leaves p within 0.0004" and the second within
// 1e-7" of the root.
double geocentric_altitude_for_topocentric_deg(double topocentric_deg,
                                               double horizontal_parallax_deg);

}  // namespace velmorand
