// The warnings of a run: what pass 1 noticed that leaves the run's outcome as
// it is, each told in one line on standard error when the run ends.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "pass1/run_settings.h"
#include "parsers/carried_elements.h"
#include "parsers/file_notes.h"
#include "pass1/hour_sequencer.h"
#include "pass1/period.h"

namespace obs {

// Owned by the run; pass 1 adds the notes of each input file in list order.
struct RunWarnings {
  std::vector<InputFileNotes> input_files;
  long hours_written = 0;          // by pass 1
  long hours_without_report = 0;   // of them, all-missing for want of an observation between two
                                   // (not the hours of a period that the input does not reach)
  long observed_hours = 0;         // written from an observation
  ElementHours element_hours;      // of them, those that give each element
  // The reader's cause of each element missing in every hour, by WholeElement.
  std::array<MissingElementCause, whole_elements> element_causes;
  long hours_unreached = 0;        // those: the period's hours before the first observation or after the last
  Period period;                   // the hours the run was cut to
  // Hour indexes of the earliest and latest observation, in the period or not.
  std::optional<long> first_observed_hour;
  std::optional<long> last_observed_hour;
};

// The warning lines, without line ends: input files that gave no
// observation, that start before the hours already written end, or whose
// Date column names another month than their heading; more reports dropped
// for their minute than there are hours without a report, when those are
// most of the hours; a period that pads the observations with more than a
// year of all-missing hours; an element that no hour written from an
// observation gives.
std::vector<std::string> warning_lines(const RunWarnings& warnings, const RunSettings& settings);

// The line of a run that converted nothing (exit status 3), and its likely
// cause: no observation at all, or none within the period.
std::string nothing_converted_line(const RunWarnings& warnings);

}  // namespace obs
