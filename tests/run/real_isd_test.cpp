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
                    8761, " 13 12 31 18",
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
                    " 21 12 31 20",
                    {{" 22  1 10  7", "101154Z 36006G14KT 10SM CLR 03/M03 SLP227 T00331028", "3.3", "-2.8", "1023", "360",
                      "3.1", "77777"},
                     {" 22  2  4 22", "SPECI 050252Z 03007KT 9SM -RA BKN008 BKN012 OVC034 04/04 (no SLP group): it wins over the METAR of 02:54", "4.0", "4.0", "9999", "30",
                      "3.6", "244"},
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

}  // namespace
}  // namespace obs
