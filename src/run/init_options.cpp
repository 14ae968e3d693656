// Reading the options of --init.
#include "run/init_options.h"
#include "records/decimal_text.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace obs {

namespace {

// A number as it stands in the text: a whole number, or a decimal one.
bool read_number(const std::string& text, int& value) { return read_plain_integer(text, value); }

bool read_number(const std::string& text, float& value) {
  const std::optional<float> number = decimal_float(text);
  if (number) value = *number;
  return number.has_value();
}

// The first control character of a text (a line feed, a tab, DEL), or none:
// FILELIST.INP holds a value a line, as printable text.
std::optional<unsigned char> control_character(std::string_view text) {
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 || code == 0x7F) return code;
  }
  return std::nullopt;
}

std::string control_character_refusal(const std::string& what, unsigned char code) {
  return what + " holds a control character (code " + std::to_string(code) +
         "); FILELIST.INP takes printable text, one value a line";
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
      {"--station", {number_into(&InitOptions::station), "a whole number"}},
  };
  return options;
}

// Why a file name cannot be listed, or nothing.
std::string file_name_refusal(const std::string& name) {
  if (const std::optional<unsigned char> code = control_character(name)) {
    std::string shown = name;  // printable, for the one line
    std::replace_if(shown.begin(), shown.end(), [](char c) { return control_character({&c, 1}).has_value(); }, '?');
    return control_character_refusal("the file name '" + shown + "'", *code);
  }
  return "";
}

// The reading of the arguments, one at a time; `error` ends it.
struct InitReader {
  const std::vector<std::string>& arguments;
  InitParse parse;
  std::set<std::string, std::less<>> given;  // the options read so far
  bool files_only = false;

  void take_file(const std::string& name) {
    parse.error = file_name_refusal(name);
    parse.options.files.push_back(name);
  }

  // The argument at k, and the value after it when it takes one.
  void take(std::size_t& k) {
    const std::string& argument = arguments[k];
    if (files_only || !argument.starts_with("--")) return take_file(argument);
    if (argument == "--") {
      files_only = true;
      return;
    }
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const auto option = valued_options().find(name);
    const bool flag = name == "--force" || name == "--force-values";
    if (!flag && option == valued_options().end()) {
      parse.error = "unrecognised option '" + argument + "' for --init";
      return;
    }
    if (!given.insert(name).second) {
      parse.error = name + " is given twice";
      return;
    }
    if (flag) {
      (name == "--force" ? parse.options.force : parse.options.force_values) = true;
      return;
    }
    std::string value;
    if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else if (k + 1 < arguments.size()) {
      value = arguments[++k];
    } else {
      parse.error = name + " needs a value";
      return;
    }
    if (const std::optional<unsigned char> code = control_character(value)) {
      parse.error = control_character_refusal(name, *code);
    } else if (!option->second.set(parse.options, value)) {
      parse.error = name;
      parse.error.append(" takes ").append(option->second.takes).append(", not '").append(value).append("'");
    }
  }
};

}  // namespace

InitParse parse_init_arguments(const std::vector<std::string>& arguments) {
  InitReader reader{arguments, {}, {}};
  for (std::size_t k = 0; k < arguments.size() && reader.parse.error.empty(); ++k) reader.take(k);
  if (reader.parse.error.empty() && reader.parse.options.files.empty()) reader.parse.error = "--init needs the input files";
  return reader.parse;
}

}  // namespace obs
