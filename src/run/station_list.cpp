// Looking a station up in NOAA's station list.
#include "run/station_list.h"
#include "records/decimal_text.h"

#include <array>
#include <vector>

namespace obs {

namespace {

// The columns of a line: GHCN_ID, LATITUDE, LONGITUDE, ELEVATION, STATE, NAME,
// GSN, (US)HCN_(US)CRN, WMO_ID, ICAO, ISO_CODE.
enum Column : std::size_t { id, latitude, longitude, elevation, state, name, gsn, hcn_crn, wmo, icao, iso_code, columns };
constexpr float no_elevation = -999.0f;  // the list writes -999.9
constexpr std::string_view us_wban_prefix = "USW000";

// The fields of a line; a quoted field may hold commas.
std::vector<std::string_view> fields_of(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at <= line.size()) {
    if (at < line.size() && line[at] == '"') {
      const std::size_t close = line.find('"', at + 1);
      if (close == std::string_view::npos) break;
      fields.push_back(line.substr(at + 1, close - at - 1));
      at = close + 2;  // past the quote and its comma
      continue;
    }
    const std::size_t comma = std::min(line.find(',', at), line.size());
    fields.push_back(line.substr(at, comma - at));
    at = comma + 1;
  }
  return fields;
}

bool all_digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The GHCN identifier a file gives, or the one of its WBAN number.
std::string identifier_of(const FileSurvey& survey) {
  const std::string& given = survey.station_id;
  if (given.size() == 11 && given[0] >= 'A' && given[0] <= 'Z' && given[1] >= 'A' && given[1] <= 'Z') return given;
  if (survey.has_wban()) return std::string(us_wban_prefix) + survey.wban;
  return "";
}

// The WMO number of a USAF number that ends in 0.
std::string wmo_number_of(const FileSurvey& survey) {
  const std::string& usaf = survey.usaf;
  if (usaf.size() != 6 || !all_digits(usaf) || usaf.back() != '0' || usaf == "999990") return "";
  return usaf.substr(0, 5);
}

std::optional<ListedStation> station_of(const std::vector<std::string_view>& f) {
  if (f.size() < columns) return std::nullopt;
  const std::optional<float> lat = decimal_float(f[latitude]);
  const std::optional<float> lon = decimal_float(f[longitude]);
  if (!lat || !lon) return std::nullopt;
  ListedStation station;
  station.id = std::string(f[id]);
  station.latitude = *lat;
  station.longitude = *lon;
  const std::optional<float> elev = decimal_float(f[elevation]);
  if (elev && *elev > no_elevation) station.elevation = elev;
  station.state = std::string(f[state].empty() ? f[iso_code] : f[state]);
  station.name = std::string(f[name]);
  return station;
}

}  // namespace

std::optional<ListedStation> listed_station(const FileSurvey& survey) {
  const std::string identifier = identifier_of(survey);
  const std::string wmo_number = wmo_number_of(survey);
  if (identifier.empty() && wmo_number.empty()) return std::nullopt;
  std::optional<ListedStation> by_wmo;
  std::string_view text = station_list_text;
  for (std::size_t start = text.find('\n') + 1; start != 0 && start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!identifier.empty() && line.starts_with(identifier) && line.size() > identifier.size() &&
        line[identifier.size()] == ',') {
      return station_of(fields_of(line));
    }
    if (wmo_number.empty() || by_wmo || line.find(wmo_number) == std::string_view::npos) continue;
    const std::vector<std::string_view> fields = fields_of(line);
    if (fields.size() > wmo && fields[wmo] == wmo_number) by_wmo = station_of(fields);
  }
  return by_wmo;
}

}  // namespace obs
