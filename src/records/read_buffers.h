// The blocks that a run's sources read into and the inflater of their gzip
// files, kept from one input file to the next: allocated once a run, so that
// the system does not take the memory back and fault it in again for every file.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "records/inflater.h"

namespace obs {

class ReadBuffers {
 public:
  static constexpr std::size_t block_size = std::size_t{1} << 18;  // 256 KiB

  // A block of block_size bytes (not zero-filled): one kept, else a new one.
  std::unique_ptr<char[]> block() {
    if (blocks_.empty()) return std::make_unique_for_overwrite<char[]>(block_size);
    std::unique_ptr<char[]> kept = std::move(blocks_.back());
    blocks_.pop_back();
    return kept;
  }
  void keep(std::unique_ptr<char[]> block) {
    if (block) blocks_.push_back(std::move(block));
  }

  // The program's inflater, ready for a new file: the one kept, else a new one.
  std::unique_ptr<Inflater> inflater() {
    std::unique_ptr<Inflater> kept = inflater_ ? std::move(inflater_) : make_inflater(fastest_inflater());
    kept->start_member();
    return kept;
  }
  void keep(std::unique_ptr<Inflater> inflater) { inflater_ = std::move(inflater); }

 private:
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::unique_ptr<Inflater> inflater_;
};

}  // namespace obs
