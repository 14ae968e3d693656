// The reports of one hour ranked (routine above special, nearer the top of the
// hour above farther, the file's order between equals) and merged element by
// element into one observation.
#include "pass1/hour_reports.h"

#include <gtest/gtest.h>

#include <string>

#include "pass1/hour_sequencer.h"
#include "pass1/report_rank.h"

namespace obs {
namespace {

constexpr ReportKind routine = ReportKind::routine;

long index_of(const Observation& o) { return hour_index(calendar_hour_of(o)); }

// Takes the report at its own hour.
void take(HourReports& hour, const Observation& report, const ReportRank& rank) {
  hour.take(report, index_of(report), rank);
}
constexpr ReportKind special = ReportKind::special;

// An observation of 2014-01-01 hour 12 (after the minute rules) holding every element.
Observation report(float dry_bulb) {
  Observation o;
  o.year = 14;
  o.month = 1;
  o.day = 1;
  o.hour = 12;
  o.sky_cover = 10;
  o.opaque_sky_cover = sky_cover_missing;
  o.ceiling_text = "012";
  o.dry_bulb = dry_bulb;
  o.dew_point = 10.0f;
  o.relative_humidity = 80;
  o.wind_direction = 360;
  o.wind_speed = 7.0f;
  o.pressure = 29.52f;
  o.precipitation = 0.01f;
  return o;
}

// The METAR of 11:51 and the synoptic report of 12:00 of O'Hare on 1 January
// 2014: the synoptic report gives what it holds, the METAR the ceiling and the
// hour's precipitation.
TEST(HourReports, EachElementFromTheBestReportThatHoldsIt) {
  Observation metar = report(15.1f);
  metar.pressure = 29.50f;
  Observation synoptic = report(15.2f);
  synoptic.ceiling_text = "   ";
  synoptic.precipitation = observed_precipitation_missing;
  synoptic.relative_humidity = humidity_missing;
  synoptic.sky_cover = 10;
  synoptic.opaque_sky_cover = 8;

  HourReports hour;
  EXPECT_FALSE(hour.holds_reports());
  take(hour, metar, rank_of(routine, 51));
  EXPECT_TRUE(hour.holds_reports());
  EXPECT_FALSE(hour.ends_held_hour(index_of(synoptic)));
  take(hour, synoptic, rank_of(routine, 0));
  const Observation merged = hour.release();
  EXPECT_FALSE(hour.holds_reports());
  EXPECT_EQ(merged.hour, 12);
  EXPECT_FLOAT_EQ(merged.dry_bulb, 15.2f);
  EXPECT_FLOAT_EQ(merged.pressure, 29.52f);
  EXPECT_EQ(merged.ceiling_text, "012");
  EXPECT_FLOAT_EQ(merged.precipitation, 0.01f);
  EXPECT_EQ(merged.relative_humidity, 80);
  EXPECT_EQ(merged.sky_cover, 10);
  EXPECT_EQ(merged.opaque_sky_cover, 8);  // with the total it came with
}

// Two reports placed on one hour, each holding a dry-bulb temperature: the
// hour takes the better-ranked one's, whichever came first in the file; of
// two of equal rank, the first.
TEST(HourReports, TheBetterRankedReportGivesTheElement) {
  const struct {
    const char* what;
    ReportKind first_kind;
    int first_minute;
    ReportKind second_kind;
    int second_minute;
    bool second_gives;
  } cases[] = {
      {"a routine report above a special one (Newport News, 10:54 METAR, 10:52 SPECI)", routine, 54, special, 52, false},
      {"a routine report above a special one after it in the file", special, 52, routine, 54, true},
      {"a routine report of the hour before above a special one at minute 00", routine, 51, special, 0, false},
      {"a special one at minute 00 below a routine one of the hour before", special, 0, routine, 51, true},
      {"the synoptic report at minute 00 above the METAR of the hour before", routine, 51, routine, 0, true},
      {"the METAR of the hour before below the synoptic report at minute 00", routine, 0, routine, 51, false},
      {"the later of two routine reports of the hour before", routine, 51, routine, 54, true},
      {"the earlier of two routine reports of the hour before", routine, 54, routine, 51, false},
      {"the later of two special reports of the hour before", special, 50, special, 58, true},
      {"equal ranks: the first in the file", routine, 51, routine, 51, false},
      {"equal ranks at minute 00: the first in the file", routine, 0, routine, 0, false},
  };
  for (const auto& c : cases) {
    HourReports hour;
    take(hour, report(40.0f), rank_of(c.first_kind, c.first_minute));
    take(hour, report(50.0f), rank_of(c.second_kind, c.second_minute));
    EXPECT_FLOAT_EQ(hour.release().dry_bulb, c.second_gives ? 50.0f : 40.0f) << c.what;
  }
}

TEST(HourReports, AnElementNoReportHoldsIsMissing) {
  Observation empty = report(999.0f);
  empty.dew_point = 999.0f;
  empty.ceiling_text = "   ";
  empty.precipitation = observed_precipitation_missing;
  empty.sky_cover = sky_cover_missing;
  empty.relative_humidity = humidity_missing;
  empty.wind_direction = wind_direction_missing;
  empty.wind_speed = observed_wind_speed_missing;
  empty.pressure = observed_pressure_missing;
  HourReports hour;
  take(hour, empty, rank_of(routine, 51));
  take(hour, empty, rank_of(routine, 54));
  const Observation merged = hour.release();
  EXPECT_FLOAT_EQ(merged.dry_bulb, 999.0f);
  EXPECT_FLOAT_EQ(merged.dew_point, 999.0f);
  EXPECT_EQ(merged.ceiling_text, "   ");
  EXPECT_FLOAT_EQ(merged.precipitation, observed_precipitation_missing);
  EXPECT_EQ(merged.sky_cover, sky_cover_missing);
  EXPECT_EQ(merged.opaque_sky_cover, sky_cover_missing);
  EXPECT_EQ(merged.relative_humidity, humidity_missing);
  EXPECT_EQ(merged.wind_direction, wind_direction_missing);
  EXPECT_FLOAT_EQ(merged.wind_speed, observed_wind_speed_missing);
  EXPECT_FLOAT_EQ(merged.pressure, observed_pressure_missing);
}

// An hour whose one report holds no element is released as an hour of no
// element, nothing kept from the full hour released before it.
TEST(HourReports, AnEmptyHourAfterAFullHourKeepsNothingOfIt) {
  HourReports hour;
  take(hour, report(41.0f), rank_of(routine, 51));
  const Observation empty = missing_observation_at(14, 1, 1, 13, 51);
  ASSERT_TRUE(hour.ends_held_hour(index_of(empty)));
  EXPECT_FLOAT_EQ(hour.release().dry_bulb, 41.0f);
  take(hour, empty, rank_of(routine, 51));
  EXPECT_EQ(hour.release(), empty);
}

// The O'Hare empty duplicate: an AUTO report at 17:51 with every element
// missing, its correction at 17:54 with them all, the empty synoptic report
// at 18:00 after them.
TEST(HourReports, AnEmptyReportGivesNothing) {
  Observation empty = report(999.0f);
  empty.dew_point = 999.0f;
  empty.sky_cover = sky_cover_missing;
  empty.wind_direction = wind_direction_missing;
  empty.wind_speed = observed_wind_speed_missing;
  HourReports hour;
  take(hour, empty, rank_of(routine, 51));
  take(hour, report(41.0f), rank_of(routine, 54));
  take(hour, empty, rank_of(routine, 0));
  const Observation merged = hour.release();
  EXPECT_FLOAT_EQ(merged.dry_bulb, 41.0f);
  EXPECT_FLOAT_EQ(merged.dew_point, 10.0f);
  EXPECT_EQ(merged.sky_cover, 10);
  EXPECT_EQ(merged.wind_direction, 360);
}

TEST(HourReports, WindIsTakenAsAPair) {
  const auto wind = [](int direction, float speed) {
    Observation o = report(50.0f);
    o.wind_direction = direction;
    o.wind_speed = speed;
    return o;
  };
  const struct {
    const char* what;
    Observation first;   // the better-ranked report, at 00
    Observation second;  // at 51 of the hour before
    int direction;
    float speed;
  } cases[] = {
      {"the best pair", wind(250, 5.0f), wind(270, 9.0f), 250, 5.0f},
      {"a calm is a pair", wind(0, 0.0f), wind(270, 9.0f), 0, 0.0f},
      {"a variable wind is a pair", wind(990, 4.0f), wind(270, 9.0f), 990, 4.0f},
      {"only the other report has both", wind(250, 999.0f), wind(270, 9.0f), 270, 9.0f},
      {"neither has both: the best that holds either", wind(999, 5.0f), wind(270, 999.0f), 999, 5.0f},
      {"neither has both, the best holds nothing", wind(999, 999.0f), wind(270, 999.0f), 270, 999.0f},
  };
  for (const auto& c : cases) {
    HourReports hour;
    take(hour, c.second, rank_of(routine, 51));
    take(hour, c.first, rank_of(routine, 0));
    const Observation merged = hour.release();
    EXPECT_EQ(merged.wind_direction, c.direction) << c.what;
    EXPECT_FLOAT_EQ(merged.wind_speed, c.speed) << c.what;
  }
}

// The one-hour precipitation comes from a routine report only: a special's
// amount is the accumulation since the last routine report. O'Hare, 2 June
// 2014 hour 17 UTC: the METAR of 16:48 (2.8 mm) fell to the cutoff, the
// SPECIs of 16:51 and 16:56 say trace; the hour's precipitation is missing,
// and counted. A routine report's amount is taken however it ranks.
TEST(HourReports, PrecipitationOnlyFromARoutineReport) {
  HourReports hour;
  Observation trace = report(70.0f);
  trace.precipitation = 0.0f;
  take(hour, trace, rank_of(special, 51));
  take(hour, trace, rank_of(special, 56));
  Observation merged = hour.release();
  EXPECT_FLOAT_EQ(merged.precipitation, observed_precipitation_missing);
  EXPECT_FLOAT_EQ(merged.dry_bulb, 70.0f);  // the other elements as before
  EXPECT_EQ(hour.special_precipitation_hours(), 1);

  Observation measured = report(71.0f);
  measured.precipitation = 0.11f;
  Observation metar = report(72.0f);
  metar.precipitation = 0.03f;
  take(hour, measured, rank_of(special, 0));
  take(hour, metar, rank_of(routine, 51));
  EXPECT_FLOAT_EQ(hour.release().precipitation, 0.03f);

  Observation without = report(73.0f);
  without.precipitation = observed_precipitation_missing;
  take(hour, measured, rank_of(special, 58));
  take(hour, without, rank_of(routine, 0));  // a routine report without an amount: still none taken
  EXPECT_FLOAT_EQ(hour.release().precipitation, observed_precipitation_missing);

  take(hour, without, rank_of(special, 55));  // a special without an amount is not counted
  hour.release();
  EXPECT_EQ(hour.special_precipitation_hours(), 2);
}

TEST(HourReports, EqualRanksKeepTheFirstAndAnotherHourEndsTheHeldOne) {
  HourReports hour;
  take(hour, report(40.0f), rank_of(routine, 0));
  take(hour, report(41.0f), rank_of(routine, 0));
  Observation next = report(42.0f);
  next.hour = 13;
  EXPECT_TRUE(hour.ends_held_hour(index_of(next)));
  EXPECT_FLOAT_EQ(hour.release().dry_bulb, 40.0f);

  // Hour 24 of a day and hour 0 of the next are one hour.
  Observation late = report(43.0f);
  late.hour = 24;
  Observation midnight = report(44.0f);
  midnight.day = 2;
  midnight.hour = 0;
  take(hour, late, rank_of(special, 55));
  EXPECT_FALSE(hour.ends_held_hour(index_of(midnight)));
  take(hour, midnight, rank_of(routine, 0));
  const Observation merged = hour.release();
  EXPECT_FLOAT_EQ(merged.dry_bulb, 44.0f);
  EXPECT_EQ(merged.day, 1);  // dated by the hour's first report
  EXPECT_EQ(merged.hour, 24);
}

}  // namespace
}  // namespace obs
