// Records on files and in memory: line ends, buffer boundaries, long lines,
// failures of the system on open, read and write.
#include "records/record_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "records/failures.h"
#include "records/read_buffers.h"
#include "test_support.h"

namespace obs {
namespace {

// Checks how text is split into records and how records are written back out, for plain files,
// gzip files, a FIFO and memory. Most reading tests build a text, store it with the helpers of the
// test support, drain a RecordSource through this function and compare the list with the expected
// one or with the same text read from memory. The failure tests catch ReadFailure or WriteFailure
// and compare the kind, the line or the exact message. The sink tests go the other way: records go
// in, and the bytes that come out are compared, after a flush or close where a file or stream is
// behind the sink.
std::vector<std::string> all_records(RecordSource& source) {
  std::vector<std::string> records;
  std::string_view record;
  while (source.next(record)) records.emplace_back(record);
  return records;
}

// A line end closes a record and opens no further one, so "a\n\n" is two records and the empty
// text none. A byte-order mark alone still counts as one empty record, unlike the empty text.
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
      // A byte-order mark begins no line: only at the very start is it dropped.
      {"\xEF\xBB\xBF" "a\n\xEF\xBB\xBF" "b\n", {"a", "\xEF\xBB\xBF" "b"}},
      {"\xEF\xBB\xBF", {""}},
      {"\xEF\xBB\xBF\r\n", {""}},
      {"\xEF\xBB" "a\n", {"\xEF\xBB" "a"}},
  };
  for (const auto& c : cases) {
    RecordSource source = RecordSource::from_text("memory", c.text);
    EXPECT_EQ(all_records(source), c.expected) << '"' << c.text << '"';
    // The call of next() that finds the end must not raise the line number, so it stays at the
    // count of records.
    EXPECT_EQ(source.line_number(), static_cast<long>(c.expected.size()));
  }
}

TEST(RecordSource, FileAcrossBufferBoundariesAndLongLines) {
  test::TempDir dir;
  std::vector<std::string> lines;
  lines.push_back(std::string(262143, 'a'));  // its CR ends the first block, the LF begins the next
  // The growing numbers and the 97 different tail lengths shift the line ends, so that block
  // boundaries fall at varied places within lines.
  for (int k = 0; k < 5000; ++k) lines.push_back(std::to_string(k) + std::string(k % 97, 'x'));
  // 1 << 20 is 1048576 characters, exactly the longest line a source allows by default, so this
  // line must still be read.
  lines.push_back(std::string(1 << 20, 'L'));  // a line of one megabyte
  lines.push_back("");
  lines.push_back("last line without end");
  std::string content;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    content += lines[k];
    // The last line gets no line end. The empty line before it is therefore only a CR LF, and the
    // end of the file has to close the last record.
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
  // FAIL() returns from the test and throws nothing, so it cannot be caught by the handler below.
  try {
    RecordSource::open_file((dir / "missing.txt").string());
    FAIL() << "no failure";
  } catch (const ReadFailure& failure) {
    EXPECT_EQ(failure.kind(), ReadErrorKind::cannot_open);
  }

  std::filesystem::create_directory(dir / "folder");
  try {
    // Opening a folder may succeed and only the read then fail, so both calls stand inside the try
    // and either kind of failure is accepted. The failure must name the folder in both cases.
    RecordSource source = RecordSource::open_file((dir / "folder").string());
    std::string_view record;
    source.next(record);
    FAIL() << "no failure";
  } catch (const ReadFailure& failure) {
    EXPECT_TRUE(failure.kind() == ReadErrorKind::io_error || failure.kind() == ReadErrorKind::cannot_open);
    EXPECT_EQ(failure.file(), (dir / "folder").string());
  }
}

