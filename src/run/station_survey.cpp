// The station a survey names.
#include "run/station_survey.h"

namespace obs {

std::string station_text(const FileSurvey& survey) {
  const std::optional<int> number = station_number_of(survey);
  std::string text = number ? std::to_string(*number) : survey.station_id;
  if (number && survey.station_id != text) text += " (" + survey.station_id + ")";
  return text;
}

std::optional<int> station_number_of(const FileSurvey& survey) {
  if (survey.has_wban() && all_digits(survey.wban)) return std::stoi(survey.wban);
  if (survey.usaf.size() == 6 && all_digits(survey.usaf)) return std::stoi(survey.usaf.substr(1));
  return std::nullopt;
}

}  // namespace obs
