// The reader of comma-delimited QCLCD files, behind the input reader interface.
#pragma once

#include <memory>

#include "parsers/input_reader.h"

namespace obs {

std::unique_ptr<InputReader> make_comma_reader(const ReaderOptions& options);

// The reader of a file that lacks the five heading lines, for its survey: its
// lines are dated by their own Date, and its station is the first line's.
std::unique_ptr<InputReader> make_headingless_comma_reader(const ReaderOptions& options);

}  // namespace obs
