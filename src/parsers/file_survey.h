// What an input file says of its station, read from the file itself before a
// run: its format, the station's numbers, name and position, the span of its
// records, the time zone its records show and the times of routine reports. Each
// format's driver surveys its own files (FormatDriver::survey_file); these are
// the survey's parts that every format shares.
#pragma once

#include <utility>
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

// The time zone a file's records show where each holds both its local and its
// UTC time, and the format's words for them, as the messages put them: "the
// UTC_TIMES in its UTC_COLUMN column give -5 against its LOCAL_COLUMN", "as
// most of its 24 RECORDS give it".
struct ShownTimeZone {
  int hours = 0;                  // local minus UTC time, as most of those records give it
  long records = 0;               // the records that hold both
  std::string_view utc_times;     // what gives a record's UTC time
  std::string_view utc_column;    // where the records hold it
  std::string_view local_column;  // where they hold the local time
  std::string_view records_name;  // the records that hold both
};

struct FileSurvey {
  std::string name;                 // as the input list or the command line gives it
  FormatChoice format;              // no driver: of no format obs2samson reads
  std::string station_id;           // as the file states it ("725300 94846", "USW00014939", "14707")
  std::string usaf;                 // six characters where the file has a USAF number
  std::string wban;                 // five digits where the file has a WBAN number
  std::string station_name;         // the station's name, where the file gives one
  std::optional<float> latitude;    // decimal degrees, north positive: what most records give
  std::optional<float> longitude;   // decimal degrees, east positive
  std::optional<float> elevation;   // metres
  std::string first_time;           // YYYYMMDDHHMM of the first record, by the file's own clock
  std::string last_time;            // and of the last one
  bool utc = false;                 // the records hold UTC hours
  std::optional<ShownTimeZone> shown_time_zone;  // none where no record shows one
  ReportMinutes report_minutes;     // of every report but summaries (when kept)
  std::string no_time_zone;         // why the file gives no time zone, naming it, when it gives none
  // Where its records change station (InputFileNotes): "at line L: X, after Y"; empty for none.
  std::string station_change;
  // Of no format: what its first line looks like where it is a layout of
  // observations no driver reads ("its first line names the comma-separated
  // columns ..."); empty for a file that looks like nothing.
  std::string unread_layout;
  // Of a format, but not as a run reads it: how the file differs ("it lacks
  // the five heading lines ..."); empty for a file a run reads.
  std::string not_as_a_run_reads;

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

// What a survey is given: the file, how much of it to read, and the registry's hints for its reader.
struct SurveyReading {
  const SurveyDepth& depth;
  FileSurvey& survey;
  const std::string& path;    // of the file, which the survey reads through its reader
  const FormatHints& hints;   // the registry's, for the readers

  // A report at YYYYMMDDHHMM: the first and last time, and its time when they are kept.
  void timed(const std::string& timestamp, bool routine);
};

// Minutes from 1 January 1960 of a YYYYMMDDHHMM timestamp; none when it is not one.
std::optional<long> minutes_since_1960(std::string_view timestamp);

// The text a survey reads: digits only, the fields of a comma-separated line.
bool all_digits(std::string_view text);
std::vector<std::string_view> all_fields_of(std::string_view line, std::size_t wanted);
std::size_t commas_in(std::string_view line);
std::optional<std::size_t> column_named(const std::vector<std::string_view>& names,
                                        std::initializer_list<std::string_view> wanted);

// A position as a record states it: latitude and longitude (decimal degrees)
// and elevation (metres), each where it does.
struct StatedPosition {
  std::optional<float> latitude;
  std::optional<float> longitude;
  std::optional<float> elevation;
  bool operator==(const StatedPosition&) const = default;
};

// Counts of the positions the records give, in order of first sight (a
// station's records give one or a few).
class PositionCount {
 public:
  void add(const StatedPosition& position);
  // The position most records give; of equal counts the first seen.
  std::optional<StatedPosition> most_given() const;

 private:
  std::vector<std::pair<StatedPosition, long>> counts_;
};

// What a format's survey reads besides what every survey through a reader
// takes; each driver's survey lends its own, which may ask its reader more.
class SurveyHooks {
 public:
  virtual ~SurveyHooks() = default;
  // Whether the report the reader took is a routine one as the choice of the
  // cutoff counts them (a METAR): by default the verdict's kind.
  virtual bool routine(const RecordVerdict& verdict) { return verdict.report == ReportKind::routine; }
  // A record the reader took as a report at YYYYMMDDHHMM `time`.
  virtual void timed(std::string_view time) { (void)time; }
  // A record the reader kept.
  virtual void kept() {}
  // Whether the survey asks the reader to read the rest of a timed record
  // (read_at) for what it takes: not where the reader states its station
  // when it takes the record, and nothing else is wanted of the rest.
  virtual bool whole_records() const { return true; }
  // Whether the survey has read what it wants before the depth's end.
  virtual bool enough() const { return false; }
  // After the last record read: what the format adds to the survey.
  virtual void finish(FileSurvey& survey) { (void)survey; }
};

// The survey through the file's own reader, from its start: the heading, then
// the records as far as the depth goes. Each report the reader takes gives
// its time (from its verdict) and the station (from station(): the identity
// and name of the first, the position most records give); the WBAN number
// from the end of a USW identifier or of a USAF-WBAN one, USAF and WBAN of
// an identity "USAF WBAN"; a change of station between records (as the
// input scan checks them) is noted. A record the reader cannot read is left
// to the run, which tells it. The hooks add what the format's own survey
// reads; the format and the UTC hours are the driver's first keyword's
// unless the hooks set them.
void survey_through_reader(SurveyReading& reading, const FormatDriver& driver, InputReader& reader,
                           SurveyHooks& hooks);
// The same by the driver's reader of its first keyword, without hooks.
void survey_through_reader(SurveyReading& reading, const FormatDriver& driver);

// The first keyword of a driver that makes the given choice.
const FormatKeyword* keyword_making(const FormatDriver& driver, int variant, bool utc_hours);

}  // namespace obs
