// CSV after RFC 4180: a header row, comma-separated fields, CRLF line ends;
// no field needs quoting (names, times and numbers only).
#include <charconv>

#include "report/fields.hpp"
#include "report/reports.hpp"
#include "report/sextant_fields.hpp"
#include "screens/names.hpp"

namespace velmorand {

namespace {

// The shortest decimal that reads back as the same double.
std::string number_field(double x) {
  // The longest shortest-form double takes 24 characters, so 40 always suffice and the result's
  // error code needs no check. to_chars ignores the locale, so the decimal mark stays a point and
  // cannot split a field.
  char buf[40];
  const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, x);
  return std::string(buf, r.ptr);
}

}  // namespace

// Names and order must match what csv_row appends, field for field.
std::string csv_header(bool sextant) {
  std::string h =
      "date,weekday,zone_in_force_h,transit_time,transit_day,transit_altitude_deg,transit_side";
  // Four columns a kind, in event_kinds order; csv_row walks the search's events instead, so both
  // must have the same order and length.
  for (const EventKindRow& row : event_kinds) {
    const std::string k(row.key);
    h += "," + k + "_time," + k + "_day," + k + "_status," + k + "_azimuth_deg";
  }
  h += ",daylight,daylight_h,method";
  if (sextant)
    for (const SextantField& f : sextant_fields()) h += "," + std::string(f.name);
  h += "\r\n";
  return h;
}

std::string csv_row(const PassResult& pass, EventMethod method) {
  const EventsResult& ev = pass.events;
  const MeridianPassage& m = ev.passage;
  // The transit time is signed, so half an hour before midnight as -0.5 reads -00:30:00.
  std::string r =
      date_text(pass.input.date) + "," + std::string(weekday_name(pass.weekday_index)) + "," +
      number_field(pass.zone_hours) + "," + clock_text(m.meridian_transit_hours, true) + "," +
      std::string(day_key(m.transit_day)) + "," + number_field(m.computed_altitude_deg) + "," +
      (m.transit_side == Hemisphere::south ? "south" : "north");
  for (const EventResult& e : ev.search.events) {
    // Both branches append four fields so that later columns stay in place: without a time,
    // ",,,always_above," is empty time, empty day, status, empty azimuth.
    if (has_time(e.status))
      r += "," + clock_text(e.event_time_hours) + "," + std::string(day_key(e.event_day)) + "," +
           std::string(status_key(e)) + "," + number_field(e.true_azimuth_deg);
    else
      r += ",,," + std::string(status_key(e)) + ",";
  }
  // Daylight goes out twice, rounded to the second and unrounded: 12.5 gives 12:30:00 and 12.5.
  r += "," + clock_text(ev.search.daylight_duration_hours, true) + "," +
       number_field(ev.search.daylight_duration_hours) + "," + std::string(method_key(method));
  if (pass.sextant_sight)
    for (const SextantField& f : sextant_fields()) {
      const SextantValue v = f.value(*pass.sextant_sight);
      // The comma comes before the type is tested, so a value of no listed type leaves an empty
      // field.
      r += ",";
      if (const double* x = std::get_if<double>(&v))
        r += number_field(*x);
      else if (const std::string* t = std::get_if<std::string>(&v))
        r += *t;
      else if (const bool* b = std::get_if<bool>(&v))
        r += *b ? "true" : "false";
    }
  r += "\r\n";
  return r;
}

}  // namespace velmorand

namespace velmorand {

namespace {

// The header row, then a row a pass (or a day).
class CsvRows final : public ReportWriter {
 public:
  explicit CsvRows(const ReportChoice& choice) : choice_(choice) {}
  std::string head(const PassResult&) override { return csv_header(choice_.sextant); }
  std::string pass(const PassResult& pass) override { return csv_row(pass, choice_.method); }
  std::string tail() override { return ""; }

 private:
  // Held by value, so the writer does not depend on the caller's choice staying alive.
  ReportChoice choice_;
};

}  // namespace

std::unique_ptr<ReportWriter> csv_writer(const ReportChoice& choice) {
  return std::make_unique<CsvRows>(choice);
}

}  // namespace velmorand
