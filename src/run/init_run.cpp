// Writing FILELIST.INP from the files: each value from the options, else from
// what the files say, else refused with the option that gives it.
#include "run/init_run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "formats/input_formats.h"
#include "records/decimal_text.h"
#include "records/failures.h"
#include "records/file_names.h"
#include "records/record_io.h"
#include "run/control_checks.h"
#include "run/control_file.h"
#include "run/cutoff_choice.h"
#include "run/degrees_minutes.h"
#include "run/count_text.h"
#include "run/init_checks.h"
#include "run/output_files.h"
#include "run/pressure_survey.h"
#include "run/run_lock.h"
#include "run/run_plan.h"
#include "run/station_list.h"
#include "run/station_checks.h"
#include "run/station_survey.h"

namespace obs {

namespace {

// Surveys the named files, settles each value of the control record and writes the control file
// from them. run_init holds the folder lock while surveyed_files, check_one_station and draft_from
// build one Draft, which control_lines turns into the file's text and source_lines into the report
// on the console. The steps of draft_from depend on each other: the station gives the name stem
// that the city fallback and the output names use, and the pressure count needs the elevation and
// format already drafted. A refusal from any depth is thrown as RefusedRun and caught in run_init,
// before the control file is touched.
constexpr std::size_t city_length = 22;
constexpr std::size_t state_length = 2;
// Written when neither --state, the files nor the station list gives a state.
constexpr std::string_view no_state = "XX";
constexpr std::string_view station_pressure_keyword = "stnprs";
constexpr std::string_view sea_level_pressure_keyword = "slpprs";
// Both limits are inclusive: take_position refuses only a greater magnitude, so 90 and -180 pass.
constexpr float highest_latitude = 90.0f;
constexpr float highest_longitude = 180.0f;
constexpr int unknown_station = 99999;  // a station number AERMET does not list
// Equal to unknown_station, so --station 99999 is within the range and accepted.
constexpr int highest_station = 99999;

// A value of the control record and where it came from.
struct Sourced {
  // The text exactly as it goes into the control record, already padded or cut.
  std::string value;
  // Printed after the value by source_lines; it never reaches the control file.
  std::string source;
};

// Filled in steps by draft_from, where later steps read what earlier ones left: take_pressure
// reads the elevation and format, take_names_and_files the name stem.
struct Draft {
  std::string name_stem;  // the files' station number, which names the outputs
  std::string unfilled, filled;
  Sourced station, time_zone, latitude, longitude, elevation, format, pressure, cutoff, city, state;
  std::vector<std::string> files;
  // Whole diagnostic lines, held back until the control file is in place.
  std::vector<std::string> warnings;
};

// Never returns, so the code after a refusing check may rely on what was checked, as take_station
// does when it dereferences the number.
[[noreturn]] void refuse(const std::string& reason) { throw RefusedRun(reason); }

// Gives one survey for each name, in calendar order. The callers after it read surveys.front(), so
// options.files must hold at least one name.
std::vector<FileSurvey> surveyed_files(const InitOptions& options) {
  std::vector<FileSurvey> surveys;
  for (const std::string& name : options.files) {
    FileSurvey survey = survey_input_file(name, resolve_input_name(name), SurveyDepth{0, true});
    // The reason in unread_layout goes first, as it says more than the general refusal below.
    if (survey.format.driver == nullptr && !survey.unread_layout.empty()) refuse(name + ": " + survey.unread_layout);
    if (survey.format.driver == nullptr) {
      refuse(name + ": not a file obs2samson reads (" + files_read() + ")");
    }
    // A change of station inside one file is refused here; a difference between files is left to
    // check_one_station.
    if (!survey.station_change.empty()) {
      refuse("the records of " + name + " change station " + survey.station_change +
             ": FILELIST.INP is for one station, so list each station's files in a folder of its own");
    }
    surveys.push_back(std::move(survey));
  }
  // Puts the earliest file in front, and the draft takes its station, time zone and name from that
  // one. The sort is stable, so files with the same first time keep the order of the command line.
  std::stable_sort(surveys.begin(), surveys.end(),
                   [](const FileSurvey& a, const FileSurvey& b) { return a.first_time < b.first_time; });
  return surveys;
}

// Comparing each file with the first is enough for all to agree. The first is also compared with
// itself, which passes.
void check_one_station(const std::vector<FileSurvey>& surveys) {
  const FileSurvey& first = surveys.front();
  for (const FileSurvey& other : surveys) {
    // The control record has one field for the format, so two spellings could not both be written.
    if (other.format.keyword->spelling != first.format.keyword->spelling) {
      refuse(first.name + " is " + std::string(first.files()) + " and " + other.name + " " +
             std::string(other.files()) + ": FILELIST.INP reads one format");
    }
    // Two files without a station number compare equal here; take_station then refuses them.
    if (station_number_of(other) != station_number_of(first)) {
      refuse(first.name + " is of station " + station_text(first) + " and " + other.name + " of station " +
             station_text(other) + ": FILELIST.INP is for one station, so list each station's files in a folder of its own");
    }
  }
}

// "station USW00094846 of NOAA's station list".
std::string listed_source(const ListedStation& listed) { return "station " + listed.id + " of NOAA's station list"; }

// What AERMET does with the station number of the SAMSON header.
std::string aermet_note(int station) {
  if (station == unknown_station) {
    return "; AERMET lists no station 99999, so it keeps the sky cover of every hour (user guide, section 14.2)";
  }
  return "; AERMET sets the sky cover missing in every hour after the ASOS commission date of a station number it "
         "lists (I41 lines): --station 99999 keeps it (user guide, section 14.2)";
}

// The station number: --station, else the files'. The output names keep the files'.
void take_station(const InitOptions& options, const FileSurvey& first, Draft& draft) {
  // Needed even when --station is given, because the output names are built from the files' own
  // number.
  const std::optional<int> number = station_number_of(first);
  if (!number) refuse(first.name + " names no station number");
  // Set before the option is looked at: with files of station 94846 and --station 99999, the
  // record says 99999 while the output names start with 94846.
  draft.name_stem = std::to_string(*number);
  if (options.station) {
    if (*options.station < 0 || *options.station > highest_station) {
      refuse("--station " + std::to_string(*options.station) + " is not a station number (0 to 99999)");
    }
    draft.station = {std::to_string(*options.station), "--station" + aermet_note(*options.station)};
    return;
  }
  draft.station.value = draft.name_stem;
  draft.station.source = (first.has_wban()
                              ? "the WBAN number of " + first.name
                              : "the last five digits of the USAF number " + first.usaf + " of " + first.name +
                                    ", which has no WBAN number") +
                         aermet_note(*number);
}

// The values neither the options nor the files give: the options that give
// them and why the files do not, for one refusal that names them all.
struct MissingValues {
  // Not parallel to reasons: one add can bring three options with a single reason.
  std::vector<std::string> options;
  std::vector<std::string> reasons;
  bool position = false;  // --lat, --lon or --elev among them

