// Reading intermediate records in the writer's own layout against the
// free-format rules: the same statuses, values and records used, also for
// texts that look almost like the layout and must go to the general rules.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "intermediate/intermediate_record.h"
#include "records/free_format.h"
#include "records/record_io.h"

namespace obs {
namespace {

// What one way of reading makes of a text: for every read until the first
// that is not ok, its status, the record after it (as bytes, so that NaN and
// the sign of zero count) and the line number reached.
struct Outcome {
  std::vector<ListStatus> statuses;
  std::vector<std::string> records;
  std::vector<long> lines;
  bool operator==(const Outcome&) const = default;
};

IntermediateRecord previous_hour() {
  IntermediateRecord r;
  r.station = 11111;
  r.year = 1;
  r.month = 2;
  r.day = 3;
  r.hour = 4;
  r.wind_direction = 5;
  r.wind_speed = 6.5f;
  r.ceiling_code = 7;
  r.sky_cover = 8;
  r.opaque_cover = 9.5f;
  r.dry_bulb = 10.5f;
  r.dew_point = 11.5f;
  r.pressure = 12.0f;
  r.precipitation = 13;
  r.relative_humidity = 14;
  return r;
}

// The ways of reading compared: the free-format rules, the layout with a
// fresh reader for every record, and the layout with one reader that keeps
// the fields of the records before.
enum class Reading { general, layout_fresh, layout_kept };

Outcome read_all(const std::string& text, Reading how, bool plain_fast_path) {
  RecordSource source = RecordSource::from_text("HOURMILL.TMP", text);
  ListReader reader(source);
  reader.set_plain_fast_path(plain_fast_path);
  IntermediateReader kept;
  Outcome outcome;
  IntermediateRecord record = previous_hour();  // values a read may leave in place
  for (int guard = 0; guard < 10000; ++guard) {
    ListStatus status = ListStatus::ok;
    switch (how) {
      case Reading::general: status = read_intermediate_record(reader, record, IntermediateRead::general); break;
      case Reading::layout_fresh: status = read_intermediate_record(reader, record); break;
      case Reading::layout_kept: status = kept.read(reader, record); break;
    }
    static_assert(sizeof(IntermediateRecord) == 15 * 4, "compared as bytes: no padding");
    outcome.statuses.push_back(status);
    outcome.records.emplace_back(reinterpret_cast<const char*>(&record), sizeof record);
    outcome.lines.push_back(reader.line_number());
    if (status != ListStatus::ok) break;
  }
  return outcome;
}

void expect_alike(const std::string& text) {
  const Outcome general = read_all(text, Reading::general, false);
  EXPECT_EQ(read_all(text, Reading::layout_fresh, true), general) << text;
  EXPECT_EQ(read_all(text, Reading::layout_fresh, false), general) << text;
  EXPECT_EQ(read_all(text, Reading::layout_kept, true), general) << text;
  EXPECT_EQ(read_all(text, Reading::general, true), general) << text;
}

std::string written(const IntermediateRecord& r) {
  StringSink sink;
  write_intermediate_record(sink, r);
  return sink.text();
}

// The records as one writer that keeps its fields writes them.
std::string written_by_one_writer(const std::vector<IntermediateRecord>& records) {
  StringSink sink;
  IntermediateWriter writer;
  for (const IntermediateRecord& r : records) writer.write(sink, r);
  return sink.text();
}

IntermediateRecord observed() {
  IntermediateRecord r;
  r.station = 14707;
  r.year = 60;
  r.month = 1;
  r.day = 1;
  r.hour = 1;
  r.wind_direction = 178;
  r.wind_speed = 4.11552f;
  r.ceiling_code = 998;
  r.sky_cover = 0;
  r.opaque_cover = 99.9f;
  r.dry_bulb = -4.444445f;
  r.dew_point = -9.2f;
  r.pressure = 9999.0f;
  r.precipitation = 0;
  r.relative_humidity = 77;
  return r;
}

// Reals that are not finite are refused by the writer (intermediate_record_test).
TEST(IntermediateLayoutRead, WrittenRecordsReadAlike) {
  const float reals[] = {0.0f, -0.0f, 99.9f, 9999.0f, -4.444445f, 0.099999994f, 0.1f, 0.99999997f,
                         1.0e7f, 9999999.0f, -3.4e38f, 3.4e38f, 1.0e-45f};
  const int integers[] = {0, -1, 999, 99999, INT_MAX, INT_MIN};
  for (const float real : reals) {
    for (const int integer : integers) {
      IntermediateRecord r = observed();
      r.station = integer;
      r.wind_speed = real;
      r.ceiling_code = integer;
      r.dry_bulb = real;
      r.dew_point = -real;
      r.precipitation = integer;
      expect_alike(written(r) + written(observed()));
    }
  }
}

// The observed hour's text with the field at `column` of line `line` (0 to 2)
// replaced by `field`, which may be longer or shorter than the field.
std::string with_field(std::size_t line, std::size_t column, std::size_t width, const std::string& field) {
  std::string text = written(observed());
  std::size_t at = 0;
  for (std::size_t l = 0; l < line; ++l) at = text.find("\r\n", at) + 2;
  text.replace(at + column, width, field);
  return text + written(observed());
}

TEST(IntermediateLayoutRead, AlmostTheLayoutGoesToTheGeneralRulesAlike) {
  struct Case {
    std::size_t line, column, width;
    std::string field;
  };
  const Case cases[] = {
      {0, 0, 12, "          +5"},                  // a sign the layout never writes
      {0, 0, 12, "         -00"},                  // a negative zero integer
      {0, 12, 12, "123456789012"},                 // no blank before the value
      {0, 0, 12, " 99999999999"},                  // beyond int
      {0, 0, 12, "  2147483648"},                  // one beyond the greatest int
      {0, 0, 12, " -2147483648"},                  // the least int
      {0, 0, 12, "           T"},                  // a logical
      {0, 0, 12, "         2*5"},                  // a repeat count
      {0, 0, 12, "        3.75"},                  // a real for an integer
      {0, 0, 12, "     1, 2   "},                  // a comma inside
      {0, 0, 12, "            "},                  // no value
      {0, 60, 12, "          /"},                   // a slash ends the read
      {0, 36, 24, "          31*         24"},      // a repeat count across two fields: 31 null values
      {1, 27, 24, "          10*     99.9"},        // the same in the second line
      {1, 0, 15, "  0.1000000E+08"},               // an exponent edit
      {1, 0, 15, " -0.0000000E+00"},               // the edit of negative zero
      {1, 0, 15, "   1.2345678   "},               // eight significant digits
      {1, 0, 15, "   .5          "},
      {1, 0, 15, "   1.5  2      "},               // two values in one field
      {1, 0, 15, "   1.5\t       "},               // a tab
      {1, 0, 15, "  'x'          "},               // quoted text
      {1, 15, 12, "        ,998"},                 // a comma after a value
      {1, 51, 18, ""},                             // a line short of its last value
      {1, 69, 0, "  5.0"},                         // a line with one value more
      {2, 15, 12, "      1013.5"},                 // a real pressure
      {2, 51, 0, "  42  43"},                      // leftovers after the fifteenth value
      {2, 0, 51, ""},                              // an empty line
      {2, 0, 15, "  -9.200000"},                   // a line shorter than the layout
  };
  for (const Case& c : cases) expect_alike(with_field(c.line, c.column, c.width, c.field));
}

TEST(IntermediateLayoutRead, CutAndBrokenFilesReadAlike) {
  const std::string one = written(observed());
  const std::string texts[] = {
      "",
      one.substr(0, one.find("\r\n") + 2),                    // the first line only
      one.substr(0, one.rfind("\r\n", one.size() - 3) + 2),   // the last line missing
      one.substr(0, one.size() - 2),                          // no line end at the end
      "\r\n" + one,                                           // an empty line before
      one + "\r\n\r\n" + one,
      "723530 95\r\n1 2 24 270 3.6 50\r\n\r\n10 99.9 -5.6 0.0 1013.5 12\r\n81 777 888\r\n" + one,
      one + "12345 95 1 2 M 270\r\n",                         // not a number
  };
  for (const std::string& text : texts) expect_alike(text);
}

// Hours whose values come from small sets, so that fields repeat, change and
// come back as they do from hour to hour; the sign of zero counts.
std::vector<IntermediateRecord> hours_with_repeats(int count) {
  const float reals[] = {0.0f, -0.0f, 4.11552f, 99.9f, 9999.0f, -4.444445f, 1.0e7f};
  const int integers[] = {0, 1, 24, 998, 999, -5};
  std::vector<IntermediateRecord> hours;
  unsigned state = 12345;
  auto pick = [&state](unsigned n) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % n;
  };
  for (int k = 0; k < count; ++k) {
    IntermediateRecord r = observed();
    r.hour = integers[pick(6)];
    r.wind_direction = integers[pick(6)];
    r.wind_speed = reals[pick(7)];
    r.sky_cover = integers[pick(6)];
    r.dry_bulb = reals[pick(7)];
    r.dew_point = reals[pick(7)];
    r.pressure = reals[pick(7)];
    r.relative_humidity = integers[pick(6)];
    hours.push_back(r);
  }
  return hours;
}

TEST(IntermediateRepeatedFields, OneWriterWritesWhatFreshWritersWrite) {
  const std::vector<IntermediateRecord> hours = hours_with_repeats(500);
  std::string fresh;
  for (const IntermediateRecord& r : hours) fresh += written(r);
  EXPECT_EQ(written_by_one_writer(hours), fresh);
}

TEST(IntermediateRepeatedFields, AReaderOfRecentTextsReadsAlikeAcrossRecordsOutOfTheLayout) {
  const std::vector<IntermediateRecord> hours = hours_with_repeats(300);
  std::string text;
  for (std::size_t k = 0; k < hours.size(); ++k) {
    std::string record = written(hours[k]);
    // Now and then a record the general rules read: a field with no blank
    // before it, or a value in another form, each with texts the layout's
    // records before and after hold too.
    if (k % 7 == 3) record.replace(0, 12, "14707       ");
    if (k % 11 == 5) record.replace(record.find("\r\n") + 2, 15, "  0.1000000E+02");
    text += record;
  }
  expect_alike(text);
}

}  // namespace
}  // namespace obs
