// The two real ISD station-years converted end to end from their gzip files:
// exit status 0, one data line for every calendar hour of their period, and
// ten hours of each compared with the METAR text of their records.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace obs {
namespace {

namespace fs = std::filesystem;

// The blank-separated values of a SAMSON data line.
std::vector<std::string> values_of(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> values;
  for (std::string value; in >> value;) values.push_back(value);
  return values;
}

struct SpotHour {
  const char* date_hour;  // "yy mm dd hh" as the line starts, local standard time
  const char* metar;      // what the METAR of that hour says
  const char* dry_bulb;
  const char* dew_point;
  const char* pressure;   // from the SLP group, whole hectopascals
  const char* direction;
  const char* speed;      // m/s of the knots
  const char* ceiling;    // metres of the lowest broken or overcast layer
};

struct StationYear {
  const char* file;
  const char* control;
  std::size_t hours;
  const char* first;  // date and hour of the first data line
  long months;        // progress lines: one for each month with records at 00 UTC on the 1st
  std::vector<SpotHour> spots;
};

void PrintTo(const StationYear& s, std::ostream* os) { *os << s.file; }

std::vector<std::string> data_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  lines.erase(lines.begin(), lines.begin() + 2);
  return lines;
}

class RealIsd : public testing::TestWithParam<StationYear> {};

TEST_P(RealIsd, ConvertsEveryHourAndAgreesWithTheMetars) {
  const StationYear& s = GetParam();
  OBS_REQUIRE_REAL_DATA(path, std::string("isd/") + s.file);
  test::TempDir dir;
  fs::copy_file(path, dir / s.file);
  test::write_file(dir / "FILELIST.INP", std::string(s.control) + "\n" + s.file + "\n");
  const test::RunResult result = test::run_program(dir.path());
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  // One progress line a month, however many records there are at 00 UTC on the 1st,
  // then the closing line with the hours written.
  EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), s.months + 1) << result.out;
  const std::string hours = std::to_string(s.hours / 1000) + "," + std::to_string(s.hours % 1000 + 1000).substr(1);
  EXPECT_NE(result.out.find("\r\nobs2samson: " + hours + " hours to out2.sam ("), std::string::npos) << result.out;

  const std::vector<std::string> unfilled = data_lines(test::read_file(dir / "out1.sam"));
  EXPECT_EQ(unfilled.size(), s.hours);
  EXPECT_EQ(data_lines(test::read_file(dir / "out2.sam")).size(), s.hours);
  ASSERT_FALSE(unfilled.empty());
  EXPECT_EQ(unfilled.front().substr(0, 12), s.first);
  for (const SpotHour& spot : s.spots) {
    const std::string start = spot.date_hour;
    const auto line = std::find_if(unfilled.begin(), unfilled.end(),
                                   [&](const std::string& l) { return l.compare(0, start.size(), start) == 0; });
    ASSERT_NE(line, unfilled.end()) << spot.date_hour;
    const std::vector<std::string> v = values_of(*line);
    ASSERT_EQ(v.size(), 29u) << *line;
    EXPECT_EQ(v[15], spot.dry_bulb) << spot.metar;
    EXPECT_EQ(v[16], spot.dew_point) << spot.metar;
    EXPECT_EQ(v[18], spot.pressure) << spot.metar;
    EXPECT_EQ(v[19], spot.direction) << spot.metar;
    EXPECT_EQ(v[20], spot.speed) << spot.metar;
    EXPECT_EQ(v[22], spot.ceiling) << spot.metar;
  }
}