// Lines of many lengths, CR LF and LF, crossing the read blocks of 256 KiB.
std::string many_lines() {
  // The text comes to about 2.8 million bytes, more than ten read blocks, and has 40001 records:
  // 40000 ended lines and the last one.
  std::string text;
  for (int k = 0; k < 40000; ++k) {
    // For example, k = 3 gives "3ddd" with CR LF, and k = 131 gives "131" with no letters, because
    // 131 % 131 is 0.
    text += std::to_string(k) + std::string(static_cast<std::size_t>(k % 131), 'a' + static_cast<char>(k % 26));
    text += k % 3 == 0 ? "\r\n" : "\n";
  }
  return text + "last line without end";
}

std::vector<std::string> records_of_file(const std::filesystem::path& path) {
  RecordSource source = RecordSource::open_file(path.string());
  return all_records(source);
}

std::vector<std::string> all_records_of_text(const std::string& text) {
  // The text belongs to the caller and outlives the source, which is drained into copies before
  // this function returns.
  RecordSource source = RecordSource::from_text("memory", text);
  return all_records(source);
}

TEST(RecordSource, GzipFileGivesTheLinesOfItsText) {
  test::TempDir dir;
  const std::string text = many_lines();
  test::write_file(dir / "plain.txt", text);
  test::write_file(dir / "packed.gz", test::gzip_bytes(text));
  const std::vector<std::string> plain = records_of_file(dir / "plain.txt");
  EXPECT_EQ(plain.size(), 40001u);
  EXPECT_EQ(records_of_file(dir / "packed.gz"), plain);

  // A gzip file of an empty text has bytes of its own but must give no record, not one empty
  // record.
  test::write_file(dir / "empty.gz", test::gzip_bytes(""));
  EXPECT_TRUE(records_of_file(dir / "empty.gz").empty());
  // Only the two magic bytes together make a gzip file.
  test::write_file(dir / "one-byte.txt", "\x1f");
  // A file too short to hold both magic bytes must pass as plain text and not as a failed read.
  EXPECT_EQ(records_of_file(dir / "one-byte.txt"), std::vector<std::string>{"\x1f"});
  test::write_file(dir / "other.txt", "\x1f\x8a\n");
  EXPECT_EQ(records_of_file(dir / "other.txt"), std::vector<std::string>{"\x1f\x8a"});
}

TEST(RecordSource, CorruptOrCutGzipIsAFailedReadNamingTheFile) {
  test::TempDir dir;
  const std::string packed = test::gzip_bytes(many_lines());
  std::string corrupt = packed;
  // Inverts 64 bytes in the middle of the packed data; header and trailer stay as they were.
  for (std::size_t k = packed.size() / 2; k < packed.size() / 2 + 64; ++k) corrupt[k] = static_cast<char>(~corrupt[k]);
  std::string bad_check = packed;
  // A gzip file ends in four bytes of CRC and four of text length, so the sixth byte from the end
  // lies in the CRC. The packed data itself still unpacks, and only the check at the end can tell.
  bad_check[packed.size() - 6] = static_cast<char>(~bad_check[packed.size() - 6]);  // the CRC of the text
  // Cutting four bytes leaves the CRC but takes the length. Five bytes are half of the fixed gzip
  // header, yet they hold the magic bytes, so the file must be refused as gzip and not read as
  // text.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"corrupt.gz", corrupt},
      {"cut.gz", packed.substr(0, packed.size() / 2)},
      {"no-trailer.gz", packed.substr(0, packed.size() - 4)},
      {"bad-check.gz", bad_check},
      {"header-only.gz", packed.substr(0, 5)},
  };
  for (const auto& c : cases) {
    const std::string path = (dir / c.name).string();
    test::write_file(path, c.bytes);
    try {
      // The source has to be drained, since a wrong CRC or a missing trailer shows only after the
      // text has been unpacked.
      records_of_file(path);
      ADD_FAILURE() << c.name << ": no failure";
    } catch (const ReadFailure& failure) {
      EXPECT_EQ(failure.kind(), ReadErrorKind::io_error) << c.name;
      EXPECT_EQ(diagnostic(failure), "obs2samson: read error in " + path) << c.name;
    }
  }
}

