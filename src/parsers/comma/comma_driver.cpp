// Comma-delimited QCLCD files: five heading lines, then column names and
// observations; the keywords newcsv and oldcsv by the column names, and any
// beginning with csv.
#include "parsers/comma/comma_driver.h"

#include "parsers/comma/comma_reader.h"
#include "parsers/comma/comma_survey.h"
#include "parsers/no_observation_causes.h"

namespace obs {

namespace {

constexpr long comma_heading_lines = 5;  // before the column-name line

std::string comma_cause(const InputFileNotes& file, long data_lines, int minute_cutoff, const FormatHints&) {
  const long long_lines = data_lines - file.short_lines;
  if (std::string cause = first_of({no_line_cause(data_lines), shown_format_cause(file), short_lines_cause(long_lines)});
      !cause.empty())
    return cause;
  if (file.column_name_lines == 0)
    return "it has no column-name line: does it lack its heading lines (five lines, then the column names), "
           "or is the format keyword wrong?";
  if (file.other_report_types > 0) return "none of its observation lines has the report type AA";
  return last_causes(file, minute_cutoff);
}

}  // namespace

const FormatDriver& comma_driver() {
  static const FormatDriver driver{
      {{"newcsv", true, comma_newer_names, false, "a QCLCD file"},
       {"oldcsv", true, comma_older_names, false, "a QCLCD file"},
       {"csv", false, comma_newer_names, false, "a QCLCD file"}},
      // The last part of the hint of "metar" and of "ncdc", which several formats name.
      {{"qclcd", "newcsv (QCLCD files)"},
       {"metar", "newcsv (QCLCD files), which hold the METAR reports"},
       {"ncdc", "newcsv, by the file's layout"}},
      "comma-delimited QCLCD files; oldcsv: older names",
      comma_heading_lines,
      false,
      identify_qclcd_file,
      "its first line is a QCLCD heading: use the format keyword newcsv or oldcsv",
      comma_cause,
      make_comma_reader,
      survey_qclcd_file,
      ',',
      "comma-delimited files need the format keyword csv, newcsv or oldcsv",
      "comma-delimited files have a pressure only\nwith stnprs (station) or slpprs (sea-level)",
  };
  return driver;
}

}  // namespace obs
