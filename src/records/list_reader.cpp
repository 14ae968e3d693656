// Free-format input: values separated by blanks, tabs or commas, with null
// values, a slash that ends the read, repeat counts and quoted text.
#include "records/free_format.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "records/decimal_text.h"
#include "records/plain_values.h"

namespace obs {

namespace {

constexpr long kRepeatLimit = 1000000;

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool ends_value(char c) { return is_blank(c) || c == ',' || c == '/'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_quote(char c) { return c == '\'' || c == '"'; }

// A value that begins with T or F, after an optional period: -1 or 0.
bool logical_value(std::string_view text, int& value) {
  if (!text.empty() && text.front() == '.') text.remove_prefix(1);
  if (text.empty()) return false;
  switch (text.front()) {
    case 'T': case 't': value = -1; return true;
    case 'F': case 'f': value = 0; return true;
    default: return false;
  }
}

// A numeric value: a sign, digits, a point, an exponent; at least one digit.
bool scan_number(std::string_view text, DecimalScanner& scanner) {
  return scanner.feed(text) && scanner.complete() && scanner.has_digits();
}

// One value of the input as its items see it: text, and whether it was quoted.
struct ListValue {
  std::string_view text;
  bool quoted = false;
};

bool assign_text(const ListItem& item, const ListValue& value) {
  auto& target = *static_cast<std::string*>(item.target());
  const auto length = static_cast<std::size_t>(item.length() > 0 ? item.length() : 0);
  target.assign(value.text.substr(0, length));
  target.resize(length, ' ');
  return true;
}

// A plain integer, a logical where they are accepted, or a number cut to its
// whole part that an int holds.
bool assign_integer(const ListItem& item, const ListValue& value, bool accept_logicals) {
  if (value.quoted) return false;
  int& target = *static_cast<int*>(item.target());
  if (read_plain_integer(value.text, target)) return true;
  int logical = 0;
  if (logical_value(value.text, logical)) {
    if (!accept_logicals) return false;
    target = logical;
    return true;
  }
  DecimalScanner scanner;
  double real = 0.0;
  if (!scan_number(value.text, scanner) || !scanner.to_double(0, real)) return false;
  const double whole = std::trunc(real);
  if (!(whole >= double{INT_MIN} && whole <= double{INT_MAX})) return false;
  target = static_cast<int>(whole);
  return true;
}

// A logical where they are accepted, a plain decimal, or any number.
bool assign_real(const ListItem& item, const ListValue& value, bool accept_logicals) {
  if (value.quoted) return false;
  float& target = *static_cast<float*>(item.target());
  int logical = 0;
  if (logical_value(value.text, logical)) {
    if (!accept_logicals) return false;
    target = static_cast<float>(logical);
    return true;
  }
  float real = 0.0f;
  if (read_plain_decimal(value.text, 0, real)) {
    target = real;
    return true;
  }
  DecimalScanner scanner;
  if (!scan_number(value.text, scanner) || !scanner.to_float(0, real)) return false;
  target = real;
  return true;
}

// Puts value into item; false when the item cannot take it.
bool assign(const ListItem& item, const ListValue& value, bool accept_logicals) {
  switch (item.type()) {
    case ListItem::Type::text: return assign_text(item, value);
    case ListItem::Type::integer: return assign_integer(item, value, accept_logicals);
    case ListItem::Type::real: return assign_real(item, value, accept_logicals);
  }
  return false;
}

}  // namespace

ListReader::ListReader(RecordSource& source) : source_(&source) {}

ListReader::ListReader(std::string_view line) : line_(line) {}

long ListReader::line_number() const { return source_ != nullptr ? source_->line_number() : 1; }

bool ListReader::next_record() {
  pos_ = 0;
  if (source_ != nullptr) return source_->next(record_);
  if (line_used_) return false;
  line_used_ = true;
  record_ = line_;
  return true;
}

ListStatus ListReader::read(std::initializer_list<ListItem> items) {
  return read(items.begin(), items.size());
}

// Fast path: a record of plain values (see split_plain_values) gives its
// values to the items in order, as the general loop would; a record that is
// not plain is left, from its beginning, to the general loop.
bool ListReader::read_plain_records(const ListItem* items, std::size_t count, std::size_t& index,
                                    ListStatus& status) {
  constexpr std::size_t batch = 32;  // values taken from one record at a time
  std::string_view values[batch];
  for (;;) {
    std::size_t taken = 0;
    const std::size_t wanted = count - index < batch ? count - index : batch;
    if (!split_plain_values(record_, values, wanted, taken)) return false;
    if (taken == batch && index + taken < count) return false;  // a longer record: the general loop
    for (std::size_t k = 0; k < taken; ++k, ++index) {
      if (!assign(items[index], ListValue{values[k], false}, accept_logicals_)) {
        status = ListStatus::conversion_error;
        return true;
      }
    }
    if (index == count) {
      status = ListStatus::ok;
      return true;
    }
    if (!next_record()) {
      status = ListStatus::end_of_data;
      return true;
    }
  }
}

ListStatus ListReader::read(const ListItem* items, std::size_t count) {
  line_used_ = false;  // a line in memory is read from its beginning each time
  if (!next_record()) return ListStatus::end_of_data;
  return continue_read(items, count, 0);
}

bool ListReader::start_read(std::string_view& record) {
  line_used_ = false;
  if (!next_record()) return false;
  record = record_;
  return true;
}

bool ListReader::read_next_record(std::string_view& record) {
  if (!next_record()) return false;
  record = record_;
  return true;
}

ListStatus ListReader::continue_read(const ListItem* items, std::size_t count, std::size_t index) {
  pos_ = 0;
  if (plain_fast_path_) {
    ListStatus status = ListStatus::ok;
    if (read_plain_records(items, count, index, status)) {
      stopped_at_ = index;
      return status;
    }
  }
  const ListStatus status = read_general(items, count, index);
  stopped_at_ = index;
  return status;
}

// The general rules, from item `index` on; index is left at the item where the read stopped.
ListStatus ListReader::read_general(const ListItem* items, std::size_t count, std::size_t& index) {
  // After plain values, a comma is a separator; before any, it gives a null.
  bool separator_has_comma = index == 0;
  while (index < count) {
    switch (pass_separator(index, separator_has_comma)) {
      case Separator::end_of_data: return ListStatus::end_of_data;
      case Separator::slash: return ListStatus::ok;
      case Separator::comma: continue;
      case Separator::value: break;
    }
    const long repeat = read_repeat_count();
    if (repeat == 0) return ListStatus::conversion_error;
    if (pos_ == record_.size() || ends_value(record_[pos_])) {  // r* : r null values
      index += static_cast<std::size_t>(repeat) < count - index ? static_cast<std::size_t>(repeat) : count - index;
      continue;
    }
    ListValue value;
    if (!read_value(value.text, value.quoted)) return ListStatus::end_of_data;
    for (long left = repeat; left > 0 && index < count; --left, ++index) {
      if (!assign(items[index], value, accept_logicals_)) return ListStatus::conversion_error;
    }
  }
  return ListStatus::ok;
}

// Passes the blanks, tabs and record ends before the next value, and one comma
// (a null value when no value came since the last comma, which `index` then
// passes over).
ListReader::Separator ListReader::pass_separator(std::size_t& index, bool& separator_has_comma) {
  for (;;) {
    while (pos_ < record_.size() && is_blank(record_[pos_])) ++pos_;
    if (pos_ < record_.size()) break;
    if (!next_record()) return Separator::end_of_data;
  }
  const char c = record_[pos_];
  if (c == '/') return Separator::slash;
  if (c == ',') {
    ++pos_;
    if (separator_has_comma) ++index;  // a null value
    separator_has_comma = true;
    return Separator::comma;
  }
  separator_has_comma = false;
  return Separator::value;
}

// An optional repeat count at pos_, digits and an asterisk, passed over; 1
// when there is none, 0 for a count of zero (which is refused). Its digits,
// any number of them, are counted up to the limit here: the free-format rule
// of a repeat count, part of the record editing of records/ (decimal_text.h).
long ListReader::read_repeat_count() {
  std::size_t scan = pos_;
  while (scan < record_.size() && is_digit(record_[scan])) ++scan;
  if (scan == pos_ || scan == record_.size() || record_[scan] != '*') return 1;
  long repeat = 0;
  for (std::size_t k = pos_; k < scan && repeat < kRepeatLimit; ++k) repeat = repeat * 10 + (record_[k] - '0');
  if (repeat != 0) pos_ = scan + 1;
  return repeat;
}

// The value at pos_: quoted text, or the characters up to the next blank,
// comma or slash. false when the data end inside the quotes.
bool ListReader::read_value(std::string_view& text, bool& quoted) {
  quoted = is_quote(record_[pos_]);
  if (quoted) return read_quoted(text);
  const std::size_t start = pos_;
  while (pos_ < record_.size() && !ends_value(record_[pos_])) ++pos_;
  text = record_.substr(start, pos_ - start);
  return true;
}

// Reads a value in apostrophes or quotation marks from pos_: everything up to
// the closing mark, a doubled mark standing for one. The value may run across
// records. false when the data end first.
bool ListReader::read_quoted(std::string_view& text) {
  const char mark = record_[pos_++];
  quoted_.clear();
  bool copied = false;  // the value is held in quoted_
  std::size_t start = pos_;
  for (;;) {
    if (pos_ == record_.size()) {
      quoted_.append(record_.substr(start));
      copied = true;
      if (!next_record()) return false;
      start = 0;
      continue;
    }
    if (record_[pos_] != mark) {
      ++pos_;
      continue;
    }
    if (pos_ + 1 < record_.size() && record_[pos_ + 1] == mark) {  // a doubled mark
      quoted_.append(record_.substr(start, pos_ + 1 - start));
      copied = true;
      pos_ += 2;
      start = pos_;
      continue;
    }
    if (copied) {
      quoted_.append(record_.substr(start, pos_ - start));
      text = quoted_;
    } else {
      text = record_.substr(start, pos_ - start);
    }
    ++pos_;
    return true;
  }
}

}  // namespace obs
