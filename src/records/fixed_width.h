// Fixed-width fields. Output: a record built field by field from descriptors
// (Iw, Iw.m, Fw.d, Aw, nX, literal text); numbers too wide for their field are
// asterisks. Input: a field's text read as an integer or a real; on a
// conversion error the target is left untouched.
#pragma once

#include <string>
#include <string_view>

namespace obs {

// One output record under construction. A skip (nX) takes effect only when a
// later field is written, so a list that ends with a skip adds no blanks.
class FixedRecord {
 public:
  FixedRecord() { text_.reserve(160); }  // the longest records of the system fit without growing
  FixedRecord& i(int value, int w);              // Iw
  FixedRecord& i(int value, int w, int m);       // Iw.m: at least m digits
  FixedRecord& f(float value, int w, int d);     // Fw.d: exact value rounded, ties to even
  FixedRecord& a(std::string_view text, int w);  // Aw: right-aligned or cut to w
  FixedRecord& a(std::string_view text);         // A: the text as it is
  FixedRecord& x(int n);                         // nX
  FixedRecord& lit(std::string_view text);       // 'text'

  const std::string& str() const { return text_; }
  void clear();

 private:
  void settle_skip();
  std::string text_;
  int pending_skip_ = 0;
};

// The edits on their own, appended to out.
void edit_integer(std::string& out, int value, int w, int m = 0);
void edit_fixed(std::string& out, float value, int w, int d);

// The same edits written over exactly w characters at out, for records laid
// out in a fixed buffer.
void put_integer(char* out, int value, int w, int m = 0);
void put_fixed(char* out, float value, int w, int d);
// put_fixed through the value's fixed-point text: the form that values outside
// the fast path take, and that the fast path gives for every other value.
void put_fixed_from_text(char* out, float value, int w, int d);

enum class BlankMode { ignored, zeros };
enum class FieldStatus { ok, conversion_error };

// Reads an integer field of `width` columns whose characters are `text` (the
// columns beyond text's end are blanks). An all-blank field or a sign alone is 0.
// A comma ends the field. Out-of-range values are conversion errors.
FieldStatus read_integer_field(std::string_view text, int width, BlankMode mode, int& value);

// Reads a real field (Fw.d) of `width` columns with d implied decimals: optional
// sign, digits with at most one point (which overrides d), optional exponent
// (E or D and a signed integer, or a sign alone starting it). The decimal value
// is rounded once to the nearest float.
FieldStatus read_real_field(std::string_view text, int width, int d, BlankMode mode, float& value);

// Characters [start, start + width) of record, 1-based start as in column
// tables; columns beyond the record's end are simply absent (read as blanks).
std::string_view columns(std::string_view record, int first_column, int width);

}  // namespace obs