// Members one after another are one text; zero bytes after the last are
// padding; anything else after it would be lost and is refused.
TEST(RecordSource, WhatFollowsTheLastGzipMember) {
  test::TempDir dir;
  // The first text ends in LF, so "c" of the second member begins a record of its own. Without
  // that LF the joined text would give "bc".
  const std::string first = "a\nb\n";
  const std::string second = "c\nd";
  const std::string packed = test::gzip_bytes(first);
  // A single zero byte already ends the run of members, so a valid member after it is refused too.
  // The 300000 zeros are more than one block of 262144 bytes, so the search for a stray byte must
  // go on beyond a single block.
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> records;  // empty: refused
  } cases[] = {
      {"two-members.gz", packed + test::gzip_bytes(second), {"a", "b", "c", "d"}},
      {"zeros.gz", packed + std::string(1000, '\0'), {"a", "b"}},
      {"members-and-zeros.gz", packed + test::gzip_bytes(second) + std::string(3, '\0'), {"a", "b", "c", "d"}},
      {"text-after.gz", packed + "e\nf\n", {}},
      {"zeros-then-text.gz", packed + std::string(10, '\0') + "e", {}},
      {"member-after-zeros.gz", packed + std::string(1, '\0') + test::gzip_bytes(second), {}},
      {"text-after-a-block.gz", test::gzip_bytes(many_lines()) + std::string(300000, '\0') + "x", {}},
  };
  for (const auto& c : cases) {
    const std::string path = (dir / c.name).string();
    test::write_file(path, c.bytes);
    if (!c.records.empty()) {
      EXPECT_EQ(records_of_file(path), c.records) << c.name;
      continue;
    }
    try {
      records_of_file(path);
      ADD_FAILURE() << c.name << ": no failure";
    } catch (const ReadFailure& failure) {
      EXPECT_EQ(diagnostic(failure), "obs2samson: read error in " + path + ": bytes after the end of the gzip data")
          << c.name;
    }
  }
}

// Sources that share buffers one file after another read each file as a
// source of its own does, a damaged gzip file before them or not.
TEST(RecordSource, FilesReadOneAfterAnotherThroughTheSameBuffers) {
  test::TempDir dir;
  const std::string text = many_lines();
  const std::string packed = test::gzip_bytes(text);
  test::write_file(dir / "plain.txt", text);
  test::write_file(dir / "packed.gz", packed);
  test::write_file(dir / "cut.gz", packed.substr(0, packed.size() / 2));
  // Read from memory, so the expected records depend neither on files nor on the shared buffers.
  const std::vector<std::string> expected = all_records_of_text(text);
  // Declared outside the loop because each source uses the buffers by pointer; a source is gone
  // before the next one is opened.
  ReadBuffers buffers;
  // The order contains each of the six changes from one file to a different one once. The cut file
  // leaves its unpacking unfinished, and both a gzip file and a plain one follow it.
  for (const char* name : {"packed.gz", "plain.txt", "cut.gz", "packed.gz", "cut.gz", "plain.txt", "packed.gz"}) {
    RecordSource source = RecordSource::open_file((dir / name).string(), &buffers);
    if (std::string_view(name) == "cut.gz") {
      EXPECT_THROW(all_records(source), ReadFailure);
      continue;
    }
    EXPECT_EQ(all_records(source), expected) << name;
  }
}

