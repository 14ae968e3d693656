// The late-minute line of the run report against the free-format writer.
#include "pass1/late_minute_message.h"

#include <gtest/gtest.h>

#include <climits>

#include "records/free_format.h"
#include "records/record_io.h"

namespace obs {
namespace {

TEST(LateMinuteMessage, IsTheRecordTheFreeFormatWriterBuilds) {
  const int values[] = {0, 1, 9, 24, 25, 31, -1, 123456789, INT_MAX, INT_MIN};
  for (const int day : values) {
    for (const int hour : values) {
      StringSink laid;
      write_late_minute_message(laid, day, hour);
      StringSink general;
      FreeFormatWriter().text(" Processing day, hour: ").integer(day).integer(hour).write(general);
      ASSERT_EQ(laid.text(), general.text()) << day << " " << hour;
    }
  }
}

}  // namespace
}  // namespace obs
