// Pass 2: the intermediate records through a five-record window, short gaps of
// seven elements filled, an insertion line per filled value, and every hour
// written to the filled output file.
#pragma once

#include "records/record_io.h"

namespace obs {

// Reads every record of `intermediate`, writes insertion lines to `insertion_log`
// and one data line per record to `filled`. Fewer than five records are written
// with the completion calls only. Throws ReadFailure on a malformed record.
void fill_and_write_hours(RecordSource& intermediate, RecordSink& filled, RecordSink& insertion_log);

}  // namespace obs
