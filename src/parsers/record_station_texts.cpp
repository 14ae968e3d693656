#include "parsers/record_station_texts.h"

#include "records/decimal_text.h"

namespace obs {

namespace {

std::optional<float> degrees(std::string_view text) {
  float value = 0.0f;
  if (!read_plain_decimal(text, 0, value)) return std::nullopt;
  return value;
}

}  // namespace

RecordStation RecordStationTexts::read(std::string_view identity, std::string_view latitude,
                                       std::string_view longitude) {
  if (identity != identity_ || latitude != latitude_text_ || longitude != longitude_text_) {
    identity_.assign(identity);
    latitude_text_.assign(latitude);
    longitude_text_.assign(longitude);
    latitude_ = degrees(latitude);
    longitude_ = degrees(longitude);
  }
  return {identity_, latitude_, longitude_};
}

}  // namespace obs
