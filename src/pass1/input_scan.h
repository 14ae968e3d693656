// Input scan of pass 1: the heading lines of one input file, then every line
// told apart (column names, observation, skipped), observation times reduced
// to whole hours, and each accepted observation handed to the hour sequencer.
#pragma once

#include <string>
#include <vector>

#include "pass1/hour_sequencer.h"
#include "pass1/input_notes.h"
#include "pass1/run_settings.h"
#include "parsers/abbreviated/abbreviated_record.h"
#include "parsers/comma/column_table.h"
#include "parsers/lcd/lcd_record.h"
#include "parsers/observation.h"
#include "records/messages.h"
#include "records/record_io.h"

namespace obs {

// What the scan of LCD files found that the run warns about at its end.
struct LcdScanFindings {
  long suspect_values = 0;  // values with a one-letter suffix in the rows kept, taken as missing
  std::string first_suspect_file;  // where the first of them is
  long first_suspect_line = 0;
  struct UnitContradiction {
    std::string file;
    long line = 0;
    float station_pressure = 0.0f;  // as read
  };
  std::vector<UnitContradiction> contradictions;  // the first row of each file that shows one
};

// Parser and scan state that carries over from one input file to the next.
struct ScanState {
  std::string previous_timestamp = "000000000000";
  ColumnTable columns;
  NameSet name_set = NameSet::newer;
  AbbreviatedState abbreviated;
  Observation observation;  // never cleared between lines
  LcdScanFindings lcd_findings;
};

// Scans one open input file to its end and tells what it saw of the file.
// Throws ReadFailure for a failed read (with the file and line) and ErrorStop
// after writing a stop's messages.
InputFileNotes scan_input_file(RecordSource& input, const RunSettings& settings, ScanState& state,
                               HourSequencer& sequencer, const MessageSinks& messages);

}  // namespace obs
