// The reader of abbreviated DATSAV3 records, behind the input reader interface.
#pragma once

#include <memory>

#include "parsers/input_reader.h"

namespace obs {

// The records are split by blanks; a file whose lines hold commas is of
// another format, and the reader counts those lines (InputFileNotes::delimited_lines).
inline constexpr char abbreviated_foreign_delimiter = ',';

std::unique_ptr<InputReader> make_abbreviated_reader(const ReaderOptions& options);

}  // namespace obs
