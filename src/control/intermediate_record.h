// The intermediate hourly file HOURMILL.TMP: one free-format record of fifteen
// values per hour, written by pass 1 and read back by pass 2.
#pragma once

#include "records/free_format.h"
#include "records/record_io.h"

namespace obs {

struct HourRecord {
  int station = 0;
  int year = 0;            // two digits
  int month = 0;
  int day = 0;
  int hour = 0;            // 1 to 24
  int wind_direction = 0;  // 999 missing, 0 calm
  float wind_speed = 0.0f; // m/s, 99.9 missing
  int ceiling_code = 0;    // hundreds of feet, 999 missing, 998 unlimited
  int sky_cover = 0;       // 99 missing
  float reserved = 99.9f;  // always 99.9
  float dry_bulb = 0.0f;   // Celsius, 9999.0 missing
  float dew_point = 0.0f;  // Celsius, 9999.0 missing
  float pressure = 0.0f;   // millibars: written as an integer, read as a real
  int precipitation = 0;   // hundredths
  int relative_humidity = 0;  // percent, 999 missing
};

// Appends one record; the pressure is written as the integer it holds.
void write_intermediate_record(RecordSink& out, const HourRecord& record);

// How a record is read: records in the layout that write_intermediate_record
// gives are taken directly (any other text by the free-format rules), or
// every record by the free-format rules. Both give the same results.
enum class IntermediateRead { layout_first, general };

// Reads the next fifteen values, starting on a new line and across line
// breaks. ok, end_of_data (also for a record cut short) or conversion_error;
// the record is changed only on ok.
ListStatus read_intermediate_record(ListReader& in, HourRecord& record,
                                    IntermediateRead how = IntermediateRead::layout_first);

}  // namespace obs
