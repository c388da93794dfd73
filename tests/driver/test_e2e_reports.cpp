// Whole runs of small cases from tests/cases/<name>/: each case folder holds a configuration
// (run.tor), its shoreline and wave files, and expected.txt, the lines worked out by hand for the
// print-out and the eight result files (and, as lines that must appear in this order, for the
// console). The case is copied into a fresh folder, run through runProgram there, and every file
// is compared with its expected lines one by one.
//   calm_bypass_m   four cells in metres, calm wave records (a calm station on wall 1), one
//                   offshore-directed record, a bypassing source and a sink that move the
//                   shoreline on calm steps; one anniversary, two print dates, save rows.
//   calm_bypass_ft  the same in feet (lengths FT, volumes CY/YARDS3, wave heights in metres).
//   move_left_m     normal waves on a straight beach with zero transport coefficients and a
//                   moving left boundary: the only transport is the boundary wall's, worked
//                   out from the boundary rule; the breaking heights are not compared.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/model.h"
#include "run_fixture.h"

namespace {

namespace fs = std::filesystem;
using tvtest::readFile;
using tvtest::splitLines;

// Sections of expected.txt: "=== <file>" starts the expected lines of one file; lines starting
// with '#' before the first section are remarks.
std::map<std::string, std::vector<std::string>> readExpected(const fs::path& p) {
  std::map<std::string, std::vector<std::string>> sec;
  std::string name;
  for (const auto& l : splitLines(readFile(p.string()))) {
    if (l.rfind("=== ", 0) == 0) {
      name = l.substr(4);
      sec[name];
    } else if (!name.empty()) {
      sec[name].push_back(l);
    }
  }
  return sec;
}

const std::string kSkip = "@@SKIP@@";
const std::string kAny = "@@ANY@@";

// Compares a file line by line. "@@SKIP@@" stands for any number of lines (the free drawing of
// the banner's block letters): the comparison goes on at the first place where the next expected
// non-empty line follows the expected empty lines before it. "@@ANY@@" matches any one line (a
// line of values that the case does not work out). Returns the differences found.
std::vector<std::string> compareLines(const std::vector<std::string>& exp,
                                      const std::vector<std::string>& act) {
  std::vector<std::string> diffs;
  size_t e = 0, a = 0;
  while (e < exp.size() && diffs.size() < 12) {
    if (exp[e] == kSkip) {
      ++e;
      size_t j = e;
      while (j < exp.size() && exp[j].empty()) ++j;
      const size_t blanks = j - e;
      bool found = false;
      for (size_t p = a; j < exp.size() && p + blanks < act.size(); ++p) {
        bool ok = act[p + blanks] == exp[j];
        for (size_t q = 0; ok && q < blanks; ++q) ok = act[p + q].empty();
        if (ok) {
          a = p;
          found = true;
          break;
        }
      }
      if (!found) {
        diffs.push_back("no match after the skipped lines for expected line " + std::to_string(j + 1));
        return diffs;
      }
      continue;
    }
    if (a >= act.size()) {
      diffs.push_back("file ends; expected line " + std::to_string(e + 1) + ": [" + exp[e] + "]");
      return diffs;
    }
    if (exp[e] != kAny && exp[e] != act[a]) {
      diffs.push_back("line " + std::to_string(a + 1) + "\n  expected [" + exp[e] + "]\n  actual   [" +
                      act[a] + "]");
    }
    ++e;
    ++a;
  }
  if (diffs.empty() && a < act.size())
    diffs.push_back("extra lines from line " + std::to_string(a + 1) + ": [" + act[a] + "]");
  return diffs;
}

// Lines that must appear in this order, with anything between them.
std::vector<std::string> findInOrder(const std::vector<std::string>& exp,
                                     const std::vector<std::string>& act) {
  size_t a = 0;
  for (const auto& l : exp) {
    while (a < act.size() && act[a] != l) ++a;
    if (a == act.size()) return {"console line not found (in order): [" + l + "]"};
    ++a;
  }
  return {};
}

struct E2eReports : ::testing::TestWithParam<const char*> {
  fs::path cwd0;
  fs::path dir;
  void SetUp() override {
    cwd0 = fs::current_path();
    dir = tvtest::freshDir(std::string("e2er_") + GetParam());
  }
  void TearDown() override {
    fs::current_path(cwd0);
    if (std::getenv("TV_E2E_KEEP") == nullptr) fs::remove_all(dir);
  }
};

TEST_P(E2eReports, PrintoutAndResultFilesMatchTheWorkedCase) {
  const fs::path caseDir = fs::path(TORVALE_SOURCE_DIR) / "tests" / "cases" / GetParam();
  ASSERT_TRUE(fs::exists(caseDir / "expected.txt")) << caseDir;
  for (const auto& f : fs::directory_iterator(caseDir))
    if (f.path().filename() != "expected.txt") fs::copy(f.path(), dir / f.path().filename());
  const auto expected = readExpected(caseDir / "expected.txt");
  ASSERT_TRUE(expected.count("run.out"));

  auto m = std::make_unique<tv::Model>();
  std::string console;
  const int rc = tvtest::runInFolder(*m, dir.string(), console);
  EXPECT_EQ(rc, 0) << console;

  for (const auto& [name, lines] : expected) {
    std::vector<std::string> diffs;
    if (name == "console") {
      diffs = findInOrder(lines, splitLines(console));
    } else {
      ASSERT_TRUE(fs::exists(dir / name)) << name;
      diffs = compareLines(lines, splitLines(readFile((dir / name).string())));
    }
    std::string all;
    for (const auto& d : diffs) all += d + "\n";
    EXPECT_TRUE(diffs.empty()) << GetParam() << ": " << name << " differs (run in " << dir.string()
                               << "):\n"
                               << all;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, E2eReports, ::testing::Values("calm_bypass_m", "calm_bypass_ft", "move_left_m"),
                         [](const auto& i) { return std::string(i.param); });

}  // namespace
