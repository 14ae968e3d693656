// What an input file says of its station, read from the file itself before a
// run: its format, the station's numbers, name and position, the span of its
// records, the METAR times of LCD rows and the times of routine reports. Each
// format's driver surveys its own files (FormatDriver::survey_file); these are
// the survey's parts that every format shares.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parsers/format_driver.h"
#include "parsers/report_minutes.h"
#include "records/record_io.h"

namespace obs {

// The WBAN number that means none.
inline constexpr std::string_view no_wban = "99999";

inline constexpr float metres_per_foot = 0.3048f;

struct FileSurvey {
  std::string name;                 // as the input list or the command line gives it
  FormatChoice format;              // no driver: of no format obs2samson reads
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
  std::string no_time_zone;         // why the file gives no time zone, naming it, when it gives none
  // Of no format: what its first line looks like where it is a layout of
  // observations no driver reads ("its first line names the comma-separated
  // columns ..."); empty for a file that looks like nothing.
  std::string unread_layout;

  bool has_wban() const { return wban.size() == 5 && wban != no_wban; }
  bool has_position() const { return latitude && longitude; }
  // What the file holds, for messages ("ISD records", "a QCLCD file").
  std::string_view files() const { return format.keyword == nullptr ? "a file of no known format" : format.keyword->files; }
};

// How much of a file a survey reads: every record for --init, the first
// ones for the checks of a run (the station and its position are the same
// throughout a file, and a few days of LCD rows give the time zone).
struct SurveyDepth {
  long records = 0;          // 0: every record
  bool keep_report_times = false;
};

// Where the file has been read to, and whether the survey has read enough.
struct SurveyReading {
  RecordSource& input;
  const SurveyDepth& depth;
  FileSurvey& survey;
  const std::string& path;    // of the file, which a survey through its reader reads again
  const FormatHints& hints;   // the registry's, for the readers
  long records = 0;

  bool next(std::string_view& record);
  // A report at YYYYMMDDHHMM: the first and last time, and its time when they are kept.
  void timed(const std::string& timestamp, bool routine);
};

// Minutes from 1 January 1960 of a YYYYMMDDHHMM timestamp; none when it is not one.
std::optional<long> minutes_since_1960(std::string_view timestamp);

// The text a survey reads: a decimal number (a leading '+' allowed, blanks
// around it dropped), digits only, the fields of a comma-separated line.
std::optional<float> survey_number(std::string_view text);
bool all_digits(std::string_view text);
std::vector<std::string_view> all_fields_of(std::string_view line, std::size_t wanted);
std::size_t commas_in(std::string_view line);
std::optional<std::size_t> column_named(const std::vector<std::string_view>& names,
                                        std::initializer_list<std::string_view> wanted);

// The position from the texts of latitude, longitude (both or neither) and
// elevation, each divided by its scale.
void set_position(FileSurvey& survey, std::string_view latitude, std::string_view longitude,
                  std::string_view elevation, float scale, float elevation_scale);

// Counts of the positions the records give, as their texts, in order of first sight.
class PositionCount {
 public:
  void add(const std::string& key);
  // The key most records give; of equal counts the first seen.
  std::optional<std::string> most_given() const;

 private:
  std::map<std::string, long> counts_;
  std::vector<std::string> order_;
};

// The survey of a format whose reader states its station: the reader (of the
// driver's first keyword) over the file's records from its start, the times
// from its verdicts, the station from station(), the position most rows give;
// the WBAN number from the end of a USW identifier or of a USAF-WBAN one. The
// hours are UTC.
void survey_through_reader(SurveyReading& reading, const FormatDriver& driver);

// The first keyword of a driver that makes the given choice.
const FormatKeyword* keyword_making(const FormatDriver& driver, int variant, bool utc_hours);

}  // namespace obs
