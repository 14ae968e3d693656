// The three leading tokens of an abbreviated line.
#include "parsers/abbreviated/leading_tokens.h"

#include <algorithm>
#include <cstddef>

#include "records/plain_values.h"

namespace obs {
namespace {

constexpr std::size_t station_length = 6;
constexpr std::size_t second_length = 4;
constexpr std::size_t timestamp_length = 12;

// A value as a text item of `length` characters holds it: cut or
// blank-padded. Written in place, as the texts keep their length from line to line.
void set_text(std::string& target, std::string_view value, std::size_t length) {
  target.resize(length);
  const std::size_t kept = std::min(value.size(), length);
  std::copy_n(value.data(), kept, target.data());
  std::fill(target.begin() + static_cast<std::ptrdiff_t>(kept), target.end(), ' ');
}

}  // namespace

ListStatus read_leading_tokens_general(std::string_view line, const LeadingTokens& tokens) {
  if (tokens.timestamp_length != nullptr) *tokens.timestamp_length = 0;
  ListReader reader{line};
  return reader.read({ListItem::text(tokens.station, static_cast<int>(station_length)),
                      ListItem::text(tokens.second, static_cast<int>(second_length)),
                      ListItem::text(tokens.timestamp, static_cast<int>(timestamp_length))});
}

ListStatus read_leading_tokens(std::string_view line, const LeadingTokens& tokens) {
  std::string_view values[3];
  std::size_t count = 0;
  if (!split_plain_values(line, values, 3, count) || count < 3) return read_leading_tokens_general(line, tokens);
  set_text(tokens.station, values[0], station_length);
  set_text(tokens.second, values[1], second_length);
  set_text(tokens.timestamp, values[2], timestamp_length);
  if (tokens.timestamp_length != nullptr) *tokens.timestamp_length = values[2].size();
  return ListStatus::ok;
}

}  // namespace obs
