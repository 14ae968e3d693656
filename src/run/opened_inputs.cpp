// The inputs opened before the outputs: each one's open and its kind checked.
#include "run/opened_inputs.h"

#include <utility>

#include "records/failures.h"
#include "records/file_system.h"

namespace obs {

namespace {

// The file opened for reading, or a failed read naming it.
std::FILE* open_input(const std::string& path, bool& regular) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) throw ReadFailure(ReadErrorKind::cannot_open, path);
  // Asked of the open file rather than the path, so the answer is about the very file that was
  // opened.
  const FileKind kind = kind_of_open_file(file);
  if (kind == FileKind::unreachable) {
    std::fclose(file);
    throw ReadFailure(ReadErrorKind::cannot_open, path);
  }
  if (kind == FileKind::folder) {
    // Closed by hand before the throw, since no object owns the file yet.
    std::fclose(file);
    throw ReadFailure(ReadErrorKind::cannot_open, path, 0, "it is a folder");
  }
  regular = kind == FileKind::regular;
  return file;
}

}  // namespace

OpenedInputs::OpenedInputs(const std::vector<PlannedInput>& inputs) {
  paths_.reserve(inputs.size());
  kept_.reserve(inputs.size());
  for (const PlannedInput& input : inputs) {
    bool regular = false;
    std::FILE* file = open_input(input.path, regular);
    // Opening has shown that the file can be read; closing it keeps a long list from holding one
    // open file for each input.
    if (regular) {
      std::fclose(file);
      file = nullptr;
    }
    paths_.push_back(input.path);
    // Pushed for regular files too, as null, so that index k means the same input in both vectors.
    kept_.push_back(file);
  }
}

OpenedInputs::~OpenedInputs() {
  // Closes the files whose source was never asked for.
  for (std::FILE* file : kept_) {
    if (file != nullptr) std::fclose(file);
  }
}

RecordSource OpenedInputs::source(std::size_t k) {
  // The exchange leaves null behind, so the destructor does not close a file already handed to a
  // RecordSource.
  if (std::FILE* file = std::exchange(kept_[k], nullptr); file != nullptr) {
    return RecordSource::from_open_file(file, paths_[k], &buffers_);
  }
  return RecordSource::open_file(paths_[k], &buffers_);
}

}  // namespace obs
