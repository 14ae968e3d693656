// How the reports that the minute rules place on one hour rank against each
// other (in the formats whose reports of an hour are merged): a routine report
// above a special one; of two of the same kind, the one nearer the top of the
// hour, minute 00 of the hour itself above any report of the hour before;
// equal ranks keep the order of the file.
#pragma once

#include "parsers/report_kind.h"

namespace obs {

struct ReportRank {
  ReportKind kind = ReportKind::routine;
  int minutes_before_hour = 0;  // 0 at minute 00 of the hour, 60 - minute for a report of the hour before

  friend constexpr bool operator==(const ReportRank&, const ReportRank&) = default;
};

inline constexpr int minutes_per_hour = 60;

// The rank of a report of `kind` whose time as read has `minute`: minute 00
// is the hour itself, any other minute that the minute rules kept counts for
// the next hour.
constexpr ReportRank rank_of(ReportKind kind, int minute) {
  return {kind, minute == 0 ? 0 : minutes_per_hour - minute};
}

// The place of a rank in the order of preference, 0 the best: every routine
// report before every special one, then by the minutes before the hour.
constexpr int preference_of(const ReportRank& rank) {
  return (rank.kind == ReportKind::routine ? 0 : minutes_per_hour) + rank.minutes_before_hour;
}

}  // namespace obs
