// The relation of altimeter setting and station pressure holds in the real
// records: of every O'Hare (205 m) and Newport News (16 m) MA1 group that
// gives both, the station pressure computed from the altimeter setting is
// the one given, to the tenths both are given in (at most 0.1 hPa apart).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "derived/altimeter.h"
#include "records/record_io.h"
#include "test_support.h"

namespace obs {
namespace {

TEST(RealIsdAltimeter, StationPressureOfTheSettingIsTheOneGiven) {
  for (const auto& [file, elevation] :
       {std::pair{"isd/725300-94846-2014.gz", 205.0}, std::pair{"isd/723086-93741-2022.gz", 16.0}}) {
    OBS_REQUIRE_REAL_DATA(path, file);
    RecordSource records = RecordSource::open_file(path.string());
    long compared = 0;
    double farthest = 0.0;
    for (std::string_view record; records.next(record);) {
      const std::size_t at = record.find("MA1", 105);
      if (at == std::string_view::npos || record.size() < at + 15) continue;
      const std::string group(record.substr(at + 3, 12));
      if (group.substr(0, 5) == "99999" || group.substr(6, 5) == "99999") continue;
      if (group.find_first_not_of("0123456789") != std::string::npos) continue;
      const double setting = std::stod(group.substr(0, 5)) / 10.0;
      const double given = std::stod(group.substr(6, 5)) / 10.0;
      const std::optional<double> computed = station_pressure_from_altimeter(setting, elevation);
      ASSERT_TRUE(computed) << record;
      farthest = std::max(farthest, std::fabs(std::round(*computed * 10.0) / 10.0 - given));
      ++compared;
    }
    EXPECT_GT(compared, 10000) << file;
    EXPECT_LE(farthest, 0.1 + 1e-9) << file;
  }
}

}  // namespace
}  // namespace obs
