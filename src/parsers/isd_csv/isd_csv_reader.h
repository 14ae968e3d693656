// The reader of NCEI's global-hourly CSV files, behind the input reader interface.
#pragma once

#include <memory>

#include "parsers/input_reader.h"

namespace obs {

std::unique_ptr<InputReader> make_isd_csv_reader(const ReaderOptions& options);

}  // namespace obs
