// A pass-1 rig for the tests: the input scan and hour sequencer writing into
// records in memory, and helpers to read the SAMSON lines they wrote.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "pass1/input_scan.h"

namespace obs::test {

// The date and hour of one data line.
struct Hour {
  int year, month, day, hour;
  bool operator==(const Hour&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Hour& h) {
  return out << h.year << "-" << h.month << "-" << h.day << " " << h.hour;
}

// The records of a text written with CR LF line ends, without them.
inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

struct ScanRig {
  RunSettings settings;
  StringSink console{"console"};
  StringSink report{"HOURMILL.RPT"};
  StringSink errors{"ERRORFIL.ERR"};
  StringSink unfilled{"out1.sam"};
  StringSink filled{"out2.sam"};
  StringSink intermediate{"HOURMILL.TMP"};
  MessageSinks messages{console, report, errors};
  ScanState state;
  HourSequencer sequencer{settings, Pass1Files{unfilled, filled, intermediate}};

  // Scans one input file whose text is `text`.
  void run(const std::string& name, const std::string& text) {
    RecordSource source = RecordSource::from_text(name, text);
    scan_input_file(source, settings, state, sequencer, messages);
  }

  // The data lines of the unfilled output file, without the two header lines.
  std::vector<std::string> data_lines() const {
    std::vector<std::string> lines = lines_of(unfilled.text());
    return lines.size() <= 2 ? std::vector<std::string>{} : std::vector<std::string>(lines.begin() + 2, lines.end());
  }

  std::vector<Hour> hours() const {
    std::vector<Hour> result;
    for (const std::string& line : data_lines()) {
      result.push_back({std::stoi(line.substr(1, 2)), std::stoi(line.substr(4, 2)), std::stoi(line.substr(7, 2)),
                        std::stoi(line.substr(10, 2))});
    }
    return result;
  }
};

}  // namespace obs::test
