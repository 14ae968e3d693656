// A station folder of synthetic input: the control file FILELIST.INP and N
// station-years of observation files of one input kind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "station_year.h"

namespace bench {

// The kinds of input the generator writes, in the order of the registry's
// drivers (formats/input_formats.h): of each driver, the kinds that its folder
// of bench/formats/ declares (station_year.h), in their order there.
std::vector<std::string_view> input_kinds();
bool is_input_kind(std::string_view kind);

struct StationPlan {
  std::string kind = "abbreviated";  // one of input_kinds()
  int years = 1;
  int first_year = 1960;  // four digits; the program's two-digit years cover 1960 to 2059
  std::uint64_t seed = 1;
};

// Writes the folder (created if needed; existing files of the same names are
// replaced). Abbreviated input has one file per year with minute 00, 20 and
// 50 reports; comma-delimited input has one file per month with routine
// reports at minute 56; LCD input one file per year with hourly reports at
// minute 52, synoptic ones every six hours and summary rows, in standard or
// (lcd-metric) metric units; ISD input one gzip file per year of UTC records
// (METAR at minute 51, synoptic reports every three hours at minute 00, daily
// and monthly summaries), or (isd-plain) the same records as plain text, or
// (isd-csv) as a global-hourly CSV file of the year; GHCNh input one by-year
// file of the same reports without the summaries. All
// have special reports and gaps of missing hours. Throws std::runtime_error
// for a kind that is not one of input_kinds().
GeneratedInput write_station(const std::filesystem::path& folder, const StationPlan& plan);

}  // namespace bench
