// The closing console line of a run that converted: the counts grouped by
// thousands, singular and plural, and the insertion log named only when it
// lists a value.
#include "run/closing_line.h"

#include <gtest/gtest.h>

#include "run/count_text.h"

namespace obs {
namespace {

TEST(GroupedDigits, ThousandsSeparatedByCommas) {
  const std::pair<long, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {8760, "8,760"}, {43848, "43,848"}, {1000000, "1,000,000"}, {-1000, "-1,000"}};
  for (const auto& [count, text] : cases) EXPECT_EQ(grouped_digits(count), text) << count;
}

TEST(ClosingLine, HoursWithoutReportValuesFilledAndTheFiles) {
  struct Case {
    RunTotals totals;
    const char* line;
  };
  const Case cases[] = {
      {{8760, 17, 42},
       "obs2samson: 8,760 hours to 94846-2014-filled.sam (17 without a report; 42 values filled, listed in "
       "94846-2014-unfilled.msg)"},
      {{1, 0, 0}, "obs2samson: 1 hour to 94846-2014-filled.sam (0 without a report; no value filled)"},
      {{5, 1, 1},
       "obs2samson: 5 hours to 94846-2014-filled.sam (1 without a report; 1 value filled, listed in "
       "94846-2014-unfilled.msg)"},
      {{43848, 35088, 1234},
       "obs2samson: 43,848 hours to 94846-2014-filled.sam (35,088 without a report; 1,234 values filled, listed in "
       "94846-2014-unfilled.msg)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(closing_line(c.totals, "94846-2014-filled.sam", "94846-2014-unfilled.msg"), c.line);
  }
}

}  // namespace
}  // namespace obs
