/*
 * Turns a SextantSight into named values through one constant table, where a row pairs a key with
 * a function that reads the sight. A reader takes the span, walks it in order and calls value on
 * its sight, so the order of the rows is the order of the output. The rows copy numbers, flip two
 * signs and choose words; no state is kept between calls.
 */
#include "report/sextant_fields.hpp"

#include <array>

namespace velmorand {

namespace {

// A correction as the amount added, with a zero written as 0 rather than -0.
SextantValue amount(double x) {
  // Negating a dip of 0 gives -0.0, and -0.0 + 0.0 is +0.0; other values pass unchanged. A stored
  // dip of 3.0 becomes -3.0, the amount added to the altitude.
  return x + 0.0;
}

// The sea case leaves the switch for the final return, so a value outside the enumerators also
// gives "sea".
std::string_view horizon_key(HorizonKind kind) {
  switch (kind) {
    case HorizonKind::artificial:
      return "artificial";
    case HorizonKind::shore:
      return "shore";
    case HorizonKind::sea:
      break;
  }
  return "sea";
}

std::string_view direction_key(InterceptDirection d) {
  switch (d) {
    case InterceptDirection::toward:
      return "toward";
    case InterceptDirection::away:
      return "away";
    case InterceptDirection::none:
      break;
  }
  return "none";
}

// The size must match the number of rows: one row too many fails to compile, while one too few
// leaves a last entry with an empty name and a null function.
constexpr std::array<SextantField, 22> fields = {{
    {"hs_deg", [](const SextantSight& s) -> SextantValue { return s.entry.hs_deg; }},
    {"limb",
     [](const SextantSight& s) -> SextantValue {
       return std::string(s.entry.limb == Limb::upper ? "upper" : "lower");
     }},
    {"index_error_arcmin",
     [](const SextantSight& s) -> SextantValue { return s.entry.index_error_arcmin; }},
    {"eye_height_m", [](const SextantSight& s) -> SextantValue { return s.entry.eye_height_m; }},
    {"horizon",
     [](const SextantSight& s) -> SextantValue {
       return std::string(horizon_key(s.entry.horizon.kind));
     }},
    {"shore_distance_nm",
     [](const SextantSight& s) -> SextantValue {
       // The distance has a meaning only with a shore horizon, so whatever number the entry holds
       // otherwise is reported as none.
       if (s.entry.horizon.kind != HorizonKind::shore) return std::monostate{};
       return s.entry.horizon.shore_distance_nm;
     }},
    {"temperature_c", [](const SextantSight& s) -> SextantValue { return s.entry.temperature_c; }},
    {"pressure_mb", [](const SextantSight& s) -> SextantValue { return s.entry.pressure_mb; }},
    {"index_correction_arcmin",
     [](const SextantSight& s) -> SextantValue { return amount(s.index_correction_arcmin); }},
    {"dip_arcmin", [](const SextantSight& s) -> SextantValue { return amount(-s.dip_arcmin); }},
    {"apparent_altitude_deg",
     [](const SextantSight& s) -> SextantValue { return s.apparent_altitude_deg; }},
    {"refraction_arcmin",
     [](const SextantSight& s) -> SextantValue { return amount(-s.refraction_arcmin); }},
    {"semidiameter_arcmin",
     [](const SextantSight& s) -> SextantValue { return s.semidiameter_arcmin; }},
    {"parallax_arcmin",
     [](const SextantSight& s) -> SextantValue { return s.parallax_in_altitude_arcmin; }},
    {"observed_altitude_deg",
     [](const SextantSight& s) -> SextantValue { return s.observed_altitude_deg; }},
    {"hc_deg", [](const SextantSight& s) -> SextantValue { return s.hc_deg; }},
    {"zn_deg", [](const SextantSight& s) -> SextantValue { return s.zn_deg; }},
    {"intercept_nm", [](const SextantSight& s) -> SextantValue { return s.intercept_nm; }},
    {"direction",
     [](const SextantSight& s) -> SextantValue { return std::string(direction_key(s.direction)); }},
    {"predicted_hs_deg", [](const SextantSight& s) -> SextantValue { return s.predicted_hs_deg; }},
    {"predicted_hs_converged",
     [](const SextantSight& s) -> SextantValue { return s.predicted_hs_converged; }},
    {"refraction_factor",
     [](const SextantSight& s) -> SextantValue { return s.refraction_pt_factor; }},
}};

}  // namespace

// The span points into the constant array above, which lives as long as the program, so callers
// may keep it.
std::span<const SextantField> sextant_fields() {
  return fields;
}

}  // namespace velmorand
