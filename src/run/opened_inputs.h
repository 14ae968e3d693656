// Every listed input opened before any output is created or emptied, so that
// a missing, unreadable or mistyped input leaves every file as it was.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "records/read_buffers.h"
#include "records/record_io.h"
#include "run/run_plan.h"

namespace obs {

class OpenedInputs {
 public:
  // Opens each input in list order. Throws ReadFailure(cannot_open) for the
  // first that does not exist, is a folder or cannot be read. A regular file
  // is closed again and reopened by name when its turn comes; any other (a
  // FIFO, a device) stays open, since its bytes can be read only once.
  explicit OpenedInputs(const std::vector<PlannedInput>& inputs);
  ~OpenedInputs();
  OpenedInputs(const OpenedInputs&) = delete;
  OpenedInputs& operator=(const OpenedInputs&) = delete;

  // The records of input k (0-based), once; they read into buffers kept
  // from one input to the next, and must end before this does.
  RecordSource source(std::size_t k);
  // Those buffers, for another file the run reads after its inputs.
  ReadBuffers& buffers() { return buffers_; }

 private:
  ReadBuffers buffers_;
  std::vector<std::string> paths_;
  std::vector<std::FILE*> kept_;  // the open file of an input other than a regular file, else null
};

}  // namespace obs
