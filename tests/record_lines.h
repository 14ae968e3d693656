// Helpers of the tests that look at written files: the records of a text
// written with CR LF line ends, and the date and hour of SAMSON data lines.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace obs::test {

// The records of a text written with CR LF line ends, without them; a last
// record without its line end is left out.
inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The date and hour of one data line.
struct Hour {
  int year, month, day, hour;
  bool operator==(const Hour&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Hour& h) {
  return out << h.year << "-" << h.month << "-" << h.day << " " << h.hour;
}

// The dates and hours of SAMSON data lines.
inline std::vector<Hour> hours_of(const std::vector<std::string>& data_lines) {
  std::vector<Hour> result;
  for (const std::string& line : data_lines) {
    result.push_back({std::stoi(line.substr(1, 2)), std::stoi(line.substr(4, 2)), std::stoi(line.substr(7, 2)),
                      std::stoi(line.substr(10, 2))});
  }
  return result;
}

}  // namespace obs::test
