// JSON of a pass and of a table, written with nlohmann::json: numbers at full
// precision (the library's shortest form that reads back as the same double),
// clock times also as "hh:mm:ss".
#include <nlohmann/json.hpp>

#include "report/fields.hpp"
#include "report/reports.hpp"
#include "report/sextant_fields.hpp"
#include "screens/names.hpp"

namespace velmorand {

namespace {

using json = nlohmann::ordered_json;

constexpr double minutes_per_degree = 60;
constexpr double seconds_per_degree = 3600;

json input_group(const Observation& obs) {
  return {{"date", date_text(obs)},
          {"time", entry_clock_text({obs.entry_hour, obs.entry_minute, obs.entry_second})},
          {"time_scale", obs.time_scale == "T" ? "TDT" : "UT1"},
          {"delta_t_s", obs.delta_t_seconds},
          {"latitude_deg", obs.latitude_deg},
          {"longitude_deg", obs.longitude_deg},
          {"zone_h", obs.zone_entry},
          {"daylight_saving", obs.dst_flag},
          {"zone_in_force_h", obs.zone_hours}};
}

json time_group(const PassResult& p) {
  const Observation& obs = p.observation;
  return {{"date", date_text(obs)},
          {"weekday", std::string(weekday_name(obs.weekday_index))},
          {"ut1", clock_text(clock_hours(obs.ut1))},
          {"ut1_h", clock_hours(obs.ut1)},
          {"tdt", clock_text(clock_hours(obs.tdt))},
          {"tdt_h", clock_hours(obs.tdt)},
          {"clock_day_carry_d", p.clock_day_carry},
          {"delta_t_s", obs.delta_t_seconds},
          {"jd_ut1_d", p.time.jd_ut1},
          {"jde_d", p.time.jde},
          {"calendar", p.time.calendar == Calendar::julian ? "julian" : "gregorian"}};
}

json earth_group(const PassResult& p) {
  return {{"delta_psi_arcsec", p.nutation.nutation_longitude_arcsec},
          {"delta_epsilon_arcsec", p.nutation.nutation_obliquity_arcsec},
          {"equation_of_equinoxes_s", p.sidereal.equation_of_equinoxes_sec},
          {"mean_obliquity_deg", p.nutation.mean_obliquity_deg},
          {"true_obliquity_deg", p.nutation.true_obliquity_deg},
          {"gmst_h", p.sidereal.gmst_hours},
          {"gast_h", p.sidereal.gast_deg / 15},
          {"gha_aries_deg", p.sidereal.gast_deg},
          {"last_h", p.sidereal.last_deg / 15}};
}

json sun_group(const PassResult& p) {
  const SunPlace& s = p.sun;
  return {{"apparent_longitude_deg", s.sun_apparent_longitude_deg},
          {"ra_h", s.sun_ra_hours},
          {"gha_deg", s.sun_gha_deg},
          {"lha_deg", s.sun_lha_deg},
          {"dec_deg", s.sun_dec_deg},
          {"equation_of_time_min", s.equation_of_time_min},
          {"distance_au", p.elements.sun_distance_au},
          {"distance_km", s.sun_distance_km},
          {"semidiameter_arcmin", s.sun_semidiameter_deg * minutes_per_degree},
          {"semidiameter_arcsec", s.sun_semidiameter_deg * seconds_per_degree},
          {"horizontal_parallax_arcmin", s.sun_horizontal_parallax_deg * minutes_per_degree},
          {"horizontal_parallax_arcsec", s.sun_horizontal_parallax_deg * seconds_per_degree}};
}

json sight_group(const PassResult& p) {
  const AltitudeCorrections& c = p.corrections;
  return {{"zone_time", clock_text(clock_hours(p.zone_time))},
          {"zone_time_h", clock_hours(p.zone_time)},
          {"gha_deg", p.sun.sun_gha_deg},
          {"dec_deg", p.sun.sun_dec_deg},
          {"hc_deg", p.observation_sight.hc_deg},
          {"zn_deg", p.observation_sight.zn_deg},
          {"gha_aries_deg", p.sidereal.gast_deg},
          {"refraction_arcmin", c.refraction_correction_arcmin},
          {"semidiameter_arcmin", p.sun.sun_semidiameter_deg * minutes_per_degree},
          {"parallax_in_altitude_arcmin", c.parallax_in_altitude_deg * minutes_per_degree},
          {"corrections_sum_arcmin", c.altitude_corrections_sum_arcmin}};
}

json day_group(const PassResult& p, EventMethod method) {
  const EventsResult& ev = p.events;
  const MeridianPassage& m = ev.passage;
  json events = json::array();
  for (std::size_t i = 0; i < ev.search.events.size(); ++i) {
    const EventResult& e = ev.search.events[i];
    const bool found = e.status == EventStatus::found;
    json event = {{"name", std::string(event_key(i))}, {"status", std::string(status_key(e))}};
    if (found) {
      event["zone_time"] = clock_text(e.event_time_hours);
      event["zone_time_h"] = e.event_time_hours;
      event["day"] = std::string(day_key(e.event_day));
      // UT1 of the event at the observer: its zone time on its own day, less
      // the zone in force (may fall outside 0..24).
      event["ut1_h"] = e.event_time_hours + 24 * day_offset(e.event_day) - p.observation.zone_hours;
      event["azimuth_deg"] = e.true_azimuth_deg;
    } else {
      for (const char* name : {"zone_time", "zone_time_h", "day", "ut1_h", "azimuth_deg"})
        event[name] = nullptr;
    }
    events.push_back(std::move(event));
  }
  return {{"equation_of_time_0h_min", m.equation_of_time_hours[0] * 60},
          {"equation_of_time_12h_min", m.equation_of_time_hours[1] * 60},
          {"ephemeris_transit", clock_text(m.ephemeris_transit_hours, true)},
          {"ephemeris_transit_h", m.ephemeris_transit_hours},
          {"transit",
           {{"zone_time", clock_text(m.meridian_transit_hours, true)},
            {"zone_time_h", m.meridian_transit_hours},
            {"altitude_deg", m.computed_altitude_deg},
            {"side", m.transit_side == Hemisphere::south ? "south" : "north"}}},
          {"events", std::move(events)},
          {"daylight", clock_text(ev.search.daylight_duration_hours, true)},
          {"daylight_h", ev.search.daylight_duration_hours},
          {"time_offset_h", ev.time_offset_hours},
          {"method", std::string(method_key(method))}};
}

}  // namespace

std::string pass_json(const PassResult& pass, const ScreenChoice& screens, EventMethod method) {
  json out = {{"input", input_group(pass.observation)}};
  if (screens[0]) {
    out["time"] = time_group(pass);
    out["earth"] = earth_group(pass);
    out["sun"] = sun_group(pass);
  }
  if (screens[1]) out["sight"] = sight_group(pass);
  if (screens[1] && pass.sextant_sight) out["sextant"] = sextant_group(*pass.sextant_sight);
  if (screens[2]) out["day"] = day_group(pass, method);
  return out.dump(2) + "\n";
}

std::string days_json_head(const PassResult& first, EventMethod method) {
  return "{\"input\":" + input_group(first.observation).dump() +
         ",\"method\":" + json(std::string(method_key(method))).dump() + ",\"days\":[\n";
}

std::string days_json_day(const PassResult& pass, EventMethod method, bool first) {
  json day = {{"date", date_text(pass.observation)},
              {"weekday", std::string(weekday_name(pass.observation.weekday_index))},
              {"day", day_group(pass, method)}};
  if (pass.sextant_sight) day["sextant"] = sextant_group(*pass.sextant_sight);
  return (first ? "" : ",\n") + day.dump();
}

std::string days_json_tail() {
  return "\n]}\n";
}

}  // namespace velmorand
