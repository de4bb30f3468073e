#include "app/options.hpp"

#include <getopt.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/dialog.hpp"
#include "console/console.hpp"
#include "text/number_grammar.hpp"
#include "text/shown_value.hpp"
#include "text/value_forms.hpp"

namespace velmorand {

const char* const usage_line =
    "usage: velmorand [--help | --version]\n"
    "       velmorand [--events=greenwich|observer] [--sight]\n"
    "       velmorand --lat=A --lon=A [--date=Y-M-D] [--time=H:M[:S]] [--tdt | --now]\n"
    "                 [--delta-t=S] [--zone=H | --zone=local] [--dst] [--screens=LIST]\n"
    "                 [--format=text|json|csv] [--days=N [--chart=FILE]]\n"
    "                 [--events=greenwich|observer]\n"
    "                 [--sight [--hs=D:M] [--limb=lower|upper] [--index-error=MIN]\n"
    "                  [--eye=M] [--horizon=sea|artificial|NM] [--temperature=C]\n"
    "                  [--pressure=MB]]";

namespace {

constexpr const char* help_text =
    "velmorand: an almanac for the Sun at a text console.\n"
    "Without options it asks for a date, a time on UT1 or TDT, Delta T, the\n"
    "latitude, the longitude, the time zone and daylight saving, then shows three\n"
    "screens: the time scales and the Sun's apparent place, the data of a sun\n"
    "sight, and the meridian passage, sunrise, sunset and twilights of the day.\n"
    "The answers may be piped in, one per line, in the order of the prompts;\n"
    "an empty line keeps the default.\n"
    "\n"
    "With the observation options it computes one pass (or a table of days)\n"
    "without asking, and writes the screens, JSON or CSV to standard output.\n"
    "\n"
    "  --help            show this text and exit\n"
    "  --version         show the version and exit\n"
    "  --date=Y-M-D      the date (the year may be negative or long:\n"
    "                    --date=-0044-03-15); default: today's local date\n"
    "  --time=H:M[:S]    the clock time, seconds with decimals; default 12:00:00\n"
    "  --tdt             the time is on TDT; default UT1\n"
    "  --now             the system clock's date and time in UTC, to the second,\n"
    "                    as UT1 (not with --date, --time or --tdt)\n"
    "  --delta-t=S       Delta T = TDT - UT1 in seconds; default: the table's\n"
    "                    value for the year, as the dialog offers it\n"
    "  --lat=A           the latitude: 40N, 40:30N, 40:30.5N, 40.5N, 33:52.2S, or\n"
    "                    signed decimal degrees, north positive (-33.87)\n"
    "  --lon=A           the longitude: 151:13E, 75W, 75:10.5w, or signed decimal\n"
    "                    degrees, east positive (151.2); at most 180 degrees\n"
    "  --zone=H          the standard zone, hours east of Greenwich, -12 to 14,\n"
    "                    fractions allowed; default: the whole hour nearest\n"
    "                    longitude / 15, as the dialog offers it\n"
    "  --zone=local      the offset of the system's time zone (TZ) at that date\n"
    "                    and time (in a table, at each day's noon), daylight\n"
    "                    saving included (not with --dst)\n"
    "  --dst             one hour of daylight saving on top of the zone\n"
    "  --screens=LIST    the screens to write, a comma list of 1, 2 and 3;\n"
    "                    default 1,2,3 (not with --days or --format=csv)\n"
    "  --format=F        text (default), json or csv\n"
    "  --days=N          a table of N days (1 to 36600) from the date\n"
    "  --chart=FILE      with --days: an SVG chart of those days, written to FILE\n"
    "                    (--chart=-: standard output, in place of the table)\n"
    "  --events=M        observer or greenwich: how the transit, the rise, set and\n"
    "                    twilights are found. observer, the default from options:\n"
    "                    at the observer's meridian over the date in zone time,\n"
    "                    with the Sun as seen from the observer, so that a sunrise\n"
    "                    asked for is the observer's own. greenwich, the default\n"
    "                    of the dialog: the screens' method, found for Greenwich\n"
    "                    and moved by the time offset, so that the dialog's\n"
    "                    screens stay as they always were\n"
    "  --sight           reduce a sextant sight as well; without the dialog\n"
    "                    its values are these (each needs --sight):\n"
    "  --hs=D:M          the sextant altitude as read, 30:05.5 or 30.0917\n"
    "                    degrees; default 0\n"
    "  --limb=L          lower (default) or upper: the limb on the horizon\n"
    "  --index-error=MIN the index error in minutes, + on the arc; default 0\n"
    "  --eye=M           the height of eye in metres; default 0\n"
    "  --horizon=H       sea (default), artificial, or the distance in nautical\n"
    "                    miles to a shore line below the Sun\n"
    "  --temperature=C   the air temperature in degrees Celsius; default 10\n"
    "  --pressure=MB     the air pressure in millibars; default 1010\n"
    "\n"
    "Examples:\n"
    "  velmorand --lat=40:43N --lon=74W --zone=-5 --date=2026-06-22 --screens=3\n"
    "  velmorand --lat=51:28.6N --lon=0 --date=2026-03-01 --days=31\n"
    "  velmorand --lat=70N --lon=19E --date=2026-01-01 --days=365 --chart=year.svg\n"
    "  velmorand --lat=-33.87 --lon=151.2 --zone=10 --format=json | jq '.day.events[0].zone_time'\n"
    "\n"
    "Exit status: 0 when the user quits, or the input ends at the do-again\n"
    "wait, and after a pass or table from options; 1 when the input ends\n"
    "anywhere else or the output cannot be written; 2 for an unknown option\n"
    "or a value that fails its check.\n"
    "\n"
    "See velmorand(1).\n";

// The getopt_long values of the long options.
enum OptionCode : int {
  opt_help = 256,
  opt_version,
  opt_date,
  opt_time,
  opt_tdt,
  opt_now,
  opt_delta_t,
  opt_lat,
  opt_lon,
  opt_zone,
  opt_dst,
  opt_screens,
  opt_format,
  opt_days,
  opt_chart,
  opt_events,
  opt_sight,
  opt_hs,
  opt_limb,
  opt_index_error,
  opt_eye,
  opt_horizon,
  opt_temperature,
  opt_pressure,
};

constexpr struct option long_options[] = {
    {"help", no_argument, nullptr, opt_help},
    {"version", no_argument, nullptr, opt_version},
    {"date", required_argument, nullptr, opt_date},
    {"time", required_argument, nullptr, opt_time},
    {"tdt", no_argument, nullptr, opt_tdt},
    {"now", no_argument, nullptr, opt_now},
    {"delta-t", required_argument, nullptr, opt_delta_t},
    {"lat", required_argument, nullptr, opt_lat},
    {"lon", required_argument, nullptr, opt_lon},
    {"zone", required_argument, nullptr, opt_zone},
    {"dst", no_argument, nullptr, opt_dst},
    {"screens", required_argument, nullptr, opt_screens},
    {"format", required_argument, nullptr, opt_format},
    {"days", required_argument, nullptr, opt_days},
    {"chart", required_argument, nullptr, opt_chart},
    {"events", required_argument, nullptr, opt_events},
    {"sight", no_argument, nullptr, opt_sight},
    {"hs", required_argument, nullptr, opt_hs},
    {"limb", required_argument, nullptr, opt_limb},
    {"index-error", required_argument, nullptr, opt_index_error},
    {"eye", required_argument, nullptr, opt_eye},
    {"horizon", required_argument, nullptr, opt_horizon},
    {"temperature", required_argument, nullptr, opt_temperature},
    {"pressure", required_argument, nullptr, opt_pressure},
    {nullptr, 0, nullptr, 0},
};

const char* option_name(int code) {
  for (const struct option& o : long_options)
    if (o.name != nullptr && o.val == code) return o.name;
  return "";
}

// A check's message as an option's refusal shows it: in small letters.
std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Thrown by the value parsers: the check's text.
struct Refusal {
  std::string check;
};

// A number of the grammar (text/number_grammar.hpp), as the value's forms
// give its fields.
double number_of(std::string_view number) {
  const NumberReading reading = read_number(number);
  if (!reading.in_range) throw Refusal{"the number is beyond range"};
  return reading.value;
}

void require(const std::string& message) {
  if (!message.empty()) throw Refusal{lower(message)};
}

CalendarDate parse_date(std::string_view value) {
  const std::optional<DateForm> form = scan_date_form(value);
  if (!form) throw Refusal{"the date must be Y-M-D, as 2004-09-30"};
  const CalendarDate date{number_of(form->year), number_of(form->month), number_of(form->day)};
  require(date_check(date.year, date.month, date.day));
  return date;
}

ClockTime parse_time(std::string_view value) {
  const std::optional<ClockForm> form = scan_clock_form(value);
  if (!form) throw Refusal{"the time must be H:M or H:M:S, as 12:00 or 6:30:15.5"};
  const ClockTime time{number_of(form->hour), number_of(form->minute),
                       form->second.empty() ? 0 : number_of(form->second)};
  require(time_check(time.hour, time.minute, time.second, "U"));
  return time;
}

// A number by the dialog's reply grammar (numeric_value): an optional sign,
// digits with at most one point, an optional exponent with E, e, D or d.
double parse_number(std::string_view value, const char* what) {
  const std::optional<double> number = numeric_value(value);
  if (!number) throw Refusal{std::string("not a number of ") + what};
  return *number;
}

// An angle option: D[:M] with a hemisphere letter, or signed decimal degrees
// (positive for `positive`, N or E).
AngleAnswer parse_angle(std::string_view value, char positive, char negative) {
  AngleAnswer a;
  if (const std::optional<LetteredAngleForm> form = scan_lettered_angle(value)) {
    a.degrees = number_of(form->degrees);
    a.minutes = form->minutes.empty() ? 0 : number_of(form->minutes);
    a.letter =
        std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(form->letter))));
    if (a.letter[0] != positive && a.letter[0] != negative)
      throw Refusal{std::string("the letter must be ") + positive + " or " + negative};
  } else if (is_signed_decimal(value)) {
    const double x = number_of(value);
    a.degrees = std::fabs(x);
    a.letter = std::string(1, value[0] == '-' ? negative : positive);
  } else {
    throw Refusal{positive == 'N' ? "the latitude must be as 40N, 40:30.5N or -33.87"
                                  : "the longitude must be as 75W, 151:13E or 151.2"};
  }
  return a;
}

