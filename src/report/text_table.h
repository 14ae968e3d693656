// An aligned text table: the first column and those marked left-aligned, the
// others right-aligned; two blanks between columns, no trailing blanks.
#pragma once

#include <string>
#include <vector>

#include "records/record_io.h"

namespace obs::report {

class TextTable {
 public:
  explicit TextTable(std::vector<std::string> headings);
  TextTable& align_left(std::size_t column);
  void add_row(std::vector<std::string> cells);
  void write(RecordSink& out) const;

 private:
  std::vector<std::vector<std::string>> rows_;  // the headings first
  std::vector<bool> left_{true};
};

}  // namespace obs::report
