// The hour count, its inverse, the normal form of an hour and the minutes of
// a clock time.
#include <gtest/gtest.h>

#include "calendar/hour_count.h"

namespace obs {
namespace {

// The index is 24 times the days since 1960-01-01 plus the hour less one, because hours run from 1
// to 24: day 1, hour 1 gives 1 * 24 + 0 = 24 for January 2.
TEST(HourIndex, StartsAtHourOneOfTheFirstDay) {
  EXPECT_EQ(hour_index({1960, 1, 1, 1}), 0);
  EXPECT_EQ(hour_index({1960, 1, 1, 24}), 23);
  EXPECT_EQ(hour_index({1960, 1, 2, 1}), 24);
  EXPECT_EQ(hour_index({1961, 1, 1, 1}), 366 * 24);  // 1960 is a leap year
  EXPECT_EQ(hour_index({2000, 1, 1, 1}), 14610 * 24);
}

// Hour 24 of a day and hour 1 of the next must be neighbours, with no index skipped or shared, at
// ordinary month ends, at both kinds of February and at year ends.
TEST(HourIndex, NeighbouringHoursDifferByOneAcrossDaysMonthsAndYears) {
  struct Case {
    CalendarHour hour, next;
  };
  const Case cases[] = {
      {{2005, 1, 1, 10}, {2005, 1, 1, 11}},   {{2005, 1, 31, 24}, {2005, 2, 1, 1}},
      {{2005, 2, 28, 24}, {2005, 3, 1, 1}},   {{2004, 2, 28, 24}, {2004, 2, 29, 1}},
      {{2004, 2, 29, 24}, {2004, 3, 1, 1}},   {{2000, 12, 31, 24}, {2001, 1, 1, 1}},
      {{1999, 12, 31, 24}, {2000, 1, 1, 1}},  {{1960, 12, 31, 24}, {1961, 1, 1, 1}},
      {{1960, 2, 29, 24}, {1960, 3, 1, 1}},   {{1963, 12, 31, 24}, {1964, 1, 1, 1}},
      {{1964, 12, 31, 24}, {1965, 1, 1, 1}},  {{2059, 12, 31, 23}, {2059, 12, 31, 24}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hour_index(c.next), hour_index(c.hour) + 1) << date_hour_text(c.hour);
  }
}

TEST(HourIndex, CountsOnPastTheEndsOfADay) {
  // Hour 0 is hour 24 of the day before, hour 25 hour 1 of the next; a day
  // past its month's end is a day of the next month.
  EXPECT_EQ(hour_index({2005, 3, 1, 0}), hour_index({2005, 2, 28, 24}));
  EXPECT_EQ(hour_index({1961, 1, 1, 0}), hour_index({1960, 12, 31, 24}));
  // Counting back from hour 0, which is hour 24 of April 30, hours -1, -2 and -3 are its hours 23,
  // 22 and 21.
  EXPECT_EQ(hour_index({2005, 5, 1, -3}), hour_index({2005, 4, 30, 21}));
  EXPECT_EQ(hour_index({2005, 12, 31, 25}), hour_index({2006, 1, 1, 1}));
  EXPECT_EQ(hour_index({2005, 4, 31, 2}), hour_index({2005, 5, 1, 2}));
}

TEST(CalendarHour, IsTheInverseOfTheHourIndexOverTheWholeCentury) {
  const long first = hour_index({1960, 1, 1, 1});
  const long last = hour_index({2059, 12, 31, 24});
  // A step of 7 shares no factor with 24, so the samples pass through every hour of the day while
  // visiting only a seventh of the 876600 hours.
  for (long index = first; index <= last; index += 7) {
    const CalendarHour when = calendar_hour(index);
    // The ranges are checked as well as the round trip, since hour_index also accepts hours and
    // days outside their ranges: a result of hour 0 on March 1 would give the right index and
    // still be wrong.
    ASSERT_GE(when.hour, 1);
    ASSERT_LE(when.hour, 24);
    ASSERT_GE(when.month, 1);
    ASSERT_LE(when.month, 12);
    ASSERT_GE(when.day, 1);
    ASSERT_LE(when.day, month_length(when.year, when.month));
    ASSERT_EQ(hour_index(when), index) << index;
  }
}

TEST(CalendarHour, GivesTheDateAndHourOfAnIndex) {
  struct Case {
    long index;
    CalendarHour expected;
  };
  // Indexes below 0 need division that rounds down. For -1 the day is -1 and the remainder 23,
  // hence hour 24 of 1959-12-31; C++ division, which truncates toward zero, would give day 0 and
  // remainder -1.
  const Case cases[] = {
      {0, {1960, 1, 1, 1}},
      {23, {1960, 1, 1, 24}},
      {24, {1960, 1, 2, 1}},
      {(31 + 28) * 24 + 4, {1960, 2, 29, 5}},
      {366 * 24 - 1, {1960, 12, 31, 24}},
      {14610 * 24 + 59 * 24 + 23, {2000, 2, 29, 24}},
      {36160 * 24 + 365 * 24 - 1, {2059, 12, 31, 24}},
      {-1, {1959, 12, 31, 24}},
      {-(365 + 365) * 24, {1958, 1, 1, 1}},
      {-(3 * 365 + 366) * 24 - 1, {1955, 12, 31, 24}},  // back past the leap year 1956
  };
  for (const Case& c : cases) EXPECT_EQ(calendar_hour(c.index), c.expected) << c.index;
}

TEST(NormalHour, MovesHoursOutsideTheDayToTheDayBeforeOrAfter) {
  struct Case {
    CalendarHour hour, expected;
  };
  // The excess is carried through month and year ends: hour 36 of April 12 is 36 - 24 = 12 on
  // April 13, and hour 30 of 1999-12-31 is hour 6 of 2000-01-01.
  const Case cases[] = {
      {{2005, 3, 1, 0}, {2005, 2, 28, 24}},     {{2004, 3, 1, 0}, {2004, 2, 29, 24}},
      {{2000, 1, 1, 0}, {1999, 12, 31, 24}},    {{2005, 5, 1, -3}, {2005, 4, 30, 21}},
      {{2005, 8, 1, 0}, {2005, 7, 31, 24}},     {{2005, 5, 17, 0}, {2005, 5, 16, 24}},
      {{1961, 1, 1, 0}, {1960, 12, 31, 24}},    {{2005, 1, 31, 25}, {2005, 2, 1, 1}},
      {{1999, 12, 31, 30}, {2000, 1, 1, 6}},    {{2004, 2, 28, 25}, {2004, 2, 29, 1}},
      {{2004, 2, 29, 25}, {2004, 3, 1, 1}},     {{2005, 2, 28, 25}, {2005, 3, 1, 1}},
      {{2005, 4, 30, 25}, {2005, 5, 1, 1}},     {{2005, 4, 12, 36}, {2005, 4, 13, 12}},
      {{1955, 12, 31, 25}, {1956, 1, 1, 1}},    {{1956, 3, 1, 0}, {1956, 2, 29, 24}},
      {{2059, 12, 31, 25}, {2060, 1, 1, 1}},
      // In its day: as it is.
      {{2005, 1, 1, 24}, {2005, 1, 1, 24}},     {{2005, 1, 1, 1}, {2005, 1, 1, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(normal_hour(c.hour), c.expected) << date_hour_text(c.hour);
}

// The four cases are the hours on either side of each limit, the same span of years that full_year
// gives for two digits.
TEST(WithinTwoDigitYears, HoldsNineteenSixtyToTwentyFiftyNine) {
  EXPECT_FALSE(within_two_digit_years({1959, 12, 31, 24}));
  EXPECT_TRUE(within_two_digit_years({1960, 1, 1, 1}));
  EXPECT_TRUE(within_two_digit_years({2059, 12, 31, 24}));
  EXPECT_FALSE(within_two_digit_years({2060, 1, 1, 1}));
}

// Clock hours start at 0, unlike the hours 1 to 24 of a CalendarHour, so midnight at the start of
// 1960 is minute 0.
TEST(MinutesSince1960, CountsTheMinutesOfAClockTime) {
  EXPECT_EQ(minutes_since_1960(1960, 1, 1, 0, 0), 0);
  EXPECT_EQ(minutes_since_1960(1960, 1, 1, 0, 59), 59);
  EXPECT_EQ(minutes_since_1960(1960, 1, 1, 1, 0), 60);
  EXPECT_EQ(minutes_since_1960(1960, 1, 2, 0, 0), 1440);
  EXPECT_EQ(minutes_since_1960(1961, 1, 1, 0, 0), 366 * 1440);
  // 16437 is the days before 2005, 45 * 365 + 12 leap days, and 59 those of January and February.
  EXPECT_EQ(minutes_since_1960(2005, 3, 1, 23, 55), (16437L + 59) * 1440 + 23 * 60 + 55);
}

// The forms taking a CalendarHour must give the same texts as those taking separate numbers.
TEST(HourTexts, NameTheMonthTheDayAndTheHour) {
  const CalendarHour when{2005, 3, 1, 5};
  EXPECT_EQ(month_text(when), "2005-03");
  EXPECT_EQ(date_text(when), "2005-03-01");
  EXPECT_EQ(date_hour_text(when), "2005-03-01 hour 5");
}

}  // namespace
}  // namespace obs
