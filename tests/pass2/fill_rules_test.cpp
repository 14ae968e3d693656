// The fill rules as tables over a five-record window: interpolation weights,
// copies, thresholds, source positions and the reading adjustments.
#include "pass2/fill_rules.h"

#include <gtest/gtest.h>

#include <climits>

#include <optional>
#include <vector>

namespace obs {
namespace {

// Dry bulb and pressure share this marker, but the rules treat any value from 9990.0 up as
// missing, so it stands for a whole range. Humidity has its own limit: 900 and up is missing.
constexpr float T_MISS = 9999.0f;
constexpr int RH_MISS = 999;

// A window whose every value is usable and unremarkable.
Window plain_window() {
  Window window;
  for (int i = 0; i < 5; ++i) {
    IntermediateRecord& r = window[i];
    r.station = 12345;
    r.year = 95;
    r.month = 1;
    r.day = 2;
    // The hour equals the position counted from 1, so a result can be traced to the record it was
    // built from; the last check of apply_fill_rules relies on this.
    r.hour = i + 1;
    r.wind_direction = 180;
    r.wind_speed = 3.0f;
    r.ceiling_code = 50;
    r.sky_cover = 8;
    r.dry_bulb = 10.0f;
    r.dew_point = 5.0f;
    r.pressure = 1013.0f;
    r.precipitation = 0;
    r.relative_humidity = 70;
  }
  return window;
}

// The member pointer lets one helper load five values into any int or float field while the other
// fields stay plain. values[0] is position 1, whereas the fill functions count their target from
// 1. When the values come as a braced list, T is deduced from the member alone.
template <class T>
Window window_with(T IntermediateRecord::*member, const std::array<T, 5>& values) {
  Window window = plain_window();
  for (int i = 0; i < 5; ++i) window[i].*member = values[i];
  return window;
}

// p[0] holds position 1, and target counts from 1. An empty expected value means the rule must
// decline to fill, either because too few neighbours are usable or because the target isn't
// missing.
struct RealCase {
  std::array<float, 5> p;
  int target;
  std::optional<float> expected;
};

TEST(FillDryBulb, FollowsTheTableOfEachPosition) {
  const float M = T_MISS;
  // Each end point is weighted by the target's distance from the other one. With 10 at position 1
  // and 11 at position 4, target 2 gives (2 * 10 + 11) / 3 = 31/3 and target 3 gives (10 + 2 * 11)
  // / 3 = 32/3. The zeros are ordinary usable values, there to show that they don't leak into a
  // result that shouldn't use them. In the row with 9990.0 the rule skips to position 1: (0 + 2 *
  // 12) / 3 = 8.
  const std::vector<RealCase> cases = {
      // Position 1: copies from the nearest usable value within two records.
      {{M, 11, 12, 13, 14}, 1, 11.0f},
      {{M, M, 12, 13, 14}, 1, 12.0f},
      {{M, M, M, 13, 14}, 1, std::nullopt},
      // Position 2: interpolation reaching up to three records ahead, or a copy from position 3.
      {{10, M, 14, 0, 0}, 2, 12.0f},
      {{M, M, 14, 0, 0}, 2, 14.0f},
      {{10, M, M, 11, 0}, 2, 31.0f / 3.0f},
      {{10, M, M, M, 18}, 2, 12.0f},
      {{M, M, M, 11, 18}, 2, std::nullopt},
      {{10, M, M, M, M}, 2, std::nullopt},
      // Position 3: both end points within two records.
      {{0, 10, M, 14, 0}, 3, 12.0f},
      {{10, M, M, 11, 0}, 3, 32.0f / 3.0f},
      {{0, 10, M, M, 11}, 3, 31.0f / 3.0f},
      {{10, M, M, M, 18}, 3, 14.0f},
      {{M, M, M, 14, 16}, 3, std::nullopt},
      {{10, 11, M, M, M}, 3, std::nullopt},
      // Position 4: mirror of position 2, copying only from position 3.
      {{0, 0, 10, M, 14}, 4, 12.0f},
      {{0, 0, 10, M, M}, 4, 10.0f},
      {{0, 10, M, M, 11}, 4, 32.0f / 3.0f},
      {{10, M, M, M, 18}, 4, 16.0f},
      {{10, 11, M, M, M}, 4, std::nullopt},
      // Position 5.
      {{10, 11, 12, 13, M}, 5, 13.0f},
      {{10, 11, 12, M, M}, 5, 12.0f},
      {{10, 11, M, M, M}, 5, std::nullopt},
      // 9990.0 is missing, 9989.9 usable; a target that is not missing stays as it is.
      {{0, 9990.0f, M, 12, 0}, 3, 8.0f},
      {{0, 9989.9f, M, 11.9f, 0}, 3, (9989.9f + 11.9f) / 2.0f},
      {{0, 10, 9989.9f, 14, 0}, 3, std::nullopt},
      {{0, 10, 9990.0f, 14, 0}, 3, 12.0f},
  };
  for (const RealCase& c : cases) {
    const std::optional<float> got = fill_dry_bulb(window_with(&IntermediateRecord::dry_bulb, c.p), c.target);
    SCOPED_TRACE(testing::Message() << "target " << c.target << " p " << c.p[0] << ' ' << c.p[1] << ' '
                                    << c.p[2] << ' ' << c.p[3] << ' ' << c.p[4]);
    // Both optionals are dereferenced below, so a mismatch in presence has to end the test here
    // rather than be noted and passed over.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
      // Thirds have no exact float form, so the comparison allows a few units in the last place;
      // the order of the arithmetic doesn't matter here.
      EXPECT_FLOAT_EQ(*got, *c.expected);
    }
  }
}

// Windows with no usable value, or only one at a single position, against
// every target: the shortcut for windows without any usable value must give
// what the table gives.
TEST(FillDryBulbAndPressure, WindowsWithoutOrWithOneUsableValue) {
  const float M = T_MISS;
  struct Case {
    int usable_at;  // 0: none
    int target;
    std::optional<float> expected;
  };
  // One usable value can't be interpolated, so these rows isolate the copies. Position 1 copies
  // from 2 or 3, positions 2 and 4 from 3, and position 5 from 4 or 3. Position 3 never copies: a
  // value at 1 or 4 leaves it unfilled.
  const std::vector<Case> cases = {
      {0, 1, std::nullopt}, {0, 2, std::nullopt}, {0, 3, std::nullopt}, {0, 4, std::nullopt},
      {0, 5, std::nullopt}, {2, 1, 7.0f},         {3, 1, 7.0f},         {3, 2, 7.0f},
      {1, 2, std::nullopt}, {4, 3, std::nullopt}, {3, 4, 7.0f},         {4, 5, 7.0f},
      {3, 5, 7.0f},         {5, 4, std::nullopt},   {1, 3, std::nullopt}, {5, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    std::array<float, 5> p = {M, M, M, M, M};
    // Since 7.0 is whole, one expected value serves both functions, although pressure has a
    // rounding step that dry bulb lacks.
    if (c.usable_at != 0) p[c.usable_at - 1] = 7.0f;
    EXPECT_EQ(fill_dry_bulb(window_with(&IntermediateRecord::dry_bulb, p), c.target), c.expected)
        << "usable at " << c.usable_at << ", target " << c.target;
    EXPECT_EQ(fill_pressure(window_with(&IntermediateRecord::pressure, p), c.target), c.expected)
        << "usable at " << c.usable_at << ", target " << c.target;
  }
}

// The comparison is exact, so the expected expression must compute in the same way as the rule.
// Position 2 is one step from the target and gets weight 2, position 5 is two steps away and gets
// weight 1: 30.1 / 3 is about 10.033, which rounding to tenths would turn into 10.0.
TEST(FillDryBulb, KeepsTheInterpolatedValueUnrounded) {
  const Window window = window_with(&IntermediateRecord::dry_bulb, {0.0f, 10.0f, T_MISS, T_MISS, 10.1f});
  const std::optional<float> got = fill_dry_bulb(window, 3);
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, (2.0f * 10.0f + 10.1f) / 3.0f);
}

TEST(FillPressure, RoundsInterpolationsHalfAwayAndCopiesUnchanged) {
  const float M = T_MISS;
  // The 1012.5 row separates the rounding modes: half away from zero gives 1013, while half to
  // even would give 1012. Weighted rows are rounded once, after the division: (1012 + 3 * 1015) /
  // 4 = 1014.25 becomes 1014. Copies keep their fraction, as 1013.5 shows.
  const std::vector<RealCase> cases = {
      {{0, 1012, M, 1015, 0}, 3, 1014.0f},        // 1013.5
      {{0, 1012, M, 1013, 0}, 3, 1013.0f},        // 1012.5
      {{0, 1012, M, M, 1016}, 3, 1013.0f},        // 1013.33
      {{1012, M, M, M, 1015}, 4, 1014.0f},        // 1014.25
      {{M, 1013.5f, 1000, 0, 0}, 1, 1013.5f},     // a copy is not rounded
      {{0, 0, 1013.5f, M, M}, 4, 1013.5f},
      {{0, 1012, 1013, 1015, 0}, 3, std::nullopt},
  };
  for (const RealCase& c : cases) {
    const std::optional<float> got = fill_pressure(window_with(&IntermediateRecord::pressure, c.p), c.target);
    SCOPED_TRACE(testing::Message() << "target " << c.target << " p2 " << c.p[1] << " p4 " << c.p[3]);
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
      EXPECT_EQ(*got, *c.expected);
    }
  }
}

