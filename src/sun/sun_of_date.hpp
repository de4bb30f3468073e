#pragma once
// The Sun's apparent place at one instant by the method of screen 1, with the
// nutation, sidereal time and solar elements it is made from.

#include "earth/nutation.hpp"
#include "earth/sidereal_time.hpp"
#include "sun/solar_elements.hpp"
#include "sun/sun_place.hpp"
#include "timescales/time_arguments.hpp"

namespace velmorand {

struct SunOfDate {
  Nutation nutation;
  SiderealTime sidereal;
  SolarElements elements;
  SunPlace sun;
};

// Given:
//   t              the time arguments of the instant (compute_time_arguments):
//                  days and centuries of UT1 and TDT, the Julian ephemeris day
//                  and the UT1 fraction of the day
//   longitude_deg  the observer's longitude, degrees, east positive, for the
//                  local sidereal time and the local hour angle
// Returned: the nutation in longitude and obliquity and the obliquities
// (compute_nutation of TDT centuries), the sidereal times (compute_sidereal_time
// of UT1), the solar elements (TDT), and the Sun's apparent place of date
// (compute_sun_place from the solar series' true longitude, the elements'
// distance, the nutation and the apparent sidereal time).
// Method: the chain of screen 1, in this order; each step as its own function
// states it.
SunOfDate sun_of_date(const TimeArguments& t, double longitude_deg);

}  // namespace velmorand
