// Fuzz target: the first line of the input located as an LCD column-name
// line, the second read as a row by that table (units and pressure column
// from the last bytes).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "parsers/lcd/lcd_record.h"
#include "parsers/lcd/lcd_split.h"

// Locates columns from the first line, splits the second by two scanners that must agree, then
// takes the row's fields through timestamp and element reading. Each stage is checked against what
// the next relies on, and a mismatch traps. A row that is turned down is a normal outcome.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const obs::LcdUnits units = data.ConsumeBool() ? obs::LcdUnits::metric : obs::LcdUnits::standard;
  const bool sea_level = data.ConsumeBool();
  const std::string text = data.ConsumeRemainingBytesAsString();
  const std::size_t split = text.find('\n');
  const std::string header = text.substr(0, split);
  const std::string line = split == std::string::npos ? std::string() : text.substr(split + 1);

  obs::LcdColumns columns;
  obs::locate_lcd_columns(header, columns);
  // A negative position passes; one from 0 up must be below wanted, so with 20 wanted columns 19
  // passes and 20 traps.
  for (int position : columns.position) {
    if (position >= 0 && static_cast<std::size_t>(position) >= columns.wanted) __builtin_trap();
  }

  // The block scan and the character scan give the same fields.
  std::vector<std::string_view> fast(columns.wanted + 1), general(columns.wanted + 1);
  const std::size_t n = obs::split_lcd_fields(line, fast.size(), fast.data());
  if (n != obs::split_lcd_fields_general(line, general.size(), general.data())) __builtin_trap();
  // Only the first n entries are compared, by content; the count was matched beforehand.
  for (std::size_t k = 0; k < n; ++k) {
    if (fast[k] != general[k]) __builtin_trap();
  }

  std::vector<std::string_view> scratch;
  const obs::LcdFields fields = obs::split_lcd_row(line, columns, scratch);
  std::string timestamp;
  // A date that gives no timestamp is accepted; a true result promises exactly twelve digits.
  if (obs::lcd_timestamp(fields[obs::LcdColumn::date], timestamp)) {
    if (timestamp.size() != 12) __builtin_trap();
    for (char c : timestamp) {
      if (c < '0' || c > '9') __builtin_trap();
    }
  }

  obs::Observation observation;
  // 55 is outside the covers accepted below, so it serves as a marker: it must survive a
  // not_a_number result and must be gone after ok.
  observation.sky_cover = 55;
  obs::LcdFindings findings;
  const obs::LcdStatus status = obs::read_lcd_elements(fields, units, sea_level, observation, findings);
  if (findings.suspect_values < 0) __builtin_trap();
  if (status == obs::LcdStatus::not_a_number && observation.sky_cover != 55) __builtin_trap();
  if (status == obs::LcdStatus::ok) {
    const int cover = observation.sky_cover;
    if (cover != 0 && cover != 1 && cover != 3 && cover != 7 && cover != 10 && cover != 99) __builtin_trap();
  }
  return 0;
}
