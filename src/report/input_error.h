// Bad input to the report: a file that is not a SAMSON file or insertion log,
// or a line that does not follow its layout. Names the file and the line.
#pragma once

#include <stdexcept>
#include <string>

#include "records/failures.h"
#include "records/record_io.h"

namespace obs::report {

class InputError : public std::runtime_error {
 public:
  // line 0: the file as a whole.
  InputError(const std::string& file, long line, const std::string& problem);
};

// The file at `path` as read by `read` (a function of a RecordSource); a file
// that cannot be opened or read is an InputError that says which.
template <class Read>
auto read_whole_file(const std::string& path, Read read) {
  try {
    RecordSource source = RecordSource::open_file(path);
    return read(source);
  } catch (const ReadFailure& failure) {
    throw InputError(path, 0, failure.kind() == ReadErrorKind::cannot_open ? "cannot open the file"
                                                                              : "cannot read the file");
  }
}

}  // namespace obs::report
