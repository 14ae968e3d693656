// The station fields that rows repeat: a reading that compares each row's
// texts with the row before gives what a first reading of that row gives,
// and tells which rows repeated them.
#include "parsers/record_station_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace obs {
namespace {

struct StationRow {
  std::string identity, latitude, longitude;  // as the row gives them
  std::string station;                        // what is read of them
  std::optional<float> north, east;
  bool repeated = false;                      // all three texts those of the row before
};

// One file's rows in turn: repeats, blanks that change and those that do not,
// a field that is no number and one that is empty again.
const std::vector<StationRow> rows = {
    {"72503014732", "40.77898", "-73.88", "72503014732", 40.77898f, -73.88f},
    {"72503014732", "40.77898", "-73.88", "72503014732", 40.77898f, -73.88f, true},
    {" 72503014732 ", "40.77898 ", " -73.88", "72503014732", 40.77898f, -73.88f},
    {"72503014732", "40.779", "-73.88", "72503014732", 40.779f, -73.88f},
    {"72503099999", "40.779", "-73.88", "72503099999", 40.779f, -73.88f},
    {"72503099999", "", "-73.88", "72503099999", std::nullopt, -73.88f},
    {"72503099999", "N40.7", "-73.88", "72503099999", std::nullopt, -73.88f},
    {"72503099999", "N40.7", "-73.88", "72503099999", std::nullopt, -73.88f, true},
    {"", "40.6", "   ", "", 40.6f, std::nullopt},
    {"  ", "40.6", "", "", 40.6f, std::nullopt},
    {"72503014732", "40.77898", "-73.88", "72503014732", 40.77898f, -73.88f},
};

void expect_row(const RecordStation& read, const StationRow& row, const char* how) {
  EXPECT_EQ(std::string(read.identity), row.station) << how << " \"" << row.identity << '"';
  EXPECT_EQ(read.latitude, row.north) << how << " \"" << row.latitude << '"';
  EXPECT_EQ(read.longitude, row.east) << how << " \"" << row.longitude << '"';
}

TEST(RecordStationTexts, ReadsEachRowAsAFirstReadingWould) {
  RecordStationTexts repeated;
  for (const StationRow& row : rows) {
    const RecordStation read = repeated.read(row.identity, row.latitude, row.longitude);
    expect_row(read, row, "after the rows before");
    EXPECT_EQ(read.unchanged, row.repeated) << '"' << row.identity << "\" \"" << row.latitude << '"';
    RecordStationTexts first;
    const RecordStation first_read = first.read(row.identity, row.latitude, row.longitude);
    expect_row(first_read, row, "as a first row");
    EXPECT_FALSE(first_read.unchanged) << '"' << row.identity << '"';
  }
}

TEST(RepeatedDecimal, ReadsEachTextAsAFirstReadingWould) {
  const std::vector<std::pair<std::string, std::optional<float>>> texts = {
      {"", std::nullopt}, {"3.4", 3.4f},  {"3.4", 3.4f}, {" 3.4", 3.4f},        {"-999", -999.0f},
      {"x", std::nullopt}, {"x", std::nullopt}, {"  ", std::nullopt}, {"", std::nullopt}, {"12", 12.0f}};
  RepeatedDecimal repeated;
  for (const auto& [text, value] : texts) {
    EXPECT_EQ(repeated.read(text), value) << '"' << text << '"';
    EXPECT_EQ(RepeatedDecimal().read(text), value) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace obs
