#include "text/number_grammar.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <regex>
#include <string>

namespace velmorand {
namespace {

TEST(NumericValue, ANumberAsAWholeOrNothing) {
  struct Case {
    const char* reply;
    double value;
  };
  const Case numbers[] = {
      {"12", 12},     {"-5", -5},     {".5", 0.5},   {"5.", 5},     {"+1.5E3", 1500},
      {"1d-2", 0.01}, {"1.5D2", 150}, {"2e3", 2000}, {"2E-1", 0.2}, {"-.25", -0.25},
      {"+7", 7},      {"0031", 31},   {"1e-999", 0}, {"-0", 0},     {"4.9e-324", 4.9e-324},
      {"2E+0", 2},
  };
  for (const Case& c : numbers) {
    std::optional<double> v = numeric_value(c.reply);
    ASSERT_TRUE(v.has_value()) << c.reply;
    EXPECT_EQ(*v, c.value) << c.reply;
  }
  // Letters, a second number, blanks or a comma inside, a lone sign, point or
  // exponent, other number forms, and magnitudes beyond a double's range.
  const char* refused[] = {"abc",    "nan",
                           "inf",    "-Infinity",
                           "0x10",   "0x1p3",
                           "2x4",    "2 4",
                           "24abc",  "1,5",
                           "- 5",    "-",
                           "+",      ".",
                           "1e",     "1e+",
                           "e5",     "2.5.3",
                           "1e5e",   "12abc",
                           "1.5E3.", "--5",
                           "5-",     "1e999",
                           "-1D400", "\xef\xbc\x91" /* full-width 1 */,
                           "5\t",    ""};
  for (const char* reply : refused) EXPECT_FALSE(numeric_value(reply).has_value()) << reply;
  EXPECT_FALSE(numeric_value(std::string(400, '9')).has_value());
}

// The numbers as the C library's strtod reads them, on the grammar written as
// a regular expression: the reference the scanner is held to.
std::optional<double> reference_value(const std::string& reply) {
  static const std::regex grammar(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([EeDd][+-]?[0-9]+)?)");
  if (!std::regex_match(reply, grammar)) return std::nullopt;
  std::string c_form = reply;
  for (char& c : c_form)
    if (c == 'D' || c == 'd') c = 'e';
  errno = 0;
  const double value = std::strtod(c_form.c_str(), nullptr);
  if (errno == ERANGE && std::isinf(value)) return std::nullopt;
  return value;
}

// Random short replies over the grammar's bytes and a few others: the same
// replies accepted, with the same double (bit for bit, the sign of zero too).
TEST(NumericValue, AgreesWithTheCLibrarysReadingOfTheGrammar) {
  const std::string alphabet = "0123456789+-.eEdDx 5";
  std::mt19937 random(20040930);
  std::uniform_int_distribution<std::size_t> length(0, 9), pick(0, alphabet.size() - 1);
  int accepted = 0;
  for (int n = 0; n < 100000; ++n) {
    std::string reply(length(random), ' ');
    for (char& c : reply) c = alphabet[pick(random)];
    const std::optional<double> want = reference_value(reply), got = numeric_value(reply);
    ASSERT_EQ(got.has_value(), want.has_value()) << '"' << reply << '"';
    if (!want) continue;
    ++accepted;
    ASSERT_EQ(std::signbit(*got), std::signbit(*want)) << reply;
    ASSERT_EQ(*got, *want) << reply;
  }
  EXPECT_GT(accepted, 1000);  // the alphabet reaches the accepted forms too
  // Near and beyond the ends of the range, by the same reference.
  for (const char* reply :
       {"1.7976931348623157e308", "1.7976931348623159e308", "179769313486231580793728971405301e276",
        "2.2250738585072011e-308", "2.4703282292062328e-324", "2.4703282292062327e-324",
        "-2.4703282292062327e-324", "-1e-400", "1d-320", "-0.0e-999999", "1e-2147483649",
        "1e2147483648", "-1e18446744073709551616", "1e-18446744073709551617"}) {
    const std::optional<double> want = reference_value(reply), got = numeric_value(reply);
    ASSERT_EQ(got.has_value(), want.has_value()) << reply;
    if (!want) continue;
    EXPECT_EQ(std::signbit(*got), std::signbit(*want)) << reply;
    EXPECT_EQ(*got, *want) << reply;
  }
}

// Texts far longer than any double needs, each read in one linear scan. The
// values are exact decimal arithmetic: 1 followed by a million zeros times
// 10^-1000000 is 1; a million nines is beyond range; a point, a million zeros
// and a 1 is 10^-1000001, below the smallest double.
TEST(NumericValue, MegabyteTextsReadAsTheirExactValues) {
  const std::string zeros(1000000, '0');
  EXPECT_EQ(numeric_value("1" + zeros + "e-1000000"), 1.0);
  EXPECT_EQ(numeric_value("0." + zeros + "15e1000001"), 1.5);
  EXPECT_EQ(numeric_value(std::string(1000000, '9')), std::nullopt);
  const std::optional<double> tiny = numeric_value("-." + zeros + "1");
  ASSERT_TRUE(tiny.has_value());
  EXPECT_EQ(*tiny, 0);
  EXPECT_TRUE(std::signbit(*tiny));
  EXPECT_EQ(numeric_value("2e" + zeros + "3"), 2000.0);  // leading zeros of an exponent
  EXPECT_EQ(numeric_value("2e" + std::string(1000000, '7')), std::nullopt);
  EXPECT_EQ(numeric_value("2e-" + std::string(1000000, '7')), 0.0);
  EXPECT_EQ(numeric_value(zeros + "x"), std::nullopt);
}

// The scanner's pieces: what each takes and where it leaves the cursor.
TEST(NumberScanner, TakesTheLongestPieceOrNothing) {
  struct Case {
    const char* text;
    bool signed_form, with_exponent;
    const char* number;  // what take_number takes
    const char* rest;    // what is left
  };
  const Case cases[] = {
      {"40:30N", true, false, "40", ":30N"}, {"-.5e3x", true, true, "-.5e3", "x"},
      {"-.5e3x", true, false, "-.5", "e3x"}, {"-.5e3x", false, true, "", "-.5e3x"},
      {"1e+N", true, true, "1", "e+N"},      {"5.N", false, false, "5.", "N"},
      {"+.N", true, false, "", "+.N"},       {"1.2.3", true, true, "1.2", ".3"},
      {"1D-2d", true, true, "1D-2", "d"},    {"", true, true, "", ""},
  };
  for (const Case& c : cases) {
    NumberScanner scan(c.text);
    EXPECT_EQ(scan.take_number(c.signed_form, c.with_exponent), c.number) << c.text;
    EXPECT_EQ(scan.rest(), c.rest) << c.text;
  }
  NumberScanner scan("12ab\xc3\xa9");
  EXPECT_EQ(scan.take_digits(), "12");
  EXPECT_EQ(scan.take_digits(), "");
  EXPECT_FALSE(scan.take('b'));
  EXPECT_EQ(scan.take_letter(), 'a');
  EXPECT_EQ(scan.take_letter(), 'b');
  EXPECT_EQ(scan.take_letter(), std::nullopt);  // a letter beyond ASCII is no letter
  EXPECT_FALSE(scan.at_end());
}

}  // namespace
}  // namespace velmorand
