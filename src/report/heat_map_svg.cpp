// Drawing the heat map. Each year is a block of panels, one pixel per day
// across and per hour down (two per hour in the panel of complete hours). A
// panel is one background rectangle of its valid colour with a rectangle for
// each run of other hours: a run of hours of one day, widened over the
// following days that have the same run.
#include "report/heat_map_svg.h"

#include <algorithm>
#include <array>
#include <vector>

#include "report/hour_state.h"
#include "report/map_panels.h"
#include "calendar/hour_count.h"

namespace obs::report {

namespace {

// Sizes are in pixels, and one day is one pixel wide, so a day number serves directly as an x
// coordinate within a panel. A slot is 366 + 28 = 394 wide and 13 + 24 + 9 = 46 high, a year block
// 16 + 3 * 46 + 6 = 160 high, and the picture 34 + 3 * 394 = 1216 wide.
constexpr int hours_per_day = 24;
constexpr int days_across = 366;  // a leap year; other years leave the last column blank
constexpr int margin = 12;
constexpr int hour_axis_width = 22;  // hour labels left of the first column of panels
constexpr int heading_height = 13;   // a panel's heading above its cells
constexpr int column_gap = 28;
constexpr int row_gap = 9;
constexpr int element_hour_height = 1;
// At two pixels per hour the panel of complete hours is 48 high, more than one slot holds. With
// its heading and month initials it fits into two slots, 92 pixels, which is why it takes both
// upper places of the first column.
constexpr int complete_hour_height = 2;
constexpr int panel_columns = 3;
constexpr int panel_rows = 3;
constexpr int slot_width = days_across + column_gap;
constexpr int slot_height = heading_height + hours_per_day * element_hour_height + row_gap;
constexpr int year_heading_height = 16;
constexpr int year_height = year_heading_height + panel_rows * slot_height + 6;
constexpr int grid_left = margin + hour_axis_width;
// Leaves room for write_header, whose last line of text has its baseline at 128.
constexpr int grid_top = 146;
constexpr int picture_width = grid_left + panel_columns * slot_width;

constexpr const char* outside_period = "outside the file's period";

// The values index cell_styles and the array of cell_totals, so a new kind needs its style at the
// same position and a larger cell_kinds.
enum class Cell { complete, filled, missing, outside };
constexpr int cell_kinds = 4;

struct CellStyle {
  const char* name;  // class name
  // Used both in the style sheet and as the fill attribute of the legend boxes.
  const char* fill;
  const char* legend;
};
constexpr std::array<CellStyle, cell_kinds> cell_styles{{
    {"complete", "#dde8dd", "complete before filling"},
    {"filled", "#f5b041", "filled in pass 2"},
    {"missing", "#c0392b", "missing (not filled)"},
    {"outside", "url(#outside-hatch)", outside_period},
}};
const CellStyle& style_of(Cell cell) { return cell_styles[static_cast<std::size_t>(cell)]; }

// What one panel says of one hour: its cell and the tooltip after the date.
struct HourLook {
  Cell cell = Cell::complete;
  // Also part of what makes hours equal: neighbouring hours of the same colour but with different
  // texts become separate rectangles.
  std::string what;
};

HourLook complete_hour_look(const ReportInputs& inputs, long hour) {
  const HourGrid& hours = inputs.unfilled_hours;
  // Must come first: the grid's at() does not check its range, and a year block also asks for
  // hours before and after the period.
  if (!hours.contains(hour)) return {Cell::outside, outside_period};
  switch (hour_state(inputs, hour)) {
    case HourState::complete: return {Cell::complete, "complete"};
    case HourState::filled: return {Cell::filled, "filled"};
    case HourState::missing: break;
  }
  // `present` is that of the unfilled file, while lacking_elements looks at the filled file if
  // there is one. An hour without an unfilled data line therefore reads "no data line" even if the
  // filled file has a line for it.
  return {Cell::missing, hours.at(hour).present ? "missing " + lacking_elements(inputs, hour) : "no data line"};
}

// Goes by map_valid, the validity per panel, where the complete hours go by the counted elements.
// A value valid before filling is shown as valid whatever the filled file holds.
HourLook element_hour_look(const ReportInputs& inputs, long hour, MapPanel element) {
  const HourGrid& hours = inputs.unfilled_hours;
  if (!hours.contains(hour)) return {Cell::outside, outside_period};
  if (is_valid(hours.at(hour).map_valid, element)) return {Cell::complete, "valid"};
  // The filled grid spans the same hours as the unfilled one, so the contains() check above covers
  // this lookup too.
  if (inputs.filled_hours && is_valid(inputs.filled_hours->at(hour).map_valid, element))
    return {Cell::filled, "filled"};
  return {Cell::missing, hours.at(hour).present ? "missing" : "no data line"};
}

// Where a panel sits and how tall an hour is in it.
struct PanelPlace {
  int x = 0;
  int y = 0;  // top of the heading; the cells start heading_height below
  int hour_height = element_hour_height;
};

// Columns and rows count from 0. With year_top 146, column 1 and row 0 give x = 34 + 394 = 428 and
// y = 146 + 16 = 162.
PanelPlace place_of_slot(int year_top, int column, int row, int hour_height = element_hour_height) {
  return {grid_left + column * slot_width, year_top + year_heading_height + row * slot_height, hour_height};
}

// The complete hours take the first column's two upper slots; the elements
// fill the others row by row.
PanelPlace element_place(int year_top, int element_number) {
  // Pairs of column and row, in the order of map_panels. If map_panel_count grew past these seven,
  // the added entries would be {0, 0} and draw over the complete hours.
  constexpr std::array<std::array<int, 2>, map_panel_count> slots{
      {{1, 0}, {2, 0}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}};
  const auto& slot = slots[static_cast<std::size_t>(element_number)];
  return place_of_slot(year_top, slot[0], slot[1]);
}

std::string number(long value) { return std::to_string(value); }

// `text` is escaped here, but `attributes` goes in as it is and must begin with a space.
std::string text_element(long x, long y, const std::string& text, const std::string& attributes = "") {
  return "<text x=\"" + number(x) + "\" y=\"" + number(y) + "\"" + attributes + ">" + xml_escaped(text) + "</text>";
}

// Hours are numbered without a break, so day `d` of the year, counted from 0, starts 24 * d after
// this one.
long first_hour_of_year(int year) { return hour_index(CalendarHour{year, 1, 1, 1}); }

std::string day_text(int year, int day) { return date_text(calendar_hour(first_hour_of_year(year) + day * 24L)); }

// A rectangle of equal hours: the same hours of consecutive days.
struct Run {
  int first_day = 0;  // 0 is 1 January
  int last_day = 0;
  int first_hour = 0;  // 0 is hour 1
  int hours = 0;
  HourLook look;
  // Leaves out the days: write_cells compares only runs that reach yesterday with runs of today,
  // so that matching runs are adjacent.
  bool same_shape(const Run& other) const {
    return first_hour == other.first_hour && hours == other.hours && look.cell == other.look.cell &&
           look.what == other.look.what;
  }
};

// Turns the zero-based hours into hours 1 to 24: first_hour 5 with 3 hours reads "hours 6-8", and
// with 1 hour "hour 6". A run within one day gives a single date.
std::string run_title(int year, const Run& run) {
  std::string title = day_text(year, run.first_day);
  if (run.last_day != run.first_day) title += " to " + day_text(year, run.last_day);
  title += run.hours == 1 ? " hour " + number(run.first_hour + 1)
                          : " hours " + number(run.first_hour + 1) + "-" + number(run.first_hour + run.hours);
  return title + ": " + run.look.what;
}

// Coordinates are relative to the panel's cells, which write_panel has moved into place. Both days
// are included, hence the + 1 in the width: days 31 to 33 from first_hour 5 for 3 hours, at 2
// pixels per hour, give x 31, y 10, width 3 and height 6.
void write_run(RecordSink& out, int year, const Run& run, int hour_height) {
  out.write_record("<rect class=\"" + std::string(style_of(run.look.cell).name) + "\" x=\"" + number(run.first_day) +
                   "\" y=\"" + number(run.first_hour * hour_height) + "\" width=\"" +
                   number(run.last_day - run.first_day + 1) + "\" height=\"" + number(run.hours * hour_height) +
                   "\"><title>" + xml_escaped(run_title(year, run)) + "</title></rect>");
}

// The runs of one day's hours that are not complete.
std::vector<Run> day_runs(const std::vector<HourLook>& looks, int day) {
  std::vector<Run> runs;
  for (int hour = 0; hour < hours_per_day; ++hour) {
    // `looks` holds the year as one flat list, 24 entries per day.
    const HourLook& look = looks[static_cast<std::size_t>(day) * hours_per_day + static_cast<std::size_t>(hour)];
    // The panel's background already shows these hours.
    if (look.cell == Cell::complete) continue;
    // The last run grows only if it ends right before this hour. Without that test, two gaps with
    // a complete hour between them would merge and cover it.
    if (!runs.empty() && runs.back().first_hour + runs.back().hours == hour && runs.back().look.cell == look.cell &&
        runs.back().look.what == look.what) {
      ++runs.back().hours;
      continue;
    }
    runs.push_back({day, day, hour, 1, look});
  }
  return runs;
}

// Sweeps through the year day by day. A run of today that has the shape of one open yesterday
// extends it, and an open run without such a successor has ended and is written. Days 10 to 12
// missing in full, for instance, become one rectangle of width 3, written on reaching day 13. The
// runs of one day start at different hours, so at most one open run can match.
void write_cells(RecordSink& out, int year, const std::vector<HourLook>& looks, int hour_height) {
  std::vector<Run> open;  // runs that reach the day before
  for (int day = 0; day < year_length(year); ++day) {
    std::vector<Run> continued;
    for (Run& run : day_runs(looks, day)) {
      auto same = std::find_if(open.begin(), open.end(), [&](const Run& o) { return o.same_shape(run); });
      if (same == open.end()) {
        continued.push_back(std::move(run));
        continue;
      }
      // The older run is carried on because it knows its first day. Erasing it leaves in `open`
      // just the runs that ended yesterday.
      same->last_day = day;
      continued.push_back(std::move(*same));
      open.erase(same);
    }
    for (const Run& ended : open) write_run(out, year, ended, hour_height);
    open = std::move(continued);
  }
  // Runs that reach 31 December have no following day to end them.
  for (const Run& ended : open) write_run(out, year, ended, hour_height);
}

long count_cells(const std::vector<HourLook>& looks, Cell cell) {
  return static_cast<long>(
      std::count_if(looks.begin(), looks.end(), [&](const HourLook& look) { return look.cell == cell; }));
}

// Counts cover the panel's own year. Hours outside the period are not among the missing, and the
// filled count appears only if there is a filled file.
std::string panel_heading(const std::string& name, const std::vector<HourLook>& looks, bool with_filled) {
  std::string heading = name + ": " + number(count_cells(looks, Cell::missing)) + " missing";
  if (with_filled) heading += ", " + number(count_cells(looks, Cell::filled)) + " filled";
  return heading;
}

// Calls `look` for every hour of the calendar year, also outside the period, because day_runs
// finds an hour by its position from 1 January.
template <class Look>
std::vector<HourLook> year_looks(int year, Look look) {
  std::vector<HourLook> looks;
  long first = first_hour_of_year(year);
  for (long hour = first; hour < first + year_length(year) * hours_per_day; ++hour) looks.push_back(look(hour));
  return looks;
}

// Hour labels left of a panel of the first column.
void write_hour_axis(RecordSink& out, const PanelPlace& place) {
  int top = place.y + heading_height;
  int x = place.x - 4;
  // Anchored at the end, so that "1" and "24" line up on the right, 4 pixels from the cells.
  const std::string anchor = " text-anchor=\"end\" font-size=\"8\"";
  out.write_record(text_element(x, top + 7, "1", anchor));
  // The baseline is the lower edge of the cells, so the label follows the panel's hour height.
  out.write_record(text_element(x, top + hours_per_day * place.hour_height, "24", anchor));
}

// Month initials under the panel of complete hours, at the first of each month.
void write_month_axis(RecordSink& out, const PanelPlace& place, int year) {
  constexpr std::array<const char*, 12> initials{"J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"};
  int y = place.y + heading_height + hours_per_day * place.hour_height + 10;
  for (int month = 1; month <= 12; ++month) {
    // The days before a month are its x offset, at one pixel per day: March starts at 60 in a leap
    // year and at 59 in others.
    out.write_record(text_element(place.x + days_before_month(year, month), y,
                                  initials[static_cast<std::size_t>(month - 1)], " font-size=\"8\""));
  }
}

// SVG paints in document order, so the background must precede the runs that cover it. `looks`
// must be the full year that year_looks returns, as both the heading's counts and the cells are
// taken from it.
void write_panel(RecordSink& out, int year, const std::string& name, const PanelPlace& place,
                 const std::vector<HourLook>& looks, bool with_filled) {
  out.write_record("<g class=\"panel\" data-year=\"" + number(year) + "\" data-element=\"" + xml_escaped(name) + "\">");
  out.write_record(text_element(place.x, place.y + heading_height - 3, panel_heading(name, looks, with_filled)));
  // Moves the origin to the top left cell, letting write_cells use bare day and hour numbers.
  out.write_record("<g transform=\"translate(" + number(place.x) + "," + number(place.y + heading_height) + ")\">");
  // As wide as the year itself, so a year of 365 days leaves the last column white.
  out.write_record("<rect class=\"complete\" x=\"0\" y=\"0\" width=\"" + number(year_length(year)) + "\" height=\"" +
                   number(hours_per_day * place.hour_height) + "\"/>");
  write_cells(out, year, looks, place.hour_height);
  out.write_record("</g>");
  out.write_record("</g>");
}

void write_year(RecordSink& out, const ReportInputs& inputs, int year, int year_top) {
  bool with_filled = inputs.filled_hours.has_value();
  out.write_record(text_element(margin, year_top + year_heading_height - 4, number(year),
                                " font-size=\"13\" font-weight=\"bold\""));
  // Column 0 and row 0, with the doubled hour height that runs on into row 1.
  PanelPlace complete_place = place_of_slot(year_top, 0, 0, complete_hour_height);
  write_panel(out, year, "complete hours", complete_place,
              year_looks(year, [&](long hour) { return complete_hour_look(inputs, hour); }), with_filled);
  write_hour_axis(out, complete_place);
  write_month_axis(out, complete_place, year);
  for (int i = 0; i < map_panel_count; ++i) {
    MapPanel element = map_panels[static_cast<std::size_t>(i)].panel;
    PanelPlace place = element_place(year_top, i);
    write_panel(out, year, std::string(map_panels[static_cast<std::size_t>(i)].name), place,
                year_looks(year, [&](long hour) { return element_hour_look(inputs, hour, element); }), with_filled);
    // Besides the complete hours, only the element in the bottom left slot starts a row at the
    // left edge.
    if (place.x == grid_left) write_hour_axis(out, place);
  }
}

// The loop classifies the hours of the period, none of which is outside. The outside hours are the
// hours of the calendar years less those of the period: for July to December of a 365-day year,
// 8760 - 4416 = 4344. The two years must be those of the period's first and last hour.
std::array<long, cell_kinds> cell_totals(const ReportInputs& inputs, int first_year, int last_year) {
  std::array<long, cell_kinds> totals{};
  const HourGrid& hours = inputs.unfilled_hours;
  for (long hour = hours.first_hour(); hour <= hours.last_hour(); ++hour)
    ++totals[static_cast<std::size_t>(complete_hour_look(inputs, hour).cell)];
  for (int year = first_year; year <= last_year; ++year)
    totals[static_cast<std::size_t>(Cell::outside)] += year_length(year) * hours_per_day;
  totals[static_cast<std::size_t>(Cell::outside)] -= hours.size();
  return totals;
}

void write_styles(RecordSink& out) {
  out.write_record("<defs>");
  // The id is the one that the `outside` entry of cell_styles refers to.
  out.write_record("<pattern id=\"outside-hatch\" width=\"4\" height=\"4\" patternUnits=\"userSpaceOnUse\">"
                   "<rect width=\"4\" height=\"4\" fill=\"#f4f4f4\"/><path d=\"M0 4L4 0\" stroke=\"#9a9a9a\"/></pattern>");
  out.write_record("</defs>");
  std::string rules;
  // One rule per kind colours the background, the runs and the legend boxes through their class.
  for (const CellStyle& style : cell_styles) rules += std::string(".") + style.name + "{fill:" + style.fill + "}";
  out.write_record("<style>" + rules + "</style>");
}

void write_header(RecordSink& out, const ReportInputs& inputs, const std::array<long, cell_kinds>& totals) {
  const StationHeader& station = inputs.unfilled.station;
  // A station without a number leaves its place in the title empty.
  std::string title = "Station " + (station.station_number ? std::to_string(*station.station_number) : "") + " " +
                      station.city + " " + station.state;
  out.write_record(text_element(margin, 24, title, " font-size=\"16\" font-weight=\"bold\""));
  std::string files = "Unfilled file: " + inputs.unfilled.name + "; " +
                      (inputs.filled ? "filled file: " + inputs.filled->name : std::string("no filled file"));
  out.write_record(text_element(margin, 42, files));
  out.write_record(text_element(margin, 58,
                                "Each panel is one year: days across from 1 January, hours 1 to 24 down, in local "
                                "standard time (LST); hour 24 ends the day."));
  out.write_record(text_element(margin, 74,
                                "Complete hours: wind direction, wind speed, temperature and sky cover all valid. "
                                "Element panels: that element's own value (valid, filled or missing)."));
  // `totals` is in the order of cell_styles, so one index serves both. The entries start at x =
  // 12, 242, 472 and 702.
  for (std::size_t i = 0; i < cell_styles.size(); ++i) {
    int x = margin + static_cast<int>(i) * 230;
    out.write_record("<rect class=\"legend " + std::string(cell_styles[i].name) + "\" x=\"" + number(x) +
                     "\" y=\"84\" width=\"16\" height=\"12\" fill=\"" + cell_styles[i].fill + "\" stroke=\"#888\"/>");
    out.write_record(text_element(x + 22, 95, std::string(cell_styles[i].legend) + ": " + number(totals[i])));
  }
  out.write_record(text_element(margin, 112,
                                "The legend counts the period's hours as the complete-hours panels colour them, "
                                "and the other hours of its years; each panel heading counts its year. "
                                "Hovering over a gap gives its dates."));
  out.write_record(text_element(margin, 128,
                                std::string(variable_direction_note) + " Variable hours before filling: " +
                                    number(inputs.unfilled_hours.variable_direction_hours()) + "."));
}

}  // namespace

// One pass over the input, so the ampersands it adds are not escaped again. Apostrophes stay as
// they are, so attribute values must stand in double quotes, as they do here. Bytes of multibyte
// UTF-8 characters pass unchanged.
std::string xml_escaped(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// Each calendar year that the period touches gets a full block, even for a single hour. Two years
// make a picture 146 + 2 * 160 + 12 = 478 high.
void write_heat_map(RecordSink& out, const ReportInputs& inputs) {
  const HourGrid& hours = inputs.unfilled_hours;
  int first_year = calendar_hour(hours.first_hour()).year;
  int last_year = calendar_hour(hours.last_hour()).year;
  int height = grid_top + (last_year - first_year + 1) * year_height + margin;

  out.write_record("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  out.write_record("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(picture_width) + "\" height=\"" +
                   number(height) + "\" viewBox=\"0 0 " + number(picture_width) + " " + number(height) +
                   "\" font-family=\"sans-serif\" font-size=\"11\">");
  write_styles(out);
  // Drawn before everything else, since it would hide whatever came earlier.
  out.write_record("<rect x=\"0\" y=\"0\" width=\"" + number(picture_width) + "\" height=\"" + number(height) +
                   "\" fill=\"white\"/>");
  write_header(out, inputs, cell_totals(inputs, first_year, last_year));
  for (int year = first_year; year <= last_year; ++year)
    write_year(out, inputs, year, grid_top + (year - first_year) * year_height);
  out.write_record("</svg>");
}

}  // namespace obs::report
