// The console line of day 01, hour 00 that abbreviated and ISD input show
// once a month: station and second number, year and month.
#pragma once

#include <string>
#include <string_view>

#include "records/free_format.h"
#include "records/record_io.h"

namespace obs {

// Day 01, hour 00 of a YYYYMMDDHHMM timestamp.
inline bool starts_a_month(const std::string& timestamp) {
  return timestamp[6] == '0' && timestamp[7] == '1' && timestamp[8] == '0' && timestamp[9] == '0';
}

inline void write_month_message(std::string_view station, std::string_view second, const std::string& timestamp,
                                RecordSink& console) {
  FreeFormatWriter message;
  message.text(station).text("   ").text(second).text("  ").text(std::string_view(timestamp).substr(0, 6));
  message.write(console);
}

}  // namespace obs
