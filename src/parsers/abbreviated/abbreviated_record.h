// Abbreviated DATSAV3 records decoded into the observation: layout A or B
// remembered for the run, or the current layout named by the file's heading.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "parsers/abbreviated/abbreviated_heading.h"
#include "parsers/carried_elements.h"
#include "parsers/observation.h"
#include "parsers/out_of_range.h"
#include "records/messages.h"

namespace obs {

enum class AbbreviatedLayout { unset, a, b };

// The values of a layout A or B record that are read; later ones are not.
inline constexpr std::size_t layout_values_read = 22;

// The decoder's run-wide state: the layout of the latest record that chose one,
// and the heading of the file being read with the element columns it names.
// A current-layout heading leaves the remembered layout as it is.
struct AbbreviatedState {
  AbbreviatedState() = default;
  explicit AbbreviatedState(AbbreviatedLayout remembered) : layout(remembered) {}

  AbbreviatedLayout layout = AbbreviatedLayout::unset;
  std::string heading;
  HeadingColumns columns;
};

enum class DecodeStatus {
  ok,
  no_layout,          // format messages written; the caller raises the error stop
  invalid_sky_cover,  // sky-cover messages written; the caller raises the error stop
  conversion_error,   // a number token that is not a number (failed read)
  too_few_values,     // fewer values than the layout reads (failed read)
};

// Keeps the heading line of a new file, replacing the previous file's.
void keep_abbreviated_heading(std::string_view heading, AbbreviatedState& state);

// Decodes one line (the line buffer as the input scan holds it). A number
// outside its element's range (parsers/element_ranges.h), or a dew point above
// the dry bulb, is missing and counted in out_of_range with its heading label
// (DIR, SPD, TEMP, DEWP, SLP, STP) and text. `pressures`, where it is given,
// tells which of SLP, ALT and STP the line holds, whichever the switch takes.
DecodeStatus decode_abbreviated(std::string_view line, bool sea_level_switch, AbbreviatedState& state,
                                Observation& obs, const MessageSinks& messages, RecordOutOfRange& out_of_range,
                                RecordPressures* pressures);
DecodeStatus decode_abbreviated(std::string_view line, bool sea_level_switch, AbbreviatedState& state,
                                Observation& obs, const MessageSinks& messages);

}  // namespace obs
