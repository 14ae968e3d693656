// The two inflaters of gzip input, ISA-L's and zlib's, give the same text and
// refuse the same streams, whatever the size of the reads that ask for it.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "records/failures.h"
#include "records/gzip_reader.h"
#include "test_support.h"

namespace obs {
namespace {

// Lines of numbers and words, some megabytes, in several deflate blocks.
std::string long_text() {
  std::string text;
  unsigned value = 12345;
  for (int k = 0; k < 60000; ++k) {
    // Unsigned arithmetic wraps, so the fixed start value gives the same text in every run.
    value = value * 1103515245u + 12345u;
    text += std::to_string(k) + ",FM-15," + std::to_string(value % 100000) + ",METAR KORD " +
            std::to_string(value % 997) + "Z\n";
  }
  return text;
}

// Bytes that deflate cannot shrink: the deflater stores them.
std::string noise(std::size_t size) {
  std::string bytes(size, '\0');
  unsigned value = 7;
  for (char& c : bytes) {
    value = value * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after a few steps, the lowest one after two; only
    // the top byte is varied enough to leave deflate nothing to shrink.
    c = static_cast<char>(value >> 24);
  }
  return bytes;
}

// A member whose header carries a name, a comment, extra bytes and its own CRC.
std::string gzip_with_full_header(const std::string& text) {
  z_stream stream{};
  // 15 is the largest window, and the added 16 asks zlib for a gzip wrapper instead of its own;
  // deflateSetHeader works only with that wrapper.
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  std::string name = "station.txt";
  std::string comment = "a comment";
  std::string extra = "XY\x04\0abcd";
  gz_header header{};
  header.name = reinterpret_cast<Bytef*>(name.data());
  header.comment = reinterpret_cast<Bytef*>(comment.data());
  header.extra = reinterpret_cast<Bytef*>(extra.data());
  header.extra_len = static_cast<uInt>(extra.size());
  header.hcrc = 1;
  // The stream keeps pointers to the header and its strings, so they must live until deflate has
  // written them. The call belongs between deflateInit2 and the first deflate.
  deflateSetHeader(&stream, &header);
  std::string packed(deflateBound(&stream, static_cast<uLong>(text.size())) + 64, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  // One call finishes the member because the output has room for the whole bound.
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

// The text read from `path` in reads of `chunk` bytes, or the diagnostic of its failure.
std::string read_through(InflaterKind kind, const std::string& path, std::size_t chunk) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return "cannot open";
  std::vector<char> first(GzipReader::block_size);
  // The first block is read here and handed over with its count; the reader goes on from where the
  // file then stands.
  const std::size_t count = std::fread(first.data(), 1, first.size(), file.get());
  std::string text;
  try {
    GzipReader reader(file.get(), path, first.data(), count, nullptr, kind);
    std::vector<char> out(chunk);
    for (;;) {
      const std::size_t got = reader.read(out.data(), chunk);
      text.append(out.data(), got);
      // A short read marks the end. A text that fills its last read exactly takes one more, which
      // gives 0: four bytes in reads of 4 come as 4, then 0.
      if (got < chunk) break;
    }
  } catch (const ReadFailure& failure) {
    // Text read before the failure is dropped, so the inflaters are compared by their diagnostics
    // and not by how far each came.
    return "failed: " + diagnostic(failure);
  }
  return text;
}

TEST(Inflaters, GiveTheSameTextAndRefuseTheSameStreams) {
  if (!inflater_available(InflaterKind::isal)) GTEST_SKIP() << "built without ISA-L";
  const std::string text = long_text();
  const std::string packed = test::gzip_bytes(text);
  const std::string small = test::gzip_bytes("a\nb\n");
  std::string bad_crc = packed;
  // A gzip member ends in eight bytes, the CRC and then the length, four each. The sixth byte from
  // the end lies in the CRC, the third from the end in the length. Inverting a byte is sure to
  // change it.
  bad_crc[packed.size() - 6] = static_cast<char>(~bad_crc[packed.size() - 6]);
  std::string bad_length = packed;
  bad_length[packed.size() - 3] = static_cast<char>(~bad_length[packed.size() - 3]);
  std::string corrupt = packed;
  for (std::size_t k = packed.size() / 3; k < packed.size() / 3 + 40; ++k) corrupt[k] = static_cast<char>(~corrupt[k]);
  std::string not_deflate = small;
  not_deflate[2] = 7;  // a compression method other than deflate
  std::string reserved_flag = small;
  // The fourth header byte holds the flags, and 0x20 is the lowest of the three bits that gzip
  // reserves.
  reserved_flag[3] = static_cast<char>(0x20);
  const struct {
    const char* name;
    std::string bytes;
    bool refused;
  } cases[] = {
      {"long", packed, false},
      {"empty", test::gzip_bytes(""), false},
      {"stored", test::gzip_bytes(noise(600000)), false},
      {"full-header", gzip_with_full_header(text), false},
      {"members", small + packed + small, false},
      {"members-and-zeros", packed + small + std::string(70000, '\0'), false},
      {"text-after", packed + "x", true},
      {"member-after-zeros", small + std::string(2, '\0') + small, true},
      {"bad-crc", bad_crc, true},
      {"bad-length", bad_length, true},
      {"corrupt", corrupt, true},
      {"not-deflate", not_deflate, true},
      {"reserved-flag", reserved_flag, true},
      {"cut-in-header", packed.substr(0, 6), true},
      {"cut-in-data", packed.substr(0, packed.size() / 2), true},
      {"cut-in-trailer", packed.substr(0, packed.size() - 3), true},
      {"cut-after-data", packed.substr(0, packed.size() - 8), true},
  };
  test::TempDir dir;
  for (const auto& c : cases) {
    const std::string path = (dir / c.name).string();
    test::write_file(path, c.bytes);
    for (const std::size_t chunk : {std::size_t{1} << 18, std::size_t{1} << 16, std::size_t{4093}, std::size_t{1}}) {
      // Reads of single bytes are kept to the small files, as over megabytes of text they would
      // take too long.
      if (chunk == 1 && c.bytes.size() > 100000) continue;
      const std::string by_zlib = read_through(InflaterKind::zlib, path, chunk);
      const std::string by_isal = read_through(InflaterKind::isal, path, chunk);
      // For refused streams this compares the diagnostics too; both runs read the same path, so a
      // path in the message cannot differ.
      EXPECT_EQ(by_isal, by_zlib) << c.name << ", reads of " << chunk;
      EXPECT_EQ(by_zlib.starts_with("failed: "), c.refused) << c.name << ", reads of " << chunk << ": "
                                                             << by_zlib.substr(0, 80);
    }
  }
  // Agreement alone would also hold if both inflaters gave the same wrong text, so one result is
  // held against the source. The file is the one the loop wrote for the case "long".
  EXPECT_EQ(read_through(InflaterKind::isal, (dir / "long").string(), 4093), text);
}

}  // namespace
}  // namespace obs
