// The intermediate hourly record: fifteen values written as one free-format
// record by pass 1 and read back, across line breaks, by pass 2.
#include "control/intermediate_record.h"

#include <cmath>

namespace obs {

void write_intermediate_record(RecordSink& out, const HourRecord& record) {
  FreeFormatWriter writer;
  writer.integer(record.station)
      .integer(record.year)
      .integer(record.month)
      .integer(record.day)
      .integer(record.hour)
      .integer(record.wind_direction)
      .real(record.wind_speed)
      .integer(record.ceiling_code)
      .integer(record.sky_cover)
      .real(record.reserved)
      .real(record.dry_bulb)
      .real(record.dew_point)
      .integer(static_cast<int>(std::lround(record.pressure)))
      .integer(record.precipitation)
      .integer(record.relative_humidity);
  writer.write(out);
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
