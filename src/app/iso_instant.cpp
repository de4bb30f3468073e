/*
 * Writes an instant as ISO 8601 text or as a bare clock. The public functions all go through
 * rounded_local, which adds the offset and rounds before the date and the clock are split, so a
 * carry into the next minute, day or year reaches both.
 */
#include "app/iso_instant.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "text/number_format.hpp"

namespace velmorand {

namespace {

using std::chrono::seconds;

// The instant plus the offset, to the nearest whole second, halves up.
std::chrono::sys_seconds rounded_local(Instant t, std::chrono::minutes offset) {
  // Clamped before the addition, which therefore stays far from overflow.
  const Instant kept = std::clamp(t, earliest_instant, latest_instant);
  const auto local = std::chrono::floor<seconds>(kept + offset + std::chrono::milliseconds{500});
  // The offset or the half second can step past the range again: the latest instant on UT rounds
  // into year 32768 and is brought back to 23:59:59.
  return std::clamp(local, std::chrono::floor<seconds>(earliest_instant),
                    std::chrono::floor<seconds>(latest_instant));
}

void append_clock(std::string& out, std::chrono::sys_seconds local) {
  // Floor, not truncation, keeps the time of day from going negative for instants before 1970.
  const auto day = std::chrono::floor<std::chrono::days>(local);
  const std::chrono::hh_mm_ss<seconds> clock{local - day};
  append_padded(out, clock.hours().count(), 2);
  out += ':';
  append_padded(out, clock.minutes().count(), 2);
  out += ':';
  append_padded(out, clock.seconds().count(), 2);
}

// "YYYY-MM-DDThh:mm:ss" of a zone time already rounded to the second.
std::string date_and_clock(std::chrono::sys_seconds local) {
  const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(local)};
  const int year = static_cast<int>(date.year());
  std::string out;
  if (year < 0) out += '-';
  if (year > 9999) out += '+';
  append_padded(out, std::abs(year), 4);
  out += '-';
  append_padded(out, static_cast<unsigned>(date.month()), 2);
  out += '-';
  append_padded(out, static_cast<unsigned>(date.day()), 2);
  out += 'T';
  append_clock(out, local);
  return out;
}

}  // namespace

std::string iso_utc(Instant t) {
  return date_and_clock(rounded_local(t, std::chrono::minutes{0})) + 'Z';
}

std::string iso_zone_time(Instant t, std::chrono::minutes offset) {
  std::string out = date_and_clock(rounded_local(t, offset));
  const long minutes = offset.count();
  // The sign comes from the whole offset, because the hours alone can be 0: -30 minutes is written
  // -00:30.
  out += minutes < 0 ? '-' : '+';
  append_padded(out, std::labs(minutes) / 60, 2);
  out += ':';
  append_padded(out, std::labs(minutes) % 60, 2);
  return out;
}

std::string zone_clock_text(Instant t, std::chrono::minutes offset) {
  std::string out;
  append_clock(out, rounded_local(t, offset));
  return out;
}

}  // namespace velmorand
