// Free-format output: integer, real and text items laid into records of at
// most 80 characters, each record beginning with a blank.
#include "records/free_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "records/fixed_point_text.h"

namespace obs {

namespace {

constexpr std::size_t kRecordLimit = FreeFormatWriter::record_limit;
constexpr std::size_t kTextPiece = kRecordLimit - 1;
constexpr int kIntegerWidth = 12;
constexpr int kRealWidth = static_cast<int>(free_real_width);
constexpr int kFixedWidth = 11;  // the fixed-point form, then 4 blanks

// Appends text right-aligned in width columns (longer text as it is).
void append_right(std::string& out, std::string_view text, int width) {
  const int blanks = width - static_cast<int>(text.size());
  if (blanks > 0) out.append(static_cast<std::size_t>(blanks), ' ');
  out.append(text);
}

// Writes text right-aligned over width columns; the text is never longer.
void put_right(char* out, std::string_view text, int width) {
  const int blanks = width - static_cast<int>(text.size());
  std::copy(text.begin(), text.end(), std::fill_n(out, blanks, ' '));
}

// The power of ten of a magnitude's leading digit, for magnitudes from 0.1f
// to below 10^7 (the powers 1 to 10^6 are exact in double).
int decimal_exponent(float magnitude) {
  int exponent = -1;
  for (double power = 1.0; exponent < 6 && static_cast<double>(magnitude) >= power; power *= 10.0) ++exponent;
  return exponent;
}

// Whether a rounded value has more than 7 digits, leading zeros not counted,
// as they would be counted in its text: its digits as one integer reach 10^7.
// The value is below 10^7 and has at most 7 decimals, so nothing overflows.
bool over_seven_digits(const ScaledDecimal& scaled, int decimals) {
  unsigned long long number = scaled.whole;
  for (int k = 0; k < decimals; ++k) number *= 10;
  return number + scaled.fraction >= 10'000'000u;
}

// The fixed form laid out from its rounded digits: "[-]whole.fraction"
// right-aligned in 11 columns (the point always written), then 4 blanks.
void put_fixed_form(char* out, bool negative, const ScaledDecimal& scaled, int decimals) {
  static constexpr char blanks[kRealWidth + 1] = "               ";
  std::copy_n(blanks, kRealWidth, out);  // one copy; the digits go over it
  char* next = out + kFixedWidth;
  unsigned long long fraction = scaled.fraction;
  for (int k = 0; k < decimals; ++k, fraction /= 10) *--next = static_cast<char>('0' + fraction % 10);
  *--next = '.';
  unsigned long long whole = scaled.whole;
  do {
    *--next = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  if (negative) *--next = '-';
}

}  // namespace

void put_free_real(char* out, float value) {
  if (value == 0.0f) value = 0.0f;  // no sign on a negative zero
  char text[64];
  const float magnitude = std::fabs(value);
  if (magnitude >= 0.1f && magnitude < 1.0e7f) {
    // 7 significant digits: the decimal exponent after rounding decides the
    // decimals. Rounding may carry into an eighth digit (0.99999997 gives
    // 1.0000000); the value then takes one decimal fewer.
    // The magnitude is below 10^7 and the decimals 0 to 7, so both roundings
    // succeed: a carry needs a fraction, and the floats from 2^23 on have
    // none, so the decimals never drop below 0.
    int decimals = 6 - decimal_exponent(magnitude);
    ScaledDecimal scaled;
    scaled_decimal(value, decimals, scaled);
    if (over_seven_digits(scaled, decimals)) scaled_decimal(value, --decimals, scaled);
    put_fixed_form(out, std::signbit(value), scaled, decimals);
    return;
  }
  auto sci = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 7);
  for (char* c = text; c != sci.ptr; ++c) {
    if (*c == 'e') *c = 'E';
  }
  put_right(out, std::string_view(text, static_cast<std::size_t>(sci.ptr - text)), kRealWidth);
}

std::string edit_free_real(float value) {
  std::string out(free_real_width, ' ');
  put_free_real(out.data(), value);
  return out;
}

void FreeFormatWriter::Record::append(std::string_view text) {
  const std::size_t count = std::min(text.size(), chars.size() - size);  // the layout never needs the cut
  std::copy_n(text.data(), count, chars.data() + size);
  size += count;
}

FreeFormatWriter::Record& FreeFormatWriter::new_record() {
  Record& record = count_ < held_records ? held_[count_] : more_.emplace_back();
  record.size = 0;
  ++count_;
  return record;
}

FreeFormatWriter::Record& FreeFormatWriter::last_record() {
  return count_ <= held_records ? held_[count_ - 1] : more_.back();
}

const FreeFormatWriter::Record& FreeFormatWriter::record(std::size_t index) const {
  return index < held_records ? held_[index] : more_[index - held_records];
}

void FreeFormatWriter::append(std::string_view item, bool is_text) {
  if (is_text && item.size() > kTextPiece) {
    for (std::size_t start = 0; start < item.size(); start += kTextPiece) {
      Record& record = new_record();
      record.append(" ");
      record.append(item.substr(start, kTextPiece));
    }
    last_was_number_ = false;
    return;
  }
  bool blank = is_text && (count_ == 0 || last_was_number_);
  const std::size_t length = item.size() + (blank ? 1 : 0);
  if (count_ == 0 || last_record().size + length > kRecordLimit) {
    new_record();
    blank = is_text;
  }
  Record& record = last_record();
  if (blank) record.append(" ");
  record.append(item);
  last_was_number_ = !is_text;
}

FreeFormatWriter& FreeFormatWriter::integer(int value) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  std::string item;
  append_right(item, std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)), kIntegerWidth);
  append(item, false);
  return *this;
}

FreeFormatWriter& FreeFormatWriter::real(float value) {
  append(edit_free_real(value), false);
  return *this;
}

FreeFormatWriter& FreeFormatWriter::text(std::string_view value) {
  append(value, true);
  return *this;
}

FreeFormatWriter& FreeFormatWriter::words(std::string_view value) {
  if (value.size() <= kTextPiece) return text(value);
  // Every record begins as the first one does: the record's blank, then the text's own.
  const std::size_t lead = std::min(value.find_first_not_of(' '), value.size());
  const std::size_t room = kTextPiece - std::min(lead, kTextPiece - 1);
  std::string_view rest = value.substr(lead);
  while (!rest.empty()) {
    std::size_t piece = rest.size();
    if (piece > room) {
      const std::size_t blank = rest.rfind(' ', room);
      piece = blank == std::string_view::npos || blank == 0 ? room : blank;
    }
    Record& record = new_record();
    record.append(" ");
    record.append(value.substr(0, kTextPiece - room));
    record.append(rest.substr(0, piece));
    rest.remove_prefix(piece);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  }
  last_was_number_ = false;
  return *this;
}

std::vector<std::string> FreeFormatWriter::records() const {
  std::vector<std::string> texts;
  for (std::size_t k = 0; k < count_; ++k) texts.emplace_back(record(k).text());
  return texts;
}

void FreeFormatWriter::write(RecordSink& sink) const {
  if (count_ == 0) {  // an operation without items still writes its record
    sink.write_record(std::string_view());
    return;
  }
  for (std::size_t k = 0; k < count_; ++k) sink.write_record(record(k).text());
}

}  // namespace obs
