// The command line: which arguments run a conversion, which print and end,
// and that a refused argument never starts a conversion.
#include "run/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace obs {
namespace {

using Mode = CommandLineAction::Mode;

// Runs the classifier on a whole argv built from the arguments alone. The vector is taken by
// value, so putting the program name in front leaves the caller's table row as it was. No null
// pointer closes the array, so the count passed is the only bound: {"--from", "2014-01-01"} goes
// in as 3 entries.
CommandLineAction classify(std::vector<const char*> args) {
  args.insert(args.begin(), "obs2samson");
  return classify_command_line(static_cast<int>(args.size()), args.data(), "1.2.3");
}

TEST(CommandLine, NoArgumentsRunsTheConversion) {
  const CommandLineAction action = classify({});
  EXPECT_EQ(action.mode, Mode::run);
  EXPECT_EQ(action.out, "");
  EXPECT_EQ(action.err, "");
  // The name alone is what classify({}) builds as well. A count of 0 with a null argv must also
  // run the conversion, so the classifier may not read argv[0] before it has looked at the count.
  const char* only_name[] = {"obs2samson"};
  EXPECT_EQ(classify_command_line(1, only_name, "1.2.3").mode, Mode::run);
  EXPECT_EQ(classify_command_line(0, nullptr, "1.2.3").mode, Mode::run);
}

TEST(CommandLine, HelpAndVersionPrintToStandardOutput) {
  const CommandLineAction version = classify({"--version"});
  EXPECT_EQ(version.mode, Mode::print_and_exit);
  EXPECT_EQ(version.status, 0);
  // The version is whatever the caller passes in, here the "1.2.3" of classify, set between the
  // program name and one line end.
  EXPECT_EQ(version.out, "obs2samson 1.2.3\n");
  EXPECT_EQ(version.err, "");

  const CommandLineAction help = classify({"--help"});
  EXPECT_EQ(help.mode, Mode::print_and_exit);
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out, help_text());
}

TEST(CommandLine, HelpNamesTheControlFileEveryWrittenFileAndTheStatuses) {
  const std::string help = help_text();
  // The status needles carry their leading and inner blanks, so they pin the layout of the status
  // rows and not just their words.
  for (const char* needle : {"FILELIST.INP", "working directory", "unfilled SAMSON file",
                             "filled SAMSON file", ".msg", "HOURMILL.TMP", "HOURMILL.RPT",
                             "ERRORFIL.ERR", "  0  normal end", "  1  error stop",
                             "  2  a failed read or write", "--version"}) {
    EXPECT_NE(help.find(needle), std::string::npos) << needle;
  }
  std::size_t start = 0;
  // Walks the text line by line, from each start to the next line end. The check for npos has to
  // stop the test: npos + 1 wraps to 0, and the loop would begin again at the top for ever.
  while (start < help.size()) {
    const std::size_t end = help.find('\n', start);
    ASSERT_NE(end, std::string::npos) << "the help text ends with a line end";
    // The length leaves out the line end, so 79 characters pass and 80 fail.
    EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
    start = end + 1;
  }
}

TEST(CommandLine, HelpListsTheFourteenControlValuesInOrderWithTheirRanges) {
  const std::vector<std::string> expected = {
      "Control values, line 1 of FILELIST.INP, in this order:",
      "   1  unfilled output file name  a name, quoted if it has a blank, comma or /",
      "   2  filled output file name    a name, as value 1",
      "   3  station number             0 to 99999",
      "   4  time zone                  whole hours from -12 to +14",
      "   5  latitude hemisphere        N or S",
      "   6  latitude degrees           0 to 90",
      "   7  latitude minutes           0 to 59",
      "   8  longitude hemisphere       E or W",
      "   9  longitude degrees          0 to 180",
      "  10  longitude minutes          0 to 59",
      "  11  elevation                  -999 to 9999 (metres)",
      "  12  format keyword             a format keyword (above)",
      "  13  pressure keyword           a pressure keyword (above)",
      "  14  minute cutoff              0, or 40 to 59; 1-39 count as 40, others as 0",
  };
  std::string block;
  for (const std::string& line : expected) block += line + "\n";
  // The line end in front makes the block start at the beginning of a line, and the one behind it
  // asks for an empty line right after value 14. A row added, dropped or moved therefore fails, as
  // does a changed blank within a row.
  EXPECT_NE(help_text().find("\n" + block + "\n"), std::string::npos) << help_text();
}

