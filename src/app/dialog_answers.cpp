/*
 * Turns the dialog's answers into the typed input of one pass; pass_input calls latitude_of and
 * longitude_of for the signed place.
 */
#include "app/dialog_answers.hpp"

#include "app/dialog.hpp"

namespace velmorand {

double latitude_of(const DialogAnswers& a) {
  // Only "S" makes the angle negative, so 40 degrees 30 minutes with "S" gives -40.5.
  return signed_angle(a.lat_degrees_entry, a.lat_minutes_entry, a.lat_hemisphere == "S");
}

double longitude_of(const DialogAnswers& a) {
  return signed_angle(a.lon_degrees_entry, a.lon_minutes_entry, a.lon_hemisphere == "W");
}

PassInput pass_input(const DialogAnswers& a, bool sextant_sight) {
  PassInput in;
  in.date = {a.obs_year, a.obs_month, a.obs_day};
  in.clock = {a.entry_hour, a.entry_minute, a.entry_second};
  // Any letter other than "T" counts as UT1.
  in.time_scale = a.time_scale == "T" ? TimeScale::tdt : TimeScale::ut1;
  in.delta_t_seconds = a.delta_t_seconds;
  in.latitude_deg = latitude_of(a);
  in.longitude_deg = longitude_of(a);
  in.zone = {.standard_hours = a.zone_entry, .daylight_saving = a.dst_answer == "Y"};
  if (sextant_sight) in.sextant = sextant_sight_entry(a.sight_answers);
  return in;
}

}  // namespace velmorand
