#pragma once
// The Sun's events of a day, declared once: each event's kind (the altitude
// it shares with its partner of the other half of the day), its direction,
// the zenith distance of the Sun's centre at it, and the names the screens,
// the table, JSON and CSV give it. Both event finders, the screens, the
// writers and the chart walk this table, in its order: the morning events
// from the highest altitude down, then the evening events likewise.

#include <array>
#include <cstddef>
#include <string_view>

namespace velmorand {

// The altitudes of the events: sunrise and sunset, and the three twilights.
enum class EventKind { sun, civil_twilight, nautical_twilight, astronomical_twilight };

// Morning events (the Sun rises through the altitude: sunrise, twilight
// begins) or evening events (it sets through it: sunset, twilight ends).
enum class EventDirection { morning, evening };

struct EventKindRow {
  EventKind kind;
  EventDirection direction;
  // The zenith distance of the Sun's centre at the event, degrees.
  double event_zenith_deg;
  std::string_view key;         // the JSON and CSV name
  std::string_view label;       // screen 3's label, seven columns
  std::string_view event_name;  // screen 3's name of the kind
  std::string_view event_word;  // screen 3's word after the name
  std::string_view head;        // the head of the text table's column
};

// The zenith distances: 90.8333333333 degrees for sunrise and sunset (the
// 90 deg 50' horizon: 34' of horizontal refraction and 16' of semi-diameter,
// as a ten-decimal number), 96, 102 and 108 degrees for civil, nautical and
// astronomical twilight (6, 12 and 18 degrees below the horizon).
// clang-format off
inline constexpr std::array<EventKindRow, 8> event_kinds = {{
  // kind                              direction                zenith          key                   label      name                     word     head
  {EventKind::sun,                   EventDirection::morning, 90.8333333333, "rise",               " RISE =", "SUN",                   "RISE",  "RISE"},
  {EventKind::civil_twilight,        EventDirection::morning, 96,            "civil_begin",        " CIVI =", "CIVIL TWILIGHT",        "BEGIN", "CIVI"},
  {EventKind::nautical_twilight,     EventDirection::morning, 102,           "nautical_begin",     " NAUT =", "NAUTICAL TWILIGHT",     "BEGIN", "NAUT"},
  {EventKind::astronomical_twilight, EventDirection::morning, 108,           "astronomical_begin", " ASTR =", "ASTRONOMICAL TWILIGHT", "BEGIN", "ASTR"},
  {EventKind::sun,                   EventDirection::evening, 90.8333333333, "set",                " SET  =", "SUN",                   "SET",   "SET"},
  {EventKind::civil_twilight,        EventDirection::evening, 96,            "civil_end",          " CIVI =", "CIVIL TWILIGHT",        "END",   "CIVI"},
  {EventKind::nautical_twilight,     EventDirection::evening, 102,           "nautical_end",       " NAUT =", "NAUTICAL TWILIGHT",     "END",   "NAUT"},
  {EventKind::astronomical_twilight, EventDirection::evening, 108,           "astronomical_end",   " ASTR =", "ASTRONOMICAL TWILIGHT", "END",   "ASTR"},
}};
// clang-format on

// The events of a day, and the kinds (each a morning and an evening event).
inline constexpr std::size_t event_count = event_kinds.size();
inline constexpr std::size_t event_kind_count = event_count / 2;

// The place in event_kinds of the event of `kind` in `direction`.
constexpr std::size_t event_index(EventKind kind, EventDirection direction) {
  std::size_t i = 0;
  while (i < event_count && !(event_kinds[i].kind == kind && event_kinds[i].direction == direction))
    ++i;
  return i;
}

// The place of a kind among the kinds, 0 .. event_kind_count - 1, in the
// order of its morning event in the table.
constexpr std::size_t index_of(EventKind kind) {
  return event_index(kind, EventDirection::morning);
}

// Every kind has its morning and its evening event, the mornings first.
constexpr bool event_kinds_pair_up() {
  for (std::size_t i = 0; i < event_kind_count; ++i) {
    const EventKindRow& m = event_kinds[i];
    if (m.direction != EventDirection::morning) return false;
    const std::size_t e = event_index(m.kind, EventDirection::evening);
    if (e != i + event_kind_count || event_kinds[e].event_zenith_deg != m.event_zenith_deg)
      return false;
  }
  return true;
}
static_assert(event_kinds_pair_up(), "each kind's morning event, then its evening event");

}  // namespace velmorand
