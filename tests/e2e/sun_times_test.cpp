// The modes for scripts through the real program: --next in the system's time
// zone at each event's own instant (New York on the day daylight saving
// begins: the transit before it at -05:00, the sunrise after it at -04:00),
// a wait on the system clock to a target three seconds ahead (an offset
// chosen from the transit that --next finds) that ends within 0.2 s after it
// and uses no CPU while it waits, a SIGTERM that ends a wait by its default
// action, status 3 for an event that does not occur, and the configuration
// file found through XDG_CONFIG_HOME for a run from options and never read by
// the dialog. The suite never sets the system clock: how a wait meets a clock
// set during it, and a suspend, is the manual procedure of
// src/app/posix_clock.hpp.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/iso_instant.hpp"
#include "app/posix_clock.hpp"
#include "app/sun_times_setup.hpp"
#include "e2e/process.hpp"
#include "support/child_process.hpp"
#include "support/json_reading.hpp"

namespace velmorand::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// An empty folder for XDG_CONFIG_HOME, so that no configuration file of the
// machine's user takes part.
struct ConfigHome {
  std::string path;
  ConfigHome() {
    char name[] = "/tmp/velmorand-xdg-XXXXXX";
    path = mkdtemp(name);
  }
  ~ConfigHome() { fs::remove_all(path); }
  // Writes velmorand/config under it.
  void write(const std::string& text) const {
    fs::create_directories(path + "/velmorand");
    std::ofstream(path + "/velmorand/config") << text;
  }
};

ProcessResult run(const std::vector<std::string>& arguments, const EnvironmentChanges& environment,
                  const std::string& input = "") {
  return run_program_piped(input, 60, VELMORAND_BINARY, arguments, environment);
}

TEST(SunTimesProgram, NextInTheLocalZoneAtEachEventsInstant) {
  const ConfigHome home;
  const ProcessResult r = run({"--lat=40:43N", "--lon=74W", "--next=transit,rise",
                               "--date=2026-03-07", "--time=12:00", "--format=json"},
                              {{"TZ", "America/New_York"}, {"XDG_CONFIG_HOME", home.path}});
  ASSERT_EQ(r.status, 0) << r.err;
  const rapidjson::Document json = parse_json(r.out);
  // Daylight saving begins on 2026-03-08 at 02:00 local time (07:00 UT).
  const std::string transit = json_text(json, "/0/zone_time");
  const std::string rise = json_text(json, "/1/zone_time");
  EXPECT_EQ(transit.substr(0, 11), "2026-03-07T") << transit;
  EXPECT_EQ(transit.substr(19), "-05:00") << transit;
  EXPECT_EQ(rise.substr(0, 11), "2026-03-08T") << rise;
  EXPECT_EQ(rise.substr(19), "-04:00") << rise;
  // The same instant on UT: four hours later in the day.
  const std::string utc = json_text(json, "/1/utc");
  EXPECT_EQ(std::stoi(utc.substr(11, 2)), (std::stoi(rise.substr(11, 2)) + 4) % 24) << utc;
  EXPECT_EQ(utc.substr(14, 5), rise.substr(14, 5));
}

// A child running the program with its standard error on a pipe.
struct Child {
  pid_t pid = -1;
  int err = -1;
};

Child start(const std::vector<std::string>& arguments, const std::string& config_home) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 2);
    close(fds[0]);
    close(fds[1]);
    std::vector<std::string> texts = {VELMORAND_BINARY};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& t : texts) argv.push_back(t.data());
    argv.push_back(nullptr);
    setenv("XDG_CONFIG_HOME", config_home.c_str(), 1);
    setenv("TZ", "UTC", 1);
    execv(VELMORAND_BINARY, argv.data());
    _exit(127);
  }
  close(fds[1]);
  return {pid, fds[0]};
}

