// Looking stations up in NOAA's station list as shipped: by GHCN identifier,
// by WBAN number, by the WMO number of a USAF number, and a station it does
// not hold; quoted names, missing elevations and countries without states.
#include "run/station_list.h"

#include <gtest/gtest.h>

namespace obs {
namespace {

FileSurvey survey_of(const std::string& station_id, const std::string& usaf, const std::string& wban) {
  FileSurvey survey;
  survey.station_id = station_id;
  survey.usaf = usaf;
  survey.wban = wban;
  return survey;
}

TEST(StationList, FindsAFilesStationByItsNumbers) {
  const struct {
    const char* what;
    FileSurvey survey;
    const char* id;  // empty: not in the list
    float latitude, longitude;
    std::optional<float> elevation;
    const char* state;
    const char* name;
  } cases[] = {
      // USW00094846,41.9603,-87.9317,204.8,IL,CHICAGO OHARE INTL AP,,,72530,KORD,US
      {"WBAN number", survey_of("725300 94846", "725300", "94846"), "USW00094846", 41.9603f, -87.9317f, 204.8f, "IL",
       "CHICAGO OHARE INTL AP"},
      {"WMO number of a USAF number", survey_of("725300 99999", "725300", "99999"), "USW00094846", 41.9603f,
       -87.9317f, 204.8f, "IL", "CHICAGO OHARE INTL AP"},
      {"GHCN identifier", survey_of("USW00014939", "", ""), "USW00014939", 40.8478f, -96.7647f, 356.6f, "NE",
       "LINCOLN AP"},
      // AJM00037742,40.9,47.3,313.0,,"ORDJONIKIDZE,ZERNOSOVHOZ",,,37742,,AZ
      {"quoted name, country for state", survey_of("AJM00037742", "", ""), "AJM00037742", 40.9f, 47.3f, 313.0f, "AZ",
       "ORDJONIKIDZE,ZERNOSOVHOZ"},
      // CAN08402975,47.574,-59.155,-999.9,,PORT AUX BASQUES,,,71197,,CA
      {"no elevation", survey_of("CAN08402975", "", ""), "CAN08402975", 47.574f, -59.155f, std::nullopt, "CA",
       "PORT AUX BASQUES"},
      {"not in the list (Helsinki-Malmi)", survey_of("029750 99999", "029750", "99999"), "", 0, 0, std::nullopt, "",
       ""},
      {"no number to look up", survey_of("", "", ""), "", 0, 0, std::nullopt, "", ""},
  };
  for (const auto& c : cases) {
    const std::optional<ListedStation> listed = listed_station(c.survey);
    if (std::string(c.id).empty()) {
      EXPECT_FALSE(listed) << c.what;
      continue;
    }
    ASSERT_TRUE(listed) << c.what;
    EXPECT_EQ(listed->id, c.id) << c.what;
    EXPECT_FLOAT_EQ(listed->latitude, c.latitude) << c.what;
    EXPECT_FLOAT_EQ(listed->longitude, c.longitude) << c.what;
    EXPECT_EQ(listed->elevation, c.elevation) << c.what;
    EXPECT_EQ(listed->state, c.state) << c.what;
    EXPECT_EQ(listed->name, c.name) << c.what;
  }
}

}  // namespace
}  // namespace obs
