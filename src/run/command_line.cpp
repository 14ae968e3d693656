// Classifying the command line and the texts of --help, --version and the
// usage message.
#include "run/command_line.h"

#include <optional>
#include <vector>

#include "formats/input_formats.h"
#include "run/control_checks.h"
#include "run/control_file.h"
#include "run/period_option.h"

namespace obs {

namespace {

// Turns the argument list into a CommandLineAction and carries none of it out.
// classify_command_line looks at the first argument for --init, --list-files, --help and
// --version; anything else goes to RunOptionReader, which takes one option at a time until the
// arguments end or one is refused. Refusals travel as ordinary actions with status 2 and their
// message in err, so nothing is thrown here for a bad argument. help_text joins fixed paragraphs
// with lines built from the format, pressure and control value functions.
constexpr std::string_view usage_line =
    "Usage: obs2samson [--from YYYY-MM-DD] [--to YYYY-MM-DD]\n"
    "       obs2samson --init [--tz H] [--lat D --lon D --elev M]\n"
    "                  [--city C] [--state S] [--cutoff N] [--station N]\n"
    "                  [--force] [--force-values] FILE...\n"
    "       obs2samson --help | --version\n";

// Prints nothing itself: it stores the status and both texts in an action for the caller.
CommandLineAction print(int status, std::string out, std::string err) {
  CommandLineAction action;
  action.mode = CommandLineAction::Mode::print_and_exit;
  action.status = status;
  action.out = std::move(out);
  action.err = std::move(err);
  return action;
}

// For a command line of the wrong shape, where the usage lines help. A bad day in a well-formed
// option goes through refuse_value instead, which leaves them out.
CommandLineAction refuse(const std::string& reason) {
  std::string err = "obs2samson: " + reason + "\n";
  err += usage_line;
  err += "Run it in the folder that holds FILELIST.INP.\n"
         "Try 'obs2samson --help' for more information.\n";
  return print(2, "", err);
}

// What a control value may be when it has no range of numbers or letters.
std::string allowed_beyond_ranges(int position) {
  // Positions count from 1, as in the control record. control_values_help asks here only when
  // control_value_allowed returns an empty text, so a position that has a range never reaches this
  // switch.
  switch (position) {
    case 1: return "a name, quoted if it has a blank, comma or /";
    case 2: return "a name, as value 1";
    case 12: return "a format keyword (above)";
    case 13: return "a pressure keyword (above)";
    case 14:
      // The limits come from the constants, so the text follows a change to them. A lowest cutoff
      // of 40 would give "1-39 count as 40".
      return "0, or " + std::to_string(lowest_moving_cutoff) + " to " + std::to_string(highest_moving_cutoff) +
             "; 1-" + std::to_string(lowest_moving_cutoff - 1) + " count as " +
             std::to_string(lowest_moving_cutoff) + ", others as 0";
    default: return "";
  }
}

// One line per control value, in the order of the control record.
std::string control_values_help() {
  // Width of the meaning column in characters. A longer meaning would be cut off by the resize
  // below, so widen this when adding one.
  constexpr std::size_t meaning_width = 27;
  std::string text = "Control values, line 1 of FILELIST.INP, in this order:\n";
  for (int position = 1; position <= control_value_count; ++position) {
    std::string allowed = control_value_allowed(position);
    if (allowed.empty()) allowed = allowed_beyond_ranges(position);
    // One blank more before a single digit keeps the numbers right-aligned; either way the prefix
    // is 6 characters long.
    std::string line = (position < 10 ? "   " : "  ") + std::to_string(position) + "  ";
    line += control_value_meaning(position);
    // 6 is the prefix built above, so the allowed values start after 33 characters on each line.
    line.resize(6 + meaning_width, ' ');
    text += line + allowed + "\n";
  }
  return text;
}

// A refused option value: one line, nothing else.
CommandLineAction refuse_value(const std::string& reason) { return print(2, "", "obs2samson: " + reason + "\n"); }

// The options of a run: --from and --to, each with its day as the next
// argument or after "=".
struct RunOptionReader {
  // Empty until the option is read. take_day also uses this to notice an option given twice, so do
  // not preset a default day here.
  std::optional<CalendarDay> from;
  std::optional<CalendarDay> to;
  // Plain switch: giving the option again changes nothing and is not refused.
  bool skip_damaged = false;
  // Once set, it ends the loop in classify_command_line, so the first problem found is the one the
  // user sees.
  std::optional<CommandLineAction> refusal;

