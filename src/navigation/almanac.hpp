#pragma once
// One pass of the almanac as a value: everything the three screens show for
// one observation, computed from the observation and from what the pass
// before it left.

#include <optional>

#include "earth/nutation.hpp"
#include "earth/sidereal_time.hpp"
#include "navigation/altitude_corrections.hpp"
#include "navigation/events.hpp"
#include "navigation/pass_input.hpp"
#include "navigation/sextant_sight.hpp"
#include "navigation/sight_reduction.hpp"
#include "sun/solar_elements.hpp"
#include "sun/sun_place.hpp"
#include "timescales/time_arguments.hpp"

namespace velmorand {

// How a pass finds the meridian transit, the rise, set and twilights.
enum class EventMethod {
  greenwich,  // at the Greenwich meridian, moved by the time offset (the screens' own method)
  observer,   // at the observer's meridian, with the Sun's place at each event's instant
};

// How a run computes its passes, as the command line chose it; the same for
// every pass of the run.
struct PassSettings {
  EventMethod event_method = EventMethod::greenwich;
};

// What one pass hands to the next. Both start at 0 before the first pass;
// under EventMethod::observer a pass hands on the carry it was given.
struct PassCarry {
  // The azimuth (degrees) of the pass's last sight reduction, its last
  // event's: a sight reduction at an hour angle of exactly 180 matches no
  // quadrant rule and keeps it, so the next pass's observation starts from it.
  double true_azimuth_deg = 0;
  // The trial time (UT1 hours) of the last iteration of the event search,
  // where the next pass's search starts its convergence test.
  double previous_event_time_hours = 0;
};

// The results of one pass, as the screens print them.
struct PassResult {
  PassInput input;  // as the pass was given it
  // The clock on both scales: the typed one as typed, the other converted by
  // Delta T (convert_clocks), with its day carry (-1, 0, +1).
  ConvertedClocks clocks;
  double zone_hours = 0;     // the zone in force (zone_in_force_hours), hours east
  double date_jd = 0;        // Julian day of 0 h of the entered date
  double weekday_index = 0;  // 0 = Sunday .. 6 = Saturday, of date_jd
  TimeArguments time;
  Nutation nutation;
  SiderealTime sidereal;
  SolarElements elements;
  SunPlace sun;
  // The sight reduction at the observer's place and instant: Hc and Zn of
  // screen 2.
  AltitudeAzimuth observer_altitude;
  // The corrections of a sextant altitude, at the observer's Hc.
  AltitudeCorrections corrections;
  ClockTime zone_time;  // the UT1 clock in the zone in force
  EventsResult events;  // the meridian passage and the eight events of screen 3
  // With a sextant sight in the input, its reduction against the Hc and Zn of
  // observer_altitude.
  std::optional<SextantSight> sextant_sight;
};

struct PassOutcome {
  PassResult result;
  PassCarry carry;  // for the next pass
};

// Everything a pass computes, without the dialog and without any output.
// Given: the pass's input, the carry of the previous pass and the run's
// settings.
// Method, in this order: the clock conversion (convert_clocks) and the time
// arguments (compute_time_arguments), the zone in force, the Julian day and
// weekday of the date, nutation, sidereal time, the solar elements and
// series, the Sun's place, the sight reduction at the observer, the altitude
// corrections, the sextant sight (when the input has one: its entries with
// the Sun's semi-diameter and horizontal parallax, the observer's Hc and Zn)
// and the zone time; then the time offset and the meridian passage; then the
// eight events. The sight reductions chain through their azimuths (an hour
// angle of exactly 180 keeps the azimuth before it): the observer's starts
// from the carry, the meridian passage's from the observer's, the events'
// from the passage's; the event search starts from the carried trial time.
// Returned: the results and the carry of this pass.
// With settings.event_method observer, TRAN (its time, day mark, altitude and
// side), the eight events and DUR are those of find_observer_events for the
// observer's date in zone time; the equations of time and E-T are the
// passage's as before, and the carry is returned as it came (the observer's
// events use none of it).
PassOutcome compute_pass(const PassInput& input, const PassCarry& carry,
                         const PassSettings& settings = {});

}  // namespace velmorand