INSTANTIATE_TEST_SUITE_P(
    StationYears, RealIsd,
    testing::Values(
        // 2014-01-01 00:00 to 2014-12-31 23:51 UTC; 23:51 becomes 24:00 UTC, 18 local.
        StationYear{"725300-94846-2014.gz",
                    "out1.sam out2.sam 94846 -6 N 41 59 W 087 55 0205 td3505 subslp 50\nCHICAGO O'HARE\nIL",
                    8761, " 13 12 31 18", 12,
                    {{" 14  1 15  6", "151151Z 30012KT 10SM FEW040 SCT060 BKN250 M08/M14 SLP165 T10831139", "-8.3", "-13.9",
                      "1017", "300", "6.2", "7620"},
                     {" 14  2 19 21", "200251Z 18006KT 10SM SCT180 BKN250 00/M04 SLP151 T00001044", "0.0", "-4.4", "1015",
                      "180", "3.1", "7620"},
                     {" 14  3 14 12", "141751Z 25020G31KT 10SM FEW140 SCT250 10/00 SLP018 T01000000", "10.0", "0.0", "1002",
                      "250", "10.3", "77777"},
                     {" 14  4 27  3", "270851Z 07013KT 10SM OVC100 07/02 SLP177 T00720017", "7.2", "1.7", "1018", "70",
                      "6.7", "3048"},
                     {" 14  6  6 15", "062051Z 09007KT 10SM FEW085 FEW250 27/07 SLP149 T02670067", "26.7", "6.7", "1015",
                      "90", "3.6", "77777"},
                     {" 14  7 18  8", "181351Z 00000KT 10SM FEW050 FEW110 BKN250 21/14 SLP216 T02110139", "21.1", "13.9",
                      "1022", "0", "0.0", "7620"},
                     {" 14  8 28 20", "290151Z 10007KT 10SM -RA OVC120 22/16 SLP174 T02170161", "21.7", "16.1", "1017",
                      "100", "3.6", "3658"},
                     {" 14  9 10 10", "101551Z 23013G26KT 9SM -RA FEW011 BKN022 OVC047 23/21 SLP995 T02280211", "22.8",
                      "21.1", "1000", "230", "6.7", "671"},
                     {" 14 10 23  1", "230651Z 14004KT 9SM CLR 03/02 SLP242 T00330017", "3.3", "1.7", "1024", "140",
                      "2.1", "77777"},
                     {" 14 12  4 13", "041851Z 09009KT 10SM FEW030 FEW080 OVC120 01/M06 SLP284 T00111061", "1.1", "-6.1",
                      "1028", "90", "4.6", "3658"}}},
        // 2022-01-01 00:54 to 2022-11-07 07:54 UTC.
        StationYear{"723086-93741-2022.gz",
                    "out1.sam out2.sam 93741 -5 N 37 08 W 076 30 0016 td3505 subslp 50\nNEWPORT NEWS\nVA", 7448,
                    " 21 12 31 20", 11,
                    {{" 22  1 10  7", "101154Z 36006G14KT 10SM CLR 03/M03 SLP227 T00331028", "3.3", "-2.8", "1023", "360",
                      "3.1", "77777"},
                     {" 22  2  4 22", "METAR 050254Z 02007KT 7SM -RA BKN008 OVC012 04/04 SLP173 T00440039, not the SPECI of 02:52",
                      "4.4", "3.9", "1017", "20", "3.6", "244"},
                     {" 22  3 14 13", "141754Z 11005KT 10SM CLR 12/M02 SLP318 T01221022", "12.2", "-2.2", "1032", "110",
                      "2.6", "77777"},
                     {" 22  4 27  4", "270854Z 34007KT 10SM BKN029 BKN035 OVC045 12/08 SLP176 T01220078", "12.2", "7.8",
                      "1018", "340", "3.6", "884"},
                     {" 22  6  6 16", "062054Z 11011KT 10SM CLR 23/13 SLP173 T02280128", "22.8", "12.8", "1017", "110",
                      "5.7", "77777"},
                     {" 22  7 18  9", "181354Z 23008KT 10SM SCT020 27/23 SLP159 T02720228", "27.2", "22.8", "1016", "230",
                      "4.1", "77777"},
                     {" 22  8 28 21", "290154Z 10005KT 10SM CLR 23/23 SLP189 T02330228", "23.3", "22.8", "1019", "100",
                      "2.6", "77777"},
                     {" 22  9 10 11", "101554Z 11011KT 10SM CLR 26/18 SLP226 T02610183", "26.1", "18.3", "1023", "110",
                      "5.7", "77777"},
                     {" 22 10 15  2", "150654Z 00000KT 7SM CLR 06/06 SLP178 T00610056", "6.1", "5.6", "1018", "0", "0.0",
                      "77777"},
                     {" 22 11  5  1", "050554Z 12003KT 9SM CLR 14/14 SLP243 T01440144", "14.4", "14.4", "1024", "120",
                      "1.5", "77777"}}}),
    [](const testing::TestParamInfo<StationYear>& station_info) {
      return std::string(station_info.index == 0 ? "ChicagoOHare2014" : "NewportNews2022");
    });

