#pragma once
// The observation as the dialog leaves it: the entered date and clock, Delta T,
// the observer's place and zone. A plain record: the pass computes from it and
// the screens print it; each answer is the next pass's default.

#include <string>

#include "navigation/refraction.hpp"
#include "navigation/sextant_sight.hpp"
#include "timescales/time_arguments.hpp"

namespace velmorand {

// The answers of the sextant sight's group as typed (letters folded to
// capitals); the defaults are those the first pass offers.
struct SextantSightAnswers {
  double hs_degrees = 0;          // whole degrees of the sextant altitude
  double hs_minutes = 0;          // minutes of arc
  std::string limb = "L";         // "L" (lower) or "U" (upper)
  double index_error_arcmin = 0;  // minutes, positive on the arc
  double eye_height_m = 0;        // metres
  std::string horizon = "S";      // "S" (sea), "A" (artificial) or nautical miles to a shore line
  double temperature_c = standard_air.temperature_c;  // degrees Celsius
  double pressure_mb = standard_air.pressure_mb;      // millibars
};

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
  // The sextant sight, asked only when the sight is reduced: the answers as
  // typed and the entries they give.
  SextantSightAnswers sight_answers;
  SextantSightEntry sight_entry;
};

}  // namespace velmorand
