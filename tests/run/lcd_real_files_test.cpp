// The real LCD files converted whole: ten hours of each checked against the
// METAR and synoptic text of the rows that gave the hour; a year of LCD rows in one file;
// the Groton QCLCD file with stnprs, and with every other pressure keyword
// the same bytes as before the keyword existed.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "test_support.h"

namespace obs {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::TempDir;
using test::write_file;

// The SAMSON data lines of a file, by their first 12 columns (year, month, day, hour).
std::map<std::string, std::string> hours_of(const std::string& samson) {
  std::map<std::string, std::string> hours;
  std::size_t start = 0;
  for (int line = 0; start < samson.size(); ++line) {
    const std::size_t end = samson.find("\r\n", start);
    if (line >= 2) hours[samson.substr(start, 12)] = samson.substr(start, end - start);
    start = end + 2;
  }
  return hours;
}

// Columns 50-99 (sky cover twice, temperatures, humidity, pressure, wind,
// visibility, ceiling height) and 133-137 (precipitation) of a data line.
std::string elements(const std::string& line) { return line.substr(49, 50) + " |" + line.substr(132, 5); }

struct Converted {
  int status = -1;
  std::string err;
  std::map<std::string, std::string> hours;
};

Converted convert(const fs::path& input, const std::string& name, const std::string& control) {
  TempDir dir;
  fs::copy_file(input, dir / name);
  write_file(dir / "FILELIST.INP", control + "\n" + name + "\n");
  const test::RunResult run = test::run_program(dir.path());
  return {run.status, run.err, hours_of(read_file(dir / "out1.sam"))};
}

struct SpotCheck {
  const char* hour;      // columns 1-12 of the SAMSON line
  const char* metar;     // the row's METAR, for the reader of this test
  const char* elements;  // as elements() gives them
};

void check_hours(const Converted& run, const std::vector<SpotCheck>& checks) {
  for (const SpotCheck& c : checks) {
    const auto found = run.hours.find(c.hour);
    ASSERT_NE(found, run.hours.end()) << c.hour;
    EXPECT_EQ(elements(found->second), c.elements) << c.metar;
  }
}

// Standard units: °F, mph, inches of mercury, inches; station pressure. The
// sky cover is the highest layer's oktas in tenths: FEW:02 3, SCT:04 5, BKN:07 9.
TEST(LcdRealFiles, AtlantaInStandardUnitsConvertsWholeAndMatchesItsMetars) {
  OBS_REQUIRE_REAL_DATA(path, "lcd/lcd-standard-72219013874-2020-01-02.csv");
  const Converted run = convert(path, "atl.csv", "out1.sam out2.sam 13874 -5 N 33 38 W 084 26 0308 lcdstd none 50\nATLANTA\nGA");
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.hours.size(), 1265u);  // 2020-01-01 01 to 2020-02-22 17, every hour
  // The first suspect value is in row 67 (2020-01-02 21:52).
  EXPECT_EQ(run.err,
            "obs2samson: warning: 4 values marked suspect (a letter after the number, as in 72s) taken as missing, "
            "the first in atl.csv, line 67\n");
  check_hours(run, {
      {" 20  1  1  1", "010552Z 28008KT 10SM FEW250 04/M02 T00441017 (9 mph); station pressure 28.92 of the synoptic row at 01:00",
       " 3  3   4.4  -1.7  65  979 280   4.0  99999  77777 |00000"},
      {" 20  1  1 15", "011952Z VRB06KT 10SM BKN170 BKN250 13/M06 (7 mph)",
       " 9  9  12.8  -6.1  26  979 990   3.1  99999   5182 |00000"},
      {" 20  1  2  4", "020852Z 00000KT 10SM BKN050 OVC130 09/M01",
       "10 10   8.9  -1.1  50  979   0   0.0  99999   1524 |00000"},
      {" 20  1  2 13", "021752Z 08008KT 1SM -RA BR SCT005 OVC013 09/07; LCD precipitation 0.17",
       "10 10   8.9   7.2  89  978  80   4.0  99999    396 |00017"},
      {" 20  1  2 22", "030252Z 11008KT -RA BR SCT005 BKN016 OVC030 09/08; LCD precipitation 0.07s",
       "10 10   9.4   7.8  90  976 110   4.0  99999    488 |00000"},
      {" 20  1  3  3", "030752Z 14004KT 1/4SM FG VV002 11/11 (5 mph): vertical visibility 200 ft, the ceiling",
       "10 10  11.1  10.6  97  974 140   2.2  99999     61 |00000"},
      {" 20  1 13  7", "synoptic row at 07:00 (SYN 10161 20144: 61 and 58 F, 90 %, 29.22, 10 at 8 mph); sky, ceiling and "
                        "precipitation 0.09 of the METAR 131152Z BKN004 OVC009",
       "10 10  16.1  14.4  90  989  10   3.6  99999    122 |00009"},
      {" 20  2  4 14", "METAR 041852Z 23009KT 10SM SCT024 BKN034 BKN100 19/12 (10 mph), not the SPECI of 13:50 before it",
       " 9  9  18.9  12.2  65  979 230   4.5  99999   1036 |00000"},
      {" 20  2  8 10", "081452Z 17005KT 4SM -RA OVC022 03/00; LCD precipitation 0.06s",
       "10 10   2.8   0.0  82  987 170   2.7  99999    671 |00000"},
      {" 20  2 22 17", "222152Z VRB04KT 10SM FEW150 SCT250 13/M04 (5 mph)",
       " 5  5  12.8  -4.4  30  990 990   2.2  99999  77777 |00000"},
  });
}

