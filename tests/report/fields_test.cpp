// The fields of a date as the reports write them: the year with at least
// four digits and its sign, magnitudes of 1e15 and more in the plain number
// form of src/text/number_format (1E+16, INF), the month and day with two.
#include "report/fields.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace velmorand::test {
namespace {

TEST(DateFieldText, SignDigitsAndThePlainFormOfLargeMagnitudes) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    std::size_t digits;
    const char* want;
  };
  const Case cases[] = {
      {2025, 4, "2025"},
      {500, 4, "0500"},
      {-44, 4, "-0044"},
      {-0.0, 4, "0000"},
      {12345, 4, "12345"},
      {999999999999999, 4, "999999999999999"},
      {1e15, 4, "1000000000000000"},
      {1e16, 4, "1E+16"},
      {-1e30, 4, "-1E+30"},
      {1.5e300, 4, "1.5E+300"},
      {inf, 4, "INF"},
      {-inf, 4, "-INF"},
      {std::nan(""), 4, "NAN"},
      {7, 2, "07"},
      {31, 2, "31"},
      {7, 1, "7"},
      {-44, 1, "-44"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(date_field_text(c.value, c.digits), c.want) << c.value << " " << c.digits;
}

}  // namespace
}  // namespace velmorand::test