// A FIFO gives its bytes once: the gzip text comes from the open file, the
// first block included.
TEST(RecordSource, GzipThroughAFifo) {
  test::TempDir dir;
  const std::string text = many_lines();
  test::write_file(dir / "packed", test::gzip_bytes(text));
  const std::string fifo = (dir / "fifo.gz").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO waits for the other end, so writer and reader have to run at the same time; a
  // single process would block.
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    const std::string packed = test::read_file(dir / "packed");
    std::FILE* out = std::fopen(fifo.c_str(), "wb");
    const bool written = out != nullptr && std::fwrite(packed.data(), 1, packed.size(), out) == packed.size();
    // The child leaves by _exit, which skips destructors and exit handlers; otherwise it would
    // also run the cleanup that belongs to the parent, such as that of the temporary folder. The
    // result of fclose counts because buffered bytes may fail only there.
    _exit(written && std::fclose(out) == 0 ? 0 : 1);
  }
  const std::vector<std::string> records = records_of_file(fifo);
  int status = 0;
  // Collects the child, so that a failed write shows in its status and not only as missing
  // records.
  waitpid(writer, &status, 0);
  EXPECT_EQ(records, all_records_of_text(text));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A line longer than the source allows is refused at its line, with a hint
// when it holds a CR; a line as long as allowed is read, CR LF or not.
TEST(RecordSource, LinesLongerThanAllowed) {
  const struct {
    std::string text;
    std::vector<std::string> records;  // before the refused line
    std::string message;               // empty: no line is refused
  } cases[] = {
      {"abcde\nvwxyz\r\nlast", {"abcde", "vwxyz", "last"}, ""},
      {"abcde\nabcdef\nnext\n", {"abcde"}, "read error in memory, line 2: a line longer than 5 characters"},
      {"abcdef", {}, "read error in memory, line 1: a line longer than 5 characters"},
      {"ab\rcd\ref\r", {}, "read error in memory, line 1: a line longer than 5 characters; "
                             "its lines seem to end in CR alone; they must end in LF or CR LF"},
  };
  for (const auto& c : cases) {
    RecordSource source = RecordSource::from_text("memory", c.text);
    source.set_longest_line(5);
    std::vector<std::string> records;
    try {
      std::string_view record;
      while (source.next(record)) records.emplace_back(record);
      // Reached only when no line was refused, so a case that expects a message fails here.
      EXPECT_EQ(c.message, "") << c.text;
    } catch (const ReadFailure& failure) {
      EXPECT_EQ(std::string(failure.what()), c.message) << c.text;
    }
    // Compared after both outcomes: the records before the refused line must have been handed out.
    EXPECT_EQ(records, c.records) << c.text;
  }
}

// A look at the first line takes nothing: the records that follow are those
// of a source never looked at, from a file, a gzip file or memory.
TEST(RecordSource, PeekedLineIsTheStartOfTheNextRecord) {
  const struct {
    std::string text;
    std::string peeked;
  } cases[] = {
      {"", ""},
      {"\n", ""},
      {"first\nsecond\n", "first"},
      {"first\r\nsecond", "first"},
      {"only line", "only line"},
      {"\xEF\xBB\xBFSTATION,DATE\nrow\n", "STATION,DATE"},
  };
  test::TempDir dir;
  for (const auto& c : cases) {
    test::write_file(dir / "plain.txt", c.text);
    test::write_file(dir / "packed.gz", test::gzip_bytes(c.text));
    // This source is not peeked at, so its records are the standard for the two files.
    RecordSource memory = RecordSource::from_text("memory", c.text);
    const std::vector<std::string> records = all_records(memory);
    for (const char* name : {"plain.txt", "packed.gz"}) {
      RecordSource source = RecordSource::open_file((dir / name).string());
      EXPECT_EQ(source.peek_line(), c.peeked) << name << ": " << c.text;
      // The second look must give the same line, which shows that the first did not move the
      // source on.
      EXPECT_EQ(source.peek_line(), c.peeked) << name << ": " << c.text;
      EXPECT_EQ(all_records(source), records) << name << ": " << c.text;
    }
  }
}

