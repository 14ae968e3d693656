// Comparing the control record with the files' own station values.
#include "run/station_checks.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "calendar/hour_count.h"
#include "records/ascii_text.h"
#include "records/decimal_text.h"
#include "records/free_format.h"
#include "run/degrees_minutes.h"

namespace obs {

namespace {

// Compares the station values of the control record with what the surveyed input files give and
// words each mismatch as a warning line for the caller. The record is also read as plain text,
// because a fraction is no longer visible once a value is held as a whole number. The parsed
// settings are checked against the surveys in list order, by helpers that append to one vector, so
// their call order is the order of the warnings. The checks on the time zone's sign and on the
// century need no survey.
constexpr const char* warning_start = "obs2samson: warning: ";
constexpr std::size_t control_values = 14;
constexpr std::size_t text_length = 130;
constexpr int first_year_of_2000s = 2000;
constexpr int no_station = 99999;

// The whole-number values of the control record, by their index there.
struct WholeValue {
  // Counted from zero among the fourteen texts of control_record_texts.
  std::size_t index;
  const char* name;
};
// These indexes are repeated in explanation and, for the two degree values, in
// fractional_value_warnings, so moving an entry means changing all three places.
constexpr std::array<WholeValue, 7> whole_values = {{
    {2, "station number"}, {3, "time zone"}, {5, "latitude degrees"}, {6, "latitude minutes"},
    {8, "longitude degrees"}, {9, "longitude minutes"}, {10, "elevation"},
}};

// What a whole number is, for the warning on a fraction (degrees have their own).
std::string explanation(std::size_t index) {
  // The default serves index 10 alone: 5 and 8 go to degrees_explanation instead. A new entry in
  // whole_values without a case here would be explained as an elevation.
  switch (index) {
    case 2: return "the station number is the station's five-digit WBAN number";
    case 3: return "the time zone is whole hours";
    case 6:
    case 9: return "minutes are whole minutes from 0 to 59";
    default: return "the elevation is whole metres";
  }
}

// Splits a decimal value into degrees and minutes. For 41.995 the degrees are cut to 41 and the
// remaining 0.995 is 59.7 minutes, which rounds to 60. The width is the number of digits for the
// degrees.
std::string degrees_explanation(const std::string& text, double value, int width) {
  const double magnitude = std::fabs(value);
  const int degrees = static_cast<int>(magnitude);
  const int minutes = rounded_minutes(static_cast<float>(value));
  std::string line = "latitude and longitude are degrees and minutes: " + text + " is " + padded_number(degrees, width) +
                     " " + padded_number(minutes, 2);
  // Rounding can fill the whole degree, and 60 is no valid minute value, so the carried form is
  // added with one degree more.
  if (minutes == 60) line += ", that is " + padded_number(degrees + 1, width) + " 00";
  return line;
}

// Returns the number only when it has a part after the point that is not zero: 41.5 comes back,
// while 42.0, 42 and text that is no number give nothing.
std::optional<double> fraction_value(const std::string& text) {
  const std::string value(trim_blanks(text));
  // Without a point or an exponent letter there can be no fraction, so plain whole numbers leave
  // here unparsed.
  if (value.find_first_of(".eEdD") == std::string::npos) return std::nullopt;
  const std::optional<double> number = decimal_double(trim_left_white_space(value));
  if (!number || *number == std::trunc(*number)) return std::nullopt;
  return number;
}

// Gives degrees and minutes, as the control record has them, with the signed decimal degrees in
// brackets, so that either form can be compared by eye.
std::string position_text(float latitude, float longitude) {
  const DegreesMinutes lat = latitude_of(latitude);
  const DegreesMinutes lon = longitude_of(longitude);
  return std::string(1, lat.hemisphere) + " " + padded_number(lat.degrees, 2) + " " + padded_number(lat.minutes, 2) +
         " " + std::string(1, lon.hemisphere) + " " + padded_number(lon.degrees, 3) + " " +
         padded_number(lon.minutes, 2) + " (" + decimal_text(latitude, 4) + ", " + decimal_text(longitude, 4) + ")";
}

// The pointer leads into the caller's vector and is valid only while that vector stays unchanged;
// it is null when no file has a position.
const FileSurvey* first_with_position(const std::vector<FileSurvey>& surveys) {
  for (const FileSurvey& survey : surveys) {
    if (survey.has_position()) return &survey;
  }
  return nullptr;
}

// Reads the file's latitude and longitude without testing them, so it may only be called with a
// file that has a position.
void check_position(const StationDescription& station, const FileSurvey& file, std::vector<std::string>& lines) {
  const float latitude = decimal_degrees_of(station.latitude_hemisphere, station.latitude_degrees, station.latitude_minutes);
  const float longitude = decimal_degrees_of(station.longitude_hemisphere, station.longitude_degrees, station.longitude_minutes);
  // Each coordinate is judged by itself, and both must be close for silence. Latitudes 41.98 and
  // 42.05 differ by 0.07 and pass; 41.98 and 42.20 differ by 0.22 and warn.
  if (std::fabs(latitude - *file.latitude) <= position_tolerance &&
      std::fabs(longitude - *file.longitude) <= position_tolerance) {
    return;
  }
  lines.push_back(std::string(warning_start) + "the control record's position " + position_text(latitude, longitude) +
                  " is more than " + decimal_text(position_tolerance, 1) + " degree from that of " + file.name + ", " +
                  position_text(*file.latitude, *file.longitude));
}

void check_elevation(const StationDescription& station, const std::vector<FileSurvey>& surveys,
                     std::vector<std::string>& lines) {
  for (const FileSurvey& file : surveys) {
    if (!file.elevation) continue;
    // Only a difference above 50 m warns: 672 against 205.0 is 467 off and does, 250 against 200.0
    // does not.
    if (std::fabs(static_cast<float>(station.elevation) - *file.elevation) > elevation_tolerance) {
      lines.push_back(std::string(warning_start) + "the control record's elevation " + std::to_string(station.elevation) +
                      " m is more than " + decimal_text(elevation_tolerance, 0) + " m from that of " + file.name + ", " +
                      decimal_text(*file.elevation, 1) + " m; the elevation is in metres");
    }
    // The first file with an elevation settles the check, whether it agreed or not, so there is at
    // most one line.
    return;
  }
}

// Gets the first surveyed file only; the others are held against that file by check_one_station.
void check_station_number(const StationDescription& station, const FileSurvey& file, std::vector<std::string>& lines) {
  // 99999 names no station, as it does in the files; AERMET users may choose it on purpose.
  if (!file.has_wban() || station_number_of(file) == station.station_number || station.station_number == no_station) {
    return;
  }
  lines.push_back(std::string(warning_start) + "the control record's station number " +
                  std::to_string(station.station_number) + " is not the WBAN number of " + file.name + ", " + file.wban);
}

void check_shown_time_zone(const StationDescription& station, const std::vector<FileSurvey>& surveys,
                           std::vector<std::string>& lines) {
  for (const FileSurvey& file : surveys) {
    // Files that show no zone or agree are passed over, so unlike the elevation check this one
    // searches on until a file disagrees.
    if (!file.shown_time_zone || file.shown_time_zone->hours == station.time_zone) continue;
    const ShownTimeZone& shown = *file.shown_time_zone;
    lines.push_back(std::string(warning_start) + "the control record's time zone " + std::to_string(station.time_zone) +
                    " is not that of " + file.name + ": the " + std::string(shown.utc_times) + " in its " +
                    std::string(shown.utc_column) + " column give " + std::to_string(shown.hours) + " against its " +
                    std::string(shown.local_column));
    return;
  }
}

// Needs at least one survey, because it takes the front one; station_warnings makes sure of that.
void check_one_station(const std::vector<FileSurvey>& surveys, std::vector<std::string>& lines) {
  const FileSurvey& first = surveys.front();
  for (const FileSurvey& file : surveys) {
    // The numbers are compared, not the identifier texts. The first file equals itself and is
    // never reported, and if it has no identifier, no file is.
    if (file.station_id.empty() || first.station_id.empty() || station_number_of(file) == station_number_of(first)) continue;
    lines.push_back(std::string(warning_start) + file.name + " is of station " + station_text(file) + ", not of " +
                    first.name + "'s " + station_text(first) + "; FILELIST.INP is for one station");
  }
}

}  // namespace

// Reads from where the source stands, so the caller must hand it over at the control record. The
// result has fourteen entries, blank values included, which keeps the indexes of whole_values
// right.
std::vector<std::string> control_record_texts(RecordSource& control) {
  std::array<std::string, control_values> texts;
  std::vector<ListItem> items;
  items.reserve(texts.size());
  // The items fill the strings of texts, so that array has to stay in place until the read is
  // done.
  for (std::string& text : texts) items.push_back(ListItem::text(text, static_cast<int>(text_length)));
  ListReader reader(control);
  reader.read(items.data(), items.size());
  std::vector<std::string> values;
  values.reserve(texts.size());
  for (const std::string& text : texts) values.emplace_back(trim_blanks(text));
  return values;
}

std::vector<std::string> fractional_value_warnings(const std::vector<std::string>& texts) {
  std::vector<std::string> lines;
  for (const WholeValue& whole : whole_values) {
    // A shorter vector is accepted; values beyond its end are not checked.
    if (whole.index >= texts.size()) continue;
    const std::optional<double> value = fraction_value(texts[whole.index]);
    if (!value) continue;
    const std::string& text = texts[whole.index];
    const bool degrees = whole.index == 5 || whole.index == 8;
    const std::string why = degrees ? degrees_explanation(text, *value, whole.index == 5 ? 2 : 3) : explanation(whole.index);
    std::string line = warning_start;
    line.append(whole.name).append(" ").append(text).append(" was read as ");
    // Cut toward zero, so a time zone of -5.5 is told as read as -5, not -6.
    line.append(std::to_string(static_cast<long>(std::trunc(*value)))).append("; ").append(why);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> station_warnings(const RunSettings& settings, const std::vector<FileSurvey>& surveys) {
  std::vector<std::string> lines;
  // Without surveys there is nothing to compare, and front() below would be undefined.
  if (surveys.empty()) return lines;
  const StationDescription& station = settings.station;
  if (const FileSurvey* file = first_with_position(surveys)) check_position(station, *file, lines);
  check_elevation(station, surveys, lines);
  check_station_number(station, surveys.front(), lines);
  check_shown_time_zone(station, surveys, lines);
  check_one_station(surveys, lines);
  return lines;
}

std::optional<std::string> time_zone_sign_warning(const StationDescription& station) {
  const float longitude = decimal_degrees_of(station.longitude_hemisphere, station.longitude_degrees, station.longitude_minutes);
  // Up to and including 20 degrees either sign is accepted, and zone 0 has no sign to compare.
  if (std::fabs(longitude) <= greenwich_band || station.time_zone == 0) return std::nullopt;
  const bool west = longitude < 0.0f;
  // West longitudes are negative. At -87.9 a zone of -6 agrees and gives nothing; a zone of 6 does
  // not and is warned of.
  if (west == (station.time_zone < 0)) return std::nullopt;
  // The signs differ here, so the one flag words both halves: a west longitude means the zone is
  // east.
  return std::string(warning_start) + "the time zone " + std::to_string(station.time_zone) + " is " +
         (west ? "east" : "west") + " of Greenwich, but the longitude " + station.longitude_hemisphere + " " +
         padded_number(station.longitude_degrees, 3) + " " + padded_number(station.longitude_minutes, 2) +
         " is " + (west ? "west" : "east") + " of it: time zones west of Greenwich are negative (Chicago -6), east positive";
}

std::string century_warning() {
  return std::string(warning_start) +
         "the hours written cross from 1999 into 2000: SAMSON years have two digits and readers such as AERMET "
         "stop at the change, so convert each century in a run of its own";
}

bool hours_cross_the_century(long first_hour, long last_hour) {
  // Hour 24 of 31 December 1999 is written in 1999, the hour after it in 2000.
  const long first_hour_of_2000s = hour_index({first_year_of_2000s, 1, 1, 1});
  // The first hour must lie before the boundary and the last on or after it. A run that starts
  // with hour 1 of 2000 does not cross, nor does one that ends with hour 24 of 1999.
  return first_hour < first_hour_of_2000s && last_hour >= first_hour_of_2000s;
}

std::optional<std::string> century_crossing_warning(long first_hour, long last_hour) {
  if (hours_cross_the_century(first_hour, last_hour)) return century_warning();
  return std::nullopt;
}

}  // namespace obs
