// The reader of LCD files, behind the input reader interface.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "parsers/input_reader.h"

namespace obs {

std::unique_ptr<InputReader> make_lcd_reader(const ReaderOptions& options);

// The reader as a survey asks it, besides: of the row last taken, whether it
// is a METAR (REPORT_TYPE FM-15) and its REM text; of the row last kept, its
// station pressure as the file gives it (in its own unit), none without one.
class LcdRowReader : public InputReader {
 public:
  virtual bool metar() const = 0;
  virtual std::string_view remark() const = 0;
  virtual std::optional<float> station_pressure() const = 0;
};
std::unique_ptr<LcdRowReader> make_lcd_row_reader(const ReaderOptions& options);

}  // namespace obs