  // Reads the option at argv[i]; moves i past its value.
  void read(int argc, const char* const* argv, int& i) {
    // A null entry becomes an empty argument, which matches no option and is refused as
    // unrecognised.
    const std::string_view argument = argv[i] ? argv[i] : "";
    if (argument == "--skip-damaged") {
      skip_damaged = true;
      return;
    }
    // Each name is paired with the address of its day, so both options share one path and take_day
    // writes straight into the right member.
    for (auto [name, day] : {std::pair{std::string_view("--from"), &from}, std::pair{std::string_view("--to"), &to}}) {
      std::string_view value;
      if (argument == name) {
        // Moving i here keeps the caller's loop from reading the day as an option. Whatever
        // follows is taken as the value, even another option name. With nothing after it, value
        // stays empty and take_day refuses it.
        if (i + 1 < argc && argv[i + 1]) value = argv[++i];
      } else if (argument.starts_with(name) && argument.size() > name.size() && argument[name.size()] == '=') {
        // For "--from=2001-01-01" the name has 6 characters, so the "=" is at index 6 and the day
        // starts at 7. The test for "=" keeps a longer word such as "--fromage" from matching; it
        // falls through to the refusal at the end.
        value = argument.substr(name.size() + 1);
      } else {
        continue;
      }
      take_day(name, value, *day);
      return;
    }
    refusal = refuse("unrecognised argument '" + std::string(argument) + "'");
  }

