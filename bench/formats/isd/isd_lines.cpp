// Synthetic ISD archive records, laid out column for column like the files
// NCEI publishes: metric values in tenths, signed where the layout signs them.
#include "formats/isd/isd_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace bench {

namespace {

// Builds a record from a mandatory section of fixed columns and a variable part of groups and
// remarks. Reports and summaries fill both parts differently: a summary has nines for the missing
// mandatory values and carries a high and a low temperature. The record begins with four zeros,
// which are replaced by the length once the variable part is complete. Temperatures are rounded to
// whole tenths of a degree Celsius, so 50 Fahrenheit gives 100 and 23 gives -50.
int tenths_celsius(double fahrenheit) { return static_cast<int>(std::lround((fahrenheit - 32.0) / 1.8 * 10.0)); }

const char* report_type(IsdReport kind) {
  switch (kind) {
    case IsdReport::synoptic: return "FM-12";
    case IsdReport::metar: return "FM-15";
    case IsdReport::special: return "FM-16";
    case IsdReport::day_summary: return "SOD  ";
    case IsdReport::month_summary: return "SOM  ";
  }
  return "FM-15";
}

// Okta code of GF1 and the METAR cover of a sky.
int oktas(Sky sky) {
  switch (sky) {
    case Sky::clear: return 0;
    case Sky::scattered: return 4;
    case Sky::broken: return 6;
    case Sky::overcast: return 8;
    case Sky::obscured: return 9;
  }
  return 99;
}

const char* metar_cover(Sky sky) {
  switch (sky) {
    case Sky::clear: return "CLR";
    case Sky::scattered: return "SCT";
    case Sky::broken: return "BKN";
    case Sky::overcast: return "OVC";
    case Sky::obscured: return "VV";
  }
  return "CLR";
}

std::string mandatory(const Weather& weather, const ReportTime& time, IsdReport kind, bool summary) {
  const bool calm = weather.wind_speed_mph == 0;
  // Tenths of a metre per second: 10 miles per hour gives 44.7, rounded to 45 and written as 0045.
  const int speed = static_cast<int>(std::lround(weather.wind_speed_mph * 0.44704 * 10.0));
  // From 722 hundreds of feet the conversion would pass 22000, which is the highest value written;
  // 721 still gives 21976.
  const int ceiling = weather.ceiling_hundreds >= 722 ? 22000 : static_cast<int>(std::lround(weather.ceiling_hundreds * 30.48));
  const int temperature = tenths_celsius(weather.temperature_f);
  // Compared after rounding, so the written dew point cannot exceed the written temperature.
  const int dew_point = std::min(temperature, tenths_celsius(weather.dew_point_f));
  const int sea_level = static_cast<int>(std::lround(weather.pressure_mb * 10.0));
  char text[160];
  if (summary) {
    // The 27 nines fill the columns from wind to visibility, so the temperatures and the pressure
    // after them keep their places.
    std::snprintf(text, sizeof text,
                  "000072530094846%04d%02d%02d%02d%02d6+41995-087934%s+0205KORD V030%s+99999+99999999999", time.year,
                  time.month, time.day, time.hour, time.minute, report_type(kind), std::string(27, '9').c_str());
  } else {
    // The sign counts toward the width of five, so 100 is written as +0100 and -50 as -0050.
    std::snprintf(text, sizeof text,
                  "000072530094846%04d%02d%02d%02d%02d7+41995-087934%s+0205KORD V030%03d5%c%04d5%05d5MN0160935N5"
                  "%+05d5%+05d5%05d5",
                  time.year, time.month, time.day, time.hour, time.minute, report_type(kind),
                  calm ? 999 : weather.wind_direction, calm ? 'C' : 'N', calm ? 0 : speed, ceiling, temperature,
                  dew_point, sea_level);
  }
  return text;
}

}  // namespace

std::string isd_line(const Weather& weather, const ReportTime& time, IsdReport kind, Random& random) {
  const bool summary = kind == IsdReport::day_summary || kind == IsdReport::month_summary;
  std::string line = mandatory(weather, time, kind, summary);
  std::string variable = "ADD";
  char group[96];
  if (summary) {
    // The high and low lie 8 degrees Fahrenheit either side of the temperature, moved before the
    // conversion: 50 gives +0144 and +0056.
    std::snprintf(group, sizeof group, "KA1240M%+05d1KA2240N%+05d1", tenths_celsius(weather.temperature_f + 8),
                  tenths_celsius(weather.temperature_f - 8));
    variable += group;
    variable += "REMSOD06024 HR PRECIPITATION (IN): 0.00 SNOW DEPTH (IN):0     24 HR SNOWFALL (IN):0.0  24 HR MAX";
  } else {
    const int depth = static_cast<int>(std::lround(weather.precipitation_in * 254.0));
    // A zero amount is written in about three of ten reports, with 2 in place of 9 after it. A
    // depth of 25 gives AA101002595 and makes no draw.
    if (depth > 0 || random.chance(0.3)) {
      std::snprintf(group, sizeof group, "AA101%04d%c5", depth, depth == 0 ? '2' : '9');
      variable += group;
    }
    const int base = std::min(22000, static_cast<int>(std::lround(weather.ceiling_hundreds * 30.48)));
    const int code = oktas(weather.sky);
    // The digit after GD1 is half the cover code, rounded down: scattered 4 gives 2, broken 6
    // gives 3, and both 8 and 9 give 4.
    std::snprintf(group, sizeof group, "GA1%02d5+%05d5991GD1%d991+%05d59", code == 9 ? 9 : code, base,
                  std::min(code / 2, 5), base);
    variable += group;
    // Synoptic and special reports give the cover code in GF1, and so does about one METAR in ten.
    // The other METAR records give only the base height, with nines for the cover.
    if (kind != IsdReport::metar || random.chance(0.1)) {
      std::snprintf(group, sizeof group, "GF1%02d991999999999999999999", code);
    } else {
      std::snprintf(group, sizeof group, "GF199999990990%05d1991991", base);
    }
    variable += group;
    // The station lies 25 hectopascals below sea level pressure: 1013.2 gives 10132 and 09882.
    const int station = static_cast<int>(std::lround((weather.pressure_mb - 25.0) * 10.0));
    std::snprintf(group, sizeof group, "MA1%05d5%05d5", static_cast<int>(std::lround(weather.pressure_mb * 10.0)), station);
    variable += group;
    // REM opens the remarks, so this text must come after the last data group.
    std::snprintf(group, sizeof group, "REMMET100%02d/%02d/%02d %02d:%02d:03 %s KORD %02d%02d%02dZ %03d%02dKT 10SM %s%03d",
                  time.month, time.day, time.year % 100, time.hour, time.minute,
                  kind == IsdReport::special ? "SPECI" : "METAR", time.day, time.hour, time.minute,
                  weather.wind_direction, weather.wind_speed_mph, metar_cover(weather.sky),
                  std::min(weather.ceiling_hundreds, 250));
    variable += group;
    variable += " M01/M05 A3011 RMK AO2 SLP205 T10111050 $ (KLC)";
  }
  char length[8];
  // Measured only now, since the groups vary. The count takes in ADD and the remarks but not the
  // mandatory section, and its four digits replace four zeros, so no column moves.
  std::snprintf(length, sizeof length, "%04zu", variable.size());
  line.replace(0, 4, length);
  return line + variable;
}

}  // namespace bench