// Metric units: °C, m/s, hPa, mm, cloud heights in hundreds of metres.
TEST(LcdRealFiles, LincolnInMetricUnitsConvertsWholeAndMatchesItsMetars) {
  OBS_REQUIRE_REAL_DATA(path, "lcd/lcd-metric-USW00014939-2023-01-excerpt.csv");
  const Converted run = convert(path, "lnk.csv", "out1.sam out2.sam 14939 -6 N 40 51 W 096 45 0357 lcdmet none 50\nLINCOLN\nNE");
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.hours.size(), 274u);  // 2023-01-01 00 (hour 24 of 31 December) to 2023-01-12 09
  EXPECT_EQ(run.err, "");
  check_hours(run, {
      {" 22 12 31 24", "synoptic report: no sky condition; station pressure 966.3",
       "99 99  -2.2  -3.3  92  966   0   0.0  99999 999999 |00000"},
      {" 23  1  1  1", "010654Z 01005KT 8SM CLR M03/M05 T10331050; station pressure 966.5, the half rounded up",
       " 0  0  -3.3  -5.0  88  967  10   2.6  99999  77777 |00000"},
      {" 23  1  1  2", "010754Z 00000KT 10SM CLR M02/M03",
       " 0  0  -2.2  -3.3  92  967   0   0.0  99999  77777 |00000"},
      {" 23  1  1 14", "011954Z 04011KT 10SM OVC120 09/M03 (OVC:08 36.58)",
       "10 10   9.4  -3.3  41  970  40   5.7  99999   3658 |00000"},
      {" 23  1  2  8", "METAR 021354Z 06010KT 10SM BKN027 BKN033 01/M02 T00111022 (BKN:07 8.23), not the SPECI of 07:52",
       " 9  9   1.1  -2.2  79  972  60   5.1  99999    823 |00000"},
      {" 23  1  2 16", "022154Z 03007KT 2 1/2SM RA BR OVC009 02/01; LCD precipitation 1.5 mm",
       "10 10   2.2   0.6  89  967  30   3.6  99999    274 |00006"},
      {" 23  1  3  9", "031454Z 30005KT 1 3/4SM BR OVC002 01/00 (OVC:08 0.61)",
       "10 10   1.1   0.0  92  957 300   2.6  99999     61 |00000"},
      {" 23  1  8  5", "081054Z 00000KT 6SM BR CLR M10/M12 T11001117",
       " 0  0 -10.0 -11.7  88  981   0   0.0  99999  77777 |00000"},
      {" 23  1 12  3", "120854Z 35026G35KT 9SM OVC008 M02/M05",
       "10 10  -2.2  -5.0  81  978 350  13.4  99999    244 |00000"},
      {" 23  1 12  9", "121454Z, the last row",
       "10 10  -3.9  -7.8  75  984 350  11.8  99999    427 |00000"},
  });
}

