#include "app/local_zone.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string_view>

#include "app/time_zone_rule.hpp"
#include "timescales/constants.hpp"

namespace velmorand {

namespace {

// Where the C library's zone files lie when TZDIR is unset or empty.
constexpr const char* default_zone_folder = "/usr/share/zoneinfo";

// Whether `path` opens and begins with the four bytes "TZif" that begin every
// zone file (RFC 8536 section 3.1).
bool is_zone_file(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  char magic[4] = {};
  const bool zone = std::fread(magic, 1, sizeof magic, f) == sizeof magic &&
                    std::string_view(magic, sizeof magic) == "TZif";
  std::fclose(f);
  return zone;
}

// `text` with every byte outside the printable ASCII range as \xHH.
std::string printable(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7f) {
      out += c;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", b);
      out += hex;
    }
  }
  return out;
}

// The instant (seconds from the epoch) of `date` at 0 h plus `seconds_of_day`,
// as a time_t; nothing beyond about 30 million years either way, where the
// double no longer holds whole seconds.
std::optional<std::time_t> instant(const CalendarDate& date, double seconds_of_day) {
  const double jd = julian_day({date.year, date.month, date.day}, 0).jd;
  const double seconds = (jd - unix_epoch_jd) * seconds_per_day + seconds_of_day;
  if (!(std::fabs(seconds) < 1e15)) return std::nullopt;
  return static_cast<std::time_t>(std::floor(seconds));
}

}  // namespace

std::string time_zone_refusal(const char* tz, const char* tzdir) {
  if (tz == nullptr) return "";
  std::string_view name(tz);
  if (!name.empty() && name.front() == ':') name.remove_prefix(1);
  if (name.empty()) return "";
  std::string path(name);
  if (name.front() != '/')
    path =
        std::string(tzdir != nullptr && *tzdir != '\0' ? tzdir : default_zone_folder) + "/" + path;
  if (is_zone_file(path) || is_time_zone_rule(name)) return "";
  return "TZ=" + printable(tz) + " names no time zone (no zone file " + printable(path) +
         ", and no rule such as UTC0 or EST5EDT,M3.2.0,M11.1.0)";
}

std::optional<double> local_offset_hours(const CalendarDate& date, double seconds_of_day) {
  const std::optional<std::time_t> t = instant(date, seconds_of_day);
  std::tm local{};
  if (!t || localtime_r(&*t, &local) == nullptr) return std::nullopt;
  return static_cast<double>(local.tm_gmtoff) / 3600;
}

std::optional<double> local_offset_hours_at(std::time_t t) {
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return std::nullopt;
  return static_cast<double>(local.tm_gmtoff) / 3600;
}

std::optional<double> local_noon_offset_hours(const CalendarDate& date) {
  // The Gregorian date of the program's date: the C library's calendar.
  const std::optional<std::time_t> noon_utc = instant(date, seconds_per_day / 2);
  std::tm day{};
  if (!noon_utc || gmtime_r(&*noon_utc, &day) == nullptr) return std::nullopt;
  day.tm_hour = 12;
  day.tm_min = 0;
  day.tm_sec = 0;
  day.tm_isdst = -1;
  errno = 0;
  if (std::mktime(&day) == static_cast<std::time_t>(-1) && errno != 0) return std::nullopt;
  return static_cast<double>(day.tm_gmtoff) / 3600;
}

}  // namespace velmorand
