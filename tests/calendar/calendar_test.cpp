// The one calendar: the leap rule, month lengths, day counts, two-digit years
// and the texts of dates.
#include <gtest/gtest.h>

#include "calendar/calendar.h"

namespace obs {
namespace {

// From 1960 to 2059 the only century year is 2000, which the Gregorian 400-year rule makes a leap
// year too, so divisibility by four is enough.
TEST(Calendar, LeapYearsAreThoseDivisibleByFour) {
  struct Case {
    int year;
    bool leap;
  };
  const Case cases[] = {{1960, true}, {1961, false}, {1999, false}, {2000, true},
                        {2004, true}, {2059, false}, {0, true},     {99, false}};
  for (const Case& c : cases) EXPECT_EQ(is_leap_year(c.year), c.leap) << c.year;
}

TEST(Calendar, MonthLengths) {
  struct Case {
    int year, month, days;
  };
  // A month outside 1 to 12 has length 0, so 0 and 13 are answered instead of being an error.
  const Case cases[] = {{2005, 1, 31}, {2005, 2, 28}, {2004, 2, 29}, {1960, 2, 29}, {2005, 4, 30},
                        {2005, 6, 30}, {2005, 7, 31}, {2005, 9, 30}, {2005, 11, 30}, {2005, 12, 31},
                        {2005, 0, 0},  {2005, 13, 0}, {4, 2, 29},    {5, 2, 28}};
  for (const Case& c : cases) EXPECT_EQ(month_length(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(Calendar, DaysBeforeEachMonthAndYearLengths) {
  EXPECT_EQ(days_before_month(2005, 1), 0);
  EXPECT_EQ(days_before_month(2005, 3), 59);
  EXPECT_EQ(days_before_month(2004, 3), 60);
  EXPECT_EQ(days_before_month(2005, 12), 334);
  EXPECT_EQ(days_before_month(2005, 0), 0);
  // Month 13 stands for the end of the year: 334 days before December plus its 31 give 365, the
  // year's length.
  EXPECT_EQ(days_before_month(2005, 13), 365);
  EXPECT_EQ(days_before_month(2004, 13), 366);
  EXPECT_EQ(year_length(2005), 365);
  EXPECT_EQ(year_length(2004), 366);
}

TEST(Calendar, DaysFromTheFirstOfJanuary1960) {
  EXPECT_EQ(days_before_year(1960), 0);
  EXPECT_EQ(days_before_year(1961), 366);
  EXPECT_EQ(days_before_year(1964), 1461);  // 366 + 3 * 365
  EXPECT_EQ(days_before_year(1965), 1827);  // and 1964 a leap year
  EXPECT_EQ(days_before_year(2000), 14610);  // 40 * 365 + 10 leap days
  // The 25 leap years are 1960, 1964 and so on to 2056: (2056 - 1960) / 4 + 1.
  EXPECT_EQ(days_before_year(2059), 36160);  // 99 * 365 + 25 leap days
  // Back from 1960: 1956 is a leap year, 1957 to 1959 are not.
  EXPECT_EQ(days_before_year(1959), -365);
  // Years before 1960 count negatively: three common years give -1095, and the 366 days of 1956
  // bring the next line to -1461.
  EXPECT_EQ(days_before_year(1957), -3 * 365);
  EXPECT_EQ(days_before_year(1956), -1461);
  EXPECT_EQ(days_before_year(1952), -2 * 1461);
}

// The pivot is 60: 60 to 99 belong to the 1900s, 0 to 59 to the 2000s.
TEST(Calendar, TwoDigitYearsRunFrom1960To2059) {
  EXPECT_EQ(full_year(60), 1960);
  EXPECT_EQ(full_year(99), 1999);
  EXPECT_EQ(full_year(0), 2000);
  EXPECT_EQ(full_year(59), 2059);
}

TEST(Calendar, DateTexts) {
  EXPECT_EQ(month_text(2005, 3), "2005-03");
  EXPECT_EQ(date_text(1961, 12, 1), "1961-12-01");
  // Month and day are padded to two digits, the hour is not; hour 24 keeps the date of the day it
  // ends.
  EXPECT_EQ(date_hour_text(2005, 3, 1, 5), "2005-03-01 hour 5");
  EXPECT_EQ(date_hour_text(2011, 12, 31, 24), "2011-12-31 hour 24");
}

}  // namespace
}  // namespace obs
