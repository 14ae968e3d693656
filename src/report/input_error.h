// Bad input to the report: a file that is not a SAMSON file or insertion log,
// or a line that does not follow its layout. Names the file and the line.
#pragma once

#include <stdexcept>
#include <string>

namespace obs::report {

class InputError : public std::runtime_error {
 public:
  // line 0: the file as a whole.
  InputError(const std::string& file, long line, const std::string& problem);
};

}  // namespace obs::report