AngleAnswer parse_latitude(std::string_view value) {
  AngleAnswer a = parse_angle(value, 'N', 'S');
  require(latitude_check(a.degrees, a.minutes, a.letter));
  if (!(a.minutes < 60)) throw Refusal{"minutes must be below 60"};
  return a;
}

AngleAnswer parse_longitude(std::string_view value) {
  AngleAnswer a = parse_angle(value, 'E', 'W');
  require(longitude_check(a.degrees, a.minutes, a.letter));
  if (!(a.minutes < 60)) throw Refusal{"minutes must be below 60"};
  if (!(signed_angle(a.degrees, a.minutes, false) <= 180))
    throw Refusal{"longitude must be 0 to 180 degrees"};
  return a;
}

std::array<bool, 3> parse_screens(std::string_view value) {
  const std::optional<std::array<bool, 3>> screens = scan_screen_list(value);
  if (!screens) throw Refusal{"the screens must be a comma list of 1, 2 and 3"};
  return *screens;
}

int parse_days(std::string_view value) {
  if (!is_whole_number(value)) throw Refusal{"days must be a whole number, 1 to 36600"};
  const double n = number_of(value);
  if (!(n >= 1 && n <= 36600)) throw Refusal{"days must be 1 to 36600"};
  return static_cast<int>(n);
}