// The O'Hare year under other keywords and cutoffs: the run says what the user
// most likely did wrong. Its METARs are at minute 51.
std::string ohare_control(const std::string& keyword, int cutoff) {
  return "out1.sam out2.sam 94846 -6 N 41 59 W 087 55 0205 " + keyword + " subslp " + std::to_string(cutoff) +
         "\nCHICAGO O'HARE\nIL\n725300-94846-2014.gz\n";
}

test::RunResult convert_ohare(const test::TempDir& dir, const std::string& path, const std::string& control) {
  fs::copy_file(path, dir / "725300-94846-2014.gz");
  test::write_file(dir / "FILELIST.INP", control);
  return test::run_program(dir.path());
}

// Under cutoff 0 only the synoptic reports at minute 00 are kept; under
// abbrds every line is dropped for its minute.
TEST(RealIsdMisread, StandardErrorSaysWhatToChange) {
  OBS_REQUIRE_REAL_DATA(path, "isd/725300-94846-2014.gz");
  struct Case {
    const char* keyword;
    int status;
    const char* err;
  };
  const Case cases[] = {
      {"td3505", 0,
       "obs2samson: warning: 7283 of the 8755 hours written have no report, and the minute rules (minute "
       "cutoff 0) dropped 11234 reports for their minute; a cutoff of 40 to 59 takes reports from that minute "
       "on to the next hour\n"},
      {"abbrds", 3,
       "obs2samson: warning: no observation was taken from 725300-94846-2014.gz (13087 lines, format keyword "
       "abbrds): its first line looks like an ISD record: use the format keyword td3505\n"
       "obs2samson: no observation was converted: 725300-94846-2014.gz gave none (see the warning above)\n"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    const test::RunResult result = convert_ohare(dir, path, ohare_control(c.keyword, 0));
    EXPECT_EQ(result.status, c.status) << c.keyword;
    EXPECT_EQ(result.err, c.err) << c.keyword;
  }
}

// The stop's lines stay as they are; the hint follows them in both places.
TEST(RealIsdMisread, UnderIshCutoffFiftyStopsWithAHintAtTd3505) {
  OBS_REQUIRE_REAL_DATA(path, "isd/725300-94846-2014.gz");
  test::TempDir dir;
  const test::RunResult result = convert_ohare(dir, path, ohare_control("ish", 50));
  EXPECT_EQ(result.status, 1);
  const std::string stop_end =
      "  In 725300-94846-2014.gz, line 2: month 0 is not 1 to 12\r\n"
      "  Its first line looks like an ISD record: use the format keyword td3505\r\n";
  const std::string errors = test::read_file(dir / "ERRORFIL.ERR");
  EXPECT_TRUE(errors.starts_with("  ERROR IN LINE:  \r\n 0193725300948462014010100496")) << errors;
  EXPECT_TRUE(errors.ends_with(stop_end)) << errors;
  EXPECT_NE(result.out.find(stop_end + "  Press Enter to end the run.\r\n"), std::string::npos) << result.out;
}

}  // namespace
}  // namespace obs
