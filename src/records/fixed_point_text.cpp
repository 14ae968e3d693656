// Fixed-point text of a float. Values of moderate size are rounded in 64-bit
// integers (value = mantissa * 2^-shift exactly); the others go to to_chars.
#include "records/fixed_point_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace obs {

namespace {

constexpr int kMaxExactDecimals = 9;
constexpr float kMaxExactMagnitude = 1.0e9f;
constexpr std::uint64_t kPowersOfTen[kMaxExactDecimals + 1] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// magnitude * 10^decimals rounded to the nearest integer, ties to even. The
// magnitude is below 10^9 and decimals at most 9, so nothing overflows.
std::uint64_t scaled_and_rounded(float magnitude, int decimals) {
  // The fields of the binary value: magnitude = mantissa * 2^(biased - 150),
  // subnormals (biased exponent 0) without the hidden bit and with exponent 1.
  const auto bits = std::bit_cast<std::uint32_t>(magnitude);
  const auto biased = static_cast<int>(bits >> 23);
  const std::uint64_t mantissa = (bits & 0x7FFFFFu) | (biased != 0 ? 0x800000u : 0u);
  const std::uint64_t scaled = mantissa * kPowersOfTen[decimals];
  const int shift = 150 - (biased != 0 ? biased : 1);  // magnitude * 10^decimals = scaled * 2^-shift
  if (shift <= 0) return scaled << -shift;
  if (shift >= 64) return 0;  // below a half
  const std::uint64_t whole = scaled >> shift;
  const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  return whole + ((rest > half || (rest == half && (whole & 1) != 0)) ? 1 : 0);
}

// scaled split at its decimals: whole = scaled / 10^decimals and fraction the
// rest. Each number of decimals divides by a constant, which compiles to a
// multiplication instead of a division instruction.
void split_at_decimals(std::uint64_t scaled, int decimals, std::uint64_t& whole, std::uint64_t& fraction) {
  switch (decimals) {
    case 0: whole = scaled; break;
    case 1: whole = scaled / 10; break;
    case 2: whole = scaled / 100; break;
    case 3: whole = scaled / 1000; break;
    case 4: whole = scaled / 10000; break;
    case 5: whole = scaled / 100000; break;
    case 6: whole = scaled / 1000000; break;
    case 7: whole = scaled / 10000000; break;
    case 8: whole = scaled / 100000000; break;
    default: whole = scaled / 1000000000; break;
  }
  fraction = scaled - whole * kPowersOfTen[decimals];
}

}  // namespace

bool rounded_scaled(float value, int decimals, unsigned long long& scaled) {
  const float magnitude = std::fabs(value);
  if (decimals < 0 || decimals > kMaxExactDecimals || !(magnitude < kMaxExactMagnitude)) return false;
  scaled = scaled_and_rounded(magnitude, decimals);
  return true;
}

bool scaled_decimal(float value, int decimals, ScaledDecimal& result) {
  unsigned long long scaled = 0;
  if (!rounded_scaled(value, decimals, scaled)) return false;
  std::uint64_t whole = 0;
  std::uint64_t fraction = 0;
  split_at_decimals(scaled, decimals, whole, fraction);
  result.whole = whole;
  result.fraction = fraction;
  return true;
}

char* fixed_point_text(char* first, char* last, float value, int decimals) {
  if (decimals < 0) decimals = 0;
  const float magnitude = std::fabs(value);
  if (decimals > kMaxExactDecimals || !(magnitude < kMaxExactMagnitude)) {  // also infinity and NaN
    const auto result = std::to_chars(first, last, value, std::chars_format::fixed, decimals);
    return result.ec == std::errc() ? result.ptr : nullptr;
  }
  const std::uint64_t scaled = scaled_and_rounded(magnitude, decimals);
  std::uint64_t whole_part = 0;
  std::uint64_t fraction = 0;
  split_at_decimals(scaled, decimals, whole_part, fraction);
  char* out = first;
  if (std::signbit(value)) {
    if (out == last) return nullptr;
    *out++ = '-';
  }
  const auto whole = std::to_chars(out, last, whole_part);
  if (whole.ec != std::errc()) return nullptr;
  out = whole.ptr;
  if (decimals == 0) return out;
  if (last - out < decimals + 1) return nullptr;
  *out++ = '.';
  for (int k = decimals - 1; k >= 0; --k) {
    out[k] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  return out + decimals;
}

}  // namespace obs
