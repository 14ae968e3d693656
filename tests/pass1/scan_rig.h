// A pass-1 rig for the tests: the input scan and hour sequencer writing into
// records in memory, and helpers to read the SAMSON lines they wrote.
#pragma once

#include <string>
#include <vector>

#include "pass1/input_scan.h"
#include "record_lines.h"

namespace obs::test {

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
  UnfitValues unfit;
  HourSequencer sequencer{settings, Pass1Files{unfilled, filled, intermediate}, unfit};

  // Scans one input file whose text is `text`; what the scan saw of it.
  InputFileNotes run(const std::string& name, const std::string& text) {
    RecordSource source = RecordSource::from_text(name, text);
    return scan_input_file(source, settings, state, sequencer, messages);
  }

  // The data lines of the unfilled output file, without the two header lines.
  std::vector<std::string> data_lines() const {
    std::vector<std::string> lines = lines_of(unfilled.text());
    return lines.size() <= 2 ? std::vector<std::string>{} : std::vector<std::string>(lines.begin() + 2, lines.end());
  }

  std::vector<Hour> hours() const { return hours_of(data_lines()); }
};

}  // namespace obs::test
