// Scanning and correctly rounded conversion of decimal numeric text.
#include "records/decimal_text.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <type_traits>
#include <system_error>

namespace obs {

namespace {

// Turns numeric text into a float or double with a single rounding. feed runs a state machine that
// gathers significant digits, a power of ten in scale_ and the written exponent. to_real then
// takes a short exact route through exact_real, or has compose write the value out again for
// std::from_chars. Feed the whole text and check complete before converting, because to_float and
// to_double do not look at the state themselves.
constexpr long kExponentLimit = 1000000;  // beyond any float or double

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Keeps the mantissa equal to the kept digits times 10^scale_. Leading zeros are not stored, so
// 0.05 becomes the digit 5 with scale_ at -2.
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
    // A digit dropped before the point still holds a place, so the power grows; one dropped after
    // the point leaves it alone.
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
      // Growth stops at the limit, so exponent_ stays at or below 9999999 and cannot overflow
      // however many digits follow.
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

// Text without digits, such as a lone sign, also passes here; has_digits tells that case apart.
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
  // With two implied decimals 1234 becomes 1234e-2, or 12.34; a written point overrides them.
  if (!point_seen_) power -= implied_decimals;
  if (dropped_nonzero_) {  // a sticky digit keeps the rounding direction
    out[length++] = '1';
    --power;
  }
  out[length++] = 'e';
  auto result = std::to_chars(out + length, out + capacity, power);
  return static_cast<std::size_t>(result.ptr - out);
}

// 12.34 gives -2 + 4 = 2 and 0.05 gives -2 + 1 = -1, so the sign tells huge values from tiny ones.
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
  // Divides by 10^n instead of multiplying by 10^-n, which has no exact binary form and would
  // bring in a second rounding.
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
  // from_chars reports overflow and underflow with the same code, so order decides: as a float,
  // 1e39 has order 40 and fails, while 1e-50 has order -49 and becomes zero.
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

namespace {

// The text is [sign] mantissa [E|e ...]: the scanner takes the rest of the
// syntax, but also exponents of D and exponents that start with their sign.
bool exponent_is_e_or_none(std::string_view text) {
  std::size_t k = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  while (k < text.size() && (is_digit(text[k]) || text[k] == '.')) ++k;
  return k == text.size() || text[k] == 'e' || text[k] == 'E';
}

template <typename Real>
bool read_whole_decimal(std::string_view text, Real& value) {
  if (!exponent_is_e_or_none(text)) return false;
  DecimalScanner scanner;
  if (!scanner.feed(text) || !scanner.complete() || !scanner.has_digits()) return false;
  if constexpr (std::is_same_v<Real, float>) return scanner.to_float(0, value);
  else return scanner.to_double(0, value);
}

}  // namespace

std::optional<float> decimal_float(std::string_view text) {
  float value = 0.0f;
  if (read_plain_decimal(text, 0, value) || read_whole_decimal(text, value)) return value;
  return std::nullopt;
}

std::optional<double> decimal_double(std::string_view text) {
  double value = 0.0;
  if (read_whole_decimal(text, value)) return value;
  return std::nullopt;
}

}  // namespace obs
