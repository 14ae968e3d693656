// The run report's line for an observation counted for the next hour, written
// for almost every comma-delimited line and so laid out in place.
#pragma once

#include "records/record_io.h"

namespace obs {

// Writes " Processing day, hour: " with day and hour as one free-format
// record: a blank, the text, and each integer in 12 columns, the record that
// FreeFormatWriter builds from these three items.
void write_late_minute_message(RecordSink& sink, int day, int hour);

}  // namespace obs
