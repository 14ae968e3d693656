// The survey of abbreviated DATSAV3 records: "USAF WBAN YYYYMMDDHHMM ..." after a heading line.
#include "parsers/abbreviated/abbreviated_survey.h"

#include <algorithm>
#include <vector>

#include "parsers/abbreviated/abbreviated_driver.h"

namespace obs {

namespace {

std::vector<std::string_view> leading_words(std::string_view line, std::size_t count) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (words.size() < count) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

bool is_abbreviated_record(std::string_view line) {
  const std::vector<std::string_view> words = leading_words(line, 3);
  return words.size() == 3 && words[0].size() == 6 && words[1].size() == 5 && words[2].size() == 12 &&
         all_digits(words[2]);
}

bool is_abbreviated_heading(std::string_view line) {
  return line.find("USAF") != std::string_view::npos && line.find("WBAN") != std::string_view::npos &&
         line.find("YR--MODAHRMN") != std::string_view::npos;
}

}  // namespace

bool claims_abbreviated_file(std::string_view first_line) {
  return is_abbreviated_heading(first_line) || is_abbreviated_record(first_line);
}

void survey_abbreviated_file(SurveyReading& reading, std::string_view first) {
  FileSurvey& survey = reading.survey;
  survey.format = {&abbreviated_driver(), keyword_making(abbreviated_driver(), 0, true)};
  survey.utc = true;
  survey.no_time_zone = survey.name + " holds " + std::string(survey.files()) + ", in UTC and without a time zone";
  std::string_view line = first;
  do {
    if (!is_abbreviated_record(line)) continue;
    const std::vector<std::string_view> words = leading_words(line, 3);
    if (survey.usaf.empty()) {
      survey.usaf = std::string(words[0]);
      survey.wban = std::string(words[1]);
      survey.station_id = survey.usaf + " " + survey.wban;
    }
    reading.timed(std::string(words[2]), true);
  } while (reading.next(line));
}

}  // namespace obs
