// gzip text by zlib's inflate over the open stream: one member after another,
// zero bytes after the last one allowed (tape and block padding), anything
// else after it refused, since those bytes would otherwise be lost unread.
#include "records/gzip_reader.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "records/failures.h"

namespace obs {

namespace {

constexpr int gzip_window = MAX_WBITS + 16;  // a gzip header and trailer around the deflate data
constexpr unsigned char padding_byte = 0;
constexpr unsigned char gzip_first_byte = 0x1f;  // of the magic number that begins a member

}  // namespace

GzipReader::GzipReader(std::FILE* file, std::string name, const char* start, std::size_t count)
    : file_(file),
      name_(std::move(name)),
      stream_(std::make_unique<z_stream_s>()),
      input_(std::make_unique_for_overwrite<unsigned char[]>(block_size)) {
  if (inflateInit2(stream_.get(), gzip_window) != Z_OK) throw std::bad_alloc();
  count = std::min(count, block_size);
  std::memcpy(input_.get(), start, count);
  stream_->next_in = input_.get();
  stream_->avail_in = static_cast<uInt>(count);
}

GzipReader::~GzipReader() { inflateEnd(stream_.get()); }

bool GzipReader::refill() {
  const std::size_t count = std::fread(input_.get(), 1, block_size, file_);
  if (count < block_size && std::ferror(file_)) throw ReadFailure(ReadErrorKind::io_error, name_);
  stream_->next_in = input_.get();
  stream_->avail_in = static_cast<uInt>(count);
  return count > 0;
}

bool GzipReader::next_member_starts() {
  bool padded = false;
  for (;;) {
    while (stream_->avail_in > 0 && *stream_->next_in == padding_byte) {
      ++stream_->next_in;
      --stream_->avail_in;
      padded = true;
    }
    if (stream_->avail_in > 0) {
      if (padded || *stream_->next_in != gzip_first_byte) {
        throw ReadFailure(ReadErrorKind::io_error, name_, 0, "bytes after the end of the gzip data");
      }
      return true;
    }
    if (!refill()) return false;
  }
}

std::size_t GzipReader::read(char* out, std::size_t size) {
  std::size_t produced = 0;
  while (produced < size && !finished_) {
    if (!in_member_) {
      if (!next_member_starts()) {
        finished_ = true;
        break;
      }
      inflateReset(stream_.get());
      in_member_ = true;
    }
    if (stream_->avail_in == 0 && !refill()) throw ReadFailure(ReadErrorKind::io_error, name_);  // cut short
    stream_->next_out = reinterpret_cast<Bytef*>(out + produced);
    stream_->avail_out = static_cast<uInt>(size - produced);
    const int code = inflate(stream_.get(), Z_NO_FLUSH);
    produced = size - stream_->avail_out;
    if (code == Z_STREAM_END) {
      in_member_ = false;
      continue;
    }
    if (code == Z_MEM_ERROR) throw std::bad_alloc();
    if (code != Z_OK && code != Z_BUF_ERROR) throw ReadFailure(ReadErrorKind::io_error, name_);
  }
  return produced;
}

}  // namespace obs
