// obs2samson-generate: writes a station folder of synthetic input for the
// benchmark, N station-years of one input kind.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "station_folder.h"

namespace {

// Command line of the generator: main() checks the arguments, fills a station plan, has
// write_station produce the folder and prints the totals. Bad arguments end here with exit code 2,
// while a failure during writing gives 1.
int usage() {
  std::string kinds;
  for (std::string_view kind : bench::input_kinds()) {
    if (!kinds.empty()) kinds += '|';
    kinds.append(kind);
  }
  std::fprintf(stderr,
               "Usage: obs2samson-generate %s YEARS FOLDER [FIRST_YEAR [SEED]]\n"
               "       obs2samson-generate --kinds\n"
               "Writes FOLDER/FILELIST.INP and YEARS station-years of synthetic input,\n"
               "starting in FIRST_YEAR (default 1960; the years must end by 2059);\n"
               "--kinds lists the kinds, one a line.\n",
               kinds.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--kinds") {  // one a line, for the instruction guard
    // A string_view need not end in a null character, so its length is passed along.
    for (std::string_view kind : bench::input_kinds()) std::printf("%.*s\n", static_cast<int>(kind.size()), kind.data());
    return 0;
  }
  if (argc < 4 || argc > 6) return usage();
  bench::StationPlan plan;
  plan.kind = argv[1];
  if (!bench::is_input_kind(plan.kind)) return usage();
  // Text that is not a number gives 0, which the range check below rejects. A seed of that sort
  // also becomes 0 but is accepted.
  plan.years = std::atoi(argv[2]);
  if (argc > 4) plan.first_year = std::atoi(argv[4]);
  if (argc > 5) plan.seed = std::strtoull(argv[5], nullptr, 10);
  // The last year counts: 1960 with 100 years ends in 2059 and passes, 101 years does not.
  if (plan.years < 1 || plan.first_year < 1960 || plan.first_year + plan.years - 1 > 2059) return usage();
  try {
    const bench::GeneratedInput input = bench::write_station(argv[3], plan);
    std::printf("%lld files, %lld lines, %.1f MB in %s\n", input.files, input.lines, static_cast<double>(input.bytes) / 1.0e6, argv[3]);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "obs2samson-generate: %s\n", failure.what());
    return 1;
  }
  return 0;
}
