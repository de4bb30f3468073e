// Replies edited at a real (pseudo-)terminal: the editing keys, each field's
// history of the run, keys without a meaning, Ctrl-Z and fg in the middle of a reply, every
// ending in the middle of an edit, output to a pipe, and a terminal of no known
// type. A build without the line editor skips them.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/pty_session.hpp"

namespace velmorand::test {
namespace {

const std::string program = std::string("'") + VELMORAND_BINARY + "'";

// Every test here needs the line editor, which a build may leave out.
class LineEditing : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!VELMORAND_LINE_EDITOR)
      GTEST_SKIP() << "built without the line editor (VELMORAND_LINE_EDITOR=OFF): replies are "
                      "read in the terminal's own line mode";
  }
};

// Keys as a terminal of type xterm sends them.
const std::string up = "\x1b[A", down = "\x1b[B", right = "\x1b[C", left = "\x1b[D",
                  home = "\x1b[H", end = "\x1b[F", del = "\x1b[3~", backspace = "\x7f",
                  ctrl_u = "\x15", ctrl_w = "\x17";

// The dialog's fields in order, each by its label, with plain answers
// (2004-09-30 12:00:00 UT1, Delta T 64.57 s, 40° N, 75° W, zone -5, no DST).
struct Field {
  const char* label;
  const char* answer;
};
const std::vector<Field> fields = {
    {"ENTER YEAR", "2004"}, {"ENTER MONTH", "9"},       {"ENTER DAY", "30"},
    {"ENTER HOUR", "12"},   {"ENTER MINUTES", "0"},     {"ENTER SECONDS", "0"},
    {"ENTER UT1/TDT", "U"}, {"ENTER SECONDS", "64.57"}, {"ENTER DEGREES", "40"},
    {"ENTER MINUTES", "0"}, {"ENTER SIGN", "N"},        {"ENTER DEGREES", "75"},
    {"ENTER MINUTES", "0"}, {"ENTER SIGN", "W"},        {"ENTER ZONE", "-5"},
    {"ENTER YES/NO", "N"}};

// Types at the dialog field by field: each field's keys go out once its whole
// prompt has come (keys typed earlier would be discarded as type-ahead).
class Dialog {
 public:
  explicit Dialog(PtySession& s) : s_(s) {}
  // Waits for field i's prompt after the previous one; false when it did not come.
  bool reach(std::size_t i) {
    const std::size_t label = s_.wait_for_after(fields[i].label, mark_, 10);
    if (label == std::string::npos) return false;
    const std::size_t prompt_end = s_.wait_for_after("] ? ", label, 10);
    if (prompt_end == std::string::npos) return false;
    mark_ = prompt_end + 4;
    return true;
  }
  bool type_at(std::size_t i, const std::string& keys) {
    if (!reach(i)) return false;
    s_.type(keys);
    return true;
  }
  // Answers fields [from, to) plainly.
  bool answer(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
      if (!type_at(i, std::string(fields[i].answer) + "\r")) return false;
    return true;
  }
  // Where the output of the current field begins.
  std::size_t mark() const { return mark_; }

 private:
  PtySession& s_;
  std::size_t mark_ = 0;
};

// The shell around the program prints the terminal's settings before and
// after it and its exit status. Its SIGINT trap keeps it alive after Ctrl-C.
std::string wrapped(const std::string& run) {
  return "ulimit -c 0; trap : INT; stty -g; " + run + "; echo \"status=$?\"; stty -g; sleep 0.2";
}
const std::string at_xterm = "TERM=xterm " + program;

// The rendered lines of the dialog that begin with `start`: up to the clear
// of the first screen that follows it.
std::vector<std::string> shown_lines(const std::string& screen, const std::string& start) {
  const std::size_t clear = screen.find("\x1b[2J", screen.find("ENTER YEAR"));
  std::vector<std::string> found;
  for (const std::string& line : rendered_lines(screen.substr(0, clear)))
    if (line.starts_with(start)) found.push_back(line);
  return found;
}

