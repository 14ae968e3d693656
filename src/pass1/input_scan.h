// Input scan of pass 1: one input file through the reader of its format,
// the minute rules the readers ask, observation times reduced to whole hours,
// and each kept observation handed to the hour sequencer.
#pragma once

#include <memory>
#include <string>

#include "pass1/hour_sequencer.h"
#include "pass1/run_settings.h"
#include "parsers/file_notes.h"
#include "parsers/input_reader.h"
#include "records/messages.h"
#include "records/record_io.h"

namespace obs {

// Scan state that carries over from one input file to the next.
struct ScanState {
  std::string previous_timestamp = "000000000000";  // the last one the minute rules kept
  std::unique_ptr<InputReader> reader;               // made from the run's format on the first file
};

// The reader of the run's format, as the registry makes it.
std::unique_ptr<InputReader> make_input_reader(const RunSettings& settings);

// Scans one open input file to its end and tells what it saw of the file.
// Throws ReadFailure for a failed read (with the file and line) and ErrorStop
// after writing a stop's messages.
InputFileNotes scan_input_file(RecordSource& input, const RunSettings& settings, ScanState& state,
                               HourSequencer& sequencer, const MessageSinks& messages);

}  // namespace obs
