// The real program driven from a script: its whole input piped in.
#include <gtest/gtest.h>

#include "e2e/process.hpp"

namespace velmorand::test {
namespace {

const std::string one_pass =
    "2004\n9\n30\n12\n0\n0\nU\n64.57\n40\n0\nN\n75\n0\nW\n-5\nN\ny\ny\nn\n";

TEST(Pipe, OnePassWritesBannerDialogAndThreeScreensAndExitsZero) {
  ProcessResult r = run_program_piped(one_pass);
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.out.starts_with("\f\n Velmorand v5.4\n September 30, 2004\n"));
  // Every default in brackets and every reply echoed after "? ".
  EXPECT_NE(r.out.find("  ENTER YEAR (####) ["), std::string::npos);
  EXPECT_NE(r.out.find("  ENTER SECONDS (####.#) [ 65 ] ? 64.57\n"), std::string::npos);
  EXPECT_NE(r.out.find("  ENTER ZONE, -W,+E (##) [-5 ] ? -5\n"), std::string::npos);
  EXPECT_NE(r.out.find("  ENTER YES/NO (Y/N) [ N ] ? N\n\f DATE: 2004 09 30"), std::string::npos);
  EXPECT_NE(r.out.find("  PRESS 'Y' TO CONTINUE\f DATE = "), std::string::npos);
  EXPECT_NE(r.out.find("   PRESS 'Y' TO CONTINUE\f DATE = "), std::string::npos);
  EXPECT_TRUE(r.out.ends_with("\n\n   PRESS 'Y' TO DO AGAIN, OR 'N' TO QUIT\n"));
  std::size_t form_feeds = 0;
  for (char c : r.out) form_feeds += c == '\f';
  EXPECT_EQ(form_feeds, 4u);  // the banner's clear and one per screen
}

TEST(Pipe, InputCutAfterTheLatitudeGroupExitsOne) {
  std::size_t cut = 0;
  for (int n = 0; n < 11; ++n) cut = one_pass.find('\n', cut) + 1;
  ProcessResult r = run_program_piped(one_pass.substr(0, cut));
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "velmorand: input ended\n");
  EXPECT_TRUE(r.out.ends_with("(###) [ 75 ] ? \n"));
}

TEST(Pipe, JunkLongLinesAndEveryCutNeverCrashOrHang) {
  std::string junk;
  for (int c = 1; c < 256; ++c) junk.push_back(static_cast<char>(c));
  for (const std::string& input :
       {std::string(5000, '9') + "\n" + one_pass, junk + "\n" + one_pass, junk, std::string()}) {
    ProcessResult r = run_program_piped(input);
    ASSERT_TRUE(r.exited) << "signal " << r.signal << (r.timed_out ? " (timed out)" : "");
    EXPECT_TRUE(r.status == 0 || r.status == 1);
  }
  for (std::size_t cut = 0; cut < one_pass.size(); cut += 3) {
    ProcessResult r = run_program_piped(one_pass.substr(0, cut));
    ASSERT_TRUE(r.exited) << cut;
    // The last "y" reached, even without its line end, leaves only the do-again
    // wait, where the end of input counts as N.
    EXPECT_EQ(r.status, cut >= one_pass.size() - 3 ? 0 : 1) << cut;
  }
}

}  // namespace
}  // namespace velmorand::test
