// Synthetic LCD rows in standard units, field for field like an LCD download:
// the 124 columns of the Atlanta file, hourly reports (FM-15) at minute 52,
// synoptic ones (FM-12) every six hours, specials (FM-16), and the daily and
// monthly summary rows (SOD, SOM) with the hourly columns empty.
#include "formats/lcd/lcd_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace bench {

namespace {

// Turns one hour's weather into a text row of an LCD download and supplies the matching header
// line. A row starts as a list of empty strings, one for each name in the header; the row
// functions look up positions through columns(), fill the fields they have values for and pass the
// list to joined(). Observation rows take their values from the weather and the random generator,
// while summary rows carry fixed figures and vary only in time and type. Nothing is quoted or
// escaped, so no field may contain a comma.
constexpr const char* station_id = "72219013874";

// This one string is both the header written to the file and the source of the column numbers, so
// the two cannot drift apart. Names are split at bare commas and compared exactly, so a stray
// space would make a lookup miss. REPORT_TYPE and SOURCE each occur twice.
std::string_view names() {
  return
      "STATION,DATE,REPORT_TYPE,SOURCE,AWND,BackupDirection,BackupDistance,BackupDistanceUnit,"
      "BackupElements,BackupElevation,BackupElevationUnit,BackupEquipment,BackupLatitude,"
      "BackupLongitude,BackupName,CDSD,CLDD,DSNW,DYHF,DYTS,DailyAverageDewPointTemperature,"
      "DailyAverageDryBulbTemperature,DailyAverageRelativeHumidity,DailyAverageSeaLevelPressure,"
      "DailyAverageStationPressure,DailyAverageWetBulbTemperature,DailyAverageWindSpeed,"
      "DailyCoolingDegreeDays,DailyDepartureFromNormalAverageTemperature,DailyHeatingDegreeDays,"
      "DailyMaximumDryBulbTemperature,DailyMinimumDryBulbTemperature,DailyPeakWindDirection,"
      "DailyPeakWindSpeed,DailyPrecipitation,DailySnowDepth,DailySnowfall,DailySustainedWindDirection,"
      "DailySustainedWindSpeed,DailyWeather,HDSD,HTDD,HourlyAltimeterSetting,HourlyDewPointTemperature,"
      "HourlyDryBulbTemperature,HourlyPrecipitation,HourlyPresentWeatherType,HourlyPressureChange,"
      "HourlyPressureTendency,HourlyRelativeHumidity,HourlySeaLevelPressure,HourlySkyConditions,"
      "HourlyStationPressure,HourlyVisibility,HourlyWetBulbTemperature,HourlyWindDirection,"
      "HourlyWindGustSpeed,HourlyWindSpeed,MonthlyAverageRH,MonthlyDaysWithGT001Precip,"
      "MonthlyDaysWithGT010Precip,MonthlyDaysWithGT32Temp,MonthlyDaysWithGT90Temp,"
      "MonthlyDaysWithLT0Temp,MonthlyDaysWithLT32Temp,MonthlyDepartureFromNormalAverageTemperature,"
      "MonthlyDepartureFromNormalCoolingDegreeDays,MonthlyDepartureFromNormalHeatingDegreeDays,"
      "MonthlyDepartureFromNormalMaximumTemperature,MonthlyDepartureFromNormalMinimumTemperature,"
      "MonthlyDepartureFromNormalPrecipitation,MonthlyDewpointTemperature,MonthlyGreatestPrecip,"
      "MonthlyGreatestPrecipDate,MonthlyGreatestSnowDepth,MonthlyGreatestSnowDepthDate,"
      "MonthlyGreatestSnowfall,MonthlyGreatestSnowfallDate,MonthlyMaxSeaLevelPressureValue,"
      "MonthlyMaxSeaLevelPressureValueDate,MonthlyMaxSeaLevelPressureValueTime,"
      "MonthlyMaximumTemperature,MonthlyMeanTemperature,MonthlyMinSeaLevelPressureValue,"
      "MonthlyMinSeaLevelPressureValueDate,MonthlyMinSeaLevelPressureValueTime,"
      "MonthlyMinimumTemperature,MonthlySeaLevelPressure,MonthlyStationPressure,"
      "MonthlyTotalLiquidPrecipitation,MonthlyTotalSnowfall,MonthlyWetBulb,NormalsCoolingDegreeDay,"
      "NormalsHeatingDegreeDay,REM,REPORT_TYPE,SOURCE,ShortDurationEndDate005,ShortDurationEndDate010,"
      "ShortDurationEndDate015,ShortDurationEndDate020,ShortDurationEndDate030,ShortDurationEndDate045,"
      "ShortDurationEndDate060,ShortDurationEndDate080,ShortDurationEndDate100,ShortDurationEndDate120,"
      "ShortDurationEndDate150,ShortDurationEndDate180,ShortDurationPrecipitationValue005,"
      "ShortDurationPrecipitationValue010,ShortDurationPrecipitationValue015,"
      "ShortDurationPrecipitationValue020,ShortDurationPrecipitationValue030,"
      "ShortDurationPrecipitationValue045,ShortDurationPrecipitationValue060,"
      "ShortDurationPrecipitationValue080,ShortDurationPrecipitationValue100,"
      "ShortDurationPrecipitationValue120,ShortDurationPrecipitationValue150,"
      "ShortDurationPrecipitationValue180,Sunrise,Sunset,WindEquipmentChangeDate";
}

// Column numbers of the fields a row fills, found once in the names.
struct Columns {
  // columns() initialises these members by position, so their order must match the list of lookups
  // there.
  int date, report_type, source, altimeter, dew_point, dry_bulb, precipitation, weather, relative_humidity,
      sea_level, sky, station_pressure, visibility, wet_bulb, direction, gust, speed, remarks, report_type_again,
      source_again, count;
};

// Splits the header on the first call and keeps the result for the rest of the run. The views
// point into a string literal, so they need no copies.
const Columns& columns() {
  static const Columns found = [] {
    std::vector<std::string_view> all;
    std::string_view text = names();
    for (std::size_t comma; (comma = text.find(',')) != std::string_view::npos; text.remove_prefix(comma + 1)) {
      all.push_back(text.substr(0, comma));
    }
    // The last name has no comma after it, so the loop leaves it over.
    all.push_back(text);
    auto at = [&all](std::string_view name, int nth = 0) {
      for (std::size_t k = 0; k < all.size(); ++k) {
        // The count goes down only on a matching name, because && stops early. With nth = 1,
        // "REPORT_TYPE" passes over column 2 and gives the second occurrence.
        if (all[k] == name && nth-- == 0) return static_cast<int>(k);
      }
      // The row functions use the number as an index without checking for -1, so each name looked
      // up must be in names().
      return -1;
    };
    return Columns{at("DATE"), at("REPORT_TYPE"), at("SOURCE"), at("HourlyAltimeterSetting"),
                   at("HourlyDewPointTemperature"), at("HourlyDryBulbTemperature"), at("HourlyPrecipitation"),
                   at("HourlyPresentWeatherType"), at("HourlyRelativeHumidity"), at("HourlySeaLevelPressure"),
                   at("HourlySkyConditions"), at("HourlyStationPressure"), at("HourlyVisibility"),
                   at("HourlyWetBulbTemperature"), at("HourlyWindDirection"), at("HourlyWindGustSpeed"),
                   at("HourlyWindSpeed"), at("REM"), at("REPORT_TYPE", 1), at("SOURCE", 1),
                   static_cast<int>(all.size())};
  }();
  return found;
}

// The pattern must take exactly one double; text beyond 31 characters would be cut off.
std::string number(const char* pattern, double value) {
  char text[32];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// Writes layers from the lowest up as cover:oktas height, so an overcast sky with a ceiling of 20
// gives "BKN:07 20 OVC:08" and a height above 20.
std::string sky_conditions(const Weather& weather, Random& random, LcdUnits units) {
  // Heights in hundreds of feet, or of metres in a metric file.
  const auto layer = [units](const char* cover, const char* oktas, int hundreds) {
    // The factor from feet to metres also serves for hundreds: 250 hundred feet become 76 hundred
    // metres. A height of 1 would round to 0, which the clamp below lifts back to 1.
    const int height = units == LcdUnits::metric ? static_cast<int>(std::lround(hundreds * 0.3048)) : hundreds;
    return std::string(cover) + ":" + oktas + " " + std::to_string(std::clamp(height, 1, 999));
  };
  const int ceiling = weather.ceiling_hundreds;
  switch (weather.sky) {
    case Sky::clear: return random.chance(0.6) ? "CLR:00" : layer("FEW", "02", random.between(20, 250));
    case Sky::scattered: return layer("FEW", "02", random.between(10, 40)) + " " + layer("SCT", "04", random.between(41, 200));
    // The scattered layer sits at half the ceiling, so a ceiling of 30 gives heights 15 and 30.
    case Sky::broken: return layer("SCT", "04", std::max(1, ceiling / 2)) + " " + layer("BKN", "07", ceiling);
    case Sky::overcast: return layer("BKN", "07", ceiling) + " " + layer("OVC", "08", ceiling + random.between(5, 40));
    case Sky::obscured: return layer("VV", "09", std::min(ceiling, 9));
  }
  return "";
}

double celsius(double fahrenheit) { return (fahrenheit - 32.0) * 5.0 / 9.0; }

// Relative humidity as the ratio of the vapour pressures at dew point and temperature, by the
// Magnus formula, which needs Celsius. At 68 °F with a dew point of 50 °F (20 and 10 °C) it gives
// 53. A dew point above the temperature gives more than 100, so lcd_row clamps the result.
int humidity(const Weather& weather) {
  const double t = celsius(weather.temperature_f);
  const double d = celsius(weather.dew_point_f);
  return static_cast<int>(std::lround(100.0 * std::exp(17.625 * d / (243.04 + d) - 17.625 * t / (243.04 + t))));
}

// Empty fields still get their commas, which keeps each value under its column name.
std::string joined(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (k != 0) line += ',';
    line += fields[k];
  }
  return line;
}

std::string date_text(const ReportTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:00", time.year, time.month, time.day, time.hour,
                time.minute);
  return text;
}

}  // namespace