std::string first_line(int fd) {
  std::string line;
  char c = 0;
  while (read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

// "+H:MM:SS" or "-H:MM:SS" of whole seconds.
std::string offset_text(std::chrono::seconds s) {
  const long long n = s.count() < 0 ? -s.count() : s.count();
  char text[32];
  std::snprintf(text, sizeof text, "%c%lld:%02lld:%02lld", s.count() < 0 ? '-' : '+', n / 3600,
                n / 60 % 60, n % 60);
  return text;
}

TEST(SunTimesProgram, AWaitThreeSecondsAheadEndsOnItsTargetWithoutCpu) {
  const ConfigHome home;
  const std::vector<std::string> place = {"--lat=40:43N", "--lon=0", "--delta-t=69"};
  SystemClock clock;
  const Instant now = clock.now();
  // The next transit, as --next finds it, and the offset that puts the
  // target three seconds from now.
  const CommandLineAction action = action_for_arguments({place[0], place[1], place[2], "--poll"});
  const SetupReading setup = sun_times_setup(action.request, now, {});
  ASSERT_TRUE(setup.setup);
  const std::optional<Occurrence> transit =
      next_occurrence({SunEvent::Kind::transit, 0, true}, setup.setup->site, now);
  ASSERT_TRUE(transit);
  const auto offset = std::chrono::round<std::chrono::seconds>(now + 3s - transit->at);
  const Instant target = transit->at + offset;
  const std::string label = "transit" + offset_text(offset);

  const Child child =
      start({place[0], place[1], place[2], "--zone=0", "--wait=" + label}, home.path);
  ASSERT_GT(child.pid, 0);
  EXPECT_EQ(first_line(child.err), "velmorand: waiting for " + label + " until " +
                                       iso_zone_time(target, std::chrono::minutes{0}) + " (" +
                                       iso_utc(target) + ")");
  const ChildEnd end = wait_for_child(child.pid, 60s);  // far above the seconds it waits
  close(child.err);
  ASSERT_TRUE(WIFEXITED(end.status)) << end.status;
  EXPECT_EQ(WEXITSTATUS(end.status), 0);
  EXPECT_GE(end.at, target);
  EXPECT_LT(end.at - target, 200ms);
  EXPECT_LT(end.cpu_seconds, 0.1);
  std::cout << "the wait for " << label << " ended "
            << static_cast<double>((end.at - target).count()) * 1e-6 << " s after its target, with "
            << end.cpu_seconds << " s of CPU in all\n";
}

TEST(SunTimesProgram, ASigtermEndsAWaitByTheSignal) {
  const ConfigHome home;
  const Child child = start({"--lat=40:43N", "--lon=0", "--wait=transit+24:00"}, home.path);
  ASSERT_GT(child.pid, 0);
  EXPECT_EQ(first_line(child.err).rfind("velmorand: waiting for transit+24:00 until ", 0), 0u);
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (process_state(child.pid) != 'S' && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(1ms);
  kill(child.pid, SIGTERM);
  const ChildEnd end = wait_for_child(child.pid, 60s);  // far above the seconds it waits
  close(child.err);
  ASSERT_TRUE(WIFSIGNALED(end.status)) << end.status;
  EXPECT_EQ(WTERMSIG(end.status), SIGTERM);
}

TEST(SunTimesProgram, StatusThreeAndTheConfigurationFile) {
  const ConfigHome home;
  const EnvironmentChanges environment = {{"XDG_CONFIG_HOME", home.path}, {"TZ", "UTC"}};
  home.write("# Greenwich\nlat = 51:28.6N\nlon = 0\n");
  const ProcessResult none = run({"--next=setting@70"}, environment);
  EXPECT_EQ(none.status, 3);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err.rfind("velmorand: setting@70 does not occur within 367 days of ", 0), 0u);
  EXPECT_NE(none.err.find(" at 51.4767N 0.0000E\n"), std::string::npos) << none.err;
  const ProcessResult poll = run({"--poll", "--format=json"}, environment);
  EXPECT_EQ(poll.status, 0) << poll.err;
  EXPECT_EQ(parse_json(poll.out)["state"].IsString(), true);

  // A bad line: status 2, one line with the file and the line's number.
  home.write("lat = 51:28.6N\nlon = 0\nlat = 95N\n");
  const ProcessResult bad = run({"--poll"}, environment);
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err, "velmorand: " + home.path +
                         "/velmorand/config:3: --lat=95N: latitude must be 0 to 90 degrees\n");
  // The dialog reads no file: the same bad file, and a whole pass piped in.
  const std::string answers =
      "2004\n9\n30\n12\n0\n0\nU\n64.57\n40\n0\nN\n75\n0\nW\n-5\nN\ny\ny\nn\n";
  const ProcessResult dialog = run({}, environment, answers);
  EXPECT_EQ(dialog.status, 0) << dialog.err;
  EXPECT_EQ(dialog.err, "");
  EXPECT_NE(dialog.out.find("SUN MERIDIAN PASSAGE"), std::string::npos);
  const ProcessResult settings = run({"--events=observer"}, environment, answers);
  EXPECT_EQ(settings.status, 0) << settings.err;
  // The local zone of a TZ that names none: refused, never read as UT.
  const ProcessResult bogus = run({"--no-config", "--lat=1N", "--lon=1E", "--next=rise"},
                                  {{"XDG_CONFIG_HOME", home.path}, {"TZ", "Nowhere/Bogus"}});
  EXPECT_EQ(bogus.status, 2);
  EXPECT_EQ(bogus.err.rfind("velmorand: --zone=local (the modes' default): TZ=Nowhere/Bogus "
                            "names no time zone (no zone file ",
                            0),
            0u)
      << bogus.err;
  EXPECT_EQ(run({"--no-config", "--lat=1N", "--lon=1E", "--next=rise", "--zone=1"},
                {{"XDG_CONFIG_HOME", home.path}, {"TZ", "Nowhere/Bogus"}})
                .status,
            0);
  // --no-config: the file is not read.
  const ProcessResult ignored =
      run({"--no-config", "--lat=1N", "--lon=1E", "--next=rise"}, environment);
  EXPECT_EQ(ignored.status, 0) << ignored.err;
}

}  // namespace
}  // namespace velmorand::test
