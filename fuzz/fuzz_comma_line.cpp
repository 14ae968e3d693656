// Fuzz target: a column-name line located, then an observation line parsed by
// the table it gave (the input's first line feed separates the two).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "parsers/comma/column_locator.h"
#include "parsers/comma/comma_fields.h"
#include "records/record_io.h"

// Splits fuzzer text into a header and one observation line, builds the column table from the
// first and parses the second through it. The switches come off the end of the input, so the text
// starts at its first byte. A broken promise traps.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const obs::NameSet names = data.ConsumeBool() ? obs::NameSet::older : obs::NameSet::newer;
  const bool sea_level = data.ConsumeBool();
  const bool as_line_buffer = data.ConsumeBool();
  const std::string text = data.ConsumeRemainingBytesAsString();
  const std::size_t split = text.find('\n');
  std::string header = text.substr(0, split);
  // Without a line feed the whole text is the header; npos + 1 would wrap to 0 and reuse it as the
  // line.
  std::string line = split == std::string::npos ? std::string() : text.substr(split + 1);
  if (as_line_buffer) {
    header = obs::fixed_length(header, 700);
    line = obs::fixed_length(line, 700);
  }

  const obs::ColumnTable table = obs::locate_columns(header, names);
  if (table.count < 1) __builtin_trap();
  // With a count of 5, positions 0 to 5 pass and 6 traps.
  for (int position : table.position) {
    if (position < 0 || position > table.count) __builtin_trap();
  }
  obs::Observation observation;
  std::string report_type = "  ";
  obs::parse_comma_line(line, table, names, sea_level, observation, report_type);
  if (report_type.size() != 2) __builtin_trap();
  return 0;
}
