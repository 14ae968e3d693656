// The three message destinations of a run: console (standard output), run
// report HOURMILL.RPT and error file ERRORFIL.ERR. Messages are free-format
// records written with FreeFormatWriter.
#pragma once

#include "records/record_io.h"

namespace obs {

struct MessageSinks {
  RecordSink& console;
  RecordSink& run_report;
  RecordSink& error_file;
};

}  // namespace obs
