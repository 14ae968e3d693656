// The SVG heat map: a well-formed document with one block of panels per
// calendar year (complete hours and one per element), each gap drawn with its
// dates, hours outside the period apart from missing ones, the legend's
// counts, and a nine-year file within a page's height.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calendar/calendar.h"
#include "report_fixtures.h"
#include "test_support.h"
#include "xml_document.h"

namespace obs::report::test {
namespace {

namespace fs = std::filesystem;

// These names serve both as the data-element attribute of a panel and as the start of its heading.
// Each drawn year must have a panel for all of them.
const std::vector<std::string> panel_names{"complete hours", "temperature", "dew point", "humidity",
                                           "wind",           "pressure",    "sky cover", "ceiling"};

XmlDocument read_map(const fs::path& path) {
  // The EXPECT below records a fault but lets the test go on, so a test that reads elements[0]
  // asserts on the fault again first.
  XmlDocument document = read_xml(obs::test::read_file(path));
  EXPECT_EQ(document.fault, "");
  return document;
}

// Is element `index` inside element `ancestor`?
bool inside(const XmlDocument& document, int index, int ancestor) {
  // Climbs the parent indexes until -1, the parent of the root. An element does not count as
  // inside itself. An ancestor of -1 matches nothing, because the loop ends before comparing it,
  // so a panel that was not found yields an empty heading and no cells.
  for (int at = document.elements[static_cast<std::size_t>(index)].parent; at != -1;
       at = document.elements[static_cast<std::size_t>(at)].parent)
    if (at == ancestor) return true;
  return false;
}

// Gives the index and not a pointer, since inside() compares indexes. The result is -1 when no
// group has this year and element.
int panel_index(const XmlDocument& document, int year, const std::string& element) {
  for (std::size_t i = 0; i < document.elements.size(); ++i) {
    const XmlElement& e = document.elements[i];
    if (e.name == "g" && e.attribute("class") == "panel" && e.attribute("data-year") == std::to_string(year) &&
        e.attribute("data-element") == element)
      return static_cast<int>(i);
  }
  return -1;
}

// As a set of year and element pairs, the result shows a lacking panel as well as an unexpected
// one when compared with panels_of_years, whatever the drawing order.
std::set<std::pair<std::string, std::string>> panels(const XmlDocument& document) {
  std::set<std::pair<std::string, std::string>> found;
  for (const XmlElement& e : document.elements)
    if (e.name == "g" && e.attribute("class") == "panel") found.insert({e.attribute("data-year"), e.attribute("data-element")});
  return found;
}

// Both years are included: 2005 to 2014 gives ten years of eight panels, 80 pairs.
std::set<std::pair<std::string, std::string>> panels_of_years(int first, int last) {
  std::set<std::pair<std::string, std::string>> expected;
  for (int year = first; year <= last; ++year)
    for (const std::string& name : panel_names) expected.insert({std::to_string(year), name});
  return expected;
}

// The heading of a panel: its first text element.
std::string panel_heading(const XmlDocument& document, int year, const std::string& element) {
  int panel = panel_index(document, year, element);
  // Elements are stored in the order of their start tags, so the lowest index with a text inside
  // the panel is the heading.
  for (std::size_t i = 0; i < document.elements.size(); ++i)
    if (document.elements[i].name == "text" && inside(document, static_cast<int>(i), panel))
      return document.elements[i].text;
  return "";
}

// The rectangles of a panel with a tooltip, by their tooltip.
std::vector<std::pair<std::string, const XmlElement*>> panel_cells(const XmlDocument& document, int year,
                                                                   const std::string& element) {
  // A tooltip is a title element, and the shape it describes is its parent. The pointers lead into
  // document.elements, so the document must outlive the result and stay unchanged while it is
  // used.
  std::vector<std::pair<std::string, const XmlElement*>> cells;
  int panel = panel_index(document, year, element);
  for (std::size_t i = 0; i < document.elements.size(); ++i) {
    const XmlElement& e = document.elements[i];
    if (e.name != "title" || !inside(document, static_cast<int>(i), panel)) continue;
    // The parent index cannot be -1 here: inside() has already found the panel above this title.
    cells.emplace_back(e.text, &document.elements[static_cast<std::size_t>(e.parent)]);
  }
  return cells;
}

std::set<std::string> panel_titles(const XmlDocument& document, int year, const std::string& element) {
  std::set<std::string> titles;
  // Dropping the rectangles leaves the wording alone, so a test can state the full set of gaps of
  // a panel without regard to order.
  for (const auto& [title, cell] : panel_cells(document, year, element)) titles.insert(title);
  return titles;
}

// The title must match in full. The caller has to check for a null pointer before reading
// attributes.
const XmlElement* cell_titled(const XmlDocument& document, int year, const std::string& element,
                              const std::string& title) {
  for (const auto& [text, cell] : panel_cells(document, year, element))
    if (text == title) return cell;
  return nullptr;
}

// The number after "<legend>: " in a text element; -1 when absent.
long legend_total(const XmlDocument& document, const std::string& legend) {
  // The text must begin with the legend, and the added 2 skips the colon and blank: "filled in
  // pass 2: 2" gives 2, not the digit in the legend's own name. A result of -1 keeps a lacking
  // legend apart from one that counts 0.
  for (const XmlElement& e : document.elements)
    if (e.name == "text" && e.text.rfind(legend + ": ", 0) == 0) return std::stol(e.text.substr(legend.size() + 2));
  return -1;
}

bool has_text_containing(const XmlDocument& document, const std::string& part) {
  for (const XmlElement& e : document.elements)
    if (e.name == "text" && e.text.find(part) != std::string::npos) return true;
  return false;
}

TEST(XmlReader, AcceptsWellFormedAndNamesFaults) {
  // Covers the declaration, both kinds of attribute quotes, an empty element and a predefined
  // entity, none of which may be reported as a fault.
  EXPECT_EQ(read_xml("<?xml version=\"1.0\"?>\n<svg a=\"1\" b='2'><rect/><text>a &amp; b</text></svg>\n").fault, "");
  const std::vector<std::string> faulty{
      "<svg><rect></svg>", "<svg><text>a</svg></text>", "<svg></svg><svg></svg>", "<svg>", "<svg x=1></svg>",
      "<svg x=\"1\"x=\"2\"></svg>", "<svg x=\"1\" x=\"2\"></svg>", "<svg>a & b</svg>", "<svg>&nbsp;</svg>",
      "<svg x=\"a<b\"></svg>", "<svg></svg>text", "",
  };
  // In order: an unclosed child, crossed tags, a second root, an unclosed root, an unquoted value,
  // no blank between attributes, a repeated attribute, a bare ampersand, an entity XML does not
  // predefine, "<" in a value, text after the root, and empty input. The map tests rely on these
  // being noticed, since they take an empty fault as proof of a well-formed map.
  for (const std::string& xml : faulty) EXPECT_NE(read_xml(xml).fault, "") << xml;
  XmlDocument document = read_xml("<svg><g class=\"p\"><text>x &lt; y</text></g></svg>");
  ASSERT_EQ(document.elements.size(), 3u);
  EXPECT_EQ(document.elements[2].text, "x < y");
  // Indexes follow the start tags: svg is 0, g is 1 and text is 2. The helpers that look for a
  // first match depend on this order.
  EXPECT_EQ(document.elements[2].parent, 1);
  EXPECT_EQ(document.elements[1].attribute("class"), "p");
}

TEST(HeatMap, DrawsEachYearsPanelsAndTheirGaps) {
  obs::test::TempDir dir;
  obs::test::write_file(dir / "u.sam", samson_file(turn_of_year_unfilled()));
  obs::test::write_file(dir / "f.sam", samson_file(turn_of_year_filled()));
  // No log is given, so the counts of filled hours here have to come from the two SAMSON files.
  ReportRun run = run_report_program(dir.path(), "u.sam --filled f.sam --svg map.svg");
  ASSERT_EQ(run.status, 0) << run.err;
  XmlDocument map = read_map(dir / "map.svg");
  ASSERT_EQ(map.fault, "");
  EXPECT_EQ(map.elements[0].name, "svg");
  EXPECT_EQ(panels(map), panels_of_years(2005, 2006));

  // Of the ten hours, 20, 21 and 24 on 31 December and 3 and 4 on 1 January were complete. Hour 22
  // and 1 January hour 2 became complete by filling. Hour 23 still lacks its direction, hour 1 has
  // no line and hour 5 lacks the speed, which makes three missing.
  EXPECT_EQ(legend_total(map, "complete before filling"), 5);
  EXPECT_EQ(legend_total(map, "filled in pass 2"), 2);
  EXPECT_EQ(legend_total(map, "missing (not filled)"), 3);
  // Neither year is a leap year, so the two maps hold 2 * 8760 hours, less the ten of the period.
  EXPECT_EQ(legend_total(map, "outside the file's period"), 2 * 8760 - 10);
  EXPECT_TRUE(has_text_containing(map, "local standard time (LST)"));

  struct Heading {
    int year;
    std::string element;
    std::string text;
  };
  // Each panel judges its own element. Hour 23 is a filled hour for the temperature but a missing
  // one for complete hours, because its direction was not filled. Dew point shows two filled hours
  // as well, since the fixture writes it only together with the temperature. Humidity, pressure
  // and ceiling have one missing hour in 2006, the hour without a data line.
  const std::vector<Heading> headings{
      {2005, "complete hours", "complete hours: 1 missing, 1 filled"},
      {2005, "temperature", "temperature: 0 missing, 2 filled"},
      {2005, "dew point", "dew point: 0 missing, 2 filled"},
      {2005, "wind", "wind: 1 missing, 0 filled"},
      {2005, "ceiling", "ceiling: 0 missing, 0 filled"},
      {2006, "complete hours", "complete hours: 2 missing, 1 filled"},
      {2006, "temperature", "temperature: 1 missing, 0 filled"},
      {2006, "humidity", "humidity: 1 missing, 0 filled"},
      {2006, "wind", "wind: 2 missing, 0 filled"},
      {2006, "pressure", "pressure: 1 missing, 0 filled"},
      {2006, "sky cover", "sky cover: 1 missing, 1 filled"},
      {2006, "ceiling", "ceiling: 1 missing, 0 filled"},
  };
  for (const Heading& h : headings) EXPECT_EQ(panel_heading(map, h.year, h.element), h.text) << h.year << " " << h.element;

  // Complete hours such as 20, 21 and 24 have no tooltip. Hour 23 names WDIR alone, although TEMP
  // was missing too before filling: the tooltip tells what is still missing. Outside the period,
  // whole days join into one rectangle and the part of a day gets its own.
  EXPECT_EQ(panel_titles(map, 2005, "complete hours"),
            (std::set<std::string>{"2005-01-01 to 2005-12-30 hours 1-24: outside the file's period",
                                   "2005-12-31 hours 1-19: outside the file's period",
                                   "2005-12-31 hour 22: filled", "2005-12-31 hour 23: missing WDIR"}));
  // An hour without a data line is worded differently from one whose line lacks a value, though
  // both count as missing.
  EXPECT_EQ(panel_titles(map, 2006, "complete hours"),
            (std::set<std::string>{"2006-01-01 hour 1: no data line", "2006-01-01 hour 2: filled",
                                   "2006-01-01 hour 5: missing WSPD",
                                   "2006-01-01 hours 6-24: outside the file's period",
                                   "2006-01-02 to 2006-12-31 hours 1-24: outside the file's period"}));
  // Hour 5 does not appear here, as its speed is missing but its sky cover is valid.
  EXPECT_EQ(panel_titles(map, 2006, "sky cover"),
            (std::set<std::string>{"2006-01-01 hour 1: no data line", "2006-01-01 hour 2: filled",
                                   "2006-01-01 hours 6-24: outside the file's period",
                                   "2006-01-02 to 2006-12-31 hours 1-24: outside the file's period"}));

  // Day 365 across, hour 23 down, two pixels an hour in the panel of complete hours.
  const XmlElement* missing = cell_titled(map, 2005, "complete hours", "2005-12-31 hour 23: missing WDIR");
  // Stops the test before the null pointer would be read.
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->attribute("class"), "missing");
  // Columns count from 0, so day 365 stands at x 364.
  EXPECT_EQ(missing->attribute("x"), "364");
  // Hour 23 is the 22nd step below hour 1, and 22 * 2 = 44.
  EXPECT_EQ(missing->attribute("y"), "44");
  EXPECT_EQ(missing->attribute("width"), "1");
  EXPECT_EQ(missing->attribute("height"), "2");
  const XmlElement* outside =
      cell_titled(map, 2006, "ceiling", "2006-01-02 to 2006-12-31 hours 1-24: outside the file's period");
  ASSERT_NE(outside, nullptr);
  EXPECT_EQ(outside->attribute("class"), "outside");
  // Column 1 is 2 January, and the rectangle spans the 364 days left in 2006.
  EXPECT_EQ(outside->attribute("x"), "1");
  EXPECT_EQ(outside->attribute("y"), "0");
  EXPECT_EQ(outside->attribute("width"), "364");
  // A panel of a single element uses one pixel an hour, so a full day is 24 high, against 48 in
  // the panel of complete hours.
  EXPECT_EQ(outside->attribute("height"), "24");
}

TEST(HeatMap, WithoutAFilledFileEveryIncompleteHourIsMissing) {
  obs::test::TempDir dir;
  std::vector<TestHour> hours;
  for (int h = 1; h <= 24; ++h) hours.push_back(hour_at(4, 2, 29, h));
  // The index is one less than the hour: these three lines change hours 5, 6 and 7.
  hours[4].sky = false;
  hours[5].humidity = false;  // not judged: the hour stays complete
  hours[6].calm = true;       // a calm is complete
  obs::test::write_file(dir / "u.sam", samson_file(hours));
  ReportRun run = run_report_program(dir.path(), "--svg map.svg u.sam");
  ASSERT_EQ(run.status, 0) << run.err;
  XmlDocument map = read_map(dir / "map.svg");
  EXPECT_EQ(panels(map), panels_of_years(2004, 2004));
  // Just hour 5 counts, for its sky cover. The hour without humidity stays among the 23 complete
  // ones.
  EXPECT_EQ(legend_total(map, "missing (not filled)"), 1);
  EXPECT_EQ(legend_total(map, "filled in pass 2"), 0);
  EXPECT_EQ(legend_total(map, "complete before filling"), 23);
  // 2004 is a leap year, so the map has 366 days, less the one day in the file.
  EXPECT_EQ(legend_total(map, "outside the file's period"), 366 * 24 - 24);
  // Without a filled file the headings leave out the part about filled hours altogether instead of
  // giving 0.
  EXPECT_EQ(panel_heading(map, 2004, "complete hours"), "complete hours: 1 missing");
  EXPECT_EQ(panel_heading(map, 2004, "sky cover"), "sky cover: 1 missing");
  EXPECT_EQ(panel_heading(map, 2004, "humidity"), "humidity: 1 missing");
  EXPECT_EQ(panel_heading(map, 2004, "wind"), "wind: 0 missing");
  // Humidity does not affect complete hours, yet its own panel still shows the gap at hour 6.
  EXPECT_EQ(panel_titles(map, 2004, "humidity"),
            (std::set<std::string>{"2004-01-01 to 2004-02-28 hours 1-24: outside the file's period",
                                   "2004-02-29 hour 6: missing",
                                   "2004-03-01 to 2004-12-31 hours 1-24: outside the file's period"}));
}

// Every hour from `first` to `last`, all valid.
std::vector<TestHour> every_hour(TestHour first, const TestHour& last) {
  std::vector<TestHour> hours;
  // The loop has no condition of its own and ends only when all four fields equal those of `last`.
  // So `last` must be a real hour not before `first`, or the loop would run past it.
  for (TestHour h = first;;) {
    hours.push_back(h);
    if (h.year == last.year && h.month == last.month && h.day == last.day && h.hour == last.hour) return hours;
    // Each continue means that no carry is needed. After hour 24 the day advances, after the
    // month's last day the month, and after December the year: 5-12-31 hour 24 is followed by
    // 6-1-1 hour 1.
    if (++h.hour <= 24) continue;
    h.hour = 1;
    if (++h.day <= month_length(h.year, h.month)) continue;
    h.day = 1;
    if (++h.month <= 12) continue;
    h.month = 1;
    ++h.year;
  }
}

// Nine ISD years in local standard time six hours behind UTC touch ten
// calendar years: 2005-12-31 hour 19 to 2014-12-31 hour 18.
TEST(HeatMap, NineYearsFitAPageAndShowEachElementsGaps) {
  std::vector<TestHour> hours = every_hour(hour_at(5, 12, 31, 19), hour_at(14, 12, 31, 18));
  // Taken by reference, so that the flags change in the vector itself. Years have two digits here:
  // 9 is 2009 and 11 is 2011.
  for (TestHour& h : hours) {  // no ceiling in 2009, no dew point in July 2011
    h.ceiling = h.year != 9;
    h.dew_point = !(h.year == 11 && h.month == 7);
  }
  obs::test::TempDir dir;
  obs::test::write_file(dir / "u.sam", samson_file(hours));
  ReportRun run = run_report_program(dir.path(), "u.sam --svg map.svg");
  ASSERT_EQ(run.status, 0) << run.err;
  XmlDocument map = read_map(dir / "map.svg");
  ASSERT_EQ(map.fault, "");
  // Ten years of eight panels must still fit within this height.
  EXPECT_LE(std::stol(map.elements[0].attribute("height")), 2000);
  EXPECT_EQ(panels(map), panels_of_years(2005, 2014));
  // The period is exactly nine years long and includes two leap days, in 2008 and 2012. Ceiling
  // and dew point are not judged for complete hours, so their gaps leave the missing total at 0.
  EXPECT_EQ(legend_total(map, "complete before filling"), 7 * 8760 + 2 * 8784);
  EXPECT_EQ(legend_total(map, "missing (not filled)"), 0);
  // In 2005, 364 whole days and 18 hours precede the period (8736 + 18 = 8754). In 2014, 6 hours
  // follow it.
  EXPECT_EQ(legend_total(map, "outside the file's period"), 8754 + 6);

  EXPECT_EQ(panel_heading(map, 2009, "ceiling"), "ceiling: 8760 missing");
  // A gap of a whole year becomes a single rectangle with one tooltip, not one for each day.
  EXPECT_EQ(panel_titles(map, 2009, "ceiling"),
            (std::set<std::string>{"2009-01-01 to 2009-12-31 hours 1-24: missing"}));
  EXPECT_EQ(panel_heading(map, 2010, "ceiling"), "ceiling: 0 missing");
  // July has 31 * 24 = 744 hours.
  EXPECT_EQ(panel_heading(map, 2011, "dew point"), "dew point: 744 missing");
  EXPECT_EQ(panel_titles(map, 2011, "dew point"),
            (std::set<std::string>{"2011-07-01 to 2011-07-31 hours 1-24: missing"}));
  EXPECT_EQ(panel_heading(map, 2011, "temperature"), "temperature: 0 missing");
  // The temperature has no gaps, so what remains is the time before the period, up to hour 18 of
  // the last day.
  EXPECT_EQ(panel_titles(map, 2005, "temperature"),
            (std::set<std::string>{"2005-01-01 to 2005-12-30 hours 1-24: outside the file's period",
                                   "2005-12-31 hours 1-18: outside the file's period"}));
  EXPECT_EQ(panel_titles(map, 2014, "temperature"),
            (std::set<std::string>{"2014-12-31 hours 19-24: outside the file's period"}));
}

TEST(HeatMap, DemoStationCountsEveryHour) {
  fs::path demo = obs::test::fixture_dir() / ".." / ".." / "examples" / "demo-station";
  // The test is skipped, not failed, where the example directory does not exist.
  if (!fs::exists(demo / "FILELIST.INP")) GTEST_SKIP() << "demo station not found";
  obs::test::TempDir dir;
  // The station is copied so that the conversion runs in the temporary directory and the example
  // stays as it is.
  for (const auto& entry : fs::directory_iterator(demo)) fs::copy(entry.path(), dir / entry.path().filename().string());
  // The conversion must come first, in the same directory, as the report then works on the
  // demo-station files there.
  obs::test::RunResult conversion = obs::test::run_program(dir.path());
  ASSERT_EQ(conversion.status, 0) << conversion.out << conversion.err;

  ReportRun run = run_report_program(
      dir.path(), "demo-unfilled.sam --filled demo-filled.sam --log demo-unfilled.msg --svg demo.svg");
  ASSERT_EQ(run.status, 0) << run.err;
  XmlDocument map = read_map(dir / "demo.svg");
  EXPECT_EQ(panels(map), panels_of_years(2005, 2005));
  // The station header and the column header are the two lines that are not data.
  long data_lines = static_cast<long>(lines_of(obs::test::read_file(dir / "demo-unfilled.sam")).size()) - 2;
  // An empty file would let the sums below hold for no hours at all.
  ASSERT_GT(data_lines, 0);
  long missing = legend_total(map, "missing (not filled)");
  long filled = legend_total(map, "filled in pass 2");
  long complete = legend_total(map, "complete before filling");
  // The converter writes every hour of the period, so the period's hours are its data lines.
  EXPECT_EQ(missing + filled + complete, data_lines);
  // The map has one panel year, 2005, with 8760 hours; those not in the file lie outside the
  // period.
  EXPECT_EQ(legend_total(map, "outside the file's period"), 8760 - data_lines);
  // With a single year drawn, the heading of its complete hours must agree with the totals in the
  // legend.
  EXPECT_EQ(panel_heading(map, 2005, "complete hours"),
            "complete hours: " + std::to_string(missing) + " missing, " + std::to_string(filled) + " filled");
}

}  // namespace
}  // namespace obs::report::test
