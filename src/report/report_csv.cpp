// CSV form of the report. The first column of every row names its block.
#include "report/report_csv.h"

#include "calendar/hour_count.h"
#include "report/report_text.h"

namespace obs::report {

namespace {

using Row = std::vector<std::string>;

// Writes the finished report as rows of comma-separated cells to a RecordSink. write_csv_report
// sets the order of the blocks, the block writers build rows of plain text, and write_row quotes
// each cell and joins them. The figures after filling and from the log are optionals, read when
// the inputs hold a filled grid or a log, so the report must have been built from the same inputs.
void write_row(RecordSink& out, const Row& row) {
  std::string line;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i > 0) line.push_back(',');
    line.append(csv_field(row[i]));
  }
  out.write_record(line);
}

// The final return is reached only by a value outside the enum.
std::string kind_text(PeriodKind kind) {
  switch (kind) {
    case PeriodKind::quarter: return "quarter";
    case PeriodKind::month: return "month";
    case PeriodKind::whole: return "whole";
  }
  return "";
}

// Sets the row order for both blocks that use it: all quarters, all months, then the whole period.
// `cells` turns one PeriodCounts into a complete row.
template <typename Cells>
void write_period_rows(RecordSink& out, const CompletenessReport& report, Cells cells) {
  for (const auto* group : {&report.quarters, &report.months})
    for (const PeriodCounts& counts : *group) write_row(out, cells(counts));
  write_row(out, cells(report.whole));
}

// The four leading cells of a period row. The headings in write_valid_block and write_filled_block
// must begin with the same four columns.
Row period_cells(const std::string& block, const PeriodCounts& counts) {
  return {block, counts.period.label, kind_text(counts.period.kind), counts.period.partial ? "yes" : "no"};
}

void write_heading(RecordSink& out, const ReportInputs& inputs, const CompletenessReport& report) {
  const HourGrid& hours = inputs.unfilled_hours;
  const StationHeader& station = inputs.unfilled.station;
  write_row(out, {"block", "item", "value"});
  // An absent station number, filled file or log leaves an empty value cell, so this block has the
  // same rows for every report.
  write_row(out, {"files", "station", station.station_number ? std::to_string(*station.station_number) : ""});
  write_row(out, {"files", "city", station.city});
  write_row(out, {"files", "state", station.state});
  write_row(out, {"files", "unfilled file", inputs.unfilled.name});
  write_row(out, {"files", "filled file", inputs.filled ? inputs.filled->name : ""});
  write_row(out, {"files", "insertion log", inputs.log ? inputs.log->name : ""});
  write_row(out, {"files", "first hour", date_hour_text(calendar_hour(hours.first_hour()))});
  write_row(out, {"files", "last hour", date_hour_text(calendar_hour(hours.last_hour()))});
  write_row(out, {"files", "hours in the period", std::to_string(hours.size())});
  write_row(out, {"files", "repeated data lines", std::to_string(hours.repeated_lines())});
  write_row(out, {"files", "variable wind direction hours before filling", std::to_string(hours.variable_direction_hours())});
  write_row(out, {"files", "variable wind direction hours after filling",
                  inputs.filled_hours ? std::to_string(inputs.filled_hours->variable_direction_hours()) : ""});
  write_row(out, {"files", "threshold percent", threshold_text(report.threshold)});
}

// With after_filling set, hours_present_after and valid_after must hold values; write_valid_block
// makes sure of this by asking for the filled grid first.
void write_valid_rows(RecordSink& out, const CompletenessReport& report, bool after_filling) {
  std::string block = after_filling ? "valid after filling" : "valid before filling";
  write_period_rows(out, report, [&](const PeriodCounts& counts) {
    Row row = period_cells(block, counts);
    row.push_back(std::to_string(counts.period.hours()));
    row.push_back(std::to_string(after_filling ? *counts.hours_present_after : counts.hours_present));
    const ElementCounts& valid = after_filling ? *counts.valid_after : counts.valid_before;
    for (const CountedElementInfo& info : counted_elements) {
      row.push_back(std::to_string(valid[element_index(info.element)]));
      // The share is taken of the period's hours, not of the hours present, so hours without a
      // data line lower it.
      row.push_back(percent_text(valid[element_index(info.element)], counts.period.hours()));
    }
    return row;
  });
}

