/*
 * Re-reads a station field whose raw text changed, keeping that text as the key for the next row's
 * comparison.
 */
#include "parsers/record_station_texts.h"

#include "records/decimal_text.h"

namespace obs {

void RepeatedDecimal::read_again(std::string_view text) {
  text_.assign(text);
  float value = 0.0f;
  if (read_plain_decimal(trim_blanks(text), 0, value)) {
    value_ = value;
  } else {
    // Without the reset, text that is no number would return the previous row's value.
    value_.reset();
  }
}

void RecordStationTexts::read_again(std::string_view identity, std::string_view latitude,
                                    std::string_view longitude) {
  if (!same_text(identity, identity_text_)) {
    identity_text_.assign(identity);
    identity_.assign(trim_blanks(identity));
  }
  latitude_.read(latitude);
  longitude_.read(longitude);
}

}  // namespace obs
