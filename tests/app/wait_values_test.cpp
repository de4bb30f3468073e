// The values of the wait's options: the event and its offset, the offset, the
// late bound and the window's zone times. The offsets' limits and forms are
// the design's (-00:30, +1:15:00, at most 24 h either way; --late=S in whole
// seconds, 30 by default; --not-before=HH:MM).
#include "app/wait_values.hpp"

#include <gtest/gtest.h>

#include <string>

namespace velmorand {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

// The cut falls at the first sign that does not directly follow an '@'. In rising@-4-0:30 the
// minus after '@' stays with the event and the one after the 4 starts the offset, which keeps its
// sign.
TEST(WaitValues, TheEventAndItsOffsetApart) {
  struct Case {
    const char* value;
    const char* event;
    const char* offset;
  } cases[] = {
      {"set-00:30", "set", "-00:30"},
      {"rise+1:15:00", "rise", "+1:15:00"},
      {"civil_end", "civil_end", ""},
      {"rising@-4", "rising@-4", ""},  // the degrees' sign is no offset
      {"rising@-4-0:30", "rising@-4", "-0:30"},
      {"setting@+6+0:10", "setting@+6", "+0:10"},
      {"set-1:-30", "set", "-1:-30"},  // cut at the first sign: refused as an offset
      {"-0:30", "", "-0:30"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // The split itself refuses nothing: either part may come back empty, and a malformed offset is
    // passed on as it stands for read_wait_offset to judge.
    const WaitValueParts parts = split_wait_value(c.value);
    EXPECT_EQ(parts.event, c.event);
    EXPECT_EQ(parts.offset, c.offset);
  }
}

TEST(WaitValues, OffsetsTakenAndRefused) {
  struct Taken {
    const char* text;
    // The sign applies to the whole sum, not to the hours alone: -00:30 is -(0 * 3600 + 30 * 60) =
    // -1800. Hours may have extra leading zeros, so +007:05 is 7 * 3600 + 5 * 60 = 25500.
    long long seconds;
  } taken[] = {
      {"-00:30", -1800}, {"+1:15:00", 4500},    {"+0:00", 0},         {"-0:00:01", -1},
      {"+24:00", 86400}, {"-24:00:00", -86400}, {"+23:59:59", 86399}, {"+007:05", 25500},
  };
  for (const Taken& t : taken) {
    SCOPED_TRACE(t.text);
    const ValueReading<seconds> r = read_wait_offset(t.text);
    // ASSERT, not EXPECT: the next line dereferences the value, which must not happen when it is
    // empty.
    ASSERT_TRUE(r.value) << r.check;
    EXPECT_EQ(*r.value, seconds{t.seconds});
    EXPECT_EQ(r.check, "");
  }
  const std::string form = "the offset must be +H:MM or -H:MM:SS, as -00:30 or +1:15:00";
  // The limit is inclusive and counted to the second: +24:00 is taken above, +24:00:01 is refused.
  const std::string beyond = "the offset must be at most 24 hours either way";
  const std::string sixty = "minutes and seconds must be below 60";
  struct Refused {
    // A std::string, since the last case holds a NUL: as a C string it would end there and read as
    // the valid -0:30.
    std::string text;
    std::string check;
  } refused[] = {
      {"00:30", form},
      {"-30", form},
      {"-0:3", form},
      {"-0:300", form},
      {"-0:30:", form},
      {"-0:30:5", form},
      {"-0:30:00:00", form},
      {"--0:30", form},
      {"+ 0:30", form},
      {"+0:30 ", form},
      {"-0.5:00", form},
      {"-:30", form},
      {"+0:30x", form},
      {"", form},
      {"+", form},
      {"-0:3O", form},
      {"+24:00:01", beyond},
      {"-24:01", beyond},
      {"+25:00", beyond},
      {"+99999999999999999999999:00", beyond},  // beyond any integer: no overflow
      {"-0:60", sixty},
      {"+1:00:60", sixty},
      {std::string("-0:30\0", 6), form},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.text);
    const ValueReading<seconds> got = read_wait_offset(r.text);
    EXPECT_FALSE(got.value);
    EXPECT_EQ(got.check, r.check);
  }
}

TEST(WaitValues, LateBoundsAndZoneClocks) {
  EXPECT_EQ(default_late_bound, seconds{30});
  // The first entry's std::pair fixes the element type for the bare braces after it.
  for (auto [text, value] :
       {std::pair{"0", 0LL}, {"30", 30LL}, {"0007", 7LL}, {"31968000", 31968000LL}}) {
    SCOPED_TRACE(text);
    const ValueReading<seconds> r = read_late_bound(text);
    ASSERT_TRUE(r.value) << r.check;
    EXPECT_EQ(*r.value, seconds{value});
  }
  for (const char* text :
       {"", "-1", "+5", "1.5", "30s", " 30", "31968001", "99999999999999999999999"}) {
    SCOPED_TRACE(text);
    const ValueReading<seconds> r = read_late_bound(text);
    EXPECT_FALSE(r.value);
    // One text covers both a bad form and a number out of range, unlike the offset's three.
    EXPECT_EQ(r.check, "the late bound must be a whole number of seconds, 0 to 31968000");
  }

  // The value counts minutes from midnight: 23:59 is 23 * 60 + 59 = 1439. The hour may have one
  // digit, the minutes always need two.
  for (auto [text, value] :
       {std::pair{"07:00", 420}, {"7:00", 420}, {"00:00", 0}, {"23:59", 1439}, {"22:00", 1320}}) {
    SCOPED_TRACE(text);
    const ValueReading<minutes> r = read_zone_clock(text);
    ASSERT_TRUE(r.value) << r.check;
    EXPECT_EQ(*r.value, minutes{value});
  }
  // Stricter than the offset: a third hour digit is refused here (007:00), and so is 24:00.
  for (const char* text :
       {"", "24:00", "7", "7:0", "07:60", "007:00", "07:00:00", "-7:00", "7h00", "07:00 "}) {
    SCOPED_TRACE(text);
    const ValueReading<minutes> r = read_zone_clock(text);
    EXPECT_FALSE(r.value);
    EXPECT_EQ(r.check, "the time must be HH:MM, 00:00 to 23:59, as 07:00");
  }
}

}  // namespace
}  // namespace velmorand
