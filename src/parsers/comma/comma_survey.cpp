// The survey of QCLCD files: heading lines (Month/Year, Station Location, Lat,
// Lon, Elev), the column-name line, then one observation a line.
#include "parsers/comma/comma_survey.h"

#include <algorithm>

#include "parsers/comma/comma_driver.h"
#include "records/ascii_text.h"

namespace obs {

namespace {

constexpr std::string_view qclcd_heading_start = "Month/Year:";

// "Station Location: GROTON-NEW LONDON AIRPORT (14707)"
void take_qclcd_heading(FileSurvey& survey, std::string_view line, std::string& latitude, std::string& longitude) {
  const auto value_after = [&](std::string_view label) { return trim_blanks(line.substr(label.size())); };
  if (line.starts_with("Station Location:")) {
    std::string_view location = value_after("Station Location:");
    const std::size_t open = location.rfind('(');
    const std::size_t close = location.rfind(')');
    if (open != std::string_view::npos && close != std::string_view::npos && close > open) {
      survey.wban = std::string(trim_blanks(location.substr(open + 1, close - open - 1)));
      survey.station_id = survey.wban;
      location = trim_blanks(location.substr(0, open));
    }
    survey.station_name = std::string(location);
  } else if (line.starts_with("Lat:")) {
    latitude = std::string(value_after("Lat:"));
  } else if (line.starts_with("Lon:")) {
    longitude = std::string(value_after("Lon:"));
  } else if (line.starts_with("Elev:")) {
    const std::string_view elevation = value_after("Elev:");
    const std::string_view number = elevation.substr(0, elevation.find(' '));
    if (const std::optional<float> feet = survey_number(number)) survey.elevation = *feet * metres_per_foot;
  }
}

void choose_names(FileSurvey& survey, int names) {
  survey.format = {&comma_driver(), keyword_making(comma_driver(), names, false)};
}

}  // namespace

bool claims_qclcd_file(std::string_view line) {
  if (line.starts_with(qclcd_heading_start) || line.starts_with("WBAN,")) return true;
  const std::vector<std::string_view> fields = all_fields_of(line, 3);
  return fields.size() == 3 && trim_blanks(fields[0]).size() == 5 && all_digits(trim_blanks(fields[0])) &&
         trim_blanks(fields[1]).size() == 8 && all_digits(trim_blanks(fields[1]));
}

void survey_qclcd_file(SurveyReading& reading, std::string_view first) {
  FileSurvey& survey = reading.survey;
  choose_names(survey, comma_newer_names);
  survey.no_time_zone = survey.name + " is " + std::string(survey.files()) + ", in local time and without a time zone";
  std::string latitude, longitude;
  std::optional<std::size_t> date, time, record_type;
  std::string_view line = first;
  bool data_seen = false;
  do {
    if (line.starts_with("WBAN,") || line.starts_with("WBAN ,") || line.starts_with("\"WBAN\"")) {
      const std::vector<std::string_view> names = all_fields_of(line, commas_in(line) + 1);
      if (line.find("Dry Bulb Faren") != std::string_view::npos) choose_names(survey, comma_older_names);
      date = column_named(names, {"Date", "YearMonthDay"});
      time = column_named(names, {"Time"});
      record_type = column_named(names, {"RecordType", "Record Type"});
      continue;
    }
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos || !all_digits(trim_blanks(line.substr(0, comma)))) {
      if (!data_seen) take_qclcd_heading(survey, line, latitude, longitude);
      continue;
    }
    const std::vector<std::string_view> fields = all_fields_of(line, commas_in(line) + 1);
    if (!data_seen && survey.wban.empty()) {
      survey.wban = std::string(trim_blanks(fields[0]));
      survey.station_id = survey.wban;
    }
    data_seen = true;
    // The station is that of the first observation; only --init wants the times of the rest.
    if (!reading.depth.keep_report_times && !survey.first_time.empty()) break;
    const std::size_t date_at = date.value_or(1);
    const std::size_t time_at = time.value_or(2);
    if (std::max(date_at, time_at) >= fields.size()) continue;
    const std::string stamp = std::string(trim_blanks(fields[date_at])) + std::string(trim_blanks(fields[time_at]));
    if (stamp.size() != 12 || !all_digits(stamp)) continue;
    const bool routine = !record_type || (*record_type < fields.size() && trim_blanks(fields[*record_type]) == "AA");
    reading.timed(stamp, routine);
  } while (reading.next(line));
  const std::optional<float> lat = survey_number(latitude);
  const std::optional<float> lon = survey_number(longitude);
  if (lat && lon) {
    survey.latitude = lat;
    survey.longitude = lon;
  }
}

}  // namespace obs
