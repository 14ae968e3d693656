// The additional data section of an ISD record: its groups found by their
// three-character identifiers and the lengths of the ISD format.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace obs {

// Characters after the identifier of an additional data group ("MA1" 12,
// "GF1" 23); 0 for an identifier the layout does not name.
std::size_t isd_group_length(std::string_view identifier);

// The groups that give elements, each the text after its identifier (empty
// when the record has none).
struct IsdGroups {
  std::string_view station_pressure;             // MA1
  std::string_view sky_condition;                // GF1
  std::array<std::string_view, 6> sky_layers{};  // GD1 to GD6, in record order
  std::size_t sky_layer_count = 0;
  std::array<std::string_view, 4> precipitation{};  // AA1 to AA4, in record order
  std::size_t precipitation_count = 0;
  // Where the section does not split into groups: the identifier there (one
  // the format does not list, or whose group runs past the section's end).
  std::string_view unsplit_identifier;
  bool runs_past = false;
};

// The groups of `additional` (the record from its character 106 on, within its
// length), read group by group after "ADD" to the remarks ("REM"), the
// quality sections ("EQD", "QNN") or the section's end. An identifier the
// format does not list, or a group that runs past the section's end, ends the
// reading and is told in unsplit_identifier.
IsdGroups find_isd_groups(std::string_view additional);

}  // namespace obs
