// Fuzz target: a GHCNh file through the registry's GHCNh reader: the first
// line its header, every further line a row (reader_fuzzing.h).
#include "parsers/ghcnh/ghcnh_driver.h"
#include "reader_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  return fuzzing::read_whole_file(obs::ghcnh_driver(), bytes, size);
}