struct HumidityCase {
  std::array<int, 5> p;
  int target;
  std::optional<int> expected;
};

TEST(FillRelativeHumidity, TruncatesAndKeepsItsOwnThresholds) {
  const int M = RH_MISS;
  // Values fall into three groups: 0 to 100 is usable, 900 and up is missing, and anything else is
  // neither. A missing neighbour lets the rule reach further out, but one that is neither stops
  // it: 101 at position 2 yields nothing, while 900 there leads on to position 1. Position 2 is
  // looser in two interpolations: (80 + 150) / 2 = 115 and (2 * 150 + 60) / 3 = 120. The four-step
  // row and the copy still refuse 150.
  const std::vector<HumidityCase> cases = {
      {{0, 81, M, 86, 0}, 3, 83},           // 83.5 truncated
      {{0, 80, M, M, 91}, 3, 83},           // 83.67 truncated
      {{80, M, M, M, 91}, 4, 88},           // (80 + 273) / 4 = 88.25
      {{0, 100, M, 90, 0}, 3, 95},          // 100 is usable
      {{0, 101, M, 90, 0}, 3, std::nullopt},  // 101 neither usable nor missing
      {{60, 900, M, 90, 0}, 3, 80},         // 900 is missing: (60 + 180) / 3
      {{0, 60, 899, 90, 0}, 3, std::nullopt},  // 899 is not missing
      {{0, 60, 900, 90, 0}, 3, 75},
      // Below 0 is not usable either, like above 100.
      {{0, -1, M, 90, 0}, 3, std::nullopt},
      {{0, INT_MIN, M, 90, 0}, 3, std::nullopt},
      {{0, 0, M, 90, 0}, 3, 45},            // 0 is usable
      {{M, -5, 60, 0, 0}, 1, std::nullopt},
      // Position 2 takes end points merely below 900 in two rows.
      {{80, M, 150, 0, 0}, 2, 115},
      {{M, M, 150, 0, 0}, 2, std::nullopt},
      {{M, M, 90, 0, 0}, 2, 90},
      {{150, M, M, 60, 0}, 2, 120},
      {{150, M, M, M, 60}, 2, std::nullopt},
      {{80, M, M, M, 60}, 2, 75},
      // Ends.
      {{M, 101, 60, 0, 0}, 1, std::nullopt},
      {{M, M, 60, 0, 0}, 1, 60},
      {{0, 0, 60, M, M}, 5, 60},
      {{0, 0, 60, 101, M}, 5, std::nullopt},
      {{0, 0, 60, 150, M}, 4, std::nullopt},
  };
  for (const HumidityCase& c : cases) {
    const std::optional<int> got =
        fill_relative_humidity(window_with(&IntermediateRecord::relative_humidity, c.p), c.target);
    SCOPED_TRACE(testing::Message() << "target " << c.target << " p " << c.p[0] << ' ' << c.p[1] << ' '
                                    << c.p[2] << ' ' << c.p[3] << ' ' << c.p[4]);
    // Whole numbers need no tolerance, so the optionals are compared directly, and a failing row
    // doesn't stop the rows after it.
    EXPECT_EQ(got, c.expected);
  }
}

