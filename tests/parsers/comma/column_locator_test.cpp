// Column-name lines: which columns are found, by which names, and the count.
#include "parsers/comma/column_locator.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace obs {
namespace {

// Runs locate_columns on column-name lines and compares the table it returns, with positions
// counted from 1, against expected ones. The table cases pair a line and a name set with the
// columns that must be found. The single tests after them go through both complete name sets, then
// a line of many columns and one with a long blank tail. The tests share no changing state, so
// their order does not matter.
struct LocatorCase {
  std::string line;
  NameSet names;
  int count;
  std::vector<std::pair<Column, int>> found;  // every other position is 0
};

void PrintTo(const LocatorCase& c, std::ostream* os) {
  *os << (c.names == NameSet::newer ? "newer" : "older") << " names \"" << c.line << '"';
}

class LocatorTable : public testing::TestWithParam<LocatorCase> {};

// The expected table starts from its default and takes just the listed positions, so a case with
// an empty list asserts that no column was located at all.
TEST_P(LocatorTable, SetsEveryPositionAndTheCount) {
  const LocatorCase& c = GetParam();
  ColumnTable expected;
  for (auto [column, position] : c.found) expected[column] = position;
  expected.count = c.count;

  const ColumnTable table = locate_columns(c.line, c.names);
  EXPECT_EQ(table.position, expected.position) << c.line;
  EXPECT_EQ(table.count, expected.count) << c.line;
}

// Names match whole and by case, so neither time nor TIME is Time. A repeated name keeps its last
// position, and an empty name still counts: the final comma of "Date,,Time," opens a fourth
// column.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocatorTable,
    testing::Values(
        LocatorCase{"Time", NameSet::newer, 1, {{Column::time, 1}}},
        LocatorCase{"WBAN", NameSet::newer, 1, {}},
        LocatorCase{"WBAN, Time ,Date   ", NameSet::newer, 3, {{Column::time, 2}, {Column::date, 3}}},
        LocatorCase{"time,TIME", NameSet::newer, 2, {}},
        LocatorCase{"WindDir,Wind Dir", NameSet::older, 2, {{Column::wind_direction, 2}}},
        LocatorCase{"Wind Dir,WindDirection", NameSet::newer, 2, {{Column::wind_direction, 2}}},
        LocatorCase{"A,B,HourlyPrecip", NameSet::newer, 3, {{Column::precipitation, 3}}},
        LocatorCase{"Time,X,Time", NameSet::newer, 3, {{Column::time, 3}}},
        LocatorCase{"Date,,Time,", NameSet::newer, 4, {{Column::date, 1}, {Column::time, 3}}},
        LocatorCase{"DryBulbCelsius,DryBulbCelsi", NameSet::newer, 2, {{Column::dry_bulb_celsius, 2}}},
        LocatorCase{"Day,Date", NameSet::older, 2, {{Column::date, 1}}},
        LocatorCase{"Day,Date", NameSet::newer, 2, {{Column::date, 2}}}));

TEST(LocateColumns, FindsEveryNameOfTheNewerSet) {
  const ColumnTable table = locate_columns(
      "Date,Time,SkyCondition,DryBulbFarenheit,DryBulbCelsi,DewPointFarenheit,DewPointCelsius,"
      "RelativeHumidity,WindSpeed,WindDirection,SeaLevelPressure,StationPressure,RecordType,HourlyPrecip",
      NameSet::newer);
  // The names above must stand in the order of Column's values, since element k is expected at
  // position k + 1.
  for (std::size_t kind = 0; kind < column_kinds; ++kind) {
    EXPECT_EQ(table.position[kind], static_cast<int>(kind) + 1) << "element " << kind;
  }
  EXPECT_EQ(table.count, 14);
}

TEST(LocateColumns, FindsEveryNameOfTheOlderSet) {
  const ColumnTable table = locate_columns(
      "Day,Time,SkyConditions,Dry Bulb Faren,Dry Bulb Cel,Dew Point Faren,Dew Point Cel,Rel Humd,"
      "Wind Speed,Wind Dir,Sea Level Pressure,Station Pressure,Report Type,Precip Total",
      NameSet::older);
  for (std::size_t kind = 0; kind < column_kinds; ++kind) {
    EXPECT_EQ(table.position[kind], static_cast<int>(kind) + 1) << "element " << kind;
  }
  EXPECT_EQ(table.count, 14);
}

TEST(LocateColumns, CountsColumnsBeyondFifty) {
  // Seventy-nine "X," pieces put Time in column 80.
  std::string line;
  for (int column = 1; column < 80; ++column) line += "X,";
  line += "Time";
  const ColumnTable table = locate_columns(line, NameSet::newer);
  EXPECT_EQ(table.count, 80);
  EXPECT_EQ(table[Column::time], 80);
}

TEST(LocateColumns, BlanksAfterTheLineDoNotMatter) {
  // Nine characters and 691 blanks make a line of 700.
  const ColumnTable table = locate_columns("Date,Time" + std::string(691, ' '), NameSet::newer);
  EXPECT_EQ(table[Column::time], 2);
  EXPECT_EQ(table.count, 2);
}

}  // namespace
}  // namespace obs
