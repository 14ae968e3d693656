// The run lifecycle: which file opens when, the two passes, the error stop's
// pause prompt, and the exit status of each way a run can end.
#include "run/run.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "run/closing_line.h"
#include "run/run_warnings.h"
#include "pass1/hour_sequencer.h"
#include "pass1/input_scan.h"
#include "pass2/gap_fill.h"
#include "records/failures.h"
#include "records/free_format.h"
#include "records/messages.h"
#include "formats/input_formats.h"
#include "run/control_hints.h"
#include "run/opened_inputs.h"
#include "run/output_files.h"
#include "run/run_lock.h"
#include "run/run_plan.h"
#include "run/run_report_counts.h"
#include "run/station_checks.h"
#include "run/station_survey.h"
#include "samson/unfit_values.h"

namespace obs {

namespace {

// Records of each input file that the checks of the control record read: a
// few days of reports, enough for the position most records give and the
// METAR offset most LCD rows give, at a small part of the run's cost.
constexpr long records_surveyed_for_checks = 200;

// The line after the one of exit status 3 in a run whose period holds no observation.
constexpr const char* outputs_kept_line =
    "obs2samson: no file was written or changed: a run whose period holds no observation leaves the outputs as "
    "they were";

// The most the wait for Enter reads: a line of an operator's answer, with room.
constexpr int longest_answer = 256;

// Shows the pause prompt and waits for one line: it ends at a line feed, the
// end of input, a read error or after the longest answer, so that no
// standard input (a file, a pipe of endless text) holds the run.
void pause_for_operator(RecordSink& console, std::FILE* operator_input) {
  FreeFormatWriter().text(" Press Enter to end the run.").write(console);
  console.flush();
  for (int read = 0; read < longest_answer; ++read) {
    const int c = std::fgetc(operator_input);
    if (c == EOF || c == '\n') return;
  }
}

// The outputs after the error file, each opened under its partial name as
// the run starts, so that no earlier run's data stays beside this run's.
struct RunOutputs {
  RunOutputs(const RunPlan& plan, OutputSet& set)
      : intermediate_output(set.open(intermediate_file_name)),
        intermediate(intermediate_output.sink()),
        run_report(set.open(run_report_name).sink()),
        unfilled(set.open(plan.settings.unfilled_name).sink()),
        filled(set.open(plan.settings.filled_name).sink()),
        insertion_log(set.open(plan.insertion_log_name).sink()) {}

