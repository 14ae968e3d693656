// The station of each record against the file's first: the first change is
// noted with its line, and a record that repeats the texts of the one before
// it (RecordStation::unchanged, which the readers' caches tell) gives what
// that one gave, as if it were compared again.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "parsers/record_station_check.h"
#include "parsers/record_station_texts.h"

namespace obs {
namespace {

struct Row {
  std::string identity;
  std::string latitude;
  std::string longitude;
};

// The notes of rows 1, 2, ... through the delimited readers' cache, and
// again with every row compared in full.
struct Checked {
  InputFileNotes cached;
  InputFileNotes compared;
};

Checked check_rows(const std::vector<Row>& rows, const StationReport& heading = {}) {
  Checked checked;
  start_record_station(heading, checked.cached);
  start_record_station(heading, checked.compared);
  RecordStationTexts texts;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const long line = static_cast<long>(k) + 1;
    RecordStation station = texts.read(rows[k].identity, rows[k].latitude, rows[k].longitude);
    check_record_station(station, line, checked.cached);
    station.unchanged = false;
    check_record_station(station, line, checked.compared);
  }
  return checked;
}

const Row lincoln{"USW00014939", "40.8508", "-96.7475"};
const Row lincoln_padded{" USW00014939 ", "40.8508 ", "-96.7475"};  // other texts, the same station
const Row lincoln_moved{"USW00014939", "35.3889", "-97.6009"};      // Oklahoma City's position
const Row oklahoma_city{"USW00013967", "35.3889", "-97.6009"};

struct ChangeCase {
  const char* name;
  std::vector<Row> rows;
  StationReport heading;
  long line;  // of the first change, 0 for none
  std::string changed;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class RecordStationCheck : public testing::TestWithParam<ChangeCase> {};

TEST_P(RecordStationCheck, NotesTheFirstChangeAsAFullComparisonDoes) {
  const ChangeCase& c = GetParam();
  const Checked checked = check_rows(c.rows, c.heading);
  EXPECT_EQ(checked.cached.station_change_line, c.line);
  EXPECT_EQ(checked.cached.changed_station, c.changed);
  EXPECT_EQ(checked.compared.station_change_line, checked.cached.station_change_line);
  EXPECT_EQ(checked.compared.changed_station, checked.cached.changed_station);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RecordStationCheck,
    testing::Values(ChangeCase{"one_station", {lincoln, lincoln, lincoln_padded, lincoln}, {}, 0, ""},
                    ChangeCase{"another_identity_after_repeats", {lincoln, lincoln, oklahoma_city, oklahoma_city}, {},
                               3, "USW00013967 at 35.389, -97.601"},
                    ChangeCase{"moved_more_than_a_tenth_of_a_degree", {lincoln, lincoln_moved}, {}, 2,
                               "USW00014939 at 35.389, -97.601"},
                    // A heading's station is the first the rows are compared with.
                    ChangeCase{"first_row_against_the_heading", {oklahoma_city, oklahoma_city},
                               {"USW00014939", "", 40.8508f, -96.7475f, std::nullopt}, 1,
                               "USW00013967 at 35.389, -97.601"}),
    [](const testing::TestParamInfo<ChangeCase>& param) { return std::string(param.param.name); });

TEST(RecordStationTexts, TellsARowThatRepeatsTheTextsOfTheOneBefore) {
  RecordStationTexts texts;
  EXPECT_FALSE(texts.read("USW00014939", "40.8508", "-96.7475").unchanged);
  const RecordStation again = texts.read("USW00014939", "40.8508", "-96.7475");
  EXPECT_TRUE(again.unchanged);
  EXPECT_EQ(again.identity, "USW00014939");
  EXPECT_EQ(again.latitude, 40.8508f);
  const RecordStation padded = texts.read(" USW00014939 ", "40.8508", "-96.7475");
  EXPECT_FALSE(padded.unchanged);
  EXPECT_EQ(padded.identity, "USW00014939");  // its blanks dropped
  EXPECT_FALSE(texts.read(" USW00014939 ", "40.8509", "-96.7475").unchanged);
}

}  // namespace
}  // namespace obs
