// Fuzz target: the input as one file through the reader of every driver of
// the registry, each keyword's reading, as the input scan drives it: the
// heading, then each record, a timed one read at its own time. A format added
// to the registry is fuzzed with no edit here.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "formats/input_formats.h"

namespace {

void read_all(const obs::FormatDriver& driver, const obs::FormatKeyword& keyword, const std::string& text) {
  obs::ReaderOptions options;
  options.variant = keyword.variant;
  options.minute_cutoff = 50;
  const std::unique_ptr<obs::InputReader> reader = driver.make_reader(options);
  obs::RecordSource input = obs::RecordSource::from_text("fuzz.txt", text);
  obs::ReaderMessages messages;
  obs::InputFileNotes notes;
  obs::ReadContext context{obs::format_hints(), messages, notes, input};
  try {
    if (reader->read_heading(input, context)) return;
    std::string_view record;
    while (input.next(record)) {
      obs::RecordVerdict verdict = reader->take(record, context);
      if (verdict.outcome == obs::RecordVerdict::Outcome::timed) {
        if (verdict.time.size() != 12) __builtin_trap();  // a timed verdict carries a whole timestamp
        const std::string time(verdict.time);
        verdict = reader->read_at(time, context);
      }
      if (verdict.outcome == obs::RecordVerdict::Outcome::fail || verdict.outcome == obs::RecordVerdict::Outcome::stop) return;
      messages.console.records.clear();
      messages.run_report.records.clear();
      messages.error_file.records.clear();
    }
    (void)reader->findings();
    (void)reader->station();
  } catch (const obs::ReadFailure&) {
    // a file the record source cannot read (a line beyond its limit, a corrupt gzip stream)
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  for (const obs::FormatDriver* driver : obs::format_drivers()) {
    for (const obs::FormatKeyword& keyword : driver->keywords) read_all(*driver, keyword, text);
  }
  return 0;
}