TEST(CommandLine, EveryOtherArgumentIsRefusedWithStatus2) {
  struct Case {
    std::vector<const char*> args;
    std::string reason;
  };
  // Matching is exact: case, a trailing "=" and a missing "--" each make an argument unknown, and
  // an empty argument counts as one given. Two arguments that are valid alone are refused together
  // by their number.
  const std::vector<Case> cases = {
      {{"--hlep"}, "unrecognised argument '--hlep'"},
      {{"-h"}, "unrecognised argument '-h'"},
      {{"-v"}, "unrecognised argument '-v'"},
      {{"--HELP"}, "unrecognised argument '--HELP'"},
      {{"--help="}, "unrecognised argument '--help='"},
      {{"help"}, "unrecognised argument 'help'"},
      {{"FILELIST.INP"}, "unrecognised argument 'FILELIST.INP'"},
      {{""}, "unrecognised argument ''"},
      {{"--help", "--version"}, "too many arguments"},
      {{"--version", "x"}, "too many arguments"},
  };
  for (const Case& c : cases) {
    const CommandLineAction action = classify(c.args);
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(action.mode, Mode::print_and_exit);
    EXPECT_EQ(action.status, 2);
    EXPECT_EQ(action.out, "");
    // rfind with position 0 matches only at the start, so this checks that the message opens with
    // the reason and the whole usage. Text after the usage may change without failing here.
    EXPECT_EQ(action.err.rfind("obs2samson: " + c.reason +
                                   "\nUsage: obs2samson [--from YYYY-MM-DD] [--to YYYY-MM-DD]\n"
                                   "       obs2samson --init [--tz H] [--lat D --lon D --elev M]\n"
                                   "                  [--city C] [--state S] [--cutoff N] [--station N]\n"
                                   "                  [--force] [--force-values] FILE...\n"
                                   "       obs2samson --help | --version\n",
                               0),
              0u)
        << action.err;
  }
}

TEST(CommandLine, FromAndToCutTheRunToAPeriod) {
  struct Case {
    std::vector<const char*> args;
    std::string period;
  };
  // Either option may stand alone or come first, with its day after "=" or as the next argument.
  // Both ends belong to the period, so the same day twice is a valid one, and 1960-01-01 and
  // 2059-12-31 are the outermost days accepted.
  const std::vector<Case> cases = {
      {{}, "every hour"},
      {{"--from", "2014-01-01", "--to", "2014-12-31"}, "2014-01-01 to 2014-12-31"},
      {{"--to", "2014-06-30", "--from", "2014-01-01"}, "2014-01-01 to 2014-06-30"},
      {{"--from=2014-07-01"}, "from 2014-07-01 on"},
      {{"--to=2014-06-30"}, "up to 2014-06-30"},
      {{"--from", "2000-02-29", "--to", "2000-02-29"}, "2000-02-29 to 2000-02-29"},
      {{"--from", "1960-01-01", "--to", "2059-12-31"}, "1960-01-01 to 2059-12-31"},
  };
  for (const Case& c : cases) {
    const CommandLineAction action = classify(c.args);
    EXPECT_EQ(action.mode, Mode::run) << c.period << action.err;
    EXPECT_EQ(action.period.text(), c.period);
  }
}