std::string_view lcd_column_names() { return names(); }

// Fills the observation columns for one report. The random draws do not depend on the units, so
// the same weather and generator state use up the same draws in a standard and a metric row.
// Adding or removing a draw changes what later calls get from that generator.
std::string lcd_row(const Weather& weather, const ReportTime& time, LcdReport kind, Random& random, LcdUnits units) {
  const Columns& c = columns();
  std::vector<std::string> fields(static_cast<std::size_t>(c.count));
  // A later call for the same column replaces the earlier value, which the missing temperature
  // marker below relies on.
  auto set = [&fields](int column, std::string value) { fields[static_cast<std::size_t>(column)] = std::move(value); };
  const char* type = kind == LcdReport::hourly ? "FM-15" : kind == LcdReport::special ? "FM-16" : "FM-12";
  set(0, station_id);
  set(c.date, date_text(time));
  set(c.report_type, type);
  set(c.report_type_again, type);
  set(c.source, kind == LcdReport::synoptic ? "4" : "7");
  set(c.source_again, kind == LcdReport::synoptic ? "4" : "7");

  // Converts millibars to inches of mercury: 1013.25 becomes 29.92. This one pressure serves as
  // both altimeter setting and sea-level pressure; the station pressure is set lower by a
  // constant, 37.3 mb or 1.1 inches.
  const double inches = weather.pressure_mb / 33.8639;
  const bool metric = units == LcdUnits::metric;
  if (metric) {
    set(c.dry_bulb, number("%.1f", celsius(weather.temperature_f)));
    set(c.dew_point, number("%.1f", celsius(weather.dew_point_f)));
    set(c.wet_bulb, number("%.1f", celsius((weather.temperature_f + weather.dew_point_f) / 2)));
  } else {
    set(c.dry_bulb, std::to_string(static_cast<int>(std::lround(weather.temperature_f))));
    set(c.dew_point, std::to_string(static_cast<int>(std::lround(weather.dew_point_f))));
    set(c.wet_bulb, std::to_string(static_cast<int>(std::lround((weather.temperature_f + weather.dew_point_f) / 2))));
  }
  set(c.relative_humidity, std::to_string(std::clamp(humidity(weather), 1, 100)));
  set(c.station_pressure, metric ? number("%.1f", weather.pressure_mb - 37.3) : number("%.2f", inches - 1.1));
  set(c.altimeter, metric ? number("%.1f", weather.pressure_mb) : number("%.2f", inches));
  // Special reports leave the sea-level pressure column empty.
  if (kind != LcdReport::special) set(c.sea_level, metric ? number("%.0f", weather.pressure_mb) : number("%.2f", inches));
  const int speed = weather.wind_speed_mph;
  // Takes whole miles an hour in either case; 20 gives "20", or "8.9" metres a second in a metric
  // file.
  const auto speed_text = [metric](int mph) { return metric ? number("%.1f", mph * 0.44704) : std::to_string(mph); };
  set(c.speed, speed_text(speed));
  set(c.direction, speed == 0 ? "0" : random.chance(0.03) ? "VRB" : std::to_string(weather.wind_direction));
  // The threshold and the added 5 to 15 are in miles an hour, before any conversion, so both unit
  // systems gust in the same hours.
  if (speed > 15 && random.chance(0.3)) set(c.gust, speed_text(speed + random.between(5, 15)));
  set(c.visibility, metric ? number("%.1f", weather.visibility_mi * 1.609344) : number("%.2f", weather.visibility_mi));
  // Synoptic reports get a plain number in the sky column instead of layers, and their
  // precipitation and weather columns stay empty.
  if (kind != LcdReport::synoptic) {
    set(c.sky, sky_conditions(weather, random, units));
    // Amounts under 0.005 inch would print as 0.00, so they become the trace mark "T". The test is
    // in inches for metric files too: 0.003 gives "T", and 0.02 gives "0.02" or "0.5" mm.
    const double rain = weather.precipitation_in;
    std::string amount = rain <= 0.0   ? "0"
                         : rain < 0.005 ? "T"
                         : metric        ? number("%.1f", rain * 25.4)
                                                     : number("%.2f", rain);
    // The suffix can follow any of the forms above, as in "0.02s" or "Ts".
    if (random.chance(0.001)) amount += "s";
    set(c.precipitation, amount);
    if (rain > 0.0) set(c.weather, "-RA:02 BR:1 |RA BR |RA");
  } else {
    set(c.sky, std::to_string(random.between(2, 74)));
  }
  // Must come after the dry-bulb temperature is set, since it overwrites it. Humidity and wet bulb
  // keep their values.
  if (random.chance(0.01)) set(c.dry_bulb, "M");
  char remarks[256];
  // The METAR text keeps its own units whatever the file's: 20 mph becomes 17 knots by
  // whole-number division, 29.92 inches becomes A2992, and 1013.25 mb becomes SLP132, the last
  // three digits of the tenths. A wind direction of 360 is written as 000.
  std::snprintf(remarks, sizeof remarks,
                "MET105%02d/%02d/%02d %02d:%02d:02 METAR KATL %02d%02d%02dZ %03d%02dKT 10SM FEW250 A%04d RMK AO2 SLP%03d "
                "T00441017 10089 20044 53012 $ (JRN) 333 10117 20033 555 90106 PRESFR",
                time.month, time.day, time.year % 100, time.hour, time.minute, time.day, time.hour, time.minute,
                weather.wind_direction % 360, speed * 87 / 100, static_cast<int>(inches * 100) % 10000,
                static_cast<int>(weather.pressure_mb * 10) % 1000);
  set(c.remarks, remarks);
  return joined(fields);
}

