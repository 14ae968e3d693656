// The synthetic weather model: random walks around a seasonal and daily cycle.
#include "synthetic_weather.h"

#include <algorithm>
#include <cmath>

namespace bench {

// Each call advances the state by three xor-shifts, and the multiplication scrambles only the
// returned value. A zero state would stay zero for ever, which is why the constructor replaces a
// zero seed.
std::uint64_t Random::next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return state_ * 0x2545F4914F6CDD1Dull;
}

// Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53, so the
// largest result is just below 1.
double Random::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

// Needs low <= high: with high = low - 1 the remainder would divide by zero. between(-20, 20)
// takes a remainder by 41, 0 to 40, and shifts it down by 20.
int Random::between(int low, int high) {
  return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
}

bool Random::chance(double probability) { return uniform() < probability; }

namespace {

constexpr double pi = 3.14159265358979323846;

Sky next_sky(Sky sky, Random& random) {
  const double u = random.uniform();
  if (u > 0.08) return sky;  // skies persist for hours
  const int change = random.between(0, 9);
  if (change == 0) return Sky::obscured;
  if (change < 4) return Sky::clear;
  if (change < 6) return Sky::scattered;
  if (change < 8) return Sky::broken;
  return Sky::overcast;
}

}  // namespace

const Weather& WeatherModel::step(int day_of_year, int hour) {
  const double season = -std::cos(2.0 * pi * (day_of_year - 15) / 365.0);  // -1 in January
  const double daily = -std::cos(2.0 * pi * (hour - 3) / 24.0);            // -1 before dawn
  anomaly_ = 0.97 * anomaly_ + (random_.uniform() - 0.5) * 3.0;
  // The spread never goes below zero, so the dew point never exceeds the temperature.
  spread_ = std::clamp(spread_ + (random_.uniform() - 0.5) * 2.0, 0.0, 30.0);
  now_.temperature_f = 55.0 + 25.0 * season + 9.0 * daily + anomaly_;
  now_.dew_point_f = now_.temperature_f - spread_;

  // Wraps into 1 to 360, so north is 360 and never 0: 360 turned by 5 gives 724 % 360 + 1 = 5.
  now_.wind_direction = (now_.wind_direction + random_.between(-20, 20) + 360 - 1) % 360 + 1;
  now_.wind_speed_mph = std::clamp(now_.wind_speed_mph + random_.between(-3, 3), 0, 35);

  now_.sky = next_sky(now_.sky, random_);
  switch (now_.sky) {
    case Sky::clear:
    case Sky::scattered: now_.ceiling_hundreds = 722; break;
    case Sky::obscured: now_.ceiling_hundreds = random_.between(0, 3); break;
    case Sky::broken:
    case Sky::overcast:
      // A ceiling of 722 left by a clear or scattered sky must be replaced; otherwise the old
      // height stays in four hours of five.
      if (now_.ceiling_hundreds == 722 || random_.chance(0.2)) now_.ceiling_hundreds = random_.between(4, 250);
      break;
  }
  now_.pressure_mb = std::clamp(now_.pressure_mb + (random_.uniform() - 0.5) * 1.6, 980.0, 1045.0);
  const bool wet = now_.sky == Sky::overcast && random_.chance(0.3);
  now_.precipitation_in = wet ? random_.between(0, 25) / 100.0 : 0.0;
  now_.visibility_mi = wet ? random_.between(1, 9) : 10.0;
  return now_;
}

}  // namespace bench
