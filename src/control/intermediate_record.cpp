// The intermediate hourly record: fifteen values written as one free-format
// record by pass 1 and read back, across line breaks, by pass 2.
#include "control/intermediate_record.h"

#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>

#include "records/decimal_text.h"
#include "records/fixed_width.h"
#include "records/laid_real.h"

namespace obs {

namespace {

// The free-format edit of the record's items has a fixed layout: integers take
// 12 columns and reals 15 whatever their values, so the 80-character records
// always break at the same items. The records are built in place in that layout.
constexpr std::size_t integer_width = 12;
constexpr std::size_t real_width = free_real_width;
constexpr std::size_t real_trailing_blanks = 4;  // after the fixed-point form of a real

// One record under construction.
template <std::size_t Length>
class LaidRecord {
 public:
  LaidRecord& integer(int value) {
    put_integer(chars_.data() + size_, value, static_cast<int>(integer_width));
    size_ += integer_width;
    return *this;
  }
  LaidRecord& real(float value) {
    put_free_real(chars_.data() + size_, value);
    size_ += real_width;
    return *this;
  }
  void write(RecordSink& out) const { out.write_record(std::string_view(chars_.data(), size_)); }

 private:
  std::array<char, Length> chars_;
  std::size_t size_ = 0;
};

// Six integers; a real, two integers and two reals; a real and three integers.
constexpr std::size_t first_length = 6 * integer_width;
constexpr std::size_t second_length = 3 * real_width + 2 * integer_width;
constexpr std::size_t third_length = real_width + 3 * integer_width;
static_assert(first_length <= FreeFormatWriter::record_limit && first_length + real_width > FreeFormatWriter::record_limit);
static_assert(second_length <= FreeFormatWriter::record_limit && second_length + real_width > FreeFormatWriter::record_limit);

}  // namespace

void write_intermediate_record(RecordSink& out, const HourRecord& record) {
  LaidRecord<first_length>()
      .integer(record.station)
      .integer(record.year)
      .integer(record.month)
      .integer(record.day)
      .integer(record.hour)
      .integer(record.wind_direction)
      .write(out);
  LaidRecord<second_length>()
      .real(record.wind_speed)
      .integer(record.ceiling_code)
      .integer(record.sky_cover)
      .real(record.reserved)
      .real(record.dry_bulb)
      .write(out);
  LaidRecord<third_length>()
      .real(record.dew_point)
      .integer(static_cast<int>(std::lround(record.pressure)))
      .integer(record.precipitation)
      .integer(record.relative_humidity)
      .write(out);
}

namespace {

// Fast path of reading: the records exactly as write_intermediate_record lays
// them out. Each field of a record of the right length must begin with a
// blank and hold blanks, then one value: for an integer a minus sign or none
// and digits within the range of int, for a real a decimal that
// read_plain_decimal takes, or the zero edit. Those are the values the
// general rules find there, converted as they convert them. A record that
// differs in any way is read, from its beginning, by the general rules.

bool is_blank(char c) { return c == ' '; }

// The first column from `from` on that is not a blank, or width; blanks are
// passed over eight at a time, as the fields are mostly blanks.
std::size_t skip_blanks(const char* field, std::size_t from, std::size_t width) {
  constexpr std::uint64_t eight_blanks = 0x2020202020202020u;
  std::size_t k = from;
  if constexpr (std::endian::native == std::endian::little) {
    for (; width - k >= 8; k += 8) {
      std::uint64_t chunk;
      std::memcpy(&chunk, field + k, 8);
      const std::uint64_t differ = chunk ^ eight_blanks;  // zero bytes where blanks are
      if (differ != 0) return k + static_cast<std::size_t>(std::countr_zero(differ)) / 8;
    }
  }
  while (k < width && is_blank(field[k])) ++k;
  return k;
}

// The value of an integer item in the field of `width` columns at field;
// false when the field is not laid out as above.
bool layout_integer(const char* field, std::size_t width, int& value) {
  if (!is_blank(field[0])) return false;
  std::size_t k = skip_blanks(field, 1, width);
  const bool negative = k < width && field[k] == '-';
  if (negative) ++k;
  if (k == width) return false;
  long long magnitude = 0;
  for (; k < width; ++k) {
    const char c = field[k];
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + (c - '0');
  }
  const long long result = negative ? -magnitude : magnitude;
  if (result < INT_MIN || result > INT_MAX) return false;
  value = static_cast<int>(result);
  return true;
}

// The value of a real item in the field of `width` columns at field (the
// pressure, written as an integer, is read as a real); false when the field
// is not laid out as above.
bool layout_real(const char* field, std::size_t width, float& value) {
  // The fixed-point edit of a real (4 trailing blanks) or the pressure's
  // integer edit in one pass; the exponent form and the zero edit below.
  if (read_laid_real(field, width, width == real_width ? real_trailing_blanks : 0, value)) return true;
  if (!is_blank(field[0])) return false;
  const std::size_t start = skip_blanks(field, 1, width);
  std::size_t end = start;
  while (end < width && !is_blank(field[end])) ++end;
  if (end == start) return false;
  for (std::size_t k = end; k < width; ++k) {
    if (!is_blank(field[k])) return false;
  }
  const std::string_view text(field + start, end - start);
  if (text == "0.0000000E+00") {  // the edit of zero, frequent for calm winds
    value = 0.0f;
    return true;
  }
  return read_plain_decimal(text, 0, value);
}

// The columns of the fifteen values as write_intermediate_record lays them
// out, and the first value of each of its three records.
constexpr std::size_t I = integer_width;
constexpr std::size_t R = real_width;
constexpr std::size_t field_widths[15] = {I, I, I, I, I, I, R, I, I, R, R, R, I, I, I};
constexpr std::size_t record_starts[4] = {0, 6, 11, 15};
constexpr std::size_t record_lengths[3] = {first_length, second_length, third_length};

// Takes the values of the layout's record r into items when record has its
// layout; false (with some of those items possibly changed, to be read
// again) when not.
bool read_layout_record(std::string_view record, std::size_t r, const ListItem* items) {
  if (record.size() != record_lengths[r]) return false;
  const char* field = record.data();
  for (std::size_t i = record_starts[r]; i < record_starts[r + 1]; ++i) {
    const ListItem& item = items[i];
    const bool taken = item.kind() == ListItem::Kind::integer
                           ? layout_integer(field, field_widths[i], *static_cast<int*>(item.target()))
                           : layout_real(field, field_widths[i], *static_cast<float*>(item.target()));
    if (!taken) return false;
    field += field_widths[i];
  }
  return true;
}

}  // namespace

ListStatus read_intermediate_record(ListReader& in, HourRecord& record, IntermediateRead how) {
  HourRecord next = record;
  const ListItem items[] = {
      ListItem::integer(next.station),
      ListItem::integer(next.year),
      ListItem::integer(next.month),
      ListItem::integer(next.day),
      ListItem::integer(next.hour),
      ListItem::integer(next.wind_direction),
      ListItem::real(next.wind_speed),
      ListItem::integer(next.ceiling_code),
      ListItem::integer(next.sky_cover),
      ListItem::real(next.reserved),
      ListItem::real(next.dry_bulb),
      ListItem::real(next.dew_point),
      ListItem::real(next.pressure),
      ListItem::integer(next.precipitation),
      ListItem::integer(next.relative_humidity),
  };
  constexpr std::size_t count = sizeof items / sizeof items[0];
  ListStatus status = ListStatus::ok;
  if (how == IntermediateRead::general) {
    status = in.read(items, count);
  } else {
    std::string_view line;
    if (!in.start_read(line)) return ListStatus::end_of_data;
    for (std::size_t r = 0; r < std::size(record_lengths); ++r) {
      if (r > 0 && !in.read_next_record(line)) return ListStatus::end_of_data;
      if (!read_layout_record(line, r, items)) {
        status = in.continue_read(items, count, record_starts[r]);
        break;
      }
    }
  }
  if (status == ListStatus::ok) record = next;
  return status;
}

}  // namespace obs
