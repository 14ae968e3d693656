// Reading the control file and evaluating its keywords.
#include "run/control_file.h"

#include "records/failures.h"
#include "records/file_names.h"

namespace obs {

namespace {

std::string padded(std::string text, std::size_t length) {
  text.resize(length, ' ');
  return text;
}

void fail(ListStatus status, const RecordSource& control) {
  ReadErrorKind kind = status == ListStatus::end_of_data ? ReadErrorKind::end_of_file
                                                         : ReadErrorKind::conversion_error;
  throw ReadFailure(kind, control.name(), control.line_number());
}

// A fixed-width text record: its first `length` characters, blank filled.
std::string read_text_record(RecordSource& control, std::size_t length) {
  std::string_view record;
  if (!control.next(record)) {
    throw ReadFailure(ReadErrorKind::end_of_file, control.name(), control.line_number() + 1);
  }
  return fixed_length(record, length);
}

void read_control_record(RecordSource& control, RunSettings& s) {
  std::string unfilled(130, ' '), filled(130, ' ');
  ListReader reader(control);
  // The numbers of the control record must be numbers: "FORT WORTH" is not a logical.
  reader.set_accept_logicals(false);
  ListStatus status = reader.read({
      ListItem::text(unfilled, 130), ListItem::text(filled, 130),
      ListItem::integer(s.station.station_number), ListItem::integer(s.station.time_zone),
      ListItem::text(s.station.latitude_hemisphere, 1), ListItem::integer(s.station.latitude_degrees),
      ListItem::integer(s.station.latitude_minutes), ListItem::text(s.station.longitude_hemisphere, 1),
      ListItem::integer(s.station.longitude_degrees), ListItem::integer(s.station.longitude_minutes),
      ListItem::integer(s.station.elevation), ListItem::text(s.format_keyword, 6),
      ListItem::text(s.pressure_keyword, 6), ListItem::integer(s.minute_cutoff),
  });
  if (status != ListStatus::ok) fail(status, control);
  s.unfilled_name = trim_name(unfilled);
  s.filled_name = trim_name(filled);
}

}  // namespace

FormatSwitches evaluate_format_keyword(const std::string& keyword) {
  const std::string k = padded(keyword, 6);
  const std::string first3 = k.substr(0, 3);
  FormatSwitches sw;
  if (k == "newcsv" || k == "NEWCSV") {
    sw.comma_input = true;
  } else if (k == "oldcsv" || k == "OLDCSV") {
    sw.comma_input = true;
    sw.older_names = true;
  } else if (k == "abbrds" || k == "ABBRDS") {
    sw.abbreviated_input = true;
  } else if (first3 == "csv" || first3 == "CSV") {
    sw.comma_input = true;
  } else if (first3 == "ish" || first3 == "ISH") {
    sw.abbreviated_input = true;
    sw.ish_shift = true;
  }
  return sw;
}

bool evaluate_pressure_keyword(const std::string& keyword) {
  const std::string k = padded(keyword, 6);
  return k == "subslp" || k == "SUBSLP";
}

int normalise_minute_cutoff(int cutoff) {
  if (cutoff < 0 || cutoff > 59) return 0;
  if (cutoff >= 1 && cutoff <= 39) return 40;
  return cutoff;
}

std::string insertion_log_name(const std::string& unfilled_name) {
  std::string stem = trim_name(unfilled_name);
  stem.resize(stem.size() > 4 ? stem.size() - 4 : 0);
  return stem + ".msg";
}

RunSettings read_run_settings(RecordSource& control) {
  RunSettings s;
  read_control_record(control, s);
  s.station.city = read_text_record(control, 22);
  s.station.state = read_text_record(control, 2);

  const FormatSwitches sw = evaluate_format_keyword(s.format_keyword);
  s.comma_input = sw.comma_input;
  s.abbreviated_input = sw.abbreviated_input;
  s.ish_shift = sw.ish_shift;
  s.name_set = sw.older_names ? NameSet::older : NameSet::newer;
  s.sea_level_switch = evaluate_pressure_keyword(s.pressure_keyword);
  s.minute_cutoff = normalise_minute_cutoff(s.minute_cutoff);
  return s;
}

bool InputList::next(std::string& name) {
  // A line that cannot be read as a name ends the list like the end of the file.
  if (reader_.read({ListItem::text(value_, 130)}) != ListStatus::ok) return false;
  name = trim_name(value_);
  return true;
}

}  // namespace obs
