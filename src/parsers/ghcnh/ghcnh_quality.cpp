// Quality codes of GHCNh values, by the documentation's tables:
// - the legacy codes of sources 313-315, 322, 335, 343, 344 and 346 (NCEI
//   ASOS/AWOS among them): 2 suspect, 3 erroneous, 6 and 7 the same of NCEI
//   data; 0, 1, 4, 5 and 9 passed; the letters A, U, P, I, M, C and R
//   accepted, edited or inserted values;
// - those of sources 220-223, 347 and 348 (USAF 223 among them): 2 suspect,
//   3 erroneous, 5 removed;
// - GHCNh's own checks: a letter marks a failed test, lower case in version
//   1.1.0, and in 1.0.1 the letters of its list, of which U and C are also
//   legacy codes (accepted) of the NCEI sources.
#include "parsers/ghcnh/ghcnh_quality.h"

#include <algorithm>
#include <array>

#include "records/ascii_text.h"
#include "records/decimal_text.h"

namespace obs {

namespace {

constexpr std::array<int, 8> ncei_sources = {313, 314, 315, 322, 335, 343, 344, 346};
constexpr std::array<int, 6> synoptic_sources = {220, 221, 222, 223, 347, 348};
constexpr std::string_view ncei_rejecting = "2367";
constexpr std::string_view synoptic_rejecting = "235";
constexpr std::string_view version_1_0_1_letters = "LoFUDdWKCTShVwNEpH";
constexpr std::string_view ncei_legacy_letters = "UC";  // in 1.0.1's list as well
constexpr std::string_view missing_code = "9-Missing";  // 1.0.1: no code given

template <std::size_t N>
bool listed(const std::array<int, N>& list, int source) {
  return std::find(list.begin(), list.end(), source) != list.end();
}

bool holds(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

bool lower_case_letter(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

bool rejected_by_quality(std::string_view quality, std::string_view source, GhcnhVersion version) {
  quality = trim_blanks(quality.substr(0, quality.find(';')));
  if (quality.empty() || quality == missing_code) return false;
  const char code = quality.front();
  int source_number = 0;
  const bool numbered = read_plain_integer(trim_blanks(source), source_number);
  const bool ncei = numbered && listed(ncei_sources, source_number);
  if (ncei && holds(ncei_rejecting, code)) return true;
  if (numbered && listed(synoptic_sources, source_number) && holds(synoptic_rejecting, code)) return true;
  if (version == GhcnhVersion::v1_1_0) return lower_case_letter(code);
  if (ncei && holds(ncei_legacy_letters, code)) return false;
  return holds(version_1_0_1_letters, code);
}

}  // namespace obs
