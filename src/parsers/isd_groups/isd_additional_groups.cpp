// The lengths of the additional data groups of ISD records, by identifier:
// two letters and a digit, several digits sharing one layout ("AA1" to "AA4").
#include "parsers/isd_groups/isd_additional_groups.h"

#include <cstdint>

#include "records/ascii_text.h"

namespace obs {

namespace {

// Splits the additional data section of an ISD record into its groups and tells the length of a
// group from its identifier. The layouts below are spread at compile time into a flat table with
// one byte for each possible identifier. The walk over the section depends on that table, since a
// group's length comes from its identifier and not from a separator. It keeps the few groups the
// reader uses, steps over the others, and stops at a closing section or at a group it cannot
// split.
struct GroupLayout {
  char first;
  char second;
  char lowest_digit;
  char highest_digit;
  std::uint8_t length;  // characters after the identifier
};

// Rows that share two letters must have separate digit ranges, as CN1 to CN2 (18) and CN3 to CN4
// (16) do; where ranges overlap, the later row would win. A length must be from 1 to 255: 0 means
// unknown, and the field is one byte.
constexpr GroupLayout group_layouts[] = {
    {'A', 'A', '1', '4', 8},  {'A', 'B', '1', '1', 7},  {'A', 'C', '1', '1', 3},  {'A', 'D', '1', '1', 19},
    {'A', 'E', '1', '1', 12}, {'A', 'G', '1', '1', 4},  {'A', 'H', '1', '6', 15}, {'A', 'I', '1', '6', 15},
    {'A', 'J', '1', '1', 14}, {'A', 'K', '1', '1', 12}, {'A', 'L', '1', '4', 7},  {'A', 'M', '1', '1', 18},
    {'A', 'N', '1', '1', 9},  {'A', 'O', '1', '4', 8},  {'A', 'P', '1', '4', 6},  {'A', 'T', '1', '8', 9},
    {'A', 'U', '1', '9', 8},  {'A', 'W', '1', '9', 3},  {'A', 'X', '1', '6', 6},  {'A', 'Y', '1', '2', 5},
    {'A', 'Z', '1', '2', 5},  {'C', 'B', '1', '2', 10}, {'C', 'F', '1', '3', 6},  {'C', 'G', '1', '3', 8},
    {'C', 'H', '1', '2', 15}, {'C', 'I', '1', '1', 28}, {'C', 'N', '1', '2', 18}, {'C', 'N', '3', '4', 16},
    {'C', 'O', '1', '1', 5},  {'C', 'O', '2', '9', 8},  {'C', 'R', '1', '1', 7},  {'C', 'T', '1', '3', 7},
    {'C', 'U', '1', '3', 13}, {'C', 'V', '1', '3', 26}, {'C', 'W', '1', '1', 14}, {'C', 'X', '1', '3', 26},
    {'E', 'D', '1', '1', 8},  {'G', 'A', '1', '6', 13}, {'G', 'D', '1', '6', 12}, {'G', 'E', '1', '1', 19},
    {'G', 'F', '1', '1', 23}, {'G', 'G', '1', '6', 15}, {'G', 'H', '1', '1', 28}, {'G', 'J', '1', '1', 5},
    {'G', 'K', '1', '1', 4},  {'G', 'L', '1', '1', 6},  {'G', 'M', '1', '1', 30}, {'G', 'N', '1', '1', 28},
    {'G', 'O', '1', '1', 19}, {'G', 'P', '1', '1', 31}, {'G', 'Q', '1', '1', 14}, {'G', 'R', '1', '1', 14},
    {'H', 'L', '1', '1', 4},  {'I', 'A', '1', '1', 3},  {'I', 'A', '2', '2', 9},  {'I', 'B', '1', '1', 27},
    {'I', 'B', '2', '2', 13}, {'I', 'C', '1', '1', 25}, {'K', 'A', '1', '4', 10}, {'K', 'B', '1', '3', 10},
    {'K', 'C', '1', '2', 14}, {'K', 'D', '1', '2', 9},  {'K', 'E', '1', '1', 12}, {'K', 'F', '1', '1', 6},
    {'K', 'G', '1', '2', 11}, {'M', 'A', '1', '1', 12}, {'M', 'D', '1', '1', 11}, {'M', 'E', '1', '1', 6},
    {'M', 'F', '1', '1', 12}, {'M', 'G', '1', '1', 12}, {'M', 'H', '1', '1', 12}, {'M', 'K', '1', '1', 24},
    {'M', 'V', '1', '7', 3},  {'M', 'W', '1', '7', 3},  {'O', 'A', '1', '3', 8},  {'O', 'B', '1', '2', 28},
    {'O', 'C', '1', '1', 5},  {'O', 'D', '1', '3', 11}, {'O', 'E', '1', '3', 16}, {'R', 'H', '1', '3', 9},
    {'S', 'A', '1', '1', 5},  {'S', 'T', '1', '1', 17}, {'U', 'A', '1', '1', 10}, {'U', 'G', '1', '2', 9},
    {'W', 'A', '1', '1', 6},  {'W', 'D', '1', '1', 20}, {'W', 'G', '1', '1', 11}, {'W', 'J', '1', '1', 19},
};

constexpr std::size_t letters = 26;
constexpr std::size_t digits = 10;
using LengthTable = std::array<std::uint8_t, letters * letters * digits>;

// "AA1" is at (0 * 26 + 0) * 10 + 1 = 1, "GD1" at (6 * 26 + 3) * 10 + 1 = 1591, and "ZZ9" at 6759,
// the last of 6760 entries. Other characters than capitals and a digit would give an index of
// another group or outside the table, so the caller checks them first.
constexpr std::size_t table_index(char first, char second, char digit) {
  return (static_cast<std::size_t>(first - 'A') * letters + static_cast<std::size_t>(second - 'A')) * digits +
         static_cast<std::size_t>(digit - '0');
}

// The table starts as zeros, and identifiers without a layout keep that 0 as their mark.
constexpr LengthTable make_length_table() {
  LengthTable table{};
  for (const GroupLayout& layout : group_layouts) {
    for (char digit = layout.lowest_digit; digit <= layout.highest_digit; ++digit) {
      table[table_index(layout.first, layout.second, digit)] = layout.length;
    }
  }
  return table;
}

constexpr LengthTable length_table = make_length_table();

bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Keeps a group that the reader uses; GD and AA groups beyond the room for
// them are passed over.
void keep_group(std::string_view identifier, std::string_view group, IsdGroups& groups) {
  if (equal_inline(identifier, "MA1")) {
    groups.station_pressure = group;
  } else if (equal_inline(identifier, "GF1")) {
    groups.sky_condition = group;
  } else if (identifier[0] == 'G' && identifier[1] == 'D') {
    // The digit is not kept: layers are stored in the order they appear in the record, whatever
    // their numbers.
    if (groups.sky_layer_count < groups.sky_layers.size()) groups.sky_layers[groups.sky_layer_count++] = group;
  } else if (identifier[0] == 'A' && identifier[1] == 'A') {
    if (groups.precipitation_count < groups.precipitation.size()) {
      groups.precipitation[groups.precipitation_count++] = group;
    }
  }
}

// The remarks and the quality sections follow the additional data section.
bool ends_additional_section(std::string_view identifier) {
  // None of these has a layout, so the walk must ask this before it looks up a length; otherwise
  // an ordinary end of the section would be noted as a group that cannot be split.
  return equal_inline(identifier, "REM") || equal_inline(identifier, "EQD") ||
         equal_inline(identifier, "QNN");
}

}  // namespace

// Gives 0 for a text that is not two capitals and a digit, as well as for an identifier without a
// layout. The size test comes first because the end of a section may leave fewer than three
// characters.
std::size_t isd_group_length(std::string_view identifier) {
  if (identifier.size() != 3 || !is_upper(identifier[0]) || !is_upper(identifier[1]) || !is_digit(identifier[2])) {
    return 0;
  }
  return length_table[table_index(identifier[0], identifier[1], identifier[2])];
}

// The views in the result point into `additional`, whose text must outlive them.
IsdGroups find_isd_groups(std::string_view additional) {
  IsdGroups groups;
  constexpr std::size_t identifier_length = 3;
  std::size_t at = 0;
  // The "ADD" mark is optional: without it the walk starts at the first character.
  if (equal_inline(additional.substr(0, identifier_length), "ADD")) at = identifier_length;
  while (at < additional.size()) {
    const std::string_view identifier = additional.substr(at, identifier_length);
    if (ends_additional_section(identifier)) break;
    const std::size_t length = isd_group_length(identifier);
    // In "ADDAA101000231" AA1 starts at 3 and has 8 characters: 3 + 3 + 8 = 14, the size of the
    // text, so it fits. One character less and the group runs past the end. The walk cannot go on
    // after either failure, because the start of the next group is unknown; the groups already
    // kept stay in the result.
    if (length == 0 || at + identifier_length + length > additional.size()) {
      groups.unsplit_identifier = identifier;
      // Tells a known group that is cut short (true) from an identifier without a length (false).
      groups.runs_past = length != 0;
      break;
    }
    keep_group(identifier, additional.substr(at + identifier_length, length), groups);
    at += identifier_length + length;
  }
  return groups;
}

}  // namespace obs
