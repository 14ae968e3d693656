// Synthetic abbreviated DATSAV3 lines, laid out column for column like the
// files of that layout: missing values are asterisks as wide as the field.
#include "formats/abbreviated/abbreviated_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bench {

namespace {

// Builds each line by turning a value into text of its column's width and appending it after one
// blank, so the order of the calls and the widths alone keep the columns under the heading. The
// kind of report decides which values are given and which are asterisks. Some random draws are
// made only for certain kinds or weather, so the number of draws differs from line to line.
constexpr int station_number = 723530;
constexpr int wban_number = 99999;

const char* sky_code(Sky sky) {
  switch (sky) {
    case Sky::clear: return "CLR";
    case Sky::scattered: return "SCT";
    case Sky::broken: return "BKN";
    case Sky::overcast: return "OVC";
    case Sky::obscured: return "OBS";
  }
  return "***";
}

// A number right-aligned in width columns, or asterisks when missing.
std::string field(bool present, const char* format, double value, int width) {
  if (!present) return std::string(static_cast<std::size_t>(width), '*');
  char text[32];
  // The format must take the width through its asterisk and then one double. The width is a
  // minimum: a longer value is not cut and would push the later columns to the right.
  std::snprintf(text, sizeof text, format, width, value);
  return text;
}

std::string whole(bool present, int value, int width) {
  return field(present, "%*.0f", value, width);
}

}  // namespace

std::string_view abbreviated_heading() {
  return "  USAF  WBAN YR--MODAHRMN DIR SPD GUS CLG SKC L M H  VSB WW WW WW W TEMP DEWP    SLP   ALT    STP "
         "MAX MIN PCP01 PCP06 PCP24 PCPXX SD";
}

std::string abbreviated_line(const Weather& weather, const ReportTime& time, AbbreviatedReport kind,
                             Random& random) {
  const bool synoptic = kind == AbbreviatedReport::synoptic;
  // The kind is tested first, so a synoptic report makes no draw here.
  const bool sparse = kind != AbbreviatedReport::synoptic && random.chance(0.04);  // an automatic report

  // One offset moves temperature and dew point together, so reports of the same hour differ a
  // little.
  const double offset = synoptic ? 0.0 : random.between(-1, 1);
  const int temperature = static_cast<int>(std::lround(weather.temperature_f + offset));
  // Capped after rounding: 50.4 and 50.6 would round to 50 and 51, a dew point above the
  // temperature.
  const int dew_point = std::min(temperature, static_cast<int>(std::lround(weather.dew_point_f + offset)));
  const bool calm = weather.wind_speed_mph == 0;
  const bool variable = !calm && weather.wind_speed_mph < 6 && random.chance(0.2);
  const int direction = variable ? 990 : weather.wind_direction;
  const bool gust = weather.wind_speed_mph > 18 && random.chance(0.5);
  // True at hours 0, 6, 12 and 18, for synoptic reports only.
  const bool six_hourly = synoptic && time.hour % 6 == 0;

  char stamp[32];
  // The stamp takes 25 characters. The values added below take 107 with their blanks, and the last
  // blank makes 133.
  std::snprintf(stamp, sizeof stamp, "%06d %05d %04d%02d%02d%02d%02d", station_number, wban_number, time.year,
                time.month, time.day, time.hour, time.minute);
  std::string line = stamp;
  auto add = [&line](const std::string& value) {
    line += ' ';
    line += value;
  };

  // Calm gives asterisks for the direction, while the speed is still written as 0.
  add(calm ? std::string("***") : whole(true, direction, 3));
  add(whole(true, weather.wind_speed_mph, 3));
  // The amount is drawn even when there is no gust, because the argument is evaluated first.
  add(whole(gust, weather.wind_speed_mph + random.between(5, 15), 3));
  add(whole(!sparse, weather.ceiling_hundreds, 3));
  add(sparse ? std::string("***") : std::string(sky_code(weather.sky)));
  for (int layer = 0; layer < 3; ++layer) add(synoptic ? std::to_string(random.between(0, 9)) : std::string("*"));
  add(field(!sparse, "%*.1f", weather.visibility_mi * 1.25, 4));
  // Precipitation wins over the kind of report, so a wet synoptic report gets 61 and not 02.
  add(weather.precipitation_in > 0.0 ? std::string("61") : synoptic ? std::string("02") : std::string("**"));
  add("**");
  add("**");
  add(synoptic ? std::to_string(random.between(0, 9)) : std::string("*"));
  add(whole(true, temperature, 4));
  // A sparse report keeps its dew point about half the time; other reports make no draw.
  add(whole(!sparse || random.chance(0.5), dew_point, 4));
  add(field(synoptic, "%*.1f", weather.pressure_mb, 6));
  add(field(!synoptic, "%*.2f", weather.pressure_mb * 0.02953, 5));
  add(field(synoptic, "%*.1f", weather.pressure_mb - 6.5, 6));
  add(whole(six_hourly, temperature + 6, 3));
  add(whole(six_hourly, temperature - 6, 3));
  add(field(weather.precipitation_in > 0.0, "%*.2f", weather.precipitation_in, 5));
  // Zero is written as 0.00 here, whereas the one-hour amount above turns to asterisks when it is
  // zero.
  add(field(six_hourly, "%*.2f", weather.precipitation_in * 3.0, 5));
  add("*****");
  add("*****");
  add(synoptic && weather.temperature_f < 30.0 ? std::string(" 2") : std::string("**"));
  line += ' ';
  return line;
}

}  // namespace bench
