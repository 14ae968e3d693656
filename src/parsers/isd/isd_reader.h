// The reader of ISD archive records, behind the input reader interface.
#pragma once

#include <memory>

#include "parsers/input_reader.h"

namespace obs {

std::unique_ptr<InputReader> make_isd_reader(const ReaderOptions& options);

}  // namespace obs
