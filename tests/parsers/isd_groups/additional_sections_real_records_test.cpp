// Every additional section of the real ISD records splits into the groups of
// the format, group by group, to the remarks, the quality sections or its end:
// no identifier the length table lacks (AT1-AT8 and AW5-AW9, which the 2014
// format document does not list, among them) and no group that runs past it.
#include <gtest/gtest.h>

#include <string>

#include "parsers/isd_groups/isd_additional_groups.h"
#include "records/record_io.h"
#include "test_support.h"

namespace obs {
namespace {

constexpr std::size_t mandatory_length = 105;  // the control and mandatory data sections

TEST(RealIsdAdditionalSections, SplitExactlyIntoTheFormatsGroups) {
  for (const char* file : {"isd/725300-94846-2014.gz", "isd/723086-93741-2022.gz"}) {
    OBS_REQUIRE_REAL_DATA(path, file);
    RecordSource records = RecordSource::open_file(path.string());
    long sections = 0;
    for (std::string_view record; records.next(record);) {
      const std::size_t length = std::stoul(std::string(record.substr(0, 4)));
      const std::string_view additional = record.substr(mandatory_length, length);
      const IsdGroups groups = find_isd_groups(additional);
      EXPECT_EQ(groups.unsplit_identifier, "") << file << ": " << record.substr(0, 60);
      if (!additional.empty()) ++sections;
    }
    EXPECT_GT(sections, 10000) << file;
  }
}

// A group identifier the format does not list, and a group cut by the end of
// the section, are told; the remarks end the section.
TEST(IsdAdditionalSections, TellWhereTheyDoNotSplit) {
  const struct {
    const char* section;
    const char* identifier;
    bool runs_past;
  } cases[] = {
      {"ADDAA*01000895MA1102575100115", "AA*", false},
      {"ADDAA101000895GAl085+005795991", "GAl", false},
      {"ADDMA?102575100115", "MA?", false},
      {"ADDAA101000895MA11025751001", "MA1", true},
      {"ADDAT10101RA  1AW5715AW9715REMMET XX1", "", false},
      {"ADDMA1102575100115EQDQ01+000042SCOTLC", "", false},
  };
  for (const auto& c : cases) {
    const IsdGroups groups = find_isd_groups(c.section);
    EXPECT_EQ(groups.unsplit_identifier, c.identifier) << c.section;
    EXPECT_EQ(groups.runs_past, c.runs_past) << c.section;
  }
}

}  // namespace
}  // namespace obs
