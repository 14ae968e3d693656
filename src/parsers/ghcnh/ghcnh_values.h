// The values of one GHCNh row as numbers: empty fields and the missing code
// are no value, a value that its quality code rejects is none and counted,
// and a field that is not a number is a fault of the row.
#pragma once

#include <optional>
#include <string_view>

#include "parsers/ghcnh/ghcnh_row.h"

namespace obs {

class GhcnhValues {
 public:
  GhcnhValues(const GhcnhRow& row, GhcnhRowNotes& notes) : row_(row), notes_(notes) {}

  // The element's value text, none when empty or rejected by its quality code.
  std::optional<std::string_view> accepted_text(const GhcnhElementColumns& element);
  // The same as a number; `name` names the field in a fault ("the field temperature").
  std::optional<float> number(const GhcnhElementColumns& element, std::string_view name);
  // The number in tenths of its unit, rounded; none outside `low` to `high` (tenths), counted.
  std::optional<int> tenths(const GhcnhElementColumns& element, std::string_view name, int low, int high);
  // The element's measurement code, blanks dropped.
  std::string_view measurement(const GhcnhElementColumns& element) const { return row_.text(element.measurement); }
  // A field `name` whose `text` cannot be read: the row's fault, the first one kept.
  void fault(std::string_view name, std::string_view text);
  // The element's value, outside its range: taken as missing, the first of
  // the row kept by its column's name and its text.
  void out_of_range(const GhcnhElementColumns& element) {
    notes_.out_of_range.add(row_.columns.name(element.value), row_.text(element.value));
  }
  bool ok() const { return notes_.fault.empty(); }

 private:
  const GhcnhRow& row_;
  GhcnhRowNotes& notes_;
};

}  // namespace obs
