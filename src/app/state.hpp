#pragma once
// The computation state the driver owns: the observation's answers, the
// dialog's working values and every result of a pass. Everything starts zero
// or empty and keeps its last value until it is computed again.

#include "earth/nutation.hpp"
#include "earth/sidereal_time.hpp"
#include "navigation/altitude_corrections.hpp"
#include "navigation/events.hpp"
#include "navigation/observation.hpp"
#include "navigation/sight_reduction.hpp"
#include "sun/solar_elements.hpp"
#include "sun/solar_series.hpp"
#include "sun/sun_place.hpp"
#include "timescales/time_arguments.hpp"

namespace velmorand {

// Working values of the dialog, kept between passes.
struct DialogMemory {
  double leap_year_flag = 0;
  double previous_year = 0;
  double previous_longitude = 0;
};

struct AlmanacState {
  Observation observation;
  DialogMemory dialog;
  double clock_day_carry = 0;
  TimeArguments time;
  Nutation nutation;
  SiderealTime sidereal;
  SolarElements elements;
  SolarSeries
      series;  // series_apparent_longitude_deg, series_true_longitude_deg, series_obliquity_deg
  SunPlace sun;
  double computed_altitude_deg = 0;  // Hc of the last sight reduction
  double true_azimuth_deg = 0;       // Zn of the last sight reduction
  // The sight reduction of the observation itself, shown on screen 2 (screen 3
  // overwrites the two values above with its own).
  SightReduction observation_sight{};
  AltitudeCorrections corrections;
  ClockTime zone_time;
  EventTable event_table;
  EventsState events;
};

}  // namespace velmorand
