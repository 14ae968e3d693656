// Drawing the heat map. Every hour of the period is one <rect class="hour ...">
// with a tooltip; hours of the first and last day outside the period are left
// empty.
#include "report/heat_map_svg.h"

#include <array>
#include <cstdio>

#include "report/hour_state.h"
#include "report/report_calendar.h"

namespace obs::report {

namespace {

constexpr int cell_width = 22;
constexpr int cell_height = 14;
constexpr int grid_left = 120;
constexpr int grid_top = 118;
constexpr int month_gap = 8;  // extra space before the first day of a month
constexpr int picture_width = grid_left + 24 * cell_width + 30;

struct StateStyle {
  HourState state;
  const char* name;    // class name
  const char* colour;
  const char* legend;
};
constexpr std::array<StateStyle, 3> styles{{
    {HourState::missing, "missing", "#c0392b", "missing (not filled)"},
    {HourState::filled, "filled", "#f5b041", "filled in pass 2"},
    {HourState::complete, "complete", "#dde8dd", "complete before filling"},
}};

const StateStyle& style_of(HourState state) { return styles[static_cast<std::size_t>(state)]; }

std::string number(int value) { return std::to_string(value); }

std::string text_element(int x, int y, const std::string& text, const std::string& attributes = "") {
  return "<text x=\"" + number(x) + "\" y=\"" + number(y) + "\"" + attributes + ">" + xml_escaped(text) + "</text>";
}

// The y of each day's row: days counted from the first day, with a gap
// before each new month.
class RowPositions {
 public:
  int next_row(const CalendarHour& day, bool first) {
    if (!first && day.day == 1) y_ += month_gap;
    int row = y_;
    y_ += cell_height;
    return row;
  }
  int end() const { return y_; }

 private:
  int y_ = grid_top;
};

void write_header(RecordSink& out, const ReportInputs& inputs, const std::array<long, 3>& totals) {
  const StationHeader& station = inputs.unfilled.station;
  std::string title = "Station " + (station.station_number ? std::to_string(*station.station_number) : "") + " " +
                      station.city + " " + station.state;
  out.write_record(text_element(12, 24, title, " font-size=\"16\" font-weight=\"bold\""));
  std::string files = "Unfilled file: " + inputs.unfilled.name + "; " +
                      (inputs.filled ? "filled file: " + inputs.filled->name : std::string("no filled file"));
  out.write_record(text_element(12, 42, files));
  out.write_record(text_element(
      12, 58, "An hour is complete when wind direction, wind speed, temperature and sky cover are valid."));
  for (std::size_t i = 0; i < styles.size(); ++i) {
    int x = 12 + static_cast<int>(i) * 200;
    out.write_record("<rect class=\"legend " + std::string(styles[i].name) + "\" x=\"" + number(x) +
                     "\" y=\"68\" width=\"16\" height=\"12\" fill=\"" + styles[i].colour + "\" stroke=\"#888\"/>");
    out.write_record(text_element(x + 22, 79, std::string(styles[i].legend) + ": " + std::to_string(totals[i])));
  }
  out.write_record(text_element(12, 96,
                                std::string(variable_direction_note) + " Variable hours before filling: " +
                                    std::to_string(inputs.unfilled_hours.variable_direction_hours()) + "."));
  for (int hour = 1; hour <= 24; ++hour)
    out.write_record(text_element(grid_left + (hour - 1) * cell_width + cell_width / 2, grid_top - 8, number(hour),
                                  " text-anchor=\"middle\""));
  out.write_record(text_element(grid_left - 8, grid_top - 8, "day / hour", " text-anchor=\"end\""));
}

std::string hour_cell(const ReportInputs& inputs, long hour, int x, int y) {
  HourState state = hour_state(inputs, hour);
  const StateStyle& style = style_of(state);
  std::string tip = date_hour_text(calendar_hour(hour)) + ": ";
  if (state == HourState::complete) tip += "complete";
  else if (state == HourState::filled) tip += "filled";
  else tip += inputs.unfilled_hours.at(hour).present ? "missing " + lacking_elements(inputs, hour) : "no data line";
  return "<rect class=\"hour " + std::string(style.name) + "\" x=\"" + number(x) + "\" y=\"" + number(y) +
         "\" width=\"" + number(cell_width - 1) + "\" height=\"" + number(cell_height - 1) + "\" fill=\"" +
         style.colour + "\"><title>" + xml_escaped(tip) + "</title></rect>";
}

std::array<long, 3> state_totals(const ReportInputs& inputs) {
  std::array<long, 3> totals{};
  const HourGrid& hours = inputs.unfilled_hours;
  for (long hour = hours.first_hour(); hour <= hours.last_hour(); ++hour)
    ++totals[static_cast<std::size_t>(hour_state(inputs, hour))];
  return totals;
}

}  // namespace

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

void write_heat_map(RecordSink& out, const ReportInputs& inputs) {
  const HourGrid& hours = inputs.unfilled_hours;
  long first_day = hours.first_hour() / 24;
  long last_day = hours.last_hour() / 24;
  // The height is known only after the rows; months add their gaps.
  RowPositions positions;
  for (long day = first_day; day <= last_day; ++day) positions.next_row(calendar_hour(day * 24), day == first_day);
  int height = positions.end() + 20;

  out.write_record("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  out.write_record("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(picture_width) + "\" height=\"" +
                   number(height) + "\" viewBox=\"0 0 " + number(picture_width) + " " + number(height) +
                   "\" font-family=\"sans-serif\" font-size=\"11\">");
  out.write_record("<rect x=\"0\" y=\"0\" width=\"" + number(picture_width) + "\" height=\"" + number(height) +
                   "\" fill=\"white\"/>");
  write_header(out, inputs, state_totals(inputs));
  RowPositions rows;
  for (long day = first_day; day <= last_day; ++day) {
    CalendarHour date = calendar_hour(day * 24);
    int y = rows.next_row(date, day == first_day);
    std::string weight = date.day == 1 || day == first_day ? " font-weight=\"bold\"" : "";
    out.write_record(text_element(grid_left - 8, y + cell_height - 3, date_text(date), " text-anchor=\"end\"" + weight));
    for (long hour = day * 24; hour < day * 24 + 24; ++hour) {
      if (!hours.contains(hour)) continue;
      out.write_record(hour_cell(inputs, hour, grid_left + static_cast<int>(hour - day * 24) * cell_width, y));
    }
  }
  out.write_record("</svg>");
}

}  // namespace obs::report
