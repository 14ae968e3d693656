// Pass 2: the intermediate records stream through a five-record window; each
// target is filled, completed and written as a SAMSON data line.
#include "pass2/gap_fill.h"

#include "intermediate/intermediate_record.h"
#include "derived/derived.h"
#include "derived/missing_values.h"
#include "pass2/fill_rules.h"
#include "pass2/insertion_line.h"
#include "samson/samson_writer.h"
#include "records/failures.h"
#include "records/free_format.h"

namespace obs {
namespace {

// Where pass 2 writes: the filled output file with the writer of its data
// lines, and the insertion log.
struct FilledFiles {
  RecordSink& filled;
  RecordSink& insertion_log;
  SamsonLineWriter lines;
  UnfitValues& unfit;
  long values_filled = 0;  // insertion lines written
};

// The records of the intermediate file, one at a time.
struct IntermediateInput {
  RecordSource& source;
  ListReader reader;
  IntermediateReader records;
};

// The next record, adjusted for the window. False at the end of the file,
// also when the last record ends before its fifteenth value.
bool read_hour(IntermediateInput& in, IntermediateRecord& record) {
  switch (in.records.read(in.reader, record)) {
    case ListStatus::ok:
      adjust_read_record(record);
      return true;
    case ListStatus::end_of_data:
      return false;
    case ListStatus::conversion_error:
      break;
  }
  throw ReadFailure(ReadErrorKind::conversion_error, in.source.name(), in.reader.line_number());
}

// The completion calls on the output values, then the data line.
void write_completed_hour(const IntermediateRecord& out, FilledFiles& files) {
  SamsonHour line{out.year, out.month, out.day, out.hour, out.sky_cover, out.dry_bulb, out.dew_point,
                  complete_relative_humidity(out.relative_humidity, out.dry_bulb, out.dew_point),
                  round_half_away(out.pressure, pressure_missing), out.wind_direction, out.wind_speed,
                  convert_ceiling(out.ceiling_code), out.precipitation, opaque_sky_cover_of(out.opaque_cover)};
  files.lines.write(files.filled, line, files.unfit);
}

void fill_and_write_target(const Window& window, int target, FilledFiles& files) {
  const FilledTarget result = apply_fill_rules(window, target);
  for (int e = 0; e < fill_element_count; ++e) {
    if (!result.filled[e]) continue;
    files.insertion_log.write_record(insertion_line(static_cast<FillElement>(e), result.values));
    ++files.values_filled;
  }
  write_completed_hour(result.values, files);
}

void shift_in(Window& window, const IntermediateRecord& next) {
  for (int i = 0; i < 4; ++i) window[i] = window[i + 1];
  window[4] = next;
}

}  // namespace

long fill_and_write_hours(RecordSource& intermediate, RecordSink& filled, RecordSink& insertion_log,
                          UnfitValues& unfit) {
  IntermediateInput in{intermediate, ListReader(intermediate), IntermediateReader()};
  FilledFiles files{filled, insertion_log, SamsonLineWriter(), unfit};
  Window window;

  // Filling. A file of fewer than five records is written without gap filling.
  int count = 0;
  while (count < 5 && read_hour(in, window[count])) ++count;
  if (count < 5) {
    for (int i = 0; i < count; ++i) write_completed_hour(window[i], files);
    return 0;
  }

  // Head, steady and tail.
  for (int target = 1; target <= 3; ++target) fill_and_write_target(window, target, files);
  IntermediateRecord next;
  while (read_hour(in, next)) {
    shift_in(window, next);
    fill_and_write_target(window, 3, files);
  }
  fill_and_write_target(window, 4, files);
  fill_and_write_target(window, 5, files);
  return files.values_filled;
}

}  // namespace obs