// The sextant altitude, D:M or decimal degrees, as the group's two fields:
// whole degrees and minutes (decimal degrees split at the whole degree).
void parse_hs(std::string_view value, SextantSightAnswers& a) {
  if (const std::optional<DegreesMinutesForm> form = scan_degrees_minutes(value)) {
    a.hs_degrees = number_of(form->degrees);
    a.hs_minutes = number_of(form->minutes);
  } else if (is_signed_decimal(value)) {
    const double x = number_of(value);
    a.hs_degrees = std::floor(x);
    a.hs_minutes = (x - a.hs_degrees) * 60;
  } else {
    throw Refusal{"the sextant altitude must be as 30:05.5 or 30.0917"};
  }
}

// The horizon as the group's answer: S, A or the distance as typed.
std::string parse_horizon(std::string_view value) {
  if (value == "sea") return "S";
  if (value == "artificial") return "A";
  if (!numeric_value(value))
    throw Refusal{"the horizon must be sea, artificial or a distance in nautical miles"};
  return std::string(value);
}

// `given` (the sextant's options in the order given) checked by the dialog's
// sextant_sight_check, one at a time on the first defaults with the horizon
// given (whose kind sets the range of Hs): the first that fails, as
// "<option>=<value>: <check>"; empty when all pass.
std::string sight_refusal(const std::vector<std::pair<int, std::string>>& given,
                          const SextantSightAnswers& all) {
  SextantSightAnswers base;
  if (horizon_of(all.horizon)) base.horizon = all.horizon;
  for (const auto& [code, named] : given) {
    SextantSightAnswers one = base;
    switch (code) {
      case opt_hs:
        one.hs_degrees = all.hs_degrees;
        one.hs_minutes = all.hs_minutes;
        break;
      case opt_limb:
        one.limb = all.limb;
        break;
      case opt_index_error:
        one.index_error_arcmin = all.index_error_arcmin;
        break;
      case opt_eye:
        one.eye_height_m = all.eye_height_m;
        break;
      case opt_horizon:
        one.horizon = all.horizon;
        break;
      case opt_temperature:
        one.temperature_c = all.temperature_c;
        break;
      case opt_pressure:
        one.pressure_mb = all.pressure_mb;
        break;
      default:
        break;
    }
    const std::string message = sextant_sight_check(one);
    if (!message.empty()) return named + ": " + lower(message);
  }
  return "";
}

