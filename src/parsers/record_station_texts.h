// The station a delimited row states (its identity, latitude and longitude
// fields), read again only when those texts differ from the row before:
// the rows of one station repeat them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "parsers/input_reader.h"

namespace obs {

class RecordStationTexts {
 public:
  // The station of these fields (blanks around them dropped); the position
  // in decimal degrees, none where a field is not a number.
  RecordStation read(std::string_view identity, std::string_view latitude, std::string_view longitude);

 private:
  std::string identity_text_;  // as given, which the next row's is compared with
  std::string identity_;       // blanks around it dropped
  std::string latitude_text_;
  std::string longitude_text_;
  std::optional<float> latitude_;
  std::optional<float> longitude_;
};

}  // namespace obs
