// The periods the report counts over: calendar quarters (Q1 is January to
// March) and months, each cut to the hours between the first and last hour.
#pragma once

#include <string>
#include <vector>

namespace obs::report {

enum class PeriodKind { quarter, month, whole };

struct Period {
  PeriodKind kind = PeriodKind::whole;
  std::string label;     // "2005 Q1", "2005-03", "whole period"
  long first_hour = 0;   // hour indices, inclusive
  long last_hour = 0;
  bool partial = false;  // the calendar quarter or month reaches beyond the hours

  long hours() const { return last_hour - first_hour + 1; }
};

std::vector<Period> quarters_between(long first_hour, long last_hour);
std::vector<Period> months_between(long first_hour, long last_hour);
Period whole_period(long first_hour, long last_hour);

}  // namespace obs::report
