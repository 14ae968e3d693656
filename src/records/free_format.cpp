// Free-format output: integer, real and text items laid into records of at
// most 80 characters, each record beginning with a blank.
#include "records/free_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace obs {

namespace {

constexpr std::size_t kRecordLimit = 80;
constexpr std::size_t kTextPiece = kRecordLimit - 1;
constexpr int kIntegerWidth = 12;
constexpr int kRealWidth = 15;
constexpr int kFixedWidth = 11;  // the fixed-point form, then 4 blanks

// Appends text right-aligned in width columns (longer text as it is).
void append_right(std::string& out, std::string_view text, int width) {
  const int blanks = width - static_cast<int>(text.size());
  if (blanks > 0) out.append(static_cast<std::size_t>(blanks), ' ');
  out.append(text);
}

}  // namespace

std::string edit_free_real(float value) {
  std::string out;
  out.reserve(kRealWidth);
  if (value == 0.0f) value = 0.0f;  // no sign on a negative zero
  char text[64];
  const float magnitude = std::fabs(value);
  if (magnitude >= 0.1f && magnitude < 1.0e7f) {
    // 7 significant digits: the decimal exponent after rounding decides the decimals.
    auto sci = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 6);
    const char* sign = std::find(text, sci.ptr, 'e') + 1;  // always "e+NN" or "e-NN"
    int exponent = 0;
    std::from_chars(sign + 1, sci.ptr, exponent);
    if (*sign == '-') exponent = -exponent;
    const int decimals = 6 - exponent;
    auto fixed = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    if (decimals == 0) *fixed.ptr++ = '.';  // the point is always written
    append_right(out, std::string_view(text, static_cast<std::size_t>(fixed.ptr - text)), kFixedWidth);
    out.append(kRealWidth - kFixedWidth, ' ');
    return out;
  }
  auto sci = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 7);
  for (char* c = text; c != sci.ptr; ++c) {
    if (*c == 'e') *c = 'E';
  }
  append_right(out, std::string_view(text, static_cast<std::size_t>(sci.ptr - text)), kRealWidth);
  return out;
}

void FreeFormatWriter::append(std::string_view item, bool is_text) {
  if (is_text && item.size() > kTextPiece) {
    for (std::size_t start = 0; start < item.size(); start += kTextPiece) {
      records_.emplace_back(1, ' ');
      records_.back().append(item.substr(start, kTextPiece));
    }
    last_was_number_ = false;
    return;
  }
  bool blank = is_text && (records_.empty() || last_was_number_);
  const std::size_t length = item.size() + (blank ? 1 : 0);
  if (records_.empty() || records_.back().size() + length > kRecordLimit) {
    records_.emplace_back();
    blank = is_text;
  }
  std::string& record = records_.back();
  if (blank) record.push_back(' ');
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

const std::vector<std::string>& FreeFormatWriter::records() const { return records_; }

void FreeFormatWriter::write(RecordSink& sink) const {
  if (records_.empty()) {  // an operation without items still writes its record
    sink.write_record(std::string_view());
    return;
  }
  for (const std::string& record : records_) sink.write_record(record);
}

}  // namespace obs