// A file read with the other units' keyword still converts, and the run
// says so once for the file, at the first row that shows it.
TEST(LcdRealFiles, AKeywordThatContradictsTheFilesUnitsWarnsOnce) {
  OBS_REQUIRE_REAL_DATA(metric, "lcd/lcd-metric-USW00014939-2023-01-excerpt.csv");
  OBS_REQUIRE_REAL_DATA(standard, "lcd/lcd-standard-72219013874-2020-01-02.csv");
  struct Case {
    fs::path file;
    const char* name;
    const char* control;
    const char* warning;
    const char* units;  // of the file's pressures, as the pressure warning names them with their keyword
  };
  const Case cases[] = {
      {metric, "lnk.csv", "out1.sam out2.sam 14939 -6 N 40 51 W 096 45 0357 lcdstd none 50\nLINCOLN\nNE",
       "obs2samson: warning: lnk.csv, line 2: station pressure 966.3 is not in inches of mercury, as format "
       "keyword lcdstd reads it; a file in metric units is read with lcdmet\n",
       "hectopascals, which format keyword lcdmet reads\n"},
      {standard, "atl.csv", "out1.sam out2.sam 13874 -5 N 33 38 W 084 26 0308 lcdmet none 50\nATLANTA\nGA",
       "obs2samson: warning: atl.csv, line 2: station pressure 28.93 is not in hectopascals, as format "
       "keyword lcdmet reads it; a file in standard units is read with lcdstd\n",
       "inches of mercury, which format keyword lcdstd reads\n"},
  };
  for (const Case& c : cases) {
    const Converted run = convert(c.file, c.name, c.control);
    EXPECT_EQ(run.status, 0) << c.name;
    EXPECT_NE(run.err.find(c.warning), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("is not in "), run.err.rfind("is not in ")) << run.err;  // once
    // Every pressure is out of range in the other units: missing in every hour, which the run says too.
    EXPECT_NE(run.err.find(std::string("warning: the station pressure is missing in every hour written; the rows "
                                       "carry their pressures in ") +
                           c.units),
              std::string::npos)
        << run.err;
  }
}

