// One file read by a reader alone, as the input scan reads it, for the tests
// of a format's folder: the heading, then each record's verdict, a timed
// record's rest read at its own time (the minute rules keep every report).
// No other format is shown: the registry's hints are tested with the registry.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "parsers/input_reader.h"

namespace obs::test {

class NoHints final : public FormatHints {
 public:
  const FormatDriver* other_format_of(std::string_view, const FormatDriver&) const override { return nullptr; }
  std::string_view delimited_lines_hint(char) const override { return {}; }
};

struct ReaderRun {
  ReaderRun(std::unique_ptr<InputReader> made, const std::string& name, const std::string& text)
      : reader(std::move(made)), input(RecordSource::from_text(name, text)) {
    heading_fault = reader->read_heading(input, context);
  }
  // The verdict on the next record; a timed report's that of its rest, with its kind.
  RecordVerdict next() {
    std::string_view record;
    if (!input.next(record)) ADD_FAILURE() << "no record left";
    const RecordVerdict verdict = reader->take(record, context);
    if (verdict.outcome != RecordVerdict::Outcome::timed) return verdict;
    asked = std::string(verdict.time);
    RecordVerdict rest = reader->read_at(asked, context);
    rest.report = verdict.report;
    return rest;
  }

  std::unique_ptr<InputReader> reader;
  std::string asked;  // the time of the last timed verdict
  NoHints hints;
  RecordSource input;
  ReaderMessages messages;
  InputFileNotes notes;
  ReadContext context{hints, messages, notes, input};
  std::optional<ReadFault> heading_fault;
};

// Rows of a file that are all kept, and the one warning line the reader
// gives for them.
struct KeptRowsWarning {
  const char* name;
  std::vector<std::string> rows;
  std::string warning;
};

inline void PrintTo(const KeptRowsWarning& c, std::ostream* os) { *os << c.name; }

// The reader's findings on a file of `header` and the case's rows, each of
// which must be kept.
template <class Run>
std::vector<std::string> findings_of_kept_rows(const std::string& header, const KeptRowsWarning& c) {
  std::string text = header + "\n";
  for (const std::string& line : c.rows) text += line + "\n";
  Run run(text);
  EXPECT_FALSE(run.heading_fault.has_value());
  for (std::size_t k = 0; k < c.rows.size(); ++k) {
    const RecordVerdict verdict = run.next();
    EXPECT_EQ(verdict.outcome, RecordVerdict::Outcome::keep) << "row " << k + 1 << ": " << verdict.fault.detail;
  }
  return run.reader->findings();
}

}  // namespace obs::test
