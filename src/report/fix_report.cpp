/*
 * Renders the result of a fix and noon run in two forms, screen text and one indented JSON object.
 * Both entry points read the same FixReport and test its fix and its noon separately, so a report
 * may hold one without the other. The JSON is streamed: small templates write names and values
 * straight into the writer they are handed, so the order of the calls is the order of the output.
 * No state outlives a call, since the buffer and the writer are locals of the entry point.
 */
#include "report/fix_report.hpp"

#include "report/fields.hpp"
#include "report/json_fields.hpp"
#include "text/screen.hpp"

namespace velmorand {

namespace {

using namespace json;

// Writes the name and then its object, so the caller must have an object open and no name still
// waiting for its value.
template <class W>
void position(W& w, std::string_view name, const GeoPosition& p) {
  key(w, name);
  w.StartObject();
  field(w, "latitude_deg", p.latitude_deg);
  field(w, "longitude_deg", p.longitude_deg);
  w.EndObject();
}

template <class W>
void run(W& w, std::string_view name, const RhumbRun& r) {
  key(w, name);
  w.StartObject();
  field(w, "course_deg", r.course_deg);
  field(w, "distance_nm", r.distance_nm);
  w.EndObject();
}

// Keeps the name with a null when there is no value, so a reader finds the same names whatever the
// number of sights.
template <class W>
void optional_number(W& w, std::string_view name, const std::optional<double>& value) {
  if (value)
    field(w, name, *value);
  else
    null_field(w, name);
}

// The log's line comes in as an argument because the report keeps those numbers in a list beside
// the sights.
template <class W>
void sight_object(W& w, const FixSight& s, int line) {
  w.StartObject();
  key(w, "line");
  w.Int(line);
  field(w, "date", date_text(s.time.date));
  field(w, "time", entry_clock_text(s.time.clock));
  field(w, "ut1_h", s.hours);
  field(w, "course_deg", s.leg.course_deg);
  field(w, "speed_kn", s.leg.speed_kn);
  position(w, "dr", s.at_dr.position);
  key(w, "sextant");
  sextant_group(w, s.at_dr.sextant);
  run(w, "run_to_fix", s.run_to_fix);
  // Just three values of the reduction at the fix are written; the full sextant group above comes
  // from the reduction at the DR.
  key(w, "at_fix");
  w.StartObject();
  field(w, "hc_deg", s.at_fix.sextant.hc_deg);
  field(w, "zn_deg", s.at_fix.sextant.zn_deg);
  field(w, "intercept_nm", s.at_fix.sextant.intercept_nm);
  w.EndObject();
  optional_number(w, "residual_nm", s.residual_nm);
  w.EndObject();
}

template <class W>
void fix_object(W& w, const RunningFix& f) {
  w.StartObject();
  field(w, "latitude_deg", f.position.latitude_deg);
  field(w, "longitude_deg", f.position.longitude_deg);
  field(w, "date", date_text(f.fix_time.date));
  field(w, "time", entry_clock_text(f.fix_time.clock));
  key(w, "iterations");
  w.Int(f.iterations);
  field(w, "status", f.status == FixStatus::settled ? "settled" : "unsettled");
  field(w, "last_step_nm", f.last_step_nm);
  position(w, "dr", f.dr);
  run(w, "run", f.run);
  run(w, "dr_to_fix", f.dr_to_fix);
  field(w, "crossing_angle_deg", f.crossing_angle_deg);
  // The name is written before the test, so both branches must supply exactly one value, the
  // object or null.
  key(w, "weak");
  if (f.weak) {
    w.StartObject();
    field(w, "crossing_angle_deg", f.weak->crossing_angle_deg);
    field(w, "weak_along_deg", f.weak->weak_along_deg);
    w.EndObject();
  } else {
    w.Null();
  }
  optional_number(w, "residual_rms_nm", f.residual_rms_nm);
  const ErrorEllipse& e = f.ellipse;
  key(w, "ellipse");
  w.StartObject();
  field(w, "probability", error_ellipse_probability);
  field(w, "semi_major_nm", e.semi_major_nm);
  field(w, "semi_minor_nm", e.semi_minor_nm);
  field(w, "major_axis_deg", e.major_axis_deg);
  field(w, "sigma_nm", e.sigma_nm);
  field(w, "scale", e.scale);
  // Derived from the missing residual RMS, so a true here goes with a null residual_rms_nm above.
  field(w, "sigma_assumed", !f.residual_rms_nm.has_value());
  w.EndObject();
  w.EndObject();
}

template <class W>
void noon_object(W& w, const NoonShown& n) {
  w.StartObject();
  field(w, "from", n.after_fix ? "fix" : "dr");
  key(w, "searched_from");
  w.StartObject();
  field(w, "date", date_text(n.searched_from.date));
  field(w, "time", entry_clock_text(n.searched_from.clock));
  w.EndObject();
  position(w, "position", n.from_position);
  field(w, "date", date_text(n.zone_time.date));
  field(w, "zone_time", clock_text(clock_hours(n.zone_time.clock)));
  field(w, "zone_time_h", clock_hours(n.zone_time.clock));
  field(w, "zone_in_force_h", n.zone_hours);
  field(w, "daylight_saving", n.daylight_saving);
  // UT1 carries its own date because the zone can move the instant over midnight: in a zone 13
  // hours ahead of UT1, 12:00 zone time is 23:00 UT1 of the day before.
  field(w, "ut1_date", date_text(n.ut1_time.date));
  field(w, "ut1", clock_text(clock_hours(n.ut1_time.clock)));
  field(w, "ut1_h", clock_hours(n.ut1_time.clock));
  position(w, "dr", n.noon.dr);
  field(w, "hc_deg", n.noon.at_transit.hc_deg);
  field(w, "zn_deg", n.noon.at_transit.zn_deg);
  field(w, "limb", n.limb == Limb::upper ? "upper" : "lower");
  field(w, "predicted_hs_deg", n.noon.predicted_hs_deg);
  field(w, "predicted_hs_converged", n.noon.predicted_hs_converged);
  w.EndObject();
}

}  // namespace

std::string fix_report_text(const FixReport& report) {
  Screen s;
  if (report.fix) write_fix_screen(s, *report.fix, report.log_lines, report.delta_t_seconds);
  // The empty line separates the two parts, so it is written just when both are there.
  if (report.fix && report.noon) s.end_line();
  if (report.noon) write_noon_lines(s, *report.noon);
  return s.take();
}

std::string fix_report_json(const FixReport& report) {
  // The writer keeps a reference to the buffer, so the buffer is declared first and outlives it.
  rapidjson::StringBuffer buffer;
  IndentedWriter w(buffer);
  w.SetIndent(' ', 2);
  w.StartObject();
  key(w, "input");
  w.StartObject();
  if (report.fix)
    field(w, "log", std::string_view(report.log_name));
  else
    null_field(w, "log");
  field(w, "delta_t_s", report.delta_t_seconds);
  field(w, "course_deg", report.default_leg.course_deg);
  field(w, "speed_kn", report.default_leg.speed_kn);
  w.EndObject();
  if (report.fix) {
    key(w, "sights");
    w.StartArray();
    for (std::size_t k = 0; k < report.fix->sights.size(); ++k)
      sight_object(w, report.fix->sights[k], k < report.log_lines.size() ? report.log_lines[k] : 0);
    w.EndArray();
    key(w, "fix");
    fix_object(w, *report.fix);
  }
  if (report.noon) {
    key(w, "noon");
    noon_object(w, *report.noon);
  }
  w.EndObject();
  return text_of(buffer) + "\n";
}

}  // namespace velmorand
