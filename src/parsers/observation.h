// The one run-wide observation record into which the parsers write the values
// of each input line. It is never cleared between lines. It starts with
// every element missing, so an observation that no reader has filled is an
// all-missing hour; its date and time are no hour's until a reader sets them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "derived/missing_values.h"
#include "records/decimal_text.h"
#include "records/fixed_width.h"

namespace obs {

// The three characters of a ceiling text: hundreds of feet, "---" no ceiling,
// "000" obscured, three blanks missing. A text given is cut or blank-padded
// to three characters.
class CeilingText {
 public:
  constexpr CeilingText() = default;
  constexpr CeilingText(const std::array<char, 3>& characters) : characters_(characters) {}
  constexpr CeilingText(std::string_view text) { assign(text); }
  constexpr CeilingText& operator=(std::string_view text) {
    assign(text);
    return *this;
  }
  constexpr void assign(std::string_view text) {
    characters_ = observed_ceiling_missing_characters;
    std::copy_n(text.begin(), std::min(text.size(), characters_.size()), characters_.begin());
  }
  constexpr std::string_view view() const { return {characters_.data(), characters_.size()}; }
  constexpr operator std::string_view() const { return view(); }
  constexpr bool operator==(const CeilingText&) const = default;
  friend constexpr bool operator==(const CeilingText& ceiling, std::string_view text) { return ceiling.view() == text; }

 private:
  std::array<char, 3> characters_ = observed_ceiling_missing_characters;
};

struct Observation {
  int year = 0;    // two digits
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int sky_cover = sky_cover_missing;                     // tenths
  int opaque_sky_cover = sky_cover_missing;              // tenths where the report gives it apart; missing: the total's
  CeilingText ceiling_text;                              // missing
  float dry_bulb = observed_temperature_missing;         // degrees Fahrenheit
  float dew_point = observed_temperature_missing;        // degrees Fahrenheit
  int wind_direction = wind_direction_missing;           // degrees
  float wind_speed = observed_wind_speed_missing;        // knots
  float pressure = observed_pressure_missing;            // inches of mercury
  bool pressure_from_altimeter = false;                  // the station pressure computed from the altimeter setting
  float precipitation = observed_precipitation_missing;  // inches
  int relative_humidity = humidity_missing;              // percent

  bool operator==(const Observation&) const = default;
};

// The all-missing observation of one hour (and minute).
inline Observation missing_observation_at(int year, int month, int day, int hour, int minute = 0) {
  Observation missing;
  missing.year = year;
  missing.month = month;
  missing.day = day;
  missing.hour = hour;
  missing.minute = minute;
  return missing;
}

// The ceiling text as pass 1 reads it: "---" is unlimited (998, 77777),
// three blanks missing (999, 999999); any other text is read as an integer of
// three columns in hundreds of feet. On a conversion error code and height are
// left untouched.
FieldStatus ceiling_from_text(std::string_view text, int& code, int& height);

// A ceiling text pass 1 can read. The readers that copy the text from their
// input check it; the others write three digits.
inline bool readable_ceiling_text(std::string_view text) {
  int code = 0;
  int height = 0;
  return ceiling_from_text(text, code, height) == FieldStatus::ok;
}

// The elements that a reader takes from one line, written into the
// observation together once the whole line has been read.
struct LineElements {
  int sky_cover = sky_cover_missing;
  std::string_view ceiling_text = observed_ceiling_missing;
  float dry_bulb = observed_temperature_missing;
  float dew_point = observed_temperature_missing;
  int relative_humidity = humidity_missing;
  int wind_direction = wind_direction_missing;
  float wind_speed = observed_wind_speed_missing;
  float pressure = observed_pressure_missing;
  float precipitation = observed_precipitation_missing;
  int opaque_sky_cover = sky_cover_missing;
  bool pressure_from_altimeter = false;
};

// The date and time of a timestamp of twelve digits, YYYYMMDDHHMM, into the
// observation; the year as its last two digits.
inline void set_timestamp_time(std::string_view timestamp, Observation& obs) {
  const auto two_digits = [timestamp](std::size_t first) { return digits_value({timestamp.data() + first, 2}); };
  obs.year = two_digits(2);
  obs.month = two_digits(4);
  obs.day = two_digits(6);
  obs.hour = two_digits(8);
  obs.minute = two_digits(10);
}

inline void set_elements(Observation& obs, const LineElements& e) {
  obs.sky_cover = e.sky_cover;
  obs.ceiling_text = e.ceiling_text;
  obs.dry_bulb = e.dry_bulb;
  obs.dew_point = e.dew_point;
  obs.relative_humidity = e.relative_humidity;
  obs.wind_direction = e.wind_direction;
  obs.wind_speed = e.wind_speed;
  obs.pressure = e.pressure;
  obs.pressure_from_altimeter = e.pressure_from_altimeter;
  obs.precipitation = e.precipitation;
  obs.opaque_sky_cover = e.opaque_sky_cover;
}

}  // namespace obs
