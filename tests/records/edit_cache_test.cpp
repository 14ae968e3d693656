// The caches of field edits and reads: what they give is what the edit or
// read gives, whatever values collide in a slot, and failed reads are not kept.
#include "records/edit_cache.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "records/fixed_width.h"

namespace obs {
namespace {

// Values that repeat, come back after others took their slot, and differ in
// their sign only.
std::vector<float> repeating_values() {
  const float pool[] = {0.0f, -0.0f, -5.6f, 12.2f, 9999.0f, 99.9f, 0.05f, -0.05f, 1.0e6f};
  std::vector<float> values;
  unsigned state = 99;
  for (int k = 0; k < 2000; ++k) {
    state = state * 1103515245u + 12345u;
    values.push_back(pool[(state >> 16) % 9]);
  }
  return values;
}

template <std::size_t Slots>
void expect_edits_alike() {
  EditCache<5, Slots> cache;
  int edits = 0;
  for (const float value : repeating_values()) {
    char want[5];
    put_fixed(want, value, 5, 1);
    char got[5] = {'x', 'x', 'x', 'x', 'x'};
    cache.put(got, std::bit_cast<std::uint32_t>(value), [&](char* out) {
      ++edits;
      put_fixed(out, value, 5, 1);
    });
    ASSERT_EQ(std::string(got, 5), std::string(want, 5)) << value;
  }
  if (Slots >= 256) {
    EXPECT_LE(edits, 9);  // each value edited once
  }
}

TEST(EditCache, GivesWhatTheEditGivesAlsoWhenValuesShareASlot) {
  expect_edits_alike<2>();
  expect_edits_alike<256>();
}

template <std::size_t Slots>
void expect_reads_alike() {
  // Texts of 15 characters that differ only in their middle, at one end, or
  // not at all, and texts that fail to read.
  const std::string texts[] = {"      -5.600000", "      -5.600001", "X     -5.600000", "      -5.60000X",
                               "      12.200000", "           bad ", "               "};
  const auto read = [](const char* text, std::uint32_t& bits) {
    float value = 0.0f;
    if (read_real_field(std::string_view(text, 15), 15, 0, BlankMode::ignored, value) != FieldStatus::ok) {
      return false;
    }
    bits = std::bit_cast<std::uint32_t>(value);
    return true;
  };
  ReadCache<15, Slots> cache;
  int bad_reads = 0;
  unsigned state = 7;
  for (int k = 0; k < 1000; ++k) {
    state = state * 1103515245u + 12345u;
    const std::string& text = texts[(state >> 16) % 7];
    std::uint32_t want = 0;
    const bool want_ok = read(text.data(), want);
    std::uint32_t got = 12345;
    const bool got_ok = cache.get(text.data(), got, [&](const char* t, std::uint32_t& bits) {
      const bool ok = read(t, bits);
      if (!ok) ++bad_reads;
      return ok;
    });
    ASSERT_EQ(got_ok, want_ok) << text;
    if (want_ok) {
      ASSERT_EQ(got, want) << text;
    }
  }
  EXPECT_GT(bad_reads, 100);  // a failed read is done again every time
}

TEST(ReadCache, GivesWhatTheReadGivesAndKeepsNoFailedRead) {
  expect_reads_alike<2>();
  expect_reads_alike<256>();
}

}  // namespace
}  // namespace obs
