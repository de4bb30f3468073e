/*
 * Converts the altitude of the Sun's centre between the Earth's centre and the observer, both
 * directions resting on one parallax formula, with arguments and results in degrees.
 */
#include "navigation/parallax_in_altitude.hpp"

#include <cmath>

#include "timescales/angles.hpp"
#include "timescales/constants.hpp"

namespace velmorand {

double parallax_in_altitude_deg(double altitude_deg, double horizontal_parallax_deg) {
  return arcsine(std::sin(horizontal_parallax_deg / deg_per_rad) *
                 std::cos(altitude_deg / deg_per_rad)) *
         deg_per_rad;
}

double topocentric_altitude_deg(double geocentric_altitude_deg, double horizontal_parallax_deg) {
  return geocentric_altitude_deg -
         parallax_in_altitude_deg(geocentric_altitude_deg, horizontal_parallax_deg);
}

double geocentric_altitude_for_topocentric_deg(double topocentric_deg,
                                               double horizontal_parallax_deg) {
  double p = 0;
  // The first pass takes the parallax at the topocentric altitude itself, p being 0; the second
  // takes it at the altitude so raised.
  for (int step = 0; step < 2; ++step)
    p = parallax_in_altitude_deg(topocentric_deg + p, horizontal_parallax_deg);
  return topocentric_deg + p;
}

}  // namespace velmorand
