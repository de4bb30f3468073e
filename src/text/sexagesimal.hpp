#pragma once
// Sexagesimal fields: degrees-minutes-seconds, degrees and decimal minutes, and
// hours-minutes-seconds, each taking (value, w, d): w whole positions of the
// leading field (0 leaves it out) and d decimals of the last field. The last
// field is rounded by its mask; a rounded-up 60 is carried by the writer.

#include "text/screen.hpp"

namespace velmorand {

// Sign character, degrees with the degree sign, whole minutes with "'", seconds
// with d decimals and the double quote.
void write_dms(Screen& screen, double value_deg, int w, int d);
// Sign character, degrees with the degree sign, minutes with d decimals and "'".
void write_dm(Screen& screen, double value_deg, int w, int d);
// Sign character, hours with ":", whole minutes with ":", seconds with d decimals.
void write_signed_hms(Screen& screen, double value_hours, int w, int d);
// As write_signed_hms without the sign character: |value| is shown.
void write_hms(Screen& screen, double value_hours, int w, int d);

}  // namespace velmorand
