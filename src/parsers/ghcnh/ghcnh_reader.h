// The reader of GHCNh files, behind the input reader interface.
#pragma once

#include <memory>

#include "parsers/input_reader.h"

namespace obs {

std::unique_ptr<InputReader> make_ghcnh_reader(const ReaderOptions& options);

}  // namespace obs
