// The reader of abbreviated DATSAV3 records, behind the input reader interface.
#pragma once

#include <memory>

#include "parsers/input_reader.h"

namespace obs {

std::unique_ptr<InputReader> make_abbreviated_reader(const ReaderOptions& options);

}  // namespace obs
