// Sky-condition texts of comma-delimited lines: sky cover and ceiling text.
#include "parsers/sky_condition.h"

#include <gtest/gtest.h>

#include <string>

namespace obs {
namespace {

struct SkyCase {
  std::string field;
  int sky_cover;
  std::string ceiling;
  std::string unknown = "";  // the unknown layer, where the layers end
};

void PrintTo(const SkyCase& c, std::ostream* os) { *os << '"' << c.field << '"'; }

class SkyTable : public testing::TestWithParam<SkyCase> {};

TEST_P(SkyTable, GivesCoverAndCeiling) {
  const SkyCase& c = GetParam();
  const SkyCondition sky = decode_sky_condition(c.field);
  EXPECT_EQ(sky.sky_cover, c.sky_cover) << '"' << c.field << '"';
  EXPECT_EQ(std::string(sky.ceiling()), c.ceiling) << '"' << c.field << '"';
  EXPECT_EQ(std::string(sky.unknown_layer), c.unknown) << '"' << c.field << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SkyTable,
    testing::Values(SkyCase{"CLR", 0, "---"}, SkyCase{"VV005", 10, "000"},
                    SkyCase{"FEW020 SCT035 BKN050", 7, "050"}, SkyCase{"BKN010 BKN020 OVC030", 10, "010"},
                    SkyCase{"SCT010 OVC020", 10, "020"}, SkyCase{"FEW010", 1, "---"},
                    SkyCase{"BKN020 FEW030", 1, "---"}, SkyCase{"OVC008", 10, "008"}));

// A field that yields nothing gives the missing values, not those of an
// earlier line; one that holds a layer of no known code names that layer.
INSTANTIATE_TEST_SUITE_P(
    NothingDecoded, SkyTable,
    testing::Values(SkyCase{"", 99, "   "}, SkyCase{"      ", 99, "   "}, SkyCase{"BK", 99, "   ", "BK"},
                    SkyCase{"XYZ020", 99, "   ", "XYZ020"}, SkyCase{"10 SCT020", 99, "   ", "10"},
                    SkyCase{"CNR", 99, "   ", "CNR"}, SkyCase{"C\\R", 99, "   ", "C\\R"}));

// Layers with a suffix end at their blanks: the next layer is still found.
INSTANTIATE_TEST_SUITE_P(
    Suffixes, SkyTable,
    testing::Values(SkyCase{"SCT045CB BKN070", 7, "070"}, SkyCase{"BKN020CB BKN044 OVC095", 10, "020"},
                    SkyCase{"SCT070TCU SCT100 SCT250", 3, "---"}, SkyCase{"FEW030TCU OVC050", 10, "050"},
                    SkyCase{"BKN012TCU", 7, "012"}, SkyCase{"SCT010  OVC020", 10, "020"},
                    SkyCase{"BKN010 XYZ020 OVC030", 7, "010", "XYZ020"}, SkyCase{"FEW020 B", 1, "---", "B"}));

// Seven layers are examined; the eighth is not.
INSTANTIATE_TEST_SUITE_P(
    LayerLimit, SkyTable,
    testing::Values(SkyCase{"FEW010 FEW020 FEW030 FEW040 FEW050 FEW060 FEW070 OVC080", 1, "---"},
                    SkyCase{"FEW010 FEW020 FEW030 FEW040 FEW050 FEW060 OVC070 OVC080", 10, "070"}));

}  // namespace
}  // namespace obs
