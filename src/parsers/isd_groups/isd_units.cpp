// Metric values into the observation's units. Each value starts as the float
// nearest to the exact conversion; when pass 1's conversion of it (in single
// precision) does not give back the record's value at the digits that are
// written, the neighbouring floats are tried, nearest first. The tests run
// every value a record can hold through this and through pass 1.
#include "parsers/isd_groups/isd_units.h"

#include <cmath>
#include <cstdlib>

#include "derived/missing_values.h"
#include "derived/unit_conversions.h"
#include "parsers/parser_text.h"
#include "records/fixed_point_text.h"

namespace obs {

namespace {

constexpr int neighbours_tried = 64;  // floats on either side; a handful is ever needed
constexpr double fahrenheit_per_celsius = 1.8;
constexpr double freezing_fahrenheit = 32.0;
constexpr double knots_per_metre_per_second = 1.0 / 0.51444;
constexpr double inches_per_hectopascal = 29.92 / 1013.2;
constexpr double millimetres_per_inch = 25.4;

// The float nearest to `exact` that `gives_back` accepts, searched outward.
template <class Accept>
float nearest_accepted(double exact, Accept gives_back) {
  const float start = static_cast<float>(exact);
  if (gives_back(start)) return start;
  float below = start;
  float above = start;
  for (int step = 0; step < neighbours_tried; ++step) {
    below = std::nextafter(below, -INFINITY);
    above = std::nextafter(above, INFINITY);
    const bool above_first = std::abs(above - exact) <= std::abs(exact - below);
    if (above_first && gives_back(above)) return above;
    if (gives_back(below)) return below;
    if (!above_first && gives_back(above)) return above;
  }
  return start;
}

// A value written with one decimal shows these tenths: the magnitude rounded
// as the writers round it, and the sign of the value.
bool shows_tenths(float value, int tenths) {
  unsigned long long scaled = 0;
  if (!rounded_scaled(value, 1, scaled)) return false;
  return scaled == static_cast<unsigned long long>(std::abs(tenths)) && std::signbit(value) == (tenths < 0);
}

}  // namespace

float fahrenheit_from_tenths_celsius(int tenths) {
  const double exact = tenths / 10.0 * fahrenheit_per_celsius + freezing_fahrenheit;
  return nearest_accepted(exact, [tenths](float fahrenheit) {
    return shows_tenths(celsius_from_fahrenheit(fahrenheit), tenths);
  });
}

float knots_from_tenths_metres_per_second(int tenths) {
  const double exact = tenths / 10.0 * knots_per_metre_per_second;
  return nearest_accepted(exact, [tenths](float knots) {
    return shows_tenths(metres_per_second_from_knots(knots), tenths);
  });
}

float inches_from_tenths_hectopascals(int tenths) {
  const double exact = tenths / 10.0 * inches_per_hectopascal;
  const int millibars = (tenths + 5) / 10;
  return nearest_accepted(exact, [millibars](float inches) { return millibars_from_inches(inches) == millibars; });
}

float inches_from_tenths_millimetres(int tenths) {
  const double exact = tenths / 10.0 / millimetres_per_inch;
  const int hundredths = (200 * tenths + 254) / 508;  // 100 * tenths / 254, nearest; never a half
  return nearest_accepted(exact, [hundredths](float inches) {
    return hundredths_from_inches(inches) == hundredths;
  });
}

std::array<char, 3> ceiling_text_of_metres(int metres) {
  constexpr int centimetres_per_hundred_feet = 3048;
  constexpr int unlimited_hundreds = 722;
  const int hundreds = (200 * metres + centimetres_per_hundred_feet) / (2 * centimetres_per_hundred_feet);
  if (metres >= unlimited_ceiling_metres || hundreds >= unlimited_hundreds) return observed_ceiling_none_characters;
  return three_digits(hundreds);
}

}  // namespace obs
