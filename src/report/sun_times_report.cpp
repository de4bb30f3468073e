/*
 * Formats the next events and the polled sky state as lines of text or as indented JSON. Both JSON
 * functions hand a lambda to one helper, which owns the buffer and the writer and returns the
 * finished text. Both text functions join their parts with the same gap and round their numbers
 * through fixed_text, while the JSON is given the doubles unrounded.
 */
#include "report/sun_times_report.hpp"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <charconv>

#include "report/json_fields.hpp"
#include "text/number_format.hpp"

namespace velmorand {

namespace {

using namespace json;
using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

// Between the fields of a line.
constexpr std::string_view gap = "  ";

// The callback must write one complete JSON value, with each object and array it starts also
// ended, since the buffer is copied as soon as it returns.
template <class Fill>
std::string indented_json(Fill fill) {
  rapidjson::StringBuffer buffer;
  Writer w(buffer);
  w.SetIndent(' ', 2);
  fill(w);
  return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

}  // namespace

std::string fixed_text(double value, int decimals) {
  // Rounding comes first because to_chars takes an exact tie to the even digit: 0.125 with two
  // decimals would print 0.12, not 0.13.
  const double rounded = round_half_away(value, decimals);
  char text[400];  // the longest double in fixed form with its decimals
  // The comparison is true for -0.0 as well, so -0.04 with one decimal prints "0.0" and not
  // "-0.0".
  const auto end = std::to_chars(text, text + sizeof text, rounded == 0 ? 0.0 : rounded,
                                 std::chars_format::fixed, decimals);
  return std::string(text, end.ptr);
}

std::string_view sky_state_key(SkyState state) {
  switch (state) {
    case SkyState::day:
      return "day";
    case SkyState::civil:
      return "civil";
    case SkyState::nautical:
      return "nautical";
    case SkyState::astronomical:
      return "astronomical";
    case SkyState::night:
      break;
  }
  return "night";
}

std::string next_events_text(std::span<const NextEventReport> events) {
  std::string out;
  for (const NextEventReport& e : events) {
    // When no event occurs the result is the empty string, without even a line end.
    if (!e.occurs) continue;
    out += std::string(e.event) + std::string(gap) + e.zone_time + std::string(gap) + e.utc +
           std::string(gap) + "AZ " + fixed_text(e.azimuth_deg, 1) + "\n";
  }
  return out;
}

std::string next_events_json(std::span<const NextEventReport> events) {
  return indented_json([&](Writer& w) {
    w.StartArray();
    for (const NextEventReport& e : events) {
      w.StartObject();
      field(w, "event", e.event);
      if (e.occurs) {
        field(w, "zone_time", std::string_view(e.zone_time));
        field(w, "utc", std::string_view(e.utc));
        field(w, "azimuth_deg", e.azimuth_deg);
      } else {
        // The keys stay, with nulls, so that each object has the same four members and the list
        // keeps one entry per event asked for.
        null_field(w, "zone_time");
        null_field(w, "utc");
        null_field(w, "azimuth_deg");
      }
      w.EndObject();
    }
    w.EndArray();
  });
}

std::string poll_text(const PollReport& p) {
  return std::string(sky_state_key(p.state)) + std::string(gap) + p.zone_time + std::string(gap) +
         p.utc + std::string(gap) + "ALT " + fixed_text(p.altitude_deg, 2) + std::string(gap) +
         "AZ " + fixed_text(p.azimuth_deg, 1) + "\n";
}

std::string poll_json(const PollReport& p) {
  return indented_json([&](Writer& w) {
    w.StartObject();
    field(w, "state", sky_state_key(p.state));
    field(w, "zone_time", std::string_view(p.zone_time));
    field(w, "utc", std::string_view(p.utc));
    field(w, "altitude_deg", p.altitude_deg);
    field(w, "azimuth_deg", p.azimuth_deg);
    w.EndObject();
  });
}

}  // namespace velmorand
