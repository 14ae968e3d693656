// The one-line diagnostics of failed reads and writes, and the names of
// files that are read.
#include "records/failures.h"

#include <gtest/gtest.h>

#include "records/file_names.h"
#include "test_support.h"

namespace obs {
namespace {

// The line number is optional: a failure built without one gives a message that ends at the file
// name. Only a conversion error or an early end carries a line here.
TEST(Failures, DiagnosticWording) {
  const struct {
    ReadFailure failure;
    const char* expected;
  } cases[] = {
      {{ReadErrorKind::conversion_error, "FILELIST.INP", 1}, "obs2samson: input conversion error in FILELIST.INP, line 1"},
      {{ReadErrorKind::end_of_file, "HOURMILL.TMP", 37}, "obs2samson: end of file during read in HOURMILL.TMP, line 37"},
      {{ReadErrorKind::end_of_file, "FILELIST.INP"}, "obs2samson: end of file during read in FILELIST.INP"},
      {{ReadErrorKind::cannot_open, "data.csv"}, "obs2samson: cannot open data.csv"},
      {{ReadErrorKind::io_error, "folder"}, "obs2samson: read error in folder"},
  };
  for (const auto& c : cases) EXPECT_EQ(diagnostic(c.failure), c.expected);
  EXPECT_EQ(diagnostic(WriteFailure("out.sam", "No space left on device")),
            "obs2samson: cannot write out.sam: No space left on device");
}

// An exact name wins, then a single match that differs in case; otherwise the name comes back as
// it was given.
TEST(FileNames, InputNamesResolveWithoutRegardToCase) {
  test::TempDir dir;
  test::write_file(dir / "Station.CSV", "x");
  test::write_file(dir / "twin.txt", "x");
  test::write_file(dir / "TWIN.TXT", "x");
  const auto in = [&](const char* name) { return (dir / name).string(); };

  EXPECT_EQ(resolve_input_name(in("Station.CSV")), in("Station.CSV"));
  EXPECT_EQ(resolve_input_name(in("STATION.csv")), in("Station.CSV"));
  EXPECT_EQ(resolve_input_name(in("Twin.Txt")), in("Twin.Txt"));  // two candidates: none chosen
  // Matches exactly, so the second spelling TWIN.TXT does not make it ambiguous.
  EXPECT_EQ(resolve_input_name(in("twin.txt")), in("twin.txt"));
  EXPECT_EQ(resolve_input_name(in("other.csv")), in("other.csv"));
  // A folder that does not exist must not throw either.
  EXPECT_EQ(resolve_input_name(in("missing/STATION.CSV")), in("missing/STATION.CSV"));
}

TEST(FileNames, TrimName) {
  // Padded to 130 characters, as a name from a fixed-width field would be; only trailing blanks
  // go, while leading and inner ones stay.
  EXPECT_EQ(trim_name("DATA.CSV" + std::string(122, ' ')), "DATA.CSV");
  EXPECT_EQ(trim_name("  A B  "), "  A B");
  EXPECT_EQ(trim_name("   "), "");
}

}  // namespace
}  // namespace obs