// Takes no weather and no units, so a metric file gets the same summary figures as a standard one.
std::string lcd_summary_row(const ReportTime& time, bool month_end) {
  const Columns& c = columns();
  std::vector<std::string> fields(static_cast<std::size_t>(c.count));
  fields[0] = station_id;
  fields[static_cast<std::size_t>(c.date)] = date_text(time);
  // The two blanks pad the type to five characters, the length of "FM-15".
  fields[static_cast<std::size_t>(c.report_type)] = month_end ? "SOM  " : "SOD  ";
  fields[static_cast<std::size_t>(c.report_type_again)] = month_end ? "SOM  " : "SOD  ";
  fields[static_cast<std::size_t>(c.source)] = "6";
  fields[static_cast<std::size_t>(c.remarks)] =
      "SYN SUMMARY OF DAY: 24 HR PRECIP (IN): 0.00 SNOW DEPTH (IN):0 24 HR SNOWFALL (IN):0.0 24 HR MAX TEMP (F): 57"
      " 24 HR MIN TEMP (F): 38 AVERAGE TEMP (F): 48 DEPARTURE FROM NORMAL (F): 4 HEATING DEGREE DAYS: 17 COOLING"
      " DEGREE DAYS: 0 PEAK WIND SPEED (MPH): 23 PEAK WIND DIRECTION (DEG): 280 SUSTAINED WIND SPEED (MPH): 16"
      " SUSTAINED WIND DIRECTION (DEG): 290 AVERAGE WIND SPEED (MPH): 7.9 SUNRISE: 0742 SUNSET: 1741";
  // Filled by position, not by name: column 4 gets 44.0 and column 39 gets 79.0. A name inserted
  // into the header before column 40 would shift what this range covers.
  for (std::size_t k = 4; k < 40; ++k) fields[k] = std::to_string(40 + k) + ".0";  // the daily columns
  for (std::size_t k = 56; k < 94; ++k) fields[k] = std::to_string(k) + ".00";   // the monthly ones
  return joined(fields);
}

}  // namespace bench
