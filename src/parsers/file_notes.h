// What the reading of one input file saw, for the run's warnings: its lines,
// the observations it gave, and what kept lines from becoming them. The input
// scan counts what all formats share, the readers what is their own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace obs {

struct FormatDriver;

// Lines shorter than this (trailing blanks dropped) are skipped by the readers
// of formats whose records are lines of at least that length
// (SkipReason::short_line).
inline constexpr std::size_t shortest_line = 28;

struct InputFileNotes {
  std::string name;
  long lines = 0;                  // records read, heading lines included
  long observations = 0;           // handed to the hour sequencer
  long short_lines = 0;            // shorter than shortest_line, skipped
  long blank_lines = 0;            // empty or blank records, skipped (SkipReason::blank)
  long summaries = 0;              // daily and monthly summaries, skipped (SkipReason::summary)
  long hours_pressure_from_altimeter = 0;  // hours whose station pressure was computed from the altimeter setting
  long hours_special_precipitation = 0;    // hours without a routine report's precipitation, a special's not used
  const FormatDriver* other_format = nullptr;  // the first line's, when the keyword reads another

  // Reports the minute rules dropped for their minute (not for repeating the
  // hour before).
  long off_minute_drops = 0;

  // Lines skipped as lines of column names, and records of a report type the
  // format does not keep.
  long column_name_lines = 0;
  long other_report_types = 0;

  long minute_rule_drops = 0;      // reports the minute rules dropped (of a reader whose verdicts are timed)
  // Lines holding a delimiter the format's own lines never hold, as the lines
  // of a format that splits its lines by it do (FormatDriver::delimiter), where
  // the reader counts them.
  long delimited_lines = 0;

  // The reader's warning lines of this file, written after the file's own
  // warnings of the scan (InputReader::end_file).
  std::vector<std::string> findings;

  // The station the file's first record kept states, and where a later one
  // states another (another identity, or a position more than 0.1 degree away).
  bool station_seen = false;
  std::string first_station;
  std::optional<float> first_latitude;
  std::optional<float> first_longitude;
  std::string first_station_text;  // identity and position as the first record states them
  long station_change_line = 0;    // 0: none
  std::string changed_station;     // identity and position as that record states them

  // Under --skip-damaged: records that could not be read, skipped; the line
  // of the first and why.
  long damaged_records = 0;
  long first_damaged_line = 0;
  std::string first_damage;

  // Observations whose hour falls outside 1960 to 2059 once shifted to local
  // time, dropped: their count, the line of the first and its hour.
  long outside_calendar = 0;
  long first_outside_calendar_line = 0;
  std::string first_outside_calendar_hour;  // "2060-01-01 hour 1"

  // Observations dated before an hour the file placed already: their count,
  // the line and hour index of the first, and the latest hour placed before
  // it. Of a format that merges the reports of an hour they are dropped,
  // of the others written where they stand.
  long out_of_order = 0;
  long first_out_of_order_line = 0;
  long first_out_of_order_hour = 0;
  long latest_hour_before = 0;
  bool out_of_order_dropped = false;

  // Hour indexes: of the file's first observation, and the last one placed
  // before the file (none before the first observation of the run).
  std::optional<long> first_hour;
  std::optional<long> previous_last_hour;

  // The file starts before the hours already written end.
  bool starts_early() const { return first_hour && previous_last_hour && *first_hour < *previous_last_hour; }
};

}  // namespace obs
