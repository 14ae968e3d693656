// Text form of the report: a heading on the files and the period, then one
// table per figure.
#include "report/report_text.h"

#include <cstdio>

#include "calendar/hour_count.h"
#include "report/text_table.h"

namespace obs::report {

namespace {

// Writes a finished CompletenessReport as text, one record per line, with write_text_report fixing
// the order of the sections. Nearly all figures arrive counted; the code here chooses, labels and
// lines them up, and adds up just the missing hours of each element. Sections on the filled file
// or the insertion log depend on the optional parts of ReportInputs. They then dereference the
// matching optional members of PeriodCounts without a check, so the report must have been computed
// from the same inputs. Tables go through TextTable, whose rows must follow the order of its
// headings.
std::string station_line(const StationHeader& station) {
  std::string text = "Station ";
  text += station.station_number ? std::to_string(*station.station_number) : std::string("*****");
  if (!station.city.empty()) text += " " + station.city;
  if (!station.state.empty()) text += " " + station.state;
  return text;
}

// Variable wind directions (990) are counted apart, not as valid directions.
void write_variable_directions(RecordSink& out, const ReportInputs& inputs) {
  // Without a filled file the second count stays 0, so the early return then depends on the
  // unfilled count alone. With one, a count in either file is enough to write the line.
  const long before = inputs.unfilled_hours.variable_direction_hours();
  const long after = inputs.filled_hours ? inputs.filled_hours->variable_direction_hours() : 0;
  if (before == 0 && after == 0) return;
  std::string line = "Variable wind direction (990), not valid: " + std::to_string(before) + " hours before filling";
  if (inputs.filled_hours) line += ", " + std::to_string(after) + " after filling";
  out.write_record(line);
}

// Each optional line needs its own input, and the two "Not counted" lines appear just when there
// is something to report. The period comes from the unfilled hours, which also set the bounds for
// the filled file's outside lines.
void write_heading(RecordSink& out, const ReportInputs& inputs) {
  const HourGrid& hours = inputs.unfilled_hours;
  out.write_record(station_line(inputs.unfilled.station));
  out.write_record("Unfilled file: " + inputs.unfilled.name + ", " + std::to_string(inputs.unfilled.lines.size()) +
                   " data lines");
  if (inputs.filled)
    out.write_record("Filled file: " + inputs.filled->name + ", " + std::to_string(inputs.filled->lines.size()) +
                     " data lines");
  if (inputs.log)
    out.write_record("Insertion log: " + inputs.log->name + ", " + std::to_string(inputs.log->insertions.size()) +
                     " insertion lines");
  out.write_record("Period: " + date_hour_text(calendar_hour(hours.first_hour())) + " to " +
                   date_hour_text(calendar_hour(hours.last_hour())) + ", " + std::to_string(hours.size()) +
                   " hours");
  if (hours.repeated_lines() > 0)
    out.write_record("Not counted: " + std::to_string(hours.repeated_lines()) + " data lines of " +
                     inputs.unfilled.name + " repeat the hour of an earlier line");
  // The test is on filled_hours but the text also reads filled, so the two must be set together.
  if (inputs.filled_hours && inputs.filled_hours->outside_lines() > 0)
    out.write_record("Not counted: " + std::to_string(inputs.filled_hours->outside_lines()) + " data lines of " +
                     inputs.filled->name + " lie outside the period");
  write_variable_directions(out, inputs);
}

// The asterisk is explained by write_legend; change the mark in both places.
std::string period_label(const Period& period) { return period.partial ? period.label + " *" : period.label; }

// Cells is a callable that turns one PeriodCounts into one row, so the tables share the row order:
// quarters, then months, then the whole period. It must return its cells in the order of the
// headings.
template <typename Cells>
void write_period_table(RecordSink& out, const CompletenessReport& report, std::vector<std::string> headings,
                        Cells cells) {
  TextTable table(std::move(headings));
  for (const auto* group : {&report.quarters, &report.months})
    for (const PeriodCounts& counts : *group) table.add_row(cells(counts));
  table.add_row(cells(report.whole));
  table.write(out);
}

// With after_filling true, hours_present_after and valid_after are dereferenced for each period,
// so they must be set.
void write_valid_table(RecordSink& out, const CompletenessReport& report, bool after_filling) {
  out.write_record("");
  out.write_record(std::string("Valid hours ") + (after_filling ? "after" : "before") +
                   " filling, percent of the hours in the period");
  std::vector<std::string> headings{"Period", "Hours", "Present"};
  for (const CountedElementInfo& info : counted_elements) headings.emplace_back(info.label);
  write_period_table(out, report, headings, [&](const PeriodCounts& counts) {
    std::vector<std::string> row{period_label(counts.period), std::to_string(counts.period.hours()),
                                 std::to_string(after_filling ? *counts.hours_present_after : counts.hours_present)};
    const ElementCounts& valid = after_filling ? *counts.valid_after : counts.valid_before;
    // Walks counted_elements just as the headings did, which keeps each percentage under its own
    // label; element_index finds the count.
    for (const CountedElementInfo& info : counted_elements)
      row.push_back(percent_text(valid[element_index(info.element)], counts.period.hours()));
    return row;
  });
}

// The headings run through the FillElement values from 0 to fill_element_count - 1, so the filled
// counts must be stored in that same order. Call it only when filled is set in each period.
void write_filled_table(RecordSink& out, const CompletenessReport& report) {
  out.write_record("");
  out.write_record("Values filled, from the insertion log");
  std::vector<std::string> headings{"Period"};
  for (int i = 0; i < fill_element_count; ++i) headings.emplace_back(fill_element_name(static_cast<FillElement>(i)));
  write_period_table(out, report, headings, [&](const PeriodCounts& counts) {
    std::vector<std::string> row{period_label(counts.period)};
    for (long filled : *counts.filled) row.push_back(std::to_string(filled));
    return row;
  });
}

// The columns follow report.verdicts, not counted_elements. Labels are looked up by element_index,
// so counted_elements must stay in index order.
void write_verdicts(RecordSink& out, const CompletenessReport& report) {
  out.write_record("");
  out.write_record("Verdict before filling: at least " + threshold_text(report.threshold) +
                   " % of the hours valid in every quarter");
  std::vector<std::string> headings{"Quarter"};
  for (const ElementVerdict& verdict : report.verdicts)
    headings.emplace_back(counted_elements[element_index(verdict.element)].label);
  TextTable table(headings);
  for (const PeriodCounts& quarter : report.quarters) {
    std::vector<std::string> row{period_label(quarter.period)};
    for (const ElementVerdict& verdict : report.verdicts)
      row.emplace_back(report.quarter_passes(quarter, verdict.element) ? "pass" : "FAIL");
    table.add_row(row);
  }
  table.write(out);
  out.write_record(std::string("Whole period: ") + (report.passes() ? "PASS" : "FAIL"));
  for (const ElementVerdict& verdict : report.verdicts) {
    if (verdict.passes()) continue;
    std::string line = "  " + std::string(counted_elements[element_index(verdict.element)].label) + " fails in ";
    // The separator goes before each quarter but the first: failing quarters A and B give "fails
    // in A, B".
    for (std::size_t i = 0; i < verdict.failing_quarters.size(); ++i)
      line += (i > 0 ? ", " : "") + verdict.failing_quarters[i];
    out.write_record(line);
  }
}

void write_missing_runs(RecordSink& out, const CompletenessReport& report) {
  out.write_record("");
  out.write_record("Longest run of missing hours, before filling");
  TextTable table({"Element", "Hours", "From", "To"});
  // Columns count from 0, so 2 and 3 are "From" and "To".
  table.align_left(2).align_left(3);
  for (const CountedElementInfo& info : counted_elements) {
    const MissingRun& run = report.longest_runs[element_index(info.element)];
    // A run of length 0 has no first or last hour to convert, so the row gets dashes and the date
    // code is skipped.
    if (run.length == 0) {
      table.add_row({std::string(info.label), "0", "-", "-"});
      continue;
    }
    table.add_row({std::string(info.label), std::to_string(run.length),
                   date_hour_text(calendar_hour(run.first_hour)), date_hour_text(calendar_hour(run.last_hour()))});
  }
  table.write(out);
}

void write_hours_of_day(RecordSink& out, const CompletenessReport& report) {
  out.write_record("");
  out.write_record("Hours of the day most often missing, before filling (hour: times missing)");
  TextTable table({"Element", "Missing", "Most often"});
  table.align_left(2);
  for (const CountedElementInfo& info : counted_elements) {
    const HourOfDayCounts& counts = report.missing_hours_of_day[element_index(info.element)];
    long total = 0;
    for (long count : counts) total += count;
    std::string most;
    // Hours are numbered from 1 while the counts are indexed from 0, so hour 24 reads slot 23.
    // Hours 5 and 6, missing 12 and 9 times, give "5: 12, 6: 9"; an empty list becomes "-" below.
    for (int hour : most_often_missing(counts, 3)) {
      if (!most.empty()) most.append(", ");
      most.append(std::to_string(hour));
      most.append(": ");
      most.append(std::to_string(counts[static_cast<std::size_t>(hour - 1)]));
    }
    table.add_row({std::string(info.label), std::to_string(total), most.empty() ? "-" : most});
  }
  table.write(out);
}

void write_legend(RecordSink& out) {
  out.write_record("");
  out.write_record("* the quarter or month lies only partly within the period; only its hours within it count");
  for (const CountedElementInfo& info : counted_elements)
    out.write_record(std::string(info.label) + ": " + std::string(info.name) + (info.judged ? "" : " (not judged)"));
  out.write_record(std::string(variable_direction_note));
}

}  // namespace

// The %g format keeps six significant digits and drops trailing zeros: 90.0 gives "90" and
// 99.99999 gives "100". Its longest output fits the buffer easily.
std::string threshold_text(double threshold) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", threshold);
  return text;
}

// These two conditions guard the unchecked dereferences in write_valid_table and
// write_filled_table.
void write_text_report(RecordSink& out, const ReportInputs& inputs, const CompletenessReport& report) {
  write_heading(out, inputs);
  write_valid_table(out, report, false);
  if (inputs.filled_hours) write_valid_table(out, report, true);
  if (inputs.log) write_filled_table(out, report);
  write_verdicts(out, report);
  write_missing_runs(out, report);
  write_hours_of_day(out, report);
  write_legend(out);
}

}  // namespace obs::report
