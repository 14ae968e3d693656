// The real ISD station-years of the suite rewritten into the files NOAA hands
// out now, by the scripts of tests/pair/: as global-hourly CSV (every record
// one row, its groups comma-separated) they convert to the same SAMSON files,
// byte for byte, as the fixed-width records; as GHCNh version 1.1.0 rows
// (ISD group to GHCNh column by NCEI's column list) they give the same
// temperatures, dew points, winds, pressures and ceilings hour by hour, but
// in the hours where GHCNh's quality rules reject a value the ISD reader
// keeps (NCEI's suspect codes 2 and 6), and where a record without a ceiling
// height has layers that show none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace obs {
namespace {

namespace fs = std::filesystem;

fs::path pair_script(const std::string& name) { return fs::path(OBS_FIXTURE_DIR).parent_path() / "pair" / name; }

// Decompresses `isd` and rewrites it by `script` into `out`.
void rewrite(const fs::path& isd, const std::string& script, const fs::path& out) {
  const std::string command = "gzip -dc '" + isd.string() + "' | awk -f '" + pair_script(script).string() + "' > '" +
                              out.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

struct StationYear {
  const char* name;
  const char* isd;      // under tests/data/real/isd
  const char* station;  // the control record from the station number to the elevation
};

void PrintTo(const StationYear& s, std::ostream* os) { *os << s.name; }

const StationYear station_years[] = {
    {"ChicagoOHare2014", "725300-94846-2014.gz", "94846 -6 N 41 59 W 087 55 0205"},
    {"NewportNews2022", "723086-93741-2022.gz", "93741 -5 N 37 08 W 076 30 0016"},
};

// Converts `input` in a fresh folder under `keyword`; the files it leaves.
struct Conversion {
  test::TempDir dir;
  test::RunResult result;
  Conversion(const fs::path& input, const StationYear& s, const std::string& keyword, const std::string& pressure) {
    fs::copy_file(input, dir / input.filename());
    test::write_file(dir / "FILELIST.INP", std::string("out1.sam out2.sam ") + s.station + " " + keyword + " " +
                                               pressure + " 50\nSTATION\nST\n" + input.filename().string() + "\n");
    result = test::run_program(dir.path());
  }
  std::string file(const std::string& name) const { return test::read_file(dir / name); }
};

class PairFormats : public testing::TestWithParam<StationYear> {};

TEST_P(PairFormats, GlobalHourlyCsvConvertsAsItsRecordsDo) {
  OBS_REQUIRE_REAL_DATA(isd, std::string("isd/") + GetParam().isd);
  test::TempDir work;
  const fs::path csv = work / (std::string(GetParam().isd) + ".csv");
  rewrite(isd, "isd_to_global_hourly.awk", csv);
  for (const char* pressure : {"stnprs", "subslp"}) {
    const Conversion records(isd, GetParam(), "td3505", pressure);
    const Conversion rows(csv, GetParam(), "isdcsv", pressure);
    ASSERT_EQ(records.result.status, 0) << records.result.err;
    ASSERT_EQ(rows.result.status, 0) << rows.result.err;
    EXPECT_EQ(rows.result.err, records.result.err);
    for (const char* name : {"out1.sam", "out2.sam", "out1.msg", "HOURMILL.TMP"}) {
      EXPECT_TRUE(rows.file(name) == records.file(name)) << name << " under " << pressure;
    }
  }
}

std::vector<std::string> data_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '~') lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> values_of(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> values;
  for (std::string value; in >> value;) values.push_back(value);
  return values;
}

// The columns compared and their missing texts: dry bulb, dew point, pressure,
// wind direction and speed, ceiling.
struct Compared {
  std::size_t value;
  const char* missing;
};
constexpr Compared compared[] = {{15, "9999."}, {16, "9999."}, {18, "9999"}, {19, "999"}, {20, "99.9"}, {22, "999999"}};
constexpr std::size_t ceiling_value = 22;
constexpr int most_rejected_hours = 12;  // the records with a suspect code (2 or 6) on a compared element

TEST_P(PairFormats, GhcnhRowsGiveTheSameElementsHourByHour) {
  OBS_REQUIRE_REAL_DATA(isd, std::string("isd/") + GetParam().isd);
  test::TempDir work;
  const fs::path psv = work / "GHCNh_pair.psv";
  rewrite(isd, "isd_to_ghcnh.awk", psv);
  const Conversion records(isd, GetParam(), "td3505", "stnprs");
  const Conversion rows(psv, GetParam(), "ghcnhp", "stnprs");
  ASSERT_EQ(records.result.status, 0) << records.result.err;
  ASSERT_EQ(rows.result.status, 0) << rows.result.err;
  const std::vector<std::string> want = data_lines(records.file("out1.sam"));
  const std::vector<std::string> got = data_lines(rows.file("out1.sam"));
  ASSERT_EQ(got.size(), want.size());
  int differing_hours = 0;
  std::string differences;
  for (std::size_t k = 0; k < want.size(); ++k) {
    const std::vector<std::string> a = values_of(want[k]);
    const std::vector<std::string> b = values_of(got[k]);
    ASSERT_EQ(b.size(), a.size()) << got[k];
    ASSERT_EQ(std::vector<std::string>(b.begin(), b.begin() + 4), std::vector<std::string>(a.begin(), a.begin() + 4));
    bool differs = false;
    for (const Compared& c : compared) {
      // Without a CIG height, the GHCNh reader takes the ceiling from the layers.
      if (b[c.value] == a[c.value] || (c.value == ceiling_value && a[c.value] == c.missing)) continue;
      differs = true;
    }
    if (differs) {
      ++differing_hours;
      differences += want[k] + "\n" + got[k] + "\n";
    }
  }
  // An hour whose best report has a value of quality 2 or 6 (suspect) takes
  // another report's value, or none, from the GHCNh rows.
  EXPECT_LE(differing_hours, most_rejected_hours) << differences;
}

INSTANTIATE_TEST_SUITE_P(RealStationYears, PairFormats, testing::ValuesIn(station_years),
                         [](const testing::TestParamInfo<StationYear>& station_info) { return std::string(station_info.param.name); });

}  // namespace
}  // namespace obs
