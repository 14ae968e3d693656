// Fuzz target: one ISD archive record checked and read, with either pressure
// switch, raw or with the length field made to fit the bytes given.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "parsers/isd/isd_record.h"

namespace {

// Reads one record in two stages, the control part and then the elements at the time the control
// part gave, and traps when an accepted record yields values outside the allowed sets. Records
// that either stage turns down end the run quietly, apart from a too-short verdict in the second
// stage. The helpers hold the accepted ceilings and sky covers and compare two observations.
bool valid_ceiling(std::string_view text) {
  if (text == "---" || text == "   ") return true;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool valid_sky_cover(int tenths) {
  switch (tenths) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 99: return true;
    default: return false;
  }
}

// Floats are compared exactly. NaN never equals itself, so the finite check has to come before
// this call.
bool same(const obs::Observation& a, const obs::Observation& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
         a.sky_cover == b.sky_cover && a.ceiling_text == b.ceiling_text && a.dry_bulb == b.dry_bulb &&
         a.dew_point == b.dew_point && a.wind_direction == b.wind_direction && a.wind_speed == b.wind_speed &&
         a.precipitation == b.precipitation && a.relative_humidity == b.relative_humidity;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const bool sea_level = data.ConsumeBool();
  const bool fit_length = data.ConsumeBool();
  std::string record = data.ConsumeRemainingBytesAsString();
  // The size test comes first because the unsigned subtraction would wrap below 105. The upper
  // bound keeps the number to four digits, which with the terminator fill the buffer: a 150-byte
  // record gets "0045".
  if (fit_length && record.size() >= 105 && record.size() - 105 <= 9999) {
    char length[5];
    std::snprintf(length, sizeof length, "%04zu", record.size() - 105);
    record.replace(0, 4, length);
  }

  obs::IsdControl control;
  if (obs::read_isd_control(record, control) != obs::IsdStatus::ok) return 0;
  if (record.size() < 105 || control.timestamp.size() != 12) __builtin_trap();

  obs::Observation first;
  const obs::IsdStatus status = obs::read_isd_record(record, control.timestamp, sea_level, first);
  if (status == obs::IsdStatus::too_short) __builtin_trap();  // the control check saw the length
  if (status != obs::IsdStatus::ok) return 0;
  if (!valid_ceiling(first.ceiling_text) || !valid_sky_cover(first.sky_cover)) __builtin_trap();
  if (first.wind_direction < 0 || first.wind_direction > 999) __builtin_trap();
  for (const float value : {first.dry_bulb, first.dew_point, first.wind_speed, first.pressure, first.precipitation}) {
    if (!std::isfinite(value)) __builtin_trap();
  }
  // A pure function of the record: a second observation, filled from other values, comes out the same.
  obs::Observation second;
  // Neither value passes the checks above, so a field that the second read left unwritten would
  // differ from the first.
  second.ceiling_text = "xyz";
  second.sky_cover = 42;
  if (obs::read_isd_record(record, control.timestamp, sea_level, second) != status || !same(first, second)) {
    __builtin_trap();
  }
  return 0;
}
