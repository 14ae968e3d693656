// Scanning and correctly rounded conversion of decimal numeric text.
#include "records/decimal_text.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <type_traits>
#include <system_error>

namespace obs {

namespace {

constexpr long kExponentLimit = 1000000;  // beyond any float or double

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void DecimalScanner::add_digit(char c) {
  digit_seen_ = true;
  if (count_ == 0 && c == '0') {
    if (point_seen_) --scale_;  // a leading zero of the fraction
    return;
  }
  if (count_ < kMaxDigits) {
    digits_[count_++] = c;
    if (point_seen_) --scale_;
  } else {
    if (c != '0') dropped_nonzero_ = true;
    if (!point_seen_) ++scale_;
  }
}

bool DecimalScanner::feed(char c) {
  switch (state_) {
    case State::start:
      if (c == '+' || c == '-') {
        negative_ = c == '-';
        state_ = State::mantissa;
        return true;
      }
      state_ = State::mantissa;
      [[fallthrough]];
    case State::mantissa:
      if (is_digit(c)) {
        add_digit(c);
        return true;
      }
      if (c == '.') {
        if (point_seen_) return false;
        point_seen_ = true;
        return true;
      }
      if (!digit_seen_) return false;
      if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        state_ = State::exponent_start;
        return true;
      }
      if (c == '+' || c == '-') {
        exponent_negative_ = c == '-';
        state_ = State::exponent_sign;
        return true;
      }
      return false;
    case State::exponent_start:
      if (c == '+' || c == '-') {
        exponent_negative_ = c == '-';
        state_ = State::exponent_sign;
        return true;
      }
      [[fallthrough]];
    case State::exponent_sign:
    case State::exponent_digits:
      if (!is_digit(c)) return false;
      if (exponent_ < kExponentLimit) exponent_ = exponent_ * 10 + (c - '0');
      state_ = State::exponent_digits;
      return true;
  }
  return false;
}

bool DecimalScanner::feed(std::string_view text) {
  for (char c : text) {
    if (!feed(c)) return false;
  }
  return true;
}

bool DecimalScanner::complete() const {
  return state_ != State::exponent_start && state_ != State::exponent_sign;
}

// Writes "[-]DIGITSeEXP" for the value; returns its length, 0 for a zero value.
std::size_t DecimalScanner::compose(int implied_decimals, char* out, std::size_t capacity) const {
  if (count_ == 0) return 0;
  std::size_t length = 0;
  if (negative_) out[length++] = '-';
  for (std::size_t k = 0; k < count_; ++k) out[length++] = digits_[k];
  long power = scale_ + (exponent_negative_ ? -exponent_ : exponent_);
  if (!point_seen_) power -= implied_decimals;
  if (dropped_nonzero_) {  // a sticky digit keeps the rounding direction
    out[length++] = '1';
    --power;
  }
  out[length++] = 'e';
  auto result = std::to_chars(out + length, out + capacity, power);
  return static_cast<std::size_t>(result.ptr - out);
}

long DecimalScanner::order(int implied_decimals) const {
  long power = scale_ + static_cast<long>(count_) + (exponent_negative_ ? -exponent_ : exponent_);
  if (!point_seen_) power -= implied_decimals;
  return power;
}

template <typename Real>
bool DecimalScanner::exact_real(int implied_decimals, Real& value) const {
  // Up to 7 (float) or 15 (double) digits are an exact integer of the type,
  // and powers of ten up to 10^10 (float) or 10^22 (double) are exact too:
  // one multiplication or division of the two then rounds correctly.
  constexpr bool is_float = std::is_same_v<Real, float>;
  constexpr std::size_t max_digits = is_float ? 7 : 15;
  constexpr long max_power = is_float ? 10 : 22;
  if (count_ > max_digits || dropped_nonzero_) return false;
  long power = scale_ + (exponent_negative_ ? -exponent_ : exponent_);
  if (!point_seen_) power -= implied_decimals;
  if (power < -max_power || power > max_power) return false;
  std::uint64_t digits = 0;
  for (std::size_t k = 0; k < count_; ++k) digits = digits * 10 + static_cast<std::uint64_t>(digits_[k] - '0');
  Real scale = 1;
  for (long k = power < 0 ? -power : power; k > 0; --k) scale *= 10;  // exact at every step
  const Real magnitude = power < 0 ? static_cast<Real>(digits) / scale : static_cast<Real>(digits) * scale;
  value = negative_ ? -magnitude : magnitude;
  return true;
}

template <typename Real>
bool DecimalScanner::to_real(int implied_decimals, Real& value) const {
  if (count_ > 0 && exact_real(implied_decimals, value)) return true;
  char text[kMaxDigits + 32];
  const std::size_t length = compose(implied_decimals, text, sizeof text);
  const Real zero = negative_ ? -Real(0) : Real(0);
  if (length == 0) {
    value = zero;
    return true;
  }
  Real parsed{};
  const auto result = std::from_chars(text, text + length, parsed);
  if (result.ec == std::errc::result_out_of_range) {
    if (order(implied_decimals) > 0) return false;  // too large for the type
    value = zero;                                    // too small: it underflows to zero
    return true;
  }
  if (result.ec != std::errc()) return false;
  value = parsed;
  return true;
}

bool DecimalScanner::to_float(int implied_decimals, float& value) const { return to_real(implied_decimals, value); }

bool DecimalScanner::to_double(int implied_decimals, double& value) const { return to_real(implied_decimals, value); }

bool read_plain_decimal(std::string_view text, int implied_decimals, float& value) {
  constexpr std::ptrdiff_t max_digits = 7;
  constexpr std::ptrdiff_t max_decimals = 10;
  static constexpr float powers[max_decimals + 1] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                                     1e6f, 1e7f, 1e8f, 1e9f, 1e10f};  // exact in float
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p != end && *p == '-';
  if (p != end && (*p == '-' || *p == '+')) ++p;
  // The text is [sign] integer digits [point fraction digits], nothing else.
  const char* const whole = p;
  while (p != end && is_digit(*p)) ++p;
  const char* const whole_end = p;
  const char* fraction = p;
  const bool point = p != end && *p == '.';
  if (point) {
    fraction = ++p;
    while (p != end && is_digit(*p)) ++p;
  }
  const char* const fraction_end = p;
  if (p != end) return false;
  if (whole == whole_end && fraction == fraction_end) return false;  // no digit
  const std::ptrdiff_t decimals = point ? fraction_end - fraction : implied_decimals;
  if (decimals < 0 || decimals > max_decimals) return false;