  ReplacingOutput& intermediate_output;  // read back by pass 2
  FileSink& intermediate;
  FileSink& run_report;
  FileSink& unfilled;
  FileSink& filled;
  FileSink& insertion_log;
};

// What pass 1 leaves for the rest of the run: the values of each SAMSON file
// that did not fit, the scan's state (its reader) and the run's warnings.
struct RunState {
  RunTotals totals;
  UnfitValues unfilled_unfit;
  UnfitValues filled_unfit;
  ScanState scan;
  RunWarnings warnings;
};

// Pass 1 over the input list; the unfilled output file grows across all of
// them. The hours written go to the warnings.
void run_pass1(const RunPlan& plan, const Period& period, OpenedInputs& inputs, RunOutputs& files,
               FileSink& error_file, const MessageSinks& messages, RunState& run) {
  const RunSettings& settings = plan.settings;
  HourSequencer sequencer(settings, Pass1Files{files.unfilled, files.filled, files.intermediate},
                          run.unfilled_unfit, period);
  for (std::size_t k = 0; k < plan.inputs.size(); ++k) {
    RecordSource input = inputs.source(k);
    run.warnings.input_files.push_back(scan_input_file(input, settings, run.scan, sequencer, messages));
  }
  sequencer.finish();
  for (const std::string& line : run_report_count_lines(run.warnings.input_files)) {
    FreeFormatWriter().text(line).write(files.run_report);
  }
  FreeFormatWriter().text("Exit on Input Error or End of File").write(error_file);
  files.unfilled.close();
  files.intermediate.close();
  run.warnings.hours_written = sequencer.records_written();
  run.totals.hours_written = sequencer.records_written();
  run.totals.hours_without_report = sequencer.filler_records();
  run.warnings.hours_without_report = sequencer.filler_records() - sequencer.unreached_records();
  run.warnings.hours_unreached = sequencer.unreached_records();
  run.warnings.element_hours = sequencer.element_hours();
  if (run.scan.reader) {
    for (const WholeElement element : {WholeElement::dry_bulb, WholeElement::dew_point, WholeElement::wind_speed,
                                       WholeElement::pressure, WholeElement::sky_cover}) {
      run.warnings.element_causes[static_cast<std::size_t>(element)] = run.scan.reader->missing_element_cause(element);
    }
  }
  run.warnings.observed_hours = sequencer.records_written() - sequencer.filler_records();
  run.warnings.period = period;
  run.warnings.first_observed_hour = sequencer.first_observed_hour();
  run.warnings.last_observed_hour = sequencer.last_observed_hour();
}

// HOURMILL.TMP is read into a block that pass 1's inputs read into before.
void run_pass2(RunOutputs& files, RunState& run, ReadBuffers& buffers) {
  std::FILE* written = std::fopen(files.intermediate_output.partial_path().c_str(), "rb");
  if (written == nullptr) throw ReadFailure(ReadErrorKind::cannot_open, intermediate_file_name);
  RecordSource intermediate = RecordSource::from_open_file(written, intermediate_file_name, &buffers);
  run.totals.values_filled = fill_and_write_hours(intermediate, files.filled, files.insertion_log, run.filled_unfit);
}

// The stop on a format keyword that is not in the table: its messages go to
// the console and the error file, the only file the run has written.
void stop_on_unknown_keyword(const RunSettings& settings, RecordSink& console, RecordSink& error_file) {
  FreeFormatWriter message;
  message.text(" Unrecognised format keyword: ").text(settings.format_keyword);
  const FreeFormatWriter known = known_keywords_message();
  const std::optional<std::string> closest = closest_format_keyword(settings.format_keyword);
  FreeFormatWriter meant;
  if (closest) meant.words(" Did you mean " + *closest + "?");
  for (RecordSink* sink : {&error_file, &console}) {
    message.write(*sink);
    known.write(*sink);
    if (closest) meant.write(*sink);
  }
  throw ErrorStop();
}

// What the input files say of the station, for the checks of the control
// record. A file that cannot be read is left to pass 1, which says so; an
// input that is not a regular file (a FIFO, a device) can be read only once,
// by pass 1.
std::vector<FileSurvey> survey_inputs(const RunPlan& plan) {
  std::vector<FileSurvey> surveys;
  surveys.reserve(plan.inputs.size());
  for (const PlannedInput& input : plan.inputs) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(input.path, error)) continue;
    try {
      surveys.push_back(survey_input_file(input.listed, input.path, SurveyDepth{records_surveyed_for_checks, false}));
    } catch (const ReadFailure&) {
    }
  }
  return surveys;
}

// An input that no format reads but whose layout shows what it is (the column
// names of a comma-separated file) is refused under every keyword, before any
// file is written: no reader would take it for its own and convert it empty.
void refuse_unread_layouts(const std::vector<FileSurvey>& surveys) {
  for (const FileSurvey& survey : surveys) {
    if (survey.format.driver == nullptr && !survey.unread_layout.empty()) {
      throw RefusedRun(survey.name + ": " + survey.unread_layout);
    }
  }
}

// The control record against the files and the hours written.
std::vector<std::string> control_warning_lines(const RunPlan& plan, const std::vector<FileSurvey>& surveys,
                                               const RunWarnings& warnings) {
  RecordSource control = RecordSource::open_file(plan.control_path);
  std::vector<std::string> lines = fractional_value_warnings(control_record_texts(control));
  for (std::string& line : station_warnings(plan.settings, surveys)) lines.push_back(std::move(line));
  if (std::optional<std::string> line = time_zone_sign_warning(plan.settings.station)) lines.push_back(std::move(*line));
  // The hours written: the period's where it has an end, else the observations'.
  const std::optional<long> first_hour =
      warnings.period.first_hour() ? warnings.period.first_hour() : warnings.first_observed_hour;
  const std::optional<long> last_hour =
      warnings.period.last_hour() ? warnings.period.last_hour() : warnings.last_observed_hour;
  if (warnings.hours_written > 0 && first_hour && last_hour) {
    if (std::optional<std::string> line = century_crossing_warning(*first_hour, *last_hour)) {
      lines.push_back(std::move(*line));
    }
  }
  return lines;
}

