// The ceiling text of an observation as code and height.
#include "parsers/observation.h"

#include "derived/derived.h"
#include "records/ascii_text.h"

namespace obs {

// Turns a ceiling text into a code and a height: the two special texts give fixed pairs, any other
// its number and the metres computed from it.
FieldStatus ceiling_from_text(std::string_view text, int& code, int& height) {
  if (equal_inline(text, observed_ceiling_none)) {
    code = ceiling_code_unlimited;
    height = ceiling_height_unlimited;
    return FieldStatus::ok;
  }
  if (equal_inline(text, observed_ceiling_missing)) {
    code = ceiling_code_missing;
    height = ceiling_height_missing;
    return FieldStatus::ok;
  }
  // Read into a local first, so a failed conversion leaves the caller's values alone; "050" gives
  // code 50.
  int hundreds = 0;
  if (read_integer_field(text, 3, BlankMode::ignored, hundreds) != FieldStatus::ok) {
    return FieldStatus::conversion_error;
  }
  code = hundreds;
  height = ceiling_metres(hundreds);
  return FieldStatus::ok;
}

}  // namespace obs