CommandLineAction refuse(const std::string& line) {
  CommandLineAction a;
  a.kind = CommandLineAction::Kind::refuse;
  a.err = "velmorand: " + line + "\n";
  a.status = 2;
  return a;
}

}  // namespace

CommandLineAction action_for_arguments(const std::vector<std::string>& arguments) {
  std::vector<std::string> texts;
  texts.reserve(arguments.size() + 1);
  texts.emplace_back("velmorand");
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& t : texts) argv.push_back(t.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(texts.size());

  CommandLineAction action;
  OptionRequest& r = action.request;
  int first_print = 0;  // opt_help or opt_version, the first one given
  bool computing = false, have_lat = false, have_lon = false, have_date = false, have_time = false,
       have_screens = false;
  std::string zone_text, screens_text;
  // --events as given; without it the method depends on the run (below).
  std::optional<EventMethod> method_given;
  // The sextant's options as given (code, "--name=value"), the last of each
  // kept; checked together once all are read.
  std::vector<std::pair<int, std::string>> sight_given;

  optind = 0;  // a fresh scan (glibc)
  opterr = 0;  // the refusals are written here, one line each
  for (;;) {
    int index = -1;
    const int code = getopt_long(argc, argv.data(), "+:", long_options, &index);
    if (code == -1) break;
    // The argument as typed and the value, as a refusal line shows them.
    const std::string typed =
        optind - 1 < argc ? shown_value(texts[static_cast<std::size_t>(optind - 1)]) : "";
    if (code == ':') return refuse(typed + ": needs a value (" + typed + "=...)");
    if (code == '?') {
      if (optopt >= opt_help)
        return refuse("--" + std::string(option_name(optopt)) + ": takes no value");
      if (optopt != 0)
        return refuse("-" + shown_value(std::string(1, static_cast<char>(optopt))) +
                      ": unknown option");
      return refuse(typed + ": unknown option");
    }
    const std::string_view value = optarg != nullptr ? optarg : "";
    const std::string named = "--" + std::string(option_name(code)) + "=" + shown_value(value);
    if (code != opt_help && code != opt_version && code != opt_events && code != opt_sight)
      computing = true;
    try {
      switch (code) {
        case opt_help:
        case opt_version:
          if (first_print == 0) first_print = code;
          break;
        case opt_date:
          r.date = parse_date(value);
          have_date = true;
          break;
        case opt_time:
          r.time = parse_time(value);
          have_time = true;
          break;
        case opt_tdt:
          r.tdt = true;
          break;
        case opt_now:
          r.now = true;
          break;
        case opt_delta_t:
          r.delta_t_seconds = parse_number(value, "seconds");
          break;
        case opt_lat:
          r.latitude = parse_latitude(value);
          have_lat = true;
          break;
        case opt_lon:
          r.longitude = parse_longitude(value);
          have_lon = true;
          break;
        case opt_zone:
          zone_text = named;
          if (value == "local") {
            r.zone_local = true;
            r.zone_entry.reset();
          } else {
            r.zone_entry = parse_number(value, "hours");
            r.zone_local = false;
            require(zone_check(*r.zone_entry));
          }
          break;
        case opt_dst:
          r.dst = true;
          break;
        case opt_screens:
          r.screens = parse_screens(value);
          have_screens = true;
          screens_text = named;
          break;
        case opt_format:
          if (value == "text")
            r.format = OutputFormat::text;
          else if (value == "json")
            r.format = OutputFormat::json;
          else if (value == "csv")
            r.format = OutputFormat::csv;
          else
            throw Refusal{"the format must be text, json or csv"};
          break;
        case opt_days:
          r.days = parse_days(value);
          break;
        case opt_chart:
          if (value.empty()) throw Refusal{"the chart needs a file name"};
          r.chart_file = value;
          break;
        case opt_events:
          if (value == "greenwich")
            method_given = EventMethod::greenwich;
          else if (value == "observer")
            method_given = EventMethod::observer;
          else
            throw Refusal{"the event method must be greenwich or observer"};
          break;
        case opt_sight:
          action.settings.sextant_sight = true;
          break;
        case opt_hs:
          parse_hs(value, r.sight);
          break;
        case opt_limb:
          if (value == "lower")
            r.sight.limb = "L";
          else if (value == "upper")
            r.sight.limb = "U";
          else
            throw Refusal{"the limb must be lower or upper"};
          break;
        case opt_index_error:
          r.sight.index_error_arcmin = parse_number(value, "minutes");
          break;
        case opt_eye:
          r.sight.eye_height_m = parse_number(value, "metres");
          break;
        case opt_horizon:
          r.sight.horizon = parse_horizon(value);
          break;
        case opt_temperature:
          r.sight.temperature_c = parse_number(value, "degrees celsius");
          break;
        case opt_pressure:
          r.sight.pressure_mb = parse_number(value, "millibars");
          break;
        default:
          return refuse(typed + ": unknown option");
      }
    } catch (const Refusal& refusal) {
      return refuse(named + ": " + refusal.check);
    }
    if (code >= opt_hs && code <= opt_pressure) {
      std::erase_if(sight_given, [code](const auto& g) { return g.first == code; });
      sight_given.emplace_back(code, named);
    }
  }
  if (optind < argc)
    return refuse(shown_value(texts[static_cast<std::size_t>(optind)]) +
                  ": not an option (the options are --name=value)");

  if (first_print == opt_help) {
    action.kind = CommandLineAction::Kind::print;
    action.out = std::string(usage_line) + "\n\n" + help_text;
    return action;
  }
  if (first_print == opt_version) {
    action.kind = CommandLineAction::Kind::print;
    action.out = "velmorand " VELMORAND_VERSION "\n";
    return action;
  }
  // The dialog keeps the screens' method (greenwich) unless --events says
  // otherwise, so that its screens and pipe mode stay as they are; a run
  // from options finds the events at the observer, the observer's own
  // sunrise, unless --events=greenwich.
  action.settings.pass.event_method =
      method_given.value_or(computing ? EventMethod::observer : EventMethod::greenwich);
  if (!computing) return action;  // the dialog, with the settings

  if (r.now && (have_date || have_time || r.tdt))
    return refuse(std::string("--now: not with ") +
                  (have_date   ? "--date"
                   : have_time ? "--time"
                               : "--tdt") +
                  " (--now is the date and time)");
  if (r.zone_local && r.dst)
    return refuse("--zone=local: not with --dst (the local offset includes daylight saving)");
  if (!r.chart_file.empty() && r.days == 0)
    return refuse("--chart=" + shown_value(r.chart_file) +
                  ": needs --days (the chart is of a table of days)");
  if (have_screens && r.days > 0) return refuse(screens_text + ": not with --days");
  if (have_screens && r.format == OutputFormat::csv)
    return refuse(screens_text + ": not with --format=csv (the row is screen 3's)");
  if (!sight_given.empty() && !action.settings.sextant_sight)
    return refuse(sight_given.front().second + ": needs --sight (the value is of a sextant sight)");
  if (const std::string line = sight_refusal(sight_given, r.sight); !line.empty())
    return refuse(line);
  if (!have_lat) return refuse("--lat: missing (the place needs --lat and --lon)");
  if (!have_lon) return refuse("--lon: missing (the place needs --lat and --lon)");
  if (r.dst && r.zone_entry) {
    const std::string message = daylight_saving_check(*r.zone_entry, "Y");
    if (!message.empty()) return refuse("--dst with " + zone_text + ": " + lower(message));
  }
  action.kind = CommandLineAction::Kind::compute;
  return action;
}

int write_output(const std::string& text, std::FILE* out, std::FILE* err) {
  errno = 0;
  const bool written = std::fputs(text.c_str(), out) >= 0 && std::fflush(out) == 0;
  if (written) return 0;
  const std::string message = write_error_message(errno);
  if (!message.empty()) std::fprintf(err, "%s\n", message.c_str());
  return 1;
}

int carry_out(const CommandLineAction& action, std::FILE* out, std::FILE* err) {
  if (action.kind == CommandLineAction::Kind::refuse) {
    std::fputs(action.err.c_str(), err);
    std::fflush(err);
    return action.status;
  }
  return write_output(action.out, out, err) == 0 ? action.status : 1;
}

}  // namespace velmorand
