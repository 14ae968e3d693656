// The station a survey names.
#include "run/station_survey.h"
#include "records/decimal_text.h"

namespace obs {

// Settles on one station number from a survey, the WBAN before the USAF, and words it for
// messages, with the file's own identifier in brackets where the two differ.
std::string station_text(const FileSurvey& survey) {
  const std::optional<int> number = station_number_of(survey);
  std::string text = number ? std::to_string(*number) : survey.station_id;
  if (number && survey.station_id != text) text += " (" + survey.station_id + ")";
  return text;
}

std::optional<int> station_number_of(const FileSurvey& survey) {
  int number = 0;
  if (survey.has_wban() && read_digits(survey.wban, number)) return number;
  // Skips the first character: 725300 gives 25300.
  if (survey.usaf.size() == 6 && read_digits(std::string_view(survey.usaf).substr(1), number)) return number;
  return std::nullopt;
}

}  // namespace obs
