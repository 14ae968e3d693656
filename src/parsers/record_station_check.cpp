#include "parsers/record_station_check.h"

#include <cmath>
#include <cstdio>

#include "records/ascii_text.h"

namespace obs {

namespace {

// Positions of one station differ by less than this: reports of one airport
// give a few, hundredths of a degree apart.
constexpr float same_position_degrees = 0.1f;

bool moved(std::optional<float> first, std::optional<float> now) {
  return first && now && std::fabs(*first - *now) > same_position_degrees;
}

// Identity and position of a record's station, as a warning names it.
std::string station_text(std::string_view identity, std::optional<float> latitude, std::optional<float> longitude) {
  std::string text(identity);
  if (latitude && longitude) {
    char position[48];
    std::snprintf(position, sizeof position, " at %.3f, %.3f", static_cast<double>(*latitude),
                  static_cast<double>(*longitude));
    text += position;
  }
  return text;
}

void take_first(std::string_view identity, std::optional<float> latitude, std::optional<float> longitude,
                InputFileNotes& notes) {
  notes.station_seen = true;
  notes.first_station.assign(identity);
  notes.first_latitude = latitude;
  notes.first_longitude = longitude;
  notes.first_station_text = station_text(identity, latitude, longitude);
}

}  // namespace

void start_record_station(const StationReport& heading, InputFileNotes& notes) {
  if (heading.identity.empty()) return;
  take_first(heading.identity, heading.latitude, heading.longitude, notes);
}

void check_record_station(const RecordStation& station, long line, InputFileNotes& notes) {
  // A record that repeats the texts of the one checked before it gives what that one gave.
  if (station.identity.empty() || notes.station_change_line != 0 || (station.unchanged && notes.station_seen)) return;
  if (!notes.station_seen) {
    take_first(station.identity, station.latitude, station.longitude, notes);
    return;
  }
  if (same_text(station.identity, notes.first_station) && !moved(notes.first_latitude, station.latitude) &&
      !moved(notes.first_longitude, station.longitude)) {
    return;
  }
  notes.station_change_line = line;
  notes.changed_station = station_text(station.identity, station.latitude, station.longitude);
}

}  // namespace obs
