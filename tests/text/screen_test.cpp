/*
 * Checks how Screen counts columns, moves to a column and clears, by comparing its buffered text
 * and its column, which starts at 1.
 */
#include "text/screen.hpp"

#include <gtest/gtest.h>

namespace velmorand {
namespace {

TEST(Screen, TracksColumnsCountingTheDegreeSignOnce) {
  Screen s;
  s.write(" GHA  =189\xC2\xB0");
  // Ten ASCII characters and the two-byte degree sign fill 11 columns, so the next is 12; reaching
  // 25 then takes 13 blanks.
  EXPECT_EQ(s.column(), 12);
  s.move_to_column(25);
  EXPECT_EQ(s.column(), 25);
  EXPECT_EQ(s.text(), " GHA  =189\xC2\xB0" + std::string(13, ' '));
}

TEST(Screen, MoveToAColumnAlreadyPassedEndsTheLineFirst) {
  Screen s;
  s.write(std::string(30, 'x'));
  // The cursor is at column 31, past 25, hence the new line and 24 blanks.
  s.move_to_column(25);
  EXPECT_EQ(s.text(), std::string(30, 'x') + "\n" + std::string(24, ' '));
  Screen at;
  at.write(std::string(24, 'x'));
  at.move_to_column(25);  // already at column 25: nothing to write
  EXPECT_EQ(at.text(), std::string(24, 'x'));
}

TEST(Screen, ClearFormsAndTakeEmptyTheBuffer) {
  Screen pipe(ClearForm::form_feed);
  pipe.write("abc");
  pipe.clear();
  EXPECT_EQ(pipe.column(), 1);
  EXPECT_EQ(pipe.take(), "abc\f");
  EXPECT_EQ(pipe.text(), "");
  Screen term(ClearForm::terminal);
  term.clear();
  EXPECT_EQ(term.text(), "\x1b[H\x1b[2J");
}

}  // namespace
}  // namespace velmorand
