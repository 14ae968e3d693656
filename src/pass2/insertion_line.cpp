// The insertion log line: the element's name and the filled hour's date.
#include "pass2/insertion_line.h"

#include "records/fixed_width.h"

namespace obs {

std::string insertion_line(FillElement element, const IntermediateRecord& record) {
  FixedRecord line;
  line.lit(" INSERTED ").a(fill_element_name(element), 10).lit(" at ");
  line.i(record.year, 5).x(1).i(record.month, 3).x(1).i(record.day, 3).x(1).i(record.hour, 3).x(1);
  return line.str();
}

}  // namespace obs
