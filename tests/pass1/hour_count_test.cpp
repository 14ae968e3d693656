// The hour count, its inverse, and the day and month moves of pass 1.
#include <gtest/gtest.h>

#include "pass1/hour_count.h"
#include "pass1/hour_sequencer.h"

namespace obs {
namespace {

// Years are the two-digit years of the records: 60 to 99 come first, 0 to 59 follow, so 99-12-31
// 23 and 0-1-1 0 must be neighbours although the year number falls. Each row starts from the
// earlier hour.
TEST(HourIndex, NeighbouringHoursDifferByOneAcrossDaysMonthsAndYears) {
  struct Case {
    int year, month, day, hour;  // an hour
    int next_year, next_month, next_day, next_hour;  // the hour after it
  };
  // The last row stays inside year 59 because the count ends there: year 60 is its first year, so
  // 59-12-31 23 has no following hour to compare with.
  const Case cases[] = {
      {5, 1, 1, 10, 5, 1, 1, 11},     {5, 1, 31, 23, 5, 2, 1, 0},    {5, 2, 28, 23, 5, 3, 1, 0},
      {4, 2, 28, 23, 4, 2, 29, 0},    {4, 2, 29, 23, 4, 3, 1, 0},    {0, 12, 31, 23, 1, 1, 1, 0},
      {99, 12, 31, 23, 0, 1, 1, 0},   {60, 12, 31, 23, 61, 1, 1, 0}, {60, 2, 29, 23, 60, 3, 1, 0},
      {63, 12, 31, 23, 64, 1, 1, 0},  {64, 12, 31, 23, 65, 1, 1, 0}, {59, 12, 31, 22, 59, 12, 31, 23},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hour_index(c.next_year, c.next_month, c.next_day, c.next_hour),
              hour_index(c.year, c.month, c.day, c.hour) + 1)
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour;
  }
}

TEST(HourIndex, HourTwentyFourIsHourZeroOfTheNextDay) {
  EXPECT_EQ(hour_index(5, 2, 28, 24), hour_index(5, 3, 1, 0));
  EXPECT_EQ(hour_index(60, 12, 31, 24), hour_index(61, 1, 1, 0));
  // A negative hour counts back from midnight: -3 on 1 May is 24 - 3 = 21 on 30 April, so callers
  // may subtract a time zone without first fixing the date.
  EXPECT_EQ(hour_index(5, 5, 1, -3), hour_index(5, 4, 30, 21));
}

TEST(HourIndex, YearsOfTheCenturyFollowEachOther) {
  // 1960 is a leap year like every year divisible by 4.
  EXPECT_EQ(hour_index(61, 1, 1, 0) - hour_index(60, 1, 1, 0), 366 * 24);
  EXPECT_EQ(hour_index(62, 1, 1, 0) - hour_index(61, 1, 1, 0), 365 * 24);
  EXPECT_EQ(hour_index(1, 1, 1, 0) - hour_index(0, 1, 1, 0), 366 * 24);
  // Plain subtraction of the years would give -99 here; the count has to give the 8760 hours of
  // 1999.
  EXPECT_EQ(hour_index(0, 1, 1, 0) - hour_index(99, 1, 1, 0), 365 * 24);
}

TEST(HourAtIndex, IsTheInverseOfTheHourIndexOverTheWholeCentury) {
  const int first = hour_index(60, 1, 1, 0);
  const int last = hour_index(59, 12, 31, 23);
  // The step of 7 shares no factor with 24, so the samples pass through every hour of the day
  // while visiting only a seventh of the 876600 hours.
  for (int index = first; index <= last; index += 7) {
    const CalendarHour when = hour_at_index(index);
    ASSERT_GE(when.hour, 0);
    ASSERT_LE(when.hour, 23);
    ASSERT_GE(when.month, 1);
    ASSERT_LE(when.month, 12);
    ASSERT_GE(when.day, 1);
    ASSERT_LE(when.day, month_length(when.year, when.month));
    // The range checks above alone would accept a wrong but plausible date; the round trip pins it
    // to the one index.
    ASSERT_EQ(hour_index(when.year, when.month, when.day, when.hour), index) << index;
  }
}

TEST(HourAtIndex, GivesTheCalendarDate) {
  const CalendarHour leap_day = hour_at_index(hour_index(4, 2, 29, 5));
  EXPECT_EQ(leap_day.year, 4);
  EXPECT_EQ(leap_day.month, 2);
  EXPECT_EQ(leap_day.day, 29);
  EXPECT_EQ(leap_day.hour, 5);
  // The inverse gives hours 0 to 23 only, so hour 24 does not survive a round trip: it comes back
  // as hour 0 of the next day.
  const CalendarHour new_year = hour_at_index(hour_index(60, 12, 31, 24));
  EXPECT_EQ(new_year.year, 61);
  EXPECT_EQ(new_year.month, 1);
  EXPECT_EQ(new_year.day, 1);
  EXPECT_EQ(new_year.hour, 0);
  // A day beyond its month's end is the matching day of the next month.
  const CalendarHour beyond = hour_at_index(hour_index(5, 4, 31, 2));
  EXPECT_EQ(beyond.month, 5);
  EXPECT_EQ(beyond.day, 1);
}

struct DayMove {
  int year, month, day;
  int expected_year, expected_month, expected_day;
};

TEST(DayMoves, OneDayBack) {
  const DayMove cases[] = {
      {5, 3, 1, 5, 2, 28}, {4, 3, 1, 4, 2, 29},  {0, 1, 1, 99, 12, 31}, {5, 5, 1, 5, 4, 30},
      {5, 8, 1, 5, 7, 31}, {5, 5, 17, 5, 5, 16}, {61, 1, 1, 60, 12, 31},
  };
  for (const DayMove& c : cases) {
    // The moves change their arguments in place, so each works on copies and the row keeps the
    // starting date for the message.
    int year = c.year, month = c.month, day = c.day;
    move_day_back(year, month, day);
    EXPECT_EQ(year, c.expected_year);
    EXPECT_EQ(month, c.expected_month);
    EXPECT_EQ(day, c.expected_day) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(DayMoves, OneDayForward) {
  const DayMove cases[] = {
      {5, 1, 31, 5, 2, 1}, {99, 12, 31, 0, 1, 1}, {4, 2, 28, 4, 2, 29}, {4, 2, 29, 4, 3, 1},
      {5, 2, 28, 5, 3, 1}, {5, 4, 30, 5, 5, 1},   {5, 4, 12, 5, 4, 13},
  };
  for (const DayMove& c : cases) {
    int year = c.year, month = c.month, day = c.day;
    move_day_forward(year, month, day);
    EXPECT_EQ(year, c.expected_year);
    EXPECT_EQ(month, c.expected_month);
    EXPECT_EQ(day, c.expected_day) << c.year << "-" << c.month << "-" << c.day;
  }
}

// Unlike the hour index, this move leaves hour 24 on its own day; only 25 and above lose 24 hours
// and gain a day, so 28 February 25 becomes 1 March 1 in 2005 but 29 February 1 in 2004. The years
// here have four digits.
TEST(RollHourOver, MovesHoursAboveTwentyFourIntoTheNextDay) {
  struct Case {
    int year, month, day, hour;
    int expected_year, expected_month, expected_day, expected_hour;
  };
  const Case cases[] = {
      {2005, 2, 28, 25, 2005, 3, 1, 1}, {2004, 2, 28, 25, 2004, 2, 29, 1}, {2005, 12, 31, 25, 2006, 1, 1, 1},
      {2005, 1, 1, 24, 2005, 1, 1, 24}, {2005, 1, 30, 25, 2005, 1, 31, 1},
  };
  for (const Case& c : cases) {
    int year = c.year, month = c.month, day = c.day, hour = c.hour;
    roll_hour_over(year, month, day, hour);
    EXPECT_EQ(year, c.expected_year);
    EXPECT_EQ(month, c.expected_month);
    EXPECT_EQ(day, c.expected_day);
    EXPECT_EQ(hour, c.expected_hour) << c.year << "-" << c.month << "-" << c.day << " " << c.hour;
  }
}

}  // namespace
}  // namespace obs
