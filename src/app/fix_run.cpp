/*
 * Runs the fix from a log of sights and the noon at a moving DR, and writes one report of both.
 * run_fix reads and checks the log, computes the fix, then searches the noon from the fix, or from
 * the given place when there is no log. Both steps fill the same FixReport, from which the output
 * is made. Refusals with status 2 or 3 return before anything is written, and the sheet's file is
 * opened before the text goes out and committed after it.
 */
#include "app/fix_run.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "app/chart_file.hpp"
#include "app/dialog.hpp"
#include "app/driver.hpp"
#include "app/local_zone.hpp"
#include "app/sight_log_reader.hpp"
#include "navigation/dated_clock.hpp"
#include "report/fix_plot.hpp"
#include "report/fix_report.hpp"
#include "text/shown_value.hpp"

namespace velmorand {

namespace {

// The pieces a log is read in, bytes.
constexpr std::size_t log_piece_bytes = 1 << 14;

// Delta T as the dialog's first pass offers it for `year` (offer_delta_t):
// the table's value within 1620..2050, else 0.
double offered_delta_t(double year, const CalendarDate& today) {
  // A fresh state and an empty memory make this the offer of a first pass, with only the year
  // changed.
  DialogAnswers answers = initial_state(today).answers;
  answers.obs_year = year;
  DialogMemory memory;
  offer_delta_t(answers, memory);
  return answers.delta_t_seconds;
}

std::string refusal_text(FixRefusal refusal) {
  switch (refusal) {
    case FixRefusal::too_few_sights:
      return "a fix needs two sights";
    case FixRefusal::sights_out_of_order:
      return "a sight is earlier than the one before it";
    case FixRefusal::dr_undefined:
      return "the DR run reaches a pole, where it has no longitude: no fix";
    case FixRefusal::lines_parallel:
      return "the lines of position are parallel (the Sun's azimuths are the same or opposite): "
             "no fix";
  }
  return "no fix";
}

// The zone in force of a run of --noon, hours east: --zone=local's offset
// (`local_offset`, TZ's at the instant wanted), --zone, or the dialog's rule
// from `longitude_deg` (where the search starts); daylight saving on top of a
// zone given or offered. The refusal line when TZ names no zone or has no offset within
// the zone's check.
struct ZoneInForce {
  double hours = 0;
  // Empty when hours can be used; on a refusal hours is 0 or the offset that failed the check.
  std::string refusal;
};

ZoneInForce zone_in_force(const OptionRequest& r, const std::optional<double>& local_offset,
                          double longitude_deg) {
  ZoneInForce z;
  if (r.zone_local) {
    if (!local_offset) {
      z.refusal = "--zone=local: the time zone has no offset for that date";
      return z;
    }
    // TZ's offset is taken as it is: r.dst is not added on this path.
    z.hours = *local_offset;
    if (const std::string message = zone_check(z.hours); !message.empty())
      z.refusal = "--zone=local: the offset " + std::to_string(z.hours) + ": " + lower(message);
    return z;
  }
  z.hours = (r.zone_entry ? *r.zone_entry : zone_default(longitude_deg)) + (r.dst ? 1 : 0);
  return z;
}

// The instant the noon is searched from without a log: --date and --time on
// UT1; --date alone its 0 h of zone time (the zone of `zone`); neither, or
// --now, the system clock's UTC as UT1 to the second.
Ut1Instant noon_start(const OptionRequest& r, std::time_t now, const CalendarDate& today,
                      double zone_hours) {
  // --now wins over a given date and time. A time without a date falls through and takes today's
  // date below.
  if (r.now || (!r.date && !r.time)) {
    std::tm utc{};
    gmtime_r(&now, &utc);
    return {{utc.tm_year + 1900.0, utc.tm_mon + 1.0, static_cast<double>(utc.tm_mday)},
            {static_cast<double>(utc.tm_hour), static_cast<double>(utc.tm_min),
             utc.tm_sec > 59 ? 59.0 : static_cast<double>(utc.tm_sec)}};
  }
  const CalendarDate date = r.date.value_or(today);
  if (r.time) return {date, *r.time};
  // 0 h of zone time is minus the zone's hours on UT1: zone -5 starts at 5 h of the same date,
  // zone +10 at 14 h of the day before.
  const DatedClock start = dated_clock(date, 0, -zone_hours);
  return {start.date, start.clock};
}

}  // namespace

std::string read_log_text(const std::string& name, std::FILE* in, std::string& text) {
  std::FILE* file = name == "-" ? in : std::fopen(name.c_str(), "rb");
  if (file == nullptr) return std::strerror(errno);
  text.clear();
  std::string reason;
  char piece[log_piece_bytes];
  for (;;) {
    // fread need not set errno on an error, so it is cleared first, and a value still 0 is
    // reported as EIO.
    errno = 0;
    const std::size_t got = std::fread(piece, 1, sizeof piece, file);
    text.append(piece, got);
    // Tested after each piece, so text grows at most one piece past the limit. A log of exactly 1
    // MiB passes: 64 full pieces reach 1048576 bytes, and the next read gets none and ends the
    // loop.
    if (text.size() > most_log_bytes) {
      reason = "the log is larger than 1 MiB";
      break;
    }
    if (got < sizeof piece) {
      if (std::ferror(file)) reason = std::strerror(errno != 0 ? errno : EIO);
      break;
    }
  }
  // The stream passed as in belongs to the caller and stays open; only a file opened here is
  // closed.
  if (file != in) std::fclose(file);
  if (!reason.empty()) text.clear();
  return reason;
}

int run_fix(const OptionRequest& r, std::time_t now, const CalendarDate& today, std::FILE* in,
            std::FILE* out, std::FILE* err) {
  const FixRequest& q = r.fix;
  const auto fail = [err](int status, const std::string& line) {
    std::fprintf(err, "velmorand: %s\n", line.c_str());
    return status;
  };
  const std::string plot_named = "--plot=" + shown_value(q.plot_file);
  const bool plot_wanted = !q.plot_file.empty();
  const bool plot_to_output = q.plot_file == "-";
  // The sheet over the text's own file would leave neither whole.
  if (plot_wanted && !plot_to_output && same_file_as(q.plot_file, fileno(out)))
    return fail(2, plot_named + ": the same file as standard output");
  if (r.zone_local) {
    const std::string unknown = time_zone_refusal(std::getenv("TZ"), std::getenv("TZDIR"));
    if (!unknown.empty()) return fail(2, "--zone=local: " + unknown);
  }

  FixReport report;
  report.default_leg = {.course_deg = q.course_deg.value_or(0), .speed_kn = q.speed_kn.value_or(0)};
  const GeoPosition given{
      signed_angle(r.latitude.degrees, r.latitude.minutes, r.latitude.letter == "S"),
      signed_angle(r.longitude.degrees, r.longitude.minutes, r.longitude.letter == "W")};

  if (!q.log_file.empty()) {
    const std::string named = "--fix=" + shown_value(q.log_file);
    std::string text;
    if (const std::string reason = read_log_text(q.log_file, in, text); !reason.empty())
      return fail(2, named + ": " + reason);
    SightLogReading reading = read_sight_log(text);
    if (!reading.refusal.empty()) return fail(2, named + ": " + reading.refusal);
    SightLog log;
    log.sights = std::move(reading.sights);
    log.first_dr = given;
    log.default_leg = report.default_leg;
    log.delta_t_seconds =
        r.delta_t_seconds.value_or(offered_delta_t(log.sights.front().time.date.year, today));
    // With sights on June 3 and June 4, a fix time of 18:00 falls on June 4.
    if (q.fix_time) log.fix_time = Ut1Instant{log.sights.back().time.date, *q.fix_time};
    FixOutcome outcome = compute_running_fix(log);
    if (const FixRefusal* refusal = std::get_if<FixRefusal>(&outcome))
      return fail(2, named + ": " + refusal_text(*refusal));
    report.fix = std::move(std::get<RunningFix>(outcome));
    report.log_lines = std::move(reading.lines);
    report.log_name = q.log_file;
    report.delta_t_seconds = log.delta_t_seconds;
  }

  if (q.noon) {
    NoonShown shown;
    shown.limb = sextant_sight_entry(r.sight).limb;
    DrTrack track;
    TrackPoint known;
    if (report.fix) {
      const RunningFix& f = *report.fix;
      // After a fix the search goes on along the fix's own track, from its position and time, and
      // report.delta_t_seconds stays the log's.
      track = f.track;
      known = {.hours = f.fix_hours, .position = f.position};
      shown.searched_from = f.fix_time;
      shown.after_fix = true;
    } else {
      // The negated test also turns away a latitude that is not a number.
      if (!(std::fabs(given.latitude_deg) < 90))
        return fail(2, "--noon: the DR is at a pole, where the Sun has no transit");
      const CalendarDate date = r.date.value_or(today);
      // The start may be 0 h of zone time, so a zone is needed before the transit is known; with
      // --zone=local it is the offset found for the date's local noon.
      const ZoneInForce start_zone = zone_in_force(
          r, r.zone_local ? local_noon_offset_hours(date) : std::nullopt, given.longitude_deg);
      if (!start_zone.refusal.empty()) return fail(2, start_zone.refusal);
      shown.searched_from = noon_start(r, now, today, start_zone.hours);
      // The track's hours count from its epoch, so the search start is hour 0, both for the single
      // mark and for the known place.
      track.epoch = shown.searched_from;
      track.marks = {{.hours = 0, .leg_in = report.default_leg}};
      known = {.hours = 0, .position = given};
      report.delta_t_seconds =
          r.delta_t_seconds.value_or(offered_delta_t(shown.searched_from.date.year, today));
    }
    shown.from_position = known.position;
    shown.noon = find_moving_noon(track, known, shown.searched_from, report.delta_t_seconds,
                                  sextant_sight_entry(r.sight));
    if (!shown.noon.found)
      return fail(3, "--noon: no single transit at the moving DR (the DR keeps pace with the Sun)");
    shown.ut1_time = dated_clock(shown.noon.date, shown.noon.ut1_hours, 0);
    const double ut1_seconds = hours_of_clock(shown.ut1_time.clock) * 3600;
    // Looked up again at the transit, because TZ's offset there can differ from the one used for
    // the start, as when daylight saving begins in between.
    const ZoneInForce zone = zone_in_force(
        r, r.zone_local ? local_offset_hours(shown.ut1_time.date, ut1_seconds) : std::nullopt,
        shown.from_position.longitude_deg);
    if (!zone.refusal.empty()) return fail(2, zone.refusal);
    shown.zone_hours = zone.hours;
    shown.daylight_saving = r.dst;
    // The zone can carry the date: 23.5 h UT1 in zone +2 is 1:30 on the next day.
    shown.zone_time = dated_clock(shown.noon.date, shown.noon.ut1_hours, zone.hours);
    report.noon = shown;
  }

  // The sheet's file is made ready before anything is written, so that a path
  // that cannot be written is refused first.
  ChartFile sheet;
  if (plot_wanted && !plot_to_output) {
    if (const std::string failure = sheet.open(q.plot_file); !failure.empty())
      return fail(1, plot_named + ": " + failure);
  }
  const std::string svg = plot_wanted ? fix_plot_svg(*report.fix, report.log_lines) : "";
  // A sheet sent to the output replaces the text, whatever format was asked for.
  const std::string text = plot_to_output                   ? svg
                           : r.format == OutputFormat::json ? fix_report_json(report)
                                                            : fix_report_text(report);
  if (write_output(text, out, err) != 0) return 1;
  if (!plot_wanted || plot_to_output) return 0;
  // The text is already out at this point, so a failure from here on gives status 1 with the text
  // written.
  if (!sheet.write(svg)) return fail(1, plot_named + ": " + sheet.failure());
  if (const std::string failure = sheet.commit(); !failure.empty())
    return fail(1, plot_named + ": " + failure);
  return 0;
}

}  // namespace velmorand
