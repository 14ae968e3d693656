// The kind of a report, as the readers of ISD records and LCD rows tell it:
// within an hour a routine report is preferred to a special one.
#pragma once

#include <string_view>

#include "records/ascii_text.h"

namespace obs {

enum class ReportKind {
  routine,  // METAR, synoptic and every other report type
  special,  // a special report: "FM-16" (SPECI), or "SAOSP" in older ISD records
};

// The kind of a report type text (ISD characters 42-46, the LCD REPORT_TYPE),
// trailing blanks ignored.
constexpr ReportKind report_kind_of(std::string_view report_type) {
  while (!report_type.empty() && report_type.back() == ' ') report_type.remove_suffix(1);
  return equal_inline(report_type, "FM-16") || equal_inline(report_type, "SAOSP") ? ReportKind::special
                                                                                        : ReportKind::routine;
}

}  // namespace obs