// An LCD file under a QCLCD keyword, and a QCLCD file under an LCD keyword,
// fail at their first line, naming the keyword the file needs; an LCD file
// under abbrds converts nothing and names it too.
TEST(LcdRealFiles, AFileUnderAnotherKeywordNamesItsKeyword) {
  OBS_REQUIRE_REAL_DATA(lcd, "lcd/lcd-standard-72219013874-2020-01-02.csv");
  OBS_REQUIRE_REAL_DATA(qclcd, "qclcd/NCDC-LCD.txt");
  const std::string lcd_failure =
      "obs2samson: input conversion error in atl.csv, line 1: its first line names LCD columns: use the format "
      "keyword lcdstd or lcdmet\n";
  const std::string qclcd_failure =
      "obs2samson: input conversion error in oct08.txt, line 1: its first line is a QCLCD heading: use the format "
      "keyword newcsv or oldcsv\n";
  struct Case {
    fs::path file;
    const char* name;
    const char* keyword;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {lcd, "atl.csv", "newcsv", 2, lcd_failure},
      {lcd, "atl.csv", "oldcsv", 2, lcd_failure},
      {qclcd, "oct08.txt", "lcdstd", 2, qclcd_failure},
      {qclcd, "oct08.txt", "lcdmet", 2, qclcd_failure},
      {lcd, "atl.csv", "abbrds", 3,
       "obs2samson: warning: no observation was taken from atl.csv (1999 lines, format keyword abbrds): its first "
       "line names LCD columns: use the format keyword lcdstd or lcdmet\n"
       "obs2samson: no observation was converted: atl.csv gave none (see the warning above)\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    fs::copy_file(c.file, dir / c.name);
    write_file(dir / "FILELIST.INP", std::string("out1.sam out2.sam 13874 -5 N 33 38 W 084 26 0308 ") + c.keyword +
                                         " none 0\nATLANTA\nGA\n" + c.name + "\n");
    const test::RunResult run = test::run_program(dir.path());
    EXPECT_EQ(run.status, c.status) << c.keyword;
    EXPECT_EQ(run.err, c.err) << c.keyword;
  }
}

// Rows of a whole leap year, hourly at minute 52 plus a summary row each
// day, as an LCD download of one station-year.
TEST(LcdRealFiles, AYearOfRowsInOneFileGivesEveryHourOfTheYear) {
  TempDir dir;
  std::string rows = "\"STATION\",\"DATE\",\"REPORT_TYPE\",\"HourlyDryBulbTemperature\",\"HourlyWindSpeed\"\n";
  const int month_days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  char row[128];
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= month_days[month - 1]; ++day) {
      for (int hour = 0; hour < 24; ++hour) {
        std::snprintf(row, sizeof row, "\"72219013874\",\"2020-%02d-%02dT%02d:52:00\",\"FM-15\",\"%d\",\"%d\"\n", month,
                      day, hour, 40 + hour, hour % 10);
        rows += row;
      }
      std::snprintf(row, sizeof row, "\"72219013874\",\"2020-%02d-%02dT23:59:00\",\"SOD  \",\"\",\"\"\n", month, day);
      rows += row;
    }
  }
  write_file(dir / "year.csv", rows);
  write_file(dir / "FILELIST.INP", "out1.sam out2.sam 13874 -5 N 33 38 W 084 26 0308 LCDSTD none 50\nATLANTA\nGA\nyear.csv\n");
  ASSERT_EQ(test::run_program(dir.path()).status, 0);
  const std::map<std::string, std::string> hours = hours_of(read_file(dir / "out1.sam"));
  EXPECT_EQ(hours.size(), 8784u);
  EXPECT_EQ(hours.count(" 20  1  1  1"), 1u);   // 00:52 on 1 January counts for 01:00
  EXPECT_EQ(hours.count(" 20 12 31 24"), 1u);   // 23:52 on 31 December for hour 24
  EXPECT_EQ(hours.count(" 20  2 29 12"), 1u);
  EXPECT_EQ(hours_of(read_file(dir / "out2.sam")).size(), 8784u);
}

// Groton's station pressure is near 29.76 inches of mercury, 1008 hPa.
TEST(LcdRealFiles, GrotonQclcdKeepsItsPressureOnlyWithStnprsOrSlpprs) {
  OBS_REQUIRE_REAL_DATA(path, "qclcd/NCDC-LCD.txt");
  const auto run = [&path](const std::string& keyword) {
    return convert(path, "oct08.txt", "out1.sam out2.sam 14707 -5 N 41 20 W 072 03 0002 newcsv " + keyword +
                                          " 0\nGROTON\nCT");
  };
  const Converted station = run("stnprs");
  ASSERT_EQ(station.status, 0);
  int with_pressure = 0;
  for (const auto& [hour, line] : station.hours) {
    const int millibars = std::stoi(line.substr(71, 4));
    if (millibars == 9999) continue;
    ++with_pressure;
    EXPECT_GE(millibars, 980) << line;
    EXPECT_LE(millibars, 1040) << line;
  }
  EXPECT_GT(with_pressure, 500);
  EXPECT_EQ(station.hours.at("  8 10  1  1").substr(71, 4), "1008");  // 00:56, 29.76

  const Converted sea_level = run("SLPPRS");
  EXPECT_EQ(sea_level.hours.at("  8 10  1  1").substr(71, 4), "1008");  // 29.76 at sea level too
  EXPECT_EQ(sea_level.hours.at("  8 10  1  2").substr(71, 4), "1007");  // 29.74, where the station has 29.73

  const Converted none = run("none");
  for (const std::string keyword : {"subslp", "SUBSLP", "xyz", "Stnprs"}) {
    const Converted other = run(keyword);
    EXPECT_EQ(other.hours, none.hours) << keyword;
  }
  for (const auto& [hour, line] : none.hours) EXPECT_EQ(line.substr(71, 4), "9999") << line;
}

}  // namespace
}  // namespace obs
