// Decimal numbers in text: a scanner for the sign, digits, point and exponent
// of a real value, and its conversion with one correct rounding; the readers of
// a whole text as an integer, as digits and as a real. Every reading of a
// number from input or the command line goes through them: errors are values
// (false or none), the point is always '.', whatever the locale, and nothing
// throws. The one exception is the record editing of this folder itself:
// the integer edit of a fixed-width field reads its digits as the blank mode
// gives them, and a free-format repeat count its digits up to its limit.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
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
// Inline: the field readers call it for every plain field.
inline bool read_plain_decimal(std::string_view text, int implied_decimals, float& value) {
  constexpr std::uint32_t digit_limit = 10'000'000;  // the least number of 8 significant digits
  constexpr std::ptrdiff_t max_decimals = 10;
  static constexpr float powers[max_decimals + 1] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                                     1e6f, 1e7f, 1e8f, 1e9f, 1e10f};  // exact in float
  const char* p = text.data();
  const char* const end = p + text.size();
  bool negative = false;
  if (p != end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  // The digits on both sides of the point make one integer. Leading zeros add
  // nothing to it, so it stays below 10^7 exactly while there are at most 7
  // significant digits.
  const char* const first = p;
  const char* point = nullptr;
  std::uint32_t digits = 0;
  for (; p != end; ++p) {
    const std::uint32_t digit = static_cast<unsigned char>(*p) - std::uint32_t{'0'};
    if (digit <= 9) {
      digits = digits * 10 + digit;
      if (digits >= digit_limit) return false;
    } else if (*p == '.' && point == nullptr) {
      point = p;
    } else {
      return false;
    }
  }
  if (end - first == (point != nullptr ? 1 : 0)) return false;  // no digit
  const std::ptrdiff_t decimals = point != nullptr ? end - point - 1 : implied_decimals;
  if (decimals < 0 || decimals > max_decimals) return false;
  const float magnitude = static_cast<float>(digits) / powers[decimals];
  value = negative ? -magnitude : magnitude;
  return true;
}

// A sign and digits only, within the range of int; false for any other text.
inline bool read_plain_integer(std::string_view text, int& value) {
  const char* p = text.data();
  const char* const end = p + text.size();
  bool negative = false;
  if (p != end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  if (p == end) return false;
  std::int64_t magnitude = 0;
  for (; p != end; ++p) {
    const std::uint32_t digit = static_cast<unsigned char>(*p) - std::uint32_t{'0'};
    if (digit > 9) return false;
    magnitude = magnitude * 10 + digit;
    if (magnitude > std::int64_t{INT_MAX} + 1) return false;
  }
  if (!negative && magnitude > INT_MAX) return false;
  value = static_cast<int>(negative ? -magnitude : magnitude);
  return true;
}


// The value of digits that the caller has checked to be digits only, at most
// 9 of them.
inline int digits_value(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

// Digits only, 1 to 9 of them (no sign, no blank); false for any other text.
inline bool read_digits(std::string_view text, int& value) {
  constexpr std::size_t max_digits = 9;  // below 10^9: within int
  if (text.empty() || text.size() > max_digits) return false;
  int number = 0;
  for (const char c : text) {
    const std::uint32_t digit = static_cast<unsigned char>(c) - std::uint32_t{'0'};
    if (digit > 9) return false;
    number = number * 10 + static_cast<int>(digit);
  }
  value = number;
  return true;
}

// A whole text that is one decimal number and nothing else: an optional sign,
// digits with at most one point and a digit on either side of it ("-1.5",
// "+.5", "2."), then an optional exponent of E or e, an optional sign and
// digits ("1e-3"), rounded once. false for any other text: blanks, an
// exponent of D or one that starts with its sign ("1+2", which the fixed-width
// reader takes), "inf", "nan", hexadecimal digits, and a value beyond the
// type's range. A value too small for the type is 0.
std::optional<float> decimal_float(std::string_view text);
std::optional<double> decimal_double(std::string_view text);

}  // namespace obs