  // The checks run in this order: no value, option already given, then the day itself. A second
  // --from is therefore refused as given twice whatever day it names, and day is set only by a
  // reading that succeeded.
  void take_day(std::string_view name, std::string_view value, std::optional<CalendarDay>& day) {
    const std::string option(name);
    if (value.empty()) {
      refusal = refuse_value(option + " needs a day of the form YYYY-MM-DD");
    } else if (day) {
      refusal = refuse_value(option + " is given twice");
    } else if (const DayReading reading = read_period_day(value); reading.day) {
      day = reading.day;
    } else {
      refusal = refuse_value(option + " " + std::string(value) + " " + reading.problem);
    }
  }
};

}  // namespace

// The part of --help on --init.
std::string init_help_text() {
  // Starts with an empty line because help_text appends it directly after the run options.
  return
      "\n"
      "obs2samson --init [options] FILE... writes FILELIST.INP in the working\n"
      "directory for the listed files, prints it with where each value came from,\n"
      "and converts nothing: the format keyword from the files' content, the\n"
      "station number (the WBAN number, else the last five digits of the USAF\n"
      "number), the position (ISD control sections, LCD LATITUDE, LONGITUDE and\n"
      "ELEVATION, QCLCD heading lines, else NOAA's station list shipped with the\n"
      "program) rounded to the minute, the time zone of LCD files from their\n"
      "METAR times against DATE, city and state from the LCD NAME or the QCLCD\n"
      "Station Location, else the station list, the pressure keyword by what the\n"
      "reports hold, the minute cutoff that gives the most hours a routine report,\n"
      "output names from the station and the years, the files in calendar order.\n"
      "Files of two stations, and options that contradict the files, are refused.\n"
      "  --tz H             time zone, whole hours (ISD, QCLCD and abbreviated files\n"
      "                     need it: they hold no time zone)\n"
      "  --lat D --lon D    position in decimal degrees, negative for S and W, and\n"
      "  --elev M           elevation in metres, for files that hold none\n"
      "  --city C --state S instead of the files' or the station list's name\n"
      "  --cutoff N         minute cutoff, 0 or 40 to 59\n"
      "  --station N        station number to write instead of the files' (99999:\n"
      "                     AERMET keeps the sky cover of every hour)\n"
      "  --force            replace an existing FILELIST.INP\n"
      "  --force-values     keep --tz, --lat, --lon, --elev that contradict the files\n"
      "Exit status 0: written; 2: refused, with one line naming what is missing.\n";
}

namespace {

// Has no empty line at its start; the paragraph before it in help_text ends with one. Keep the
// option column at the same width as in init_help_text.
std::string run_options_help() {
  return "Options:\n"
      "  --from YYYY-MM-DD  write the hours from hour 1 of this day on\n"
      "  --to YYYY-MM-DD    write the hours up to hour 24 of this day\n"
      "                     Hours are local standard time, as in the SAMSON files.\n"
      "                     Hours outside the period are not written, gap filling\n"
      "                     and the insertion log see only the period, and hours\n"
      "                     of the period without an observation are written as\n"
      "                     missing, also at its ends. Either option may be given\n"
      "                     alone. A period no observation reaches ends with exit\n"
      "                     status 3.\n"
      "  --list-files       print the files a run here reads and writes, each as\n"
      "                     'control NAME', 'input NAME' or 'output NAME' ended by\n"
      "                     a NUL character, and end (for scripts)\n"
      "  --skip-damaged     skip each record or row that cannot be read (a length or\n"
      "                     field count that does not fit, a value that is not a\n"
      "                     number) and go on; one warning line for each file\n"
      "                     counts them. Without it such a record ends the run.\n"
      "  --help             show this text and end\n"
      "  --version          show the program's version and end\n";
}

}  // namespace

// The order of the pieces matters, since some refer to others: the control values say "a format
// keyword (above)" and "a pressure keyword (above)", so the format and pressure lines must come
// before them.
std::string help_text() {
  std::string text;
  text += usage_line;
  text +=
      "\n"
      "Converts the hourly surface weather observations of one station to the\n"
      "SAMSON hourly layout. Run it in the station's folder: it reads the\n"
      "control file FILELIST.INP in the working directory (output file\n"
      "names, station description, format keyword, pressure keyword, minute\n"
      "cutoff, city, state, then the input files, one a line) and asks nothing.\n"
      "\n";
  // Built by the function rather than written out here, as are the pressure line and the control
  // values below. The fixed text around them must supply the empty lines between paragraphs.
  text += format_help_lines();
  text +=
      "Hours in UTC are shifted by the time zone of the control record.\n";
  text += pressure_help_line();
  text += "\n";
  text += control_values_help();
  text +=
      "\n"
      "Files it writes in the working directory:\n"
      "  unfilled SAMSON file  named by control value 1: one line per hour, hours\n"
      "                        without an observation written as missing\n"
      "  filled SAMSON file    named by control value 2: the same hours, short gaps\n"
      "                        filled from the neighbouring hours\n"
      "  NAME.msg              insertion log, one line per filled value (NAME is\n"
      "                        control value 1 without its last four characters)\n"
      "  HOURMILL.TMP          intermediate hourly file between the two passes\n"
      "  HOURMILL.RPT          run report: progress lines\n"
      "  ERRORFIL.ERR          error file: error lines and the end-of-input line\n"
      "The whole control file is checked before any file is written: control\n"
      "values in range, one input name a line, and no output that is the same\n"
      "file as FILELIST.INP, an input or another output. Then every output is\n"
      "created or emptied; FILELIST.INP and the inputs are never changed.\n"
      "\n"
      "Exit status:\n"
      "  0  normal end\n"
      "  1  error stop: an input line or keyword the program cannot use; the\n"
      "     messages are in ERRORFIL.ERR and on the console\n"
      "  2  a failed read or write (a missing file, a value that is not a number,\n"
      "     a full disk), a control value out of range or an output that would\n"
      "     overwrite the control file, an input or another output, with one\n"
      "     diagnostic line on standard error; or bad arguments\n"
      "  3  nothing converted: the input gave no observation, or none within the\n"
      "     period of --from and --to, so the output files hold no hour; standard\n"
      "     error names the likely cause\n"
      "Warnings of a run that converts (input files out of calendar order, lines\n"
      "dated in another month than their heading, values written missing because\n"
      "they did not fit their fields, LCD files whose units contradict the\n"
      "keyword, LCD values marked suspect, hours mostly without a report because\n"
      "the minute rules dropped reports for their minute, and control values\n"
      "that the files contradict: a position more than 0.1 degree or an\n"
      "elevation more than 50 m from theirs, a station number that is not their\n"
      "WBAN number, a time zone that their METAR times or the longitude's side\n"
      "of Greenwich contradict, files of two stations, hours from 1999 into\n"
      "2000, a whole-number value written with a fraction) go to standard error\n"
      "and leave the exit status as it is.\n"
      "\n";
  text += run_options_help();
  text += init_help_text();
  text += "\nThe manual page obs2samson(1) and docs/user-guide.md describe every file.\n";
  return text;
}


// Without arguments the default action is returned. Its mode is the one an ordinary run uses,
// since the run built at the end does not set mode either.
CommandLineAction classify_command_line(int argc, const char* const* argv, std::string_view version) {
  if (argc <= 1) return {};
  const std::string_view first = argv[1] ? argv[1] : "";
  // Recognised only as the first argument. After another option it reaches RunOptionReader and is
  // refused as unrecognised.
  if (first == "--init") {
    std::vector<std::string> arguments;
    // Starts after the program name and --init. Null entries become empty strings, because a
    // std::string must not be built from a null pointer.
    for (int k = 2; k < argc; ++k) arguments.emplace_back(argv[k] ? argv[k] : "");
    InitParse parse = parse_init_arguments(arguments);
    // The options are used only when the error text is empty, so the parser must fill it for each
    // command line it rejects.
    if (!parse.error.empty()) return refuse(parse.error);
    CommandLineAction action;
    action.mode = CommandLineAction::Mode::init;
    action.init = std::move(parse.options);
    return action;
  }
  if (first == "--list-files") {
    // Takes no companions: any further argument is refused, even a valid run option.
    if (argc > 2) return refuse("too many arguments");
    CommandLineAction action;
    action.mode = CommandLineAction::Mode::list_files;
    return action;
  }
  if (first == "--help" || first == "--version") {
    if (argc > 2) return refuse("too many arguments");
    if (first == "--help") return print(0, help_text(), "");
    return print(0, "obs2samson " + std::string(version) + "\n", "");
  }
  RunOptionReader options;
  // read may move i one further, past a separate value: "--from 2001-01-01 --to 2001-01-31" takes
  // two turns, not four.
  for (int i = 1; i < argc && !options.refusal; ++i) {
    const std::string_view argument = argv[i] ? argv[i] : "";
    // Reached when these follow a run option, as in "--skip-damaged --help", and refused rather
    // than obeyed. Directly after --from or --to, the word is consumed as the day and does not get
    // here.
    if (argument == "--help" || argument == "--version") return refuse("too many arguments");
    options.read(argc, argv, i);
  }
  if (options.refusal) return *options.refusal;
  // Compared only when both days are given, and after the loop, so the options may come in either
  // order. Equal days pass and select that single day.
  if (options.from && options.to && *options.to < *options.from) {
    return refuse_value("--from " + day_text(*options.from) + " is after --to " + day_text(*options.to));
  }
  CommandLineAction run;
  // Either day may still be empty here, which leaves that end of the period without a limit.
  run.period = Period(options.from, options.to);
  run.skip_damaged = options.skip_damaged;
  return run;
}

}  // namespace obs
