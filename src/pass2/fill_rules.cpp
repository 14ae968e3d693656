// The gap-filling rules of pass 2. Every rule reads the window as it was read,
// never a value filled for another target.
#include "pass2/fill_rules.h"

#include "derived/derived.h"
#include "derived/missing_values.h"

namespace obs {
namespace {

// Temperatures and pressure share the real table and its threshold.
constexpr float missing_real_from = temperature_missing_from;
static_assert(temperature_missing_from == pressure_missing_from);

// A sky cover up to this gives an unlimited ceiling; a ceiling code up to
// this gives an overcast sky (7), a higher one a clear sky (0).
constexpr int clear_sky_cover_up_to = 5;
constexpr int low_ceiling_code_up_to = 70;
constexpr int overcast_sky_cover = 7;
constexpr int clear_sky_cover = 0;

// Sky cover and ceiling are copied from this position when the target's own
// record cannot give them: the record before, but the one after at position 4.
constexpr std::array<int, 5> source_position = {2, 1, 2, 5, 4};

// The four directions handed to the wind-direction mean, by target.
constexpr std::array<std::array<int, 4>, 5> direction_order = {{
    {2, 3, 4, 5},
    {1, 3, 4, 5},
    {1, 2, 4, 5},
    {5, 3, 2, 1},
    {4, 3, 2, 1},
}};

// A condition on one window position of the element being filled.
enum class Test { ok, miss, below_900 };
struct Condition {
  int position = 0;  // 0: no condition
  Test test = Test::ok;
};

// One row of a filling table: when all conditions hold, the value is the sum
// of weight times value over positions 1 to 5, divided by divisor. A divisor
// of 1 is a copy, anything larger an interpolation.
struct Row {
  int target;
  std::array<Condition, 4> conditions;
  std::array<int, 5> weights;
  int divisor;
};
using Table = std::array<Row, 16>;

constexpr Test ok = Test::ok;
constexpr Test miss = Test::miss;
constexpr Test below_900 = Test::below_900;

// Temperature and pressure.
constexpr Table real_table = {{
    {1, {{{2, ok}}}, {0, 1, 0, 0, 0}, 1},
    {1, {{{2, miss}, {3, ok}}}, {0, 0, 1, 0, 0}, 1},
    {2, {{{3, ok}, {1, ok}}}, {1, 0, 1, 0, 0}, 2},
    {2, {{{3, ok}, {1, miss}}}, {0, 0, 1, 0, 0}, 1},
    {2, {{{3, miss}, {4, ok}, {1, ok}}}, {2, 0, 0, 1, 0}, 3},
    {2, {{{3, miss}, {4, miss}, {5, ok}, {1, ok}}}, {3, 0, 0, 0, 1}, 4},
    {3, {{{2, ok}, {4, ok}}}, {0, 1, 0, 1, 0}, 2},
    {3, {{{2, miss}, {1, ok}, {4, ok}}}, {1, 0, 0, 2, 0}, 3},
    {3, {{{4, miss}, {2, ok}, {5, ok}}}, {0, 2, 0, 0, 1}, 3},
    {3, {{{2, miss}, {4, miss}, {1, ok}, {5, ok}}}, {1, 0, 0, 0, 1}, 2},
    {4, {{{3, ok}, {5, ok}}}, {0, 0, 1, 0, 1}, 2},
    {4, {{{3, ok}, {5, miss}}}, {0, 0, 1, 0, 0}, 1},
    {4, {{{3, miss}, {2, ok}, {5, ok}}}, {0, 1, 0, 0, 2}, 3},
    {4, {{{3, miss}, {2, miss}, {1, ok}, {5, ok}}}, {1, 0, 0, 0, 3}, 4},
    {5, {{{4, ok}}}, {0, 0, 0, 1, 0}, 1},
    {5, {{{4, miss}, {3, ok}}}, {0, 0, 1, 0, 0}, 1},
}};

// Relative humidity: the temperature table, but two rows of target 2 take an
// end point that is merely below 900: position 3 in the table's third row,
// position 1 in its fifth.
constexpr Table humidity_table = [] {
  Table table = real_table;
  table[2].conditions[0].test = below_900;  // {3, ok}, {1, ok}
  table[4].conditions[2].test = below_900;  // {3, miss}, {4, ok}, {1, ok}
  return table;
}();
static_assert(humidity_table[2].conditions[0].position == 3 && humidity_table[4].conditions[2].position == 1);

constexpr bool every_row_needs_a_usable_value(const Table& table) {
  for (const Row& row : table) {
    bool needs = false;
    for (const Condition& condition : row.conditions) needs = needs || (condition.position != 0 && condition.test == Test::ok);
    if (!needs) return false;
  }
  return true;
}
static_assert(every_row_needs_a_usable_value(real_table), "the all-missing shortcut of the real table needs this");

bool real_passes(float value, Test test) {
  // The temperature table never asks for "below 900".
  return test == Test::ok ? value < missing_real_from : test == Test::miss && value >= missing_real_from;
}

bool humidity_passes(int value, Test test) {
  switch (test) {
    case Test::ok: return value >= humidity_usable_from && value <= humidity_usable_up_to;
    case Test::miss: return value >= humidity_missing_from;
    case Test::below_900: return value < humidity_missing_from;
  }
  return false;
}

template <class T, class Passes>
const Row* first_row_holding(const Table& table, const std::array<T, 5>& p, int target, Passes passes) {
  for (const Row& row : table) {
    if (row.target != target) continue;
    bool holds = true;
    for (const Condition& condition : row.conditions) {
      if (condition.position != 0 && !passes(p[condition.position - 1], condition.test)) holds = false;
    }
    if (holds) return &row;
  }
  return nullptr;
}

// The weighted sum in float, terms in position order, then the division.
float weighted_real(const std::array<float, 5>& p, const Row& row) {
  float sum = 0.0f;
  bool first = true;
  for (int i = 0; i < 5; ++i) {
    if (row.weights[i] == 0) continue;
    const float term = static_cast<float>(row.weights[i]) * p[i];
    sum = first ? term : sum + term;
    first = false;
  }
  return sum / static_cast<float>(row.divisor);
}

// The integer quotient of the weighted sum (truncated toward zero).
int weighted_integer(const std::array<int, 5>& p, const Row& row) {
  long long sum = 0;
  for (int i = 0; i < 5; ++i) sum += static_cast<long long>(row.weights[i]) * p[i];
  return static_cast<int>(sum / row.divisor);
}

template <class T>
std::array<T, 5> values_at(const Window& window, T IntermediateRecord::*member) {
  std::array<T, 5> values{};
  for (int i = 0; i < 5; ++i) values[i] = window[i].*member;
  return values;
}

const IntermediateRecord& at(const Window& window, int position) { return window[position - 1]; }

// The real-valued table for one element; a pointer to the row that gave the value.
std::optional<float> fill_from_real_table(const Window& window, int target, float IntermediateRecord::*member,
                                          const Row** used_row) {
  const std::array<float, 5> p = values_at(window, member);
  if (p[target - 1] < missing_real_from) return std::nullopt;
  // Every row asks for a usable value somewhere (see every_row_needs_a_usable_value),
  // so a window without one, such as pressure that an input never gives, holds no row.
  bool any_usable = false;
  for (const float value : p) any_usable = any_usable || value < missing_real_from;
  if (!any_usable) return std::nullopt;
  const Row* row = first_row_holding(real_table, p, target, real_passes);
  if (row == nullptr) return std::nullopt;
  *used_row = row;
  return weighted_real(p, *row);
}

}  // namespace

const char* fill_element_name(FillElement element) {
  switch (element) {
    case FillElement::sky_cover: return "SKY COVER";
    case FillElement::ceiling: return "CEILING HT";
    case FillElement::dry_bulb: return "TEMP";
    case FillElement::relative_humidity: return "RH";
    case FillElement::wind_direction: return "WIND DIR";
    case FillElement::wind_speed: return "WIND SPD";
    case FillElement::pressure: return "PRESSURE";
  }
  return "";
}

void adjust_read_record(IntermediateRecord& record) {
  if (record.wind_speed > wind_speed_read_missing_above) record.wind_speed = wind_speed_missing;
  if (is_calm(record.wind_speed)) record.wind_direction = calm_direction;
}

std::optional<int> fill_sky_cover(const Window& window, int target) {
  const IntermediateRecord& own = at(window, target);
  if (own.sky_cover != sky_cover_missing) return std::nullopt;
  if (own.ceiling_code != ceiling_code_missing) {
    return own.ceiling_code <= low_ceiling_code_up_to ? overcast_sky_cover : clear_sky_cover;
  }
  const int source = at(window, source_position[target - 1]).sky_cover;
  if (source != sky_cover_missing) return source;
  return std::nullopt;
}

std::optional<int> fill_ceiling(const Window& window, int target) {
  const IntermediateRecord& own = at(window, target);
  if (own.ceiling_code != ceiling_code_missing) return std::nullopt;
  if (own.sky_cover <= clear_sky_cover_up_to) return ceiling_code_unlimited;
  const int source = at(window, source_position[target - 1]).ceiling_code;
  if (source != ceiling_code_missing) return source;
  return std::nullopt;
}

std::optional<float> fill_dry_bulb(const Window& window, int target) {
  const Row* row = nullptr;
  return fill_from_real_table(window, target, &IntermediateRecord::dry_bulb, &row);
}

std::optional<float> fill_pressure(const Window& window, int target) {
  const Row* row = nullptr;
  const std::optional<float> value = fill_from_real_table(window, target, &IntermediateRecord::pressure, &row);
  if (!value || row->divisor == 1) return value;  // a copy is taken unchanged
  const std::optional<int> rounded = nearest_int(*value);
  if (!rounded) return std::nullopt;  // an interpolation too large for an int is not filled
  return static_cast<float>(*rounded);
}

std::optional<int> fill_relative_humidity(const Window& window, int target) {
  const std::array<int, 5> p = values_at(window, &IntermediateRecord::relative_humidity);
  if (p[target - 1] < humidity_missing_from) return std::nullopt;
  const Row* row = first_row_holding(humidity_table, p, target, humidity_passes);
  if (row == nullptr) return std::nullopt;
  return weighted_integer(p, *row);
}

std::optional<int> fill_wind_direction(const Window& window, int target) {
  if (at(window, target).wind_direction < wind_direction_missing_from) return std::nullopt;
  std::array<int, 4> d{};
  for (int i = 0; i < 4; ++i) {
    d[i] = at(window, direction_order[target - 1][i]).wind_direction;
    if (d[i] >= wind_direction_missing_from) return std::nullopt;
  }
  return wind_direction_mean(d[0], d[1], d[2], d[3]);
}

std::optional<float> fill_wind_speed(const Window& window, int target) {
  if (at(window, target).wind_speed < wind_speed_missing_from) return std::nullopt;
  float sum = 0.0f;
  for (int position = 1; position <= 5; ++position) {
    if (position == target) continue;
    const float speed = at(window, position).wind_speed;
    if (speed >= wind_speed_missing_from) return std::nullopt;
    sum += speed;
  }
  return sum * 0.25f;
}

FilledTarget apply_fill_rules(const Window& window, int target) {
  FilledTarget result{at(window, target), {}};
  IntermediateRecord& out = result.values;
  auto take = [&result](FillElement element, auto value, auto& field) {
    if (!value) return;
    field = *value;
    result.filled[static_cast<int>(element)] = true;
  };
  take(FillElement::sky_cover, fill_sky_cover(window, target), out.sky_cover);
  take(FillElement::ceiling, fill_ceiling(window, target), out.ceiling_code);
  take(FillElement::dry_bulb, fill_dry_bulb(window, target), out.dry_bulb);
  take(FillElement::relative_humidity, fill_relative_humidity(window, target), out.relative_humidity);
  take(FillElement::wind_direction, fill_wind_direction(window, target), out.wind_direction);
  take(FillElement::wind_speed, fill_wind_speed(window, target), out.wind_speed);
  take(FillElement::pressure, fill_pressure(window, target), out.pressure);
  return result;
}

}  // namespace obs
