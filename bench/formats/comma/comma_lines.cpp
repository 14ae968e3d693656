// Synthetic comma-delimited observation lines, field for field like the files
// of that layout: empty values are one blank, missing ones "M".
#include "formats/comma/comma_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bench {

namespace {

// Builds the heading and the observation lines of a monthly file. A line starts with four plain
// fields, and each element after them is appended as a value and an empty flag. The elements have
// no names in the code, so the order of the calls must follow the column names. An outage leaves
// early with a fixed list of the same length, which keeps the number of columns equal.
constexpr int wban = 14707;

// The pattern must hold exactly one conversion for a double; whole numbers passed in are converted
// on the call.
std::string format(const char* pattern, double value) {
  char text[32];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

std::string layer(const char* cover, int hundreds) {
  char text[16];
  // The clamp keeps the height to three digits: 12 with BKN gives BKN012, and 1005 gives BKN999.
  std::snprintf(text, sizeof text, "%s%03d", cover, std::clamp(hundreds, 0, 999));
  return text;
}

std::string sky_condition(const Weather& weather, Random& random) {
  const int ceiling = weather.ceiling_hundreds;
  switch (weather.sky) {
    case Sky::clear: return random.chance(0.7) ? "CLR" : layer("FEW", random.between(20, 80));
    // The two ranges do not overlap, so the scattered layer lies above the few.
    case Sky::scattered: return layer("FEW", random.between(10, 40)) + " " + layer("SCT", random.between(41, 120));
    case Sky::broken: {
      // The lower layer sits at half the ceiling: 30 gives SCT015 BKN030. A ceiling of 1 halves to
      // 0, which the lower bound raises to 1.
      std::string text = layer("SCT", std::max(1, ceiling / 2)) + " " + layer("BKN", ceiling);
      if (random.chance(0.05)) text += "CB";
      return text;
    }
    case Sky::overcast: return layer("BKN", ceiling) + " " + layer("OVC", ceiling + random.between(5, 40));
    case Sky::obscured: return layer("VV", ceiling);
  }
  return "M";
}

double celsius(double fahrenheit) { return (fahrenheit - 32.0) * 5.0 / 9.0; }

}  // namespace

std::string comma_heading(int year, int month) {
  char text[256];
  std::snprintf(text, sizeof text,
                "Month/Year: %02d/%04d\nStation Location: SYNTHETIC FIELD AIRPORT (%05d)\nLat: 41.328 \n"
                "Lon: -72.049 \nElev: 5 ft. above sea level\n",
                month, year, wban);
  return text;
}

std::string_view comma_column_names() {
  return "WBAN,Date,Time,StationType,SkyCondition,SkyConditionFlag,Visibility,VisibilityFlag,WeatherType,"
         "WeatherTypeFlag,DryBulbFarenheit,DryBulbFarenheitFlag,DryBulbCelsius,DryBulbCelsiusFlag,"
         "WetBulbFarenheit,WetBulbFarenheitFlag,WetBulbCelsius,WetBulbCelsiusFlag,DewPointFarenheit,"
         "DewPointFarenheitFlag,DewPointCelsius,DewPointCelsiusFlag,RelativeHumidity,RelativeHumidityFlag,"
         "WindSpeed,WindSpeedFlag,WindDirection,WindDirectionFlag,ValueForWindCharacter,"
         "ValueForWindCharacterFlag,StationPressure,StationPressureFlag,PressureTendency,PressureTendencyFlag,"
         "PressureChange,PressureChangeFlag,SeaLevelPressure,SeaLevelPressureFlag,RecordType,RecordTypeFlag,"
         "HourlyPrecip,HourlyPrecipFlag,Altimeter,AltimeterFlag";
}

std::string comma_line(const Weather& weather, const ReportTime& time, bool routine, Random& random) {
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%d,%04d%02d%02d,%02d%02d,12", wban, time.year, time.month, time.day,
                time.hour, time.minute);
  std::string line = stamp;
  // Twenty elements of two columns and the four fields of the stamp make the 44 columns of the
  // heading.
  auto add = [&line](const std::string& value) {
    line += ',';
    line += value;
    line += ", ";  // the flag column, empty
  };

  if (random.chance(0.002)) {  // an instrument outage: nearly every element missing
    // These twenty values stand in the order of the calls below. The record type is still right,
    // so the report can be told as routine or special.
    for (const char* value : {"M", " 0.75", " ", "M", "M", "M", "M", "M", "M", "M", " 5", "020", " ", "M", " ", " ",
                              "M", routine ? "AA" : "SP", " ", "M"}) {
      add(value);
    }
    return line;
  }

  const double offset = routine ? 0.0 : random.between(-1, 1);
  const double dry_bulb = weather.temperature_f + offset;
  // The lower of the two, so the humidity below cannot come from a negative spread.
  const double dew_point = std::min(dry_bulb, weather.dew_point_f + offset);
  // Lies a third of the way up from dew point to dry bulb: 60 and 45 give 50.
  const double wet_bulb = (dry_bulb + 2.0 * dew_point) / 3.0;
  // Falls 2.7 points for each degree of spread: 60 and 50 give 73. The floor of 5 takes over from
  // a spread of about 35 degrees.
  const double humidity = std::clamp(100.0 - 2.7 * (dry_bulb - dew_point), 5.0, 100.0);
  const bool calm = weather.wind_speed_mph == 0;
  const bool variable = !calm && weather.wind_speed_mph < 6 && random.chance(0.15);
  const double inches = weather.pressure_mb * 0.02953;
  // True for the routine reports of hours 2, 5, 8 and so on to 23.
  const bool tendency = routine && time.hour % 3 == 2;

  add(sky_condition(weather, random));
  add(random.chance(0.001) ? "null" : format("%5.2f", weather.visibility_mi));
  add(weather.precipitation_in > 0.0 ? "-RA BR" : " ");
  add(format("%.0f", dry_bulb));
  add(format("%.1f", celsius(dry_bulb) + 0.0));
  add(format("%.0f", wet_bulb));
  add(format("%.1f", celsius(wet_bulb)));
  add(format("%.0f", dew_point));
  add(format("%.1f", celsius(dew_point)));
  add(format("%3.0f", humidity));
  add(format("%2.0f", weather.wind_speed_mph));
  // Calm is tested first and variable excludes it, so 000 means no wind. Degrees are padded to
  // three digits, 90 as 090.
  add(calm ? "000" : variable ? "VR " : format("%03.0f", weather.wind_direction));
  add(weather.wind_speed_mph > 18 && random.chance(0.5) ? format("%.0f", weather.wind_speed_mph + 8.0) : " ");
  add(format("%.2f", inches - 0.01));
  add(tendency ? format("%.0f", random.between(0, 8)) : " ");
  add(tendency ? format("%03.0f", random.between(0, 40)) : " ");
  add(routine ? format("%.2f", inches) : "M");
  add(routine ? "AA" : "SP");
  // An amount below 0.01 is written as a trace, since two decimals would show 0.004 as 0.00. A dry
  // hour is mostly blank, with a trace about once in a hundred.
  add(weather.precipitation_in > 0.0 ? (weather.precipitation_in < 0.01 ? "  T" : format("%.2f", weather.precipitation_in))
                                     : random.chance(0.01) ? "  T" : " ");
  add(format("%.2f", inches));
  return line;
}

}  // namespace bench
