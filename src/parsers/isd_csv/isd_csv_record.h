// One row of a global-hourly CSV file read into the observation through the
// ISD group decoding: the mandatory groups (WND, CIG, TMP, DEW, SLP) and the
// additional groups MA1, GF1, GD1-GD6 and AA1-AA4, each the characters of the
// fixed-width record's group once the commas between its subfields are out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parsers/carried_elements.h"
#include "parsers/isd_csv/isd_csv_columns.h"
#include "parsers/observation.h"
#include "parsers/out_of_range.h"

namespace obs {

// What a row gave besides its elements.
struct IsdCsvRowNotes {
  RecordOutOfRange out_of_range;  // values outside the format's MIN and MAX, taken as missing
  std::string fault;              // a group that is not of its layout; empty when none
  bool wants_pressures = false;   // asked by the caller: tell `pressures`
  RecordPressures pressures;      // the pressures the row carries, whichever is taken
};

// The row's DATE ("2014-01-01T00:51:00") as YYYYMMDDHHMM; false when it is not one.
bool isd_csv_timestamp(std::string_view date, std::string& timestamp);

// Reads the elements of rows; it holds the groups' texts of the row it reads.
class IsdCsvElements {
 public:
  // Reads the elements of a row split into `fields`; `sea_level` takes the
  // sea-level pressure, else the station pressure of MA1, and with
  // `altimeter_elevation` ("stnprs"), where MA1 gives none, the one of its
  // altimeter setting at that elevation. false, with notes.fault, for a group
  // of another length than its layout, or a number that is not one.
  bool read(const std::vector<std::string_view>& fields, const IsdCsvColumns& columns, bool sea_level,
            Observation& observation, IsdCsvRowNotes& notes, std::optional<float> altimeter_elevation = std::nullopt);

 private:
  // A group's text without its commas, checked against its length; its
  // missing text when the field is empty.
  std::string_view group(std::string_view field, std::string& text, std::size_t length, std::string_view missing,
                         std::string_view name, IsdCsvRowNotes& notes);

  std::string wind_, ceiling_, dry_bulb_, dew_point_, sea_level_, station_pressure_, sky_condition_;
  std::vector<std::string> sky_layers_;
  std::vector<std::string> precipitation_;
};

}  // namespace obs
