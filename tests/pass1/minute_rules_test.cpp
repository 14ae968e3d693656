// The minute rules of abbreviated input under cutoffs 0, 40 and 50.
#include <gtest/gtest.h>

#include <string>

#include "pass1/minute_rules.h"

namespace obs {
namespace {

// Runs timestamps through apply_minute_rules, which takes the text by reference, may rewrite it in
// place and returns a verdict. The table test gives each row a fresh string together with its own
// cutoff and previous timestamp, so no row depends on the one before it. The rewritten text is
// compared only where the verdict is keep. A separate test covers a time that becomes a duplicate
// only through being moved.
struct Case {
  const char* timestamp;
  // Under a cutoff above 0, the first minute that moves to the next hour: 1050 becomes 1100 under
  // 50, while 1045 is dropped.
  int cutoff;
  // Twelve zeros equal no timestamp in the table, so rows with that value cannot be dropped as
  // repeats.
  const char* previous;
  // Under cutoff 0 the minute decides before the month is read: 2005O1011055, with a letter O, is
  // a drop, and only with minute 00 is it unreadable. Under cutoff 50 the same 1055 text is
  // unreadable.
  MinuteVerdict verdict;
  const char* result;  // the timestamp afterwards (for keep)
};

TEST(MinuteRules, KeepDropOrRewrite) {
  // A move out of hour 23 stops at hour 24 of the same day, but a move out of hour 24 gives hour 1
  // of the next day. So 200502282456 becomes 1 March 0100, and in the leap year 2004 it becomes 29
  // February 0100.
  const Case cases[] = {
      // Cutoff 0: whole hours only, as read, and not the previous timestamp again.
      {"200501010000", 0, "000000000000", MinuteVerdict::keep, "200501010000"},
      {"200501010020", 0, "200501010000", MinuteVerdict::drop, ""},
      {"200501010100", 0, "200501010000", MinuteVerdict::keep, "200501010100"},
      {"200501010100", 0, "200501010100", MinuteVerdict::drop, ""},
      {"2005O1011055", 0, "000000000000", MinuteVerdict::drop, ""},
      {"2005O1011000", 0, "000000000000", MinuteVerdict::unreadable, ""},
      {"200513011000", 0, "000000000000", MinuteVerdict::unreadable, ""},
      // Cutoff 50: minute 0 stays, 50 to 59 go to the next hour, the others are dropped.
      {"200501011000", 50, "000000000000", MinuteVerdict::keep, "200501011000"},
      {"200501011055", 50, "000000000000", MinuteVerdict::keep, "200501011100"},
      {"200501011050", 50, "000000000000", MinuteVerdict::keep, "200501011100"},
      {"200501011100", 50, "200501011100", MinuteVerdict::drop, ""},
      {"200501011045", 50, "000000000000", MinuteVerdict::drop, ""},
      {"200501011030", 50, "000000000000", MinuteVerdict::drop, ""},
      {"200501012356", 50, "000000000000", MinuteVerdict::keep, "200501012400"},
      {"200502282456", 50, "000000000000", MinuteVerdict::keep, "200503010100"},
      {"200402282456", 50, "000000000000", MinuteVerdict::keep, "200402290100"},
      {"200512312456", 50, "000000000000", MinuteVerdict::keep, "200601010100"},
      {"196012312456", 50, "000000000000", MinuteVerdict::keep, "196101010100"},
      {"2005O1011055", 50, "000000000000", MinuteVerdict::unreadable, ""},
      {"20050101105X", 50, "000000000000", MinuteVerdict::unreadable, ""},
      {"200500011000", 50, "000000000000", MinuteVerdict::unreadable, ""},
      {"200513011045", 50, "000000000000", MinuteVerdict::unreadable, ""},
      // Years of other than four digits are written by the integer edit.
      {"099912312456", 50, "000000000000", MinuteVerdict::keep, "100001010100"},
      {"000101010055", 50, "000000000000", MinuteVerdict::keep, "   101010100"},
      {"999912312456", 50, "000000000000", MinuteVerdict::keep, "****01010100"},
      {"-99901011055", 50, "000000000000", MinuteVerdict::keep, "-99901011100"},
      {"   501011055", 50, "000000000000", MinuteVerdict::keep, "   501011100"},
      // Days, hours and minutes outside the calendar; hour 24 is the end of its day.
      {"200503320000", 0, "000000000000", MinuteVerdict::impossible, ""},
      {"200501002400", 0, "000000000000", MinuteVerdict::impossible, ""},
      {"200501012500", 0, "000000000000", MinuteVerdict::impossible, ""},
      {"200501012400", 0, "000000000000", MinuteVerdict::keep, "200501012400"},
      {"200402290000", 0, "000000000000", MinuteVerdict::keep, "200402290000"},
      {"20050101 X00", 0, "000000000000", MinuteVerdict::keep, "20050101 X00"},  // left to the decoder
      {"200503321055", 50, "000000000000", MinuteVerdict::impossible, ""},
      {"200502291020", 50, "000000000000", MinuteVerdict::impossible, ""},
      {"200501012555", 50, "000000000000", MinuteVerdict::impossible, ""},
      {"200501011060", 50, "000000000000", MinuteVerdict::impossible, ""},
      {"200501012455", 50, "000000000000", MinuteVerdict::keep, "200501020100"},
      // Cutoff 40: minute 40 already moves.
      {"200501011040", 40, "000000000000", MinuteVerdict::keep, "200501011100"},
      {"200501011039", 40, "000000000000", MinuteVerdict::drop, ""},
  };
  for (const Case& c : cases) {
    // A copy, because the call may rewrite it; the row keeps the text as read for the failure
    // message.
    std::string timestamp = c.timestamp;
    EXPECT_EQ(apply_minute_rules(timestamp, c.cutoff, c.previous), c.verdict)
        << c.timestamp << " cutoff " << c.cutoff;
    if (c.verdict == MinuteVerdict::keep) {
      EXPECT_EQ(timestamp, c.result) << c.timestamp;
    }
  }
}

// The comparison with the previous timestamp has to come after the move: 1055 as read differs from
// 1100, and only the moved time equals it.
TEST(MinuteRules, MovedMinuteThatMeetsThePreviousTimestampIsDropped) {
  std::string timestamp = "200501011055";
  EXPECT_EQ(apply_minute_rules(timestamp, 50, "200501011100"), MinuteVerdict::drop);
}

}  // namespace
}  // namespace obs
