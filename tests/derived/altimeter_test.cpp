// The station pressure of an altimeter setting: where the setting is the
// standard sea-level pressure, the pressure of the ICAO standard atmosphere
// at the station's elevation, p0 (1 - L H / T0)^(g0 / (R L)), as its tables
// give it.
#include "derived/altimeter.h"

#include <gtest/gtest.h>

namespace obs {
namespace {

TEST(StationPressureFromAltimeter, IsTheStandardAtmosphereAtTheElevation) {
  const struct {
    double elevation_m;
    double hpa;  // the standard atmosphere's pressure at that height
  } table[] = {{0.0, 1013.25}, {500.0, 954.61}, {1000.0, 898.75}, {2000.0, 794.95}, {5000.0, 540.20},
               {-300.0, 1049.81}};
  for (const auto& row : table) {
    const std::optional<double> station = station_pressure_from_altimeter(1013.25, row.elevation_m);
    ASSERT_TRUE(station) << row.elevation_m;
    EXPECT_NEAR(*station, row.hpa, 0.02) << row.elevation_m;
  }
}

TEST(StationPressureFromAltimeter, NoneWithoutASettingOrAboveTheColumn) {
  EXPECT_FALSE(station_pressure_from_altimeter(0.0, 100.0));
  EXPECT_FALSE(station_pressure_from_altimeter(-5.0, 100.0));
  EXPECT_FALSE(station_pressure_from_altimeter(1013.25, 50000.0));
}

}  // namespace
}  // namespace obs
