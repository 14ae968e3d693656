// Text records on files, streams and in memory: CR LF line ends on output,
// LF (with an optional CR before it) on input, read through a large buffer,
// and through zlib when the file is gzip.
#include "records/record_io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "records/failures.h"
#include "records/gzip_reader.h"
#include "records/read_buffers.h"

namespace obs {

namespace {

constexpr std::size_t kBufferSize = ReadBuffers::block_size;  // 256 KiB
// An output file's buffer: a run writes six files at once, and a quarter of
// a read block keeps the calls to the system few (a SAMSON year is some 1.2 MB)
// at a quarter of the memory.
constexpr std::size_t kSinkBufferSize = kBufferSize / 4;
// The first block of text inflated from a gzip file: the look at a file's
// first records before a run (ISD records are some 300 characters) inflates
// this much rather than a whole block that the run then inflates again.
constexpr std::size_t kFirstTextBlock = kBufferSize / 4;
constexpr char kLineEnd[2] = {'\r', '\n'};
constexpr unsigned char kGzipMagic[2] = {0x1f, 0x8b};

bool starts_as_gzip(const char* bytes, std::size_t count) {
  return count >= sizeof kGzipMagic && static_cast<unsigned char>(bytes[0]) == kGzipMagic[0] &&
         static_cast<unsigned char>(bytes[1]) == kGzipMagic[1];
}

std::string system_reason() {
  const int code = errno;
  return code != 0 ? std::string(std::strerror(code)) : std::string("write failed");
}

// Writes bytes to stream; false when the system did not take all of them.
bool put(std::FILE* stream, const char* bytes, std::size_t count) {
  return count == 0 || std::fwrite(bytes, 1, count, stream) == count;
}

void put_record(std::FILE* stream, std::string_view text, const std::string& name) {
  errno = 0;
  // A record of ordinary length goes to the stream with its line end in one call.
  char joined[256];
  if (text.size() <= sizeof joined - sizeof kLineEnd) {
    std::memcpy(joined, text.data(), text.size());
    std::memcpy(joined + text.size(), kLineEnd, sizeof kLineEnd);
    if (!put(stream, joined, text.size() + sizeof kLineEnd)) throw WriteFailure(name, system_reason());
    return;
  }
  if (!put(stream, text.data(), text.size()) || !put(stream, kLineEnd, sizeof kLineEnd)) {
    throw WriteFailure(name, system_reason());
  }
}

void flush_stream(std::FILE* stream, const std::string& name) {
  errno = 0;
  if (std::fflush(stream) != 0) throw WriteFailure(name, system_reason());
}

}  // namespace

// ---- FileSink ----

FileSink::FileSink(const std::string& path) : FileSink(path, path) {}

FileSink::FileSink(const std::string& path, std::string name) : name_(std::move(name)) {
  errno = 0;
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) throw WriteFailure(name_, system_reason());
  // The sink gathers whole blocks itself; the stream then needs no buffer of
  // its own (given none, the C library would write in many small pieces).
  buffer_ = std::make_unique_for_overwrite<char[]>(kSinkBufferSize);
  std::setvbuf(file_, nullptr, _IONBF, 0);
}

FileSink::~FileSink() {
  if (file_ == nullptr) return;
  write_buffer();
  std::fclose(file_);
}

bool FileSink::write_buffer() {
  const std::size_t count = std::exchange(used_, 0);
  errno = 0;
  return put(file_, buffer_.get(), count);
}

void FileSink::write_record(std::string_view text) {
  if (file_ == nullptr) throw WriteFailure(name_, "file is closed");
  const std::size_t size = text.size() + sizeof kLineEnd;
  if (size > kSinkBufferSize - used_) {
    if (!write_buffer()) throw WriteFailure(name_, system_reason());
    if (size > kSinkBufferSize) {  // a record longer than the buffer goes to the stream directly
      put_record(file_, text, name_);
      return;
    }
  }
  char* const at = buffer_.get() + used_;
  std::memcpy(at, text.data(), text.size());
  std::memcpy(at + text.size(), kLineEnd, sizeof kLineEnd);
  used_ += size;
}