// The rendered line of field `label` ends in `reply` (the prompt once, then
// the reply), and that line is shown once.
void expect_shown(const std::string& screen, const std::string& label, const std::string& reply) {
  const std::vector<std::string> lines = shown_lines(screen, "  " + label);
  ASSERT_EQ(lines.size(), 1u) << label << "\n" << screen;
  EXPECT_TRUE(lines[0].ends_with("] ? " + reply)) << lines[0];
  EXPECT_EQ(lines[0].find("] ? "), lines[0].rfind("] ? ")) << lines[0];
}

TEST_F(LineEditing, KeysEditTheReplyWhereTheCursorIs) {
  PtySession s(wrapped(at_xterm));
  Dialog d(s);
  ASSERT_TRUE(d.type_at(0, "204" + left + left + "0\r")) << s.screen();  // 2004
  ASSERT_TRUE(d.type_at(1, "x9" + home + del + "\r")) << s.screen();     // 9
  ASSERT_TRUE(d.answer(2, 3)) << s.screen();
  // 2, Left, 1: "12" with the cursor on the 2; Right, Backspace, 2: "12" again
  // only if Right moved past the 2.
  ASSERT_TRUE(d.type_at(3, "2" + left + "1" + right + backspace + "2\r")) << s.screen();
  ASSERT_TRUE(d.type_at(4, "3" + home + "1" + end + backspace + "\r")) << s.screen();  // 1
  ASSERT_TRUE(d.type_at(5, "99" + ctrl_u + "7\r")) << s.screen();                      // 7
  ASSERT_TRUE(d.answer(6, 7)) << s.screen();
  ASSERT_TRUE(d.type_at(7, "12 34" + ctrl_w + ctrl_w + "64.57\r")) << s.screen();
  ASSERT_TRUE(d.answer(8, fields.size())) << s.screen();
  ASSERT_TRUE(s.wait_for("  PRESS 'Y' TO CONTINUE")) << s.screen();
  EXPECT_NE(s.screen().find(" DATE: 2004 09 30"), std::string::npos) << s.screen();
  EXPECT_NE(s.screen().find(" TIME: 12:01:07.0  H:M:S  UT1,  DELTA T =   64.57 SECONDS"),
            std::string::npos)
      << s.screen();
  // What the terminal shows of each edited reply is what was taken.
  expect_shown(s.screen(), "ENTER YEAR", "2004");
  expect_shown(s.screen(), "ENTER MONTH", "9");
  expect_shown(s.screen(), "ENTER HOUR", "12");
}

