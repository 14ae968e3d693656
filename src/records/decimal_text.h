// Decimal numbers in text: a scanner for the sign, digits, point and exponent
// of a real value, and its conversion with one correct rounding. Shared by the
// fixed-width field reader and the free-format reader.
#pragma once

#include <cstddef>
#include <string_view>

namespace obs {

// Takes the characters of one numeric value, one at a time (blanks already
// handled by the caller): [sign] digits [. digits] [exponent], where the
// exponent is E, e, D or d with an optionally signed integer, or a sign that
// starts it directly ("1+2" is 100).
class DecimalScanner {
 public:
  // false when c cannot continue the value.
  bool feed(char c);
  bool feed(std::string_view text);

  // The value ends here: false when it is incomplete (an exponent without
  // digits, or an exponent after no digits).
  bool complete() const;
  bool has_digits() const { return digit_seen_; }

  // The value, rounded once; digits without a point have `implied_decimals`
  // of them as fraction. false when it does not fit the type (overflow).
  bool to_float(int implied_decimals, float& value) const;
  bool to_double(int implied_decimals, double& value) const;

 private:
  enum class State { start, mantissa, exponent_start, exponent_sign, exponent_digits };
  static constexpr std::size_t kMaxDigits = 200;

  void add_digit(char c);
  std::size_t compose(int implied_decimals, char* out, std::size_t capacity) const;
  long order(int implied_decimals) const;  // decimal exponent of the value's leading digit, plus one
  template <typename Real>
  bool exact_real(int implied_decimals, Real& value) const;  // false: needs the general path
  template <typename Real>
  bool to_real(int implied_decimals, Real& value) const;

  State state_ = State::start;
  bool negative_ = false;
  bool digit_seen_ = false;
  bool point_seen_ = false;
  bool dropped_nonzero_ = false;  // a significant digit beyond kMaxDigits was not zero
  bool exponent_negative_ = false;
  long exponent_ = 0;             // the written exponent
  long scale_ = 0;                // power of ten that the kept digits are multiplied by
  std::size_t count_ = 0;         // significant digits kept
  char digits_[kMaxDigits];
};

// The fast path of reading a real: text of an optional sign, digits and at
// most one point, with at most 7 significant digits and 10 decimals, is
// converted as DecimalScanner converts it (one exact division, so the same
// rounding); digits without a point have `implied_decimals` of them as
// fraction. false for any other text, which then goes through the scanner.
bool read_plain_decimal(std::string_view text, int implied_decimals, float& value);

// A sign and digits only, within the range of int; false for any other text.
bool read_plain_integer(std::string_view text, int& value);

}  // namespace obs
