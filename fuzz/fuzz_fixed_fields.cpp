// Fuzz target: fixed-width integer and real fields read from arbitrary text,
// and the fixed-width edits of numbers, which must always fill their field.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "records/fixed_width.h"
#include "records/free_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const int width = data.ConsumeIntegralInRange<int>(0, 40);
  const int decimals = data.ConsumeIntegralInRange<int>(0, 12);
  const obs::BlankMode mode = data.ConsumeBool() ? obs::BlankMode::zeros : obs::BlankMode::ignored;
  const int first_column = data.ConsumeIntegralInRange<int>(1, 800);

  // The width is drawn first because it bounds the other two: a width of 1 leaves 0 or 1 digits
  // and no decimals. It starts at 1 so that edit_width - 1 is never negative.
  const int edit_width = data.ConsumeIntegralInRange<int>(1, 40);
  const int edit_digits = data.ConsumeIntegralInRange<int>(0, edit_width);
  const int edit_decimals = data.ConsumeIntegralInRange<int>(0, edit_width - 1);
  const int edit_integer_value = data.ConsumeIntegral<int>();
  const std::uint32_t bits = data.ConsumeIntegral<std::uint32_t>();
  float edit_real_value = 0.0f;
  // Copying raw bits reaches every float pattern, NaN, infinities and subnormals included.
  std::memcpy(&edit_real_value, &bits, sizeof bits);
  const std::string text = data.ConsumeRemainingBytesAsString();

  // 12345 here and 1.5 below are markers: a read that fails must leave its target untouched.
  int integer = 12345;
  if (obs::read_integer_field(text, width, mode, integer) != obs::FieldStatus::ok && integer != 12345) __builtin_trap();
  float real = 1.5f;
  if (obs::read_real_field(text, width, decimals, mode, real) != obs::FieldStatus::ok && real != 1.5f) __builtin_trap();

  // first_column may lie beyond the end of the text, so the cut may be shorter than width but
  // never longer. The two reads after it are only required to finish; their results go unchecked.
  const std::string_view cut = obs::columns(text, first_column, width);
  if (cut.size() > static_cast<std::size_t>(width)) __builtin_trap();
  obs::read_integer_field(cut, width, mode, integer);
  obs::read_real_field(cut, width, decimals, mode, real);

  std::string out;
  obs::edit_integer(out, edit_integer_value, edit_width, edit_digits);
  if (out.size() != static_cast<std::size_t>(edit_width)) __builtin_trap();
  // An edited integer reads back as itself, unless it did not fit.
  int read_back = 0;
  // An asterisk marks a number too wide for its field, and only then is the reading back skipped.
  // A zero edited with no minimum digits must still read back as 0.
  if (out.find('*') == std::string::npos &&
      (obs::read_integer_field(out, edit_width, obs::BlankMode::ignored, read_back) != obs::FieldStatus::ok ||
       read_back != edit_integer_value)) {
    __builtin_trap();
  }
  // Emptied so that the size check below counts the real edit alone.
  out.clear();
  obs::edit_fixed(out, edit_real_value, edit_width, edit_decimals);
  if (out.size() != static_cast<std::size_t>(edit_width)) __builtin_trap();
  if (obs::edit_free_real(edit_real_value).size() != 15) __builtin_trap();
  return 0;
}
