// The texts of the run's warnings, from the notes of its input files.
#include "run/run_warnings.h"

#include <array>
#include <optional>
#include <utility>

#include "calendar/calendar.h"
#include "formats/input_formats.h"
#include "calendar/hour_count.h"
#include "records/ascii_text.h"
#include "run/count_text.h"

namespace obs {

namespace {

constexpr const char* warning_start = "obs2samson: warning: ";
// Observed hours before records that carry none of an element warn of it:
// fewer tell too little of what a station reports (a synoptic pressure every
// three hours, a special without clouds, a test file of one record).
constexpr long fewest_hours_for_an_element_not_carried = 24;
// All-missing hours of a period beyond the observations that go without a
// word: a year's, as a leap year counts them.
constexpr long quiet_padding_hours = 366L * 24;

// "2011-12-31 hour 24": hours run from 1 to 24, as in the SAMSON file.
std::string hour_text(long index) { return date_hour_text(calendar_hour(index)); }

std::string count_of(long count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// What most likely kept every line of the file from being an observation.
std::string likely_cause(const InputFileNotes& file, const RunSettings& settings) {
  if (!settings.format) return "its format keyword names no format";
  const FormatDriver& format = *settings.format->driver;
  return format.likely_cause(file, file.lines - format.heading_lines, settings.minute_cutoff, format_hints());
}

std::string no_observation_line(const InputFileNotes& file, const RunSettings& settings) {
  return std::string(warning_start) + "no observation was taken from " + file.name + " (" +
         count_of(file.lines, "line") + ", format keyword " + std::string(trim_right(settings.format_keyword)) +
         "): " + likely_cause(file, settings);
}

std::string early_start_line(const InputFileNotes& file) {
  // Both hours are read without a test for none, so starts_early() has to be asked first, as
  // warning_lines does.
  return std::string(warning_start) + file.name + " starts at " + hour_text(*file.first_hour) +
         ", before the hours of the files listed before it end (" + hour_text(*file.previous_last_hour) +
         "); its hours are written in list order, so list the files in calendar order";
}

// Most hours have no report, and the minute rules dropped more reports for
// their minute than there are such hours, as with reports at minute 51 under
// cutoff 0. A run without hours has its own lines.
std::optional<std::string> off_minute_line(const RunWarnings& warnings, const RunSettings& settings) {
  long dropped = 0;
  for (const InputFileNotes& file : warnings.input_files) dropped += file.off_minute_drops;
  const long without = warnings.hours_without_report;
  // Doubling avoids a division: of 100 hours written, 50 without a report give no line, while 51
  // do if at least 52 reports were dropped. With no hours at all the test is 0 <= 0, which ends
  // here.
  if (2 * without <= warnings.hours_written || dropped <= without) return std::nullopt;
  return std::string(warning_start) + std::to_string(without) + " of the " +
         count_of(warnings.hours_written, "hour") + " written have no report, and the minute rules (minute cutoff " +
         std::to_string(settings.minute_cutoff) + ") dropped " + count_of(dropped, "report") +
         " for their minute; a cutoff of 40 to 59 takes reports from that minute on to the next hour";
}

// A period far wider than the observations: most of its hours are padding.
std::optional<std::string> padding_line(const RunWarnings& warnings) {
  if (warnings.hours_unreached <= quiet_padding_hours || !warnings.first_observed_hour ||
      !warnings.last_observed_hour) {
    return std::nullopt;
  }
  return std::string(warning_start) + "the period " + warnings.period.text() + " gives " +
         grouped_count_of(warnings.hours_written, "hour") + ", " + grouped_digits(warnings.hours_unreached) +
         " of them all-missing before the first observation or after the last (" +
         hour_text(*warnings.first_observed_hour) + " to " + hour_text(*warnings.last_observed_hour) +
         "); --from and --to within the files' years keep them out";
}

std::string out_of_order_line(const InputFileNotes& file) {
  const bool one = file.out_of_order == 1;
  std::string what = file.out_of_order_dropped ? (one ? "it is not written" : "they are not written")
                                               : (one ? "it is written where it stands" : "they are written where they stand");
  return std::string(warning_start) + count_of(file.out_of_order, "record") + " of " + file.name +
         (one ? " is" : " are") + " dated before an hour already written, the first at line " +
         std::to_string(file.first_out_of_order_line) + ": " + hour_text(file.first_out_of_order_hour) + ", after " +
         hour_text(file.latest_hour_before) + "; " + what;
}

std::string station_change_line(const InputFileNotes& file) {
  return std::string(warning_start) + "the records of " + file.name + " change station at line " +
         std::to_string(file.station_change_line) + ": " + file.changed_station + ", after " +
         file.first_station_text + "; FILELIST.INP is for one station";
}

std::string damaged_records_line(const InputFileNotes& file) {
  return std::string(warning_start) + "--skip-damaged skipped " + count_of(file.damaged_records, "record") + " of " +
         file.name + " that could not be read, the first at line " + std::to_string(file.first_damaged_line) + ": " +
         file.first_damage;
}

std::string outside_calendar_line(const InputFileNotes& file) {
  return std::string(warning_start) + count_of(file.outside_calendar, "observation") + " of " + file.name +
         (file.outside_calendar == 1 ? " falls" : " fall") +
         " outside 1960 to 2059, the years a two-digit SAMSON year holds, and " +
         (file.outside_calendar == 1 ? "is" : "are") + " not written; the first at line " +
         std::to_string(file.first_outside_calendar_line) + " (" + file.first_outside_calendar_hour + ")";
}

// One line for each element that no hour written from an observation gives,
// with the cause the reader's counts show. Records that carry the element in
// a form another keyword takes tell it in any number of hours; records that
// carry none of it only over a day of hours.
void whole_element_lines(const RunWarnings& warnings, const RunSettings& settings, std::vector<std::string>& lines) {
  if (warnings.observed_hours == 0) return;
  const ElementHours& hours = warnings.element_hours;
  struct Element {
    WholeElement element;
    long hours;
    const char* name;
  };
  const std::array<Element, whole_elements> elements = {{
      {WholeElement::dry_bulb, hours.dry_bulb, "the dry-bulb temperature"},
      {WholeElement::dew_point, hours.dew_point, "the dew point"},
      {WholeElement::wind_speed, hours.wind, "the wind speed"},
      {WholeElement::pressure, hours.pressure,
       takes_sea_level_pressure(settings.pressure) ? "the sea-level pressure" : "the station pressure"},
      {WholeElement::sky_cover, hours.sky_cover, "the sky cover"},
  }};
  for (const Element& e : elements) {
    if (e.hours > 0) continue;
    const MissingElementCause& cause = warnings.element_causes[static_cast<std::size_t>(e.element)];
    if (!cause.keyword_choice && warnings.observed_hours < fewest_hours_for_an_element_not_carried) continue;
    lines.push_back(std::string(warning_start) + e.name + " is missing in every hour written; " +
                    (cause.text.empty() ? "the input files give none" : cause.text));
  }
}

}  // namespace

std::vector<std::string> warning_lines(const RunWarnings& warnings, const RunSettings& settings) {
  std::vector<std::string> lines;
  for (const InputFileNotes& file : warnings.input_files) {
    if (file.observations == 0) lines.push_back(no_observation_line(file, settings));
    if (file.starts_early()) lines.push_back(early_start_line(file));
    for (const std::string& finding : file.findings) lines.push_back(finding);
    if (file.station_change_line > 0) lines.push_back(station_change_line(file));
    if (file.damaged_records > 0) lines.push_back(damaged_records_line(file));
    if (file.outside_calendar > 0) lines.push_back(outside_calendar_line(file));
    if (file.out_of_order > 0) lines.push_back(out_of_order_line(file));
  }
  whole_element_lines(warnings, settings, lines);
  if (std::optional<std::string> line = off_minute_line(warnings, settings)) lines.push_back(std::move(*line));
  if (std::optional<std::string> line = padding_line(warnings)) lines.push_back(std::move(*line));
  return lines;
}

std::string nothing_converted_line(const RunWarnings& warnings) {
  const std::string start = "obs2samson: no observation was converted: ";
  // Observed hours show that the files did give observations, so the period must have cut them
  // all. Telling their range lets the user choose a period that meets it.
  if (warnings.first_observed_hour && warnings.last_observed_hour) {
    return start + "none lies within the period " + warnings.period.text() + "; the observations run from " +
           hour_text(*warnings.first_observed_hour) + " to " + hour_text(*warnings.last_observed_hour);
  }
  const std::size_t files = warnings.input_files.size();
  if (files == 0) return start + "FILELIST.INP lists no input file";
  // This wording and the next point back to lines of warning_lines, so those must be printed
  // first.
  if (files == 1) return start + warnings.input_files.front().name + " gave none (see the warning above)";
  return start + "none of the " + std::to_string(files) + " input files gave one (see the warnings above)";
}

}  // namespace obs
