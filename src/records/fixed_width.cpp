// Fixed-width fields: the output edits Iw, Iw.m, Fw.d, Aw, nX and literal
// text, and the reading of integer and real fields in both blank modes.
#include "records/fixed_width.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "records/decimal_text.h"
#include "records/fixed_point_text.h"

namespace obs {

// ---- output ----

namespace {

void append_blanks(std::string& out, int count) {
  if (count > 0) out.append(static_cast<std::size_t>(count), ' ');
}

// Plain loops: the counts are small, and a library call would cost more.
char* put_repeated(char* out, int count, char c) {
  for (int k = 0; k < count; ++k) *out++ = c;
  return out;
}

// Blanks over [out, out + count). Eight to sixteen of them, the leading
// blanks of a wide field, are two overlapping words instead of a loop.
// Fewer than eight are two overlapping stores of four, two or one.
void put_blanks(char* out, std::ptrdiff_t count) {
  static constexpr char eight_blanks[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  if (count >= 8 && count <= 16) {
    std::memcpy(out, eight_blanks, 8);
    std::memcpy(out + count - 8, eight_blanks, 8);
    return;
  }
  if (count >= 4 && count < 8) {
    std::memcpy(out, eight_blanks, 4);
    std::memcpy(out + count - 4, eight_blanks, 4);
    return;
  }
  if (count >= 2 && count < 4) {
    std::memcpy(out, eight_blanks, 2);
    std::memcpy(out + count - 2, eight_blanks, 2);
    return;
  }
  if (count == 1) {  // a store, not the library call the loop below compiles to
    *out = ' ';
    return;
  }
  while (count > 0) out[--count] = ' ';
}

// The two digits of every number from 00 to 99, so that a pair is one copy.
struct DigitPairs {
  char text[200];
  constexpr DigitPairs() : text() {
    for (int k = 0; k < 100; ++k) {
      text[2 * k] = static_cast<char>('0' + k / 10);
      text[2 * k + 1] = static_cast<char>('0' + k % 10);
    }
  }
};
constexpr DigitPairs digit_pairs;

// The same pairs with a blank for the leading zero: " 0" to " 9", then "10" to "99".
struct BlankLedPairs {
  char text[200];
  constexpr BlankLedPairs() : text() {
    for (int k = 0; k < 100; ++k) {
      text[2 * k] = k < 10 ? ' ' : static_cast<char>('0' + k / 10);
      text[2 * k + 1] = static_cast<char>('0' + k % 10);
    }
  }
};
constexpr BlankLedPairs blank_led_pairs;

// The most frequent integer edits in a few stores: a value below 10^4 in a
// field wide enough, no leading zeros asked. false for any other.
bool put_short_integer(char* out, unsigned value, int w) {
  if (value < 100 && w >= 2) {
    put_blanks(out, w - 2);
    std::memcpy(out + w - 2, blank_led_pairs.text + 2 * value, 2);
    return true;
  }
  if (value < 10000 && w >= 4) {
    put_blanks(out, w - 4);
    std::memcpy(out + w - 4, blank_led_pairs.text + 2 * (value / 100), 2);
    std::memcpy(out + w - 2, digit_pairs.text + 2 * (value % 100), 2);
    return true;
  }
  if (value < 1000 && w == 3) {
    out[0] = static_cast<char>('0' + value / 100);
    std::memcpy(out + 1, digit_pairs.text + 2 * (value % 100), 2);
    return true;
  }
  return false;
}

// The common case of put_integer: a value of 0 or more. Digits, then the
// zeros that make up m of them, are written from the field's right end; false
// when they do not fit.
bool put_plain_integer(char* out, unsigned value, int w, int m) {
  char* digit = out + w;
  const auto put_pair = [&digit](unsigned pair) {
    digit -= 2;
    std::memcpy(digit, digit_pairs.text + 2 * pair, 2);
  };
  while (value >= 100 && digit - out >= 2) {  // two digits at a time
    put_pair(value % 100);
    value /= 100;
  }
  if (value >= 10) {
    if (digit - out < 2) return false;
    put_pair(value);
  } else {
    if (digit == out) return false;
    *--digit = static_cast<char>('0' + value);
  }
  for (int written = static_cast<int>(out + w - digit); written < m; ++written) {
    if (digit == out) return false;
    *--digit = '0';
  }
  put_blanks(out, digit - out);
  return true;
}

}  // namespace

void put_integer(char* out, int value, int w, int m) {
  if (w <= 0) return;
  if (value >= 0) {
    if (m <= 1 && put_short_integer(out, static_cast<unsigned>(value), w)) return;
    if (!put_plain_integer(out, static_cast<unsigned>(value), w, m)) put_repeated(out, w, '*');
    return;
  }
  // A negative value.
  std::uint32_t magnitude = 0u - static_cast<std::uint32_t>(value);
  char digits[12];
  int count = 0;  // digits[12 - count, 12) hold the digits
  do {
    digits[11 - count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  const int zeros = m > count ? m - count : 0;
  const int length = 1 + zeros + count;
  if (length > w) {
    put_repeated(out, w, '*');
    return;
  }
  out = put_repeated(out, w - length, ' ');
  *out++ = '-';
  out = put_repeated(out, zeros, '0');
  for (int k = 12 - count; k < 12; ++k) *out++ = digits[k];
}

void edit_integer(std::string& out, int value, int w, int m) {
  if (w <= 0) return;
  const std::size_t at = out.size();
  out.resize(at + static_cast<std::size_t>(w));
  put_integer(out.data() + at, value, w, m);
}

namespace {

// Writes the digits of value over [first, last) from the right; returns where they begin.
char* put_digits_back(char* last, unsigned long long value, int count) {
  for (int k = 0; k < count; ++k) {
    *--last = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return last;
}

int digit_count(unsigned long long value) {
  int count = 1;
  for (; value >= 10; value /= 10) ++count;
  return count;
}

}  // namespace

namespace {

// The most frequent fixed-point edit in a few stores: one decimal and a
// rounded value below 1000 that fits the field with its zero before the
// point. false, with nothing written, for any other.
bool put_short_fixed(char* out, float value, int w, int d) {
  unsigned long long scaled = 0;
  if (d != 1 || !rounded_scaled(value, 1, scaled) || scaled >= 10000) return false;
  const auto tenths = static_cast<unsigned>(scaled);
  const unsigned whole = tenths / 10;
  const bool negative = std::signbit(value) && tenths != 0;  // not when it rounds to zero
  const int length = (negative ? 1 : 0) + (whole < 10 ? 1 : whole < 100 ? 2 : 3) + 2;
  if (length > w) return false;
  char* next = out + w - 2;
  next[0] = '.';
  next[1] = static_cast<char>('0' + tenths % 10);
  if (whole >= 10) {
    next -= 2;
    std::memcpy(next, digit_pairs.text + 2 * (whole % 100), 2);
    if (whole >= 100) *--next = static_cast<char>('0' + whole / 100);
  } else {
    *--next = static_cast<char>('0' + whole);
  }
  if (negative) *--next = '-';
  put_blanks(out, next - out);
  return true;
}

}  // namespace

// Fast path of put_fixed: the rounded digits laid out directly, from the right
// end of the field, as put_fixed_from_text lays out the text of the same rounding.
void put_fixed(char* out, float value, int w, int d) {
  if (w <= 0) return;
  if (d < 0) d = 0;
  if (put_short_fixed(out, value, w, d)) return;
  ScaledDecimal scaled;
  if (!scaled_decimal(value, d, scaled)) {
    put_fixed_from_text(out, value, w, d);
    return;
  }
  const bool negative = std::signbit(value) && (scaled.whole != 0 || scaled.fraction != 0);  // not when it rounds to zero
  const int whole_digits = digit_count(scaled.whole);
  int length = (negative ? 1 : 0) + whole_digits + 1 + d;
  const bool zero_dropped = scaled.whole == 0 && length > w;  // the zero before the point goes first
  if (zero_dropped) --length;
  if (length > w) {
    put_repeated(out, w, '*');
    return;
  }
  char* next = put_digits_back(out + w, scaled.fraction, d);
  *--next = '.';
  if (!zero_dropped) next = put_digits_back(next, scaled.whole, whole_digits);
  if (negative) *--next = '-';
  put_blanks(out, next - out);
}

void put_fixed_from_text(char* out, float value, int w, int d) {
  if (w <= 0) return;
  if (d < 0) d = 0;
  char text[256];
  const char* end = fixed_point_text(text, text + sizeof text, value, d);
  if (end == nullptr) {
    put_repeated(out, w, '*');
    return;
  }
  std::string_view number(text, static_cast<std::size_t>(end - text));
  bool negative = false;
  if (!number.empty() && number.front() == '-') {
    negative = true;
    number.remove_prefix(1);
  }
  if (number.empty() || number.front() < '0' || number.front() > '9') {  // infinity, not a number
    put_repeated(out, w, '*');
    return;
  }
  const std::size_t point = number.find('.');
  std::string_view whole = number.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : number.substr(point + 1);
  if (negative && number.find_first_not_of("0.") == std::string_view::npos) negative = false;  // rounds to zero

  int length = (negative ? 1 : 0) + static_cast<int>(whole.size()) + 1 + static_cast<int>(fraction.size());
  if (whole == "0" && length > w) {  // the zero before the point goes first
    whole = std::string_view();
    --length;
  }
  if (length > w) {
    put_repeated(out, w, '*');
    return;
  }
  out = put_repeated(out, w - length, ' ');
  if (negative) *out++ = '-';
  out = std::copy(whole.begin(), whole.end(), out);
  *out++ = '.';
  std::copy(fraction.begin(), fraction.end(), out);
}

void edit_fixed(std::string& out, float value, int w, int d) {
  if (w <= 0) return;
  const std::size_t at = out.size();
  out.resize(at + static_cast<std::size_t>(w));
  put_fixed(out.data() + at, value, w, d);
}

void FixedRecord::settle_skip() {
  append_blanks(text_, pending_skip_);
  pending_skip_ = 0;
}

FixedRecord& FixedRecord::i(int value, int w) {
  settle_skip();
  edit_integer(text_, value, w);
  return *this;
}

FixedRecord& FixedRecord::i(int value, int w, int m) {
  settle_skip();
  edit_integer(text_, value, w, m);
  return *this;
}

FixedRecord& FixedRecord::f(float value, int w, int d) {
  settle_skip();
  edit_fixed(text_, value, w, d);
  return *this;
}

FixedRecord& FixedRecord::a(std::string_view text, int w) {
  settle_skip();
  if (w <= 0) return *this;
  const auto width = static_cast<std::size_t>(w);
  if (text.size() < width) {
    append_blanks(text_, w - static_cast<int>(text.size()));
    text_.append(text);
  } else {
    text_.append(text.substr(0, width));
  }
  return *this;
}

FixedRecord& FixedRecord::a(std::string_view text) {
  settle_skip();
  text_.append(text);
  return *this;
}

FixedRecord& FixedRecord::x(int n) {
  if (n > 0) pending_skip_ += n;
  return *this;
}

FixedRecord& FixedRecord::lit(std::string_view text) {
  settle_skip();
  text_.append(text);
  return *this;
}

void FixedRecord::clear() {
  text_.clear();
  pending_skip_ = 0;
}

// ---- input ----

namespace {

// Calls take(c) for each character of the field as the blank mode makes it:
// leading blanks are dropped, later blanks are dropped or become zeros, and a
// comma ends the field. Columns beyond text's end are blanks. Stops early when
// take returns false and then returns false.
template <typename Take>
bool for_each_field_char(std::string_view text, int width, BlankMode mode, Take take) {
  if (width <= 0) return true;
  const auto w = static_cast<std::size_t>(width);
  const std::string_view field = text.substr(0, w);
  bool started = false;
  for (char c : field) {
    if (c == ',') return true;
    if (c == ' ') {
      if (!started || mode == BlankMode::ignored) continue;
      c = '0';
    }
    started = true;
    if (!take(c)) return false;
  }
  if (started && mode == BlankMode::zeros) {
    for (std::size_t k = field.size(); k < w; ++k) {
      if (!take('0')) return false;
    }
  }
  return true;
}

// The fast path of the field readers: a field whose characters are all
// significant (no blank, no comma), so that the blank mode cannot matter; the
// text then must fill the field when blanks would become zeros. Only the
// width is tested here: the plain readers take no blank or comma.
bool plain_field(std::string_view text, int width, BlankMode mode, std::string_view& field) {
  if (width <= 0) return false;
  field = text.substr(0, static_cast<std::size_t>(width));
  return !field.empty() && (mode == BlankMode::ignored || field.size() == static_cast<std::size_t>(width));
}

}  // namespace

// The general path takes the field's characters one at a time, as the blank
// mode has them (a blank inside the digits is a zero or nothing), and so reads
// its digits here rather than through decimal_text, which reads a whole text:
// the one reading of decimal digits outside it (decimal_text.h).
FieldStatus read_integer_field(std::string_view text, int width, BlankMode mode, int& value) {
  std::string_view field;
  if (plain_field(text, width, mode, field) && read_plain_integer(field, value)) return FieldStatus::ok;
  bool negative = false;
  bool first = true;
  std::int64_t magnitude = 0;
  const bool readable = for_each_field_char(text, width, mode, [&](char c) {
    const bool is_first = first;
    first = false;
    if (is_first && (c == '+' || c == '-')) {
      negative = c == '-';
      return true;
    }
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + (c - '0');
    return magnitude <= std::int64_t{INT_MAX} + 1;
  });
  if (!readable) return FieldStatus::conversion_error;
  const std::int64_t signed_value = negative ? -magnitude : magnitude;
  if (signed_value > INT_MAX || signed_value < INT_MIN) return FieldStatus::conversion_error;
  value = static_cast<int>(signed_value);
  return FieldStatus::ok;
}

FieldStatus read_real_field(std::string_view text, int width, int d, BlankMode mode, float& value) {
  std::string_view field;
  if (plain_field(text, width, mode, field) && read_plain_decimal(field, d, value)) return FieldStatus::ok;
  DecimalScanner scanner;
  const bool readable = for_each_field_char(text, width, mode, [&](char c) { return scanner.feed(c); });
  if (!readable || !scanner.complete()) return FieldStatus::conversion_error;
  float result = 0.0f;  // an all-blank field or a sign alone
  if (scanner.has_digits() && !scanner.to_float(d, result)) return FieldStatus::conversion_error;
  value = result;
  return FieldStatus::ok;
}

std::string_view columns(std::string_view record, int first_column, int width) {
  if (width <= 0) return std::string_view();
  const std::size_t start = first_column > 1 ? static_cast<std::size_t>(first_column - 1) : 0;
  if (start >= record.size()) return std::string_view();
  return record.substr(start, static_cast<std::size_t>(width));
}

}  // namespace obs
