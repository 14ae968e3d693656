// GHCNh values as numbers, with their quality codes.
#include "parsers/ghcnh/ghcnh_values.h"

#include <cmath>
#include <string>

#include "parsers/ghcnh/ghcnh_quality.h"
#include "records/decimal_text.h"

namespace obs {

namespace {

// Compared as text, before any parsing, so it is also no value for fields read as text, such as
// the wind direction.
constexpr std::string_view missing_number = "-9999";  // source 382 (hourly precipitation)
constexpr float tenths_per_unit = 10.0f;

}  // namespace

// Empty and missing fields leave before the quality test, so they do not add to the count of
// rejected values.
std::optional<std::string_view> GhcnhValues::accepted_text(const GhcnhElementColumns& element) {
  const std::string_view text = row_.text(element.value);
  if (text.empty() || text == missing_number) return std::nullopt;
  if (rejected_by_quality(row_.text(element.quality), row_.text(element.source), row_.columns.version)) {
    ++notes_.rejected;
    return std::nullopt;
  }
  return text;
}

std::optional<float> GhcnhValues::number(const GhcnhElementColumns& element, std::string_view name) {
  const std::optional<std::string_view> text = accepted_text(element);
  if (!text) return std::nullopt;
  float value = 0.0f;
  // The finite test keeps infinities and NaN out of the scaling and the cast to int in tenths().
  if (!read_plain_decimal(*text, 0, value) || !std::isfinite(value)) {
    fault(name, *text);
    return std::nullopt;
  }
  return value;
}

void GhcnhValues::fault(std::string_view name, std::string_view text) {
  // Later faults are dropped, so the message names the first unreadable field in reading order.
  if (ok()) notes_.fault = std::string(name) + " holds \"" + std::string(text) + "\", not a number";
}

std::optional<int> GhcnhValues::tenths(const GhcnhElementColumns& element, std::string_view name, int low, int high) {
  const std::optional<float> value = number(element, name);
  if (!value) return std::nullopt;
  // Rounding absorbs the binary error of a decimal such as 21.7, which becomes 217. The range is
  // tested on the rounded float, before the cast, so a huge value cannot overflow the int.
  const float scaled = std::round(*value * tenths_per_unit);
  if (!(scaled >= static_cast<float>(low) && scaled <= static_cast<float>(high))) {
    out_of_range(element);
    return std::nullopt;
  }
  return static_cast<int>(scaled);
}

}  // namespace obs