  // Significant digits run from the first that is not zero, across the point.
  const char* first = whole;
  while (first != whole_end && *first == '0') ++first;
  const char* first_fraction = fraction;
  if (first == whole_end) {
    while (first_fraction != fraction_end && *first_fraction == '0') ++first_fraction;
  }
  if ((whole_end - first) + (fraction_end - first_fraction) > max_digits) return false;
  std::uint32_t digits = 0;
  for (const char* d = first; d != whole_end; ++d) digits = digits * 10 + static_cast<std::uint32_t>(*d - '0');
  for (const char* d = first_fraction; d != fraction_end; ++d) digits = digits * 10 + static_cast<std::uint32_t>(*d - '0');
  const float magnitude = static_cast<float>(digits) / powers[decimals];
  value = negative ? -magnitude : magnitude;
  return true;
}

bool read_plain_integer(std::string_view text, int& value) {
  std::size_t k = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) k = 1;
  if (k == text.size()) return false;
  std::int64_t magnitude = 0;
  for (; k < text.size(); ++k) {
    if (!is_digit(text[k])) return false;
    magnitude = magnitude * 10 + (text[k] - '0');
    if (magnitude > std::int64_t{INT_MAX} + 1) return false;
  }
  const std::int64_t result = negative ? -magnitude : magnitude;
  if (result > INT_MAX) return false;
  value = static_cast<int>(result);
  return true;
}

}  // namespace obs
