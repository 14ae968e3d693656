// An aligned text table: the first column left-aligned, the others
// right-aligned, two blanks between columns, no trailing blanks.
#pragma once

#include <string>
#include <vector>

#include "records/record_io.h"

namespace obs::report {

class TextTable {
 public:
  explicit TextTable(std::vector<std::string> headings);
  void add_row(std::vector<std::string> cells);
  void write(RecordSink& out) const;

 private:
  std::vector<std::vector<std::string>> rows_;  // the headings first
};

}  // namespace obs::report
