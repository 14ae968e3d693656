// Fuzz target: HOURMILL.TMP text read back by the reader that keeps the
// fields of the records before, against the free-format rules read by read.
#include <cstdint>
#include <cstring>
#include <string>

#include "intermediate/intermediate_record.h"
#include "records/free_format.h"
#include "records/record_io.h"

namespace {

// A record as its bytes, so that NaN and the sign of zero count.
std::string bytes_of(const obs::IntermediateRecord& record) {
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  obs::RecordSource kept_source = obs::RecordSource::from_text("HOURMILL.TMP", text);
  obs::RecordSource general_source = obs::RecordSource::from_text("HOURMILL.TMP", text);
  obs::ListReader kept_lines(kept_source);
  obs::ListReader general_lines(general_source);
  obs::IntermediateReader kept;
  obs::IntermediateRecord kept_record;
  obs::IntermediateRecord general_record;
  for (;;) {
    const obs::ListStatus kept_status = kept.read(kept_lines, kept_record);
    const obs::ListStatus general_status =
        obs::read_intermediate_record(general_lines, general_record, obs::IntermediateRead::general);
    if (kept_status != general_status) __builtin_trap();
    if (bytes_of(kept_record) != bytes_of(general_record)) __builtin_trap();
    if (kept_lines.line_number() != general_lines.line_number()) __builtin_trap();
    if (kept_status != obs::ListStatus::ok) break;
  }
  return 0;
}
