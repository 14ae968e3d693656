// NOAA's station list, shipped with the program (data/ghcnh-station-list.csv):
// the name, state and position of a station its files do not name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "run/station_survey.h"

namespace obs {

struct ListedStation {
  std::string id;     // the GHCN identifier, "USW00094846"
  float latitude = 0.0f;
  float longitude = 0.0f;
  std::optional<float> elevation;  // metres; the list's -999.9 is none
  std::string state;  // the U.S. state, else the ISO country code
  std::string name;   // "CHICAGO OHARE INTL AP"
};

// The station of a surveyed file in the list: by the file's GHCN identifier,
// by USW000 and its WBAN number, else by its WMO number (the first five
// digits of a USAF number that ends in 0); none when the list does not hold it.
std::optional<ListedStation> listed_station(const FileSurvey& survey);

// The list's lines as shipped, its column-name line first (made from the CSV at build time).
extern const std::string_view station_list_text;

}  // namespace obs
