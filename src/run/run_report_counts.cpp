// Counts of the values the run made, summed over the input files.
#include "run/run_report_counts.h"

#include "run/count_text.h"

namespace obs {

// Adds up two hour counts over the notes of the input files and words each total as a report line.
// A total of zero gives no line, so the result holds from none to two lines, pressure before
// precipitation, and is empty for an empty list.
std::vector<std::string> run_report_count_lines(const std::vector<InputFileNotes>& input_files) {
  long from_altimeter = 0;
  long special_precipitation = 0;
  for (const InputFileNotes& notes : input_files) {
    from_altimeter += notes.hours_pressure_from_altimeter;
    special_precipitation += notes.hours_special_precipitation;
  }
  std::vector<std::string> lines;
  if (from_altimeter > 0) {
    lines.push_back("Station pressure from the altimeter setting and elevation: " +
                    grouped_count_of(from_altimeter, "hour"));
  }
  if (special_precipitation > 0) {
    lines.push_back("Precipitation missing, only a special report held one: " +
                    grouped_count_of(special_precipitation, "hour"));
  }
  return lines;
}

}  // namespace obs
