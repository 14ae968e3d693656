// The decompressed text of a gzip file, read from the one stream that is
// already open (a file, a pipe, a FIFO), never reopened by name. Members
// follow one another; after the last one only zero bytes may follow.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

#include "records/inflater.h"
#include "records/read_buffers.h"

namespace obs {

class GzipReader {
 public:
  // Reads `file` on from where it stands; `start` holds the `count` bytes
  // already read from it (at most one block), the beginning of the gzip data.
  // The input block and the inflater come from `buffers` and go back to them
  // at the end, when there are buffers; then the inflater is the program's
  // (fastest_inflater), otherwise one of `kind`.
  GzipReader(std::FILE* file, std::string name, const char* start, std::size_t count, ReadBuffers* buffers,
             InflaterKind kind = fastest_inflater());
  ~GzipReader();
  GzipReader(const GzipReader&) = delete;
  GzipReader& operator=(const GzipReader&) = delete;

  // Up to `size` decompressed bytes into `out`; fewer only at the end of the
  // text. Throws ReadFailure(io_error) naming the file for a corrupt or cut
  // stream, a failed read of the system, or bytes other than zeros after the
  // last member.
  std::size_t read(char* out, std::size_t size);

  // The size of the blocks read from the file.
  static constexpr std::size_t block_size = ReadBuffers::block_size;

 private:
  bool refill();              // more compressed bytes; false at the end of the file
  bool next_member_starts();  // after a member: skips zero bytes; true when another member follows

  std::FILE* file_;
  std::string name_;
  ReadBuffers* buffers_;
  std::unique_ptr<Inflater> inflater_;
  std::unique_ptr<char[]> input_;
  const unsigned char* next_in_ = nullptr;  // compressed bytes of input_ not yet inflated
  std::size_t avail_in_ = 0;
  bool in_member_ = true;  // inside a member (false once the last one ended)
  bool finished_ = false;  // the text has ended
};

}  // namespace obs
