// The intermediate hourly record: fifteen values written as one free-format
// record by pass 1 and read back, across line breaks, by pass 2.
#include "control/intermediate_record.h"

#include <array>
#include <cmath>
#include <string_view>

#include "records/fixed_width.h"

namespace obs {

namespace {

// The free-format edit of the record's items has a fixed layout: integers take
// 12 columns and reals 15 whatever their values, so the 80-character records
// always break at the same items. The records are built in place in that layout.
constexpr std::size_t integer_width = 12;
constexpr std::size_t real_width = free_real_width;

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

ListStatus read_intermediate_record(ListReader& in, HourRecord& record) {
  HourRecord next = record;
  const ListStatus status = in.read({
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
  });
  if (status == ListStatus::ok) record = next;
  return status;
}

}  // namespace obs
