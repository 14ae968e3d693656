// The comma scans (sixteen characters at a time with SSE2, eight in a word
// otherwise) against a plain search: offsets and counts on tricky and random
// texts, and nothing read or counted beyond the text's end.
#include "parsers/comma_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "random_input.h"

namespace obs {
namespace {

std::vector<std::uint16_t> plain_commas(std::string_view text, std::size_t wanted) {
  std::vector<std::uint16_t> offsets;
  for (std::size_t k = 0; k < text.size() && offsets.size() < wanted; ++k) {
    if (text[k] == ',') offsets.push_back(static_cast<std::uint16_t>(k));
  }
  return offsets;
}

using Scan = std::size_t (*)(std::string_view, std::size_t, std::uint16_t*);

// Runs a scan over a copy of text held in storage of exactly its size, so
// that a read beyond its end is caught by the sanitizer build.
std::vector<std::uint16_t> scanned(Scan scan, const std::string& text, std::size_t wanted) {
  const auto copy = std::make_unique<char[]>(text.size() + 1);  // never empty
  text.copy(copy.get(), text.size());
  std::vector<std::uint16_t> offsets(wanted + comma_scan_slack, 0xABCD);
  const std::size_t found = scan({copy.get(), text.size()}, wanted, offsets.data());
  EXPECT_LE(found, wanted);
  offsets.resize(std::min(found, wanted));
  return offsets;
}

void expect_scans_agree(const std::string& text, std::size_t wanted) {
  const auto expected = plain_commas(text, wanted);
  EXPECT_EQ(scanned(find_commas, text, wanted), expected) << '"' << text << "\" " << wanted;
  EXPECT_EQ(scanned(find_commas_portable, text, wanted), expected) << '"' << text << "\" " << wanted;
}

const std::string lcd_line =
    "14707,19600101,0056,12,CLR, ,10.00, , , ,24, ,-4.6, ,18, ,-7.6, ,15, ,-9.2, , 77, , 8, ,178, , , ,29.92, "
    ", , , , ,29.93, ,AA, , , ,29.93, ";

TEST(CommaScan, TrickyTexts) {
  const std::vector<std::string> texts = {
      "", ",", ",,", "a", std::string(15, ','), std::string(16, ','), std::string(17, ','),
      std::string(33, ','), std::string(15, 'x') + ",", std::string(16, 'x') + ",", std::string(17, 'x') + ",",
      "," + std::string(30, 'x') + ",", std::string("\x2c\xac\x2d\x2b\x6c\xff\x00,", 8), std::string(700, ' ') + ",", lcd_line,
      lcd_line.substr(0, 47), std::string(64, ',') + std::string(5, 'y'),
  };
  for (const std::string& text : texts) {
    for (std::size_t wanted : {0u, 1u, 2u, 7u, 8u, 9u, 15u, 16u, 17u, 41u, 43u, 44u, 100u, 704u}) {
      expect_scans_agree(text, wanted);
    }
  }
}

TEST(CommaScan, RandomTexts) {
  test::RandomInput random(77u);
  const auto next = [&random](std::uint32_t range) { return random.below(range); };
  for (int n = 0; n < 20000; ++n) {
    std::string text(next(n % 10 == 0 ? 701 : 80), ' ');
    const std::uint32_t density = 1 + next(8);  // about one comma in `density` characters
    for (char& c : text) c = next(density) == 0 ? ',' : static_cast<char>(next(256));
    expect_scans_agree(text, next(static_cast<std::uint32_t>(text.size()) + 3));
  }
}

TEST(CommaScan, CommasAfterTheTextAreNotCounted) {
  const std::string longer = lcd_line + ",,,,,,,,,,,,,,,,,,,,";
  for (std::size_t size = 0; size <= lcd_line.size(); ++size) {
    const std::string_view text = std::string_view(longer).substr(0, size);
    const auto expected = plain_commas(text, 60);
    for (Scan scan : {Scan{find_commas}, Scan{find_commas_portable}}) {
      std::vector<std::uint16_t> offsets(60 + comma_scan_slack);
      offsets.resize(scan(text, 60, offsets.data()));
      EXPECT_EQ(offsets, expected) << size;
    }
  }
}

}  // namespace
}  // namespace obs
