// Fuzz target: a global-hourly CSV file through the registry's reader of it:
// the first line its header, every further line a row (reader_fuzzing.h).
#include "parsers/isd_csv/isd_csv_driver.h"
#include "reader_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  return fuzzing::read_whole_file(obs::isd_csv_driver(), bytes, size);
}
