// Input scan of pass 1: the heading lines of one input file, then every line
// told apart (column names, observation, skipped), observation times reduced
// to whole hours, and each accepted observation handed to the hour sequencer.
#pragma once

#include <string>

#include "pass1/hour_sequencer.h"
#include "hours/run_settings.h"
#include "parsers/abbreviated_record.h"
#include "parsers/column_table.h"
#include "parsers/observation.h"
#include "records/messages.h"
#include "records/record_io.h"

namespace obs {

// Parser and scan state that carries over from one input file to the next.
struct ScanState {
  std::string previous_timestamp = "000000000000";
  ColumnTable columns;
  NameSet name_set = NameSet::newer;
  AbbreviatedState abbreviated;
  Observation observation;  // never cleared between lines
};

// Scans one open input file to its end. Throws ReadFailure for a failed read
// (with the file and line) and ErrorStop after writing a stop's messages.
void scan_input_file(RecordSource& input, const RunSettings& settings, ScanState& state,
                     HourSequencer& sequencer, const MessageSinks& messages);

}  // namespace obs
