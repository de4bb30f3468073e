#pragma once
// The computation state the driver owns: the observation's answers, the
// dialog's working values and every result of a pass. Everything starts zero
// or empty and keeps its last value until it is computed again.

#include <string>

#include "earth/nutation.hpp"
#include "earth/sidereal_time.hpp"
#include "navigation/altitude_corrections.hpp"
#include "navigation/events.hpp"
#include "sun/solar_elements.hpp"
#include "sun/solar_series.hpp"
#include "sun/sun_place.hpp"
#include "timescales/time_arguments.hpp"

namespace velmorand {

// The dialog's answers after normalisation; each is the next pass's default.
struct Observation {
  double obs_year = 0, obs_month = 0, obs_day = 0;
  double entry_hour = 0, entry_minute = 0, entry_second = 0;
  std::string time_scale;      // "U" (UT1) or "T" (TDT), other answers as typed
  ClockTime ut1;               // ut1_hour, ut1_minute, ut1_second
  ClockTime tdt;               // tdt_hour, tdt_minute, tdt_second
  double delta_t_seconds = 0;  // TDT - UT1
  double lat_degrees_entry = 0, lat_minutes_entry = 0;
  std::string lat_hemisphere;
  double latitude_deg = 0;  // north positive
  double lon_degrees_entry = 0, lon_minutes_entry = 0;
  std::string lon_hemisphere;
  double longitude_deg = 0;  // east positive
  double zone_entry = 0;     // hours east of Greenwich
  std::string dst_answer;
  double dst_flag = 0;
  double zone_hours = 0;  // zone in force, daylight saving included
  double date_jd = 0;     // Julian day of 0 h of the date
  double weekday_index = 0;
};

// Working values of the dialog, kept between passes.
struct DialogMemory {
  double leap_year_flag = 0;
  double previous_year = 0;
  double previous_longitude = 0;
};

// The screen-3 results of a pass.
struct EventsState {
  double time_offset_hours = 0;
  MeridianPassage passage;
  EventSearchResult search;
  // Trial time of the last iteration; never reset (carries from pass to pass).
  double previous_event_time_hours = 0;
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
  double observation_hc_deg = 0;
  double observation_zn_deg = 0;
  AltitudeCorrections corrections;
  ClockTime zone_time;
  EventTable event_table;
  EventsState events;
};

}  // namespace velmorand
