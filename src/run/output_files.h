// Outputs written whole: each is written under a partial name beside the file
// it replaces and put in that file's place in one step when the run ends. A
// run that fails to write, or is killed, leaves the earlier files as they
// were; the partial files of a killed run are removed by the next run.
#pragma once

#include <list>
#include <vector>
#include <string>

#include "records/record_io.h"

namespace obs {

// The name an output is written under until the run ends: the file it
// replaces (its symbolic links followed) with this ending.
inline constexpr const char* partial_ending = ".obs2samson-partial";
std::string partial_name(const std::string& output);

// Removes the partial file of each output, left by a run that was killed.
void remove_partial_files(const std::vector<std::string>& outputs);

// One output under its partial name; the partial file is removed when the
// object goes without having been put in place.
class ReplacingOutput {
 public:
  explicit ReplacingOutput(const std::string& name);
  ~ReplacingOutput();
  ReplacingOutput(const ReplacingOutput&) = delete;
  ReplacingOutput& operator=(const ReplacingOutput&) = delete;

  FileSink& sink() { return sink_; }
  const std::string& partial_path() const { return partial_; }
  void close() { sink_.close(); }  // throws WriteFailure
  void put_in_place();             // closed first; throws WriteFailure

 private:
  std::string name_;     // as the run names it
  std::string target_;   // the file it replaces
  std::string partial_;
  FileSink sink_;
  bool placed_ = false;
};

// The outputs of a run, put in place together: all are closed first, so that
// a write that fails leaves every earlier file as it was.
class OutputSet {
 public:
  ReplacingOutput& open(const std::string& name) { return outputs_.emplace_back(name); }
  void put_in_place();
  void discard() { outputs_.clear(); }

 private:
  std::list<ReplacingOutput> outputs_;  // stable addresses
};

}  // namespace obs