TEST_F(LineEditing, UpAndDownGoThroughTheEarlierRepliesOfTheSameFieldOnly) {
  PtySession s(wrapped(at_xterm));
  Dialog d(s);
  // 31 September: the date group is asked again. Up at the year gives 2004 and
  // at the month 9, not the reply typed just before; at the day it gives 31,
  // edited to 30.
  ASSERT_TRUE(d.answer(0, 2)) << s.screen();
  ASSERT_TRUE(d.type_at(2, "31\r")) << s.screen();
  ASSERT_TRUE(d.type_at(0, up + "\r")) << s.screen();
  ASSERT_TRUE(d.type_at(1, up + "\r")) << s.screen();
  ASSERT_TRUE(d.type_at(2, up + backspace + "0\r")) << s.screen();
  // The hour has no earlier reply: Up does nothing. Minutes: 15 then Down back
  // to the empty line, then 0.
  ASSERT_TRUE(d.type_at(3, up + "12\r")) << s.screen();
  ASSERT_TRUE(d.type_at(4, "15" + up + down + ctrl_u + "0\r")) << s.screen();
  // Time seconds 7; Delta T's seconds and the longitude's degrees recall
  // nothing of the time's seconds or the latitude's degrees.
  ASSERT_TRUE(d.type_at(5, "7\r")) << s.screen();
  ASSERT_TRUE(d.answer(6, 7)) << s.screen();
  ASSERT_TRUE(d.type_at(7, up + "64.57\r")) << s.screen();
  ASSERT_TRUE(d.answer(8, 11)) << s.screen();
  ASSERT_TRUE(d.type_at(11, up + "75\r")) << s.screen();
  ASSERT_TRUE(d.answer(12, fields.size())) << s.screen();
  ASSERT_TRUE(s.wait_for("  PRESS 'Y' TO CONTINUE")) << s.screen();
  const std::string& out = s.screen();
  EXPECT_NE(out.find(" DATE: 2004 09 30"), std::string::npos) << out;
  EXPECT_NE(out.find(" TIME: 12:00:07.0  H:M:S  UT1,  DELTA T =   64.57 SECONDS"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("  DAY MUST BE 0 TO 30"), std::string::npos) << out;
  ASSERT_TRUE(s.wait_until_reading()) << s.screen();  // past the short pause
  s.type("y");
  ASSERT_TRUE(s.wait_for(" LON  =")) << s.screen();
  EXPECT_NE(s.screen().find(" LON  =- 75°00.0'W"), std::string::npos) << s.screen();
}

TEST_F(LineEditing, KeysWithoutAMeaningLeaveNoEscapeBytesInTheReply) {
  PtySession s(wrapped(at_xterm));
  Dialog d(s);
  // Before the digits: the cursor keys on an empty line with no earlier reply,
  // then function keys, Insert, Page Up, Ctrl-Left, Alt-x, and the SS3 forms.
  ASSERT_TRUE(d.type_at(0, up + down + left + right + "2004\r")) << s.screen();
  ASSERT_TRUE(d.type_at(
      1, down + left + right + "\x1bOP\x1b[15~\x1b[2~\x1b[5~\x1b[1;5D\x1bx" + "\x1bOD\x1bOC9\r"))
      << s.screen();
  ASSERT_TRUE(d.type_at(2, "3\x1b[1;5C\x1b[24~0\r")) << s.screen();
  ASSERT_TRUE(d.answer(3, fields.size())) << s.screen();
  ASSERT_TRUE(s.wait_for("  PRESS 'Y' TO CONTINUE")) << s.screen();
  EXPECT_NE(s.screen().find(" DATE: 2004 09 30"), std::string::npos) << s.screen();
  expect_shown(s.screen(), "ENTER YEAR", "2004");
  expect_shown(s.screen(), "ENTER MONTH", "9");
  expect_shown(s.screen(), "ENTER DAY", "30");
}

// Inputs reduced from random typing that crashed the editor, or made it run
// commands: each reply then still edits and the pass goes on. A reply keeps
// 1000 bytes; the editor refuses the rest of a longer paste.
TEST_F(LineEditing, LongLinesResizesHistoryAndLatinLettersLeaveTheEditorWorking) {
  struct Case {
    const char* name;
    std::function<void(PtySession&)> keys;  // typed at the year field
  };
  const std::string paste(2900, 'x');
  const std::vector<Case> cases = {
      // The editor's cursor of a 200-column line kept after the window shrank.
      {"a long line, then a window of 1x1",
       [](PtySession& s) {
         s.resize(60, 200);
         s.type(std::string(300, '7'));
         ASSERT_TRUE(s.wait_until_reading());
         s.resize(1, 1);
         s.drain(0.05);
         s.type("8");
         ASSERT_TRUE(s.wait_until_reading());
         s.resize(50, 100);
       }},
      // The line saved for history in a buffer of 1024 characters.
      {"a paste of 2900 characters, then Escape twice, Up, Up, Page Up",
       [&](PtySession& s) {
         s.type(paste);
         ASSERT_TRUE(s.wait_until_reading());
         s.type("\x1b");
         s.type("\x1b");
         s.type("\x1bOA\x1bOA\x1b[5~");
         ASSERT_TRUE(s.wait_until_reading());
       }},
      // The degree sign would be Meta-0 (a repeat count), the division sign
      // the key of the editor's own command line.
      {"Latin letters that are Meta keys to the editor",
       [](PtySession& s) {
         s.type(
             "\xc2\xb0\xc2\xb9\xc2\xb9x\xc3\xb7"
             "bind");
         EXPECT_TRUE(
             s.wait_for("? \xc2\xb0\xc2\xb9\xc2\xb9x\xc3\xb7"
                        "bind"));
         ASSERT_TRUE(s.wait_until_reading());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PtySession s(wrapped(at_xterm));
    Dialog d(s);
    ASSERT_TRUE(d.reach(0)) << s.screen();
    c.keys(s);
    const std::size_t before_year = s.screen().size();
    s.type(ctrl_u + "2004\r");
    ASSERT_NE(s.wait_for_after("ENTER MONTH", before_year), std::string::npos) << s.screen();
    ASSERT_TRUE(d.answer(1, fields.size())) << s.screen();
    ASSERT_TRUE(s.wait_for("  PRESS 'Y' TO CONTINUE")) << s.screen();
    EXPECT_NE(s.screen().find(" DATE: 2004 09 30"), std::string::npos) << s.screen();
    s.type("\x03");
    ASSERT_TRUE(s.wait_for("status=130")) << s.screen();
    s.wait_exit();
    EXPECT_EQ(line_after(s.screen(), "status="), first_line(s.screen()));
  }
}

TEST_F(LineEditing, CtrlZAndFgInTheMiddleOfAReplyKeepTheTypedText) {
  PtySession s("set -m; stty -g; " + at_xterm +
               "; echo \"stopped=$?\"; stty -g; read line; fg; echo \"status=$?\"; stty -g");
  Dialog d(s);
  ASSERT_TRUE(d.answer(0, 2)) << s.screen();
  ASSERT_TRUE(d.type_at(2, "0")) << s.screen();
  ASSERT_NE(s.wait_for_after("0", d.mark()), std::string::npos) << s.screen();
  s.type("\x1a");
  ASSERT_TRUE(s.wait_for("stopped=148")) << s.screen();
  ASSERT_TRUE(s.wait_for_line_after("stopped=")) << s.screen();  // the shell's stty -g
  // Stopped with the user's settings back.
  EXPECT_EQ(line_after(s.screen(), "stopped="), first_line(s.screen()));
  const std::size_t stopped = s.screen().size();
  s.type("go\r");
  // Continued: the prompt is drawn again with the 0 typed before the stop, and
  // the editing goes on (Left, then 3 before the 0).
  ASSERT_NE(s.wait_for_after("  ENTER DAY    (##) [", stopped), std::string::npos) << s.screen();
  ASSERT_NE(s.wait_for_after("] ? 0", stopped), std::string::npos) << s.screen();
  // After the stop the editor has bound the terminal's special characters
  // again: NUL and Ctrl-V must still not quote the Escape that follows into
  // the reply.
  // Read, and the lone Escape's gap over, before the next keys.
  ASSERT_TRUE(s.type_and_wait_until_read(std::string("\0\x16\x1b", 3))) << s.screen();
  s.type(left + "3\r");
  ASSERT_TRUE(d.answer(3, fields.size())) << s.screen();
  ASSERT_TRUE(s.wait_for("  PRESS 'Y' TO CONTINUE")) << s.screen();
  EXPECT_NE(s.screen().find(" DATE: 2004 09 30"), std::string::npos) << s.screen();
  ASSERT_TRUE(s.wait_until_reading()) << s.screen();
  s.type("y");
  ASSERT_TRUE(s.wait_for("   PRESS 'Y' TO CONTINUE")) << s.screen();
  ASSERT_TRUE(s.wait_until_reading()) << s.screen();
  s.type("y");
  ASSERT_TRUE(s.wait_for("OR 'N' TO QUIT")) << s.screen();
  s.type("n");
  ASSERT_TRUE(s.wait_for("status=0")) << s.screen();
  s.wait_exit();
  EXPECT_EQ(line_after(s.screen(), "status="), first_line(s.screen()));
}

enum class Ending { quit_with_n, ctrl_d, ctrl_c, sigterm, sighup, sigquit };

struct EndingCase {
  EndingCase(Ending e, const char* n, int st) : ending(e), name(n), status(st) {}
  Ending ending;
  const char* name;
  int status;
  // Results
  bool edited = false;
  bool ended = false;
  ShellReport report;
  std::string screen;
};

void run_ending(EndingCase& c) {
  PtySession s(wrapped(at_xterm));
  Dialog d(s);
  if (c.ending == Ending::quit_with_n) {
    // A whole pass with an edited year, then N at the do-again wait.
    c.edited = d.type_at(0, "204" + left + left + "0\r") && d.answer(1, fields.size()) &&
               s.wait_for("  PRESS 'Y' TO CONTINUE") &&
               s.screen().find(" DATE: 2004 09 30") != std::string::npos;
    if (c.edited) {
      ASSERT_TRUE(s.wait_until_reading()) << s.screen();
      s.type("y");
      c.edited = s.wait_for("   PRESS 'Y' TO CONTINUE");
      ASSERT_TRUE(s.wait_until_reading()) << s.screen();
      s.type("y");
      c.edited = c.edited && s.wait_for("OR 'N' TO QUIT");
      s.type("n");
    }
  } else {
    // Half an edit at the fourth field: 7, Left, 8 shows as 87 only when the
    // editor moved the cursor.
    c.edited = d.answer(0, 3) && d.type_at(3, "7" + left + "8") &&
               s.wait_for_after("87", d.mark()) != std::string::npos;
    if (c.edited) {
      const pid_t pid = child_of(s.pid());
      switch (c.ending) {
        case Ending::ctrl_d:
          s.type(ctrl_u + "\x04");  // the line emptied, then the end of input
          break;
        case Ending::ctrl_c:
          s.type("\x03");
          break;
        case Ending::sigterm:
          kill(pid, SIGTERM);
          break;
        case Ending::sighup:
          kill(pid, SIGHUP);
          break;
        case Ending::sigquit:
          kill(pid, SIGQUIT);
          break;
        case Ending::quit_with_n:
          break;
      }
    }
  }
  c.ended = s.wait_for("status=", 10) && s.wait_exit() >= 0;
  c.report = shell_report(s.screen());
  c.screen = s.screen();
}

TEST_F(LineEditing, EveryEndingInTheMiddleOfAnEditRestoresTheSettings) {
  // A SIGINT ignored by whoever started the suite would stay ignored in the
  // sessions: the program keeps an ignored signal so.
  signal(SIGINT, SIG_DFL);
  std::vector<EndingCase> cases = {
      {Ending::quit_with_n, "N at the do-again wait", 0},
      {Ending::ctrl_d, "Ctrl-D on the emptied line", 1},
      {Ending::ctrl_c, "Ctrl-C", 128 + SIGINT},
      {Ending::sigterm, "SIGTERM", 128 + SIGTERM},
      {Ending::sighup, "SIGHUP", 128 + SIGHUP},
      {Ending::sigquit, "SIGQUIT", 128 + SIGQUIT},
  };
  std::vector<std::thread> threads;
  for (EndingCase& c : cases) threads.emplace_back(run_ending, std::ref(c));
  for (std::thread& t : threads) t.join();
  for (const EndingCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.edited) << c.screen;
    ASSERT_TRUE(c.ended) << c.screen;
    EXPECT_EQ(c.report.status_line, "status=" + std::to_string(c.status));
    EXPECT_TRUE(c.report.line_ended) << c.screen;
    EXPECT_FALSE(c.report.before.empty());
    EXPECT_EQ(c.report.before, c.report.after);
    if (c.ending == Ending::ctrl_d) {
      EXPECT_NE(c.screen.find("\r\nvelmorand: input ended\r\n"), std::string::npos) << c.screen;
    }
  }
}

// A pass whose first two replies are edited, answered up to N at the do-again
// wait; false when a prompt or a screen did not come. `shown(text)` waits
// until the program's output holds `text`.
bool edited_pass(PtySession& s, const std::function<bool(const std::string&)>& shown) {
  Dialog d(s);
  if (!d.type_at(0, "204" + left + left + "0\r") || !d.type_at(1, "x9" + home + del + "\r") ||
      !d.answer(2, fields.size()))
    return false;
  for (const char* wait : {"  PRESS 'Y' TO CONTINUE", "   PRESS 'Y' TO CONTINUE"}) {
    if (!shown(wait)) return false;
    if (!s.wait_until_reading()) return false;  // past the short pause
    s.type("y");
  }
  if (!shown("OR 'N' TO QUIT")) return false;
  s.type("n");
  return s.wait_for("status=");
}

// Waits up to ten seconds for the file at `path` to hold `text`.
bool file_holds(const std::string& path, const std::string& text) {
  for (int i = 0; i < 500; ++i) {
    std::ifstream in(path, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    if (content.find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

TEST_F(LineEditing, OutputToAPipeShowsThePromptOnceAndEndsTheLineAfterAKey) {
  // The terminal shows cat's copy of the output and the editor's drawing.
  PtySession s(wrapped(at_xterm + " | cat"));
  ASSERT_TRUE(edited_pass(s, [&](const std::string& text) { return s.wait_for(text); }))
      << s.screen();
  s.wait_exit();
  const std::string& out = s.screen();
  EXPECT_NE(out.find(" DATE: 2004 09 30"), std::string::npos) << out;
  // The output's rules: form feeds, each answered wait's line ended before it.
  EXPECT_EQ(out.find("\x1b[2J"), std::string::npos) << out;
  EXPECT_NE(out.find("\r\n  PRESS 'Y' TO CONTINUE\r\n\f DATE = "), std::string::npos) << out;
  EXPECT_NE(out.find("\r\n   PRESS 'Y' TO CONTINUE\r\n\f DATE = "), std::string::npos) << out;
  EXPECT_NE(out.find("OR 'N' TO QUIT\r\nstatus=0"), std::string::npos) << out;
  expect_shown(out, "ENTER YEAR", "2004");
  expect_shown(out, "ENTER MONTH", "9");
  expect_shown(out, "ENTER DAY", "30");
  EXPECT_EQ(line_after(out, "status="), first_line(out));
}

TEST_F(LineEditing, OutputToAFileLeavesTheDialogAndTheWaitsPromptsOnTheTerminal) {
  char path[] = "/tmp/velmorand-to-file-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  PtySession s(wrapped(at_xterm + " > " + path));
  // The month 13 first: the date group again, with its message.
  Dialog d(s);
  ASSERT_TRUE(d.answer(0, 1)) << s.screen();
  ASSERT_TRUE(d.type_at(1, "13\r")) << s.screen();
  ASSERT_TRUE(d.answer(2, 3)) << s.screen();
  ASSERT_TRUE(d.type_at(0, "\r")) << s.screen();
  ASSERT_TRUE(d.type_at(1, "9\r")) << s.screen();
  ASSERT_TRUE(d.answer(2, fields.size())) << s.screen();
  // Each wait's prompt comes to the terminal, and the screens to the file.
  for (const char* wait : {"  PRESS 'Y' TO CONTINUE", "   PRESS 'Y' TO CONTINUE"}) {
    ASSERT_TRUE(s.wait_for(wait) && file_holds(path, wait)) << s.screen();
    ASSERT_TRUE(s.wait_until_reading()) << s.screen();  // past the short pause
    s.type("y");
  }
  ASSERT_TRUE(s.wait_for("OR 'N' TO QUIT")) << s.screen();
  s.type("n");
  ASSERT_TRUE(s.wait_for("status=")) << s.screen();
  s.wait_exit();
  std::ifstream in(path, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(path);
  const std::string& out = s.screen();

  // The terminal: the dialog as without the redirection, each prompt once with
  // its reply, the message, every header, then the three waits' prompts on
  // lines of their own; none of the screens.
  std::vector<std::string> lines = rendered_lines(out);
  auto count = [&](const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
  };
  EXPECT_EQ(count(" Velmorand v5.4"), 1) << out;
  EXPECT_EQ(count("GMT OR TDT DATE:"), 2) << out;
  EXPECT_EQ(count("  MONTH MUST BE 1 TO 12"), 1) << out;
  for (const char* header : {"UT1 OR TDT TIME:", "DELTA T:", "LATITUDE:", "LONGITUDE:",
                             "TIME ZONE:", "DAY LIGHT SAVING TIME:"})
    EXPECT_EQ(count(header), 1) << header << "\n" << out;
  const auto yes_no = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.starts_with("  ENTER YES/NO (Y/N) [ N ] ? N");
  });
  ASSERT_NE(yes_no, lines.end()) << out;
  const std::vector<std::string> waits(yes_no + 1, yes_no + 4);
  EXPECT_EQ(waits, (std::vector<std::string>{"  PRESS 'Y' TO CONTINUE", "   PRESS 'Y' TO CONTINUE",
                                             "   PRESS 'Y' TO DO AGAIN, OR 'N' TO QUIT"}))
      << out;
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.starts_with(" DATE"); }),
            0)
      << out;
  expect_shown(out, "ENTER ZONE", "-5");
  expect_shown(out, "ENTER YES/NO", "N");
  EXPECT_EQ(line_after(out, "status="), first_line(out));

  // The file: the dialog's text without the replies (a reply's line is ended
  // at the terminal only), the message, and the screens.
  EXPECT_TRUE(file.starts_with("\f\n Velmorand v5.4\n")) << file;
  EXPECT_NE(file.find("] ?   MONTH MUST BE 1 TO 12\n\nGMT OR TDT DATE:\n"
                      "  ENTER YEAR (####) [ 2004 ] ?   ENTER MONTH  (##) [ 13 ] ?   "
                      "ENTER DAY    (##) [ 30 ] ? \nUT1 OR TDT TIME:\n"),
            std::string::npos)
      << file;
  EXPECT_NE(file.find("   PRESS 'Y' TO DO AGAIN, OR 'N' TO QUIT\n"), std::string::npos) << file;
  EXPECT_EQ(file.find("status="), std::string::npos);
}

TEST_F(LineEditing, ATerminalOfNoKnownTypeIsClearedWithAFormFeedAndStillEdits) {
  for (const std::string& run : {"TERM=dumb " + program, "env -u TERM " + program}) {
    SCOPED_TRACE(run);
    PtySession s(run + "; echo \"status=$?\"");
    Dialog d(s);
    ASSERT_TRUE(d.type_at(0, "204" + left + left + "0\r")) << s.screen();
    ASSERT_TRUE(d.type_at(1, "x9" + home + del + "\r")) << s.screen();
    ASSERT_TRUE(d.answer(2, fields.size())) << s.screen();
    ASSERT_TRUE(s.wait_for("  PRESS 'Y' TO CONTINUE")) << s.screen();
    ASSERT_TRUE(s.wait_until_reading()) << s.screen();
    s.type("y");
    ASSERT_TRUE(s.wait_for(" DATE = ")) << s.screen();
    const std::string& out = s.screen();
    EXPECT_TRUE(out.starts_with("\f\r\n Velmorand v5.4\r\n")) << out;
    EXPECT_NE(out.find(" DATE: 2004 09 30"), std::string::npos) << out;
    EXPECT_NE(out.find("  PRESS 'Y' TO CONTINUE\r\n\f DATE = "), std::string::npos) << out;
    // Neither the clearing nor the editor sent an escape sequence.
    EXPECT_EQ(out.find('\x1b'), std::string::npos) << out;
    expect_shown(out, "ENTER YEAR", "2004");
    expect_shown(out, "ENTER MONTH", "9");
  }
}

}  // namespace
}  // namespace velmorand::test
