// Abbreviated DATSAV3 records: the line's tokens in layout A or B (chosen by the
// marker token) or in the heading's current layout, decoded into the observation.
#include "parsers/abbreviated/abbreviated_record.h"

#include <array>
#include <string>
#include <type_traits>
#include <utility>

#include "derived/missing_values.h"
#include "derived/unit_conversions.h"
#include "parsers/element_ranges.h"
#include "parsers/parser_text.h"
#include "records/fixed_width.h"
#include "records/decimal_text.h"
#include "records/free_format.h"
#include "records/plain_values.h"

namespace obs {
namespace {

constexpr std::size_t token_count = layout_values_read;
using Tokens = std::array<std::string, token_count>;        // values read by the free-format rules
using TokenTexts = std::array<std::string_view, token_count>;  // the texts that are decoded

// Characters kept of each token; a longer value keeps its leftmost ones.
constexpr std::array<int, token_count> token_width = {
    6, 6, 12, 3, 3, 6, 3, 3, 6, 6, 6, 6, 6, 6, 6, 6, 4, 4, 6, 6, 6, 6,
};

// Tokens by their 1-based number in the record; the layout tokens from 17 on
// are picked in layout_texts.
constexpr std::size_t timestamp_token = 3;
constexpr std::size_t wind_direction_token = 4;
constexpr std::size_t wind_speed_token = 5;
constexpr std::size_t ceiling_token = 7;
constexpr std::size_t sky_cover_token = 8;
constexpr std::size_t layout_marker_token = 16;

constexpr float millibars_to_inches = 0.02953f;

template <std::size_t... I>
ListStatus read_tokens(ListReader& reader, Tokens& tokens, std::index_sequence<I...>) {
  return reader.read({ListItem::text(tokens[I], token_width[I])...});
}

// Token `number` cut to its width; tokens read by the free-format rules are no wider.
std::string_view token(const TokenTexts& tokens, std::size_t number) {
  return tokens[number - 1].substr(0, static_cast<std::size_t>(token_width[number - 1]));
}

// A missing-value marker: a run of `stars` asterisks.
bool is_marker(std::string_view text, std::size_t stars) {
  const std::string_view value = trim_right(text);
  return value.size() == stars && value.find_first_not_of('*') == std::string_view::npos;
}

bool all_asterisks(std::string_view text) {
  const std::string_view value = trim_right(text);
  return !value.empty() && value.find_first_not_of('*') == std::string_view::npos;
}

// The numbers inside tokens follow the free-format reading rules. A token that
// is a plain integer or decimal, as nearly all are, is converted directly, as
// the free-format reader would convert it; any other goes through the reader.
template <class T>
bool read_number(std::string_view text, T& value) {
  const std::string_view plain = trim_right(text);
  if constexpr (std::is_same_v<T, int>) {
    if (read_plain_integer(plain, value)) return true;
  } else {
    if (read_plain_decimal(plain, 0, value)) return true;
  }
  ListReader reader(text);
  if constexpr (std::is_same_v<T, int>) {
    return reader.read({ListItem::integer(value)}) == ListStatus::ok;
  } else {
    return reader.read({ListItem::real(value)}) == ListStatus::ok;
  }
}

// The texts that carry temperature, dew point and pressure in one layout,
// and the three pressures the record carries, whichever is taken.
struct LayoutTexts {
  std::string_view temperature;
  std::string_view dew_point;
  std::string_view pressure;
  std::string_view sea_level_pressure;
  std::string_view altimeter_setting;
  std::string_view station_pressure;
};

// SLP, ALT and STP follow TEMP and DEWP.
LayoutTexts layout_texts(const TokenTexts& tokens, AbbreviatedLayout layout, bool sea_level_switch) {
  const std::size_t first = layout == AbbreviatedLayout::a ? 17 : 18;
  const std::string_view sea_level = token(tokens, first + 2);
  const std::string_view station = token(tokens, first + 4);
  return {token(tokens, first), token(tokens, first + 1), sea_level_switch ? sea_level : station,
          sea_level,            token(tokens, first + 3), station};
}

// The element tokens of a current-layout record, kept as wide as in layouts A
// and B. An element whose label the heading lacks holds its missing marker.
struct ElementTokens {
  std::string temperature;
  std::string dew_point;
  std::string sea_level_pressure;
  std::string station_pressure;
  std::string altimeter_setting;
  std::string skipped;  // every other value past the fixed ones, kept empty

