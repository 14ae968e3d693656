// Checking the options of --init against the files.
#include "run/init_checks.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "run/station_checks.h"

namespace obs {

namespace {

// Compares the values given to --init with those the surveyed files hold and collects a sentence
// for each contradiction. option_contradictions has file_values choose the surveys to compare
// with, then hands that choice and one shared list to the checks of time zone, elevation and
// position, whose order is the order of the texts. An option that was not given is passed over, as
// is a value no file holds, and an empty list means that nothing was contradicted.
std::string degrees_text(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
  return text;
}

// %g drops trailing zeros, so a tolerance of 0.5 would read "0.5" rather than "0.500".
std::string tolerance_text(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// A positive zone gets its plus sign here; a negative one brings its own and zero has none.
std::string signed_hours(int hours) { return (hours > 0 ? "+" : "") + std::to_string(hours); }

// What the files hold, each from the first file (in calendar order) that holds it.
struct FileValues {
  // These point into the caller's surveys, which must outlive them unchanged. Null means that no
  // file holds the value, and the three may point to different files.
  const FileSurvey* position = nullptr;
  const FileSurvey* elevation = nullptr;
  const FileSurvey* time_zone = nullptr;
};

FileValues file_values(const std::vector<FileSurvey>& surveys) {
  FileValues values;
  for (const FileSurvey& survey : surveys) {
    // The null test lets the first survey win; later files with another value are not compared.
    if (!values.position && survey.has_position()) values.position = &survey;
    if (!values.elevation && survey.elevation) values.elevation = &survey;
    if (!values.time_zone && survey.shown_time_zone) values.time_zone = &survey;
  }
  return values;
}

// A latitude or longitude given against the file's: the other sign, or more
// than the tolerance off.
std::optional<std::string> coordinate_contradiction(const char* option, const char* meaning, float given,
                                                    float in_file, const std::string& file) {
  // Comes before the sign test: near zero a value and its opposite are both within tolerance, and
  // that is agreement.
  if (std::fabs(given - in_file) <= position_tolerance) return std::nullopt;
  const std::string start = std::string(option) + " " + degrees_text(given) + " is ";
  const std::string give = " (give " + std::string(option) + " " + degrees_text(in_file) + ")";
  // Opposite values add up to about zero: 87.9 given against -87.9 in the file is a lost sign, not
  // a distance.
  if (std::fabs(given + in_file) <= position_tolerance) {
    return start + "the " + meaning + " of " + file + ", " + degrees_text(in_file) + ", with the other sign" + give;
  }
  return start + "more than " + tolerance_text(position_tolerance) + " degree from the " + meaning + " of " +
         file + ", " + degrees_text(in_file) + give;
}

void check_position(const InitOptions& options, const FileValues& files, std::vector<std::string>& found) {
  if (!files.position) return;
  // has_position chose this survey, so its latitude and longitude are read below without a further
  // test.
  const FileSurvey& file = *files.position;
  if (options.latitude) {
    if (auto text = coordinate_contradiction("--lat", "latitude", *options.latitude, *file.latitude, file.name)) {
      found.push_back(*text);
    }
  }
  if (options.longitude) {
    if (auto text = coordinate_contradiction("--lon", "longitude", *options.longitude, *file.longitude, file.name)) {
      found.push_back(*text);
    }
  }
}

void check_elevation(const InitOptions& options, const FileValues& files, std::vector<std::string>& found) {
  if (!options.elevation || !files.elevation) return;
  const FileSurvey& file = *files.elevation;
  const float given = *options.elevation;
  const float in_file = *file.elevation;
  if (std::fabs(given - in_file) <= elevation_tolerance) return;
  const std::string metres = std::to_string(std::lround(in_file));
  const std::string start = "--elev " + std::to_string(std::lround(given)) + " is ";
  const std::string give = " (give --elev " + metres + ")";
  // Tried only after the plain comparison failed. 673 feet are about 205 m, so --elev 673 against
  // a file's 205 m is reported as feet.
  if (std::fabs(given * metres_per_foot - in_file) <= elevation_tolerance) {
    found.push_back(start + "the elevation of " + file.name + ", " + metres + " m, in feet" + give);
    return;
  }
  found.push_back(start + "more than " + tolerance_text(elevation_tolerance) + " m from the elevation of " +
                  file.name + ", " + metres + " m" + give);
}

void check_time_zone(const InitOptions& options, const FileValues& files, std::vector<std::string>& found) {
  if (!options.time_zone) return;
  const int given = *options.time_zone;
  // The zone the records show is the stronger evidence, so a mismatch returns and --tz gets one
  // text at most. A --tz that agrees still goes on to the longitude test.
  if (files.time_zone && files.time_zone->shown_time_zone->hours != given) {
    const ShownTimeZone& shown = *files.time_zone->shown_time_zone;
    found.push_back("--tz " + std::to_string(given) + " is not the time zone of " + files.time_zone->name +
                    ": its " + std::string(shown.utc_times) + " give " + signed_hours(shown.hours) +
                    " against its local times (give --tz " + std::to_string(shown.hours) + ")");
    return;
  }
  // The files' longitude where they hold one: a --lon with the other sign is its own contradiction.
  std::optional<float> longitude = options.longitude;
  std::string of = "--lon";
  if (files.position) {
    longitude = files.position->longitude;
    of = files.position->name;
  }
  // Close to Greenwich either sign of zone is plausible, and zone 0 lies on neither side, so there
  // is nothing to compare.
  if (!longitude || std::fabs(*longitude) <= greenwich_band || given == 0) return;
  const bool west = *longitude < 0.0f;
  // West means a negative longitude and a negative zone. With longitude -87.9, --tz 6 fails this
  // test and the text proposes the negated value, --tz -6.
  if (west == (given < 0)) return;
  found.push_back("--tz " + std::to_string(given) + " is " + (west ? "east" : "west") + " of Greenwich, but the longitude " +
                  degrees_text(*longitude) + " (" + of + ") is " + (west ? "west" : "east") + " of it (give --tz " +
                  std::to_string(-given) + ")");
}

}  // namespace

std::vector<std::string> option_contradictions(const InitOptions& options, const std::vector<FileSurvey>& surveys) {
  const FileValues files = file_values(surveys);
  std::vector<std::string> found;
  check_time_zone(options, files, found);
  check_elevation(options, files, found);
  check_position(options, files, found);
  return found;
}

}  // namespace obs