  void add(std::vector<std::string> names, std::string reason) {
    options.insert(options.end(), names.begin(), names.end());
    reasons.push_back(std::move(reason));
  }
  // Needs an earlier add, since it reads the front of both lists; draft_from calls it only when
  // options is not empty.
  [[noreturn]] void refuse_all() const {
    std::string text = "give " + options.front();
    // Commas between the names and "and" before the last: --tz, --lat and --lon become "give --tz,
    // --lat and --lon".
    for (std::size_t k = 1; k < options.size(); ++k) text += (k + 1 == options.size() ? " and " : ", ") + options[k];
    text += ": " + reasons.front();
    for (std::size_t k = 1; k < reasons.size(); ++k) text += "; " + reasons[k];
    if (position) text += " (decimal degrees, negative for S and W; metres)";
    refuse(text);
  }
};

// The position from the options where given, else from the first file that holds one.
void take_position(const InitOptions& options, const std::vector<FileSurvey>& surveys, Draft& draft,
                   MissingValues& missing) {
  // Starting from the options makes them win: the loop below fills only what is still empty.
  std::optional<float> latitude = options.latitude;
  std::optional<float> longitude = options.longitude;
  std::optional<float> elevation = options.elevation;
  std::string file_source;
  std::string elevation_source = "the files";
  for (const FileSurvey& survey : surveys) {
    // Latitude and longitude are taken as a pair from one survey, and only when neither was given.
    // With --lat alone the longitude stays empty, and --lon is asked for.
    if (!latitude && !longitude && survey.has_position()) {
      latitude = survey.latitude;
      longitude = survey.longitude;
      file_source = survey.name;
    }
    // Searched apart from the position, so the elevation may come from a different survey.
    if (!elevation && survey.elevation) {
      elevation = survey.elevation;
      // surveyed_files refuses a file without a driver, so this test picks out the station list's
      // entry, which list_entry builds without one.
      if (survey.format.driver == nullptr) elevation_source = "the elevation of " + survey.name;
    }
  }
  std::vector<std::string> absent;
  if (!latitude) absent.emplace_back("--lat");
  if (!longitude) absent.emplace_back("--lon");
  if (!elevation) absent.emplace_back("--elev");
  if (!absent.empty()) {
    missing.position = true;
    missing.add(absent, surveys.front().name + " holds no position (" +
                            std::string(surveys.front().files()) + ")");
    // The position fields of the draft stay empty, which is harmless only because draft_from
    // refuses before anything reads them.
    return;
  }
  if (std::fabs(*latitude) > highest_latitude) refuse("--lat " + decimal_text(*latitude, 3) + " is not -90 to 90");
  if (std::fabs(*longitude) > highest_longitude) refuse("--lon " + decimal_text(*longitude, 3) + " is not -180 to 180");
  const DegreesMinutes lat = latitude_of(*latitude);
  const DegreesMinutes lon = longitude_of(*longitude);
  // Checked before it is rounded: a value far out of range has no whole number of metres.
  const float half_metre = 0.5f;
  // The half metre matches the rounding below: 9999.4 passes and becomes 9999, while 9999.5 would
  // round to 10000 and is refused. The negated form also refuses a NaN, for which both comparisons
  // are false.
  if (!(*elevation > static_cast<float>(lowest_elevation) - half_metre &&
        *elevation < static_cast<float>(highest_elevation) + half_metre)) {
    refuse("the elevation " + decimal_text(*elevation, 0) + " m does not fit the station header (-999 to 9999 metres)");
  }
  const int metres = static_cast<int>(std::lround(*elevation));
  // Testing the latitude alone is enough: past the check for absent values, both come from the
  // options or both from one survey.
  const std::string from = options.latitude ? "--lat and --lon" : "the position of " + file_source;
  // Hemisphere, degrees and minutes are separate fields of the record. The source text shows the
  // unrounded degrees, since the written value is only good to the minute.
  draft.latitude = {std::string(1, lat.hemisphere) + " " + padded_number(lat.degrees, 2) + " " + padded_number(lat.minutes, 2),
                    decimal_text(*latitude, 4) + ", " + from + ", rounded to the minute"};
  draft.longitude = {std::string(1, lon.hemisphere) + " " + padded_number(lon.degrees, 3) + " " + padded_number(lon.minutes, 2),
                     decimal_text(*longitude, 4) + ", " + from + ", rounded to the minute"};
  // A negative value is written without padding; four characters hold it down to -999.
  draft.elevation = {metres < 0 ? std::to_string(metres) : padded_number(metres, 4),
                     decimal_text(*elevation, 1) + " m, " +
                         (options.elevation ? std::string("--elev") : elevation_source) + ", rounded to whole metres"};
}

void take_time_zone(const InitOptions& options, const std::vector<FileSurvey>& surveys, Draft& draft,
                    MissingValues& missing) {
  if (options.time_zone) {
    if (*options.time_zone < westmost_time_zone || *options.time_zone > eastmost_time_zone) {
      refuse("--tz " + std::to_string(*options.time_zone) + " is not a time zone (whole hours from -12 to +14)");
    }
    draft.time_zone = {std::to_string(*options.time_zone), "--tz"};
    return;
  }
  const FileSurvey& first = surveys.front();
  // Only the earliest file is asked; a zone shown by a later file is not used.
  if (first.shown_time_zone) {
    const ShownTimeZone& shown = *first.shown_time_zone;
    draft.time_zone = {std::to_string(shown.hours), "the " + std::string(shown.utc_times) + " in " +
                                                        std::string(shown.utc_column) + " against " +
                                                        std::string(shown.local_column) + " in " + first.name +
                                                        ", as most of its " + std::to_string(shown.records) + " " +
                                                        std::string(shown.records_name) + " give it"};
    return;
  }
  // Recorded rather than refused at once, so that a missing position can be named in the same
  // refusal.
  missing.add({"--tz"}, first.no_time_zone);
}

// "LINCOLN AIRPORT, NE US": the city before the last comma, the state after it.
// City and state from the files' name, else from NOAA's station list.
void take_city_and_state(const InitOptions& options, const FileSurvey& first, const std::optional<ListedStation>& listed,
                         Draft& draft) {
  std::string city;
  std::string state;
  std::string source;
  const std::string& name = first.station_name;
  const std::size_t comma = name.rfind(',');
  if (comma != std::string::npos) {
    city = name.substr(0, comma);
    // Skips the blanks after the comma and takes two characters, so ", NE US" gives NE. With only
    // blanks after the comma the state stays empty and the station list may fill it.
    const std::size_t letters = name.find_first_not_of(' ', comma + 1);
    if (letters != std::string::npos) state = name.substr(letters, state_length);
    source = "the NAME of " + first.name;
  } else if (!name.empty()) {
    city = name;
    source = "the Station Location of " + first.name;
  } else if (listed) {
    // The list's name counts only when the file has no station name at all.
    city = listed->name;
    source = listed_source(*listed);
  }
  // Kept apart from the city's source, as the city can come from the file while the state comes
  // from the list.
  std::string state_source = source;
  if (state.empty() && listed) {
    state = listed->state;
    state_source = listed_source(*listed);
  }
  if (options.city) {
    draft.city = {*options.city, "--city"};
  } else if (!city.empty()) {
    draft.city = {city, source};
  } else {
    // Also reached when the name begins with its comma, which leaves no city before it. The stem
    // is the files' number, even under --station.
    draft.city = {draft.name_stem, "the station number: " + first.name + " names no city (give --city)"};
  }
  if (options.state) {
    draft.state = {*options.state, "--state"};
  } else if (!state.empty()) {
    draft.state = {state, state_source};
  } else {
    draft.state = {std::string(no_state), first.name + " names no state (give --state)"};
  }
  // Done after the choice, so that text from --city is cut as well as a name from the files. 22
  // characters still fit whole.
  if (draft.city.value.size() > city_length) {
    draft.city.source += ", cut to " + std::to_string(city_length) + " characters";
    draft.city.value.resize(city_length);
  }
  // Only text from --state or the list can be longer here, since substr already limited the files'
  // state.
  if (draft.state.value.size() > state_length) draft.state.value.resize(state_length);
}

void take_cutoff(const InitOptions& options, const std::vector<FileSurvey>& surveys, Draft& draft) {
  if (options.cutoff) {
    // A cutoff is valid when normalising leaves it unchanged, so the rule itself stays in one
    // function.
    if (normalise_minute_cutoff(*options.cutoff) != *options.cutoff) {
      refuse("--cutoff " + std::to_string(*options.cutoff) + " is not a minute cutoff (0 or 40 to 59)");
    }
    draft.cutoff = {std::to_string(*options.cutoff), "--cutoff"};
    return;
  }
  ReportMinutes reports;  // the files in calendar order
  for (const FileSurvey& survey : surveys) reports.add_later(survey.report_minutes);
  const int cutoff = best_cutoff(reports);
  const long routine = reports.routine_hours(cutoff);
  // Worked out only when the best cutoff gives no hour a routine report; otherwise it stays at its
  // default and goes unused.
  const CutoffOfAnyReport any = routine > 0 ? CutoffOfAnyReport{} : cutoff_of_any_report(reports);
  // When no hour gets any report either, the choice of best_cutoff stands and its source text says
  // 0 hours.
  if (routine > 0 || any.hours == 0) {
    draft.cutoff = {std::to_string(cutoff), "gives " + std::to_string(routine) +
                                                " hours a routine report, the most of 0 and 40 to 59 (within one in a thousand, the larger cutoff)"};
    return;
  }
  // No report is a routine one: the cutoff by the hours that get any report.
  if (any.cutoff == 0) {
    draft.cutoff = {"0", "no report is a routine one (a METAR), and no report is at minutes 40 to 59 more than at 00: "
                         "cutoff 0 takes the hourly reports at minute 00"};
    return;
  }
  draft.cutoff = {std::to_string(any.cutoff), "no report is a routine one (a METAR); it gives " +
                                                  grouped_count_of(any.hours, "hour") +
                                                  " a report, the most of 0 and 40 to 59"};
}

// Relies on the timestamp beginning with a four-digit year, which also lets years be compared as
// text.
std::string year_of(const std::string& timestamp) { return timestamp.substr(0, 4); }

void take_names_and_files(const std::vector<FileSurvey>& surveys, Draft& draft) {
  const std::string first_year = year_of(surveys.front().first_time);
  std::string last_year = first_year;
  // Searched over all files: the order is by first record, so an early file may end after the last
  // one does.
  for (const FileSurvey& survey : surveys) last_year = std::max(last_year, year_of(survey.last_time));
  // Records of 2020 alone give "94846-2020"; records from 2019 to 2021 give "94846-2019-2021".
  const std::string stem = draft.name_stem + "-" + first_year + (last_year != first_year ? "-" + last_year : "");
  draft.unfilled = stem + "-unfilled.sam";
  draft.filled = stem + "-filled.sam";
  for (const FileSurvey& survey : surveys) {
    draft.files.push_back(survey.name);
    // Such a file is still listed in the control file; the draft only gains a warning.
    if (!survey.not_as_a_run_reads.empty()) {
      draft.warnings.push_back("obs2samson: warning: " + survey.name + " is " + std::string(survey.files()) + ", but " +
                               survey.not_as_a_run_reads +
                               ": a run reads none of its lines until they are put back (user guide, section 11)");
    }
  }
  // True only when the records span the turn of the century: 1999 to 2000 warns, 2000 to 2001 does
  // not.
  if (first_year < "2000" && last_year >= "2000") draft.warnings.push_back(century_warning());
}

std::string reports_text(long count, long reports) {
  return grouped_digits(count) + " of the " + grouped_digits(reports) + " reports";
}

// The station pressure, which AERMET reads, where most reports hold it; else
// the sea-level pressure where more reports hold that; else the station
// pressure, with a warning where no report holds either.
// Of the station pressures counted, those a report with only the altimeter setting gives.
std::string altimeter_text(const PressureCounts& counts) {
  // Empty when there are none, so callers can append the result without a test.
  if (counts.from_altimeter == 0) return "";
  return " (" + grouped_digits(counts.from_altimeter) +
         " of them only the altimeter setting, of which the station pressure at the elevation is computed)";
}

void take_pressure(const std::vector<FileSurvey>& surveys, Draft& draft) {
  PressureCounts counts;
  // Parsed back from the drafted text, so the pressures are counted at the elevation the control
  // file will state: 358.6 m counts as 359. take_position must have run before.
  const float elevation = decimal_float(draft.elevation.value).value_or(0.0f);  // the whole metres written
  for (const FileSurvey& survey : surveys) {
    // Summed over all files, so the majority below is of all reports together and not file by
    // file.
    counts += count_pressures(resolve_input_name(survey.name), draft.format.value, elevation);
  }
  const std::string station = std::string(station_pressure_keyword);
  // More than half, without division: 51 of 100 passes and 50 does not. With no reports at all, 0
  // > 0 is false and the later cases decide.
  if (2 * counts.station > counts.reports) {
    draft.pressure = {station, "the station pressure, which AERMET uses: " + reports_text(counts.station, counts.reports) +
                                   " hold one" + altimeter_text(counts)};
    return;
  }
  // Station pressure is in at most half of the reports here. A tie, such as 40 to 40, goes on to
  // the station pressure below.
  if (counts.sea_level > counts.station) {
    draft.pressure = {std::string(sea_level_pressure_keyword),
                      "the sea-level pressure: " + reports_text(counts.sea_level, counts.reports) +
                          " hold one and only " + grouped_digits(counts.station) +
                          " a station pressure; AERMET reads the column as station pressure (user guide, section 14.2)"};
    return;
  }
  if (counts.station > 0) {
    draft.pressure = {station, "the station pressure, which AERMET uses: " + reports_text(counts.station, counts.reports) +
                                   " hold one" + altimeter_text(counts) + ", no more the sea-level pressure"};
    return;
  }
  // Both counts are zero here: the station count failed the test above, and the sea-level count is
  // not greater than it.
  draft.pressure = {station, "the station pressure, which AERMET uses, but no report of the files holds a pressure"};
  draft.warnings.push_back("obs2samson: warning: no report of the files holds a station or sea-level pressure: the "
                           "pressure column will be missing (9999), and AERMET estimates the station pressure from the "
                           "elevation");
}

// Options that contradict the files are refused, all in one line, unless
// --force-values keeps them.
void check_options_against_files(const InitOptions& options, const std::vector<FileSurvey>& surveys) {
  if (options.force_values) return;
  const std::vector<std::string> found = option_contradictions(options, surveys);
  if (found.empty()) return;
  std::string text = found.front();
  for (std::size_t k = 1; k < found.size(); ++k) text += "; " + found[k];
  refuse(text + "; --force-values keeps the values given");
}

// The station list's entry as a survey after the files': its position and
// elevation count where the files hold none.
FileSurvey list_entry(const ListedStation& listed) {
  // The format is left at its default, by which take_position tells this entry from a file. The
  // name is a phrase that reads well after "the position of".
  FileSurvey entry;
  entry.name = listed_source(listed);
  entry.latitude = listed.latitude;
  entry.longitude = listed.longitude;
  entry.elevation = listed.elevation;
  return entry;
}

Draft draft_from(const InitOptions& options, const std::vector<FileSurvey>& surveys) {
  Draft draft;
  const FileSurvey& first = surveys.front();
  take_station(options, first, draft);
  const std::optional<ListedStation> listed = listed_station(first);
  // The list's entry goes last, so a file's position wins over it. Only the position and the
  // contradiction check see this copy; the entry has no records, so pressure, cutoff and names use
  // the files alone.
  std::vector<FileSurvey> with_list = surveys;
  if (listed) with_list.push_back(list_entry(*listed));
  MissingValues missing;
  take_time_zone(options, surveys, draft, missing);
  take_position(options, with_list, draft, missing);
  // Comes after both steps that may add to it, and before take_pressure, which needs a drafted
  // elevation.
  if (!missing.options.empty()) missing.refuse_all();
  check_options_against_files(options, with_list);
  // Must be set before take_pressure, which passes the keyword to count_pressures.
  draft.format = {std::string(first.format.keyword->spelling),
                  std::string(first.files()) + ", from the content of " + first.name};
  take_pressure(surveys, draft);
  take_cutoff(options, surveys, draft);
  take_city_and_state(options, first, listed, draft);
  take_names_and_files(surveys, draft);
  return draft;
}

// The first record holds ten values separated by blanks, in a fixed order. City and state follow
// on a line each, because the input list starts after the state record.
std::vector<std::string> control_lines(const Draft& d) {
  std::vector<std::string> lines = {
      d.unfilled + " " + d.filled + " " + d.station.value + " " + d.time_zone.value + " " + d.latitude.value + " " +
          d.longitude.value + " " + d.elevation.value + " " + d.format.value + " " + d.pressure.value + " " + d.cutoff.value,
      d.city.value,
      d.state.value,
  };
  lines.insert(lines.end(), d.files.begin(), d.files.end());
  return lines;
}

std::vector<std::string> source_lines(const Draft& d) {
  // The pointers refer into d and are used only during this call.
  const std::vector<std::pair<std::string, const Sourced*>> values = {
      {"station number", &d.station}, {"time zone", &d.time_zone},     {"latitude", &d.latitude},
      {"longitude", &d.longitude},    {"elevation", &d.elevation},     {"format keyword", &d.format},
      {"pressure keyword", &d.pressure}, {"minute cutoff", &d.cutoff}, {"city", &d.city},
      {"state", &d.state},
  };
  std::vector<std::string> lines;
  // Two more for the fixed lines on output and input files.
  lines.reserve(values.size() + 2);
  for (const auto& [meaning, sourced] : values) lines.push_back("  " + meaning + " " + sourced->value + ": " + sourced->source);
  lines.push_back("  output files: the station number and the years of the records");
  lines.push_back("  input files: in calendar order of their first record");
  return lines;
}

// Called before the survey, so an existing control file is refused without any input being read.
void refuse_existing_control_file(const InitOptions& options) {
  if (options.force) return;
  const std::string path = resolve_input_name(control_file_name);
  if (std::filesystem::exists(path)) refuse(path + " is there already: --init replaces it only with --force");
}

// Written whole: an earlier FILELIST.INP stays as it was unless every line
// of the new one was written.
void write_control_file(const std::vector<std::string>& lines) {
  remove_partial_files({control_file_name});
  ReplacingOutput control(control_file_name);
  for (const std::string& line : lines) control.sink().write_record(line);
  control.put_in_place();
}

}  // namespace

int run_init(const InitOptions& options, const ConsoleStreams& streams) {
  try {
    // Held to the end of the try block, so the check for an existing control file and its
    // replacement happen under the same lock.
    const FolderLock lock = lock_working_folder();
    refuse_existing_control_file(options);
    const std::vector<FileSurvey> surveys = surveyed_files(options);
    check_one_station(surveys);
    const Draft draft = draft_from(options, surveys);
    const std::vector<std::string> lines = control_lines(draft);
    write_control_file(lines);
    std::string text = std::string("obs2samson: wrote ") + control_file_name + ":\n";
    for (const std::string& line : lines) text += line + "\n";
    text += "where the values came from:\n";
    for (const std::string& line : source_lines(draft)) text += line + "\n";
    // Reached only once the file is in place, so "wrote" is not printed for a refused run.
    std::fputs(text.c_str(), streams.console);
    // Warnings go to the diagnostics stream and leave the status normal.
    for (const std::string& line : draft.warnings) std::fprintf(streams.diagnostics, "%s\n", line.c_str());
    return exit_normal;
  } catch (const RefusedRun& refusal) {
    // Each of these handlers prints one line and falls through to the failure status. Other
    // exceptions pass on, such as std::bad_alloc, which main turns into the same status.
    std::fprintf(streams.diagnostics, "%s\n", diagnostic(refusal).c_str());
  } catch (const ReadFailure& failure) {
    std::fprintf(streams.diagnostics, "%s\n", diagnostic(failure).c_str());
  } catch (const WriteFailure& failure) {
    std::fprintf(streams.diagnostics, "%s\n", diagnostic(failure).c_str());
  }
  return exit_failed_io;
}

}  // namespace obs
