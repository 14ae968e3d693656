// The ways a run leaves its normal path: a failed read or write (one diagnostic
// line, exit status 2) and the error stop (messages already written, pause
// prompt, exit status 1). They travel up to main as exceptions.
#pragma once

#include <stdexcept>
#include <string>

namespace obs {

enum class ReadErrorKind {
  conversion_error,  // a field or value that its item cannot take
  end_of_file,       // the data end before every item of a read is filled
  cannot_open,       // a file that does not exist or cannot be opened
  io_error,          // the system failed to read an open file (a directory, EIO)
};

// A read that the record rules cannot complete. line is 1-based; 0 when unknown.
// detail, when given, says which value could not be read and why.
class ReadFailure : public std::runtime_error {
 public:
  ReadFailure(ReadErrorKind kind, std::string file, long line = 0, const std::string& detail = "");
  ReadErrorKind kind() const { return kind_; }
  const std::string& file() const { return file_; }
  long line() const { return line_; }

 private:
  ReadErrorKind kind_;
  std::string file_;
  long line_;
};

// A write that did not reach its file (full disk, a file that cannot be created).
class WriteFailure : public std::runtime_error {
 public:
  explicit WriteFailure(std::string file, const std::string& reason = "write failed");
  const std::string& file() const { return file_; }

 private:
  std::string file_;
};

// A run refused before any file is written: a control value outside what it
// may be, or an output that is the same file as an input or another output.
// The reason is the whole diagnostic after the program's name.
class RefusedRun : public std::runtime_error {
 public:
  explicit RefusedRun(const std::string& reason) : std::runtime_error(reason) {}
};

// The error stop: its messages have been written; main shows the pause prompt,
// waits for the operator and ends the run with exit status 1.
class ErrorStop : public std::exception {
 public:
  const char* what() const noexcept override { return "error stop"; }
};

// The one-line diagnostic of a failed read or write, without line end.
std::string diagnostic(const ReadFailure& failure);
std::string diagnostic(const WriteFailure& failure);
std::string diagnostic(const RefusedRun& refusal);

}  // namespace obs
