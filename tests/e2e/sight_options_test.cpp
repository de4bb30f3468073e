// The sextant sight from options against the piped dialog with the same
// answers: the sight screen's text, the numbers of the JSON group sextant, the
// sight of each day of a table, and the refusals of bad sight values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "e2e/process.hpp"
#include "support/json_reading.hpp"
#include "support/text_parts.hpp"

namespace velmorand::test {
namespace {

std::string fixed(double x, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
  return buf;
}

// A sight as options and as the dialog's eight replies of its group.
struct SightAnswers {
  std::vector<std::string> options;
  std::vector<std::string> dialog;
};

// Seeded sights: Hs as D:M or decimal degrees, either limb, index errors on
// and off the arc, heights of eye, the three kinds of horizon, the air given
// or left at the defaults.
SightAnswers random_sight(std::mt19937& g) {
  auto pick = [&g](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
  SightAnswers s{{"--sight"}, {}};
  const int horizon = pick(0, 3);  // 0, 1 sea; 2 artificial; 3 a shore line
  const int degrees = horizon == 2 ? pick(10, 170) : pick(3, 89);
  const std::string minutes = fixed(pick(0, 599) / 10.0, 1);
  if (pick(0, 1)) {
    s.options.push_back("--hs=" + std::to_string(degrees) + ":" + minutes);
    s.dialog.insert(s.dialog.end(), {std::to_string(degrees), minutes});
  } else {  // decimal degrees, split by the option at the whole degree
    const std::string d = std::to_string(degrees) + ".5";
    s.options.push_back("--hs=" + d);
    s.dialog.insert(s.dialog.end(), {std::to_string(degrees), "30"});
  }
  const bool upper = pick(0, 1);
  if (upper || pick(0, 1)) s.options.push_back(upper ? "--limb=upper" : "--limb=lower");
  s.dialog.push_back(upper ? "U" : "L");
  const std::string ie = fixed(pick(-40, 40) / 10.0, 1);
  s.options.push_back("--index-error=" + ie);
  s.dialog.push_back(ie);
  const std::string eye = fixed(pick(0, 300) / 10.0, 1);
  s.options.push_back("--eye=" + eye);
  s.dialog.push_back(eye);
  if (horizon == 2) {
    s.options.push_back("--horizon=artificial");
    s.dialog.push_back("A");
  } else if (horizon == 3) {
    const std::string d = fixed(pick(1, 80) / 10.0, 1);
    s.options.push_back("--horizon=" + d);
    s.dialog.push_back(d);
  } else {
    if (horizon == 1) s.options.push_back("--horizon=sea");
    s.dialog.push_back("S");
  }
  if (pick(0, 1)) {
    const std::string t = std::to_string(pick(-20, 40)), p = std::to_string(pick(950, 1050));
    s.options.insert(s.options.end(), {"--temperature=" + t, "--pressure=" + p});
    s.dialog.insert(s.dialog.end(), {t, p});
  } else {
    s.dialog.insert(s.dialog.end(), {"", ""});
  }
  return s;
}

// A few observations as options and as the dialog's thirteen replies before
// the sight's group.
struct Place {
  std::vector<std::string> options;
  std::vector<std::string> dialog;
};
const Place places[] = {
    {{"--date=2004-09-30", "--time=15:00", "--lat=40N", "--lon=75W"},
     {"2004", "9", "30", "15", "0", "0", "U", "", "40", "0", "N", "75", "0", "W", "", "N"}},
    {{"--date=2024-06-21", "--time=1:30:20", "--lat=33:52.2S", "--lon=151:13E", "--zone=10"},
     {"2024", "6", "21", "1", "30", "20", "U", "", "33", "52.2", "S", "151", "13", "E", "10", "N"}},
    {{"--date=1990-01-05", "--time=11:00", "--tdt", "--lat=51:28.6N", "--lon=0:0.3W", "--dst"},
     {"1990", "1", "5", "11", "0", "0", "T", "", "51", "28.6", "N", "0", "0.3", "W", "", "Y"}},
};

// The four screens of a piped pass with the sight, each without the blank
// line and the prompt of the wait that ends it.
std::vector<std::string> piped_sight_screens(const std::string& out) {
  const std::vector<std::string> pages = split(out, '\f');
  std::vector<std::string> screens;
  for (std::size_t i = 2; i < pages.size(); ++i) {
    const std::size_t prompt = pages[i].find("PRESS 'Y'");
    screens.push_back(
        prompt == std::string::npos ? "" : pages[i].substr(0, pages[i].rfind('\n', prompt)));
  }
  return screens;
}

TEST(SightOptions, TheTextEqualsThePipedDialogsScreensWithTheSightScreenAfterScreen2) {
  std::mt19937 g(26);
  for (int i = 0; i < 30; ++i) {
    const Place& place = places[i % 3];
    const SightAnswers sight = random_sight(g);
    std::string script;
    for (const std::string& line : place.dialog) script += line + "\n";
    for (const std::string& line : sight.dialog) script += line + "\n";
    script += "y\ny\ny\nn\n";
    // The method said on one side: options by default find the events at the
    // observer and the dialog at Greenwich. Every other run gives the dialog
    // --events=observer, the others give the options --events=greenwich.
    const bool observer = i % 2 == 1;
    const std::vector<std::string> dialog_settings =
        observer ? std::vector<std::string>{"--sight", "--events=observer"}
                 : std::vector<std::string>{"--sight"};
    const ProcessResult piped = run_program_piped(script, 20, VELMORAND_BINARY, dialog_settings);
    ASSERT_EQ(piped.status, 0) << script << piped.err;
    const std::vector<std::string> s = piped_sight_screens(piped.out);
    ASSERT_EQ(s.size(), 4u) << script;
    ASSERT_TRUE(s[2].find("SEXTANT SIGHT OF THE SUN") != std::string::npos) << s[2];

    std::vector<std::string> args = place.options;
    args.insert(args.end(), sight.options.begin(), sight.options.end());
    if (!observer) args.push_back("--events=greenwich");
    const ProcessResult direct = run_program_piped("", 20, VELMORAND_BINARY, args);
    ASSERT_EQ(direct.status, 0) << joined(args) << direct.err;
    EXPECT_EQ(direct.err, "");
    EXPECT_EQ(direct.out, s[0] + "\n" + s[1] + "\n" + s[2] + "\n" + s[3]) << joined(args);
    if (i % 5 == 0) {  // the sight screen follows screen 2, and only screen 2
      for (const auto& [choice, expected] : std::vector<std::pair<std::string, std::string>>{
               {"--screens=2", s[1] + "\n" + s[2]},
               {"--screens=3,2", s[1] + "\n" + s[2] + "\n" + s[3]},
               {"--screens=1,3", s[0] + "\n" + s[3]}}) {
        std::vector<std::string> chosen = args;
        chosen.push_back(choice);
        EXPECT_EQ(run_program_piped("", 20, VELMORAND_BINARY, chosen).out, expected)
            << joined(chosen);
      }
    }
  }
}

// The value after `label` on the line of the sight screen that starts with
// it: degrees and minutes (d°mm.m'), or minutes alone (mm.mm'), signed, in
// degrees either way; for the intercept and the azimuth the plain number.
double sight_value(const std::string& screen, const std::string& label) {
  for (const std::string& line : split(screen, '\n')) {
    if (!line.starts_with(label)) continue;
    const std::string v = line.substr(label.size(), 24 - label.size());
    const bool negative = v.find('-') != std::string::npos;
    const std::size_t degree = v.find("\xC2\xB0");
    const std::size_t first = v.find_first_of("0123456789.");
    if (v.find('\'') == std::string::npos) return std::stod(v.substr(first));
    double deg = 0, min = 0;
    if (degree != std::string::npos) {
      deg = std::stod(v.substr(first, degree - first));
      min = std::stod(v.substr(degree + 2));
    } else {
      min = std::stod(v.substr(first));
    }
    return (negative ? -1 : 1) * (deg + min / 60);
  }
  ADD_FAILURE() << "no line " << label << "\n" << screen;
  return NAN;
}

TEST(SightOptions, EveryNumberOfTheSextantGroupAgreesWithTheSightScreen) {
  std::mt19937 g(9);
  for (int i = 0; i < 24; ++i) {
    std::vector<std::string> args = places[i % 3].options;
    const SightAnswers sight = random_sight(g);
    args.insert(args.end(), sight.options.begin(), sight.options.end());
    std::vector<std::string> text_args = args;
    text_args.push_back("--screens=2");
    const std::string text = run_program_piped("", 20, VELMORAND_BINARY, text_args).out;
    const std::string screen = text.substr(text.find("\n\n") + 2);
    args.push_back("--format=json");
    const ProcessResult run = run_program_piped("", 20, VELMORAND_BINARY, args);
    ASSERT_EQ(run.status, 0) << run.err;
    const rapidjson::Document j = parse_json(run.out);
    ASSERT_TRUE(j.IsObject() && j.HasMember("sextant")) << run.out;
    const rapidjson::Value& x = j["sextant"];
    struct Check {
      const char* name;
      const char* label;
      double factor;      // degrees (or the screen's unit) per JSON unit
      double resolution;  // the screen's last place in that unit
    };
    constexpr double arcmin = 1.0 / 60;
    const Check checks[] = {
        {"hs_deg", " HS   =", 1, 0.1 * arcmin},
        {"index_correction_arcmin", " IC   =", arcmin, 0.01 * arcmin},
        {"dip_arcmin", " DIP  =", arcmin, 0.01 * arcmin},
        {"apparent_altitude_deg", " HA   =", 1, 0.1 * arcmin},
        {"refraction_arcmin", " REFR =", arcmin, 0.01 * arcmin},
        {"semidiameter_arcmin", " SD   =", arcmin, 0.01 * arcmin},
        {"parallax_arcmin", " PA   =", arcmin, 0.01 * arcmin},
        {"observed_altitude_deg", " HO   =", 1, 0.1 * arcmin},
        {"hc_deg", " HC   =", 1, 0.1 * arcmin},
        {"zn_deg", " ZN   =", 1, 0.1},
        {"predicted_hs_deg", " HS P =", 1, 0.1 * arcmin},
    };
    for (const Check& c : checks) {
      const double shown = sight_value(screen, c.label);
      const double value = json_number(x, std::string("/") + c.name) * c.factor;
      EXPECT_LE(std::fabs(value - shown), c.resolution / 2 * 1.000001 + 1e-12)
          << c.name << " " << value << " shown " << shown << " " << joined(args);
    }
    // The intercept: its magnitude to 0.1 nautical mile and its direction.
    const double intercept = json_number(x, "/intercept_nm");
    EXPECT_NEAR(std::fabs(intercept), sight_value(screen, " INT  ="), 0.05 + 1e-9);
    const std::string direction = json_text(x, "/direction");
    EXPECT_EQ(direction, intercept > 0 ? "toward" : intercept < 0 ? "away" : "none");
    EXPECT_NE(screen.find(intercept > 0 ? " TOWARD" : " AWAY"), std::string::npos);
    EXPECT_EQ(json_text(x, "/limb"),
              screen.find("UPPER LIMB") != std::string::npos ? "upper" : "lower");
    // The entries as given, and the horizon's kind as the dip line names it.
    const std::string horizon = json_text(x, "/horizon");
    EXPECT_NE(screen.find(horizon == "sea"          ? "DIP OF THE SEA HORIZON"
                          : horizon == "artificial" ? "ARTIFICIAL HORIZON, NO DIP"
                                                    : "DIP OF THE SHORE LINE"),
              std::string::npos)
        << horizon;
    EXPECT_EQ(json_null(x, "/shore_distance_nm"), horizon != "shore");
  }
}

TEST(SightOptions, WithoutSightOptionsTheDialogsFirstDefaultsAreReduced) {
  // The first pass of the dialog with --sight and every sight answer left at
  // its default, against --sight alone.
  const Place& p = places[0];
  std::string script;
  for (const std::string& line : p.dialog) script += line + "\n";
  script += "\n\n\n\n\n\n\n\ny\ny\ny\nn\n";
  const std::vector<std::string> s =
      piped_sight_screens(run_program_piped(script, 20, VELMORAND_BINARY, {"--sight"}).out);
  ASSERT_EQ(s.size(), 4u);
  std::vector<std::string> args = p.options;
  args.insert(args.end(), {"--sight", "--screens=2"});
  EXPECT_EQ(run_program_piped("", 20, VELMORAND_BINARY, args).out, s[1] + "\n" + s[2]);
  args.back() = "--format=json";
  const rapidjson::Document x = parse_json(run_program_piped("", 20, VELMORAND_BINARY, args).out);
  EXPECT_EQ(json_number(x, "/sextant/hs_deg"), 0.0);
  EXPECT_EQ(json_text(x, "/sextant/limb"), "lower");
  EXPECT_EQ(json_text(x, "/sextant/horizon"), "sea");
  EXPECT_EQ(json_number(x, "/sextant/temperature_c"), 10.0);
  EXPECT_EQ(json_number(x, "/sextant/pressure_mb"), 1010.0);
}

TEST(SightOptions, ATableHasTheSightOfEachDaysPassInJsonAndCsv) {
  const std::vector<std::string> base = {"--lat=40N",    "--lon=75W",  "--date=2004-12-29",
                                         "--time=16:30", "--sight",    "--hs=25:10",
                                         "--eye=2.5",    "--horizon=3"};
  std::vector<std::string> args = base;
  args.insert(args.end(), {"--days=5", "--format=json"});
  const ProcessResult run = run_program_piped("", 20, VELMORAND_BINARY, args);
  ASSERT_EQ(run.status, 0) << run.err;
  const rapidjson::Document j = parse_json(run.out);
  ASSERT_EQ(json_at(j, "/days").Size(), 5u);
  args.back() = "--format=csv";
  const std::vector<std::string> rows =
      split(run_program_piped("", 20, VELMORAND_BINARY, args).out, '\n');
  ASSERT_EQ(rows.size(), 7u);  // the header, 5 days and the empty rest after the last CRLF
  const std::vector<std::string> header = split(rows[0].substr(0, rows[0].size() - 1), ',');
  // The date, the weekday, the zone, the transit's four, four for each
  // event, the daylight's two and the method, then the sight's.
  constexpr std::size_t first_sight_column = 7 + 8 * 4 + 3;
  ASSERT_EQ(header.size(), first_sight_column + 22);
  EXPECT_EQ(header[first_sight_column], "hs_deg");
  const char* dates[] = {"2004-12-29", "2004-12-30", "2004-12-31", "2005-01-01", "2005-01-02"};
  for (std::size_t d = 0; d < 5; ++d) {
    const rapidjson::Value& day = json_at(j, "/days/" + std::to_string(d));
    ASSERT_TRUE(day.IsObject() && day.HasMember("sextant")) << d;
    // The sight of that day's pass at the time given, as a pass of that date
    // alone reduces it (no day's sight is carried into the next one's).
    std::vector<std::string> one = base;
    one[2] = std::string("--date=") + dates[d];
    one.push_back("--format=json");
    const rapidjson::Document alone =
        parse_json(run_program_piped("", 20, VELMORAND_BINARY, one).out);
    EXPECT_EQ(json_text(day, "/date"), dates[d]);
    for (const char* name : {"hc_deg", "zn_deg", "observed_altitude_deg", "intercept_nm",
                             "predicted_hs_deg", "dip_arcmin", "semidiameter_arcmin"})
      EXPECT_NEAR(json_number(day, std::string("/sextant/") + name),
                  json_number(alone, std::string("/sextant/") + name), 1e-9)
          << dates[d] << " " << name;
    EXPECT_EQ(json_text(day, "/sextant/horizon"), "shore");
    EXPECT_EQ(json_number(day, "/sextant/shore_distance_nm"), 3.0);
    // The CSV row's sight: the JSON's names and values, every number the same.
    const std::vector<std::string> f = split(rows[d + 1].substr(0, rows[d + 1].size() - 1), ',');
    ASSERT_EQ(f.size(), header.size()) << rows[d + 1];
    for (std::size_t c = first_sight_column; c < header.size(); ++c) {
      const rapidjson::Value& v = json_at(day, "/sextant/" + header[c]);
      if (v.IsNumber())
        EXPECT_EQ(std::stod(f[c]), v.GetDouble()) << header[c];
      else if (v.IsString())
        EXPECT_EQ(f[c], v.GetString()) << header[c];
      else if (v.IsBool())
        EXPECT_EQ(f[c], v.GetBool() ? "true" : "false") << header[c];
      else
        ADD_FAILURE() << header[c] << " is not in the sextant group";
    }
  }
}

TEST(SightOptions, BadSightValuesAndCombinationsEndWithStatusTwoAndOneLine) {
  struct Case {
    std::vector<std::string> arguments;  // after the place
    std::string err;
  };
  const Case cases[] = {
      {{"--hs=30:05"}, "--hs=30:05: needs --sight (the value is of a sextant sight)"},
      {{"--pressure=1000", "--limb=upper"},
       "--pressure=1000: needs --sight (the value is of a sextant sight)"},
      {{"--sight", "--hs=91"}, "--hs=91: hs degrees must be a whole number 0 to 90"},
      {{"--sight", "--hs=30.5:10"}, "--hs=30.5:10: hs degrees must be a whole number 0 to 90"},
      {{"--sight", "--hs=-0.5"}, "--hs=-0.5: hs degrees must be a whole number 0 to 90"},
      // An artificial horizon reads twice the altitude, up to 180 degrees,
      // wherever --horizon stands.
      {{"--sight", "--hs=181", "--horizon=artificial"},
       "--hs=181: hs degrees must be a whole number 0 to 180"},
      {{"--sight", "--hs=30:61"}, "--hs=30:61: hs minutes must be 0 to 60"},
      {{"--sight", "--hs=30d"}, "--hs=30d: the sextant altitude must be as 30:05.5 or 30.0917"},
      {{"--sight", "--limb=l"}, "--limb=l: the limb must be lower or upper"},
      {{"--sight", "--index-error=on"}, "--index-error=on: not a number of minutes"},
      {{"--sight", "--eye=-0.5"}, "--eye=-0.5: height of eye must not be negative"},
      {{"--sight", "--eye=2m"}, "--eye=2m: not a number of metres"},
      {{"--sight", "--horizon=0"}, "--horizon=0: horizon must be s, a or a distance above 0"},
      {{"--sight", "--horizon=lake"},
       "--horizon=lake: the horizon must be sea, artificial or a distance in nautical miles"},
      {{"--sight", "--temperature=-273"}, "--temperature=-273: temperature must be above -273"},
      {{"--sight", "--pressure=0"}, "--pressure=0: pressure must be above 0"},
      {{"--sight", "--pressure=hPa"}, "--pressure=hPa: not a number of millibars"},
      // The first bad one in the order given; the last of an option repeated.
      {{"--sight", "--pressure=-1", "--eye=-1"}, "--pressure=-1: pressure must be above 0"},
      {{"--sight", "--eye=-1", "--eye=2", "--pressure=-2"},
       "--pressure=-2: pressure must be above 0"},
      {{"--sight", "--hs"}, "--hs: needs a value (--hs=...)"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--lat=40N", "--lon=75W"};
    args.insert(args.end(), c.arguments.begin(), c.arguments.end());
    const ProcessResult r = run_program_piped("", 20, VELMORAND_BINARY, args);
    ASSERT_TRUE(r.exited) << joined(args);
    EXPECT_EQ(r.status, 2) << joined(args);
    EXPECT_EQ(r.out, "") << joined(args);
    EXPECT_EQ(r.err, "velmorand: " + c.err + "\n") << joined(args);
  }
  // A sight option without the place runs no dialog: the place is missing.
  const ProcessResult r = run_program_piped("", 20, VELMORAND_BINARY, {"--sight", "--hs=30"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "velmorand: --lat: missing (the place needs --lat and --lon)\n");
}

}  // namespace
}  // namespace velmorand::test
