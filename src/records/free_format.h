// Free-format (list-directed) records. Output: items appended to records of at
// most 80 characters, integers in 12 columns, reals in 15, text as it is, every
// record beginning with a blank. Input: values separated by blanks, tabs or
// commas, with nulls, slash, repeat counts and quoted text.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "records/record_io.h"

namespace obs {

// One free-format output operation: add items, then write() the records.
class FreeFormatWriter {
 public:
  static constexpr std::size_t record_limit = 80;  // characters of the longest record

  FreeFormatWriter& integer(int value);
  FreeFormatWriter& real(float value);
  FreeFormatWriter& text(std::string_view value);
  // A message of the program's own: text as text() adds it, but a text too
  // long for one record is broken at blanks instead of inside a word, each
  // record beginning with a blank.
  FreeFormatWriter& words(std::string_view value);

  // The records built so far, without line ends (the last one may be open).
  std::vector<std::string> records() const;
  // Writes every record to sink; the writer may then be written to another sink.
  void write(RecordSink& sink) const;

 private:
  // One record. The first few are held in the writer itself, so that a
  // message or an intermediate record is built without allocating.
  struct Record {
    std::array<char, record_limit> chars;
    std::size_t size = 0;
    void append(std::string_view text);
    std::string_view text() const { return {chars.data(), size}; }
  };
  static constexpr std::size_t held_records = 4;

  Record& new_record();
  Record& last_record();
  const Record& record(std::size_t index) const;
  void append(std::string_view item, bool is_text);

  std::array<Record, held_records> held_;
  std::vector<Record> more_;  // the records after the held ones
  std::size_t count_ = 0;
  bool last_was_number_ = false;
};

// The 15-column edit of a real item ("   1.500000    ", "  0.0000000E+00").
constexpr std::size_t free_real_width = 15;
std::string edit_free_real(float value);
// The same edit written over the 15 characters at out.
void put_free_real(char* out, float value);

// One item of a free-format read: where the value goes and how it is read.
class ListItem {
 public:
  static ListItem integer(int& target) { return ListItem(Type::integer, &target, 0); }
  static ListItem real(float& target) { return ListItem(Type::real, &target, 0); }
  // Text of fixed length: the value is cut to `length` or blank-padded.
  static ListItem text(std::string& target, int length) { return ListItem(Type::text, &target, length); }

  enum class Type { integer, real, text };
  Type type() const { return type_; }
  void* target() const { return target_; }
  int length() const { return length_; }

 private:
  ListItem(Type type, void* target, int length) : type_(type), target_(target), length_(length) {}
  Type type_;
  void* target_;
  int length_;
};

enum class ListStatus { ok, conversion_error, end_of_data };

// Reads free-format values. Over a RecordSource each read starts at a new
// record and may run across records; over one line in memory that line is the
// only record, and each read starts again at its beginning. Items that a slash or a null leaves unfilled keep their values.
// On an error, items filled before it keep what they got.
class ListReader {
 public:
  explicit ListReader(RecordSource& source);
  explicit ListReader(std::string_view line);

  ListStatus read(std::initializer_list<ListItem> items);
  ListStatus read(const ListItem* items, std::size_t count);

  // For readers that recognise a layout of their own and read it themselves:
  // start_read begins a read as read() does and gives its first record;
  // read_next_record gives the next record of the same read (false at the end of
  // the data). continue_read then reads items[index, count) by the rules
  // above from the beginning of the record last given, as if items[0, index)
  // had been read from the records before it.
  bool start_read(std::string_view& record);
  bool read_next_record(std::string_view& record);
  ListStatus continue_read(const ListItem* items, std::size_t count, std::size_t index);

  // Line number of the record last used (for diagnostics); 1 for a line in memory.
  long line_number() const;
  // The index of the item where the last read stopped: the item that could
  // not take its value (conversion error), that the data ended before (end of
  // data) or that a slash left unfilled; the count of items when all were filled.
  std::size_t stopped_at() const { return stopped_at_; }

  // Whether a number item takes a value beginning with T or F (after an
  // optional period) as a logical, -1 or 0 (the default); when off, such a
  // value is a conversion error.
  void set_accept_logicals(bool accept) { accept_logicals_ = accept; }

  // Whether records of plain values take the fast path (the default); off,
  // every record goes through the general rules. Both give the same results.
  void set_plain_fast_path(bool use) { plain_fast_path_ = use; }

 private:
  bool next_record();
  bool read_plain_records(const ListItem* items, std::size_t count, std::size_t& index, ListStatus& status);
  ListStatus read_general(const ListItem* items, std::size_t count, std::size_t& index);
  enum class Separator { value, comma, slash, end_of_data };
  Separator pass_separator(std::size_t& index, bool& separator_has_comma);
  long read_repeat_count();
  bool read_value(std::string_view& text, bool& quoted);
  bool read_quoted(std::string_view& text);
  RecordSource* source_ = nullptr;
  std::string_view line_;
  bool line_used_ = false;
  std::string_view record_;
  std::size_t pos_ = 0;
  bool accept_logicals_ = true;
  bool plain_fast_path_ = true;
  std::size_t stopped_at_ = 0;
  std::string quoted_;  // a quoted value whose text is not a plain part of one record
};

}  // namespace obs
