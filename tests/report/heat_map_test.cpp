// The SVG heat map: well-formed, one cell per hour of the period in one row
// per day, each cell coloured by its state, and the legend with the totals.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "report_fixtures.h"
#include "test_support.h"

namespace obs::report::test {
namespace {

namespace fs = std::filesystem;

// Every start tag is closed in order and one root element holds everything;
// returns the first fault, or "" when the document is balanced.
std::string tag_balance_fault(const std::string& xml) {
  std::vector<std::string> open;
  int roots = 0;
  for (std::size_t pos = xml.find('<'); pos != std::string::npos; pos = xml.find('<', pos + 1)) {
    std::size_t end = xml.find('>', pos);
    if (end == std::string::npos) return "a tag is not closed";
    std::string tag = xml.substr(pos + 1, end - pos - 1);
    if (tag.empty()) return "an empty tag";
    if (tag[0] == '?' || tag[0] == '!') continue;
    if (tag[0] == '/') {
      std::string name = tag.substr(1);
      if (open.empty() || open.back() != name) return "</" + name + "> closes nothing open";
      open.pop_back();
      continue;
    }
    if (open.empty() && ++roots > 1) return "more than one root element";
    if (tag.back() == '/') continue;
    open.push_back(tag.substr(0, tag.find_first_of(" \r\n")));
  }
  return open.empty() ? "" : "<" + open.back() + "> is never closed";
}

long count_of(const std::string& text, const std::string& part) {
  long count = 0;
  for (std::size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1)) ++count;
  return count;
}

// The values of attribute x or y of the hour cells: rectangles whose class
// begins with "hour " and whose x and y follow it.
std::set<std::string> hour_cell_attribute(const std::string& svg, const std::string& attribute) {
  std::set<std::string> values;
  const std::string cell = "<rect class=\"hour ";
  for (std::size_t at = svg.find(cell); at != std::string::npos; at = svg.find(cell, at + 1)) {
    const std::size_t tag_end = svg.find('>', at);
    const std::string tag = svg.substr(at, tag_end == std::string::npos ? std::string::npos : tag_end - at);
    const std::string key = " " + attribute + "=\"";
    const std::size_t value = tag.find(key);
    if (value == std::string::npos) continue;
    const std::size_t first = value + key.size();
    values.insert(tag.substr(first, tag.find('"', first) - first));
  }
  return values;
}

// The number after "<legend text>: " in the legend; -1 when absent.
long legend_total(const std::string& svg, const std::string& legend) {
  std::size_t pos = svg.find(">" + legend + ": ");
  if (pos == std::string::npos) return -1;
  return std::stol(svg.substr(pos + legend.size() + 3));
}

TEST(HeatMap, TagBalanceCheckFindsFaults) {
  EXPECT_EQ(tag_balance_fault("<?xml version=\"1.0\"?><svg><rect/><text>a</text></svg>"), "");
  EXPECT_NE(tag_balance_fault("<svg><rect></svg>"), "");
  EXPECT_NE(tag_balance_fault("<svg><text>a</svg></text>"), "");
  EXPECT_NE(tag_balance_fault("<svg></svg><svg></svg>"), "");
  EXPECT_NE(tag_balance_fault("<svg>"), "");
}

TEST(HeatMap, ColoursEachHourByItsState) {
  obs::test::TempDir dir;
  const std::vector<TestHour> unfilled = turn_of_year_unfilled();
  const std::vector<TestHour> filled = turn_of_year_filled();
  obs::test::write_file(dir / "u.sam", samson_file(unfilled));
  obs::test::write_file(dir / "f.sam", samson_file(filled));

  ReportRun run = run_report_program(dir.path(), "u.sam --filled f.sam --svg map.svg");
  ASSERT_EQ(run.status, 0) << run.err;
  std::string svg = obs::test::read_file(dir / "map.svg");
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_EQ(tag_balance_fault(svg), "");
  EXPECT_EQ(count_of(svg, "<rect class=\"hour "), 10);
  EXPECT_EQ(count_of(svg, "<rect class=\"hour missing\""), 3);
  EXPECT_EQ(count_of(svg, "<rect class=\"hour filled\""), 2);
  EXPECT_EQ(count_of(svg, "<rect class=\"hour complete\""), 5);
  EXPECT_EQ(hour_cell_attribute(svg, "y").size(), 2u);  // two days, two rows
  EXPECT_EQ(hour_cell_attribute(svg, "x").size(), 10u);  // hours 20-24 and 1-5: ten columns
  EXPECT_NE(svg.find("<title>2005-12-31 hour 23: missing WDIR</title>"), std::string::npos);
  EXPECT_NE(svg.find("<title>2005-12-31 hour 22: filled</title>"), std::string::npos);
  EXPECT_NE(svg.find("<title>2006-01-01 hour 1: no data line</title>"), std::string::npos);
  EXPECT_NE(svg.find("<title>2006-01-01 hour 5: missing WSPD</title>"), std::string::npos);
  EXPECT_EQ(count_of(svg, "<rect class=\"legend "), 3);
  EXPECT_NE(svg.find(">missing (not filled): 3</text>"), std::string::npos);
  EXPECT_NE(svg.find(">filled in pass 2: 2</text>"), std::string::npos);
  EXPECT_NE(svg.find(">complete before filling: 5</text>"), std::string::npos);
  EXPECT_NE(svg.find(">2005-12-31</text>"), std::string::npos);
  EXPECT_NE(svg.find(">2006-01-01</text>"), std::string::npos);
}

TEST(HeatMap, WithoutAFilledFileEveryIncompleteHourIsMissing) {
  obs::test::TempDir dir;
  std::vector<TestHour> hours;
  for (int h = 1; h <= 24; ++h) hours.push_back(hour_at(4, 2, 29, h));
  hours[4].sky = false;
  hours[5].humidity = false;  // not judged: the hour stays complete
  hours[6].calm = true;       // a calm is complete
  obs::test::write_file(dir / "u.sam", samson_file(hours));
  ReportRun run = run_report_program(dir.path(), "--svg map.svg u.sam");
  ASSERT_EQ(run.status, 0) << run.err;
  std::string svg = obs::test::read_file(dir / "map.svg");
  EXPECT_EQ(tag_balance_fault(svg), "");
  EXPECT_EQ(count_of(svg, "<rect class=\"hour missing\""), 1);
  EXPECT_EQ(count_of(svg, "<rect class=\"hour filled\""), 0);
  EXPECT_EQ(count_of(svg, "<rect class=\"hour complete\""), 23);
  EXPECT_EQ(hour_cell_attribute(svg, "x").size(), 24u);
}

TEST(HeatMap, DemoStationHasOneCellPerHour) {
  fs::path demo = obs::test::fixture_dir() / ".." / ".." / "examples" / "demo-station";
  if (!fs::exists(demo / "FILELIST.INP")) GTEST_SKIP() << "demo station not found";
  obs::test::TempDir dir;
  for (const auto& entry : fs::directory_iterator(demo)) fs::copy(entry.path(), dir / entry.path().filename().string());
  obs::test::RunResult conversion = obs::test::run_program(dir.path());
  ASSERT_EQ(conversion.status, 0) << conversion.out << conversion.err;

  ReportRun run = run_report_program(
      dir.path(), "demo-unfilled.sam --filled demo-filled.sam --log demo-unfilled.msg --svg demo.svg");
  ASSERT_EQ(run.status, 0) << run.err;
  std::string svg = obs::test::read_file(dir / "demo.svg");
  EXPECT_EQ(tag_balance_fault(svg), "");
  long data_lines = count_of(obs::test::read_file(dir / "demo-unfilled.sam"), "\n") - 2;
  ASSERT_GT(data_lines, 0);
  // The converter writes every hour of the period, so the cells are its data lines.
  EXPECT_EQ(count_of(svg, "<rect class=\"hour "), data_lines);
  EXPECT_EQ(count_of(svg, "<rect class=\"legend "), 3);
  EXPECT_LE(hour_cell_attribute(svg, "x").size(), 24u);
  long missing = legend_total(svg, "missing (not filled)");
  long filled = legend_total(svg, "filled in pass 2");
  long complete = legend_total(svg, "complete before filling");
  EXPECT_EQ(missing + filled + complete, data_lines);
  EXPECT_EQ(missing, count_of(svg, "<rect class=\"hour missing\""));
  EXPECT_EQ(filled, count_of(svg, "<rect class=\"hour filled\""));
}

}  // namespace
}  // namespace obs::report::test
