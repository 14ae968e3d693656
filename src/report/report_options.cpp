// Reading the command line of samson-report, and its --help text.
#include "report/report_options.h"

#include "records/ascii_text.h"
#include "records/decimal_text.h"

namespace obs::report {

namespace {

// Turns the command line into ReportOptions in one pass from left to right and supplies the usage
// text. Options that take a value draw it from the next argument through a shared index, and the
// one argument that is not an option becomes the unfilled file. Whatever does not fit is thrown as
// a UsageError, and nothing is opened or checked on disk here.
double parse_threshold(const std::string& text) {
  const std::optional<double> value = decimal_double(trim_left_white_space(text));
  // Written as a negated range test so that a NaN, for which both comparisons are false, is
  // refused as well. The ends 0 and 100 are accepted.
  if (!value || !(*value >= 0 && *value <= 100))
    throw UsageError("--threshold takes a percentage from 0 to 100, not \"" + text + "\"");
  return *value;
}

}  // namespace

ReportOptions parse_report_options(const std::vector<std::string>& arguments) {
  ReportOptions options;
  bool have_unfilled = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Moves the loop's own index on, so the value is not looked at again as an argument. With
    // --filled b.sam a.sam, i goes from 0 to 1 to fetch b.sam, and the loop then steps to 2, where
    // a.sam becomes the unfilled file.
    auto value = [&]() -> const std::string& {
      // Tested before i moves, so the message can name the option that came last. The value itself
      // is not examined: --log --csv takes "--csv" as the log's name and leaves CSV off.
      if (i + 1 >= arguments.size()) throw UsageError(argument + " needs a value");
      return arguments[++i];
    };
    // The order of the tests matters: the known options come before the test for a leading dash,
    // which refuses everything else of that form. A single "-" is only one character long and so
    // counts as a file name. When an option is repeated, the later value replaces the earlier one.
    if (argument == "--help" || argument == "-h") options.help = true;
    else if (argument == "--version") options.version = true;
    else if (argument == "--csv") options.csv = true;
    else if (argument == "--filled") options.filled = value();
    else if (argument == "--log") options.log = value();
    else if (argument == "--svg") options.svg = value();
    else if (argument == "--threshold") options.threshold = parse_threshold(value());
    else if (argument.size() > 1 && argument[0] == '-') throw UsageError("unknown option " + argument);
    else if (have_unfilled) throw UsageError("one unfilled SAMSON file only; \"" + argument + "\" is one too many");
    else {
      options.unfilled = argument;
      have_unfilled = true;
    }
  }
  // Checked after the loop, since the file may stand before or after the options. --help and
  // --version lift the need for a file, but they do not end the loop, so a wrong argument
  // elsewhere on the line still throws.
  if (!have_unfilled && !options.help && !options.version) throw UsageError("name the unfilled SAMSON file");
  return options;
}

std::vector<std::string> help_text() {
  // One string per output line, with "" for an empty line. The text restates rules that the code
  // holds elsewhere, such as the judged elements of counted_elements, the variable direction 990,
  // the cutting of percentages and the share being taken of all hours in a period, so a change to
  // one of them needs a change here too.
  return {
      "Usage: samson-report [options] UNFILLED",
      "",
      "Reports how complete the hourly data of one station's SAMSON files are: is",
      "the station's data good enough for a model run? UNFILLED is the unfilled",
      "SAMSON file of a conversion (before gap filling).",
      "",
      "Options:",
      "  --filled FILE    the matching filled SAMSON file: adds the percentages after filling",
      "  --log FILE       the insertion log of the conversion (the unfilled file's name with",
      "                   its last four characters replaced by \".msg\"): adds the values filled",
      "  --threshold N    the percentage of valid hours each quarter needs (default 90)",
      "  --csv            write the report as comma-separated values instead of text",
      "  --svg FILE       also write a calendar heat map to FILE (SVG, opens in any browser)",
      "  --help           show this text",
      "  --version        show the version",
      "",
      "What is counted:",
      "  The period runs from the earliest to the latest hour of the unfilled file's data",
      "  lines (two-digit years 60-99 are 1960-1999, 00-59 are 2000-2059; hour 24 is the last",
      "  hour of its day). Hours in a period are its calendar hours within that span;",
      "  hours present are those that have a data line. Every percentage is the number of",
      "  valid hours divided by the hours in the period, so an hour without a data line",
      "  counts as missing. Percentages are cut, not rounded, to one decimal.",
      "  A value is valid unless it carries its field's missing code: 9999. for the",
      "  temperature, 999 for wind direction and relative humidity, 99.9 for wind speed,",
      "  99 for sky cover, 9999 for pressure; a value written as asterisks is not valid.",
      "  A calm (direction 0) is valid; a variable wind direction (990) is not, as gap filling",
      "  treats it as missing. WIND counts hours with both direction and speed valid.",
      "  Periods are calendar quarters (Q1 January-March, ..., Q4 October-December), months",
      "  and the whole period; a quarter or month the period covers only in part is marked",
      "  \"*\" (in CSV: partial yes) and counted over the hours it covers.",
      "  When a data line repeats the hour of an earlier line, the earlier line counts.",
      "",
      "Verdict:",
      "  Counted before filling. A quarter passes for an element when at least N % of its",
      "  hours are valid; the whole period passes when every quarter passes for WDIR, WSPD,",
      "  TEMP, SKY and WIND. RH and PRES are shown but not judged. Failing quarters are named.",
      "",
      "Also shown, before filling: the longest run of missing hours per element with its",
      "first and last hour, and the hours of the day (1-24) most often missing.",
      "",
      "Heat map (--svg): one block per calendar year, days across and hours (LST) down, with",
      "a panel of complete hours (valid wind direction, wind speed, temperature and sky",
      "cover) and one per element: temperature, dew point, humidity, wind, pressure, sky",
      "cover and ceiling. Red: missing and not filled (or no filled file was given); amber:",
      "filled in pass 2; pale green: valid before filling; grey hatching: outside the file's",
      "period. The legend and each panel's heading give the counts.",
      "",
      "Exit status: 0 report written (whatever the verdict); 1 an output file could not be",
      "written; 2 bad input (the message names the file and line) or a bad command line.",
  };
}

}  // namespace obs::report
