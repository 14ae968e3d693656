// Hints at the format keyword from the first line of a file.
#include "pass1/keyword_hints.h"

#include "parsers/isd/isd_record.h"
#include "parsers/lcd/lcd_record.h"

namespace obs {

namespace {

// Tests a line against each layout in turn, passing over a layout the settings already read, and
// turns the first match into advice for a message; a line that matches none gives an empty string.
constexpr std::string_view qclcd_heading_start = "Month/Year:";

}  // namespace

OtherLayout other_layout_of(std::string_view first_line, const RunSettings& settings) {
  if (!settings.isd_input && looks_like_isd_record(first_line)) return OtherLayout::isd;
  LcdColumns columns;
  // The columns found are not used afterwards; the status alone decides, and a result other than
  // ok falls through to the QCLCD test.
  if (!settings.lcd_input && locate_lcd_columns(first_line, columns) == LcdHeaderStatus::ok) return OtherLayout::lcd;
  if (!settings.comma_input && first_line.starts_with(qclcd_heading_start)) return OtherLayout::qclcd;
  return OtherLayout::none;
}

std::string keyword_hint(OtherLayout layout) {
  switch (layout) {
    case OtherLayout::isd:
      return "its first line looks like an ISD record: use the format keyword td3505";
    case OtherLayout::lcd:
      return "its first line names LCD columns: use the format keyword lcdstd or lcdmet";
    case OtherLayout::qclcd:
      return "its first line is a QCLCD heading: use the format keyword newcsv or oldcsv";
    case OtherLayout::none:
      break;
  }
  return "";
}

}  // namespace obs
