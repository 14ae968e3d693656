// Laying out a text table in columns as wide as their widest cell.
#include "report/text_table.h"

#include <algorithm>

namespace obs::report {

// Collects rows and writes them in aligned columns. The headings are stored as the first row, so
// they count towards the widths and share their column's alignment. Widths are known only once all
// rows are in, so nothing is written before write.
TextTable::TextTable(std::vector<std::string> headings) { rows_.push_back(std::move(headings)); }

TextTable& TextTable::align_left(std::size_t column) {
  // Columns beyond the end of left_ are right-aligned.
  if (left_.size() <= column) left_.resize(column + 1, false);
  left_[column] = true;
  return *this;
}

void TextTable::add_row(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }

void TextTable::write(RecordSink& out) const {
  std::vector<std::size_t> widths;
  for (const auto& row : rows_) {
    // Rows may differ in length; the longest sets the number of columns.
    if (widths.size() < row.size()) widths.resize(row.size(), 0);
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  }
  for (const auto& row : rows_) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      std::string padding(widths[c] - row[c].size(), ' ');
      bool left = c < left_.size() && left_[c];
      if (c > 0) line += "  ";
      line += left ? row[c] + padding : padding + row[c];
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out.write_record(line);
  }
}

}  // namespace obs::report
