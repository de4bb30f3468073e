// The fix from sun sights through the real program: each sight's Hc, Zn and
// intercept in the fix's JSON and on its screen equal those of the single
// sight run from options at the sight's DR (the sight's reduction is the
// single sight's, with nothing added for the run); bad logs refused with the
// line and nothing on standard output; the plotting sheet written as the
// chart is.
#include <gtest/gtest.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/process.hpp"
#include "support/json_reading.hpp"
#include "support/text_parts.hpp"

namespace velmorand::test {
namespace {

// A day's log, sun-run-sun with a fourth sight: a morning sight, a noon sight,
// an afternoon sight and a late one, each limb, index errors on and off the
// arc, the three kinds of horizon, the air given, the course and speed
// changing; the columns in the log's order as the options take them.
const std::vector<std::string> log_header = {"date",        "time",   "hs",      "limb",
                                             "index_error", "eye",    "horizon", "temperature",
                                             "pressure",    "course", "speed"};
const std::vector<std::vector<std::string>> log_rows = {
    {"2026-06-21", "12:30:00", "50:31.0", "lower", "-1.2", "3", "sea", "22", "1016", "070", "12"},
    {"2026-06-21", "15:05:30.5", "74:44.2", "upper", "-1.2", "3", "sea", "22", "1016", "065",
     "11.5"},
    {"2026-06-21", "19:10:00", "38:13.7", "lower", "0.5", "2.5", "1.5", "18", "1012", "080", "10"},
    {"2026-06-21", "21:02:10", "17.25", "lower", "0.5", "4", "sea", "17", "1012", "080", "10"},
};

std::string log_text() {
  std::string text;
  for (std::size_t j = 0; j < log_header.size(); ++j) text += (j ? "," : "") + log_header[j];
  text += "\n";
  for (const auto& row : log_rows) {
    for (std::size_t j = 0; j < row.size(); ++j) text += (j ? "," : "") + row[j];
    text += "\n";
  }
  return text;
}

// The shortest decimal that reads back as the same double, without an exponent.
std::string decimal(double x) {
  char text[400];
  const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed).ptr;
  return std::string(text, end);
}

const std::vector<std::string> fix_place = {"--lat=38:10N", "--lon=50:20W"};

// The single sight's options for row k of the log, at a DR and Delta T.
std::vector<std::string> single_sight(std::size_t k, double lat, double lon, double delta_t) {
  const auto& row = log_rows[k];
  std::vector<std::string> args = {"--lat=" + decimal(lat),
                                   "--lon=" + decimal(lon),
                                   "--date=" + row[0],
                                   "--time=" + row[1],
                                   "--delta-t=" + decimal(delta_t),
                                   "--sight",
                                   "--screens=2"};
  for (std::size_t j = 2; j < log_header.size() - 2; ++j) {
    std::string name = log_header[j];
    for (char& c : name)
      if (c == '_') c = '-';
    args.push_back("--" + name + "=" + row[j]);
  }
  return args;
}

// The line of `text` that begins with `label`, "" when none does.
std::string line_starting(const std::string& text, const std::string& label, std::size_t from = 0) {
  const std::size_t at = text.find("\n" + label, from);
  if (at == std::string::npos) return "";
  return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

TEST(FixOptions, EachSightsReductionIsTheSingleSightsAtItsDr) {
  std::vector<std::string> args = {"--fix=-", "--format=json", "--noon", "--eye=3"};
  args.insert(args.end(), fix_place.begin(), fix_place.end());
  const ProcessResult fix = run_program_piped(log_text(), 20, VELMORAND_BINARY, args);
  ASSERT_EQ(fix.status, 0) << fix.err;
  EXPECT_EQ(fix.err, "");
  const rapidjson::Document j = parse_json(fix.out);
  std::vector<std::string> text_args = {"--fix=-"};
  text_args.insert(text_args.end(), fix_place.begin(), fix_place.end());
  const ProcessResult screen = run_program_piped(log_text(), 20, VELMORAND_BINARY, text_args);
  ASSERT_EQ(screen.status, 0) << screen.err;

  const double delta_t = json_number(j, "/input/delta_t_s");
  EXPECT_EQ(delta_t, 69.11);  // the table's value for 2026, as a single sight's default
  ASSERT_EQ(json_at(j, "/sights").Size(), log_rows.size());
  for (std::size_t k = 0; k < log_rows.size(); ++k) {
    const std::string s = "/sights/" + std::to_string(k);
    EXPECT_EQ(json_number(j, s + "/line"), static_cast<double>(k + 2));
    const std::vector<std::string> one =
        single_sight(k, json_number(j, s + "/dr/latitude_deg"),
                     json_number(j, s + "/dr/longitude_deg"), delta_t);
    std::vector<std::string> one_json = one;
    one_json.push_back("--format=json");
    const ProcessResult single = run_program_piped("", 20, VELMORAND_BINARY, one_json);
    ASSERT_EQ(single.status, 0) << joined(one_json) << single.err;
    const rapidjson::Document o = parse_json(single.out);
    for (const char* name : {"hc_deg", "zn_deg", "intercept_nm", "observed_altitude_deg",
                             "dip_arcmin", "refraction_arcmin", "predicted_hs_deg"})
      EXPECT_EQ(json_number(j, s + "/sextant/" + name),
                json_number(o, std::string("/sextant/") + name))
          << name << " of sight " << k + 1 << ": " << joined(one_json);
    EXPECT_EQ(json_text(j, s + "/sextant/direction"), json_text(o, "/sextant/direction"));

    // The screen's lines of the sight: as the single sight's screen writes them.
    const ProcessResult single_text = run_program_piped("", 20, VELMORAND_BINARY, one);
    ASSERT_EQ(single_text.status, 0) << single_text.err;
    const std::size_t block = screen.out.find("   SIGHT " + std::to_string(k + 1) + ",");
    ASSERT_NE(block, std::string::npos) << screen.out;
    for (const char* label : {" HO   =", " HC   =", " INT  =", " ZN   ="}) {
      const std::string mine = line_starting(screen.out, label, block);
      EXPECT_FALSE(mine.empty()) << label;
      EXPECT_EQ(mine, line_starting(single_text.out, label, single_text.out.find("SEXTANT SIGHT")))
          << label << " of sight " << k + 1;
    }
  }
  // The fix, settled, with the residuals of four sights.
  EXPECT_EQ(json_text(j, "/fix/status"), "settled");
  EXPECT_EQ(json_text(j, "/fix/time"), "21:02:10");
  EXPECT_FALSE(json_null(j, "/fix/residual_rms_nm"));
  EXPECT_TRUE(json_null(j, "/fix/weak"));
  EXPECT_NE(screen.out.find("\n   THE FIX:\n"), std::string::npos);
  // The noon after the fix: searched from the fix at the fix time, the
  // transit after it (the next day's, the last sight being in the
  // afternoon), in the zone of the fix's longitude (the dialog's rule).
  EXPECT_EQ(json_text(j, "/noon/from"), "fix");
  EXPECT_EQ(json_number(j, "/noon/position/latitude_deg"), json_number(j, "/fix/latitude_deg"));
  EXPECT_EQ(json_number(j, "/noon/position/longitude_deg"), json_number(j, "/fix/longitude_deg"));
  EXPECT_EQ(json_text(j, "/noon/searched_from/time"), "21:02:10");
  EXPECT_EQ(json_text(j, "/noon/ut1_date"), "2026-06-22");
  EXPECT_EQ(json_number(j, "/noon/zone_in_force_h"),
            std::floor(json_number(j, "/fix/longitude_deg") / 15 + 0.5));
  EXPECT_NEAR(json_number(j, "/noon/zn_deg"), 180, 1e-3);  // found to 0.05 s of time
}

TEST(FixOptions, ABadLogIsRefusedWithItsLineAndNothingOnStandardOutput) {
  const std::string head = "date,time,hs\n", good = "2026-06-21,12:30:00,50:31\n";
  struct Case {
    std::string log, err;
  };
  const Case cases[] = {
      {head + good, "velmorand: --fix=-: line 2: a fix needs two sights\n"},
      {head + good + "2026-06-21,13:00:00,91:00\n",
       "velmorand: --fix=-: line 3: hs=91:00: hs degrees must be a whole number 0 to 90\n"},
      {head + good + "2026-06-21,25:00:00,50:00\n",
       "velmorand: --fix=-: line 3: time=25:00:00: hour must be 0 to 24\n"},
      {"date,time\n2026-06-21,12:30:00\n2026-06-21,13:30:00\n",
       "velmorand: --fix=-: line 1: the column hs is missing (a log needs date, time and hs)\n"},
  };
  for (const Case& c : cases) {
    for (const char* format : {"--format=text", "--format=json"}) {
      const ProcessResult r = run_program_piped(
          c.log, 20, VELMORAND_BINARY, {"--fix=-", "--lat=38N", "--lon=50W", format, "--noon"});
      EXPECT_EQ(r.status, 2) << c.log;
      EXPECT_EQ(r.err, c.err);
      EXPECT_EQ(r.out, "");
    }
  }
  // A log that cannot be read: the system's reason, status 2.
  const ProcessResult missing = run_program_piped(
      "", 20, VELMORAND_BINARY, {"--fix=/nonexistent/log.csv", "--lat=1N", "--lon=1E"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "velmorand: --fix=/nonexistent/log.csv: No such file or directory\n");
  const ProcessResult folder =
      run_program_piped("", 20, VELMORAND_BINARY, {"--fix=/", "--lat=1N", "--lon=1E"});
  EXPECT_EQ(folder.status, 2);
  EXPECT_EQ(folder.err, "velmorand: --fix=/: Is a directory\n");
  EXPECT_EQ(folder.out, "");
}

// --plot=FILE holds what --plot=- writes; FILE as standard output's own file
// is refused before anything is written, and a failed run leaves FILE as it
// was.
TEST(FixOptions, ThePlottingSheetIsWrittenAsTheChartIs) {
  char folder[] = "/tmp/velmorand-plot-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string log = std::string(folder) + "/day.csv",
                    sheet = std::string(folder) + "/sheet.svg";
  std::ofstream(log) << log_text();
  std::vector<std::string> args = {"--fix=" + log, "--plot=" + sheet};
  args.insert(args.end(), fix_place.begin(), fix_place.end());
  const ProcessResult written = run_program_piped("", 20, VELMORAND_BINARY, args);
  ASSERT_EQ(written.status, 0) << written.err;
  EXPECT_NE(written.out.find("   THE FIX:"), std::string::npos);  // the screen as well
  args[1] = "--plot=-";
  const ProcessResult to_output = run_program_piped("", 20, VELMORAND_BINARY, args);
  ASSERT_EQ(to_output.status, 0) << to_output.err;
  EXPECT_TRUE(to_output.out.starts_with("<?xml")) << to_output.out.substr(0, 80);
  EXPECT_EQ(take_file(sheet), to_output.out);

  // A bad log leaves the sheet as it was, and no temporary file beside it.
  std::ofstream(sheet) << "kept";
  std::ofstream(log) << "date,time,hs\n2026-06-21,12:30:00,50:31\n";
  args[1] = "--plot=" + sheet;
  const ProcessResult refused = run_program_piped("", 20, VELMORAND_BINARY, args);
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(take_file(sheet), "kept");
  std::filesystem::remove(log);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  std::filesystem::remove(folder);
}

}  // namespace
}  // namespace velmorand::test
