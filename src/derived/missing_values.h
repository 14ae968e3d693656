// The in-band codes that mark a value missing, the thresholds by which each
// rule recognises them, and the calm rule: one home for all of them.
#pragma once

#include <array>
#include <string_view>

namespace obs {

// ---- Codes of an observation as the parsers leave it (degrees Fahrenheit,
// knots, inches of mercury), and the thresholds of the pass-1 conversions.
inline constexpr float observed_temperature_missing = 999.0f;
inline constexpr float observed_wind_speed_missing = 999.0f;
inline constexpr float observed_pressure_missing = 9999.0f;
inline constexpr float observed_precipitation_missing = 999.99f;  // also the cap of a measured amount
// The ceiling text, three characters: as the readers that build it in place
// hold it, and as a text.
inline constexpr std::array<char, 3> observed_ceiling_missing_characters{' ', ' ', ' '};
inline constexpr std::string_view observed_ceiling_missing{observed_ceiling_missing_characters.data(),
                                                           observed_ceiling_missing_characters.size()};
// The ceiling text of no ceiling (unlimited), likewise.
inline constexpr std::array<char, 3> observed_ceiling_none_characters{'-', '-', '-'};
inline constexpr std::string_view observed_ceiling_none{observed_ceiling_none_characters.data(),
                                                        observed_ceiling_none_characters.size()};
inline constexpr float observed_temperature_missing_from = 990.0f;
inline constexpr float observed_wind_speed_missing_from = 990.0f;
inline constexpr float observed_pressure_missing_from = 9990.0f;

// ---- Codes of the pass-1 records, the intermediate file and the SAMSON lines
// (the observation stage uses the same integer codes).
inline constexpr float temperature_missing = 9999.0f;  // degrees Celsius
inline constexpr int pressure_missing = 9999;          // millibars
inline constexpr float wind_speed_missing = 99.9f;     // metres per second
inline constexpr int wind_direction_missing = 999;
inline constexpr int wind_direction_variable = 990;  // no direction: from 990 on a direction counts as missing
inline constexpr int humidity_missing = 999;
inline constexpr int sky_cover_missing = 99;
inline constexpr int opaque_as_total = -1;            // an opaque cover not given apart: the total cover's
inline constexpr int ceiling_code_missing = 999;      // hundreds of feet
inline constexpr int ceiling_code_unlimited = 998;
inline constexpr int ceiling_height_missing = 999999;  // metres
inline constexpr int ceiling_height_unlimited = 77777;
inline constexpr int precipitation_missing = 99999;    // hundredths; written as 0
inline constexpr float reserved_value = 99.9f;         // the intermediate record's real for an opaque
                                                       // cover that is the total's

// ---- Thresholds. A temperature counts as missing from 9000 in the
// relative-humidity completion but from 9990 in the SAMSON writer's layout and
// in the fill rules. Both find the code 9999.0 and no real temperature comes
// near either; they differ because each rule was defined with its own margin,
// and they are kept apart so that no output changes (a value from 9000 to
// 9989.9 is missing for the humidity but is written and filled as a value).
inline constexpr int humidity_missing_from = 900;                     // completion and fill rules
inline constexpr float humidity_temperature_missing_from = 9000.0f;  // completion only
inline constexpr float temperature_missing_from = 9990.0f;            // writer and fill rules
inline constexpr float pressure_missing_from = 9990.0f;               // fill rules (millibars as read back)
inline constexpr int wind_direction_missing_from = wind_direction_variable;  // fill rules
inline constexpr float wind_speed_missing_from = 99.0f;               // fill rules
inline constexpr float wind_speed_read_missing_above = 990.0f;        // a speed read back above this is 99.9
inline constexpr int humidity_usable_from = 0;                        // fill rules: usable from 0
inline constexpr int humidity_usable_up_to = 100;                     // up to 100

// ---- The calm rule: a wind speed of 0 or more and below 0.05 (knots in pass
// 1, metres per second in the writer and pass 2) makes the direction 0. A
// negative speed is not calm.
inline constexpr float calm_speed_below = 0.05f;
inline constexpr int calm_direction = 0;
inline constexpr bool is_calm(float wind_speed) { return wind_speed >= 0.0f && wind_speed < calm_speed_below; }

}  // namespace obs