void FileSink::flush() {
  if (file_ == nullptr) return;
  if (!write_buffer()) throw WriteFailure(name_, system_reason());
  flush_stream(file_, name_);
}

void FileSink::close() {
  if (file_ == nullptr) return;
  std::FILE* file = file_;
  const bool written = write_buffer();
  file_ = nullptr;
  std::string reason = written ? std::string() : system_reason();
  errno = 0;
  const bool flushed = std::fflush(file) == 0;
  if (written && !flushed) reason = system_reason();
  errno = 0;
  const bool closed = std::fclose(file) == 0;
  if (written && flushed && !closed) reason = system_reason();
  if (!written || !flushed || !closed) throw WriteFailure(name_, reason);
}

// ---- StreamSink and StringSink ----

StreamSink::StreamSink(std::FILE* stream, std::string name) : stream_(stream), name_(std::move(name)) {}

void StreamSink::write_record(std::string_view text) { put_record(stream_, text, name_); }

void StreamSink::flush() { flush_stream(stream_, name_); }

void StringSink::write_record(std::string_view text) {
  text_.append(text);
  text_.append(kLineEnd, sizeof kLineEnd);
}

// ---- RecordSource ----

RecordSource RecordSource::open_file(const std::string& path, ReadBuffers* buffers) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw ReadFailure(ReadErrorKind::cannot_open, path);
  return from_open_file(file, path, buffers);
}

RecordSource RecordSource::from_open_file(std::FILE* file, std::string name, ReadBuffers* buffers) {
  RecordSource source;
  source.name_ = std::move(name);
  source.file_ = file;
  source.buffers_ = buffers;
  return source;
}

RecordSource RecordSource::from_text(std::string name, std::string text) {
  RecordSource source;
  source.name_ = std::move(name);
  source.text_ = std::move(text);
  source.end_ = source.text_.size();
  source.at_end_ = true;
  return source;
}

RecordSource::RecordSource(RecordSource&& other) noexcept
    : name_(std::move(other.name_)),
      file_(std::exchange(other.file_, nullptr)),
      buffers_(std::exchange(other.buffers_, nullptr)),
      gzip_(std::move(other.gzip_)),
      first_block_(std::exchange(other.first_block_, false)),
      first_text_block_(std::exchange(other.first_text_block_, false)),
      block_(std::move(other.block_)),
      text_(std::move(other.text_)),
      pos_(std::exchange(other.pos_, 0)),
      end_(std::exchange(other.end_, 0)),
      at_end_(std::exchange(other.at_end_, true)),
      line_(std::move(other.line_)),
      line_number_(std::exchange(other.line_number_, 0)),
      longest_line_(other.longest_line_) {}

RecordSource& RecordSource::operator=(RecordSource&& other) noexcept {
  if (this != &other) {
    release();
    name_ = std::move(other.name_);
    file_ = std::exchange(other.file_, nullptr);
    buffers_ = std::exchange(other.buffers_, nullptr);
    gzip_ = std::move(other.gzip_);
    first_block_ = std::exchange(other.first_block_, false);
    first_text_block_ = std::exchange(other.first_text_block_, false);
    block_ = std::move(other.block_);
    text_ = std::move(other.text_);
    pos_ = std::exchange(other.pos_, 0);
    end_ = std::exchange(other.end_, 0);
    at_end_ = std::exchange(other.at_end_, true);
    line_ = std::move(other.line_);
    line_number_ = std::exchange(other.line_number_, 0);
    longest_line_ = other.longest_line_;
  }
  return *this;
}

RecordSource::~RecordSource() { release(); }

void RecordSource::release() {
  gzip_.reset();
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  if (buffers_ != nullptr) buffers_->keep(std::move(block_));
  block_.reset();
}

