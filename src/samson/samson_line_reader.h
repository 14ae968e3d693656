// Reads SAMSON lines back into values: the data line, the station header line
// and the column header line, with the columns of samson_layout.h. A line that
// does not follow the layout throws SamsonLayoutError naming field and columns.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "samson/samson_layout.h"

namespace obs {

// What is wrong with a line, and where: "wind speed, columns 81-85: ...".
class SamsonLayoutError : public std::runtime_error {
 public:
  SamsonLayoutError(const std::string& message, int column);
  int column() const { return column_; }  // first column concerned

 private:
  int column_;
};

// The values of one data line.
class SamsonDataLine {
 public:
  // The field's value; asterisks (a value too wide for its field) read as 0.
  double value(SamsonField field) const { return values_[index(field)]; }
  int integer(SamsonField field) const { return static_cast<int>(value(field)); }
  // Filled with asterisks: the writer could not fit the value.
  bool overflowed(SamsonField field) const { return overflowed_[index(field)]; }
  // Carries the field's missing code.
  bool missing(SamsonField field) const;
  // Neither missing nor overflowed. A calm (direction 0) is valid.
  bool valid(SamsonField field) const { return !missing(field) && !overflowed(field); }

  void set(SamsonField field, double value, bool overflowed);

 private:
  static int index(SamsonField field) { return static_cast<int>(field); }
  std::array<double, samson_field_count> values_{};
  std::array<bool, samson_field_count> overflowed_{};
};

// A data line of 137 characters (the line end already removed; a CR left
// before it is dropped). Checks each value field, the blank before it, and the
// ranges of month (1-12), day (1-31) and hour (1-24).
SamsonDataLine read_samson_data_line(std::string_view line);

struct StationHeader {
  std::optional<int> station_number;  // empty when written as asterisks
  std::string city;                   // trailing blanks dropped
  std::string state;
  std::optional<int> time_zone;
  std::string latitude_hemisphere;
  std::optional<int> latitude_degrees;
  std::optional<int> latitude_minutes;
  std::string longitude_hemisphere;
  std::optional<int> longitude_degrees;
  std::optional<int> longitude_minutes;
  std::optional<int> elevation;
};

// The station header line: "~" and 58 further characters.
StationHeader read_station_header(std::string_view line);

// Throws unless the line is a column header line (it begins "~YR MO DA HR").
void check_column_header(std::string_view line);

}  // namespace obs
