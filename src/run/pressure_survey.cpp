// Counting the pressures of a file's reports through the reader of its format.
#include "run/pressure_survey.h"

#include "derived/missing_values.h"
#include "formats/input_formats.h"
#include "records/record_io.h"

namespace obs {

namespace {

// The reports of the file that the reader keeps, and how many hold a pressure.
struct Counted {
  long reports = 0;
  long with_pressure = 0;
  long from_altimeter = 0;
};

// Each call makes its own reader and opens the file again, so one count carries nothing over to
// the next. The pressure keyword is fixed in the reader's options, which is why two pressures take
// two calls. The elevation is passed on only for station pressure.
Counted count_reports(const std::string& path, const FormatChoice& choice, bool sea_level, float elevation_m) {
  const ReaderOptions options{sea_level ? PressureKeyword::slpprs : PressureKeyword::stnprs, 0, choice.keyword->variant,
                              sea_level ? std::nullopt : std::optional<float>(elevation_m)};
  const std::unique_ptr<InputReader> reader = choice.driver->make_reader(options);
  RecordSource input = RecordSource::open_file(path);
  ReaderMessages held;
  InputFileNotes notes;
  ReadContext context{format_hints(), held, notes, input};
  Counted counted;
  // A true result from the heading ends the count before any record is read, with all counts zero.
  if (reader->read_heading(input, context)) return counted;
  std::string_view record;
  while (input.next(record)) {
    RecordVerdict verdict = reader->take(record, context);
    // A timed verdict is not final: the reader is asked again with the time it gave, and the
    // second verdict replaces the first for the tests below.
    if (verdict.outcome == RecordVerdict::Outcome::timed) verdict = reader->read_at(verdict.time, context);
    held.console.records.clear();  // the readers' progress lines are not this count's
    held.run_report.records.clear();
    held.error_file.records.clear();
    if (verdict.outcome == RecordVerdict::Outcome::fail || verdict.outcome == RecordVerdict::Outcome::stop) break;
    if (verdict.outcome != RecordVerdict::Outcome::keep) continue;
    ++counted.reports;
    // Missing pressures are marked by values at or above this limit, so only a smaller value
    // counts as a pressure.
    if (reader->observation().pressure < observed_pressure_missing_from) ++counted.with_pressure;
    if (reader->observation().pressure_from_altimeter) ++counted.from_altimeter;
  }
  return counted;
}

}  // namespace

// An unknown keyword gives all zeros without opening the file. The number of reports and the
// altimeter count come from the station pass; the sea-level pass supplies only its pressures.
PressureCounts count_pressures(const std::string& path, const std::string& keyword, float elevation_m) {
  const std::optional<FormatChoice> choice = evaluate_format_keyword(keyword);
  if (!choice) return {};
  const Counted station = count_reports(path, *choice, false, elevation_m);
  const Counted sea_level = count_reports(path, *choice, true, elevation_m);
  return {station.reports, station.with_pressure, sea_level.with_pressure, station.from_altimeter};
}

}  // namespace obs
