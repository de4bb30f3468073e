#include "text/shown_value.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velmorand {
namespace {

// The byte sequences are those of the Unicode standard's table of well-formed
// UTF-8 (Unicode 15, section 3.9, table 3-7) and its edges.
TEST(ShownValue, ControlBytesAndBytesOutsideUtf8AreEscaped) {
  struct Case {
    std::string value;
    std::string shown;
  };
  const Case cases[] = {
      {"40:30.5N", "40:30.5N"},
      {"", ""},
      {"-12\xc2\xb0", "-12\xc2\xb0"},                                    // U+00B0, the degree sign
      {"\xe2\x82\xac\xf0\x9f\x8c\x9e", "\xe2\x82\xac\xf0\x9f\x8c\x9e"},  // U+20AC, U+1F31E
      {"\xef\xbf\xbf\xf4\x8f\xbf\xbf", "\xef\xbf\xbf\xf4\x8f\xbf\xbf"},  // U+FFFF, U+10FFFF
      {"a\nb", "a\\nb"},
      {"\r\t", "\\r\\t"},
      {std::string("\x00\x01\x1f\x7f", 4), "\\x00\\x01\\x1f\\x7f"},
      {"\x1b[2J", "\\x1b[2J"},                       // an escape sequence shows as text
      {"\xc2\x85\xc2\x9b", "\\xc2\\x85\\xc2\\x9b"},  // C1 controls U+0085, U+009B
      {"\xc2\xa0", "\xc2\xa0"},                      // U+00A0 is no control
      {"\xff\xfe", "\\xff\\xfe"},
      {"\x80", "\\x80"},                             // a continuation byte alone
      {"\xc0\xaf\xc1\xbf", "\\xc0\\xaf\\xc1\\xbf"},  // overlong forms of / and U+007F
      {"\xe0\x9f\xbf", "\\xe0\\x9f\\xbf"},           // overlong three-byte form
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate, U+D800
      {"\xf0\x8f\xbf\xbf", "\\xf0\\x8f\\xbf\\xbf"},  // overlong four-byte form
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // above U+10FFFF
      {"\xf5\x80", "\\xf5\\x80"},
      {"x\xe2\x82", "x\\xe2\\x82"},  // a sequence cut at the end
      {"\xe2\x82x", "\\xe2\\x82x"},  // and before an ASCII byte
      {"C:\\dir", "C:\\\\dir"},      // a backslash, so that the escapes read back
  };
  for (const Case& c : cases) EXPECT_EQ(shown_value(c.value), c.shown) << c.shown;
}

TEST(ShownValue, LongValuesAreCutAfterTheirFirstCharacters) {
  EXPECT_EQ(shown_value(std::string(64, '9')), std::string(64, '9'));
  EXPECT_EQ(shown_value(std::string(65, '9')), std::string(64, '9') + "...");
  EXPECT_EQ(shown_value("abcdef", 3), "abc...");
  // A character, escaped or not, counts as one: 64 of them, then the cut.
  std::string degrees;
  for (int k = 0; k < 100; ++k) degrees += "\xc2\xb0";
  EXPECT_EQ(shown_value(degrees), degrees.substr(0, 128) + "...");
  EXPECT_EQ(shown_value(std::string(1000000, '\n')), [] {
    std::string s;
    for (int k = 0; k < 64; ++k) s += "\\n";
    return s + "...";
  }());
  // Never more than 4 x 64 + 3 bytes, whatever the value.
  EXPECT_EQ(shown_value(std::string(1000000, '\xff')).size(), 4u * 64 + 3);
}

}  // namespace
}  // namespace velmorand
