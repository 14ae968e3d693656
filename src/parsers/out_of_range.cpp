// The count of values out of range, and its warning lines.
#include "parsers/out_of_range.h"

namespace obs {

// Keeps one entry for each file with counted values, made by the first add after start_file. Later
// adds raise only the last entry's count, so its line and text stay those of the first value.
// Without start_file between files, the next file's values would join the previous entry.
void OutOfRangeValues::add(int count, const RecordSource& input, std::string_view column, std::string_view text) {
  if (!file_seen_) {
    // The count starts at 0 because the addition below also covers this first call.
    files_.push_back({input.name(), 0, input.line_number(),
                      column.empty() ? std::string() : std::string(column) + ": " + std::string(text)});
  }
  file_seen_ = true;
  files_.back().count += count;
}

std::vector<std::string> OutOfRangeValues::warning_lines() const {
  std::vector<std::string> lines;
  for (const File& file : files_) {
    std::string line = "obs2samson: warning: " + std::to_string(file.count);
    line += file.count == 1 ? " value" : " values";
    line += " " + reason_ + " taken as missing in ";
    line += file.name;
    line += ", the first in line " + std::to_string(file.first_line);
    if (!file.first_value.empty()) line += " (" + file.first_value + ")";
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace obs
