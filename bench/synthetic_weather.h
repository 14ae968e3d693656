// A small deterministic weather model for synthetic benchmark input: one
// station's state stepped hour by hour, with its own random numbers.
#pragma once

#include <cstdint>

namespace bench {

// Pseudo-random numbers (xorshift64*), the same sequence on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed != 0 ? seed : 0x9E3779B97F4A7C15ull) {}
  std::uint64_t next();
  double uniform();                  // [0, 1)
  int between(int low, int high);    // [low, high]
  bool chance(double probability);

 private:
  std::uint64_t state_;
};

enum class Sky { clear, scattered, broken, overcast, obscured };

// The weather of one hour, in the units of the input files.
struct Weather {
  double temperature_f = 50.0;
  double dew_point_f = 40.0;
  int wind_direction = 180;   // degrees, 10 to 360
  int wind_speed_mph = 8;     // 0 is calm
  Sky sky = Sky::clear;
  int ceiling_hundreds = 722; // hundreds of feet; 722 unlimited
  double pressure_mb = 1013.0;
  double precipitation_in = 0.0;  // in the hour
  double visibility_mi = 10.0;
};

// Steps the weather from one hour to the next: a seasonal and daily cycle of
// temperature with persistent anomalies, a drifting wind, sky and pressure.
class WeatherModel {
 public:
  explicit WeatherModel(std::uint64_t seed) : random_(seed) {}
  // The weather at hour (0-23) of day_of_year (0-365).
  const Weather& step(int day_of_year, int hour);
  Random& random() { return random_; }

 private:
  Random random_;
  Weather now_;
  double anomaly_ = 0.0;
  double spread_ = 8.0;
};

}  // namespace bench
