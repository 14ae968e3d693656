// Inputs found by fuzzing the parsers, each pinned to the outcome it must have.
#include <gtest/gtest.h>

#include <string>

#include "parsers/abbreviated/abbreviated_record.h"
#include "records/record_io.h"

namespace obs {
namespace {

struct Messages {
  StringSink console{"console"};
  StringSink report{"report"};
  StringSink errors{"errors"};
  MessageSinks sinks{console, report, errors};
};

// A null value ("1*" or ",,") leaves a token at its width of blanks, so the
// ceiling of a null token 7 is the three-blank missing text, never empty.
TEST(AbbreviatedFuzzRegression, NullTokenIsBlanksOfItsWidth) {
  Messages messages;
  AbbreviatedState state{AbbreviatedLayout::b};
  Observation obs;
  const std::string line = "488260 99999 19747409240000 5  050   5\xa0*** 1* ***   7 31*013.6 ";
  ASSERT_EQ(decode_abbreviated(line, false, state, obs, messages.sinks), DecodeStatus::ok);
  EXPECT_EQ(obs.ceiling_text, "   ");
  EXPECT_EQ(obs.sky_cover, 99);
  EXPECT_EQ(obs.wind_direction, 5);
  EXPECT_FLOAT_EQ(obs.wind_speed, 43.4195f);  // 50 miles per hour in knots
  EXPECT_EQ(obs.dry_bulb, 13.0f);  // "013.6" cut to the 4 characters of token 18
}

TEST(AbbreviatedFuzzRegression, NullSkyCoverIsAnInvalidCode) {
  Messages messages;
  AbbreviatedState state{AbbreviatedLayout::a};
  Observation obs;
  const std::string line = "488260 99999 197409240000 050 5 *** 118 ,, 14*9 ";
  EXPECT_EQ(decode_abbreviated(line, false, state, obs, messages.sinks), DecodeStatus::invalid_sky_cover);
  EXPECT_NE(messages.errors.text().find(" Invalid sky cover code"), std::string::npos);
}

}  // namespace
}  // namespace obs
