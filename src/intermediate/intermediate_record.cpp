// The intermediate hourly record: fifteen values written as one free-format
// record by pass 1 and read back, across line breaks, by pass 2.
#include "intermediate/intermediate_record.h"

#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>

#include "derived/derived.h"
#include "derived/missing_values.h"
#include "records/failures.h"
#include "records/blank_runs.h"
#include "records/decimal_text.h"
#include "records/fixed_width.h"

namespace obs {

namespace {

// The free-format edit of the record's items has a fixed layout: integers take
// 12 columns and reals 15 whatever their values, so the 80-character records
// always break at the same items. The records are built in place in that layout.
constexpr std::size_t integer_width = 12;
constexpr int integer_columns = static_cast<int>(integer_width);
constexpr std::size_t real_width = free_real_width;

// Six integers; a real, two integers and two reals; a real and three integers.
constexpr std::size_t first_length = 6 * integer_width;
constexpr std::size_t second_length = 3 * real_width + 2 * integer_width;
constexpr std::size_t third_length = real_width + 3 * integer_width;
static_assert(first_length <= FreeFormatWriter::record_limit && first_length + real_width > FreeFormatWriter::record_limit);
static_assert(second_length <= FreeFormatWriter::record_limit && second_length + real_width > FreeFormatWriter::record_limit);
static_assert(first_length + second_length + third_length == intermediate_text_length);

// How a value is edited: an integer edit, a real edit, or (the pressure) a
// real written as the integer nearest to it and read back as a real.
enum class FieldEdit { integer, real, rounded };

// One of the fifteen values: where IntermediateRecord holds it, and its columns in
// the three records laid end to end.
struct RecordField {
  std::size_t member;
  std::size_t column;
  std::size_t width;
  FieldEdit edit;
};

constexpr std::size_t iw = integer_width;
constexpr std::size_t rw = real_width;
constexpr RecordField record_fields[intermediate_values] = {
    {offsetof(IntermediateRecord, station), 0, iw, FieldEdit::integer},
    {offsetof(IntermediateRecord, year), iw, iw, FieldEdit::integer},
    {offsetof(IntermediateRecord, month), 2 * iw, iw, FieldEdit::integer},
    {offsetof(IntermediateRecord, day), 3 * iw, iw, FieldEdit::integer},
    {offsetof(IntermediateRecord, hour), 4 * iw, iw, FieldEdit::integer},
    {offsetof(IntermediateRecord, wind_direction), 5 * iw, iw, FieldEdit::integer},
    {offsetof(IntermediateRecord, wind_speed), 6 * iw, rw, FieldEdit::real},
    {offsetof(IntermediateRecord, ceiling_code), 6 * iw + rw, iw, FieldEdit::integer},
    {offsetof(IntermediateRecord, sky_cover), 7 * iw + rw, iw, FieldEdit::integer},
    {offsetof(IntermediateRecord, opaque_cover), 8 * iw + rw, rw, FieldEdit::real},
    {offsetof(IntermediateRecord, dry_bulb), 8 * iw + 2 * rw, rw, FieldEdit::real},
    {offsetof(IntermediateRecord, dew_point), 8 * iw + 3 * rw, rw, FieldEdit::real},
    {offsetof(IntermediateRecord, pressure), 8 * iw + 4 * rw, iw, FieldEdit::rounded},
    {offsetof(IntermediateRecord, precipitation), 9 * iw + 4 * rw, iw, FieldEdit::integer},
    {offsetof(IntermediateRecord, relative_humidity), 10 * iw + 4 * rw, iw, FieldEdit::integer},
};
static_assert(record_fields[14].column + iw == intermediate_text_length);

// The first value of each of the three records, and where each record begins.
constexpr std::size_t record_starts[4] = {0, 6, 11, 15};
constexpr std::size_t record_columns[4] = {0, first_length, first_length + second_length, intermediate_text_length};

// The 32 bits of a value, and a value from them.
std::uint32_t bits_at(const IntermediateRecord& record, const RecordField& field) {
  std::uint32_t bits;
  std::memcpy(&bits, reinterpret_cast<const char*>(&record) + field.member, sizeof bits);
  return bits;
}
void put_bits(IntermediateRecord& record, const RecordField& field, std::uint32_t bits) {
  std::memcpy(reinterpret_cast<char*>(&record) + field.member, &bits, sizeof bits);
}
static_assert(sizeof(int) == 4 && sizeof(float) == 4 && std::is_standard_layout_v<IntermediateRecord>);

}  // namespace

namespace {

// A real that is not finite could not be read back: the write is refused.
[[noreturn]] void refuse_value(const RecordSink& out, std::size_t value_number) {
  throw WriteFailure(out.name(), "value " + std::to_string(value_number + 1) + " of the hour is not a finite number");
}

}  // namespace

void IntermediateWriter::write(RecordSink& out, const IntermediateRecord& record) {
  // Field I edited where its value changed, in code unrolled over the layout.
  const auto edit = [&]<std::size_t I>(std::integral_constant<std::size_t, I>) {
    constexpr RecordField field = record_fields[I];
    const std::uint32_t bits = bits_at(record, field);
    if (!edited_.changed(I, bits)) return;
    char* columns = text_.data() + field.column;
    if constexpr (field.edit == FieldEdit::integer) {
      integer_edits_.put(columns, bits, [bits](char* to) { put_integer(to, std::bit_cast<int>(bits), integer_columns); });
    } else if constexpr (field.edit == FieldEdit::real) {
      if (!std::isfinite(std::bit_cast<float>(bits))) refuse_value(out, I);
      real_edits_.put(columns, bits, [bits](char* to) { put_free_real(to, std::bit_cast<float>(bits)); });
    } else {
      const float pressure = std::bit_cast<float>(bits);  // held from an integer, so it always fits
      put_integer(columns, round_half_away(pressure, pressure_missing), integer_columns);
    }
  };
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (edit(std::integral_constant<std::size_t, I>{}), ...);
  }(std::make_index_sequence<intermediate_values>());
  for (std::size_t r = 0; r < 3; ++r) {
    out.write_record(std::string_view(text_.data() + record_columns[r], record_columns[r + 1] - record_columns[r]));
  }
}

