// The message of bad input: "file, line N: problem".
#include "report/input_error.h"

namespace obs::report {

namespace {

std::string place(const std::string& file, long line) {
  return line > 0 ? file + ", line " + std::to_string(line) : file;
}

}  // namespace

InputError::InputError(const std::string& file, long line, const std::string& problem)
    : std::runtime_error(place(file, line) + ": " + problem) {}

}  // namespace obs::report
