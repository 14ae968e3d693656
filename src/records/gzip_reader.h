// The decompressed text of a gzip file, read from the one stream that is
// already open (a file, a pipe, a FIFO), never reopened by name. Members
// follow one another; after the last one only zero bytes may follow.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

struct z_stream_s;  // zlib's inflate state

namespace obs {

class GzipReader {
 public:
  // Reads `file` on from where it stands; `start` holds the `count` bytes
  // already read from it (at most one block), the beginning of the gzip data.
  GzipReader(std::FILE* file, std::string name, const char* start, std::size_t count);
  ~GzipReader();
  GzipReader(const GzipReader&) = delete;
  GzipReader& operator=(const GzipReader&) = delete;

  // Up to `size` decompressed bytes into `out`; fewer only at the end of the
  // text. Throws ReadFailure(io_error) naming the file for a corrupt or cut
  // stream, a failed read of the system, or bytes other than zeros after the
  // last member.
  std::size_t read(char* out, std::size_t size);

  // The size of the blocks read from the file.
  static constexpr std::size_t block_size = std::size_t{1} << 18;  // 256 KiB

 private:
  bool refill();              // more compressed bytes; false at the end of the file
  bool next_member_starts();  // after a member: skips zero bytes; true when another member follows

  std::FILE* file_;
  std::string name_;
  std::unique_ptr<z_stream_s> stream_;
  std::unique_ptr<unsigned char[]> input_;
  bool in_member_ = true;  // inside a member (false once the last one ended)
  bool finished_ = false;  // the text has ended
};

}  // namespace obs
