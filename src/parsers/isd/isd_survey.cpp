// The survey of ISD records: USAF and WBAN in columns 5-15, the date and time
// in 16-27, the position in 29-41, the report type in 42-46 and the elevation
// in 47-51.
#include "parsers/isd/isd_survey.h"

#include "parsers/isd/isd_driver.h"
#include "parsers/isd/isd_record.h"

namespace obs {

namespace {

constexpr std::size_t isd_control_length = 51;
constexpr float isd_degree_scale = 1000.0f;
constexpr std::string_view isd_missing_elevation = "+9999";

}  // namespace

bool claims_isd_file(std::string_view first_line) { return looks_like_isd_record(first_line); }

void survey_isd_file(SurveyReading& reading, std::string_view first) {
  FileSurvey& survey = reading.survey;
  survey.format = {&isd_driver(), &isd_driver().keywords.front()};
  survey.utc = true;
  survey.no_time_zone = survey.name + " holds " + std::string(survey.files()) + ", in UTC and without a time zone";
  PositionCount positions;
  std::string_view record = first;
  do {
    if (record.size() < isd_control_length) continue;
    if (survey.usaf.empty()) {
      survey.usaf = std::string(record.substr(4, 6));
      survey.wban = std::string(record.substr(10, 5));
      survey.station_id = survey.usaf + " " + survey.wban;
    }
    std::string position(record.substr(28, 13));  // latitude and longitude
    position.append(record.substr(46, 5));         // elevation
    positions.add(position);
    const std::string_view type = record.substr(41, 5);
    if (type.starts_with("SOD") || type.starts_with("SOM")) continue;  // daily and monthly summaries
    reading.timed(std::string(record.substr(15, 12)), type == "FM-15");
  } while (reading.next(record));
  if (const std::optional<std::string> key = positions.most_given()) {
    const std::string_view text = *key;
    const std::string_view elevation = text.substr(13, 5);
    set_position(survey, text.substr(0, 6), text.substr(6, 7), elevation == isd_missing_elevation ? "" : elevation,
                 isd_degree_scale, 1.0f);
  }
}

}  // namespace obs
