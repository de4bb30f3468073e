#pragma once
// The navigator's reduction of a sextant altitude of the Sun: index
// correction, dip, apparent altitude, refraction in the entered air,
// semi-diameter of the limb observed and parallax in altitude give the observed
// altitude Ho; Ho against the computed Hc gives the intercept, toward or away
// from the Sun's azimuth; and the sextant altitude to expect at the position.

#include "navigation/refraction.hpp"
#include "navigation/sight_reduction.hpp"
#include "navigation/sun_disc.hpp"

namespace velmorand {

// The limb brought to the horizon.
enum class Limb { lower, upper };

// What the altitude is measured from.
enum class HorizonKind {
  sea,         // the sea horizon
  artificial,  // a reflecting surface: the reading is twice the altitude
  shore,       // a shore line below the Sun, nearer than the sea horizon may be
};

struct Horizon {
  HorizonKind kind = HorizonKind::sea;
  double shore_distance_nm = 0;  // nautical miles to the shore line (shore only), > 0
};

// Which way the position line lies from the position the computation is for.
enum class InterceptDirection {
  toward,  // Ho > Hc: the line is toward the Sun's azimuth
  away,    // Ho < Hc: away from it
  none,    // Ho = Hc exactly, or either is not a number
};

// The navigator's entries for one sight; the defaults are those first offered
// for each entry.
struct SextantSightEntry {
  double hs_deg = 0;              // sextant altitude as read, degrees
  Limb limb = Limb::lower;        // the limb brought to the horizon
  double index_error_arcmin = 0;  // minutes of arc, positive on the arc (the sextant reads high)
  double eye_height_m = 0;        // height of eye above the water, metres, >= 0
  Horizon horizon;                // sea horizon unless set
  double temperature_c = standard_air.temperature_c;  // air temperature, degrees Celsius, > -273
  double pressure_mb = standard_air.pressure_mb;      // air pressure, millibars, > 0
};

struct SextantSight {
  SextantSightEntry entry;             // the entries reduced
  double index_correction_arcmin = 0;  // IC = - index error, minutes, added
  double dip_arcmin = 0;               // dip of the horizon, minutes, >= 0, subtracted
  double apparent_altitude_deg = 0;    // Ha, degrees
  double refraction_arcmin = 0;        // R at Ha in the entered air, minutes, subtracted
  double refraction_pt_factor = 0;     // the air's factor in R, 1 at 1010 mb and 10 C
  double semidiameter_arcmin = 0;      // +SD for the lower limb, -SD for the upper, minutes, added
  double parallax_in_altitude_arcmin = 0;  // PA at Ha, minutes, >= 0, added
  double observed_altitude_deg = 0;        // Ho = Ha - R + PA +- SD, degrees
  double hc_deg = 0;                       // the computed altitude compared with, degrees
  double zn_deg = 0;                       // the Sun's true azimuth, degrees from north
  double intercept_nm = 0;  // Ho - Hc, minutes of arc = nautical miles, positive toward
  InterceptDirection direction = InterceptDirection::none;
  double predicted_hs_deg = 0;         // the Hs the same corrections take to Ho = Hc, degrees
  bool predicted_hs_converged = true;  // false when the iteration did not settle
};

// Dip of the sea horizon.
// Given: eye_height_m, the height of eye above the water (metres, >= 0).
// Returned: 1.76 sqrt(h) minutes of arc, terrestrial refraction included (the
// dip of the Nautical Almanac's dip table; in feet, 0.97 sqrt(h)). NaN for a
// negative height.
double sea_horizon_dip_arcmin(double eye_height_m);

// Dip of a shore line at a known distance below the Sun.
// Given: eye_height_m (metres, >= 0); distance_nm, the distance to the shore
// line where it meets the water below the Sun (nautical miles, > 0).
// Returned: when the distance is less than that of the sea horizon,
// 2.08 sqrt(h) nautical miles, 0.4156 d + 1.856 h / d minutes of arc (the
// dip-short-of-the-horizon formula, 0.4156 d + 0.56514 h / d with h in feet,
// terrestrial refraction included); otherwise the shore lies beyond the sea
// horizon, which is what is seen, and the dip is the sea horizon's. The two
// agree within 0.2% at the sea horizon's distance. A distance of 0 gives an
// infinite dip.
// Source: the American Practical Navigator, table "Dip of the short horizon".
double shore_line_dip_arcmin(double eye_height_m, double distance_nm);

// The reduction of one sextant altitude of the Sun.
// Given: entry, the navigator's entries (above); sun, the Sun's semi-diameter
// and equatorial horizontal parallax for the instant (degrees); computed, the
// computed altitude Hc and true azimuth Zn at the position the sight is worked
// from (degrees).
// Method, in minutes of arc where not said:
//   IC = - index error;
//   dip: the sea horizon's or the shore line's (functions above), 0 for an
//     artificial horizon;
//   Ha = Hs + IC - dip; with an artificial horizon Ha = (Hs + IC) / 2;
//   R = compute_refraction(Ha, P, T), Bennett's with his fine correction and
//     the factor (P / 1010) x 283 / (273 + T);
//   SD added for the lower limb, subtracted for the upper;
//   PA = arcsin(sin HP cos Ha);
//   Ho = Ha - R + PA +- SD;
//   intercept = (Ho - Hc) x 60 minutes of arc, that is nautical miles: TOWARD
//     the Sun's azimuth when Ho > Hc, AWAY when Ho < Hc;
//   predicted Hs: the Hs whose Ho is Hc, by iteration from Hs = Hc (2 Hc for
//     an artificial horizon), each step the remaining Hc - Ho (twice that for an
//     artificial horizon), until a step is below 0.01'; the Hs of the last
//     evaluated Ho is returned, so that it fed back gives an intercept below
//     0.01'. At most 100 steps; when they do not settle (near Ha = -4.4, where
//     the refraction is singular, or for values that are not numbers) the last
//     Hs is returned with predicted_hs_converged false.
// Accuracy: that of the refraction (compute_refraction): below about 5 degrees
// of Ha the refraction is uncertain by several minutes of arc, and the values
// are returned all the same. A shore line's dip is as good as its distance:
// at 0.5 nm and 10 m of eye a distance wrong by 10% puts the dip out by about 3.4'.
// No limits on the entries: the caller's checks keep them in range; whatever
// the arithmetic gives is returned.
SextantSight reduce_sextant_sight(const SextantSightEntry& entry, const SunDisc& sun,
                                  const AltitudeAzimuth& computed);

}  // namespace velmorand
