// One row of a GHCNh file read into the observation: its time (UTC), the kind
// of report it is, and its elements with their quality codes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parsers/carried_elements.h"
#include "parsers/ghcnh/ghcnh_columns.h"
#include "parsers/observation.h"
#include "parsers/out_of_range.h"
#include "parsers/report_kind.h"

namespace obs {

// A row split into its fields, which the header's columns index.
struct GhcnhRow {
  const GhcnhColumns& columns;
  const std::vector<std::string_view>& fields;

  // The field of a column, blanks around it dropped; empty for a column the file lacks.
  std::string_view text(std::size_t column) const;
  std::string_view text(GhcnhField field) const { return text(columns.at(field)); }
  // The field of a column as the row gives it, blanks and all.
  std::string_view raw_text(GhcnhField field) const {
    const std::size_t column = columns.at(field);
    return column < fields.size() ? fields[column] : std::string_view{};
  }
};

// The kind of report a row is, from the report types of its elements: routine
// when any element comes from a routine report (METAR, synoptic, SAO, ...),
// special when all come from specials (FM16, SAOSP), a summary when all come
// from daily or monthly summaries (SOD, SOM).
enum class GhcnhRowKind { routine, special, summary };
GhcnhRowKind ghcnh_row_kind(const GhcnhRow& row);

// The row's time as YYYYMMDDHHMM, from Year to Minute or else from DATE
// ("2025-01-01T00:51:00"); false when it does not hold one.
bool ghcnh_timestamp(const GhcnhRow& row, std::string& timestamp);

// What the elements of a row gave besides their values.
struct GhcnhRowNotes {
  int rejected = 0;               // values a quality code rejected, taken as missing
  RecordOutOfRange out_of_range;  // values outside their element's range, taken as missing
  std::string fault;              // a field that is not a number where one is required; empty when none
  bool wants_pressures = false;   // asked by the caller: tell `pressures`
  RecordPressures pressures;      // the pressure fields that hold a value, whichever is taken
};

// Reads every element of the row into the observation (the date and time
// are the caller's): temperatures, winds, the pressure (sea-level with
// `sea_level`, else station), the one-hour precipitation, sky cover and
// ceiling. false, with notes.fault, on a field that is not a number.
// With `altimeter_elevation` ("stnprs"), a row without a station pressure
// that gives the altimeter setting gives the station pressure of it at that
// elevation (derived/altimeter.h), marked in the observation as computed.
bool read_ghcnh_elements(const GhcnhRow& row, bool sea_level, Observation& observation, GhcnhRowNotes& notes,
                         std::optional<float> altimeter_elevation = std::nullopt);

}  // namespace obs
