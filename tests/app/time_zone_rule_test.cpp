// The rule form of TZ against the grammar of POSIX (XBD 8.3, the TZ
// variable) with the extensions of RFC 8536 section 3.3.1 that glibc reads.
#include "app/time_zone_rule.hpp"

#include <gtest/gtest.h>

namespace velmorand {
namespace {

TEST(TimeZoneRule, TheFormsOfPosixAndRfc8536AreRulesAndNothingElseIs) {
  const char* rules[] = {
      "UTC0",
      "EST5",
      "EST+5",
      "JST-9",
      "EST5EDT",   // the rule from the system's default
      "EST5EDT,",  // the same, as glibc reads a lone comma
      "EST5EDT4",  // the dst offset given
      "EST5EDT,M3.2.0,M11.1.0",
      "EST5EDT,M3.2.0/2,M11.1.0/2:00:00",
      "CET-1CEST,M3.5.0,M10.5.0/3",
      "NZST-12NZDT,M9.5.0,M4.1.0/3",
      "<+0530>-5:30",
      "<-03>3<-02>,M3.5.0/-2,M10.5.0/-1",  // negative rule times (RFC 8536)
      "<+1245>-12:45<+1345>,M9.5.0/2:45,M4.1.0/3:45",
      "AAA3BBB,J60/167,300/-167:59:59",  // Julian days, and times up to 167 hours
      "XXX-24:59:59",
      "EST05:00:00",
  };
  for (const char* tz : rules) EXPECT_TRUE(is_time_zone_rule(tz)) << tz;
  const char* not_rules[] = {
      "",
      "Foo",                         // no offset
      "ES5",                         // a name of two letters
      "<AB>5",                       // a quoted name of two characters
      "<ABC5",                       // a quoted name not closed
      "E5T5",                        // a digit inside an unquoted name
      "EST25",                       // hours beyond 24
      "EST5:60",                     // minutes beyond 59
      "EST5:5:5:5",                  // a fourth part
      "EST123",                      // three digits of hours
      "EST5EDT,M3.2.0",              // half a rule
      "EST5EDT,M13.2.0,M11.1.0",     // month 13
      "EST5EDT,M3.6.0,M11.1.0",      // week 6
      "EST5EDT,M3.2.7,M11.1.0",      // weekday 7
      "EST5EDT,M0.2.0,M11.1.0",      // month 0
      "EST5EDT,J0,J100",             // Julian day 0
      "EST5EDT,366,100",             // a zero-based day beyond 365
      "EST5EDT,M3.2.0/168,M11.1.0",  // a rule time beyond 167 hours
      "EST5EDT,M3.2.0,M11.1.0,",     // something after the rule
      "EST5EDT,M3.2.0,M11.1.0 ",
      "UTC0 ",
      "EST5!",                    // not a dst name
      "Europe/London",            // a file's name, not a rule
      "EST5EDT,M3.2.0/,M11.1.0",  // a slash without a time
  };
  for (const char* tz : not_rules) EXPECT_FALSE(is_time_zone_rule(tz)) << tz;
}

}  // namespace
}  // namespace velmorand
