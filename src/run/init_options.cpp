// Reading the options of --init.
#include "run/init_options.h"

#include <charconv>
#include <functional>
#include <map>
#include <string_view>

namespace obs {

namespace {

template <typename Number>
bool read_number(const std::string& text, Number& value) {
  std::string_view digits = text;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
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

// An option's setter, and what its value must be, for the refusal of one it cannot take.
struct ValuedOption {
  Setter set;
  const char* takes = "";
};

const std::map<std::string, ValuedOption, std::less<>>& valued_options() {
  static const std::map<std::string, ValuedOption, std::less<>> options = {
      {"--tz", {number_into(&InitOptions::time_zone), "whole hours"}},
      {"--lat", {number_into(&InitOptions::latitude), "a number"}},
      {"--lon", {number_into(&InitOptions::longitude), "a number"}},
      {"--elev", {number_into(&InitOptions::elevation), "a number"}},
      {"--city", {text_into(&InitOptions::city), "a text"}},
      {"--state", {text_into(&InitOptions::state), "a text"}},
      {"--cutoff", {number_into(&InitOptions::cutoff), "a whole number of minutes"}},
  };
  return options;
}

}  // namespace

InitParse parse_init_arguments(const std::vector<std::string>& arguments) {
  InitParse parse;
  bool files_only = false;
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    const std::string& argument = arguments[k];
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
      value = arguments[++k];
    } else {
      parse.error = name + " needs a value";
      return parse;
    }
    if (!option->second.set(parse.options, value)) {
      parse.error = name;
      parse.error.append(" takes ").append(option->second.takes).append(", not '").append(value).append("'");
      return parse;
    }
  }
  if (parse.options.files.empty()) parse.error = "--init needs the input files";
  return parse;
}

}  // namespace obs
