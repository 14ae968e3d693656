// What an input file says of its station, read from the file itself before
// a run: its format, the station's numbers, name and position, the span of
// its records, the METAR times of LCD rows and the times of routine reports.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run/cutoff_choice.h"

namespace obs {

enum class SurveyedFormat {
  unknown, isd, lcd_standard, lcd_metric, qclcd_newer, qclcd_older, abbreviated, ghcnh, isd_csv,
};

// The format keyword of a format, from the registry of formats; empty for unknown.
std::string_view keyword_of(SurveyedFormat format);
// "an ISD file", "a QCLCD file", ... for messages.
std::string_view description_of(SurveyedFormat format);

// The WBAN number that means none.
inline constexpr std::string_view no_wban = "99999";

inline constexpr float metres_per_foot = 0.3048f;

struct FileSurvey {
  std::string name;                 // as the input list or the command line gives it
  SurveyedFormat format = SurveyedFormat::unknown;
  std::string station_id;           // as the file states it ("725300 94846", "USW00014939", "14707")
  std::string usaf;                 // six characters where the file has a USAF number
  std::string wban;                 // five digits where the file has a WBAN number
  std::string station_name;         // LCD NAME, QCLCD Station Location
  std::optional<float> latitude;    // decimal degrees, north positive: what most records give
  std::optional<float> longitude;   // decimal degrees, east positive
  std::optional<float> elevation;   // metres
  std::string first_time;           // YYYYMMDDHHMM of the first record, by the file's own clock
  std::string last_time;            // and of the last one
  bool utc = false;                 // ISD and abbreviated records hold UTC
  std::optional<int> metar_offset;  // LCD: local DATE minus the REM METAR's UTC time, in hours, most rows'
  long metar_rows = 0;              // LCD rows whose REM held a METAR time
  ReportMinutes report_minutes;     // of every report but summaries (when kept)

  bool has_wban() const { return wban.size() == 5 && wban != no_wban; }
  bool has_position() const { return latitude && longitude; }
};

// How much of a file a survey reads: every record for --init, the first
// ones for the checks of a run (the station and its position are the same
// throughout a file, and a few days of LCD rows give the time zone).
struct SurveyDepth {
  long records = 0;          // 0: every record
  bool keep_report_times = false;
};

// Surveys the file at `path`. Throws ReadFailure when it cannot be read.
FileSurvey survey_input_file(const std::string& name, const std::string& path, const SurveyDepth& depth);

// Minutes from 1 January 1960 of a YYYYMMDDHHMM timestamp; none when it is not one.
std::optional<long> minutes_since_1960(std::string_view timestamp);

// The station a survey names, for messages: "94846 (725300 94846)".
std::string station_text(const FileSurvey& survey);

// The station number the control record takes from a file: its WBAN number,
// or the last five digits of its USAF number; none when it has neither.
std::optional<int> station_number_of(const FileSurvey& survey);

}  // namespace obs