TEST(FillSkyCover, ComesFromTheOwnCeilingFirstThenTheSource) {
  struct Case {
    int ceiling;
    int source_sky;
    std::optional<int> expected;
  };
  // A known ceiling decides alone: up to 70 gives sky cover 7, from 71 to 998 gives 0, and the
  // source's 3 is ignored. With ceiling 999 the value is copied from position 2, unless that is 99
  // as well.
  const std::vector<Case> cases = {
      {45, 3, 7}, {70, 3, 7}, {71, 3, 0}, {150, 3, 0}, {998, 3, 0}, {0, 3, 7},
      {999, 3, 3}, {999, 99, std::nullopt},
  };
  for (const Case& c : cases) {
    Window window = plain_window();
    // The target's sky cover has to be missing, otherwise the rule returns nothing before it looks
    // at the ceiling, as the check after the loop shows.
    window[2].sky_cover = 99;
    window[2].ceiling_code = c.ceiling;
    window[1].sky_cover = c.source_sky;
    SCOPED_TRACE(c.ceiling);
    EXPECT_EQ(fill_sky_cover(window, 3), c.expected);
  }
  Window window = plain_window();
  window[2].ceiling_code = 999;
  EXPECT_EQ(fill_sky_cover(window, 3), std::nullopt);  // sky cover 8 is not missing
}

