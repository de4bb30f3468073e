#pragma once
// The observation dialog: seven groups of bracketed fields (eight with the
// sextant sight), the checks of each
// group with their messages, the signed angles, the Delta T and zone defaults, daylight saving,
// and the Julian day and weekday of the date.

#include <optional>
#include <string>
#include <string_view>

#include "app/dialog_answers.hpp"
#include "console/console.hpp"

namespace velmorand {

// The groups a dialog asks besides the seven of every pass.
struct DialogGroups {
  bool sextant_sight = false;  // the "SEXTANT SIGHT:" group after daylight saving
};

// Working values of the dialog, kept between passes: the year and the
// longitude (degrees, east positive) of the previous pass, whose changes
// decide the Delta T and zone defaults.
struct DialogMemory {
  double previous_year = 0;
  double previous_longitude = 0;
};

// The checks of each group, in their order: each gives the message of the first
// check that fails (without the two blanks the dialog writes before it), or an
// empty text when the group passes. Letters are compared after case folding;
// a value that is not finite fails. Exactly 90 degrees of latitude, hour 24,
// minute 60 and second 60 pass; minutes of arc of 60 or more pass.

// Year, month and day whole; month 1..12; day 0 to the month's length
// (month_length).
std::string date_check(double year, double month, double day);

// Hour and minutes whole; hour 0..24, minutes 0..60, seconds 0..60; scale U or T.
std::string time_check(double hour, double minute, double second, std::string_view scale);

// Degrees and minutes not negative; letter N or S; degrees + minutes / 60 at
// most 90.
std::string latitude_check(double degrees, double minutes, std::string_view letter);

// Degrees and minutes not negative; letter E or W. Any size of angle passes.
std::string longitude_check(double degrees, double minutes, std::string_view letter);

// The standard zone, hours east of Greenwich: -12..14, fractions allowed.
std::string zone_check(double zone_entry);

// The answer Y or N; the zone with its hour of daylight saving at most 14.
std::string daylight_saving_check(double zone_entry, std::string_view answer);

// The horizon a reply names: S the sea horizon, A an artificial horizon (after
// case folding), a number above 0 (a number as a whole, as a number field
// reads it) the nautical miles to a shore line. Nothing for any other reply.
std::optional<Horizon> horizon_of(std::string_view reply);

// The sextant sight: Hs degrees whole, 0..90 (0..180 with an artificial
// horizon, whose reading is twice the altitude); Hs minutes 0..60; limb L or
// U; the index error a number; the height of eye not negative; the horizon S,
// A or a distance above 0 (horizon_of); the temperature above -273 C; the
// pressure above 0.
std::string sextant_sight_check(const SextantSightAnswers& answers);

// The entries of a sight from answers that pass sextant_sight_check: Hs =
// degrees + minutes / 60, the limb and horizon of their letters or distance.
SextantSightEntry sextant_sight_entry(const SextantSightAnswers& answers);

// The zone default from a longitude (degrees, east positive): the nearest whole
// hour, halves rounded up, brought into -12..12 by whole days when it lies
// outside (z - 24 floor((z + 12) / 24)).
double zone_default(double longitude_deg);

// The signed angle of an angle group, degrees: |degrees| + |minutes / 60|,
// negated when `negative` (the letter S or W).
double signed_angle(double degrees, double minutes, bool negative);

// The Delta T default of a pass, set into answers.delta_t_seconds from
// answers.obs_year: the table value when the year differs from the previous
// pass's within 1620..2050, the previous value for the same year, 0 outside
// the table. The year is remembered for the next pass.
void offer_delta_t(DialogAnswers& answers, DialogMemory& memory);

// The zone default of a pass, set into answers.zone_entry from the answers'
// longitude (zone_default) when it differs from the previous pass's; the
// longitude is remembered for the next pass.
void offer_zone(DialogAnswers& answers, DialogMemory& memory);

// Runs one dialog, reading and writing the answers and the dialog's memory;
// with groups.sextant_sight the sight's group last.
void run_observation_dialog(Console& console, DialogAnswers& answers, DialogMemory& memory,
                            const DialogGroups& groups = {});

}  // namespace velmorand
