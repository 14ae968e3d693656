// Pass 2: the intermediate records through a five-record window, short gaps of
// seven elements filled, an insertion line per filled value, and every hour
// written to the filled output file.
#pragma once

#include "records/record_io.h"
#include "samson/unfit_values.h"

namespace obs {

// Reads every record of `intermediate`, writes insertion lines to `insertion_log`
// and one data line per record to `filled`. Fewer than five records are written
// with the completion calls only. Values written missing because they did not
// fit their fields are counted in unfit. Returns the count of values filled,
// one insertion line each. Throws ReadFailure on a malformed record.
long fill_and_write_hours(RecordSource& intermediate, RecordSink& filled, RecordSink& insertion_log,
                          UnfitValues& unfit);

}  // namespace obs
