// The station each kept record states against the file's first statement of
// it (a heading's, else its first record's): the first record that states
// another identity, or a position more than 0.1 degree away, is noted with
// its line. The input scan warns of it; --init refuses the file.
#pragma once

#include "parsers/file_notes.h"
#include "parsers/input_reader.h"

namespace obs {

// The station a file's heading states, where it states one (a QCLCD
// heading's WBAN number and position): the records are checked against it.
void start_record_station(const StationReport& heading, InputFileNotes& notes);

// The station of a record kept at line `line`: the first one, or the first change, is noted.
void check_record_station(const RecordStation& station, long line, InputFileNotes& notes);

}  // namespace obs
