// Recognising the control file's common slips.
#include "run/control_hints.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "formats/input_formats.h"
#include "records/ascii_text.h"
#include "records/failures.h"
#include "records/file_names.h"

namespace obs {

namespace {

// Recognises slips in the control file by holding its texts against the file system and the known
// format keywords. The two refuse functions throw RefusedRun with advice and otherwise return
// silently; the others hand back an answer, a hint or a message and leave the stop to their
// caller. The tests for a missing control file, a missing state line and a comment share exists,
// so they agree on what counts as a file.
constexpr std::size_t bytes_looked_at = 64;
constexpr int lowest_usaf_number = 100000;
constexpr int highest_usaf_number = 999999;

bool exists(const std::string& name) {
  std::error_code error;
  // A directory does not count as a file. The error code makes a failed lookup answer false
  // instead of throwing.
  return !name.empty() && std::filesystem::is_regular_file(resolve_input_name(name), error);
}

// A byte-order mark of UTF-16, or the zero bytes of its ASCII characters.
bool looks_like_utf16(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::array<char, bytes_looked_at> bytes{};
  file.read(bytes.data(), bytes.size());
  // A file may be shorter than the array, whose unread rest is zero. Looking past count would make
  // any short text file pass for UTF-16.
  const std::size_t count = static_cast<std::size_t>(file.gcount());
  if (count >= 2) {
    const auto first = static_cast<unsigned char>(bytes[0]);
    const auto second = static_cast<unsigned char>(bytes[1]);
    if ((first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF)) return true;
  }
  for (std::size_t k = 0; k < count; ++k) {
    if (bytes[k] == '\0') return true;
  }
  return false;
}

// A known keyword that ends in this mark stands for every word that begins with the part before
// it.
constexpr std::string_view prefix_mark = "...";
constexpr std::size_t shortest_begun_keyword = 2;  // one letter begins too many keywords

// A known keyword in mixed case, or the whole keywords whose first letters
// the keyword is.
std::optional<std::string> keyword_in_other_case_or_begun(const std::string& word) {
  const std::string upper = ascii_upper(word);
  std::string begun;
  for (const std::string& known : known_format_keywords()) {
    const bool prefix = known.ends_with(prefix_mark);
    const std::string stem = ascii_upper(std::string_view(known).substr(0, known.size() - (prefix ? prefix_mark.size() : 0)));
    // A match in another case returns at once and drops the beginnings gathered so far; those only
    // count when no keyword matches whole.
    if (prefix ? upper.starts_with(stem) : upper == stem) return known + ", in all lower or all upper case";
    if (!prefix && upper.size() >= shortest_begun_keyword && stem.starts_with(upper)) {
      // Several keywords can begin with the same letters, so all of them are offered, joined by "
      // or ".
      begun += (begun.empty() ? "" : " or ") + known;
    }
  }
  if (begun.empty()) return std::nullopt;
  return begun;
}

}  // namespace

void refuse_unreadable_control_file(const std::string& name, const std::string& path) {
  if (!exists(path)) {
    const std::string hidden = name + ".txt";
    if (exists(hidden)) {
      throw RefusedRun("there is no " + name + ", but there is " + resolve_input_name(hidden) +
                       ": Windows hides the extension .txt, so rename the file " + name);
    }
    throw RefusedRun("no " + name + " here; obs2samson --init FILE... writes one from the station's files");
  }
  // Reached only when the file exists; a missing one has already been refused above.
  if (looks_like_utf16(path)) {
    throw RefusedRun(path + " is in UTF-16 (Notepad's 'Unicode'): save it as ANSI or UTF-8 text");
  }
}

void refuse_file_as_state(std::string_view state_record, const std::string& control_name, long line) {
  const std::string text(trim_characters(state_record, " \t"));
  // One or two characters can be a real state, so they are accepted even where a file has that
  // name.
  if (text.size() <= 2 || !exists(text)) return;
  throw RefusedRun(control_name + ", line " + std::to_string(line) + ": the state line seems to be missing: '" + text +
                   "', an input file, was read as the state; the city and the state come on the two lines after "
                   "the control record");
}

bool holds_comment(std::string_view line) {
  const std::size_t hash = line.find('#');
  if (hash == std::string_view::npos) return false;
  // A '#' inside a word, as in "ord#2.gz", belongs to a file name. Only the first '#' of the line
  // decides.
  if (hash != 0 && line[hash - 1] != ' ' && line[hash - 1] != '\t') return false;
  // The line is looked up whole, so an existing file whose name holds a blank and a '#' is not
  // taken for a comment.
  return !exists(std::string(line));
}

std::optional<std::string> closest_format_keyword(std::string_view keyword) {
  const std::string word(trim_right(keyword));
  // The drivers' near misses come first; case and beginnings are tried only when none of them
  // fits.
  if (std::optional<std::string> meant = near_miss_keywords(word)) return meant;
  return keyword_in_other_case_or_begun(word);
}

FreeFormatWriter known_keywords_message() {
  FreeFormatWriter known;
  known.text(" Known format keywords:");
  for (const std::string& keyword : known_format_keywords()) known.text(" " + keyword);
  known.text(" (also upper case)");
  return known;
}

std::optional<std::string> usaf_number_hint(int station_number) {
  // 725300 gets the hint, 94846 does not.
  if (station_number < lowest_usaf_number || station_number > highest_usaf_number) return std::nullopt;
  return "a six-digit number is a USAF number: the station number is the five-digit WBAN number "
         "(obs2samson --init finds it in the files)";
}

}  // namespace obs