TEST(RecordSource, AFileLineLongerThanAllowedIsRefusedAtItsLine) {
  test::TempDir dir;
  const std::string path = (dir / "long.txt").string();
  // Three times the allowed length, so the limit is passed well before the line's LF comes into
  // view.
  test::write_file(path, "first\n" + std::string(default_longest_line * 3, 'x') + "\nlast\n");
  RecordSource source = RecordSource::open_file(path);
  std::string_view record;
  // The short first line must still be read; the failure belongs to the second call.
  ASSERT_TRUE(source.next(record));
  try {
    source.next(record);
    FAIL() << "no failure";
  } catch (const ReadFailure& failure) {
    EXPECT_EQ(failure.line(), 2);
    EXPECT_EQ(diagnostic(failure), "obs2samson: read error in " + path + ", line 2: a line longer than 1048576 characters");
  }
}

TEST(RecordSource, RealGzipFile) {
  OBS_REQUIRE_REAL_DATA(path, "isd/725300-94846-2014.gz");
  const std::vector<std::string> records = records_of_file(path);
  ASSERT_EQ(records.size(), 13087u);
  EXPECT_EQ(records.front().substr(0, 15), "022772530094846");
}

TEST(RecordSink, FileSinkEmptiesTheFileAndEndsRecordsWithCrLf) {
  test::TempDir dir;
  const std::string path = (dir / "OUT.TXT").string();
  test::write_file(path, "old content of an earlier run\n");
  {
    FileSink sink(path);
    // Read while the sink is still open and before any record, so the emptying cannot come from a
    // later write or close.
    EXPECT_EQ(test::read_file(path), "");  // emptied on open
    sink.write_record("  first ");
    sink.write_record("");
    sink.write_record("third");
    sink.close();
  }
  EXPECT_EQ(test::read_file(path), "  first \r\n\r\nthird\r\n");

  // The folder does not exist, and the failure must come from the constructor, not from the first
  // record.
  EXPECT_THROW(FileSink((dir / "no-such-folder" / "X").string()), WriteFailure);
}

TEST(RecordSink, FileSinkHoldsWhatAStringSinkHoldsAcrossItsBuffer) {
  // Records of many lengths fill the sink's buffer at every offset; the
  // longest exceeds the whole buffer; flush() in between changes nothing.
  test::TempDir dir;
  const std::string path = (dir / "OUT.TXT").string();
  // Receives the same records as the file and serves as the expected content.
  StringSink want;
  {
    FileSink sink(path);
    for (std::size_t k = 0; k < 20000; ++k) {
      // 37 and 301 have no common factor, so each length from 0 to 300 occurs, and the empty
      // record with them.
      const std::size_t length = k == 7000 ? std::size_t{600000} : (k * 37) % 301;
      const std::string record(length, static_cast<char>('a' + k % 26));
      sink.write_record(record);
      want.write_record(record);
      if (k == 12345) {
        sink.flush();
        // After a flush the file must hold each record written so far, with the sink still open.
        EXPECT_EQ(test::read_file(path), want.text());
      }
    }
    sink.close();
  }
  EXPECT_EQ(test::read_file(path), want.text());
}

TEST(RecordSink, FullDiskIsAWriteFailure) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // /dev/full opens like an ordinary file and refuses the bytes on writing, so the sink is built
  // outside the try.
  FileSink sink("/dev/full");
  try {
    // About 3.6 million bytes with the line ends. The failure may come from a record, once
    // buffered bytes are written out, or from close() at the latest.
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
  // The record must have reached the stream before the rewind, or the read below could miss it.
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
  // Longer text is cut at the end to the length asked for, and shorter text is filled with blanks
  // on the right: 10 characters and 690 blanks make 700.
  EXPECT_EQ(fixed_length(std::string(801, 'x'), 700), std::string(700, 'x'));
  EXPECT_EQ(fixed_length("0123456789", 700), "0123456789" + std::string(690, ' '));
  EXPECT_EQ(fixed_length("", 3), "   ");
}

}  // namespace
}  // namespace obs
