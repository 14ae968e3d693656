// The late-minute line of the run report, built in a fixed buffer: the text
// and two integers always fit one free-format record.
#include "pass1/late_minute_message.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "records/fixed_width.h"
#include "records/free_format.h"

namespace obs {

namespace {

// A record's leading blank, then the text item.
constexpr std::string_view message_text = "  Processing day, hour: ";
constexpr int integer_width = 12;  // every free-format integer item
constexpr std::size_t message_length = message_text.size() + 2 * integer_width;
static_assert(message_length <= FreeFormatWriter::record_limit);

}  // namespace

void write_late_minute_message(RecordSink& sink, int day, int hour) {
  std::array<char, message_length> record;
  char* next = std::copy(message_text.begin(), message_text.end(), record.begin());
  put_integer(next, day, integer_width);
  put_integer(next + integer_width, hour, integer_width);
  sink.write_record(std::string_view(record.data(), record.size()));
}

}  // namespace obs