int opaque_sky_cover_of(float opaque_cover) {
  return opaque_cover == reserved_value ? opaque_as_total : round_half_away(opaque_cover, sky_cover_missing);
}

void write_intermediate_record(RecordSink& out, const IntermediateRecord& record) { IntermediateWriter().write(out, record); }

namespace {

// Fast path of reading: the records exactly as write_intermediate_record lays
// them out. Each field of a record of the right length must begin with a
// blank and hold blanks, then one value: for an integer a minus sign or none
// and digits within the range of int, for a real a decimal that
// read_plain_decimal takes, or the zero edit. Those are the values the
// general rules find there, converted as they convert them. A record that
// differs in any way is read, from its beginning, by the general rules.

bool is_blank(char c) { return c == ' '; }

// The value of an integer item in the field of `width` columns at field;
// false when the field is not laid out as above.
bool layout_integer(const char* field, std::size_t width, int& value) {
  if (!is_blank(field[0])) return false;
  const std::size_t start = skip_blanks(field, 1, width);
  return read_plain_integer(std::string_view(field + start, width - start), value);
}

// The value of a real item in the field of `width` columns at field (the
// pressure, written as an integer, is read as a real); false when the field
// is not laid out as above.
bool layout_real(const char* field, std::size_t width, float& value) {
  if (!is_blank(field[0])) return false;
  const std::size_t start = skip_blanks(field, 1, width);
  std::size_t end = start;
  while (end < width && !is_blank(field[end])) ++end;
  if (end == start || skip_blanks(field, end, width) != width) return false;
  const std::string_view text(field + start, end - start);
  if (read_plain_decimal(text, 0, value)) return true;  // the fixed-point form and the pressure's integer
  if (text == "0.0000000E+00") {  // the edit of zero, frequent for calm winds
    value = 0.0f;
    return true;
  }
  return false;
}

// The value of field I of a record in the layout, as bits, from the recent
// reads when its text is among them; false when the field is not laid out as
// above.
template <std::size_t I>
bool read_layout_field(const char* record_text, IntermediateReader::RecentReads& recent, std::uint32_t& bits) {
  constexpr RecordField field = record_fields[I];
  constexpr std::size_t record = I < record_starts[1] ? 0 : I < record_starts[2] ? 1 : 2;
  const char* text = record_text + (field.column - record_columns[record]);
  if constexpr (field.edit == FieldEdit::integer) {
    const auto read_integer = [](const char* integer_text, std::uint32_t& integer_bits) {
      int value;
      if (!layout_integer(integer_text, field.width, value)) return false;
      integer_bits = std::bit_cast<std::uint32_t>(value);
      return true;
    };
    if (!recent.integers.get(text, bits, read_integer)) return false;
  } else {
    const auto read_real = [](const char* real_text, std::uint32_t& real_bits) {
      float value;
      if (!layout_real(real_text, field.width, value)) return false;
      real_bits = std::bit_cast<std::uint32_t>(value);
      return true;
    };
    if constexpr (field.edit == FieldEdit::real) {
      if (!recent.reals.get(text, bits, read_real)) return false;
    } else if (!recent.pressures.get(text, bits, read_real)) {
      return false;
    }
  }
  return true;
}

// Takes the values of the layout's record R into next when line has its
// layout; false, with next unchanged, when not. Nothing is taken before the
// whole record is known to be in the layout: the free-format rules then read
// the record from its beginning, and where they leave a value alone (a null
// value, a slash), it must keep the value it had.
template <std::size_t R>
bool read_layout_record(std::string_view line, IntermediateReader::RecentReads& recent, IntermediateRecord& next) {
  constexpr std::size_t first = record_starts[R];
  constexpr std::size_t count = record_starts[R + 1] - first;
  if (line.size() != record_columns[R + 1] - record_columns[R]) return false;
  std::array<std::uint32_t, count> bits;
  return [&]<std::size_t... K>(std::index_sequence<K...>) {
    if (!(read_layout_field<first + K>(line.data(), recent, bits[K]) && ...)) return false;
    (put_bits(next, record_fields[first + K], bits[K]), ...);
    return true;
  }(std::make_index_sequence<count>());
}

// Where a read by the free-format rules begins: a new read, or the read that
// start_read began, from value `first` on.
enum class GeneralRead { whole, rest };

ListStatus read_general(ListReader& in, IntermediateRecord& next, GeneralRead what, std::size_t first = 0) {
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
      ListItem::real(next.opaque_cover),
      ListItem::real(next.dry_bulb),
      ListItem::real(next.dew_point),
      ListItem::real(next.pressure),
      ListItem::integer(next.precipitation),
      ListItem::integer(next.relative_humidity),
  };
  static_assert(std::size(items) == intermediate_values);
  return what == GeneralRead::whole ? in.read(items, intermediate_values)
                                    : in.continue_read(items, intermediate_values, first);
}

}  // namespace

ListStatus IntermediateReader::read(ListReader& in, IntermediateRecord& record) {
  constexpr bool (*read_record[3])(std::string_view, RecentReads&, IntermediateRecord&) = {
      &read_layout_record<0>, &read_layout_record<1>, &read_layout_record<2>};
  IntermediateRecord next = record;
  std::string_view line;
  if (!in.start_read(line)) return ListStatus::end_of_data;
  for (std::size_t r = 0; r < 3; ++r) {
    if (r > 0 && !in.read_next_record(line)) return ListStatus::end_of_data;
    if (!read_record[r](line, recent_, next)) {
      const ListStatus status = read_general(in, next, GeneralRead::rest, record_starts[r]);
      if (status == ListStatus::ok) record = next;
      return status;
    }
  }
  record = next;
  return ListStatus::ok;
}

ListStatus read_intermediate_record(ListReader& in, IntermediateRecord& record, IntermediateRead how) {
  if (how == IntermediateRead::layout_first) return IntermediateReader().read(in, record);
  IntermediateRecord next = record;
  const ListStatus status = read_general(in, next, GeneralRead::whole);
  if (status == ListStatus::ok) record = next;
  return status;
}

}  // namespace obs
