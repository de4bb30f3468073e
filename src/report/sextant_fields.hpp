#pragma once
// The sextant sight's values as the reports name them: one table of names and
// values, shared by the JSON group "sextant" and the CSV columns, so that the
// two keep the same names in the same order.

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "navigation/sextant_sight.hpp"

namespace velmorand {

// One value: none (JSON null, an empty CSV field), a number, a name or a flag.
using SextantValue = std::variant<std::monostate, double, std::string, bool>;

struct SextantField {
  std::string_view name;  // snake case, ending in its unit where it has one
  SextantValue (*value)(const SextantSight&);
};

// The fields, in order: the entries (hs_deg, limb, index_error_arcmin,
// eye_height_m, horizon, shore_distance_nm, temperature_c, pressure_mb), then
// the reduction in the sight screen's order with the corrections as the
// amounts added to the altitude, as that screen shows them:
// index_correction_arcmin, dip_arcmin (0 or negative), apparent_altitude_deg
// (Ha), refraction_arcmin (negative above Ha = -4.4 degrees),
// semidiameter_arcmin (+ for the lower limb, - for the upper),
// parallax_arcmin, observed_altitude_deg (Ho), hc_deg, zn_deg, intercept_nm
// (Ho - Hc, positive toward), direction (toward, away or none),
// predicted_hs_deg, predicted_hs_converged, and refraction_factor, the air's
// factor (P / 1010) x 283 / (273 + T). The limb is lower or upper; the
// horizon sea, artificial or shore, shore_distance_nm none unless shore.
std::span<const SextantField> sextant_fields();

}  // namespace velmorand
