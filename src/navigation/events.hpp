#pragma once
// The Sun at trial instants of the entered date, and the fixed-point search for
// sunrise, sunset and the civil, nautical and astronomical twilights.

#include <array>
#include <functional>
#include <string_view>

namespace velmorand {

// Index 1..4: sunrise/sunset, civil, nautical, astronomical twilight (0 unused).
struct EventTable {
  std::array<double, 5> event_zenith_deg{};
  std::array<std::string_view, 5> event_names{};
  std::array<std::string_view, 5> morning_labels{};
  std::array<std::string_view, 5> evening_labels{};
};

EventTable prepare_event_table();

// The Sun at a trial instant on the entered date.
struct TrialSun {
  double ut1_day_fraction = 0;
  double tdt_day_fraction = 0;
  double jd_ut1 = 0;
  double jde = 0;
  double gast_deg = 0;
  double event_apparent_longitude_deg = 0;
  double series_true_longitude_deg = 0;
  double series_obliquity_deg = 0;
  double event_sun_ra_hours = 0;
  double event_sun_dec_deg = 0;
  double event_sun_gha_deg = 0;
  double event_equation_of_time_min = 0;  // folded into -20..+20
};

// The entered calendar date and Delta T (seconds) that every trial instant uses.
struct EventDate {
  double obs_year = 0;
  double obs_month = 0;
  double obs_day = 0;
  double delta_t_seconds = 0;
};

// The Sun at ut1_day_fraction (fraction of a UT1 day) of the entered date.
TrialSun sun_at_trial_instant(const EventDate& date, double ut1_day_fraction);

// Zone time minus Greenwich-meridian time, hours: zone_hours - longitude / 15.
double time_offset_hours(double longitude_deg, double zone_hours);

// One finished event, as the events screen writes it.
struct EventResult {
  double event_direction = 0;    // +1 morning, -1 evening
  int event_index = 0;           // 1..4
  std::string_view event_word;   // RISE/SET or BEGIN/END
  std::string_view always_text;  // "", " ALWAYS BELOW" or " ALWAYS ABOVE"
  double event_time_hours = 0;   // zone time, 0..24
  double event_day_flag = 0;     // +1 following day, -1 previous day, 0
  double true_azimuth_deg = 0;
  double computed_altitude_deg = 0;
  double event_ut_hours = 0;  // the time at the Greenwich meridian, UT1 hours
  int iterations = 0;
};

// The most iterations one event may take before it is finished as it stands.
inline constexpr int max_event_iterations = 50;

struct EventSearchResult {
  std::array<EventResult, 8> events{};
  double sunrise_ut_hours = 0;
  double sunset_ut_hours = 0;
  double daylight_duration_hours = 0;  // sunset - sunrise, at most 24
};

// Runs the eight events in order (morning from 6 h UT1, evening from 18 h),
// calling on_event for each as soon as it is found. previous_event_time_hours
// carries from event to event and from pass to pass; true_azimuth_deg and
// computed_altitude_deg receive each event's sight reduction.
EventSearchResult run_event_search(const EventDate& date, double latitude_deg, double time_offset,
                                   const EventTable& table, double& previous_event_time_hours,
                                   double& true_azimuth_deg, double& computed_altitude_deg,
                                   const std::function<void(const EventResult&)>& on_event);

// The Sun's meridian passage on the entered date.
struct MeridianPassage {
  std::array<double, 3> passage_hours{};             // index 1..2: 0 and 12
  std::array<std::string_view, 3> passage_labels{};  // index 1..2
  std::array<double, 3> equation_of_time_hours{};    // index 1..2, at 0 h and 12 h UT1
  double equation_of_time_noon_hours = 0;
  double ephemeris_transit_hours = 0;  // E-T, UT1 hours, not reduced
  double meridian_transit_hours = 0;   // TRAN, zone time, not reduced
  double computed_altitude_deg = 0;    // altitude at transit
  double true_azimuth_deg = 0;
  std::string_view transit_side;  // "s" or "n"
};

// The passage for the date at the observer's latitude; previous_zn_deg is the
// azimuth the sight reduction keeps if no quadrant rule applies.
MeridianPassage compute_meridian_passage(const EventDate& date, double latitude_deg,
                                         double time_offset, double previous_zn_deg);

// The screen-3 results of a pass.
struct EventsState {
  double time_offset_hours = 0;
  MeridianPassage passage;
  EventSearchResult search;
  // Trial time of the last iteration; never reset (carries from pass to pass).
  double previous_event_time_hours = 0;
};

}  // namespace velmorand
