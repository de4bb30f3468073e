#pragma once
// The dialog's answers as its fields hold them, each the next pass's
// default, and the one function that turns them into a pass's typed input.
// A run from options fills the same answers from its options.

#include <string>

#include "navigation/pass_input.hpp"
#include "navigation/refraction.hpp"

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

// The answers of one dialog, after the checks of their groups have passed.
struct DialogAnswers {
  double obs_year = 0, obs_month = 0, obs_day = 0;
  double entry_hour = 0, entry_minute = 0, entry_second = 0;
  std::string time_scale = "U";  // "U" (UT1) or "T" (TDT)
  double delta_t_seconds = 0;    // TDT - UT1
  double lat_degrees_entry = 0, lat_minutes_entry = 0;
  std::string lat_hemisphere = "N";  // "N" or "S"
  double lon_degrees_entry = 0, lon_minutes_entry = 0;
  std::string lon_hemisphere = "E";  // "E" or "W"
  double zone_entry = 0;             // hours east of Greenwich
  std::string dst_answer = "N";      // "Y" or "N"
  // Asked only when the sextant sight is reduced.
  SextantSightAnswers sight_answers;
};

// The signed latitude and longitude of the answers, degrees, north and east
// positive (signed_angle of each group).
double latitude_of(const DialogAnswers& answers);
double longitude_of(const DialogAnswers& answers);

// The pass's input from the answers: the date, the typed clock on its scale,
// Delta T, the signed place, the zone with its daylight saving, and with
// `sextant_sight` the entries of the sight's group (sextant_sight_entry).
PassInput pass_input(const DialogAnswers& answers, bool sextant_sight);

}  // namespace velmorand
