#include "parsers/record_station_texts.h"

#include "records/ascii_text.h"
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
  const bool unchanged = equal_inline(identity, identity_text_) && equal_inline(latitude, latitude_text_) &&
                         equal_inline(longitude, longitude_text_);
  if (!unchanged) {
    identity_text_.assign(identity);
    identity_.assign(trim_blanks(identity));
    latitude_text_.assign(latitude);
    longitude_text_.assign(longitude);
    latitude_ = degrees(trim_blanks(latitude));
    longitude_ = degrees(trim_blanks(longitude));
  }
  return {identity_, latitude_, longitude_, unchanged};
}

}  // namespace obs
