// Values outside their element's range, which a reader takes as missing:
// counted for each file, with the line of the first, for one warning line a file.
#pragma once

#include <string>
#include <vector>

#include "records/record_io.h"

namespace obs {

class OutOfRangeValues {
 public:
  // Starts the count of the file just opened.
  void start_file() { file_seen_ = false; }
  // count values of the current line of input were out of range.
  void note(int count, const RecordSource& input) {
    if (count != 0) add(count, input);
  }
  // "obs2samson: warning: N values out of range taken as missing in NAME, the
  // first in line L", one for each file that held any.
  std::vector<std::string> warning_lines() const;

 private:
  void add(int count, const RecordSource& input);
  struct File {
    std::string name;
    long count = 0;
    long first_line = 0;
  };
  std::vector<File> files_;
  bool file_seen_ = false;  // the current file has an entry
};

}  // namespace obs
