// The Sun block's words: the frame title and the declination's letter.
#include "screens/sun_report.hpp"

#include <gtest/gtest.h>

#include "support/observation_fixture.hpp"

namespace velmorand::test {
namespace {

TEST(SunBlock, TitleAndDeclinationLetters) {
  EXPECT_EQ(declination_letter(Hemisphere::north), "N");
  EXPECT_EQ(declination_letter(Hemisphere::south), "S");
  // A declination of exactly 0 is north; the smallest negative one is south.
  SunPlace zero;
  zero.sun_dec_deg = 0;
  zero.sun_dec_hemisphere = Hemisphere::north;
  Screen screen;
  write_sun_block(screen, zero, 1);
  std::vector<std::string> lines = lines_of(screen.take());
  EXPECT_EQ(lines[0], "  SUN, APPARENT GEOCENTRIC, REFERRED TO TRUE EQUINOX & EQUATOR OF DATE:");
  EXPECT_EQ(lines[3], " DEC  =   0\u00b000'00.0\"N,    0\u00b000.00'N, +- 0.05' ARC, 3\" ARC");
  SunPlace south = zero;
  south.sun_dec_deg = -1e-9;
  south.sun_dec_hemisphere = Hemisphere::south;
  write_sun_block(screen, south, 1);
  lines = lines_of(screen.take());
  EXPECT_EQ(lines[3], " DEC  = - 0\u00b000'00.0\"S,  - 0\u00b000.00'S, +- 0.05' ARC, 3\" ARC");
}

}  // namespace
}  // namespace velmorand::test
