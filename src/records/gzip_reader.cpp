// gzip text inflated over the open stream: one member after another, zero
// bytes after the last one allowed (tape and block padding), anything else
// after it refused, since those bytes would otherwise be lost unread.
#include "records/gzip_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "records/failures.h"

namespace obs {

namespace {

constexpr unsigned char padding_byte = 0;
constexpr unsigned char gzip_first_byte = 0x1f;  // of the magic number that begins a member

}  // namespace

GzipReader::GzipReader(std::FILE* file, std::string name, const char* start, std::size_t count, ReadBuffers* buffers,
                       InflaterKind kind)
    : file_(file),
      name_(std::move(name)),
      buffers_(buffers),
      inflater_(buffers ? buffers->inflater() : make_inflater(kind)),
      input_(buffers ? buffers->block() : std::make_unique_for_overwrite<char[]>(block_size)) {
  count = std::min(count, block_size);
  std::memcpy(input_.get(), start, count);
  next_in_ = reinterpret_cast<const unsigned char*>(input_.get());
  avail_in_ = count;
}

GzipReader::~GzipReader() {
  if (buffers_ == nullptr) return;
  buffers_->keep(std::move(inflater_));
  buffers_->keep(std::move(input_));
}

bool GzipReader::refill() {
  const std::size_t count = std::fread(input_.get(), 1, block_size, file_);
  if (count < block_size && std::ferror(file_)) throw ReadFailure(ReadErrorKind::io_error, name_);
  next_in_ = reinterpret_cast<const unsigned char*>(input_.get());
  avail_in_ = count;
  return count > 0;
}

bool GzipReader::next_member_starts() {
  bool padded = false;
  for (;;) {
    while (avail_in_ > 0 && *next_in_ == padding_byte) {
      ++next_in_;
      --avail_in_;
      padded = true;
    }
    if (avail_in_ > 0) {
      if (padded || *next_in_ != gzip_first_byte) {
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
      inflater_->start_member();
      in_member_ = true;
    }
    InflateSpans spans{next_in_, avail_in_, out + produced, size - produced};
    const InflateStep step = inflater_->inflate(spans);
    const bool progressed = spans.in_count != avail_in_ || size - spans.out_count != produced;
    next_in_ = spans.in;
    avail_in_ = spans.in_count;
    produced = size - spans.out_count;
    if (step == InflateStep::member_end) {
      in_member_ = false;
      continue;
    }
    if (step == InflateStep::corrupt || (!progressed && avail_in_ > 0)) throw ReadFailure(ReadErrorKind::io_error, name_);
    // Room left means the inflater took all it was given: the member goes on in the next block.
    if (produced < size && avail_in_ == 0 && !refill()) throw ReadFailure(ReadErrorKind::io_error, name_);  // cut short
  }
  return produced;
}

}  // namespace obs
