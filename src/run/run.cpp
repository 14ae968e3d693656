// The run lifecycle: which file opens when, the two passes, the error stop's
// pause prompt, and the exit status of each way a run can end.
#include "run/run.h"

#include <memory>
#include <optional>
#include <string>

#include "run/control_file.h"
#include "pass1/hour_sequencer.h"
#include "pass1/input_scan.h"
#include "pass2/gap_fill.h"
#include "records/failures.h"
#include "records/file_names.h"
#include "records/free_format.h"
#include "records/messages.h"

namespace obs {

namespace {

constexpr const char* control_file_name = "FILELIST.INP";
constexpr const char* error_file_name = "ERRORFIL.ERR";
constexpr const char* intermediate_file_name = "HOURMILL.TMP";
constexpr const char* run_report_name = "HOURMILL.RPT";

// Shows the pause prompt and waits for an empty line or the end of input.
void pause_for_operator(RecordSink& console, std::FILE* operator_input) {
  FreeFormatWriter().text(" Press Enter to end the run.").write(console);
  console.flush();
  std::string line;
  for (int c = std::fgetc(operator_input); c != EOF; c = std::fgetc(operator_input)) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) return;
    line.clear();
  }
}

// The files that stay open for the whole run.
struct RunFiles {
  FileSink error_file{error_file_name};
  FileSink intermediate{intermediate_file_name};
  FileSink run_report{run_report_name};
};

// Pass 1 over the input list. The unfilled output file is opened once, at the
// first input file, and grows across all of them.
void run_pass1(RecordSource& control, const RunSettings& settings, RunFiles& files, FileSink& filled,
               const MessageSinks& messages) {
  InputList inputs(control);
  ScanState state;
  state.name_set = settings.name_set;
  std::unique_ptr<FileSink> unfilled;
  std::optional<HourSequencer> sequencer;
  std::string name;
  while (inputs.next(name)) {
    RecordSource input = RecordSource::open_file(resolve_input_name(name));
    if (!unfilled) {
      unfilled = std::make_unique<FileSink>(settings.unfilled_name);
      sequencer.emplace(settings, Pass1Files{*unfilled, filled, files.intermediate});
    }
    scan_input_file(input, settings, state, *sequencer, messages);
  }
  FreeFormatWriter().text("Exit on Input Error or End of File").write(files.error_file);
  if (unfilled) unfilled->close();
  files.intermediate.close();
}

void run_pass2(const RunSettings& settings, FileSink& filled) {
  RecordSource intermediate = RecordSource::open_file(intermediate_file_name);
  FileSink insertion_log(insertion_log_name(settings.unfilled_name));
  fill_and_write_hours(intermediate, filled, insertion_log);
  insertion_log.close();
}

void stop_on_unknown_keyword(const RunSettings& settings, const MessageSinks& messages) {
  FreeFormatWriter message;
  message.text(" Unrecognised format keyword: ").text(settings.format_keyword);
  message.write(messages.error_file);
  message.write(messages.console);
  throw ErrorStop();
}

int run_all(RecordSink& console) {
  RecordSource control = RecordSource::open_file(resolve_input_name(control_file_name));
  RunFiles files;
  MessageSinks messages{console, files.run_report, files.error_file};
  const RunSettings settings = read_run_settings(control);
  FileSink filled(settings.filled_name);
  if (!settings.comma_input && !settings.abbreviated_input) stop_on_unknown_keyword(settings, messages);

  run_pass1(control, settings, files, filled, messages);
  run_pass2(settings, filled);
  filled.close();
  files.run_report.close();
  files.error_file.close();
  return exit_normal;
}

}  // namespace

int run_conversion(const ConsoleStreams& streams) {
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
    try {
      int status = run_all(console);
      console.flush();
      return status;
    } catch (const ErrorStop&) {
      pause_for_operator(console, streams.operator_input);  // the prompt itself may fail to be written
      return exit_error_stop;
    }
  } catch (const ReadFailure& failure) {
    return fail(failure);
  } catch (const WriteFailure& failure) {
    return fail(failure);
  }
}

}  // namespace obs
