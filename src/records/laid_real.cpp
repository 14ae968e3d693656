// One pass over a real field laid out by this program's own edits.
#include "records/laid_real.h"

#include <cstdint>

#include "records/blank_runs.h"

namespace obs {

bool read_laid_real(const char* field, std::size_t width, std::size_t trailing_blanks, float& value) {
  constexpr std::uint64_t digit_limit = 10'000'000;  // 7 significant digits
  constexpr std::size_t max_decimals = 10;
  static constexpr float powers[max_decimals + 1] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                                     1e6f, 1e7f, 1e8f, 1e9f, 1e10f};  // exact in float
  if (width <= trailing_blanks + 1 || field[0] != ' ') return false;
  const std::size_t end = width - trailing_blanks;
  for (std::size_t k = end; k < width; ++k) {
    if (field[k] != ' ') return false;
  }
  std::size_t k = skip_blanks(field, 1, end);
  const bool negative = k < end && field[k] == '-';
  if (negative) ++k;
  // Digits and at most one point up to the end. Longer text than 19
  // characters is left to the general read, so the 64-bit integer cannot
  // overflow; it keeps the digits from the first that is not zero, so staying
  // below 10^7 means 7 significant digits.
  const std::size_t first = k;
  if (end - first > 19) return false;
  std::uint64_t digits = 0;
  std::size_t point = end;  // end: no point
  for (; k < end; ++k) {
    const auto digit = static_cast<unsigned char>(field[k] - '0');
    if (digit <= 9) {
      digits = digits * 10 + digit;
    } else if (field[k] == '.' && point == end) {
      point = k;
    } else {
      return false;
    }
  }
  const std::size_t digit_count = (end - first) - (point == end ? 0 : 1);
  if (digit_count == 0 || digits >= digit_limit) return false;
  const std::size_t decimals = point == end ? 0 : end - 1 - point;
  if (decimals > max_decimals) return false;
  const float magnitude = static_cast<float>(static_cast<std::uint32_t>(digits)) / powers[decimals];
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace obs
