#pragma once
// The observation as the dialog leaves it: the entered date and clock, Delta T,
// the observer's place and zone. A plain record: the pass computes from it and
// the screens print it; each answer is the next pass's default.

#include <string>

#include "timescales/time_arguments.hpp"

namespace velmorand {

// The dialog's answers after normalisation.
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
  bool dst_flag = false;  // daylight saving in force (answer Y)
  double zone_hours = 0;  // zone in force, daylight saving included
  double date_jd = 0;     // Julian day of 0 h of the date
  double weekday_index = 0;
};

}  // namespace velmorand
