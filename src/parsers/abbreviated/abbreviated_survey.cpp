// Abbreviated DATSAV3 records: "USAF WBAN YYYYMMDDHHMM ..." after a heading line;
// the survey through their reader.
#include "parsers/abbreviated/abbreviated_survey.h"

#include <algorithm>
#include <vector>

#include "parsers/abbreviated/abbreviated_driver.h"
#include "parsers/abbreviated/abbreviated_reader.h"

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

Identification identify_abbreviated_file(const FileStart& start) {
  if (!is_abbreviated_heading(start.first_line()) && !is_abbreviated_record(start.first_line())) return {};
  return {FormatAnswer::this_format, "", keyword_making(abbreviated_driver(), 0, true)};  // hours in UTC
}

namespace {

// The records hold UTC: the keyword that shifts their hours.
class AbbreviatedSurveyHooks final : public SurveyHooks {
 public:
  // The reader states the station when it takes a record.
  bool whole_records() const override { return false; }
  void finish(FileSurvey& survey) override {
    survey.format = {&abbreviated_driver(), keyword_making(abbreviated_driver(), 0, true)};
    survey.utc = true;
  }
};

}  // namespace

void survey_abbreviated_file(SurveyReading& reading, const Identification&) {
  const std::unique_ptr<InputReader> reader = make_abbreviated_reader(ReaderOptions{});
  AbbreviatedSurveyHooks hooks;
  survey_through_reader(reading, abbreviated_driver(), *reader, hooks);
}

}  // namespace obs
