// Fuzz target: one abbreviated record decoded, raw or as the blank-padded line
// buffer, from each starting layout, with or without a heading line before it.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "parsers/abbreviated/abbreviated_record.h"
#include "records/record_io.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const bool sea_level = data.ConsumeBool();
  const bool as_line_buffer = data.ConsumeBool();
  obs::AbbreviatedState state;
  switch (data.ConsumeIntegralInRange<int>(0, 2)) {
    case 1: state.layout = obs::AbbreviatedLayout::a; break;
    case 2: state.layout = obs::AbbreviatedLayout::b; break;
    default: break;
  }
  const bool with_heading = data.ConsumeBool();
  std::string line = data.ConsumeRemainingBytesAsString();
  if (with_heading) {  // the first line is the file's heading
    const std::size_t end = line.find('\n');
    obs::keep_abbreviated_heading(obs::fixed_length(line.substr(0, end), 700), state);
    line = end == std::string::npos ? std::string() : line.substr(end + 1);
  }
  if (as_line_buffer) line = obs::fixed_length(line, 700);

  obs::StringSink console("console");
  obs::StringSink report("report");
  obs::StringSink errors("errors");
  const obs::MessageSinks messages{console, report, errors};
  obs::Observation observation;
  const obs::DecodeStatus status = obs::decode_abbreviated(line, sea_level, state, observation, messages);
  // Stops write their messages; other outcomes write none.
  const bool stopped = status == obs::DecodeStatus::no_layout || status == obs::DecodeStatus::invalid_sky_cover;
  if (stopped == errors.text().empty()) __builtin_trap();
  return 0;
}