// The next block of the file, or of its decompressed text, into the buffer;
// at the file's end fewer bytes than a block (at_end_ then set). A file whose
// first block begins as gzip is read through zlib from there on, the block
// already read included, so that a pipe or FIFO loses nothing.
std::size_t RecordSource::read_block() {
  if (gzip_) {
    const std::size_t wanted = std::exchange(first_text_block_, false) ? kFirstTextBlock : kBufferSize;
    const std::size_t count = gzip_->read(block_.get(), wanted);
    if (count < wanted) at_end_ = true;
    return count;
  }
  const std::size_t count = std::fread(block_.get(), 1, kBufferSize, file_);
  if (count < kBufferSize) {
    if (std::ferror(file_)) throw ReadFailure(ReadErrorKind::io_error, name_);
    at_end_ = true;
  }
  if (std::exchange(first_block_, false) && starts_as_gzip(block_.get(), count)) {
    at_end_ = false;
    gzip_ = std::make_unique<GzipReader>(file_, name_, block_.get(), count, buffers_);
    return read_block();
  }
  return count;
}

// Replaces the buffer's content with the next block of the file; false when
// the file holds no more bytes. The buffer is allocated once and then only
// overwritten; it is never zero-filled, as only bytes read are looked at.
bool RecordSource::fill() {
  pos_ = 0;
  end_ = 0;
  if (at_end_ || file_ == nullptr) {
    at_end_ = true;
    return false;
  }
  if (!block_) block_ = buffers_ ? buffers_->block() : std::make_unique_for_overwrite<char[]>(kBufferSize);
  const std::size_t count = read_block();
  end_ = count;
  return count > 0;
}

std::string_view RecordSource::peek_line() {
  if (pos_ == end_) fill();
  std::string_view held(data() + pos_, end_ - pos_);
  held = held.substr(0, held.find('\n'));
  if (held.ends_with('\r')) held.remove_suffix(1);
  if (line_number_ == 0 && held.starts_with(utf8_byte_order_mark)) held.remove_prefix(utf8_byte_order_mark.size());
  return held;
}

bool holds_carriage_return(std::string_view record) { return record.find('\r') != std::string_view::npos; }

void RecordSource::fail_long_line(std::string_view held) const {
  std::string detail = "a line longer than " + std::to_string(longest_line_) + " characters";
  if (holds_carriage_return(held.substr(0, held.size() - (held.ends_with('\r') ? 1 : 0)))) {
    detail += "; " + std::string(carriage_return_hint);
  }
  throw ReadFailure(ReadErrorKind::io_error, name_, line_number_ + 1, detail);
}

bool RecordSource::next(std::string_view& record) {
  line_.clear();
  bool carried = false;  // part of the record is held in line_
  // The record may hold a CR before its LF beyond the longest line.
  const std::size_t most_held = longest_line_ + 1;
  for (;;) {
    const std::size_t available = end_ - pos_;
    const char* start = data() + pos_;
    const void* found = available > 0 ? std::memchr(start, '\n', available) : nullptr;
    if (found != nullptr) {
      const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(found) - start);
      if (line_.size() + length > most_held) {
        fail_long_line(carried ? line_ : std::string_view(start, std::min(length, most_held)));
      }
      pos_ += length + 1;
      if (carried) {
        line_.append(start, length);
        record = line_;
      } else {
        record = std::string_view(start, length);
      }
      break;
    }
    if (available > 0) {
      if (line_.size() + available > most_held) fail_long_line(carried ? line_ : std::string_view(start, available));
      line_.append(start, available);
      carried = true;
      pos_ = end_;
    }
    if (!fill()) {
      if (!carried) return false;
      record = line_;
      break;
    }
  }
  if (!record.empty() && record.back() == '\r') record.remove_suffix(1);
  if (record.size() > longest_line_) fail_long_line(record);
  if (line_number_ == 0 && record.substr(0, utf8_byte_order_mark.size()) == utf8_byte_order_mark) {
    record.remove_prefix(utf8_byte_order_mark.size());  // left by editors; not part of the text
  }
  ++line_number_;
  return true;
}

std::string fixed_length(std::string_view record, std::size_t length) {
  std::string text(record.substr(0, length));
  text.resize(length, ' ');
  return text;
}

}  // namespace obs
