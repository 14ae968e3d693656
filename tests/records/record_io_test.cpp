// Records on files and in memory: line ends, buffer boundaries, long lines,
// failures of the system on open, read and write.
#include "records/record_io.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "records/failures.h"
#include "test_support.h"

namespace obs {
namespace {

std::vector<std::string> all_records(RecordSource& source) {
  std::vector<std::string> records;
  std::string_view record;
  while (source.next(record)) records.emplace_back(record);
  return records;
}

TEST(RecordSource, LineEnds) {
  const struct {
    const char* text;
    std::vector<std::string> expected;
  } cases[] = {
      {"", {}},
      {"\n", {""}},
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\n\n", {"a", ""}},
      {"a\rb\n\r\n", {"a\rb", ""}},
      {"  x  \n", {"  x  "}},
  };
  for (const auto& c : cases) {
    RecordSource source = RecordSource::from_text("memory", c.text);
    EXPECT_EQ(all_records(source), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(source.line_number(), static_cast<long>(c.expected.size()));
  }
}

TEST(RecordSource, FileAcrossBufferBoundariesAndLongLines) {
  test::TempDir dir;
  std::vector<std::string> lines;
  lines.push_back(std::string(262143, 'a'));  // its CR ends the first block, the LF begins the next
  for (int k = 0; k < 5000; ++k) lines.push_back(std::to_string(k) + std::string(k % 97, 'x'));
  lines.push_back(std::string(1 << 20, 'L'));  // a line of one megabyte
  lines.push_back("");
  lines.push_back("last line without end");
  std::string content;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    content += lines[k];
    if (k + 1 < lines.size()) content += "\r\n";
  }
  test::write_file(dir / "big.txt", content);

  RecordSource source = RecordSource::open_file((dir / "big.txt").string());
  EXPECT_EQ(all_records(source), lines);
  EXPECT_EQ(source.line_number(), static_cast<long>(lines.size()));
  std::string_view record;
  EXPECT_FALSE(source.next(record));  // and stays at its end
}

TEST(RecordSource, RealFileWithoutFinalLineEnd) {
  OBS_REQUIRE_REAL_DATA(path, "ish_abbreviated/6591337447542dat_August.txt");
  RecordSource source = RecordSource::open_file(path.string());
  const std::vector<std::string> records = all_records(source);
  ASSERT_EQ(records.size(), 2163u);  // 2162 line feeds, and a last line after them
  EXPECT_FALSE(records.back().empty());
}

TEST(RecordSource, FailuresOfTheSystem) {
  test::TempDir dir;
  try {
    RecordSource::open_file((dir / "missing.txt").string());
    FAIL() << "no failure";
  } catch (const ReadFailure& failure) {
    EXPECT_EQ(failure.kind(), ReadErrorKind::cannot_open);
  }

  std::filesystem::create_directory(dir / "folder");
  try {
    RecordSource source = RecordSource::open_file((dir / "folder").string());
    std::string_view record;
    source.next(record);
    FAIL() << "no failure";
  } catch (const ReadFailure& failure) {
    EXPECT_TRUE(failure.kind() == ReadErrorKind::io_error || failure.kind() == ReadErrorKind::cannot_open);
    EXPECT_EQ(failure.file(), (dir / "folder").string());
  }
}

TEST(RecordSink, FileSinkEmptiesTheFileAndEndsRecordsWithCrLf) {
  test::TempDir dir;
  const std::string path = (dir / "OUT.TXT").string();
  test::write_file(path, "old content of an earlier run\n");
  {
    FileSink sink(path);
    EXPECT_EQ(test::read_file(path), "");  // emptied on open
    sink.write_record("  first ");
    sink.write_record("");
    sink.write_record("third");
    sink.close();
  }
  EXPECT_EQ(test::read_file(path), "  first \r\n\r\nthird\r\n");

  EXPECT_THROW(FileSink((dir / "no-such-folder" / "X").string()), WriteFailure);
}

TEST(RecordSink, FileSinkHoldsWhatAStringSinkHoldsAcrossItsBuffer) {
  // Records of many lengths fill the sink's buffer at every offset; the
  // longest exceeds the whole buffer; flush() in between changes nothing.
  test::TempDir dir;
  const std::string path = (dir / "OUT.TXT").string();
  StringSink want;
  {
    FileSink sink(path);
    for (std::size_t k = 0; k < 20000; ++k) {
      const std::size_t length = k == 7000 ? std::size_t{600000} : (k * 37) % 301;
      const std::string record(length, static_cast<char>('a' + k % 26));
      sink.write_record(record);
      want.write_record(record);
      if (k == 12345) {
        sink.flush();
        EXPECT_EQ(test::read_file(path), want.text());
      }
    }
    sink.close();
  }
  EXPECT_EQ(test::read_file(path), want.text());
}

TEST(RecordSink, FullDiskIsAWriteFailure) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  FileSink sink("/dev/full");
  try {
    for (int k = 0; k < 100000; ++k) sink.write_record("a record that the disk cannot take");
    sink.close();
    FAIL() << "no failure";
  } catch (const WriteFailure& failure) {
    EXPECT_EQ(diagnostic(failure), "obs2samson: cannot write /dev/full: No space left on device");
  }
}

TEST(RecordSink, StreamAndStringSinks) {
  std::FILE* stream = std::tmpfile();
  ASSERT_NE(stream, nullptr);
  StreamSink sink(stream, "console");
  sink.write_record(" message");
  sink.flush();
  std::rewind(stream);
  char text[32] = {};
  const std::size_t count = std::fread(text, 1, sizeof text - 1, stream);
  std::fclose(stream);
  EXPECT_EQ(std::string(text, count), " message\r\n");

  StringSink memory;
  memory.write_record("a");
  memory.write_record(" b ");
  EXPECT_EQ(memory.text(), "a\r\n b \r\n");
}

TEST(Records, FixedLength) {
  EXPECT_EQ(fixed_length(std::string(801, 'x'), 700), std::string(700, 'x'));
  EXPECT_EQ(fixed_length("0123456789", 700), "0123456789" + std::string(690, ' '));
  EXPECT_EQ(fixed_length("", 3), "   ");
}

}  // namespace
}  // namespace obs
