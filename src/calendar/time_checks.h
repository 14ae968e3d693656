// Whether an observation's date and time lie in the calendar: month 1 to 12,
// day 1 to the month's length, hour 0 to 24 (24 is the end of the day),
// minute 0 to 59.
#pragma once

#include <string>

namespace obs {

// Why the date and time cannot be placed ("day 32 is not in month 3 (1 to
// 31)"); empty when they can. year may have two or four digits.
std::string impossible_time(int year, int month, int day, int hour, int minute);

}  // namespace obs
