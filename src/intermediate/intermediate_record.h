// The intermediate hourly file HOURMILL.TMP: one free-format record of fifteen
// values per hour, written by pass 1 and read back by pass 2.
#pragma once

#include <array>
#include <cstdint>

#include "derived/missing_values.h"
#include "records/edit_cache.h"
#include "records/free_format.h"
#include "records/record_io.h"

namespace obs {

struct IntermediateRecord {
  int station = 0;
  int year = 0;            // two digits
  int month = 0;
  int day = 0;
  int hour = 0;            // 1 to 24
  int wind_direction = 0;  // 999 missing, 0 calm
  float wind_speed = 0.0f; // m/s, 99.9 missing
  int ceiling_code = 0;    // hundreds of feet, 999 missing, 998 unlimited
  int sky_cover = 0;       // 99 missing
  float opaque_cover = reserved_value;  // tenths, where the opaque cover is not the total's; else 99.9
  float dry_bulb = 0.0f;   // Celsius, 9999.0 missing
  float dew_point = 0.0f;  // Celsius, 9999.0 missing
  float pressure = 0.0f;   // millibars: written as an integer, read as a real
  int precipitation = 0;   // hundredths
  int relative_humidity = 0;  // percent, 999 missing

  bool operator==(const IntermediateRecord&) const = default;
};

// The record's opaque cover from an hour's (opaque_as_total: 99.9), and back.
constexpr float opaque_cover_field(int opaque_sky_cover) {
  return opaque_sky_cover == opaque_as_total ? reserved_value : static_cast<float>(opaque_sky_cover);
}
int opaque_sky_cover_of(float opaque_cover);

// Appends one record; the pressure is written as the integer it holds.
void write_intermediate_record(RecordSink& out, const IntermediateRecord& record);

// The fifteen values of a record, in their order, and the characters the
// writer lays them out in: 6 integers (72), a real, two integers and two
// reals (69), a real and three integers (51).
inline constexpr std::size_t intermediate_values = 15;
inline constexpr std::size_t intermediate_text_length = 72 + 69 + 51;

// Writes the records of one intermediate file, as write_intermediate_record
// does. The record before is kept with the value each field was edited from;
// a field whose value is the same again is not edited a second time, since
// its columns already hold its text.
class IntermediateWriter {
 public:
  void write(RecordSink& out, const IntermediateRecord& record);

 private:
  std::array<char, intermediate_text_length> text_;
  EditedValues<intermediate_values> edited_;  // the values text_'s fields hold
  EditCache<free_real_width, 1024> real_edits_;  // the texts of recent reals
  EditCache<12, 512> integer_edits_;             // and integers
};

// How a record is read: records in the layout that write_intermediate_record
// gives are taken directly (any other text by the free-format rules), or
// every record by the free-format rules. Both give the same results.
enum class IntermediateRead { layout_first, general };

// Reads the next fifteen values, starting on a new line and across line
// breaks. ok, end_of_data (also for a record cut short) or conversion_error;
// the record is changed only on ok.
ListStatus read_intermediate_record(ListReader& in, IntermediateRecord& record,
                                    IntermediateRead how = IntermediateRead::layout_first);

// Reads the records of one intermediate file as read_intermediate_record does
// with layout_first. A field in the writer's layout whose text was read
// recently has the value read from that text then (a field's value is a
// function of its text alone).
class IntermediateReader {
 public:
  ListStatus read(ListReader& in, IntermediateRecord& record);

  // The values of recent texts of the reals, integers and pressures.
  struct RecentReads {
    ReadCache<free_real_width, 1024> reals;
    ReadCache<12, 512> integers;
    ReadCache<12, 256> pressures;
  };

 private:
  RecentReads recent_;
};

}  // namespace obs
