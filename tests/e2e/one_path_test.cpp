// The program and the tests take one path through a pass: the real program,
// run in pipe mode on the kept observations as successive passes of one run,
// writes exactly the screens that the writers give for the result the same
// dialogs and compute_pass leave, with the feet and waits between them.
#include <gtest/gtest.h>

#include "e2e/process.hpp"
#include "support/kept_observations.hpp"

namespace velmorand::test {
namespace {

TEST(OnePath, ProgramPagesAreTheWritersTextForTheKeptObservations) {
  const std::vector<Answers> passes = kept::all();
  std::string script;
  for (std::size_t k = 0; k < passes.size(); ++k)
    script += passes[k].script() + "Y\nY\n" + (k + 1 < passes.size() ? "Y\n" : "N\n");
  const ProcessResult r = run_program_piped(script);
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // The banner's clear, then per pass: the dialog and three screens.
  const std::vector<std::string> pages = pages_of(r.out);
  ASSERT_EQ(pages.size(), 1 + 4 * passes.size());

  const std::string feet[3] = {"\n  PRESS 'Y' TO CONTINUE", "\n   PRESS 'Y' TO CONTINUE",
                               "\n   PRESS 'Y' TO DO AGAIN, OR 'N' TO QUIT"};
  for (std::size_t k = 0; k < passes.size(); ++k) {
    // The result after the dialogs of passes 0..k, each followed by compute_pass:
    // the values carried from pass to pass are those of the run.
    const PassResult state = computed_pass(
        std::vector<Answers>(passes.begin(), passes.begin() + static_cast<long>(k) + 1));
    for (int n = 1; n <= 3; ++n) {
      const std::string& page = pages[1 + 4 * k + static_cast<std::size_t>(n)];
      const std::string want =
          screen_text(state, n) + feet[n - 1] + (n == 3 && k + 1 == passes.size() ? "\n" : "");
      EXPECT_EQ(page, want) << "pass " << k + 1 << ", screen " << n;
    }
  }
}

}  // namespace
}  // namespace velmorand::test
