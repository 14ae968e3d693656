// Text records on files and the console. Output: every record ends with CR LF
// and a failed write throws WriteFailure. Input: a record ends at LF, a CR just
// before it is dropped, and a last line without LF is still a record. An input
// file that starts with the gzip magic bytes is read through zlib. A line
// longer than the source allows is a failed read; it is never held whole.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace obs {

class GzipReader;
class ReadBuffers;

// Where records go. write_record appends text and CR LF.
class RecordSink {
 public:
  virtual ~RecordSink() = default;
  virtual void write_record(std::string_view text) = 0;
  virtual void flush() = 0;
  virtual const std::string& name() const = 0;
};

// An output file, created or emptied when it is opened. Records are gathered
// in the sink's own buffer and handed to the system a buffer at a time; every
// failure of the system (open, write, flush, close) throws WriteFailure.
class FileSink final : public RecordSink {
 public:
  explicit FileSink(const std::string& path);
  // Opens `path`; failures name the file `name` (the file `path` will become).
  FileSink(const std::string& path, std::string name);
  ~FileSink() override;  // flushes; errors there are swallowed, call close() to see them
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  void write_record(std::string_view text) override;
  void flush() override;
  void close();
  const std::string& name() const override { return name_; }

 private:
  bool write_buffer();  // hands the buffered bytes to the stream; false on failure

  std::string name_;
  std::unique_ptr<char[]> buffer_;  // records not yet handed to the stream
  std::size_t used_ = 0;
  std::FILE* file_ = nullptr;       // unbuffered: the buffer above is its only one
};

// A stream the program does not own (standard output, standard error).
class StreamSink final : public RecordSink {
 public:
  StreamSink(std::FILE* stream, std::string name);
  void write_record(std::string_view text) override;
  void flush() override;
  const std::string& name() const override { return name_; }

 private:
  std::FILE* stream_;
  std::string name_;
};

// Records kept in memory, for tests and for building text: each record is
// appended to text() followed by "\r\n".
class StringSink final : public RecordSink {
 public:
  explicit StringSink(std::string name = "memory") : name_(std::move(name)) {}
  void write_record(std::string_view text) override;
  void flush() override {}
  const std::string& name() const override { return name_; }
  const std::string& text() const { return text_; }

 private:
  std::string name_;
  std::string text_;
};

// The UTF-8 byte-order mark, skipped where it begins the first line of a source.
inline constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";

// The longest line a source gives unless its reader sets another limit:
// far beyond any line of the layouts read, and small enough to hold.
inline constexpr std::size_t default_longest_line = std::size_t{1} << 20;  // 1 MiB

// A CR inside a record: its file ends lines with CR alone, so that records
// run together. The hint that a failed read of such a record adds:
bool holds_carriage_return(std::string_view record);
inline constexpr std::string_view carriage_return_hint =
    "its lines seem to end in CR alone; they must end in LF or CR LF";

// Lines of an input file, or of a text held in memory. A UTF-8 byte-order
// mark at the start is not part of the first line.
class RecordSource {
 public:
  // Opens the file for reading; throws ReadFailure(cannot_open) when it cannot.
  // A gzip file (its first two bytes 1F 8B) gives the lines of its
  // decompressed text; a corrupt or cut stream, or bytes other than zeros
  // after its last member, is ReadFailure(io_error). Its first block of text
  // is a quarter of the others, so that a look at its first records inflates
  // little more than those.
  // With `buffers`, the source reads into their blocks and gives them back
  // when it ends; they must outlive it.
  static RecordSource open_file(const std::string& path, ReadBuffers* buffers = nullptr);
  // The same over a file already open for reading, which the source then owns.
  static RecordSource from_open_file(std::FILE* file, std::string name, ReadBuffers* buffers = nullptr);
  // A source over text in memory; name is what diagnostics call it.
  static RecordSource from_text(std::string name, std::string text);

  RecordSource(RecordSource&&) noexcept;
  RecordSource& operator=(RecordSource&&) noexcept;
  ~RecordSource();

  // The next record, without its line end. Returns false at end of file. The
  // view stays valid until the next call. Throws ReadFailure(io_error) when the
  // system fails to read, and for a record longer than the longest line
  // allowed (naming its line; the hint above when it holds a CR).
  bool next(std::string_view& record);
  // The start of the next record, as far as the buffer holds it, without
  // taking it (its line end, and a byte-order mark that begins the source, left
  // out): for a look at a file's first line before its reader sets a limit.
  // Reads a block when none is held.
  std::string_view peek_line();
  // Lines longer than `characters` (without their line end) are failed reads.
  void set_longest_line(std::size_t characters) { longest_line_ = characters; }
  // 1-based number of the record last returned; 0 before the first.
  long line_number() const { return line_number_; }
  const std::string& name() const { return name_; }

 private:
  RecordSource() = default;
  void release();  // closes the file, hands the buffers back
  bool fill();
  std::size_t read_block();
  [[noreturn, gnu::cold]] void fail_long_line(std::string_view held) const;

  // The bytes read: a block of the file, or the whole text of a source in
  // memory; bytes [pos_, end_) are read and not yet returned.
  const char* data() const { return block_ ? block_.get() : text_.data(); }

  std::string name_;
  std::FILE* file_ = nullptr;
  ReadBuffers* buffers_ = nullptr;    // where block_ comes from and goes back to, if anywhere
  std::unique_ptr<GzipReader> gzip_;  // reads file_ once the file proved to be gzip
  bool first_block_ = true;        // the next block read is the file's first
  bool first_text_block_ = true;   // of a gzip file: the next block inflated is its first
  std::unique_ptr<char[]> block_;  // of a file, allocated at the first read and not zero-filled
  std::string text_;               // of a source in memory
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool at_end_ = false;      // the file has no more bytes to read
  std::string line_;         // holds a record that crossed a buffer boundary
  long line_number_ = 0;
  std::size_t longest_line_ = default_longest_line;
};

// The record as fixed-width text of `length` characters: cut, or padded with blanks.
std::string fixed_length(std::string_view record, std::size_t length);

}  // namespace obs
