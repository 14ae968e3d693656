// The pressure keyword of a run, as every reader is told it: which pressure
// the run takes, and whether the keyword names it or leaves it to the
// keyword's default. What a format makes of a named pressure is its reader's.
#pragma once

namespace obs {

enum class PressureKeyword {
  other,   // any other value: the station pressure
  subslp,  // the sea-level pressure
  stnprs,  // the station pressure, named; also from the altimeter setting where a report gives none
  slpprs,  // the sea-level pressure, named
};

// subslp and slpprs take the sea-level pressure, every other keyword the station pressure.
constexpr bool takes_sea_level_pressure(PressureKeyword keyword) {
  return keyword == PressureKeyword::subslp || keyword == PressureKeyword::slpprs;
}

}  // namespace obs
