// Cutting the hours of the report into calendar quarters and months.
#include "report/periods.h"

#include <algorithm>

#include "calendar/hour_count.h"

namespace obs::report {

namespace {

// Splits a range of hour indices into labelled calendar periods. spans_between steps through the
// spans from the one holding the first hour to the one holding the last; calendar_span gives each
// its full calendar bounds and cut then trims it to the range.
int quarter_of_month(int month) { return (month - 1) / 3 + 1; }  // 1 to 4

// First and last hour of the months first_month to first_month + months - 1.
Period calendar_span(PeriodKind kind, int year, int first_month, int months, std::string label) {
  // Stays within the year as long as spans start on multiples of their length from January: 10 + 3
  // - 1 = 12.
  int end_month = first_month + months - 1;
  Period period;
  period.kind = kind;
  period.label = std::move(label);
  period.first_hour = hour_index({year, first_month, 1, 1});
  period.last_hour = hour_index({year, end_month, month_length(year, end_month), 24});
  return period;
}

Period cut(Period period, long first_hour, long last_hour) {
  // Must be worked out before the bounds are clamped; afterwards no period would reach beyond the
  // hours.
  period.partial = period.first_hour < first_hour || period.last_hour > last_hour;
  period.first_hour = std::max(period.first_hour, first_hour);
  period.last_hour = std::min(period.last_hour, last_hour);
  return period;
}

// Every span of `months` months, aligned on January, that holds any of the hours.
template <typename Label>
std::vector<Period> spans_between(PeriodKind kind, int months, long first_hour, long last_hour, Label label) {
  CalendarHour first = calendar_hour(first_hour);
  CalendarHour last = calendar_hour(last_hour);
  // Integer division rounds down to the start of the span: August with 3 months gives 7 / 3 * 3 +
  // 1 = 7, July.
  int month = (first.month - 1) / months * months + 1;
  std::vector<Period> periods;
  for (int year = first.year; year < last.year || (year == last.year && month <= last.month);) {
    periods.push_back(cut(calendar_span(kind, year, month, months, label(year, month)), first_hour, last_hour));
    month += months;
    // Restarting at January relies on `months` dividing 12; quarters go 1, 4, 7, 10 and then 13,
    // which wraps.
    if (month > 12) {
      month = 1;
      ++year;
    }
  }
  return periods;
}

}  // namespace

std::vector<Period> quarters_between(long first_hour, long last_hour) {
  return spans_between(PeriodKind::quarter, 3, first_hour, last_hour, [](int year, int month) {
    return std::to_string(year) + " Q" + std::to_string(quarter_of_month(month));
  });
}

std::vector<Period> months_between(long first_hour, long last_hour) {
  return spans_between(PeriodKind::month, 1, first_hour, last_hour,
                       [](int year, int month) { return month_text({year, month, 1, 1}); });
}

// Kind and partial keep their defaults, whole and false, since this period is the range itself.
Period whole_period(long first_hour, long last_hour) {
  Period period;
  period.label = "whole period";
  period.first_hour = first_hour;
  period.last_hour = last_hour;
  return period;
}

}  // namespace obs::report