void write_valid_block(RecordSink& out, const ReportInputs& inputs, const CompletenessReport& report) {
  // Six fixed columns and two for each of the 7 elements make 20. A row of write_valid_rows has
  // the same 20: four from period_cells, hours, present, and the 7 pairs in counted_elements
  // order.
  Row heading{"block", "period", "kind", "partial", "hours", "present"};
  for (const CountedElementInfo& info : counted_elements) {
    heading.emplace_back(info.label);
    heading.push_back(std::string(info.label) + " %");
  }
  write_row(out, heading);
  write_valid_rows(out, report, false);
  // The rows after filling go under the same heading; only the block name in the first cell tells
  // them from those before filling.
  if (inputs.filled_hours) write_valid_rows(out, report, true);
}

void write_filled_block(RecordSink& out, const CompletenessReport& report) {
  Row heading{"block", "period", "kind", "partial"};
  // count_filled indexes its array by the value of FillElement, so running through the values in
  // order puts each name above its own count.
  for (int i = 0; i < fill_element_count; ++i) heading.emplace_back(fill_element_name(static_cast<FillElement>(i)));
  write_row(out, heading);
  write_period_rows(out, report, [&](const PeriodCounts& counts) {
    Row row = period_cells("values filled", counts);
    for (long filled : *counts.filled) row.push_back(std::to_string(filled));
    return row;
  });
}

void write_verdict_blocks(RecordSink& out, const CompletenessReport& report) {
  Row heading{"block", "quarter", "partial"};
  // Columns follow the order of report.verdicts, and the quarter rows below loop over the same
  // list to stay aligned. Looking up the label by element_index relies on counted_elements being
  // in enum order.
  for (const ElementVerdict& verdict : report.verdicts)
    heading.emplace_back(counted_elements[element_index(verdict.element)].label);
  write_row(out, heading);
  for (const PeriodCounts& quarter : report.quarters) {
    Row row{"quarter verdict", quarter.period.label, quarter.period.partial ? "yes" : "no"};
    for (const ElementVerdict& verdict : report.verdicts)
      row.emplace_back(report.quarter_passes(quarter, verdict.element) ? "pass" : "fail");
    write_row(out, row);
  }
  out.write_record("");
  write_row(out, {"block", "element", "verdict", "failing quarters"});
  for (const ElementVerdict& verdict : report.verdicts) {
    std::string failing;
    // Joined with a semicolon rather than a comma, so "2005 Q1; 2005 Q3" needs no quoting.
    for (const std::string& quarter : verdict.failing_quarters) failing += (failing.empty() ? "" : "; ") + quarter;
    write_row(out, {"whole period verdict", std::string(counted_elements[element_index(verdict.element)].label),
                    verdict.passes() ? "pass" : "fail", failing});
  }
  write_row(out, {"whole period verdict", "all", report.passes() ? "pass" : "fail", ""});
}

void write_runs_block(RecordSink& out, const CompletenessReport& report) {
  write_row(out, {"block", "element", "hours", "from", "to"});
  for (const CountedElementInfo& info : counted_elements) {
    const MissingRun& run = report.longest_runs[element_index(info.element)];
    Row row{"longest missing run", std::string(info.label), std::to_string(run.length), "", ""};
    // For an element that is never missing, last_hour() would be 0 + 0 - 1 = -1, so both date
    // cells stay empty.
    if (run.length > 0) {
      row[3] = date_hour_text(calendar_hour(run.first_hour));
      row[4] = date_hour_text(calendar_hour(run.last_hour()));
    }
    write_row(out, row);
  }
}

void write_hours_of_day_block(RecordSink& out, const CompletenessReport& report) {
  Row heading{"block", "element"};
  // Slot 0 of the counts is hour 1, so headings from 1 to 24 line up with the array as it is
  // looped over below.
  for (int hour = 1; hour <= 24; ++hour) heading.push_back("hour " + std::to_string(hour));
  write_row(out, heading);
  for (const CountedElementInfo& info : counted_elements) {
    Row row{"missing by hour of day", std::string(info.label)};
    for (long count : report.missing_hours_of_day[element_index(info.element)]) row.push_back(std::to_string(count));
    write_row(out, row);
  }
}

}  // namespace

// Text without a special character comes back unchanged, an empty one included. Otherwise A, "B"
// becomes "A, ""B""" with each inner quote doubled and one added at both ends.
std::string csv_field(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

void write_csv_report(RecordSink& out, const ReportInputs& inputs, const CompletenessReport& report) {
  write_heading(out, inputs, report);
  out.write_record("");
  write_valid_block(out, inputs, report);
  // The separating empty line belongs inside the condition; outside it, a report without a log
  // would have two in a row.
  if (inputs.log) {
    out.write_record("");
    write_filled_block(out, report);
  }
  out.write_record("");
  write_verdict_blocks(out, report);
  out.write_record("");
  write_runs_block(out, report);
  out.write_record("");
  write_hours_of_day_block(out, report);
}

}  // namespace obs::report
