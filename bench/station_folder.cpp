// Writes a synthetic station folder: hours are walked in order, each gets its
// reports, and now and then a gap of several hours has none. The kinds of
// input are those of the registry's drivers that a folder of bench/formats/
// writes, in the registry's order.
#include "station_folder.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/input_formats.h"
#include "station_year.h"

namespace bench {

namespace {

const std::vector<const InputKind*>& registry_kinds() {
  static const std::vector<InputKind> declared = format_kinds();
  static const std::vector<const InputKind*> kinds = [] {
    std::vector<const InputKind*> ordered;
    for (const obs::FormatDriver* driver : obs::format_drivers()) {
      for (const InputKind& kind : declared) {
        if (&kind.driver() == driver) ordered.push_back(&kind);
      }
    }
    return ordered;
  }();
  return kinds;
}

const InputKind* kind_named(std::string_view name) {
  for (const InputKind* kind : registry_kinds()) {
    if (kind->name == name) return kind;
  }
  return nullptr;
}

std::string control_record(const InputKind& kind) {
  const std::string_view keyword = kind.driver().keywords.at(kind.keyword).spelling;
  return "out1.sam out2.sam " + std::to_string(kind.station) + " " + std::string(kind.site) + " " +
         std::string(keyword) + " subslp 50\nSYNTHETIC CITY\nZZ\n";
}

}  // namespace

std::vector<std::string_view> input_kinds() {
  std::vector<std::string_view> names;
  for (const InputKind* kind : registry_kinds()) names.push_back(kind->name);
  return names;
}

bool is_input_kind(std::string_view kind) { return kind_named(kind) != nullptr; }

GeneratedInput write_station(const std::filesystem::path& folder, const StationPlan& plan) {
  const InputKind* kind = kind_named(plan.kind);
  if (kind == nullptr) throw std::runtime_error("no input kind " + plan.kind);
  std::filesystem::create_directories(folder);
  GeneratedInput totals;
  WeatherModel model(plan.seed);
  Gaps gaps;
  std::string names;
  for (int year = plan.first_year; year < plan.first_year + plan.years; ++year) {
    kind->write_year(folder, year, model, gaps, totals, names);
  }
  std::ofstream control(folder / "FILELIST.INP", std::ios::binary);
  control << control_record(*kind) << names;
  if (!control) throw std::runtime_error("cannot write " + (folder / "FILELIST.INP").string());
  return totals;
}

}  // namespace bench