// Both passes. A stop or a failed read puts what was written in place, as
// the files of a run that ends by itself are left.
void convert(const RunPlan& plan, const Period& period, OpenedInputs& inputs, RecordSink& console,
             OutputSet& outputs, RunState& run) {
  try {
    FileSink& error_file = outputs.open(error_file_name).sink();
    if (!plan.settings.format) {
      stop_on_unknown_keyword(plan.settings, console, error_file);
    }
    RunOutputs files(plan, outputs);
    const MessageSinks messages{console, files.run_report, error_file};
    run_pass1(plan, period, inputs, files, error_file, messages, run);
    run_pass2(files, run, inputs.buffers());
  } catch (const ErrorStop&) {
    outputs.put_in_place();
    throw;
  } catch (const ReadFailure&) {
    outputs.put_in_place();
    throw;
  }
}

// The whole run, cut to `period`; the warning lines for standard error go to
// `warning_texts`. A run cut to a period that holds no observation leaves the
// earlier outputs as they were.
int run_all(const Period& period, bool skip_damaged, RecordSink& console, std::vector<std::string>& warning_texts) {
  RunPlan plan = plan_run();
  plan.settings.skip_damaged = skip_damaged;
  OpenedInputs inputs(plan.inputs);  // before any file is written
  const std::vector<FileSurvey> surveys = survey_inputs(plan);
  refuse_unread_layouts(surveys);
  remove_partial_files(output_names(plan));
  OutputSet outputs;
  RunState run;
  convert(plan, period, inputs, console, outputs, run);
  const bool earlier_kept = run.totals.hours_written == 0 && !period.whole();
  if (earlier_kept) {
    outputs.discard();
  } else {
    outputs.put_in_place();
  }
  if (run.totals.hours_written > 0) {
    console.write_record(closing_line(run.totals, plan.settings.filled_name, plan.insertion_log_name));
  }
  warning_texts = warning_lines(run.warnings, plan.settings);
  for (const auto& [unfit, name] : {std::pair{&run.unfilled_unfit, &plan.settings.unfilled_name},
                                    std::pair{&run.filled_unfit, &plan.settings.filled_name}}) {
    if (unfit->count != 0) warning_texts.push_back(unfit_values_warning(*unfit, *name));
  }
  if (run.scan.reader) {
    for (const std::string& line : run.scan.reader->findings()) warning_texts.push_back(line);
  }
  for (std::string& line : control_warning_lines(plan, surveys, run.warnings)) warning_texts.push_back(std::move(line));
  if (run.warnings.hours_written > 0) return exit_normal;
  warning_texts.push_back(nothing_converted_line(run.warnings));
  if (earlier_kept) warning_texts.push_back(outputs_kept_line);
  return exit_nothing_converted;
}

}  // namespace

int run_conversion(const ConsoleStreams& streams, const Period& period, bool skip_damaged) {
  StreamSink console(streams.console, "standard output");
  // The console's pending text goes out before the diagnostic; a console that
  // cannot take it adds nothing to the failure already being reported.
  const auto fail = [&](const auto& failure) {
    try {
      console.flush();
    } catch (const WriteFailure&) {
    }
    std::fprintf(streams.diagnostics, "%s\n", diagnostic(failure).c_str());
    return exit_failed_io;
  };
  try {
    const FolderLock lock = lock_working_folder();
    try {
      std::vector<std::string> warning_texts;
      int status = run_all(period, skip_damaged, console, warning_texts);
      console.flush();
      for (const std::string& line : warning_texts) std::fprintf(streams.diagnostics, "%s\n", line.c_str());
      return status;
    } catch (const ErrorStop&) {
      pause_for_operator(console, streams.operator_input);  // the prompt itself may fail to be written
      return exit_error_stop;
    }
  } catch (const ReadFailure& failure) {
    return fail(failure);
  } catch (const WriteFailure& failure) {
    return fail(failure);
  } catch (const RefusedRun& refusal) {
    return fail(refusal);
  }
}

}  // namespace obs
