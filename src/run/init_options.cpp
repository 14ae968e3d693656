// Reading the options of --init.
#include "run/init_options.h"

#include <charconv>
#include <functional>
#include <map>
#include <string_view>

namespace obs {

namespace {

// Turns the arguments after --init into InitOptions or one error text. The parser walks them from
// left to right and looks each option up in a table built on first use, whose setters write
// through a pointer to the member they fill. The first bad argument ends the walk, and a repeated
// option overwrites its earlier value.
template <typename Number>
bool read_number(const std::string& text, Number& value) {
  std::string_view digits = text;
  // std::from_chars takes a minus sign but no plus, so "+5" is read as "5".
  if (digits.starts_with('+')) digits.remove_prefix(1);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The number must use up the whole text: "5.5" for an int stops at the point and fails, as does
  // a value out of range.
  return error == std::errc() && end == digits.data() + digits.size() && !digits.empty();
}

using Setter = std::function<bool(InitOptions&, const std::string&)>;

template <typename Number>
Setter number_into(std::optional<Number> InitOptions::*field) {
  return [field](InitOptions& options, const std::string& text) {
    Number value{};
    if (!read_number(text, value)) return false;
    options.*field = value;
    return true;
  };
}

Setter text_into(std::optional<std::string> InitOptions::*field) {
  return [field](InitOptions& options, const std::string& text) {
    options.*field = text;
    return true;
  };
}

const std::map<std::string, Setter, std::less<>>& valued_options() {
  static const std::map<std::string, Setter, std::less<>> options = {
      {"--tz", number_into(&InitOptions::time_zone)},    {"--lat", number_into(&InitOptions::latitude)},
      {"--lon", number_into(&InitOptions::longitude)},   {"--elev", number_into(&InitOptions::elevation)},
      {"--city", text_into(&InitOptions::city)},         {"--state", text_into(&InitOptions::state)},
      {"--cutoff", number_into(&InitOptions::cutoff)},
  };
  return options;
}

}  // namespace

InitParse parse_init_arguments(const std::vector<std::string>& arguments) {
  InitParse parse;
  bool files_only = false;
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    const std::string& argument = arguments[k];
    // A single dash does not make an option, so "-6" standing alone is a file name.
    if (files_only || !argument.starts_with("--")) {
      parse.options.files.push_back(argument);
      continue;
    }
    if (argument == "--") {
      files_only = true;
      continue;
    }
    if (argument == "--force") {
      parse.options.force = true;
      continue;
    }
    const std::size_t equals = argument.find('=');
    // Without an equals sign, find gives npos and substr then takes the whole argument as the
    // name.
    const std::string name = argument.substr(0, equals);
    const auto option = valued_options().find(name);
    if (option == valued_options().end()) {
      parse.error = "unrecognised option '" + argument + "' for --init";
      return parse;
    }
    std::string value;
    if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else if (k + 1 < arguments.size()) {
      // The next argument is the value whatever it starts with, which lets "--tz -6" work;
      // advancing k keeps it from being read again as a file.
      value = arguments[++k];
    } else {
      parse.error = name + " needs a value";
      return parse;
    }
    if (!option->second(parse.options, value)) {
      parse.error = name;
      parse.error.append(" takes a number, not '").append(value).append("'");
      return parse;
    }
  }
  if (parse.options.files.empty()) parse.error = "--init needs the input files";
  return parse;
}

}  // namespace obs
