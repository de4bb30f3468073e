/*
 * Turns typed names into SunEvent values by trying the fixed word first, then the event table's
 * keys, then the two prefixes that carry an altitude. The list reader cuts its text at commas and
 * hands each piece to the single-name reader. A name or list that fails leaves by an
 * OptionRefusal, so a caller gets a complete result or none.
 */
#include "app/sun_event_names.hpp"

#include "app/option_values.hpp"
#include "navigation/event_kinds.hpp"
#include "text/number_grammar.hpp"
#include "text/value_forms.hpp"

namespace velmorand {

namespace {

constexpr std::string_view transit_name = "transit";
constexpr std::string_view rising_prefix = "rising@";
constexpr std::string_view setting_prefix = "setting@";

// The names an event may have, for the refusal of an unknown one.
std::string known_names() {
  // The keys come from event_kinds itself, so a row added there appears in the refusal too.
  std::string names = "the event must be " + std::string(transit_name);
  for (const EventKindRow& row : event_kinds) names += ", " + std::string(row.key);
  return names + ", rising@DEG or setting@DEG";
}

// DEG of rising@DEG or setting@DEG: a signed decimal number of degrees.
double crossing_altitude(std::string_view degrees) {
  constexpr const char* range = "the altitude after @ must be degrees, -90 to 90, as setting@6";
  if (!is_signed_decimal(degrees)) throw OptionRefusal{range};
  const NumberReading reading = read_number(degrees);
  if (!reading.in_range || !(reading.value >= -90 && reading.value <= 90))
    throw OptionRefusal{range};
  return reading.value;
}

}  // namespace

NamedSunEvent read_sun_event(std::string_view name) {
  NamedSunEvent named{std::string(name), {}};
  if (name == transit_name) {
    named.event.kind = SunEvent::Kind::transit;
    return named;
  }
  for (const EventKindRow& row : event_kinds)
    if (name == row.key) {
      named.event = sun_event_of(row);
      return named;
    }
  for (const bool rising : {true, false}) {
    // For "setting@6" the first round fails on the rising prefix; the second cuts off eight
    // characters, reads 6 and stores rising as false.
    const std::string_view prefix = rising ? rising_prefix : setting_prefix;
    if (name.starts_with(prefix)) {
      named.event = {SunEvent::Kind::crossing, crossing_altitude(name.substr(prefix.size())),
                     rising};
      return named;
    }
  }
  throw OptionRefusal{known_names()};
}

std::vector<NamedSunEvent> read_sun_event_list(std::string_view list) {
  std::vector<NamedSunEvent> events;
  for (;;) {
    const std::size_t comma = list.find(',');
    const std::string_view item = list.substr(0, comma);
    // This also catches a trailing comma: "rise," leaves an empty rest for the second round.
    if (item.empty()) throw OptionRefusal{"the events must be a comma list, as rise,set"};
    events.push_back(read_sun_event(item));
    if (comma == std::string_view::npos) return events;
    list.remove_prefix(comma + 1);
  }
}

}  // namespace velmorand
