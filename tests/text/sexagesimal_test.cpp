#include "text/sexagesimal.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace velmorand {
namespace {

using Writer = std::function<void(Screen&, double, int, int)>;

std::string text_of(const Writer& writer, double v, int w, int d) {
  Screen s;
  writer(s, v, w, d);
  return s.text();
}

// Degrees, minutes and seconds rounded at the last place shown, the carry
// into the minutes and degrees, the sign and the widths.
TEST(Sexagesimal, RoundingCarriesSignsAndWidths) {
  struct Case {
    Writer writer;
    double value;
    int w, d;
    const char* text;
  };
  const Case cases[] = {
      {write_dms, 10.5, 2, 1,
       " 10\xC2\xB0"
       "30'00.0\""},
      {write_dms, 12 + 58 / 60.0 + 59.7 / 3600, 3, 0,
       "  12\xC2\xB0"
       "59'00\""},
      {write_dms, 12 + 59 / 60.0 + 59.7 / 3600, 3, 0,
       "  13\xC2\xB0"
       "00'00\""},
      {write_dm, -0.5, 2, 1,
       "- 0\xC2\xB0"
       "30.0'"},
      {write_dm, 0.25, 0, 2, " 15.00'"},
      {write_dm, 189.9999, 3, 1,
       " 190\xC2\xB0"
       "00.0'"},  // minutes rounding to 60 carry
      {write_signed_hms, -0.25, 2, 1, "- 0:15:00.0"},
      {write_signed_hms, 12.638210, 2, 3, " 12:38:17.556"},
      {write_hms, -1.5, 2, 0, " 1:30:00"},
      {write_hms, 23.99999, 2, 0, "24:00:00"},  // seconds carry into minutes and hours
      {write_dms, 5.0 + 9.97 / 3600, 2, 1,
       "  5\xC2\xB0"
       "00'10.0\""},  // 9.97 takes the two-digit mask
      {write_dms, 100, 2, 1,
       " %100\xC2\xB0"
       "00'00.0\""},  // too wide for w
  };
  for (const Case& c : cases)
    EXPECT_EQ(text_of(c.writer, c.value, c.w, c.d), c.text)
        << c.value << " (" << c.w << ", " << c.d << ")";
}

TEST(Sexagesimal, AbsurdValuesNeitherCrashNorLoop) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan_value = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(text_of(write_dms, nan_value, 3, 1), " %NAN\xC2\xB0%NAN'%NAN\"");
  EXPECT_EQ(text_of(write_dm, -inf, 2, 2), "-%INF\xC2\xB0%NAN'");
  EXPECT_EQ(text_of(write_signed_hms, -0.0, 2, 0), "  0:00:00");
  EXPECT_EQ(text_of(write_hms, 1e300, 2, 0), "%1" + std::string(300, '0') + ":00:00");
  EXPECT_EQ(text_of(write_dm, 1e-300, 0, 2), " 00.00'");
}

}  // namespace
}  // namespace velmorand
