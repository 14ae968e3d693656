// The SAMSON hourly layout: one data line per hour, and the station and
// column header lines that head every output file.
#include "samson/samson_writer.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "derived/missing_values.h"
#include "records/fixed_width.h"

namespace obs {

namespace {

// A missing temperature has no decimals, so that 9999.0 fits as "9999.".
int temperature_decimals(float celsius) { return celsius >= temperature_missing_from ? 0 : 1; }

constexpr int column_of(SamsonField field) { return samson_field_layout(field).first_column; }
constexpr int width_of(SamsonField field) { return samson_field_layout(field).width; }

// The data line is laid out in a fixed buffer: the fixed texts and the blanks
// between fields come from a template, and each field is edited over its columns.
using DataLine = std::array<char, samson_line_length>;

// Runs at compile time. Blanks are laid first, then the fixed texts over them, with each 1-based
// column lowered by one to an index.
constexpr DataLine data_line_template() {
  DataLine line{};
  for (char& c : line) c = ' ';
  for (const SamsonFixedText& fixed : samson_fixed_texts) {
    for (std::size_t k = 0; k < fixed.text.size(); ++k) line[fixed.first_column - 1 + k] = fixed.text[k];
  }
  // Column 132 belongs to the precipitation field but not to its digits, which are edited from
  // column 133 on, so this zero stays in place.
  line[column_of(SamsonField::precipitation) - 1] = '0';  // the zero before the precipitation's digits
  return line;
}

constexpr DataLine data_line_blank = data_line_template();

std::string_view text_of(const DataLine& line) { return {line.data(), line.size()}; }

// Distinct values give distinct bits, negative ones included, so equal bits mean that the text
// already laid out can stand.
std::uint32_t bits_of(int value) { return static_cast<std::uint32_t>(value); }
std::uint32_t bits_of(float value) { return std::bit_cast<std::uint32_t>(value); }  // -0.0 differs from 0.0

// A field edit that does not fit fills the field with asterisks.
constexpr char unfit_mark = '*';

// The date is taken only while the count is still 0, so it must be set before the addition; later
// hours then leave it alone.
void count_unfit(UnfitValues& unfit, const SamsonHour& hour, int count) {
  if (unfit.count == 0) {
    unfit.first = {full_year(hour.year), hour.month, hour.day, hour.hour};
  }
  unfit.count += count;
}

}  // namespace

// The fixed texts are copied once here; the field edits stay within their own columns and never
// write over them.
SamsonLineWriter::SamsonLineWriter() : line_(data_line_blank) {}

// The cache key is the value alone, without the column, so a text made for day 7 also serves hour
// 7. Everything that goes through this cache must therefore be edited in the same way, two columns
// wide.
void SamsonLineWriter::put_two_columns(int first_column, int value) {
  two_column_edits_.put(at(first_column), bits_of(value), [value](char* out) { put_integer(out, value, 2); });
}

void SamsonLineWriter::put_three_columns(int first_column, int value) {
  three_column_edits_.put(at(first_column), bits_of(value), [value](char* out) { put_integer(out, value, 3); });
}

// The number of decimals follows from the value itself, so the value is enough as a key although
// the format varies.
void SamsonLineWriter::put_temperature(int first_column, float celsius) {
  temperature_edits_.put(at(first_column), bits_of(celsius),
                         [celsius](char* out) { put_fixed(out, celsius, 5, temperature_decimals(celsius)); });
}

void SamsonLineWriter::put_speed(float speed) {
  speed_edits_.put(at(column_of(SamsonField::wind_speed)), bits_of(speed),
                   [speed](char* out) { put_fixed(out, speed, width_of(SamsonField::wind_speed), 1); });
}

// As many digits as columns are asked for, which fills with zeros: 25 becomes "00025", and
// "000025" with the zero before it.
void SamsonLineWriter::put_precipitation(int precipitation) {
  put_integer(at(samson_precipitation_digits_column), precipitation, samson_precipitation_digits,
              samson_precipitation_digits);
}

// The one path by which a value that can fail to fit enters the line. The slot's record and the
// columns must change together, or a later hour would skip an edit it needs.
template <typename T, typename Put>
bool SamsonLineWriter::edit(Slot slot, int first_column, T value, T missing, Put put) {
  if (!edited_.changed(slot, bits_of(value))) return false;
  put(value);
  // An edit that does not fit fills the whole field, so its first column is enough to tell.
  if (*at(first_column) != unfit_mark) return false;
  put(missing);
  // The slot now records the missing value that the columns show. If it kept the unfit value, the
  // same value in the next hour would pass as unchanged and go uncounted.
  edited_.hold(slot, bits_of(missing));
  return true;
}

// Works on the line as the previous hour left it and edits just the fields that changed. The
// result views line_ itself, so a caller that keeps the text must copy it.
std::string_view SamsonLineWriter::lay_out(const SamsonHour& h, UnfitValues& unfit) {
  // The date fields hold two-digit values, which always fit.
  if (edited_.changed(year_slot, bits_of(h.year))) put_integer(at(column_of(SamsonField::year)), h.year, 2);
  if (edited_.changed(month_slot, bits_of(h.month))) put_integer(at(column_of(SamsonField::month)), h.month, 2);
  if (edited_.changed(day_slot, bits_of(h.day))) put_two_columns(column_of(SamsonField::day), h.day);
  if (edited_.changed(hour_slot, bits_of(h.hour))) put_two_columns(column_of(SamsonField::hour), h.hour);

  // Being constexpr, these columns can be used inside the lambdas below without being captured.
  constexpr int total_cover_column = column_of(SamsonField::total_sky_cover);
  constexpr int opaque_cover_column = column_of(SamsonField::opaque_sky_cover);
  constexpr int dry_bulb_column = column_of(SamsonField::dry_bulb);
  constexpr int dew_point_column = column_of(SamsonField::dew_point);
  constexpr int humidity_column = column_of(SamsonField::relative_humidity);
  constexpr int pressure_column = column_of(SamsonField::pressure);
  constexpr int direction_column = column_of(SamsonField::wind_direction);
  constexpr int ceiling_column = column_of(SamsonField::ceiling_height);
  int unfit_count = 0;
  // The bool from edit adds 0 or 1, so the sum is the number of values in this hour that did not
  // fit.
  unfit_count += edit(sky_cover_slot, total_cover_column, h.sky_cover, sky_cover_missing,
                      [this](int value) { put_two_columns(total_cover_column, value); });
  // An opaque cover that is the total's is counted with the total.
  const bool opaque_unfit = edit(opaque_cover_slot, opaque_cover_column, opaque_cover_of(h), sky_cover_missing,
                                 [this](int value) { put_two_columns(opaque_cover_column, value); });
  if (h.opaque_sky_cover != opaque_as_total) unfit_count += opaque_unfit;
  unfit_count += edit(dry_bulb_slot, dry_bulb_column, h.dry_bulb, temperature_missing,
                      [this](float value) { put_temperature(dry_bulb_column, value); });
  unfit_count += edit(dew_point_slot, dew_point_column, h.dew_point, temperature_missing,
                      [this](float value) { put_temperature(dew_point_column, value); });
  unfit_count += edit(humidity_slot, humidity_column, h.relative_humidity, humidity_missing,
                      [this](int value) { put_three_columns(humidity_column, value); });
  unfit_count += edit(pressure_slot, pressure_column, h.pressure, pressure_missing, [this](int value) {
    put_integer(at(pressure_column), value, width_of(SamsonField::pressure));
  });
  unfit_count += edit(direction_slot, direction_column, h.wind_direction, wind_direction_missing,
                      [this](int value) { put_three_columns(direction_column, value); });
  unfit_count += edit(speed_slot, column_of(SamsonField::wind_speed), h.wind_speed, wind_speed_missing,
                      [this](float value) { put_speed(value); });
  unfit_count += edit(ceiling_slot, ceiling_column, h.ceiling_height, ceiling_height_missing, [this](int value) {
    put_integer(at(ceiling_column), value, width_of(SamsonField::ceiling_height));
  });
  // A precipitation that does not fit, a negative one included, is written as a missing one is.
  unfit_count += edit(precipitation_slot, samson_precipitation_digits_column, h.precipitation, 0,
                      [this](int value) { put_precipitation(value); });
  if (unfit_count != 0) count_unfit(unfit, h, unfit_count);
  return text_of(line_);
}

// Both rules change the caller's hour, and must do so before the layout, which does not apply
// them. A speed of 0.04 would print as 0.0, so its direction becomes 0 as well.
void SamsonLineWriter::write(RecordSink& out, SamsonHour& hour, UnfitValues& unfit) {
  if (is_calm(hour.wind_speed)) hour.wind_direction = calm_direction;
  // The code 99999 has five digits and would fit the field, so without this step it would be
  // printed as an amount.
  if (hour.precipitation == precipitation_missing) hour.precipitation = 0;
  out.write_record(lay_out(hour, unfit));
}

void write_samson_record(RecordSink& out, SamsonHour& hour, UnfitValues& unfit) {
  SamsonLineWriter().write(out, hour, unfit);
}

// The copy is needed because the view points into a temporary writer that is gone after this
// statement. The count of unfit values is dropped.
std::string format_samson_line(const SamsonHour& hour) {
  UnfitValues unfit;
  return std::string(SamsonLineWriter().lay_out(hour, unfit));
}

// The widths and gaps here must add up to the columns of station_header_fields, from which the
// reader cuts the line: 1 + 5 + 1 puts the city in column 8, and the elevation ends in column 59.
void write_station_header(RecordSink& out, const StationDescription& station) {
  FixedRecord line;
  line.lit("~").i(station.station_number, 5).x(1);
  line.a(fixed_length(station.city, 22)).x(1).a(fixed_length(station.state, 2)).x(1);
  line.i(station.time_zone, 3).x(2);
  line.a(fixed_length(station.latitude_hemisphere, 1));
  // The second 2 asks for at least two digits, so 5 minutes are written "05".
  line.i(station.latitude_degrees, 2, 2).x(1).i(station.latitude_minutes, 2, 2).x(2);
  line.a(fixed_length(station.longitude_hemisphere, 1));
  line.i(station.longitude_degrees, 3, 3).x(1).i(station.longitude_minutes, 2, 2).x(2);
  line.i(station.elevation, 4);
  out.write_record(line.str());
}

void write_column_header(RecordSink& out) { out.write_record(column_header_line); }

}  // namespace obs
