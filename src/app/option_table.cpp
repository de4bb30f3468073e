/*
 * Describes the command line's long options as rows of one table, reads their values, judges them
 * together and writes the help from the same rows. A row's reader puts its value into OptionsRead
 * or throws OptionRefusal with the reason. The rules then look at options in combination and
 * return a refusal line, or an empty string when they have no objection; they need the finished
 * OptionsRead, since an option may come after the one it conflicts with. Rules, readers and help
 * share the rows' ids and names, and option_row finds a row by using its id as an index, so the
 * order of the rows is part of the contract.
 */
#include "app/option_table.hpp"

#include "app/dialog.hpp"
#include "app/option_values.hpp"
#include "app/sun_event_names.hpp"
#include "app/wait_values.hpp"

namespace velmorand {

namespace {

using Read = OptionsRead;

// ---- the values ----

void read_print(OptionId id, Read& r) {
  // The first call wins: once --version has been read, a later --help leaves first_print as it is.
  if (!r.first_print) r.first_print = id;
}

// The formats' names: "the format must be text, json or csv".
void read_format(std::string_view value, Read& r) {
  // A null row means that the name is unknown, and control goes on to the refusal below.
  if (const FormatRow* format = format_named(value)) {
    r.request.format = format->format;
    return;
  }
  const std::span<const FormatRow> formats = output_formats();
  std::string names;
  // The separator goes before a name: none before the first, " or " before the last, a comma
  // before those between. With three formats i = 1 takes the comma and i = 2 the " or "; with two
  // there would be no comma.
  for (std::size_t i = 0; i < formats.size(); ++i)
    names += (i == 0 ? "" : i + 1 == formats.size() ? " or " : ", ") + std::string(formats[i].name);
  throw OptionRefusal{"the format must be " + names};
}

// The method is a setting kept beside the request, not in it. The words are matched exactly, so
// "Observer" with a capital is refused.
void read_events(std::string_view value, Read& r) {
  if (value == "greenwich")
    r.event_method = EventMethod::greenwich;
  else if (value == "observer")
    r.event_method = EventMethod::observer;
  else
    throw OptionRefusal{"the event method must be greenwich or observer"};
}

// Keeps zone_local and zone_entry exclusive, so that the last --zone read decides: after --zone=2,
// --zone=local drops the 2. Were the flag left set by an earlier local, first_answers would ask it
// first and pass over the number.
void read_zone_option(std::string_view value, Read& r) {
  OptionRequest& q = r.request;
  if (value == "local") {
    q.zone_local = true;
    q.zone_entry.reset();
  } else {
    // Read before the flag is cleared, so that a value refused by a throw leaves the earlier zone
    // as it was.
    q.zone_entry = read_zone(value);
    q.zone_local = false;
  }
}

// The words become the letters that the sight's answers hold, because first_answers copies the
// request's sight unchanged into the dialog's answers.
void read_limb(std::string_view value, Read& r) {
  if (value == "lower")
    r.request.sight.limb = "L";
  else if (value == "upper")
    r.request.sight.limb = "U";
  else
    throw OptionRefusal{"the limb must be lower or upper"};
}

// ---- the modes for scripts ----

// The value of a reading of app/wait_values.hpp, or its check thrown.
template <class T>
T value_of(const ValueReading<T>& reading) {
  // Throwing puts these readings on the same path as the other readers' refusals, so a caller can
  // use the result without a test. The dereference below is reached only with a value.
  if (!reading.value) throw OptionRefusal{reading.check};
  return *reading.value;
}

// The mode is set after the list has been read, so a refused list leaves the mode unchanged. A
// mode other than none is what makes main call run_sun_times in place of run_from_options.
void read_next(std::string_view value, Read& r) {
  r.request.sun_times.next_events = read_sun_event_list(value);
  r.request.sun_times.mode = SunTimesMode::next;
}

// EVENT[+-OFFSET], cut by split_wait_value.
void read_wait(std::string_view value, Read& r) {
  // For "set-00:30" the event is "set" and the offset "-00:30"; for a plain "set" the offset part
  // is empty and counts as zero seconds, without a call of read_wait_offset.
  SunTimesRequest& q = r.request.sun_times;
  const WaitValueParts parts = split_wait_value(value);
  q.wait_event = read_sun_event(parts.event);
  q.wait_offset =
      parts.offset.empty() ? std::chrono::seconds{0} : value_of(read_wait_offset(parts.offset));
  // The value is kept whole, as typed, beside its parsed parts. It is copied into a string because
  // the view does not own its text.
  q.wait_label = std::string(value);
  q.mode = SunTimesMode::wait;
}

// --next, --wait and --poll write the same mode field, so the last one read would win here. That
// two of them do not go together is found by one_mode_at_a_time, which asks which options were
// given and not what this field holds.
void read_poll(std::string_view, Read& r) {
  r.request.sun_times.mode = SunTimesMode::poll;
}

// Reads the bound without asking for --wait, which may come later on the command line;
// wait_values_need_wait looks at that afterwards.
void read_late(std::string_view value, Read& r) {
  r.request.sun_times.late_bound = value_of(read_late_bound(value));
}

void read_run_late(std::string_view, Read& r) {
  r.request.sun_times.run_late = true;
}

// Sets one end of the window alone. The two ends may come in either order, so they are compared
// with each other in wait_window_kept, once both have been read.
void read_not_before(std::string_view value, Read& r) {
  r.request.sun_times.window.not_before = value_of(read_zone_clock(value));
}

void read_not_after(std::string_view value, Read& r) {
  r.request.sun_times.window.not_after = value_of(read_zone_clock(value));
}

// ---- the configuration file ----

void read_config(std::string_view value, Read& r) {
  // A name must be there, as for the files of --chart, --fix and --plot, whose readers make the
  // same test.
  if (value.empty()) throw OptionRefusal{"the configuration needs a file name"};
  r.configuration_file = value;
}

// --no-config is only marked given.
void read_no_config(std::string_view, Read&) {}

// ---- the table ----

using Row = OptionRow;
using Role = OptionRole;
using Id = OptionId;

// A row holds the id, the name without dashes, whether a value is taken, the role, the reader and
// the help. After these come, where needed, the function that copies a sextant option's fields and
// the RunMode; the nullptr in the mode rows fills the copier's place to reach the RunMode. To add
// an option, put its row at its id's place in OptionId and keep option_count in step. The order
// here is also the order of the help and of the scans for modes.
constexpr std::array<OptionRow, option_count> table = {{
    {Id::help,
     "help",
     false,
     Role::print,
     [](std::string_view, Read& r) { read_print(Id::help, r); },
     {{{"--help", "show this text and exit"}}}},
    {Id::version,
     "version",
     false,
     Role::print,
     [](std::string_view, Read& r) { read_print(Id::version, r); },
     {{{"--version", "show the version and exit"}}}},
    {Id::date,
     "date",
     true,
     Role::compute,
     [](std::string_view v, Read& r) { r.request.date = read_date(v); },
     {{{"--date=Y-M-D",
        "the date (the year may be negative or long:\n"
        "--date=-0044-03-15); default: today's local date"}}}},
    {Id::time,
     "time",
     true,
     Role::compute,
     [](std::string_view v, Read& r) { r.request.time = read_time(v); },
     {{{"--time=H:M[:S]", "the clock time, seconds with decimals; default 12:00:00"}}}},
    {Id::tdt,
     "tdt",
     false,
     Role::compute,
     [](std::string_view, Read& r) { r.request.tdt = true; },
     {{{"--tdt", "the time is on TDT; default UT1"}}}},
    {Id::now,
     "now",
     false,
     Role::compute,
     [](std::string_view, Read& r) { r.request.now = true; },
     {{{"--now",
        "the system clock's date and time in UTC, to the second,\n"
        "as UT1 (not with --date, --time or --tdt)"}}}},
    {Id::delta_t,
     "delta-t",
     true,
     Role::compute,
     [](std::string_view v, Read& r) { r.request.delta_t_seconds = read_quantity(v, "seconds"); },
     {{{"--delta-t=S",
        "Delta T = TDT - UT1 in seconds; default: the table's\n"
        "value for the year, as the dialog offers it"}}}},
    {Id::lat,
     "lat",
     true,
     Role::compute,
     [](std::string_view v, Read& r) { r.request.latitude = read_latitude(v); },
     {{{"--lat=A",
        "the latitude: 40N, 40:30N, 40:30.5N, 40.5N, 33:52.2S, or\n"
        "signed decimal degrees, north positive (-33.87)"}}}},
    {Id::lon,
     "lon",
     true,
     Role::compute,
     [](std::string_view v, Read& r) { r.request.longitude = read_longitude(v); },
     {{{"--lon=A",
        "the longitude: 151:13E, 75W, 75:10.5w, or signed decimal\n"
        "degrees, east positive (151.2); at most 180 degrees"}}}},
    {Id::zone,
     "zone",
     true,
     Role::compute,
     read_zone_option,
     {{{"--zone=H",
        "the standard zone, hours east of Greenwich, -12 to 14,\n"
        "fractions allowed; default: the whole hour nearest\n"
        "longitude / 15, as the dialog offers it"},
       {"--zone=local",
        "the offset of the system's time zone (TZ) at that date\n"
        "and time (in a table, at each day's noon), daylight\n"
        "saving included (not with --dst)"}}}},
    {Id::dst,
     "dst",
     false,
     Role::compute,
     [](std::string_view, Read& r) { r.request.dst = true; },
     {{{"--dst", "one hour of daylight saving on top of the zone"}}}},
    {Id::screens,
     "screens",
     true,
     Role::compute,
     [](std::string_view v, Read& r) { r.request.screens = read_screens(v); },
     {{{"--screens=LIST",
        "the screens to write, a comma list of 1, 2 and 3;\n"
        "default 1,2,3 (not with --days or --format=csv)"}}}},
    {Id::format,
     "format",
     true,
     Role::compute,
     read_format,
     {{{"--format=F", "text (default), json or csv"}}}},
    {Id::days,
     "days",
     true,
     Role::compute,
     [](std::string_view v, Read& r) { r.request.days = read_days(v); },
     {{{"--days=N", "a table of N days (1 to 36600) from the date"}}}},
    {Id::chart,
     "chart",
     true,
     Role::compute,
     [](std::string_view v, Read& r) {
       // run_from_options takes an empty chart_file to mean that no chart is wanted, so "--chart="
       // would otherwise be dropped without a word.
       if (v.empty()) throw OptionRefusal{"the chart needs a file name"};
       r.request.chart_file = v;
     },
     {{{"--chart=FILE",
        "with --days: an SVG chart of those days, written to FILE\n"
        "(--chart=-: standard output, in place of the table)"}}}},
    {Id::events,
     "events",
     true,
     Role::setting,
     read_events,
     {{{"--events=M",
        "observer or greenwich: how the transit, the rise, set and\n"
        "twilights are found. observer, the default from options:\n"
        "at the observer's meridian over the date in zone time,\n"
        "with the Sun as seen from the observer, so that a sunrise\n"
        "asked for is the observer's own. greenwich, the default\n"
        "of the dialog: the screens' method, found for Greenwich\n"
        "and moved by the time offset, so that the dialog's\n"
        "screens stay as they always were"}}}},
    {Id::sight,
     "sight",
     false,
     Role::setting,
     [](std::string_view, Read& r) { r.sextant_sight = true; },
     {{{"--sight",
        "reduce a sextant sight as well; without the dialog\n"
        "its values are these (each needs --sight; all but --hs\n"
        "are also the noon sight's of --noon):"}}}},
    {Id::hs,
     "hs",
     true,
     Role::compute,
     [](std::string_view v, Read& r) { read_sextant_altitude(v, r.request.sight); },
     {{{"--hs=D:M",
        "the sextant altitude as read, 30:05.5 or 30.0917\n"
        "degrees; default 0"}}},
     [](const SextantSightAnswers& from, SextantSightAnswers& to) {
       // This option's value lies in two fields, which go together: copying one alone would make
       // sextant_values check the new degrees with the default minutes, or the reverse.
       to.hs_degrees = from.hs_degrees;
       to.hs_minutes = from.hs_minutes;
     }},
    {Id::limb,
     "limb",
     true,
     Role::compute,
     read_limb,
     {{{"--limb=L", "lower (default) or upper: the limb on the horizon"}}},
     [](const SextantSightAnswers& from, SextantSightAnswers& to) { to.limb = from.limb; }},
    {Id::index_error,
     "index-error",
     true,
     Role::compute,
     [](std::string_view v, Read& r) {
       r.request.sight.index_error_arcmin = read_quantity(v, "minutes");
     },
     {{{"--index-error=MIN", "the index error in minutes, + on the arc; default 0"}}},
     [](const SextantSightAnswers& from, SextantSightAnswers& to) {
       to.index_error_arcmin = from.index_error_arcmin;
     }},
    {Id::eye,
     "eye",
     true,
     Role::compute,
     [](std::string_view v, Read& r) { r.request.sight.eye_height_m = read_quantity(v, "metres"); },
     {{{"--eye=M", "the height of eye in metres; default 0"}}},
     [](const SextantSightAnswers& from, SextantSightAnswers& to) {
       to.eye_height_m = from.eye_height_m;
     }},
    {Id::horizon,
     "horizon",
     true,
     Role::compute,
     [](std::string_view v, Read& r) { r.request.sight.horizon = read_horizon(v); },
     {{{"--horizon=H",
        "sea (default), artificial, or the distance in nautical\n"
        "miles to a shore line below the Sun"}}},
     [](const SextantSightAnswers& from, SextantSightAnswers& to) { to.horizon = from.horizon; }},
    {Id::temperature,
     "temperature",
     true,
     Role::compute,
     [](std::string_view v, Read& r) {
       r.request.sight.temperature_c = read_quantity(v, "degrees celsius");
     },
     {{{"--temperature=C", "the air temperature in degrees Celsius; default 10"}}},
     [](const SextantSightAnswers& from, SextantSightAnswers& to) {
       to.temperature_c = from.temperature_c;
     }},
    {Id::pressure,
     "pressure",
     true,
     Role::compute,
     [](std::string_view v, Read& r) {
       r.request.sight.pressure_mb = read_quantity(v, "millibars");
     },
     {{{"--pressure=MB", "the air pressure in millibars; default 1010"}}},
     [](const SextantSightAnswers& from, SextantSightAnswers& to) {
       to.pressure_mb = from.pressure_mb;
     }},
    // ---- the fix from sun sights ----
    {Id::fix,
     "fix",
     true,
     Role::mode,
     [](std::string_view v, Read& r) {
       // A lone "-" passes this test and is kept as the name; what it stands for is settled when
       // the log is opened.
       if (v.empty()) throw OptionRefusal{"the log needs a file name (- for standard input)"};
       r.request.fix.log_file = v;
     },
     {{{"--fix=FILE",
        "the fix from the sights of the Sun in the log FILE (CSV;\n"
        "- for standard input), with --lat and --lon the DR at the\n"
        "first sight; a screen, or JSON, of each sight and the fix"}}},
     nullptr,
     RunMode::fix},
    {Id::noon,
     "noon",
     false,
     Role::mode,
     [](std::string_view, Read& r) { r.request.fix.noon = true; },
     {{{"--noon",
        "the zone time of the Sun's transit at the moving DR and\n"
        "the sextant altitude predicted then: after the fix with\n"
        "--fix, else from --lat and --lon at --date and --time\n"
        "(--date alone: from its 0 h of zone time) or now"}}},
     nullptr,
     RunMode::fix},
    {Id::fix_time,
     "fix-time",
     true,
     Role::compute,
     [](std::string_view v, Read& r) { r.request.fix.fix_time = read_time(v); },
     {{{"--fix-time=H:M:S",
        "with --fix: the fix's UT1 time on the last sight's date;\n"
        "default the last sight's"}}}},
    {Id::course,
     "course",
     true,
     Role::compute,
     [](std::string_view v, Read& r) { r.request.fix.course_deg = read_course(v); },
     {{{"--course=DEG",
        "with --fix or --noon: the true course made good, degrees,\n"
        "where the log gives none; default 0"}}}},
    {Id::speed,
     "speed",
     true,
     Role::compute,
     [](std::string_view v, Read& r) { r.request.fix.speed_kn = read_speed(v); },
     {{{"--speed=KN",
        "with --fix or --noon: the speed made good in knots, where\n"
        "the log gives none; default 0"}}}},
    {Id::plot,
     "plot",
     true,
     Role::compute,
     [](std::string_view v, Read& r) {
       if (v.empty()) throw OptionRefusal{"the plotting sheet needs a file name"};
       r.request.fix.plot_file = v;
     },
     {{{"--plot=FILE",
        "with --fix: an SVG plotting sheet of the fix, written to\n"
        "FILE (--plot=-: standard output, in place of the screen)"}}}},
    {Id::next,
     "next",
     true,
     Role::mode,
     read_next,
     {{{"--next=EVENTS",
        "for each event of a comma list, its first occurrence\n"
        "after now (or --date and --time, UT1): one line each,\n"
        "the event, its zone time and UT (ISO 8601) and azimuth.\n"
        "The events: rise, set, civil_begin, civil_end,\n"
        "nautical_begin, nautical_end, astronomical_begin,\n"
        "astronomical_end, transit, and rising@DEG or setting@DEG\n"
        "(the Sun's centre through DEG degrees, -90 to 90).\n"
        "The zone is local (TZ) unless --zone=H gives one"}}},
     nullptr,
     RunMode::next},
    {Id::wait,
     "wait",
     true,
     Role::mode,
     read_wait,
     {{{"--wait=EVENT[+-OFFSET]",
        "sleep until the first\n"
        "occurrence of EVENT whose instant plus OFFSET (-00:30,\n"
        "+1:15:00, at most 24 h either way) is after now, then\n"
        "end with status 0; one line on standard error first\n"
        "says until when"}}},
     nullptr,
     RunMode::wait},
    {Id::poll,
     "poll",
     false,
     Role::mode,
     read_poll,
     {{{"--poll",
        "the Sun's state now (or at --date and --time): day,\n"
        "civil, nautical, astronomical or night, then its\n"
        "altitude and azimuth as seen from the place"}}},
     nullptr,
     RunMode::poll},
    {Id::late,
     "late",
     true,
     Role::compute,
     read_late,
     {{{"--late=S",
        "with --wait: a wake more than S seconds after the target\n"
        "is a missed target, status 3; default 30"}}}},
    {Id::run_late,
     "run-late",
     false,
     Role::compute,
     read_run_late,
     {{{"--run-late", "with --wait: a missed target ends with status 0"}}}},
    {Id::not_before,
     "not-before",
     true,
     Role::compute,
     read_not_before,
     {{{"--not-before=HH:MM",
        "with --wait: a target earlier in its day is moved to\n"
        "HH:MM zone time (blinds at sunrise, never before 07:00)"}}}},
    {Id::not_after,
     "not-after",
     true,
     Role::compute,
     read_not_after,
     {{{"--not-after=HH:MM",
        "with --wait: a target later in its day is moved to HH:MM\n"
        "zone time (lights at sunset, never after 22:00)"}}}},
    {Id::config,
     "config",
     true,
     Role::configuration,
     read_config,
     {{{"--config=FILE",
        "the settings of a run from options from FILE in place of\n"
        "$XDG_CONFIG_HOME/velmorand/config (~/.config/...):\n"
        "name = value lines of long options without the dashes\n"
        "(lat = 51:28.6N), flags as name = yes; the command line\n"
        "wins over the file"}}}},
    {Id::no_config,
     "no-config",
     false,
     Role::configuration,
     read_no_config,
     {{{"--no-config", "read no configuration file"}}}},
}};

// option_row finds a row by its place.
constexpr bool rows_in_order() {
  // The row at i = 2, for example, must carry the id whose value is 2, which is date. The first
  // mismatch ends the scan.
  for (std::size_t i = 0; i < table.size(); ++i)
    if (static_cast<std::size_t>(table[i].id) != i) return false;
  return true;
}
// Checked when compiling, because option_row neither searches nor compares ids. With the rows of
// date and time exchanged, asking for --date would give the name and the reader of --time.
static_assert(rows_in_order(), "the table's rows follow OptionId");

// ---- the rules ----

// --now is the date and the time: not with --date, --time or --tdt (the
// first of them named).
std::string now_alone(const Read& r) {
  // The list below sets the order, not the command line: for --now --tdt --time=6:00 the message
  // names --time.
  if (!r.given(Id::now)) return "";
  for (const Id other : {Id::date, Id::time, Id::tdt})
    if (r.given(other))
      return "--now: not with --" + std::string(option_row(other).name) +
             " (--now is the date and time)";
  return "";
}

// The local offset already holds daylight saving and first_answers uses it as the zone, so the
// extra hour of --dst would count it twice: a summer offset of 2 would act as 3. The flag is
// tested and not the option, so a later --zone=1, which clears it, lets --dst through this rule.
std::string local_zone_without_daylight_saving(const Read& r) {
  if (r.request.zone_local && r.given(Id::dst))
    return "--zone=local: not with --dst (the local offset includes daylight saving)";
  return "";
}

// With no days run_from_options writes one pass and returns before the chart's file is opened, so
// the chart would be missing without a message.
std::string chart_needs_days(const Read& r) {
  if (r.given(Id::chart) && !r.given(Id::days))
    return r.as_given(Id::chart) + ": needs --days (the chart is of a table of days)";
  return "";
}

// A table of days takes the place of the screens, so a choice among them would have nothing to act
// on.
std::string screens_not_with_days(const Read& r) {
  if (r.given(Id::screens) && r.given(Id::days))
    return r.as_given(Id::screens) + ": not with --days";
  return "";
}

// Asks for the format that was read, not merely whether --format was given, so --screens with
// --format=json passes.
std::string screens_not_with_csv(const Read& r) {
  if (r.given(Id::screens) && r.request.format == OutputFormat::csv)
    return r.as_given(Id::screens) + ": not with --format=csv (the row is screen 3's)";
  return "";
}

// ---- the modes ----

// "--fix" or "--noon" as given: the first option of the role mode given, of
// any mode (or of `mode` when one is named).
std::optional<Id> first_mode_option(const Read& r, std::optional<RunMode> mode = std::nullopt) {
  // The scan follows the table and not the command line: for --noon --fix=log.csv the answer is
  // fix, whose row comes first. The role is tested as well, since a row of another role was given
  // no RunMode of its own.
  for (const OptionRow& row : table)
    if (row.role == Role::mode && (!mode || row.mode == *mode) && r.given(row.id)) return row.id;
  return std::nullopt;
}

// The options of the role mode and of `mode`, as "--fix or --noon".
std::string mode_options(RunMode mode) {
  // Built from the rows, so that a message keeps up when a mode gains an option. For RunMode::fix
  // the fix row gives "--fix" and the noon row adds " or --noon".
  std::string names;
  for (const OptionRow& row : table)
    if (row.role == Role::mode && row.mode == mode)
      names += (names.empty() ? "--" : " or --") + std::string(row.name);
  return names;
}

// One kind of run at a time: the first option of another mode than the
// first's is named.
std::string one_mode_at_a_time(const Read& r) {
  // Comparing with the first is enough: if no given option differs from it in RunMode, they all
  // agree. --fix and --noon share RunMode::fix and so go together, while --noon with --poll is
  // refused with --poll named.
  const std::optional<Id> first = first_mode_option(r);
  if (!first) return "";
  for (const OptionRow& row : table)
    if (row.role == Role::mode && row.mode != option_row(*first).mode && r.given(row.id))
      return r.as_given(row.id) + ": not with " + r.as_given(*first) +
             " (one kind of run at a time)";
  return "";
}

// A mode is a run in place of a pass: none of the pass's own options.
std::string mode_without_pass_options(const Read& r) {
  // main hands a mode to run_fix or run_sun_times before it would reach run_from_options, which is
  // where a pass, table or chart is made. --sight is in the list but its values, such as --eye,
  // are not: --noon uses them too, and sextant_needs_sight judges them.
  const std::optional<Id> first = first_mode_option(r);
  if (!first) return "";
  for (const Id id : {Id::days, Id::screens, Id::chart, Id::sight})
    if (r.given(id))
      return r.as_given(id) + ": not with " + r.as_given(*first) +
             " (which writes no pass, table or chart)";
  return "";
}

// ---- the fix from sun sights ----

// The fix's own options need --fix (the log); the run's course and speed
// need --fix or --noon.
std::string fix_options_need_their_mode(const Read& r) {
  // With --noon alone, --fix-time and --plot are refused, for there is no log to take a fix from.
  for (const Id id : {Id::fix_time, Id::plot})
    if (r.given(id) && !r.given(Id::fix))
      return r.as_given(id) + ": needs --fix (the value is of a log's fix)";
  // Naming RunMode::fix in the search matters: without it any mode would do, and --course=90 with
  // --poll would pass here. With --noon alone it rightly passes, since the noon's DR moves too.
  for (const Id id : {Id::course, Id::speed})
    if (r.given(id) && !first_mode_option(r, RunMode::fix))
      return r.as_given(id) + ": needs " + mode_options(RunMode::fix) +
             " (the value is of the DR's run)";
  return "";
}

// The log gives the sights' dates and times.
std::string fix_takes_the_logs_times(const Read& r) {
  // The test is on --fix itself and not on its RunMode, because --noon without a log may start
  // from --date and --time. With both --fix and --noon the log's times still hold, and the dates
  // are refused.
  if (!r.given(Id::fix)) return "";
  for (const Id id : {Id::date, Id::time, Id::now})
    if (r.given(id))
      return r.as_given(id) + ": not with " + r.as_given(Id::fix) +
             " (the log gives the sights' dates and times)";
  return "";
}

// The log's times and the noon are on UT1; their output is text or JSON.
std::string fix_on_ut1_in_text_or_json(const Read& r) {
  // Covers --fix and --noon alike. When both are given the message names --fix, which stands first
  // in the table.
  const std::optional<Id> first = first_mode_option(r, RunMode::fix);
  if (!first) return "";
  if (r.given(Id::tdt)) return "--tdt: not with " + r.as_given(*first) + " (its times are UT1)";
  if (r.request.format == OutputFormat::csv)
    return r.as_given(Id::format) + ": not with " + r.as_given(*first) + " (text or json)";
  return "";
}

// The noon predicts the sextant altitude: --hs gives nothing to it.
std::string noon_predicts_the_altitude(const Read& r) {
  // This needs a rule of its own because sextant_needs_sight lets every sextant value through as
  // soon as --noon is given. It holds for --noon with --fix as well.
  if (r.given(Id::noon) && r.given(Id::hs))
    return r.as_given(Id::hs) + ": not with --noon (the noon predicts the sextant altitude)";
  return "";
}

// The sextant's values need --sight (or, for the noon sight's entries,
// --noon); the first given is named.
std::string sextant_needs_sight(const Read& r) {
  // The first test also guards the calls of front() below, which need a list that is not empty.
  if (r.sextant_order.empty() || r.sextant_sight || r.given(Id::noon)) return "";
  // With --fix the advice must be --noon and not --sight, because mode_without_pass_options
  // refuses --sight beside a mode.
  if (r.given(Id::fix))
    return r.as_given(r.sextant_order.front()) +
           ": needs --noon (the log gives each sight's own values)";
  return r.as_given(r.sextant_order.front()) + ": needs --sight (the value is of a sextant sight)";
}

// The sextant's values in the order given, each checked by the sight group's
// check on the first defaults with the horizon given (whose kind sets the
// range of Hs): the first that fails.
std::string sextant_values(const Read& r) {
  // Each option is tried alone on the defaults, so that a failed check can be laid to that option
  // and not to another value. The horizon is the exception: it goes into the base because the
  // altitude's range hangs on it.
  const SextantSightAnswers& all = r.request.sight;
  SextantSightAnswers base;
  // A horizon that horizon_of does not accept stays out of the base. It is then judged on its own
  // turn, through its own copier, and does not make the other options fail.
  if (horizon_of(all.horizon)) base.horizon = all.horizon;
  for (const Id id : r.sextant_order) {
    // Made anew for each option: after --eye=3, the check of --pressure=1000 sees the default
    // height of eye again.
    SextantSightAnswers one = base;
    // Called without a test for null, so an id in sextant_order must have a copier in its row.
    option_row(id).sextant_fields(all, one);
    const std::string message = sextant_sight_check(one);
    // The check's message is a sentence of its own; in lower case it can follow the option's name
    // and colon.
    if (!message.empty()) return r.as_given(id) + ": " + lower(message);
  }
  return "";
}

// Asks given and not the values, since 0 degrees is a real latitude and longitude and could not be
// told from a missing one. With neither given, --lat is named.
std::string place_given(const Read& r) {
  for (const Id id : {Id::lat, Id::lon})
    if (!r.given(id))
      return "--" + std::string(option_row(id).name) +
             ": missing (the place needs --lat and --lon)";
  return "";
}

// Without a number in zone_entry there is nothing to check yet: the default zone is offered later,
// in the pass, and --zone=local with --dst has its own rule. The "Y" is the answer that
// first_answers writes for --dst.
std::string daylight_saving_fits_zone(const Read& r) {
  if (!r.given(Id::dst) || !r.request.zone_entry) return "";
  const std::string message = daylight_saving_check(*r.request.zone_entry, "Y");
  if (message.empty()) return "";
  return "--dst with " + r.as_given(Id::zone) + ": " + lower(message);
}

// ---- the rules of the modes and the configuration ----

// The modes given, in the table's order.
std::vector<Id> modes_given(const Read& r) {
  // Several may be there, as --fix and --noon are allowed together; the list is empty for an
  // ordinary pass.
  std::vector<Id> given;
  for (const OptionRow& row : table)
    if (row.role == Role::mode && r.given(row.id)) given.push_back(row.id);
  return given;
}

// The modes for scripts, whose values below are theirs.
bool is_sun_times_mode(Id id) {
  // The ids are written out here, so a further mode run by run_sun_times has to be added by hand,
  // or the sun_times rules below will pass over it.
  return id == Id::next || id == Id::wait || id == Id::poll;
}

// Gives the name without the value: "--wait" for --wait=set-00:30. as_given is used where the
// message is about the option's own value.
std::string mode_name(Id id) {
  return "--" + std::string(option_row(id).name);
}

// The first mode for scripts given, if any.
std::optional<Id> sun_times_mode(const Read& r) {
  // Skips --fix and --noon: with --noon and --poll given the answer is poll. The rules that call
  // this take an empty result to mean that they do not apply.
  for (const Id id : modes_given(r))
    if (is_sun_times_mode(id)) return id;
  return std::nullopt;
}

// --next and --poll start from --date and --time on UT1; a wait starts from
// the system clock.
std::string sun_times_start(const Read& r) {
  // --tdt is refused for all three modes, but --date and --time only for a wait. So --next=rise
  // with --date=2024-06-21 passes, while --wait=rise with that date is refused with --date named.
  const std::optional<Id> mode = sun_times_mode(r);
  if (!mode) return "";
  if (r.given(Id::tdt))
    return "--tdt: not with " + mode_name(*mode) + " (its --date and --time are UT1)";
  if (*mode == Id::wait)
    for (const Id start : {Id::date, Id::time})
      if (r.given(start))
        return r.as_given(start) + ": not with --wait (a wait starts from the system clock)";
  return "";
}

// The events of the modes are the observer's own.
std::string sun_times_at_the_observer(const Read& r) {
  // Refuses only the contrary choice: --events=observer passes, since it asks for what the modes
  // do anyway.
  const std::optional<Id> mode = sun_times_mode(r);
  if (mode && r.event_method == EventMethod::greenwich)
    return r.as_given(Id::events) + ": not with " + mode_name(*mode) +
           " (its events are found at the observer)";
  return "";
}

// --next and --poll write text or JSON.
std::string sun_times_format(const Read& r) {
  // The mode is tested for being there before it is dereferenced. A wait is left out, so --wait
  // with --format=csv passes this rule.
  const std::optional<Id> mode = sun_times_mode(r);
  if (mode && *mode != Id::wait && r.request.format == OutputFormat::csv)
    return r.as_given(Id::format) + ": not with " + mode_name(*mode) + " (text or json)";
  return "";
}

// The zone of the modes is local unless --zone=H: daylight saving goes with
// a zone given.
std::string sun_times_daylight_saving(const Read& r) {
  // Asks for a number in zone_entry, not for --zone as such, so --zone=local does not satisfy it.
  // --poll --zone=1 --dst passes.
  const std::optional<Id> mode = sun_times_mode(r);
  if (mode && r.given(Id::dst) && !r.request.zone_entry)
    return r.as_given(Id::dst) + ": needs --zone=H with " + mode_name(*mode) +
           " (whose zone is otherwise local, daylight saving included)";
  return "";
}

// The wait's own values need --wait.
std::string wait_values_need_wait(const Read& r) {
  // When several are given without --wait, the order of this list decides which one is named,
  // --late first.
  if (r.given(Id::wait)) return "";
  for (const Id value : {Id::late, Id::run_late, Id::not_before, Id::not_after})
    if (r.given(value)) return r.as_given(value) + ": needs --wait (the value is of a wait)";
  return "";
}

// A window with time in it.
std::string wait_window_kept(const Read& r) {
  // Called whether or not a window was given, so window_check must return an empty string for one
  // with no ends set. The message quotes both options, and so relies on a failed check meaning
  // that both were given.
  const std::string check = window_check(r.request.sun_times.window);
  if (check.empty()) return "";
  return r.as_given(Id::not_before) + " with " + r.as_given(Id::not_after) + ": " + check;
}

// The two contradict each other, and neither is taken to win. Since the reader of --no-config
// stores nothing, given is the one trace of it.
std::string configuration_or_none(const Read& r) {
  if (r.given(Id::config) && r.given(Id::no_config))
    return r.as_given(Id::config) + ": not with --no-config";
  return "";
}

// A rule takes effect only when listed here. Conflicts between options come before what is
// missing: where the first refusal is the one shown, --next with --wait and no place is told of
// the two modes, not of the missing --lat.
constexpr OptionRule rules[] = {
    {configuration_or_none},
    {one_mode_at_a_time},
    {mode_without_pass_options},
    {fix_options_need_their_mode},
    {fix_takes_the_logs_times},
    {fix_on_ut1_in_text_or_json},
    {noon_predicts_the_altitude},
    {sun_times_start},
    {sun_times_at_the_observer},
    {sun_times_format},
    {sun_times_daylight_saving},
    {wait_values_need_wait},
    {wait_window_kept},
    {now_alone},
    {local_zone_without_daylight_saving},
    {chart_needs_days},
    {screens_not_with_days},
    {screens_not_with_csv},
    {sextant_needs_sight},
    {sextant_values},
    {place_given},
    {daylight_saving_fits_zone},
};

// The column of the help's explanations, counted from 1.
constexpr std::size_t help_text_column = 21;

}  // namespace

// The span looks into a constant of static lifetime, so it and the rows' addresses stay valid for
// the whole run.
std::span<const OptionRow> option_table() {
  return table;
}

// No range check: the id must be one of the table's own, below option_count.
const OptionRow& option_row(OptionId id) {
  return table[static_cast<std::size_t>(id)];
}

// The rules come in the order of the array, which a caller should keep when it stops at the first
// refusal.
std::span<const OptionRule> option_rules() {
  return rules;
}

std::string options_help() {
  // One less than the column, since columns count from 1: 20 spaces put the text in column 21.
  const std::string indent(help_text_column - 1, ' ');
  std::string out;
  for (const OptionRow& row : table) {
    for (const OptionHelp& entry : row.help) {
      // A row with a single entry leaves the rest of its help array empty; zone fills two, one for
      // each form of its value.
      if (entry.synopsis.empty()) continue;
      std::string line = "  " + std::string(entry.synopsis);
      // Pads to the text's column but keeps at least one space. "  --help" grows from 8 characters
      // to 20; the synopsis of --wait, 24 with its indent, becomes 25, so its text starts in
      // column 26, which is why its first line is kept short.
      line.resize(std::max(line.size() + 1, indent.size()), ' ');
      std::string_view text = entry.text;
      // Writes the lines that end in a newline; the last one, or the whole of a one-line text, is
      // left for the statement after the loop.
      for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;) {
        out += line + std::string(text.substr(0, end)) + "\n";
        // The newline is dropped with the line. A text must not end in one, or a line of blanks
        // would follow it in the help.
        text.remove_prefix(end + 1);
        // The synopsis stands on the entry's first line only; those after it start with blanks.
        line = indent;
      }
      out += line + std::string(text) + "\n";
    }
  }
  return out;
}

}  // namespace velmorand
