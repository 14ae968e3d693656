// The options of `obs2samson --init [options] FILE...`.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace obs {

struct InitOptions {
  std::optional<int> time_zone;     // --tz, whole hours
  std::optional<float> latitude;    // --lat, decimal degrees, negative for S
  std::optional<float> longitude;   // --lon, decimal degrees, negative for W
  std::optional<float> elevation;   // --elev, metres
  std::optional<std::string> city;  // --city
  std::optional<std::string> state; // --state
  std::optional<int> cutoff;        // --cutoff, 0 or 40 to 59
  std::optional<int> station;       // --station, the station number written (99999 for AERMET)
  bool force = false;               // --force: replace an existing FILELIST.INP
  bool force_values = false;        // --force-values: keep options that contradict the files
  std::vector<std::string> files;
};

struct InitParse {
  InitOptions options;
  std::string error;  // empty when the arguments were read
};

// Reads the arguments after --init: "--tz -6" or "--tz=-6", the files after them.
InitParse parse_init_arguments(const std::vector<std::string>& arguments);

}  // namespace obs
