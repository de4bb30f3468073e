// --zone=local and the TZ variable: every form the C library loads is taken,
// and a TZ that names no zone is refused rather than read as UT.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/process.hpp"
#include "support/json_reading.hpp"

namespace velmorand::test {
namespace {

// A pass on 2026-07-01 at 12:00 UT with --zone=local under `environment`.
ProcessResult local_pass(const EnvironmentChanges& environment,
                         const std::string& zone = "--zone=local") {
  return run_program_piped(
      "", 20, VELMORAND_BINARY,
      {"--lat=51:28.6N", "--lon=0", "--date=2026-07-01", zone, "--format=json"}, environment);
}

// A folder for TZDIR holding one zone file and one file that is none.
struct ZoneFolder {
  std::string path;
  ZoneFolder() {
    char name[] = "/tmp/velmorand-zones-XXXXXX";
    path = mkdtemp(name);
    std::ifstream from("/usr/share/zoneinfo/Asia/Tokyo", std::ios::binary);
    std::ofstream(path + "/Tokyo", std::ios::binary) << from.rdbuf();
    std::ofstream(path + "/Notes") << "not a zone\n";
  }
  ~ZoneFolder() {
    std::remove((path + "/Tokyo").c_str());
    std::remove((path + "/Notes").c_str());
    std::remove(path.c_str());
  }
};

// The offset of the system's own zone (/etc/localtime) at 2026-07-01 12:00
// UTC, as this process's C library gives it with TZ unset.
double system_offset_hours() {
  const char* saved = std::getenv("TZ");
  const std::string kept = saved ? saved : "";
  unsetenv("TZ");
  tzset();
  std::time_t t = 1782907200;  // 2026-07-01 12:00:00 UTC
  std::tm local{};
  localtime_r(&t, &local);
  if (saved) setenv("TZ", kept.c_str(), 1);
  tzset();
  return static_cast<double>(local.tm_gmtoff) / 3600;
}

TEST(LocalZone, EveryFormTheCLibraryLoadsIsTaken) {
  // The offsets on 2026-07-01 from the zone database (Europe/London in
  // summer time UT+1, Asia/Tokyo UT+9) and from POSIX's reading of the rules
  // (EST5EDT: UT-5, and UT-4 in summer; "<+0530>-5:30": UT+5:30).
  const ZoneFolder folder;
  struct Case {
    EnvironmentChanges environment;
    double zone;
  };
  const Case cases[] = {
      {{{"TZ", std::nullopt}}, system_offset_hours()},
      {{{"TZ", ""}}, 0},
      {{{"TZ", ":"}}, 0},
      {{{"TZ", "Europe/London"}}, 1},
      {{{"TZ", ":Europe/London"}}, 1},
      {{{"TZ", "/usr/share/zoneinfo/Europe/London"}}, 1},
      {{{"TZ", ":/usr/share/zoneinfo/Europe/London"}}, 1},
      {{{"TZ", "Tokyo"}, {"TZDIR", folder.path}}, 9},
      {{{"TZ", "Europe/London"}, {"TZDIR", ""}}, 1},
      {{{"TZ", "UTC0"}}, 0},
      {{{"TZ", "EST5EDT,M3.2.0,M11.1.0"}}, -4},
      {{{"TZ", "EST5EDT4,M3.2.0/2,M11.1.0/02:00:00"}}, -4},
      {{{"TZ", "EST5"}}, -5},
      {{{"TZ", "<+0530>-5:30"}}, 5.5},
  };
  for (const Case& c : cases) {
    const std::string tz = c.environment[0].second.value_or("(unset)");
    const ProcessResult r = local_pass(c.environment);
    ASSERT_EQ(r.status, 0) << tz << ": " << r.err;
    EXPECT_EQ(r.err, "") << tz;
    EXPECT_EQ(json_number(parse_json(r.out), "/input/zone_h"), c.zone) << tz;
  }
}

TEST(LocalZone, ATimeZoneThatNamesNoZoneIsRefusedWithStatusTwoAndOneLine) {
  const ZoneFolder folder;
  struct Case {
    EnvironmentChanges environment;
    std::string err;
  };
  const std::string no_rule = ", and no rule such as UTC0 or EST5EDT,M3.2.0,M11.1.0)\n";
  const Case cases[] = {
      // No such file: glibc would compute for UT without a word.
      {{{"TZ", "Nowhere/Bogus"}},
       "TZ=Nowhere/Bogus names no time zone (no zone file /usr/share/zoneinfo/Nowhere/Bogus"},
      {{{"TZ", ":Nowhere/Bogus"}},
       "TZ=:Nowhere/Bogus names no time zone (no zone file /usr/share/zoneinfo/Nowhere/Bogus"},
      // A zone named in the default folder but looked for under TZDIR.
      {{{"TZ", "Europe/London"}, {"TZDIR", folder.path}},
       "TZ=Europe/London names no time zone (no zone file " + folder.path + "/Europe/London"},
      // A folder, and files that are no zone files.
      {{{"TZ", "Europe"}}, "TZ=Europe names no time zone (no zone file /usr/share/zoneinfo/Europe"},
      {{{"TZ", "Notes"}, {"TZDIR", folder.path}},
       "TZ=Notes names no time zone (no zone file " + folder.path + "/Notes"},
      {{{"TZ", folder.path + "/Notes"}},
       "TZ=" + folder.path + "/Notes names no time zone (no zone file " + folder.path + "/Notes"},
      // Rules that are not whole: no offset, a short name, an offset out of
      // range, half a rule, a week 6, something after the rule.
      {{{"TZ", "Foo"}}, "TZ=Foo names no time zone (no zone file /usr/share/zoneinfo/Foo"},
      {{{"TZ", "ES5"}}, "TZ=ES5 names no time zone (no zone file /usr/share/zoneinfo/ES5"},
      {{{"TZ", "EST25"}}, "TZ=EST25 names no time zone (no zone file /usr/share/zoneinfo/EST25"},
      {{{"TZ", "EST5EDT,M3.2.0"}},
       "TZ=EST5EDT,M3.2.0 names no time zone (no zone file /usr/share/zoneinfo/EST5EDT,M3.2.0"},
      {{{"TZ", "EST5EDT,M3.6.0,M11.1.0"}},
       "TZ=EST5EDT,M3.6.0,M11.1.0 names no time zone (no zone file "
       "/usr/share/zoneinfo/EST5EDT,M3.6.0,M11.1.0"},
      {{{"TZ", "UTC0 "}}, "TZ=UTC0  names no time zone (no zone file /usr/share/zoneinfo/UTC0 "},
      // A line end in the value stays inside the one line.
      {{{"TZ", "Bad\nZone"}},
       "TZ=Bad\\x0aZone names no time zone (no zone file /usr/share/zoneinfo/Bad\\x0aZone"},
  };
  for (const Case& c : cases) {
    const std::string tz = c.environment[0].second.value_or("");
    const ProcessResult r = local_pass(c.environment);
    EXPECT_TRUE(r.exited) << tz;
    EXPECT_EQ(r.status, 2) << tz;
    EXPECT_EQ(r.out, "") << tz;
    EXPECT_EQ(r.err, "velmorand: --zone=local: " + c.err + no_rule) << tz;
    // Only --zone=local reads TZ: a given zone runs under the same TZ.
    const ProcessResult given = local_pass(c.environment, "--zone=1");
    EXPECT_EQ(given.status, 0) << tz << ": " << given.err;
  }
  // A table is refused before anything is written.
  const ProcessResult table = run_program_piped(
      "", 20, VELMORAND_BINARY, {"--lat=51:28.6N", "--lon=0", "--days=3", "--zone=local"},
      {{"TZ", "Nowhere/Bogus"}});
  EXPECT_EQ(table.status, 2);
  EXPECT_EQ(table.out, "");
  EXPECT_TRUE(table.err.starts_with("velmorand: --zone=local: TZ=Nowhere/Bogus names no time zone"))
      << table.err;
}

}  // namespace
}  // namespace velmorand::test
