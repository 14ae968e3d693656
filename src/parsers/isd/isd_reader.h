// The reader of ISD archive records, behind the input reader interface.
#pragma once

#include <memory>

#include "parsers/input_reader.h"

namespace obs {

std::unique_ptr<InputReader> make_isd_reader(const ReaderOptions& options);

// The reader as a survey asks it: also whether the record last taken is a
// METAR (report type FM-15), the report a minute cutoff is chosen for.
class IsdRecordReader : public InputReader {
 public:
  virtual bool metar() const = 0;
};
std::unique_ptr<IsdRecordReader> make_isd_record_reader(const ReaderOptions& options);

}  // namespace obs
