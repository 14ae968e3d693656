// Whole runs: every folder of tests/fixtures is one case. Its input/ files are
// copied into a fresh folder, the program runs there with the arguments of
// input/.args and standard input from input/.stdin (each when present; the
// input then ends), and every file of expected/ must
// match byte for byte: the files the run leaves, plus .status (exit status),
// .stdout and .stderr. No file other than the inputs and the expected ones may
// appear. An expected line that reads {known format keywords} stands for the
// records that list the registry's keywords (known_keywords.h), with its line end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "run/known_keywords.h"
#include "test_support.h"

namespace obs::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> fixture_cases() {
  std::vector<std::string> cases;
  if (!fs::exists(fixture_dir())) return cases;
  for (const auto& entry : fs::directory_iterator(fixture_dir())) {
    if (entry.is_directory() && fs::exists(entry.path() / "expected")) {
      cases.push_back(entry.path().filename().string());
    }
  }
  std::sort(cases.begin(), cases.end());
  return cases;
}

std::set<std::string> file_names(const fs::path& dir) {
  std::set<std::string> names;
  if (!fs::exists(dir)) return names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// The expected text with its {known format keywords} lines put in.
std::string with_known_keywords(const std::string& text) {
  constexpr std::string_view placeholder = "{known format keywords}";
  std::string result;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string_view line = std::string_view(text).substr(start, end - start);
    if (line.starts_with(placeholder)) {
      result += known_keyword_lines("", line.substr(placeholder.size()));
    } else {
      result += line;
    }
    start = end;
  }
  return result;
}

std::string optional_file(const fs::path& path) { return fs::exists(path) ? read_file(path) : ""; }
std::string expected_file(const fs::path& path) { return with_known_keywords(optional_file(path)); }

// The one line of input/.args without its line end.
std::string arguments(const fs::path& input_dir) {
  std::string line = optional_file(input_dir / ".args");
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

class WholeRun : public ::testing::TestWithParam<std::string> {};

TEST_P(WholeRun, LeavesExactlyTheExpectedFiles) {
  const fs::path case_dir = fixture_dir() / GetParam();
  const fs::path input_dir = case_dir / "input";
  const fs::path expected_dir = case_dir / "expected";
  TempDir work;
  std::set<std::string> allowed;
  for (const std::string& name : file_names(input_dir)) {
    if (name == ".stdin" || name == ".args") continue;
    fs::copy(input_dir / name, work / name, fs::copy_options::recursive);
    allowed.insert(name);
  }

  const RunResult result = run_program(work.path(), optional_file(input_dir / ".stdin"), arguments(input_dir));

  EXPECT_EQ(std::to_string(result.status) + "\n", optional_file(expected_dir / ".status"));
  EXPECT_EQ(result.out, expected_file(expected_dir / ".stdout")) << "standard output";
  EXPECT_EQ(result.err, expected_file(expected_dir / ".stderr")) << "standard error";
  for (const std::string& name : file_names(expected_dir)) {
    if (name.front() == '.') continue;
    allowed.insert(name);
    ASSERT_TRUE(fs::exists(work / name)) << name << " was not written";
    EXPECT_EQ(read_file(work / name), expected_file(expected_dir / name)) << name;
  }
  for (const std::string& name : file_names(work.path())) {
    EXPECT_TRUE(allowed.count(name)) << "unexpected file " << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, WholeRun, ::testing::ValuesIn(fixture_cases()),
                         [](const ::testing::TestParamInfo<std::string>& case_info) { return case_info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WholeRun);

}  // namespace
}  // namespace obs::test