// A day that is not one, or a period that ends before it starts: one line.
TEST(CommandLine, RefusesAPeriodItCannotCutInOneLine) {
  struct Case {
    std::vector<const char*> args;
    std::string line;
  };
  // An option takes the next argument as its day whatever it looks like, so "--from --to"
  // complains of the day "--to". The form is judged before the calendar: 2014-1-01 fails for its
  // one-digit month, while 2014-13-01 has the form and fails for month 13. A repeated option is
  // refused even when both days are the same.
  const std::vector<Case> cases = {
      {{"--from"}, "--from needs a day of the form YYYY-MM-DD"},
      {{"--to="}, "--to needs a day of the form YYYY-MM-DD"},
      {{"--from", "2014-1-01"}, "--from 2014-1-01 is not a date of the form YYYY-MM-DD"},
      {{"--to", "2014/12/31"}, "--to 2014/12/31 is not a date of the form YYYY-MM-DD"},
      {{"--from=20140101"}, "--from 20140101 is not a date of the form YYYY-MM-DD"},
      {{"--from", "2014-01-01T00"}, "--from 2014-01-01T00 is not a date of the form YYYY-MM-DD"},
      {{"--from", "--to", "2014-12-31"}, "--from --to is not a date of the form YYYY-MM-DD"},
      {{"--from", "2014-13-01"}, "--from 2014-13-01 is not a date: there is no month 13"},
      {{"--to", "2014-00-10"}, "--to 2014-00-10 is not a date: there is no month 00"},
      {{"--to", "2014-02-29"}, "--to 2014-02-29 is not a date: 2014-02 has days 01 to 28"},
      {{"--from", "2014-04-31"}, "--from 2014-04-31 is not a date: 2014-04 has days 01 to 30"},
      {{"--from", "2014-01-00"}, "--from 2014-01-00 is not a date: 2014-01 has days 01 to 31"},
      {{"--from", "1959-12-31"},
       "--from 1959-12-31 is outside the years 1960 to 2059 that the two-digit years of SAMSON lines hold"},
      {{"--to", "2060-01-01"},
       "--to 2060-01-01 is outside the years 1960 to 2059 that the two-digit years of SAMSON lines hold"},
      {{"--from", "2014-12-31", "--to", "2014-01-01"}, "--from 2014-12-31 is after --to 2014-01-01"},
      {{"--from", "2014-01-01", "--from", "2014-01-01"}, "--from is given twice"},
      {{"--to=2014-01-01", "--to", "2014-02-01"}, "--to is given twice"},
  };
  for (const Case& c : cases) {
    const CommandLineAction action = classify(c.args);
    EXPECT_EQ(action.mode, Mode::print_and_exit) << c.line;
    EXPECT_EQ(action.status, 2) << c.line;
    EXPECT_EQ(action.out, "");
    // The whole error text is compared, so a bad day or period must not bring the usage with it,
    // unlike an unknown argument.
    EXPECT_EQ(action.err, "obs2samson: " + c.line + "\n");
  }
}

TEST(CommandLine, OtherArgumentsBesideAPeriodAreRefusedWithTheUsage) {
  struct Case {
    std::vector<const char*> args;
    std::string reason;
  };
  // Without "=" or a blank the day is not split off, so "--from2014-01-01" is an unknown argument
  // as a whole. A valid period does not make room for --help or --version, which must stand alone.
  const std::vector<Case> cases = {
      {{"--from", "2014-01-01", "x"}, "unrecognised argument 'x'"},
      {{"--from2014-01-01"}, "unrecognised argument '--from2014-01-01'"},
      {{"--to", "2014-01-01", "--help"}, "too many arguments"},
      {{"--from=2014-01-01", "--version"}, "too many arguments"},
  };
  for (const Case& c : cases) {
    const CommandLineAction action = classify(c.args);
    EXPECT_EQ(action.status, 2) << c.reason;
    EXPECT_EQ(action.err.rfind("obs2samson: " + c.reason + "\nUsage: ", 0), 0u) << action.err;
  }
}

// The built program: a refused argument leaves a folder with a valid control
// file untouched, and --version answers without reading it.
TEST(CommandLineProgram, RefusedArgumentStartsNoConversion) {
  test::TempDir dir;
  // A complete control record, so that the argument is the reason for the refusal and not the
  // folder.
  test::write_file(dir / "FILELIST.INP",
                   "out1.sam out2.sam 12345 -6 N 35 05 W 097 30 0366 abbrds subslp 50\n"
                   "ANYTOWN\nZZ\n");
  const test::RunResult refused = test::run_program(dir.path(), "", "--hlep");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
  EXPECT_NE(refused.err.find("unrecognised argument '--hlep'"), std::string::npos) << refused.err;

  // One day that does not exist and one reversed period, each of which must end the built program
  // with a single line of error.
  for (const char* period : {"--from 2014-02-30", "--from 2014-12-31 --to 2014-01-01"}) {
    const test::RunResult refused_period = test::run_program(dir.path(), "", period);
    EXPECT_EQ(refused_period.status, 2) << period;
    EXPECT_EQ(refused_period.out, "") << period;
    EXPECT_EQ(std::count(refused_period.err.begin(), refused_period.err.end(), '\n'), 1) << refused_period.err;
  }

  const test::RunResult version = test::run_program(dir.path(), "", "--version");
  EXPECT_EQ(version.status, 0);
  // Only the name is checked, since the built program prints its own version and not the "1.2.3"
  // of the tests above.
  EXPECT_EQ(version.out.rfind("obs2samson ", 0), 0u) << version.out;

  const test::RunResult help = test::run_program(dir.path(), "", "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out, help_text());

  // Listed after all the runs, so an output, log or work file left by any one of them shows up as
  // a second name. With a single name expected, the unspecified order of the directory iterator
  // does not matter.
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    files.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(files, std::vector<std::string>{"FILELIST.INP"});
}

}  // namespace
}  // namespace obs
