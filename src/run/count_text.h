// Counts in the texts of the run's messages: digits grouped by thousands, and
// a count with its noun in the singular or the plural.
#pragma once

#include <string>

namespace obs {

// "8,760" for 8760, "-1,000" for -1000.
std::string grouped_digits(long count);

// "1 hour", "8,760 hours": the count grouped, the noun with an s unless it is one.
std::string grouped_count_of(long count, const std::string& noun);

}  // namespace obs
