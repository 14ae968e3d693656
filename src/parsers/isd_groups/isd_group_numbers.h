// The numbers of ISD groups: digits, or a sign and digits, each read once; the
// first that is not a number marks the record unread, and a value outside the
// format document's MIN to MAX is taken as its missing value and counted.
#pragma once

#include <string_view>

#include "records/decimal_text.h"

namespace obs {

class IsdNumbers {
 public:
  // Digits only.
  int unsigned_at(std::string_view text) {
    last_text_ = text;
    int value = 0;
    if (has_sign(text) || !read_plain_integer(text, value)) ok = false;
    return value;
  }
  // A sign and digits.
  int signed_at(std::string_view text) {
    last_text_ = text;
    int value = 0;
    if (!has_sign(text) || !read_plain_integer(text, value)) ok = false;
    return value;
  }
  // The value read last, outside low to high, is missing and counted; the
  // first of a record is kept by its `element` name and its text.
  int bounded(int value, int missing_value, int low, int high, std::string_view element) {
    if (value == missing_value || (value >= low && value <= high)) return value;
    if (implausible++ == 0) {
      first_implausible_element = element;
      first_implausible_text = last_text_;
    }
    return missing_value;
  }
  bool ok = true;
  int implausible = 0;
  std::string_view first_implausible_element;  // "TMP dry bulb"
  std::string_view first_implausible_text;     // as the group holds it

 private:
  std::string_view last_text_;
  static bool has_sign(std::string_view text) { return !text.empty() && (text[0] == '+' || text[0] == '-'); }
};

// A quality code of an erroneous value: the element is missing.
inline bool isd_erroneous(char quality) { return quality == '3' || quality == '7'; }

}  // namespace obs
