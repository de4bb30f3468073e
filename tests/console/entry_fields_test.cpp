#include "console/entry_fields.hpp"

#include <gtest/gtest.h>

#include "console/line_input.hpp"
#include "console/scripted_console.hpp"

namespace velmorand {
namespace {

TEST(TrimmedReply, BlanksAndTabsBeforeBlanksAfter) {
  EXPECT_EQ(trimmed_reply(" \t 12  "), "12");
  EXPECT_EQ(trimmed_reply("   "), "");
  EXPECT_EQ(trimmed_reply("N\t"), "N\t");  // only blanks are removed after the reply
}

// Runs one numeric field on `value` with the given input; returns the output.
std::string number_field(double& value, const std::string& input) {
  ScriptedConsole console(input);
  read_number_field(console, value);
  return console.output();
}

TEST(ReadNumberField, ShowsTheRoundedDefaultAndReadsTheReply) {
  double value = 2004;
  EXPECT_EQ(number_field(value, "1987\n"), " [ 2004 ] ? 1987\n");
  EXPECT_EQ(value, 1987);

  value = -5;
  EXPECT_EQ(number_field(value, "\n"), " [-5 ] ? \n");
  EXPECT_EQ(value, -5);

  value = 1.23456789;  // Enter alone keeps the default rounded to six decimals
  number_field(value, "   \n");
  EXPECT_EQ(value, 1.234568);

  value = -0.25;  // halves of the sixth decimal round up, also for negative values
  number_field(value, "\n");
  EXPECT_EQ(value, -0.25);
  value = -4e-7;
  number_field(value, "\n");
  EXPECT_EQ(value, 0);
  value = 1e303;  // no sixth decimal to round
  number_field(value, "\n");
  EXPECT_EQ(value, 1e303);
}

TEST(ReadNumberField, AnythingButANumberIsRefusedAndReadAgain) {
  double value = 1;
  EXPECT_EQ(number_field(value, "1e999\nabc\n  7  \n"),
            " [ 1 ] ? 1e999\nRedo from start\n? abc\nRedo from start\n?   7  \n");
  EXPECT_EQ(value, 7);
  // An empty reply after a refusal keeps the default.
  EXPECT_EQ(number_field(value, "24abc\n\n"), " [ 7 ] ? 24abc\nRedo from start\n? \n");
  EXPECT_EQ(value, 7);
}

TEST(ReadNumberField, EndOfInputThrows) {
  double value = 1;
  ScriptedConsole console("");
  EXPECT_THROW(read_number_field(console, value), InputEnded);
}

TEST(ReadNumberField, LongAndBinaryRepliesAreKeptToTheLimit) {
  double value = 3;
  std::string junk;
  for (int c = 1; c < 256; ++c)
    if (c != '\n') junk.push_back(static_cast<char>(c));
  std::string out = number_field(value, junk + "\n5\n");
  EXPECT_EQ(value, 5);                                                        // the junk is refused
  EXPECT_NE(out.find(junk + "\nRedo from start\n? 5\n"), std::string::npos);  // echoed as read

  value = 3;
  std::string long_line(5000, '7');
  out = number_field(value, long_line + "\n2\n");
  // 1000 sevens are kept: beyond a double's range, so refused, then 2.
  EXPECT_NE(out.find(std::string(1000, '7') + "\nRedo from start\n? 2\n"), std::string::npos);
  EXPECT_EQ(out.find(std::string(1001, '7')), std::string::npos);
  EXPECT_EQ(value, 2);
}

TEST(ReadTextField, KeepsOrReplacesWithoutChangingCase) {
  ScriptedConsole console("  s \n\nXyz\n");
  std::string text = "N";
  read_text_field(console, text);
  EXPECT_EQ(text, "s");
  read_text_field(console, text);
  EXPECT_EQ(text, "s");
  read_text_field(console, text);
  EXPECT_EQ(text, "Xyz");
  EXPECT_EQ(console.output(),
            " [ N ] ? "
            "  s \n"
            " [ s ] ? \n"
            " [ s ] ? Xyz\n");
}

TEST(Waits, PipedLinesAnswerWithTheirFirstAcceptedKey) {
  // Lines without Y or y are ignored; "n" does not answer a continue wait.
  ScriptedConsole console("n\nabc\nxyY\nN\n");
  continue_wait(console, "  PRESS 'Y' TO CONTINUE");
  EXPECT_FALSE(do_again_wait(console, "AGAIN"));
  EXPECT_EQ(console.output(), "  PRESS 'Y' TO CONTINUEAGAIN");

  ScriptedConsole again("zz\ny\n");
  EXPECT_TRUE(do_again_wait(again, ""));
  ScriptedConsole ended("zz\n");
  EXPECT_FALSE(do_again_wait(ended, ""));  // end of input counts as N
  ScriptedConsole cut("q");
  EXPECT_THROW(continue_wait(cut, ""), InputEnded);
}

TEST(LineInput, LineEndsAndLimits) {
  std::string data = "a\r\nb\n\nlast";
  std::size_t pos = 0;
  LineInput in([&](char* buf, std::size_t n) {
    std::size_t k = std::min<std::size_t>(n, std::min<std::size_t>(3, data.size() - pos));
    data.copy(buf, k, pos);
    pos += k;
    return k;
  });
  EXPECT_EQ(in.read_line(10), "a");
  EXPECT_EQ(in.read_line(10), "b");
  EXPECT_EQ(in.read_line(10), "");
  EXPECT_EQ(in.read_line(2), "la");  // a last line without a line end counts
  EXPECT_FALSE(in.read_line(10).has_value());
}

}  // namespace
}  // namespace velmorand
