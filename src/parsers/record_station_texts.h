// The fields that the rows of one station repeat (its identity, position and
// elevation), read again only when their texts differ from the row before.
// The texts are compared as the row gives them, before any blank is dropped:
// the same text gives the same value, so a row that repeats them costs one
// comparison a field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "parsers/input_reader.h"
#include "records/ascii_text.h"

namespace obs {

// A number of a field, in the field's own unit.
class RepeatedDecimal {
 public:
  // The number of the text, blanks around it dropped; none where it is not a number.
  std::optional<float> read(std::string_view text) {
    if (!repeats(text)) read_again(text);
    return value_;
  }
  // Whether the text is the one read last.
  bool repeats(std::string_view text) const { return same_text(text, text_); }
  std::optional<float> value() const { return value_; }

 private:
  void read_again(std::string_view text);

  std::string text_;            // as the row gave it; empty at first, which is no number
  std::optional<float> value_;  // of text_
};

class RecordStationTexts {
 public:
  // The station of these fields, blanks around them dropped; the position
  // in decimal degrees, none where a field is not a number. `unchanged`
  // where all three texts are those of the row asked before.
  RecordStation read(std::string_view identity, std::string_view latitude, std::string_view longitude) {
    const bool unchanged =
        same_text(identity, identity_text_) && latitude_.repeats(latitude) && longitude_.repeats(longitude);
    if (!unchanged) read_again(identity, latitude, longitude);
    return {identity_, latitude_.value(), longitude_.value(), unchanged};
  }

 private:
  void read_again(std::string_view identity, std::string_view latitude, std::string_view longitude);

  std::string identity_text_;  // as the row gave it
  std::string identity_;       // without its blanks
  RepeatedDecimal latitude_;
  RepeatedDecimal longitude_;
};

}  // namespace obs
