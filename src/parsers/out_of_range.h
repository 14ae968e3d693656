// Values outside their element's range, which a reader takes as missing:
// counted for each file, with the line, the column and the text of the first,
// for one warning line a file. A reader that takes values as missing for
// another reason (their quality codes) counts them in one of its own, made
// with that reason.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/record_io.h"

namespace obs {

// The values of one record outside their element's range: how many, and the
// column and text of the first (copied: a record's texts may not outlive its decoding).
struct RecordOutOfRange {
  int count = 0;
  std::string_view column;  // a name the reader holds for the run
  std::string text;

  void add(std::string_view column_name, std::string_view value_text) {
    if (count++ == 0) {
      column = column_name;
      text.assign(value_text);
    }
  }
};

class OutOfRangeValues {
 public:
  OutOfRangeValues() = default;
  // `reason` stands for "out of range" in the warning lines.
  explicit OutOfRangeValues(std::string reason) : reason_(std::move(reason)) {}
  // Starts the count of the file just opened.
  void start_file() { file_seen_ = false; }
  // count values of the current line of input were out of range, the first
  // of them `text` in the column (or element) `column`.
  void note(int count, const RecordSource& input, std::string_view column, std::string_view text) {
    if (count != 0) add(count, input, column, text);
  }
  void note(const RecordOutOfRange& found, const RecordSource& input) {
    note(found.count, input, found.column, found.text);
  }
  // The same for a reader that does not name the values.
  void note(int count, const RecordSource& input) { note(count, input, {}, {}); }
  // "obs2samson: warning: N values out of range taken as missing in NAME, the
  // first in line L (COLUMN: TEXT)", one for each file that held any; without
  // the parenthesis where the reader named no column.
  std::vector<std::string> warning_lines() const;

 private:
  void add(int count, const RecordSource& input, std::string_view column, std::string_view text);
  struct File {
    std::string name;
    long count = 0;
    long first_line = 0;
    std::string first_value;  // "COLUMN: TEXT"; empty when not named
  };
  std::string reason_ = "out of range";
  std::vector<File> files_;
  bool file_seen_ = false;  // the current file has an entry
};

}  // namespace obs
