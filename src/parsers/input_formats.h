// The format keywords of the control file: one table of every keyword the
// program knows, the input switches each turns on, and the list of them that
// the stop on an unknown keyword shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "parsers/lcd/lcd_record.h"

namespace obs {

// Which input switches a format keyword turns on.
struct FormatSwitches {
  bool known = false;  // the keyword is one of the table
  bool comma_input = false;
  bool abbreviated_input = false;
  bool isd_input = false;    // "td3505": ISD archive records
  bool ish_shift = false;
  bool older_names = false;  // "oldcsv": the older set of column names
  bool lcd_input = false;    // "lcdstd", "lcdmet": LCD comma-separated files
  LcdUnits lcd_units = LcdUnits::standard;
  bool recognised() const { return known; }
};

// A keyword matches when its first `length` characters equal `spelling` in
// lower case or in upper case; a whole keyword has the six characters of the field.
struct FormatKeyword {
  std::string_view spelling;  // lower case
  bool whole;                 // all six characters, else the first characters only
  FormatSwitches switches;
};

// Every format keyword, in the order they are tried: the first that matches decides.
const std::vector<FormatKeyword>& format_keywords();

FormatSwitches evaluate_format_keyword(const std::string& keyword);

// The keywords as the stop on an unknown keyword lists them, one text a
// keyword ("newcsv", "csv...": a keyword tried on its first characters ends in "...").
std::vector<std::string> known_format_keywords();

}  // namespace obs
