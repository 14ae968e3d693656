// Synthetic GHCNh rows, laid out like the by-year files of version 1.1.0: the
// station and time columns, then every element with its code columns, empty
// where the report gives no value; metric units (degrees Celsius and tenths,
// hectopascals, metres per second, millimetres, kilometres, metres).
#include "formats/ghcnh/ghcnh_rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace bench {

namespace {

// The elements of a row, in the order of the header.
constexpr std::array<std::string_view, 53> element_names = {
    "temperature", "dew_point_temperature", "station_level_pressure", "sea_level_pressure", "wind_direction",
    "wind_speed", "wind_gust", "precipitation", "relative_humidity", "wet_bulb_temperature", "pres_wx_MW1",
    "pres_wx_MW2", "pres_wx_MW3", "pres_wx_AU1", "pres_wx_AU2", "pres_wx_AU3", "pres_wx_AW1", "pres_wx_AW2",
    "pres_wx_AW3", "snow_depth", "visibility", "altimeter", "pressure_3hr_change", "sky_condition",
    "sky_condition_baseht", "ceiling_height", "sky_cover_layer_1", "sky_cover_layer_2", "sky_cover_layer_3",
    "sky_cover_layer_4", "sky_cover_layer_baseht_1", "sky_cover_layer_baseht_2", "sky_cover_layer_baseht_3",
    "sky_cover_layer_baseht_4", "sky_cover_summation_1", "sky_cover_summation_2", "sky_cover_summation_3",
    "sky_cover_summation_4", "sky_cover_summation_baseht_1", "sky_cover_summation_baseht_2",
    "sky_cover_summation_baseht_3", "sky_cover_summation_baseht_4", "precipitation_5_minute",
    "precipitation_15_minute", "precipitation_3_hour", "precipitation_6_hour", "precipitation_9_hour",
    "precipitation_12_hour", "precipitation_15_hour", "precipitation_18_hour", "precipitation_21_hour",
    "precipitation_24_hour", "REM"};

// Positions in element_names, used to index the arrays of a row, so the two must change together:
// precipitation is 7 because wind_gust takes 6. An element not listed here is never set and stays
// empty in the rows. The two layer entries name the first of four columns.
enum Element : std::size_t {
  temperature = 0,
  dew_point = 1,
  station_pressure = 2,
  sea_level_pressure = 3,
  wind_direction = 4,
  wind_speed = 5,
  precipitation = 7,
  relative_humidity = 8,
  visibility = 20,
  altimeter = 21,
  ceiling_height = 25,
  layer_cover = 26,
  layer_height = 30,
  remarks = 52,
};

// Eleven columns, which the head of a row must fill in this order. With 53 elements of six columns
// each they make 329.
constexpr std::string_view station_columns =
    "STATION|Station_name|DATE|Year|Month|Day|Hour|Minute|LATITUDE|LONGITUDE|ELEVATION";
// A row writes its codes in this same order: the measurement code on its own, then the other four
// as one text.
constexpr std::array<std::string_view, 5> code_suffixes = {"_Measurement_Code", "_Quality_Code", "_Report_Type",
                                                           "_Source_Code", "_Source_Station_ID"};

double celsius(double fahrenheit) { return (fahrenheit - 32.0) / 1.8; }

const char* report_type(GhcnhReport kind) {
  switch (kind) {
    case GhcnhReport::synoptic: return "FM12";
    case GhcnhReport::metar: return "FM15";
    case GhcnhReport::special: return "FM16";
  }
  return "FM15";
}

// The abbreviation and a two-digit number form one value, with the semicolon belonging to it.
const char* cover_code(Sky sky) {
  switch (sky) {
    case Sky::clear: return "CLR:00;";
    case Sky::scattered: return "SCT:04;";
    case Sky::broken: return "BKN:07;";
    case Sky::overcast: return "OVC:08;";
    case Sky::obscured: return "VV:09;";
  }
  return "CLR:00;";
}

// The values of one row, each with its measurement code.
struct RowValues {
  // An empty text means that the report does not give the element, and then its codes are left out
  // as well.
  std::array<std::string, element_names.size()> value;
  std::array<std::string, element_names.size()> measurement;
  // Without a code the measurement column stays empty, while the element's other codes are still
  // written.
  void set(Element element, std::string text, std::string code = "") {
    value[element] = std::move(text);
    measurement[element] = std::move(code);
  }
};

std::string formatted(const char* format, double number) {
  char text[32];
  std::snprintf(text, sizeof text, format, number);
  return text;
}

}  // namespace

std::string ghcnh_column_names() {
  std::string line(station_columns);
  for (const std::string_view name : element_names) {
    line.append("|").append(name);
    for (const std::string_view suffix : code_suffixes) line.append("|").append(name).append(suffix);
  }
  return line;
}

