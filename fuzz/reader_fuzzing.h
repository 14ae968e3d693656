// What the fuzz targets of whole files share: the file through the registry's
// reader of one format, the first byte choosing the pressure keyword; a timed
// record must give twelve digits and be kept at that time, a failed read must
// say what it could not read, and a record kept must leave a readable ceiling
// text, a sky cover of the table, a direction 0 to 999 and finite reals.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "formats/input_formats.h"
#include "parsers/input_reader.h"

namespace fuzzing {

inline bool digits_only(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

inline void check_kept(const obs::Observation& kept) {
  if (!obs::readable_ceiling_text(kept.ceiling_text)) __builtin_trap();
  if (kept.sky_cover != 99 && (kept.sky_cover < 0 || kept.sky_cover > 10)) __builtin_trap();
  if (kept.wind_direction < 0 || kept.wind_direction > 999) __builtin_trap();
  for (float value : {kept.dry_bulb, kept.dew_point, kept.wind_speed, kept.pressure, kept.precipitation}) {
    if (!std::isfinite(value)) __builtin_trap();
  }
}

inline int read_whole_file(const obs::FormatDriver& driver, const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  obs::ReaderOptions options;
  options.pressure = data.PickValueInArray({obs::PressureKeyword::other, obs::PressureKeyword::subslp,
                                            obs::PressureKeyword::stnprs, obs::PressureKeyword::slpprs});
  const std::string text = data.ConsumeRemainingBytesAsString();
  auto reader = driver.make_reader(options);
  obs::RecordSource input = obs::RecordSource::from_text("in.txt", text);
  obs::ReaderMessages messages;
  obs::InputFileNotes notes;
  obs::ReadContext context{obs::format_hints(), messages, notes, input};
  try {
    if (reader->read_heading(input, context)) return 0;
    std::string_view record;
    while (input.next(record)) {
      obs::RecordVerdict verdict = reader->take(record, context);
      if (verdict.outcome == obs::RecordVerdict::Outcome::timed) {
        if (verdict.time.size() != 12 || !digits_only(verdict.time)) __builtin_trap();
        const std::string time(verdict.time);
        verdict = reader->read_at(time, context);
        if (verdict.outcome == obs::RecordVerdict::Outcome::keep && verdict.time != time) __builtin_trap();
      }
      if (verdict.outcome == obs::RecordVerdict::Outcome::fail && verdict.fault.detail.empty()) __builtin_trap();
      if (verdict.outcome == obs::RecordVerdict::Outcome::keep) check_kept(reader->observation());
    }
  } catch (const obs::ReadFailure&) {
    // a line beyond the longest the source holds
  }
  (void)reader->findings();
  return 0;
}

}  // namespace fuzzing
