// The failures that end a run early and their one-line diagnostics.
#include "records/failures.h"

#include <utility>

namespace obs {

namespace {

// Builds the one-line messages for runs that end early. A ReadFailure composes its whole text when
// constructed, leaving out an unknown line (0) and an empty detail, so diagnostic only puts the
// program's name in front. A WriteFailure carries just the reason in what(), and diagnostic adds
// the file name.
std::string describe(ReadErrorKind kind, const std::string& file, long line, const std::string& detail) {
  std::string text;
  switch (kind) {
    case ReadErrorKind::conversion_error: text = "input conversion error in "; break;
    case ReadErrorKind::end_of_file: text = "end of file during read in "; break;
    case ReadErrorKind::cannot_open: text = "cannot open "; break;
    case ReadErrorKind::io_error: text = "read error in "; break;
  }
  text += file;
  if (line > 0) text += ", line " + std::to_string(line);
  if (!detail.empty()) text += ": " + detail;
  return text;
}

}  // namespace

// The base class is initialized before the members, so describe reads file before std::move
// empties it.
ReadFailure::ReadFailure(ReadErrorKind kind, std::string file, long line, const std::string& detail)
    : std::runtime_error(describe(kind, file, line, detail)), kind_(kind), file_(std::move(file)), line_(line) {}

WriteFailure::WriteFailure(std::string file, const std::string& reason)
    : std::runtime_error(reason), file_(std::move(file)) {}

std::string diagnostic(const ReadFailure& failure) {
  return std::string("obs2samson: ") + failure.what();
}

std::string diagnostic(const WriteFailure& failure) {
  return "obs2samson: cannot write " + failure.file() + ": " + failure.what();
}

std::string diagnostic(const RefusedRun& refusal) { return std::string("obs2samson: ") + refusal.what(); }

}  // namespace obs