TEST(FillCeiling, ComesFromTheOwnSkyCoverFirstThenTheSource) {
  struct Case {
    int sky;
    int source_ceiling;
    std::optional<int> expected;
  };
  // Own sky cover of 5 or less gives 998 whatever the source holds, even 999. From 6 up, including
  // the missing 99, the source's ceiling is copied; a source of 998 is a valid copy, one of 999
  // leaves the target unfilled.
  const std::vector<Case> cases = {
      {4, 45, 998}, {5, 45, 998}, {0, 999, 998}, {6, 45, 45}, {9, 45, 45}, {99, 45, 45},
      {9, 999, std::nullopt}, {99, 998, 998},
  };
  for (const Case& c : cases) {
    Window window = plain_window();
    window[2].ceiling_code = 999;
    window[2].sky_cover = c.sky;
    window[1].ceiling_code = c.source_ceiling;
    SCOPED_TRACE(c.sky);
    EXPECT_EQ(fill_ceiling(window, 3), c.expected);
  }
  Window window = plain_window();
  window[2].sky_cover = 99;
  EXPECT_EQ(fill_ceiling(window, 3), std::nullopt);  // ceiling 50 is not missing
}

TEST(FillSkyCoverAndCeiling, CopyFromTheSourcePositionOfEachTarget) {
  // Indexed by target - 1: positions 1, 2 and 3 copy from 2, 1 and 2, and positions 4 and 5 copy
  // from each other. For target 4 the source is position 5, so sky cover 5 and ceiling 50 are
  // expected.
  const std::array<int, 5> expected_source = {2, 1, 2, 5, 4};
  for (int target = 1; target <= 5; ++target) {
    Window window = plain_window();
    for (int i = 0; i < 5; ++i) {
      window[i].sky_cover = i + 1;            // position p has sky cover p
      window[i].ceiling_code = 10 * (i + 1);  // and ceiling 10 p
    }
    // Both fields are made missing together, because a known value in either would decide the
    // other and the copy would never be reached.
    window[target - 1].sky_cover = 99;
    window[target - 1].ceiling_code = 999;
    SCOPED_TRACE(target);
    EXPECT_EQ(fill_sky_cover(window, target), expected_source[target - 1]);
    EXPECT_EQ(fill_ceiling(window, target), 10 * expected_source[target - 1]);
  }
}

