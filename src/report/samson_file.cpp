// Reading a SAMSON file line by line into hours and valid elements.
#include "report/samson_file.h"

#include "records/failures.h"
#include "report/input_error.h"
#include "calendar/hour_count.h"

namespace obs::report {

namespace {

constexpr const char* not_samson = "not a SAMSON file: ";

void read_headers(RecordSource& source, SamsonFile& file) {
  std::string_view record;
  if (!source.next(record)) throw InputError(file.name, 0, std::string(not_samson) + "the file is empty");
  try {
    file.station = read_station_header(record);
  } catch (const SamsonLayoutError& error) {
    throw InputError(file.name, source.line_number(), std::string(not_samson) + error.what());
  }
  if (!source.next(record))
    throw InputError(file.name, 0, std::string(not_samson) + "the column header line is missing");
  try {
    check_column_header(record);
  } catch (const SamsonLayoutError& error) {
    throw InputError(file.name, source.line_number(), std::string(not_samson) + error.what());
  }
}

// The hour of the line on the hour count; the day must exist in its month.
long hour_of(const SamsonDataLine& line, const std::string& file, long line_number) {
  CalendarHour hour;
  hour.year = full_year(line.integer(SamsonField::year));
  hour.month = line.integer(SamsonField::month);
  hour.day = line.integer(SamsonField::day);
  hour.hour = line.integer(SamsonField::hour);
  // The last day depends on month and year, so the check needs all three values: 31 April is
  // refused, 29 February passes in leap years. It comes before hour_index, which thus never gets a
  // day past the month's end.
  if (hour.day > month_length(hour.year, hour.month)) {
    const SamsonFieldLayout& day = samson_field_layout(SamsonField::day);
    throw InputError(file, line_number,
                     std::string(day.name) + ", columns " + std::to_string(day.first_column) + "-" +
                         std::to_string(day.last_column()) + ": " + month_text(hour) + " has no day " +
                         std::to_string(hour.day));
  }
  return hour_index(hour);
}

}  // namespace

SamsonFile read_samson_file(RecordSource& source) {
  SamsonFile file;
  file.name = source.name();
  read_headers(source, file);
  std::string_view record;
  while (source.next(record)) {
    long number = source.line_number();
    SamsonDataLine line;
    try {
      line = read_samson_data_line(record);
    } catch (const SamsonLayoutError& error) {
      throw InputError(file.name, number, error.what());
    }
    // hour_of stands outside the try block because its InputError already names file and line. The
    // braces fill DataLineHour by position, so their order must match its members.
    file.lines.push_back({hour_of(line, file.name, number), valid_elements(line), variable_direction(line), number,
                          valid_panels(line)});
  }
  if (file.lines.empty()) throw InputError(file.name, 0, std::string(not_samson) + "it has no data lines");
  return file;
}

SamsonFile read_samson_file(const std::string& path) {
  return read_whole_file(path, [](RecordSource& source) { return read_samson_file(source); });
}

}  // namespace obs::report
