// The stop on an unknown format keyword: the records that list the known ones.
#include "run/control_hints.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "formats/input_formats.h"

namespace obs {
namespace {

// Every keyword of the registry, whole ones first, each a word of its own:
// no record longer than a free-format record, none cutting a keyword.
TEST(UnknownKeywordStop, ListsTheRegistrysKeywordsWholeInShortRecords) {
  std::vector<std::string> words;
  for (const std::string& record : known_keywords_message().records()) {
    EXPECT_LE(record.size(), FreeFormatWriter::record_limit) << record;
    EXPECT_TRUE(record.starts_with(" ")) << record;
    std::istringstream split(record);
    for (std::string word; split >> word;) words.push_back(word);
  }
  std::vector<std::string> expected = {"Known", "format", "keywords:"};
  for (const std::string& keyword : known_format_keywords()) expected.push_back(keyword);
  for (const char* word : {"(also", "upper", "case)"}) expected.emplace_back(word);
  EXPECT_EQ(words, expected);
}

}  // namespace
}  // namespace obs