  explicit ElementTokens(const HeadingColumns& columns)
      : temperature(4, columns.temperature == 0 ? '*' : ' '),
        dew_point(4, columns.dew_point == 0 ? '*' : ' '),
        sea_level_pressure(6, columns.sea_level_pressure == 0 ? '*' : ' '),
        station_pressure(6, columns.station_pressure == 0 ? '*' : ' '),
        altimeter_setting(6, columns.altimeter_setting == 0 ? '*' : ' ') {}
};

LayoutTexts current_layout_texts(const ElementTokens& elements, bool sea_level_switch) {
  return {elements.temperature,        elements.dew_point,
          sea_level_switch ? elements.sea_level_pressure : elements.station_pressure,
          elements.sea_level_pressure, elements.altimeter_setting,
          elements.station_pressure};
}

// A token that holds a value: neither its missing marker nor blank (a value
// past a short line's end).
bool holds_value(std::string_view text) { return !trim_right(text).empty() && !all_asterisks(text); }

RecordPressures carried_pressures(const LayoutTexts& texts) {
  return {holds_value(texts.station_pressure), holds_value(texts.sea_level_pressure),
          holds_value(texts.altimeter_setting)};
}

// Where value `number` of a current-layout record goes.
ListItem current_item(Tokens& tokens, ElementTokens& elements, const HeadingColumns& columns, int number) {
  if (number <= fixed_leading_values) {
    const auto k = static_cast<std::size_t>(number - 1);
    return ListItem::text(tokens[k], token_width[k]);
  }
  if (number == columns.temperature) return ListItem::text(elements.temperature, 4);
  if (number == columns.dew_point) return ListItem::text(elements.dew_point, 4);
  if (number == columns.sea_level_pressure) return ListItem::text(elements.sea_level_pressure, 6);
  if (number == columns.station_pressure) return ListItem::text(elements.station_pressure, 6);
  if (number == columns.altimeter_setting) return ListItem::text(elements.altimeter_setting, 6);
  return ListItem::text(elements.skipped, 0);
}

template <std::size_t... I>
ListStatus read_current_tokens(ListReader& reader, Tokens& tokens, ElementTokens& elements,
                               const HeadingColumns& columns, std::index_sequence<I...>) {
  const std::array<ListItem, sizeof...(I)> items = {current_item(tokens, elements, columns, I + 1)...};
  return reader.read(items.data(), static_cast<std::size_t>(columns.values_needed));
}

DecodeStatus read_status(ListStatus status) {
  switch (status) {
    case ListStatus::ok: return DecodeStatus::ok;
    case ListStatus::end_of_data: return DecodeStatus::too_few_values;
    case ListStatus::conversion_error: break;
  }
  return DecodeStatus::conversion_error;
}

// Sky cover in tenths for a cover code; -1 for a code outside the table.
int sky_cover_of(std::string_view code) {
  struct Entry {
    std::string_view code;
    int tenths;
  };
  static constexpr std::array<Entry, 7> table = {{
      {"***", sky_cover_missing}, {"CLR", 0}, {"SCT", 3}, {"BKN", 7}, {"POB", 7}, {"OVC", 10}, {"OBS", 10},
  }};
  for (const Entry& entry : table) {
    if (blank_padded_equal(code, entry.code)) return entry.tenths;
  }
  return -1;
}

// The ceiling token as the free-format reader holds it: blank-padded to its 3 characters.
std::array<char, 3> padded_ceiling(std::string_view text) {
  std::array<char, 3> padded = {' ', ' ', ' '};
  for (std::size_t k = 0; k < text.size() && k < padded.size(); ++k) padded[k] = text[k];
  return padded;
}

std::string_view ceiling_of(std::string_view text) {
  if (text == "***") return observed_ceiling_missing;
  if (text == "722") return observed_ceiling_none;
  return text;
}

// Fast path of decode_time: a full timestamp whose ten last characters are
// digits, each pair of which reads as its plain value in either blank mode.
bool decode_digit_time(std::string_view stamp, Observation& obs) {
  if (stamp.size() != 12) return false;
  for (std::size_t k = 2; k < 12; ++k) {
    if (stamp[k] < '0' || stamp[k] > '9') return false;
  }
  set_timestamp_time(stamp, obs);
  return true;
}

bool decode_time(std::string_view stamp, Observation& obs) {
  if (decode_digit_time(stamp, obs)) return true;
  auto two_digits = [stamp](int first, int& value) {
    return read_integer_field(columns(stamp, first, 2), 2, BlankMode::zeros, value) == FieldStatus::ok;
  };
  return two_digits(3, obs.year) && two_digits(5, obs.month) && two_digits(7, obs.day) &&
         two_digits(9, obs.hour) && two_digits(11, obs.minute);
}

// A number read outside low to high is its element's missing value, counted
// with its column and the text read.
template <class T>
T within(T value, T low, T high, T missing_value, RecordOutOfRange& out_of_range, std::string_view column,
         std::string_view text) {
  if (value >= low && value <= high) return value;
  out_of_range.add(column, text);
  return missing_value;
}

bool decode_wind(const TokenTexts& tokens, Observation& obs, RecordOutOfRange& out_of_range) {
  const std::string_view direction = token(tokens, wind_direction_token);
  if (is_marker(direction, 3)) {
    obs.wind_direction = wind_direction_missing;
  } else if (!read_number(direction, obs.wind_direction)) {
    return false;
  } else if (obs.wind_direction != element_range::variable_direction) {
    obs.wind_direction = within(obs.wind_direction, element_range::lowest_direction, element_range::highest_direction,
                                wind_direction_missing, out_of_range, "DIR", direction);
  }
  const std::string_view speed = token(tokens, wind_speed_token);
  if (all_asterisks(speed)) {
    obs.wind_speed = observed_wind_speed_missing;
    return true;
  }
  float value = 0.0f;
  if (!read_number(speed, value)) return false;
  value = within(value, element_range::lowest_speed, element_range::highest_speed_miles_per_hour,
                 observed_wind_speed_missing, out_of_range, "SPD", speed);
  obs.wind_speed = value == observed_wind_speed_missing ? value : value * knots_in_a_mile_per_hour;
  return true;
}

// A temperature or dew point in degrees Fahrenheit.
// `column` names it in the heading, TEMP or DEWP.
bool decode_temperature(std::string_view text, std::string_view column, float& fahrenheit,
                        RecordOutOfRange& out_of_range) {
  if (is_marker(text, 4)) {
    fahrenheit = observed_temperature_missing;
    return true;
  }
  if (!read_number(text, fahrenheit)) return false;
  fahrenheit = within(fahrenheit, element_range::lowest_temperature_fahrenheit,
                      element_range::highest_temperature_fahrenheit, observed_temperature_missing, out_of_range,
                      column, text);
  return true;
}

bool decode_layout_values(const LayoutTexts& texts, bool sea_level_switch, Observation& obs,
                          RecordOutOfRange& out_of_range) {
  if (!decode_temperature(texts.temperature, "TEMP", obs.dry_bulb, out_of_range) ||
      !decode_temperature(texts.dew_point, "DEWP", obs.dew_point, out_of_range)) {
    return false;
  }
  if (obs.dew_point != observed_temperature_missing && obs.dry_bulb != observed_temperature_missing &&
      obs.dew_point > obs.dry_bulb + element_range::highest_dew_point_excess_fahrenheit) {
    obs.dew_point = observed_temperature_missing;  // a dew point well above the dry bulb cannot be
    out_of_range.add("DEWP", texts.dew_point);
  }
  if (is_marker(texts.pressure, 6)) {
    obs.pressure = observed_pressure_missing;
    return true;
  }
  float millibars = 0.0f;
  if (!read_number(texts.pressure, millibars)) return false;
  millibars = sea_level_switch ? within(millibars, element_range::lowest_sea_level_pressure_hpa,
                                        element_range::highest_sea_level_pressure_hpa, observed_pressure_missing,
                                        out_of_range, "SLP", texts.pressure)
                               : within(millibars, element_range::lowest_station_pressure_hpa,
                                        element_range::highest_station_pressure_hpa, observed_pressure_missing,
                                        out_of_range, "STP", texts.pressure);
  obs.pressure = millibars == observed_pressure_missing ? millibars : millibars * millibars_to_inches;
  return true;
}

void write_format_messages(const MessageSinks& messages) {
  FreeFormatWriter().text(" There is a fatal problem with the file format").write(messages.error_file);
  FreeFormatWriter().text(" there is a fatal problem with the file format").write(messages.console);
}

void write_sky_cover_messages(const Observation& obs, RecordSink& sink) {
  FreeFormatWriter().text(" Invalid sky cover code for Abbreviated DATSAV3 format. ").write(sink);
  FreeFormatWriter()
      .text(" Error occured at year-month-day-hour-minute: ")
      .integer(obs.year)
      .integer(obs.month)
      .integer(obs.day)
      .integer(obs.hour)
      .integer(obs.minute)
      .write(sink);
  FreeFormatWriter().text(" Program is ending.").write(sink);
}

// The layout of a record: A when its marker token is one character long, B
// when two; otherwise the layout that an earlier record chose.
AbbreviatedLayout choose_layout(std::string_view layout_marker, AbbreviatedLayout remembered) {
  switch (trim_right(layout_marker).size()) {
    case 1: return AbbreviatedLayout::a;
    case 2: return AbbreviatedLayout::b;
    default: return remembered;
  }
}

// Date, time, wind, ceiling, sky cover and the layout's elements, into obs
// only when the whole record decodes.
DecodeStatus decode_elements(const TokenTexts& tokens, const LayoutTexts& texts, bool sea_level_switch,
                             Observation& obs, const MessageSinks& messages, RecordOutOfRange& out_of_range,
                             RecordPressures* pressures) {
  Observation decoded = obs;
  RecordOutOfRange outside;
  if (!decode_time(token(tokens, timestamp_token), decoded) || !decode_wind(tokens, decoded, outside)) {
    return DecodeStatus::conversion_error;
  }
  const std::array<char, 3> ceiling = padded_ceiling(token(tokens, ceiling_token));
  decoded.ceiling_text = ceiling_of(std::string_view(ceiling.data(), ceiling.size()));
  const int sky_cover = sky_cover_of(token(tokens, sky_cover_token));
  if (sky_cover < 0) {
    write_sky_cover_messages(decoded, messages.error_file);
    write_sky_cover_messages(decoded, messages.console);
    return DecodeStatus::invalid_sky_cover;
  }
  decoded.sky_cover = sky_cover;
  if (!decode_layout_values(texts, sea_level_switch, decoded, outside)) return DecodeStatus::conversion_error;
  decoded.precipitation = observed_precipitation_missing;  // the record carries neither precipitation
  decoded.relative_humidity = humidity_missing;            // nor relative humidity
  obs = decoded;
  out_of_range = std::move(outside);
  if (pressures != nullptr) *pressures = carried_pressures(texts);
  return DecodeStatus::ok;
}

// A null value leaves its token as it is: blanks of the token's width.
void blank_tokens(Tokens& tokens) {
  for (std::size_t k = 0; k < token_count; ++k) tokens[k].assign(static_cast<std::size_t>(token_width[k]), ' ');
}

// The decoder's views of the tokens read by the general rules.
void view_tokens(const Tokens& tokens, TokenTexts& texts) {
  for (std::size_t k = 0; k < token_count; ++k) texts[k] = tokens[k];
}

// A layout A or B record from its 22 token texts.
DecodeStatus decode_layout_record(const TokenTexts& texts, bool sea_level_switch, AbbreviatedState& state,
                                  Observation& obs, const MessageSinks& messages, RecordOutOfRange& out_of_range,
                                  RecordPressures* pressures) {
  state.layout = choose_layout(token(texts, layout_marker_token), state.layout);
  if (state.layout == AbbreviatedLayout::unset) {
    write_format_messages(messages);
    return DecodeStatus::no_layout;
  }
  return decode_elements(texts, layout_texts(texts, state.layout, sea_level_switch), sea_level_switch, obs, messages,
                         out_of_range, pressures);
}

// A layout A or B record read by the free-format rules into tokens.
DecodeStatus decode_general_layout(std::string_view line, bool sea_level_switch, AbbreviatedState& state,
                                   Observation& obs, const MessageSinks& messages, RecordOutOfRange& out_of_range,
                                   RecordPressures* pressures) {
  Tokens tokens;
  blank_tokens(tokens);
  ListReader reader(line);
  const DecodeStatus read = read_status(read_tokens(reader, tokens, std::make_index_sequence<token_count>()));
  if (read != DecodeStatus::ok) return read;
  TokenTexts texts;
  view_tokens(tokens, texts);
  return decode_layout_record(texts, sea_level_switch, state, obs, messages, out_of_range, pressures);
}

// A current-layout record: the fixed tokens and the element columns its heading names.
DecodeStatus decode_current_layout(std::string_view line, bool sea_level_switch, const AbbreviatedState& state,
                                   Observation& obs, const MessageSinks& messages, RecordOutOfRange& out_of_range,
                                   RecordPressures* pressures) {
  Tokens tokens;
  blank_tokens(tokens);
  ElementTokens elements(state.columns);
  ListReader reader(line);
  const DecodeStatus read = read_status(read_current_tokens(
      reader, tokens, elements, state.columns, std::make_index_sequence<most_line_values>()));
  if (read != DecodeStatus::ok) return read;
  TokenTexts texts;
  view_tokens(tokens, texts);
  return decode_elements(texts, current_layout_texts(elements, sea_level_switch), sea_level_switch, obs, messages,
                         out_of_range, pressures);
}

}  // namespace

void keep_abbreviated_heading(std::string_view heading, AbbreviatedState& state) {
  state.heading.assign(heading);
  state.columns = read_abbreviated_heading(heading);
}

// Layouts A and B. Fast path: a line of plain values (see split_plain_values)
// gives its tokens as views into the line, cut to their widths where they are
// decoded but not blank-padded, which decodes alike: numbers and markers are
// read without trailing blanks, timestamp columns past a token's end read as
// blanks, and the ceiling is padded where it is kept. Any other line is read
// by the free-format rules into tokens.
DecodeStatus decode_abbreviated(std::string_view line, bool sea_level_switch, AbbreviatedState& state,
                                Observation& obs, const MessageSinks& messages, RecordOutOfRange& out_of_range,
                                RecordPressures* pressures) {
  out_of_range = {};
  if (state.columns.current_layout) {
    return decode_current_layout(line, sea_level_switch, state, obs, messages, out_of_range, pressures);
  }
  TokenTexts texts;
  std::size_t count = 0;
  if (!split_plain_values(line, texts.data(), token_count, count)) {
    return decode_general_layout(line, sea_level_switch, state, obs, messages, out_of_range, pressures);
  }
  if (count < token_count) return DecodeStatus::too_few_values;  // the line ends first
  return decode_layout_record(texts, sea_level_switch, state, obs, messages, out_of_range, pressures);
}

DecodeStatus decode_abbreviated(std::string_view line, bool sea_level_switch, AbbreviatedState& state,
                                Observation& obs, const MessageSinks& messages) {
  RecordOutOfRange out_of_range;
  return decode_abbreviated(line, sea_level_switch, state, obs, messages, out_of_range, nullptr);
}

}  // namespace obs