std::string ghcnh_row(const Weather& weather, const ReportTime& time, GhcnhReport kind, Random& random) {
  RowValues row;
  const double air = celsius(weather.temperature_f);
  // Capped at the air temperature, which keeps the humidity from passing 100 by more than
  // rounding.
  const double dew = std::min(air, celsius(weather.dew_point_f));
  row.set(temperature, formatted("%.1f", air));
  row.set(dew_point, formatted("%.1f", dew));
  // The ratio of the vapour pressures at dew point and air temperature, by the Magnus formula. Air
  // at 20 and a dew point of 10 give about 52.5, written as 53; equal temperatures give 100.
  const double humidity = 100.0 * std::exp(17.625 * dew / (243.04 + dew)) / std::exp(17.625 * air / (243.04 + air));
  row.set(relative_humidity, formatted("%.0f", std::min(100.0, humidity)), "D");
  // The three pressures come from one value by fixed steps: 1013.2 gives 988.2 for the station and
  // 1014.0 for the altimeter.
  row.set(station_pressure, formatted("%.1f", weather.pressure_mb - 25.0));
  row.set(sea_level_pressure, formatted("%.1f", weather.pressure_mb));
  row.set(altimeter, formatted("%.1f", weather.pressure_mb + 0.8));
  if (weather.wind_speed_mph == 0) {
    // Calm has no direction, so 999 and the code C replace the degrees and N.
    row.set(wind_direction, "999", "C");
    row.set(wind_speed, "0.0", "C");
  } else {
    char direction[8];
    std::snprintf(direction, sizeof direction, "%03d", weather.wind_direction);
    row.set(wind_direction, direction, "N");
    // Miles per hour to metres per second: 10 gives 4.5.
    row.set(wind_speed, formatted("%.1f", weather.wind_speed_mph * 0.44704), "N");
  }
  row.set(visibility, formatted("%.3f", weather.visibility_mi * 1.609344), "N");
  // An inch is 254 tenths of a millimetre, so 0.05 gives 12.7, rounded to 13 and written as 1.3.
  const int depth_tenths = static_cast<int>(std::lround(weather.precipitation_in * 254.0));
  // Synoptic reports never carry the amount. Other reports give it when it rounds to at least a
  // tenth; a zero is written in about three of ten, with the code T.
  if (kind != GhcnhReport::synoptic && (depth_tenths > 0 || random.chance(0.3))) {
    row.set(precipitation, formatted("%.1f", depth_tenths / 10.0), depth_tenths == 0 ? "T" : "");
  }
  // A clear or scattered sky has no ceiling, whatever height the weather holds.
  const bool unlimited = weather.ceiling_hundreds >= 722 || weather.sky == Sky::clear || weather.sky == Sky::scattered;
  // Hundreds of feet to metres: 30 gives 914. The cap of 250 limits the base to 7620.
  const int base = static_cast<int>(std::lround(std::min(weather.ceiling_hundreds, 250) * 30.48));
  row.set(ceiling_height, unlimited ? "22000" : std::to_string(base), ";N");
  row.set(layer_cover, cover_code(weather.sky));
  // A scattered sky gets the height of its layer although its ceiling is written as unlimited;
  // only a clear sky has none.
  if (weather.sky != Sky::clear) row.set(layer_height, std::to_string(base), ":");
  char remark[160];
  // The pressure group keeps the last three digits of the tenths: 1013.2 becomes 10132 and then
  // 132, and 1005.1 gives 051.
  std::snprintf(remark, sizeof remark, "MET074%s KORD %02d%02d%02dZ %03d%02dKT 10SM RMK AO2 SLP%03d=",
                kind == GhcnhReport::special ? "SPECI" : "METAR", time.day, time.hour, time.minute,
                weather.wind_direction, weather.wind_speed_mph,
                static_cast<int>(std::lround(weather.pressure_mb * 10.0)) % 1000);
  row.set(remarks, remark);

  char head[160];
  std::snprintf(head, sizeof head,
                "USW00094846|CHICAGO OHARE INTL AP|%04d-%02d-%02dT%02d:%02d:00|%04d|%02d|%02d|%02d|%02d|41.9950|-87.9336|"
                "201.8",
                time.year, time.month, time.day, time.hour, time.minute, time.year, time.month, time.day, time.hour,
                time.minute);
  std::string line(head);
  // These four codes are the same for the whole row, so they are built once and follow each
  // measurement code.
  const std::string codes = std::string("|1|") + report_type(kind) + "|343|725300-94846";
  for (std::size_t k = 0; k < element_names.size(); ++k) {
    if (row.value[k].empty()) {
      // Six separators for the value and its five codes, so a missing element does not move the
      // later ones.
      line.append("||||||");
      continue;
    }
    line.append("|").append(row.value[k]).append("|").append(row.measurement[k]).append(codes);
  }
  return line;
}

}  // namespace bench
