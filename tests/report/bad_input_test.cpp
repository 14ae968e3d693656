// Bad input and bad command lines: a message naming the file and the line,
// and exit status 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixtures.h"
#include "test_support.h"

namespace obs::report::test {
namespace {

std::vector<TestHour> three_hours() {
  std::vector<TestHour> hours(3);
  for (int i = 0; i < 3; ++i) {
    hours[i].year = 5;
    hours[i].month = 2;
    hours[i].day = 28;
    hours[i].hour = i + 1;
  }
  return hours;
}

// The file's text with line `number` (1-based) changed by `edit`.
template <typename Edit>
std::string with_line(const std::string& text, std::size_t number, Edit edit) {
  std::vector<std::string> lines = lines_of(text);
  // There is no check of the range: `number` must be from 1 to the count of lines.
  edit(lines[number - 1]);
  std::string out;
  // Each line gets its line feed back, so the edited text differs from the original only where
  // `edit` changed it.
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

TEST(BadInput, NamesTheFileAndLineAndExitsWithTwo) {
  const std::string good = samson_file(three_hours());
  struct Case {
    std::string name;
    std::string content;
    std::string message;
  };
  // Messages count columns from 1 and strings from 0. So line[82] is column 83, the third of
  // columns 81-85, and the field reads "  x.1"; replace(7, 2, "30") sets columns 8-9, the day, to
  // one that February lacks. The nested find() calls for headers.sam keep the text up to the
  // second line feed, the two header lines and no data.
  const std::vector<Case> cases{
      {"obs.txt",
       "  USAF  WBAN YR--MODAHRMN DIR SPD GUS CLG SKC L M H  VSB\n"
       "999001 99999 200502282350 180  12 *** 722 SCT * * * 10.0\n",
       "obs.txt, line 1: not a SAMSON file: a station header line begins with \"~\""},
      {"empty.sam", "", "empty.sam: not a SAMSON file: the file is empty"},
      {"headers.sam", good.substr(0, good.find('\n', good.find('\n') + 1) + 1),
       "headers.sam: not a SAMSON file: it has no data lines"},
      {"nocolumns.sam", with_line(good, 2, [](std::string& line) { line = "YR MO DA HR"; }),
       "nocolumns.sam, line 2: not a SAMSON file: a column header line begins with \"~YR MO DA HR\""},
      {"letter.sam", with_line(good, 5, [](std::string& line) { line[82] = 'x'; }),
       "letter.sam, line 5: wind speed, columns 81-85: \"  x.1\" is not a number"},
      {"short.sam", with_line(good, 4, [](std::string& line) { line.resize(100); }),
       "short.sam, line 4: the line has 100 characters; a data line has 137"},
      {"february.sam", with_line(good, 3, [](std::string& line) { line.replace(7, 2, "30"); }),
       "february.sam, line 3: day, columns 8-9: 2005-02 has no day 30"},
  };
  obs::test::TempDir dir;
  for (const Case& c : cases) {
    // Names the case in every failure below it, since the checks in the loop are the same for
    // each.
    SCOPED_TRACE(c.name);
    obs::test::write_file(dir / c.name, c.content);
    ReportRun run = run_report_program(dir.path(), c.name);
    EXPECT_EQ(run.status, 2);
    // The whole error text is compared, so a second message or a stray warning fails too. Nothing
    // may have gone to the output by then, not even the start of a report.
    EXPECT_EQ(run.err, "samson-report: " + c.message + "\n");
    EXPECT_EQ(run.out, "");
  }
}

TEST(BadInput, FilledFileAndLogAreCheckedToo) {
  obs::test::TempDir dir;
  obs::test::write_file(dir / "u.sam", samson_file(three_hours()));
  // The same hours under another station number, so the station is the one thing that can be
  // refused.
  obs::test::write_file(dir / "other.sam", samson_file(three_hours(), 99002));
  obs::test::write_file(dir / "bad.msg",
                        " INSERTED       TEMP at     5   2  28   2\r\n INSERTED       SNOW at     5   2  28   3\r\n");
  obs::test::write_file(dir / "month.msg", " INSERTED       TEMP at     5  13  28   2\r\n");
  struct Case {
    std::string args;
    std::string message;
  };
  // A missing file gives the same message whether it is the main file or the value of an option.
  const std::vector<Case> cases{
      {"u.sam --filled other.sam", "other.sam, line 1: station 99002 is not the unfilled file's station 99001"},
      {"u.sam --log bad.msg", "bad.msg, line 2: not an insertion line: columns 11-20 name no filled element"},
      {"u.sam --log month.msg", "month.msg, line 1: not an insertion line: month, columns 30-33, is not a valid month"},
      {"u.sam --filled nothere.sam", "nothere.sam: cannot open the file"},
      {"nothere.sam", "nothere.sam: cannot open the file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    ReportRun run = run_report_program(dir.path(), c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "samson-report: " + c.message + "\n");
  }
}

TEST(BadInput, SvgThatCannotBeWrittenExitsWithOne) {
  obs::test::TempDir dir;
  obs::test::write_file(dir / "u.sam", samson_file(three_hours()));
  ReportRun run = run_report_program(dir.path(), "u.sam --svg no-such-folder/map.svg");
  // The input is good here and only the output fails, so the status is 1, not the 2 of bad input.
  EXPECT_EQ(run.status, 1);
  // Looks only for the start of the message, so text after the file name, such as a reason from
  // the system, does not matter.
  EXPECT_NE(run.err.find("samson-report: cannot write no-such-folder/map.svg"), std::string::npos) << run.err;
}

TEST(CommandLine, RefusesWhatItCannotRun) {
  obs::test::TempDir dir;
  obs::test::write_file(dir / "u.sam", samson_file(three_hours()));
  struct Case {
    std::string args;
    std::string problem;
  };
  // "9O" ends in the letter O: a value that begins with a digit but is no number throughout must
  // be refused, not read as 9. "120" is a number but above 100. An option at the end of the line
  // has no value to take.
  const std::vector<Case> cases{
      {"", "name the unfilled SAMSON file"},
      {"u.sam --bogus", "unknown option --bogus"},
      {"u.sam --threshold 120", "--threshold takes a percentage from 0 to 100, not \"120\""},
      {"u.sam --threshold 9O", "--threshold takes a percentage from 0 to 100, not \"9O\""},
      {"u.sam --filled", "--filled needs a value"},
      {"u.sam u.sam", "one unfilled SAMSON file only; \"u.sam\" is one too many"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    ReportRun run = run_report_program(dir.path(), c.args);
    EXPECT_EQ(run.status, 2);
    // A fault in the command line adds the hint about --help, which the messages about bad files
    // do not have.
    EXPECT_EQ(run.err, "samson-report: " + c.problem + " (samson-report --help shows the usage)\n");
  }
}

TEST(CommandLine, HelpDocumentsEveryOptionAndTheCounting) {
  obs::test::TempDir dir;
  ReportRun run = run_report_program(dir.path(), "--help");
  EXPECT_EQ(run.status, 0);
  // Looks for fragments rather than the whole text, so the help can be reworded around them. A new
  // option has to be added to this list by hand to be checked.
  for (const char* part : {"Usage: samson-report [options] UNFILLED", "--filled FILE", "--log FILE", "--threshold N",
                           "--csv", "--svg FILE", "--help", "--version", "divided by the hours in the period",
                           "A calm (direction 0) is valid", "Exit status"})
    EXPECT_NE(run.out.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace obs::report::test
