// The pieces that every generator of a station-year uses.
#include "station_year.h"

#include <algorithm>
#include <stdexcept>

namespace bench {

namespace {

// Shared parts for writing a station-year: the calendar, an output file that adds to the caller's
// running totals, and the random choice of missing hours and special reports.
bool is_leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

int days_in_month(int year, int month) {
  static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1 to 12, as it indexes the table unchecked.
  return month == 2 && is_leap(year) ? 29 : days[month - 1];
}

CountingFile::CountingFile(const std::filesystem::path& path, GeneratedInput& totals)
    : out_(path, std::ios::binary), totals_(totals) {
  if (!out_) throw std::runtime_error("cannot write " + path.string());
  ++totals_.files;
}

void CountingFile::line(std::string_view text) {
  out_.write(text.data(), static_cast<std::streamsize>(text.size()));
  out_.put('\n');
  ++totals_.lines;
  // The extra byte is the line feed; binary mode keeps it a single byte on every platform.
  totals_.bytes += static_cast<long long>(text.size()) + 1;
}

void CountingFile::lines(std::string_view text_with_line_ends) {
  out_.write(text_with_line_ends.data(), static_cast<std::streamsize>(text_with_line_ends.size()));
  for (char c : text_with_line_ends) totals_.lines += c == '\n' ? 1 : 0;
  totals_.bytes += static_cast<long long>(text_with_line_ends.size());
}

// Call once an hour. The starting hour is missing too, so a draw of 5 leaves out 6 hours.
bool Gaps::in_gap(Random& random) {
  if (remaining_ > 0) {
    --remaining_;
    return true;
  }
  if (random.chance(1.0 / 360.0)) remaining_ = random.between(1, 17);
  return remaining_ > 0;
}

// A minute already taken is dropped, not redrawn. Callers merge the sorted result with their
// routine reports.
std::vector<int> special_minutes(Random& random, double probability, std::initializer_list<int> routine) {
  std::vector<int> minutes;
  while (random.chance(probability) && minutes.size() < 3) {
    int minute = random.between(1, 59);
    bool taken = false;
    for (int r : routine) taken = taken || r == minute;
    for (int m : minutes) taken = taken || m == minute;
    if (!taken) minutes.push_back(minute);
  }
  std::sort(minutes.begin(), minutes.end());
  return minutes;
}

}  // namespace bench