TEST(FillWindDirection, NeedsAllFourOtherDirections) {
  struct Case {
    std::array<int, 5> p;
    int target;
    std::optional<int> expected;
  };
  // A single missing neighbour prevents the fill; there is no reaching further or copying as for
  // temperature. In the last row the plain mean is 270 / 4 = 67.5, yet 70 is expected, a multiple
  // of ten.
  const std::vector<Case> cases = {
      {{10, 20, 999, 20, 30}, 3, 20},
      {{10, 20, 990, 20, 30}, 3, 20},   // 990 is missing
      {{10, 20, 989, 20, 30}, 3, std::nullopt},
      {{10, 990, 999, 20, 30}, 3, std::nullopt},
      {{999, 100, 110, 130, 140}, 1, 120},
      {{100, 999, 110, 130, 140}, 2, 120},
      {{250, 260, 280, 999, 290}, 4, 270},
      {{250, 260, 280, 290, 999}, 5, 270},
      {{250, 260, 280, 999, 999}, 5, std::nullopt},
      {{90, 90, 999, 0, 90}, 3, 70},    // calm 0 is usable
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(fill_wind_direction(window_with(&IntermediateRecord::wind_direction, c.p), c.target), c.expected);
  }
}

TEST(FillWindSpeed, IsTheMeanOfTheFourOthers) {
  struct Case {
    std::array<float, 5> p;
    int target;
    std::optional<float> expected;
  };
  // Speeds from 99.0 up are missing and 98.9 is still usable, both as a neighbour and as a target
  // that must stay. Exact comparison works because scaling by 0.25 adds no rounding error.
  const std::vector<Case> cases = {
      {{1, 2, 99.9f, 3, 4}, 3, 2.5f},
      {{99.0f, 1, 2, 3, 4}, 1, 2.5f},       // 99.0 is missing
      {{0, 0, 99.9f, 0, 98.9f}, 3, 98.9f * 0.25f},
      {{1, 2, 98.9f, 3, 4}, 3, std::nullopt},
      {{1, 99.0f, 99.9f, 3, 4}, 3, std::nullopt},
      {{1, 2, 3, 4, 99.9f}, 5, 2.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(fill_wind_speed(window_with(&IntermediateRecord::wind_speed, c.p), c.target), c.expected);
  }
}

TEST(AdjustReadRecord, MarksHugeSpeedsMissingAndCalmsSetDirectionZero) {
  struct Case {
    float speed;
    int direction;
    float speed_after;
    int direction_after;
  };
  // The upper limit is strict: 990.5 becomes 99.9 but 990.0 stays. A speed from 0 to below 0.05
  // counts as calm and sets the direction to 0, even when it was 999, without changing the speed
  // itself. Negative speeds are left alone.
  const std::vector<Case> cases = {
      {1000.0f, 270, 99.9f, 270}, {990.5f, 270, 99.9f, 270}, {990.0f, 270, 990.0f, 270},
      {0.0f, 999, 0.0f, 0},       {0.04f, 180, 0.04f, 0},    {0.05f, 180, 0.05f, 180},
      {-1.0f, 180, -1.0f, 180},   {99.9f, 999, 99.9f, 999},
  };
  for (const Case& c : cases) {
    IntermediateRecord record;
    record.wind_speed = c.speed;
    record.wind_direction = c.direction;
    adjust_read_record(record);
    SCOPED_TRACE(c.speed);
    EXPECT_EQ(record.wind_speed, c.speed_after);
    EXPECT_EQ(record.wind_direction, c.direction_after);
  }
}

TEST(ApplyFillRules, FillsInElementOrderFromTheWindowAsRead) {
  Window window = plain_window();
  IntermediateRecord& target = window[2];
  target.sky_cover = 99;
  target.ceiling_code = 999;
  target.dry_bulb = T_MISS;
  target.relative_humidity = RH_MISS;
  target.wind_direction = 999;
  target.wind_speed = 99.9f;
  target.pressure = T_MISS;
  window[1].sky_cover = 3;       // source of the sky cover
  window[1].ceiling_code = 120;  // source of the ceiling
  window[1].dry_bulb = 8.0f;
  window[3].dry_bulb = 12.0f;
  window[1].pressure = 1012.0f;
  window[3].pressure = 1015.0f;
  window[1].relative_humidity = 81;
  window[3].relative_humidity = 86;

  // Sky cover and ceiling are both missing, so each is copied from position 2. If the ceiling rule
  // saw the new sky cover 3, it would return 998 instead of 120. The others come from both sides:
  // (8 + 12) / 2 = 10, 83.5 truncated to 83, and 1013.5 rounded to 1014.
  const FilledTarget result = apply_fill_rules(window, 3);
  for (bool filled : result.filled) EXPECT_TRUE(filled);
  EXPECT_EQ(result.values.sky_cover, 3);
  // The ceiling looks at the sky cover as read (99), not as just filled (3).
  EXPECT_EQ(result.values.ceiling_code, 120);
  EXPECT_EQ(result.values.dry_bulb, 10.0f);
  EXPECT_EQ(result.values.relative_humidity, 83);
  EXPECT_EQ(result.values.wind_direction, 180);
  EXPECT_EQ(result.values.wind_speed, 3.0f);
  EXPECT_EQ(result.values.pressure, 1014.0f);
  // Fields without a fill rule must arrive unchanged from the target record, not from a neighbour.
  EXPECT_EQ(result.values.hour, 3);
  EXPECT_EQ(result.values.dew_point, 5.0f);
  EXPECT_EQ(window[2].dry_bulb, T_MISS);  // the window is left as read

  // With nothing missing in the target no flag may be set, since a set flag stands for an inserted
  // value.
  const FilledTarget none = apply_fill_rules(plain_window(), 3);
  for (bool filled : none.filled) EXPECT_FALSE(filled);
}

TEST(FillElementName, NamesEachElementForTheInsertionLog) {
  // The log sets each name right-aligned in ten columns. CEILING HT fills them exactly, so a
  // longer name would break the line's fixed width.
  EXPECT_STREQ(fill_element_name(FillElement::sky_cover), "SKY COVER");
  EXPECT_STREQ(fill_element_name(FillElement::ceiling), "CEILING HT");
  EXPECT_STREQ(fill_element_name(FillElement::dry_bulb), "TEMP");
  EXPECT_STREQ(fill_element_name(FillElement::relative_humidity), "RH");
  EXPECT_STREQ(fill_element_name(FillElement::wind_direction), "WIND DIR");
  EXPECT_STREQ(fill_element_name(FillElement::wind_speed), "WIND SPD");
  EXPECT_STREQ(fill_element_name(FillElement::pressure), "PRESSURE");
}

}  // namespace
}  // namespace obs
