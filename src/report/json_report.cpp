// JSON of a pass and of a table, streamed with RapidJSON's writer: numbers at
// full precision (the shortest digits that read back as the same double), a
// value that is not finite as null, clock times also as "hh:mm:ss". A table
// writes each day as it comes, with no tree of the days.
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "report/fields.hpp"
#include "report/json_fields.hpp"
#include "report/reports.hpp"
#include "report/sextant_fields.hpp"
#include "screens/names.hpp"

namespace velmorand {

namespace {

using CompactWriter = rapidjson::Writer<rapidjson::StringBuffer>;
using IndentedWriter = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

using namespace json_fields;

constexpr double minutes_per_degree = 60;
constexpr double seconds_per_degree = 3600;

// Writes a value without a name, so it serves both after a key in pass_json and as the whole
// content of the buffer in days_json_head.
template <class W>
void input_group(W& w, const PassResult& p) {
  const PassInput& in = p.input;
  w.StartObject();
  field(w, "date", date_text(in.date));
  field(w, "time", entry_clock_text(in.clock));
  field(w, "time_scale", in.time_scale == TimeScale::tdt ? "TDT" : "UT1");
  field(w, "delta_t_s", in.delta_t_seconds);
  field(w, "latitude_deg", in.latitude_deg);
  field(w, "longitude_deg", in.longitude_deg);
  field(w, "zone_h", in.zone.standard_hours);
  field(w, "daylight_saving", in.zone.daylight_saving);
  // The zone in force is taken from the pass and not from its input, which holds the standard
  // hours and the daylight saving flag as separate values.
  field(w, "zone_in_force_h", p.zone_hours);
  w.EndObject();
}

template <class W>
void time_group(W& w, const PassResult& p) {
  w.StartObject();
  field(w, "date", date_text(p.input.date));
  field(w, "weekday", weekday_name(p.weekday_index));
  field(w, "ut1", clock_text(clock_hours(p.clocks.ut1)));
  field(w, "ut1_h", clock_hours(p.clocks.ut1));
  field(w, "tdt", clock_text(clock_hours(p.clocks.tdt)));
  field(w, "tdt_h", clock_hours(p.clocks.tdt));
  field(w, "clock_day_carry_d", p.clocks.clock_day_carry);
  field(w, "delta_t_s", p.input.delta_t_seconds);
  field(w, "jd_ut1_d", p.time.jd_ut1);
  field(w, "jde_d", p.time.jde);
  field(w, "calendar", p.time.calendar == Calendar::julian ? "julian" : "gregorian");
  w.EndObject();
}

template <class W>
void earth_group(W& w, const PassResult& p) {
  w.StartObject();
  field(w, "delta_psi_arcsec", p.nutation.nutation_longitude_arcsec);
  field(w, "delta_epsilon_arcsec", p.nutation.nutation_obliquity_arcsec);
  field(w, "equation_of_equinoxes_s", p.sidereal.equation_of_equinoxes_sec);
  field(w, "mean_obliquity_deg", p.nutation.mean_obliquity_deg);
  field(w, "true_obliquity_deg", p.nutation.true_obliquity_deg);
  field(w, "gmst_h", p.sidereal.gmst_hours);
  // Sidereal angles are kept in degrees and 15 degrees make an hour, so 90 degrees is written as
  // 6.0. The next field gives the same angle undivided.
  field(w, "gast_h", p.sidereal.gast_deg / 15);
  field(w, "gha_aries_deg", p.sidereal.gast_deg);
  field(w, "last_h", p.sidereal.last_deg / 15);
  w.EndObject();
}

template <class W>
void sun_group(W& w, const PassResult& p) {
  const SunPlace& s = p.sun;
  w.StartObject();
  field(w, "apparent_longitude_deg", s.sun_apparent_longitude_deg);
  field(w, "ra_h", s.sun_ra_hours);
  field(w, "gha_deg", s.sun_gha_deg);
  field(w, "lha_deg", s.sun_lha_deg);
  field(w, "dec_deg", s.sun_dec_deg);
  field(w, "equation_of_time_min", s.equation_of_time_min);
  field(w, "distance_au", p.elements.sun_distance_au);
  field(w, "distance_km", s.sun_distance_km);
  // The semidiameter is held in degrees and written in two units: 0.25 degrees gives 15.0
  // arcminutes and 900.0 arcseconds.
  field(w, "semidiameter_arcmin", s.sun_semidiameter_deg * minutes_per_degree);
  field(w, "semidiameter_arcsec", s.sun_semidiameter_deg * seconds_per_degree);
  field(w, "horizontal_parallax_arcmin", s.sun_horizontal_parallax_deg * minutes_per_degree);
  field(w, "horizontal_parallax_arcsec", s.sun_horizontal_parallax_deg * seconds_per_degree);
  w.EndObject();
}

// Repeats the Sun's GHA, declination and semidiameter and the GHA of Aries from the other groups,
// because pass_json can write this group without them.
template <class W>
void navigation_group(W& w, const PassResult& p) {
  const AltitudeCorrections& c = p.corrections;
  w.StartObject();
  field(w, "zone_time", clock_text(clock_hours(p.zone_time)));
  field(w, "zone_time_h", clock_hours(p.zone_time));
  field(w, "gha_deg", p.sun.sun_gha_deg);
  field(w, "dec_deg", p.sun.sun_dec_deg);
  field(w, "hc_deg", p.observer_altitude.hc_deg);
  field(w, "zn_deg", p.observer_altitude.zn_deg);
  field(w, "gha_aries_deg", p.sidereal.gast_deg);
  field(w, "refraction_arcmin", c.refraction_correction_arcmin);
  field(w, "semidiameter_arcmin", p.sun.sun_semidiameter_deg * minutes_per_degree);
  field(w, "parallax_in_altitude_arcmin", c.parallax_in_altitude_deg * minutes_per_degree);
  field(w, "corrections_sum_arcmin", c.altitude_corrections_sum_arcmin);
  w.EndObject();
}

// The sextant sight: each field of sextant_fields by its name, in its order.
template <class W>
void sextant_group(W& w, const SextantSight& sight) {
  w.StartObject();
  for (const SextantField& f : sextant_fields()) {
    // The type held by the variant picks the overload of field, and so the JSON type. A value that
    // is not a double, a string or a flag is written as null, which keeps the name in the object.
    const SextantValue v = f.value(sight);
    if (const double* x = std::get_if<double>(&v))
      field(w, f.name, *x);
    else if (const std::string* t = std::get_if<std::string>(&v))
      field(w, f.name, std::string_view(*t));
    else if (const bool* b = std::get_if<bool>(&v))
      field(w, f.name, *b);
    else
      null_field(w, f.name);
  }
  w.EndObject();
}

// The result is named by its position, so the events of the search must stand in the order of
// event_kinds. The UT1 hours count from 0 h of the pass's zone date and are not wrapped: an event
// at 1.5 h with a day offset of 1 in zone -5 gives 1.5 + 24 + 5 = 30.5.
template <class W>
void event_object(W& w, const EventResult& e, std::size_t index, double zone_hours) {
  w.StartObject();
  field(w, "name", event_kinds[index].key);
  field(w, "status", status_key(e));
  if (has_time(e.status)) {  // found or unsettled: the time as printed
    field(w, "zone_time", clock_text(e.event_time_hours));
    field(w, "zone_time_h", e.event_time_hours);
    field(w, "day", day_key(e.event_day));
    // UT1 of the event at the observer: its zone time on its own day, less
    // the zone in force (may fall outside 0..24).
    field(w, "ut1_h", e.event_time_hours + 24 * day_offset(e.event_day) - zone_hours);
    field(w, "azimuth_deg", e.true_azimuth_deg);
  } else {
    // These are the names of the branch above in the same order. A field added to one branch
    // belongs in the other too, or the shape of an event would depend on its status.
    for (std::string_view name : {"zone_time", "zone_time_h", "day", "ut1_h", "azimuth_deg"})
      null_field(w, name);
  }
  w.EndObject();
}

template <class W>
void day_group(W& w, const PassResult& p, EventMethod method) {
  const EventsResult& ev = p.events;
  const MeridianPassage& m = ev.passage;
  w.StartObject();
  // Held in hours and written in minutes: -0.05 h becomes -3 minutes.
  field(w, "equation_of_time_0h_min", m.equation_of_time_hours[0] * 60);
  field(w, "equation_of_time_12h_min", m.equation_of_time_hours[1] * 60);
  field(w, "ephemeris_transit", clock_text(m.ephemeris_transit_hours, true));
  field(w, "ephemeris_transit_h", m.ephemeris_transit_hours);
  key(w, "transit");
  w.StartObject();
  field(w, "zone_time", clock_text(m.meridian_transit_hours, true));
  field(w, "zone_time_h", m.meridian_transit_hours);
  field(w, "day", day_key(m.transit_day));
  field(w, "altitude_deg", m.computed_altitude_deg);
  field(w, "side", m.transit_side == Hemisphere::south ? "south" : "north");
  w.EndObject();
  key(w, "events");
  w.StartArray();
  // Counts by index because event_object needs the position to find the event's name.
  for (std::size_t i = 0; i < ev.search.events.size(); ++i)
    event_object(w, ev.search.events[i], i, p.zone_hours);
  w.EndArray();
  field(w, "daylight", clock_text(ev.search.daylight_duration_hours, true));
  field(w, "daylight_h", ev.search.daylight_duration_hours);
  field(w, "time_offset_h", ev.time_offset_hours);
  field(w, "method", method_key(method));
  w.EndObject();
}

// Copies by length, so the string stays valid after the buffer is gone.
std::string text_of(const rapidjson::StringBuffer& buffer) {
  return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace

// The input group is written whatever the choice of screens. The first screen brings three groups
// (time, earth, sun), the others one each, plus the sextant group: a choice of {false, true,
// false} gives input, sight and, where the pass has a sight, sextant.
std::string pass_json(const PassResult& pass, const ScreenChoice& screens, EventMethod method) {
  rapidjson::StringBuffer buffer;
  IndentedWriter w(buffer);
  w.SetIndent(' ', 2);
  w.StartObject();
  key(w, "input");
  input_group(w, pass);
  if (screens[0]) {
    key(w, "time");
    time_group(w, pass);
    key(w, "earth");
    earth_group(w, pass);
    key(w, "sun");
    sun_group(w, pass);
  }
  if (screens[1]) {
    key(w, "sight");
    navigation_group(w, pass);
  }
  // The sextant group belongs to the second screen, so a reduced sight is left out when that
  // screen is not chosen.
  if (screens[1] && pass.sextant_sight) {
    key(w, "sextant");
    sextant_group(w, *pass.sextant_sight);
  }
  if (screens[2]) {
    key(w, "day");
    day_group(w, pass, method);
  }
  w.EndObject();
  return text_of(buffer) + "\n";
}

// Opens the table's object and its array of days as plain text, which days_json_tail closes; the
// pieces are valid JSON only when joined in order. The input and the method each get a buffer and
// writer of their own, since a RapidJSON writer produces one complete root value. Passing the
// method through a writer gives it its quotes and escapes.
std::string days_json_head(const PassResult& first, EventMethod method) {
  rapidjson::StringBuffer input;
  CompactWriter w(input);
  input_group(w, first);
  rapidjson::StringBuffer name;
  CompactWriter n(name);
  n.String(method_key(method).data(), static_cast<rapidjson::SizeType>(method_key(method).size()));
  return "{\"input\":" + text_of(input) + ",\"method\":" + text_of(name) + ",\"days\":[\n";
}

// Returns one day without knowing whether another follows, so the separator goes in front of each
// day after the first. Three days come out as A, then comma, line end and B, then comma, line end
// and C, and the tail adds the last line end. The caller must pass first as true for exactly the
// opening day, or the array breaks.
std::string days_json_day(const PassResult& pass, EventMethod method, bool first) {
  // Room for a day (about 1.8 kB, 2.6 kB with a sextant sight) from the start.
  constexpr std::size_t day_bytes = 4096;
  // The size is a starting capacity and not a limit; the buffer grows for a longer day.
  rapidjson::StringBuffer buffer(nullptr, day_bytes);
  if (!first) {  // the days are one per line, a comma ending each but the last
    // Put into the buffer directly, before the writer exists, because the separator lies outside
    // the object that the writer produces.
    buffer.Put(',');
    buffer.Put('\n');
  }
  // Compact, unlike the single pass, because an indented object would spread a day over many
  // lines.
  CompactWriter w(buffer);
  w.StartObject();
  field(w, "date", date_text(pass.input.date));
  field(w, "weekday", weekday_name(pass.weekday_index));
  field(w, "zone_in_force_h", pass.zone_hours);
  key(w, "day");
  day_group(w, pass, method);
  if (pass.sextant_sight) {
    key(w, "sextant");
    sextant_group(w, *pass.sextant_sight);
  }
  w.EndObject();
  return text_of(buffer);
}

// Starts with the line end that the last day lacks, then closes the array and the object opened by
// the head. Straight after the head it still gives valid JSON, with an empty array.
std::string days_json_tail() {
  return "\n]}\n";
}

}  // namespace velmorand

namespace velmorand {

namespace {

// One pass as one object.
class JsonPass final : public ReportWriter {
 public:
  // Keeps a copy of the choice, so the writer does not depend on the caller's object staying
  // alive.
  explicit JsonPass(const ReportChoice& choice) : choice_(choice) {}
  std::string head(const PassResult&) override { return ""; }
  // Gives a complete document with its own line end, which is why head and tail are empty. A
  // second call would give a second document, not a longer one.
  std::string pass(const PassResult& pass) override {
    return pass_json(pass, choice_.screens, choice_.method);
  }
  std::string tail() override { return ""; }

 private:
  ReportChoice choice_;
};

// A table: the input and the method, then the days one per line.
class JsonTable final : public ReportWriter {
 public:
  explicit JsonTable(const ReportChoice& choice) : choice_(choice) {}
  // Takes just the input from the first pass; that pass must still be handed to pass() to get its
  // line among the days.
  std::string head(const PassResult& first) override {
    return days_json_head(first, choice_.method);
  }
  std::string pass(const PassResult& pass) override {
    // Read before the count goes up, so it is true for the first call alone.
    const bool first = days_ == 0;
    ++days_;
    return days_json_day(pass, choice_.method, first);
  }
  std::string tail() override { return days_json_tail(); }

 private:
  ReportChoice choice_;
  // Counts the days given so far and is not reset, so each table needs a new writer.
  std::size_t days_ = 0;
};

}  // namespace

std::unique_ptr<ReportWriter> json_pass_writer(const ReportChoice& choice) {
  return std::make_unique<JsonPass>(choice);
}

std::unique_ptr<ReportWriter> json_table_writer(const ReportChoice& choice) {
  return std::make_unique<JsonTable>(choice);
}

}  // namespace velmorand
