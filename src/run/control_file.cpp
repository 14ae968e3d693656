// Reading the control file and evaluating its keywords.
#include "run/control_file.h"

#include <array>
#include <string_view>

#include "records/failures.h"
#include "records/file_names.h"
#include "records/free_format.h"
#include "run/control_hints.h"

namespace obs {

namespace {

// Turns the first records of the control file into a RunSettings. read_run_settings takes the
// control record, the city and the state in turn from one RecordSource, so its steps must keep the
// file's order; the keywords are evaluated and the cutoff normalised once all three are in. A read
// that fails ends in a ReadFailure with the line and, within the control record, the value's name
// from this table. The table therefore has to stay in the order of the items that
// read_control_record lists.
constexpr std::array<std::string_view, control_value_count> control_value_meanings = {
    "unfilled output file name", "filled output file name", "station number", "time zone",
    "latitude hemisphere",       "latitude degrees",        "latitude minutes", "longitude hemisphere",
    "longitude degrees",         "longitude minutes",       "elevation",        "format keyword",
    "pressure keyword",          "minute cutoff",
};

// Cuts as well as pads: a text longer than length loses its end.
std::string padded(std::string text, std::size_t length) {
  text.resize(length, ' ');
  return text;
}

// A control record that cannot be read, with the value where the read stopped.
[[noreturn]] void fail(ListStatus status, std::size_t item, const RecordSource& control) {
  // Items count from 0 and positions from 1, so a stop at item 3 is reported as control value 4,
  // the time zone.
  const int position = static_cast<int>(item) + 1;
  if (status == ListStatus::end_of_data) {
    throw ReadFailure(ReadErrorKind::end_of_file, control.name(), control.line_number(),
                      control_value_name(position) + " is missing");
  }
  // An output name with a blank or comma, unquoted, moves the station number on by a value.
  const std::string hint = position == 3 ? " (a file name that holds a blank, comma or slash must be quoted)" : "";
  throw ReadFailure(ReadErrorKind::conversion_error, control.name(), control.line_number(),
                    control_value_name(position) + " is not a whole number" + hint);
}

// The next record of the control file, whole.
std::string read_record(RecordSource& control) {
  std::string_view record;
  if (!control.next(record)) {
    // The record that was wanted is the one after the last line read, hence the + 1.
    throw ReadFailure(ReadErrorKind::end_of_file, control.name(), control.line_number() + 1);
  }
  return std::string(record);
}

void read_control_record(RecordSource& control, RunSettings& s) {
  std::string unfilled(130, ' '), filled(130, ' ');
  ListReader reader(control);
  // The numbers of the control record must be numbers: "FORT WORTH" is not a logical.
  reader.set_accept_logicals(false);
  // The values are stored in the order of this list, straight into the settings. Moving an item
  // shifts what the file's values mean and the positions that fail reports.
  ListStatus status = reader.read({
      ListItem::text(unfilled, 130), ListItem::text(filled, 130),
      ListItem::integer(s.station.station_number), ListItem::integer(s.station.time_zone),
      ListItem::text(s.station.latitude_hemisphere, 1), ListItem::integer(s.station.latitude_degrees),
      ListItem::integer(s.station.latitude_minutes), ListItem::text(s.station.longitude_hemisphere, 1),
      ListItem::integer(s.station.longitude_degrees), ListItem::integer(s.station.longitude_minutes),
      ListItem::integer(s.station.elevation), ListItem::text(s.format_keyword, 6),
      ListItem::text(s.pressure_keyword, 6), ListItem::integer(s.minute_cutoff),
  });
  if (status != ListStatus::ok) fail(status, reader.stopped_at(), control);
  // In a failed read stopped_at is the item at fault; here it is kept as the count of values the
  // record gave.
  s.values_given = static_cast<int>(reader.stopped_at());
  s.unfilled_name = trim_name(unfilled);
  s.filled_name = trim_name(filled);
}

}  // namespace

std::string_view control_value_meaning(int position) {
  // The empty text for a position outside 1 to 14 is what control_value_name tests before it adds
  // the parentheses.
  if (position < 1 || position > control_value_count) return "";
  return control_value_meanings[static_cast<std::size_t>(position - 1)];
}

std::string control_value_name(int position) {
  std::string name = "control value " + std::to_string(position);
  if (const std::string_view meaning = control_value_meaning(position); !meaning.empty()) {
    name += " (" + std::string(meaning) + ")";
  }
  return name;
}

PressureKeyword evaluate_pressure_keyword(const std::string& keyword) {
  // Brought to six characters first, so trailing blanks do not matter. Mixed case such as "SubSlp"
  // equals neither spelling and gives other.
  const std::string k = padded(keyword, 6);
  if (k == "subslp" || k == "SUBSLP") return PressureKeyword::subslp;
  if (k == "stnprs" || k == "STNPRS") return PressureKeyword::stnprs;
  if (k == "slpprs" || k == "SLPPRS") return PressureKeyword::slpprs;
  return PressureKeyword::other;
}

int normalise_minute_cutoff(int cutoff) {
  // 60 and -1 become 0 here, and 25 is lifted to 40 by the next test. 0 and 40 to 59 pass both
  // unchanged, so normalising twice does no harm.
  if (cutoff < 0 || cutoff > highest_moving_cutoff) return 0;
  if (cutoff >= 1 && cutoff < lowest_moving_cutoff) return lowest_moving_cutoff;
  return cutoff;
}

std::string insertion_log_name(const std::string& unfilled_name) {
  std::string stem = trim_name(unfilled_name);
  // The last four characters go whatever they are: "ord.dat" gives "ord.msg". The size test keeps
  // the unsigned subtraction from wrapping; a name of four characters or fewer leaves just ".msg".
  stem.resize(stem.size() > 4 ? stem.size() - 4 : 0);
  return stem + ".msg";
}

RunSettings read_run_settings(RecordSource& control) {
  RunSettings s;
  read_control_record(control, s);
  s.station.city = fixed_length(read_record(control), 22);
  const std::string state = read_record(control);
  // Must come before the state is cut to two characters, since the check needs the whole record to
  // recognise a file name. The line number is still that of the state record.
  refuse_file_as_state(state, control.name(), control.line_number());
  s.station.state = fixed_length(state, 2);

  s.format = evaluate_format_keyword(s.format_keyword);
  s.pressure = evaluate_pressure_keyword(s.pressure_keyword);
  s.minute_cutoff = normalise_minute_cutoff(s.minute_cutoff);
  return s;
}

}  // namespace obs
