// Abbreviated DATSAV3 records: 22 blank-separated tokens decoded into the
// observation, with the layout (A or B) remembered for the run.
#pragma once

#include <string_view>

#include "parsers/observation.h"
#include "records/messages.h"

namespace obs {

enum class AbbreviatedLayout { unset, a, b };

// The decoder's run-wide state: the layout of the latest record that chose one.
struct AbbreviatedState {
  AbbreviatedLayout layout = AbbreviatedLayout::unset;
};

enum class DecodeStatus {
  ok,
  no_layout,          // format messages written; the caller raises the error stop
  invalid_sky_cover,  // sky-cover messages written; the caller raises the error stop
  conversion_error,   // a number token that is not a number (failed read)
  too_few_values,     // fewer than 22 values (failed read)
};

// Decodes one line (the line buffer as the input scan holds it).
DecodeStatus decode_abbreviated(std::string_view line, bool sea_level_switch, AbbreviatedState& state,
                                Observation& obs, const MessageSinks& messages);

}  // namespace obs
