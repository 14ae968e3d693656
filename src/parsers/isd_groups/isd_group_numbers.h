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
    int value = 0;
    if (has_sign(text) || !read_plain_integer(text, value)) ok = false;
    return value;
  }
  // A sign and digits.
  int signed_at(std::string_view text) {
    int value = 0;
    if (!has_sign(text) || !read_plain_integer(text, value)) ok = false;
    return value;
  }
  int bounded(int value, int missing_value, int low, int high) {
    if (value == missing_value || (value >= low && value <= high)) return value;
    ++implausible;
    return missing_value;
  }
  bool ok = true;
  int implausible = 0;

 private:
  static bool has_sign(std::string_view text) { return !text.empty() && (text[0] == '+' || text[0] == '-'); }
};

// A quality code of an erroneous value: the element is missing.
inline bool isd_erroneous(char quality) { return quality == '3' || quality == '7'; }

}  // namespace obs
