// The insertion log of pass 2: one 41-character line per filled value,
// " INSERTED       TEMP at    95   1   2   3".
#pragma once

#include <string>
#include <vector>

#include "pass2/fill_rules.h"
#include "records/record_io.h"

namespace obs::report {

struct Insertion {
  FillElement element;
  long hour = 0;  // hour_index of the filled hour
};

struct InsertionLog {
  std::string name;
  std::vector<Insertion> insertions;  // in file order
};

// Throws InputError naming the file and line for a line of another form.
InsertionLog read_insertion_log(RecordSource& source);
InsertionLog read_insertion_log(const std::string& path);

}  // namespace obs::report
