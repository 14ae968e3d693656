// The minute rules of the reports a reader gives as timed (RecordVerdict):
// which observation times are kept, and minutes from the cutoff on moved to
// the next whole hour.
#pragma once

#include <string>
#include <string_view>

namespace obs {

enum class MinuteVerdict {
  keep,        // the (possibly rewritten) timestamp is kept
  drop,        // the line is passed over
  unreadable,  // a date or time part is not a number, or the month is not 1 to 12
  impossible,  // a day, hour or minute outside the calendar (day 32, hour 25, minute 60)
};

// Applies the rules of `cutoff` (0, or 40 to 59) to a timestamp of 12
// characters YYYYMMDDHHMM. Under a cutoff of 40 to 59 a kept or dropped
// timestamp may have been rewritten to its whole hour; under 0 it is left as read.
// For unreadable and impossible, `reason` (when given) says what is wrong.
MinuteVerdict apply_minute_rules(std::string& timestamp, int cutoff, std::string_view previous,
                                 std::string* reason = nullptr);

// After a drop: true when the report's minute was the reason. A timestamp
// dropped for repeating the previous kept one holds minute 00.
bool dropped_for_its_minute(std::string_view timestamp);

}  // namespace obs
