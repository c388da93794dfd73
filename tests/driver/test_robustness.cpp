// Whole runs with inputs far out of range, each in a fresh temporary folder: the run either
// completes or ends with an error message on the console, and no output file ever holds NaN
// or Infinity.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "run_fixture.h"

namespace {

using tvtest::readFile;
using tvtest::rec;
using tvtest::writeFile;

struct Case {
  const char* name;
  std::string config;                                      // lines after (and overriding) the base
  std::vector<std::pair<std::string, std::string>> files;  // extra input files
  std::string message;                                     // expected first console error line
};

struct RobustRuns : tvtest::RunFolderOf<::testing::TestWithParam<Case>> {
  RobustRuns() : RunFolderOf("robust") {}
  // 20 cells of 100 m on a straight beach, 6-hour steps for ten days, one constant wave, and
  // the case's lines and files.
  int run(const Case& c) {
    for (const auto& f : c.files) writeFile(f.first, f.second);
    const std::string base = tvtest::RunConfig("robustness case", "20000111", "24.0").text();
    return RunFolderOf::run(base + c.config, std::vector<double>(20, 100.0), "1.0 8.0 15.0\n");
  }
};

TEST_P(RobustRuns, StopsWithAMessageAndWritesNoNonFiniteNumber) {
  const Case& c = GetParam();
  ASSERT_EQ(run(c), 1);  // a stop ends the run early
  EXPECT_NE(console.find(rec(c.message)), std::string::npos) << console;
  EXPECT_EQ(console.find("Model run completed"), std::string::npos) << console;
  const std::regex nonFinite("(^|[^A-Za-z])(NaN|-?Inf(inity)?)([^A-Za-z]|$)");
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    const bool output = name.rfind("run.", 0) == 0 || name.find(".irv") != std::string::npos;
    if (!output || name == "run.tor") continue;
    EXPECT_FALSE(std::regex_search(readFile(e.path().string()), nonFinite)) << name;
  }
  // Inlet rows are written on save steps, with the shoreline rows: none dated after the last
  // shoreline row, so none of the step that stopped the run.
  if (!std::filesystem::exists(dir + "/South.irv")) return;
  const std::vector<tvtest::Row> slo = tvtest::readRows(dir + "/run.slo", 14);
  ASSERT_FALSE(slo.empty());
  const std::vector<std::string> irv = tvtest::lines(readFile(dir + "/South.irv"));
  for (std::size_t k = 2; k < irv.size(); ++k)
    EXPECT_LE(std::stoi(irv[k].substr(237, 8)), slo.back().date) << irv[k];
}

const std::string kFinite = " ERROR. SHORELINE OR TRANSPORT NO LONGER A FINITE NUMBER.";
const std::string kPrintMisfit = " ERROR. PRINT-OUT VALUE TOO LARGE FOR ITS FIELD.";
const std::string kInletFinite = " ERROR. INLET SHOAL VOLUME OR TRANSPORT NO LONGER A FINITE NUMBER.";
// The inlet South with one dredging event, 5 to 8 January, of the given volume (negative: a
// placement).
std::string dredging(const std::string& volume) {
  return tvtest::inletLines() + ("IMOR: 3\nIDREDS: 20000105\nIDREDE: 20000108\nDRDAY: 4.0\nDREDV: " + volume + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Robustness, RobustRuns,
    ::testing::Values(
        // Tidal currents of 1 m/s scaled by a factor at the top of the single-precision range
        // overflow on the first step.
        Case{"HugeTidalCurrent", "TIDEFILE: 5 3 tide.dat\nKTIDE: 3.4e38\n",
             {{"tide.dat", "20000101 0000 1.0\n20000101 0600 -1.0\n20000101 1200 1.0\n"}}, kFinite},
        // A transport coefficient at the top of the single-precision range, which would overflow
        // the annualised transport, cannot be shown in the print-out's echo of the alongshore
        // values: the run stops there, before the loop.
        Case{"HugeTransportCoefficient", "K1: 3.4e38\n", {}, kPrintMisfit},
        // A second transport coefficient at the top of the range, which would overflow the
        // stability parameter, stops at its echo too.
        Case{"HugeSecondCoefficient", "K2: 3.4e38\n", {}, kPrintMisfit},
        // A one-step run whose undiffracted transport overflows: the end-of-run breaking table,
        // written on that same step, must not show it (here the echo of K1 stops it first).
        Case{"OverflowOnTheLastStep", "SIMDATE: 20000102\nDT: 24.0\nD50: 1e6\nK1: 3.4e38\n", {}, kPrintMisfit},
        // A berm height at the top of the range, which would overflow the volume of the first
        // fill, stops at its echo.
        Case{"HugeBermHeightWithFill",
             "BERMHT: 3.4e38\nBFDATS: 20000103\nBFDATE: 20000105\nIBFS: 3\nIBFE: 6\nYADD: 10.0\n", {},
             kPrintMisfit},
        Case{"HugeBermHeightWithFillBesideAnInlet",
             tvtest::inletLines() + "BERMHT: 3.4e38\nBFDATS: 20000103\nBFDATE: 20000105\nIBFS: 3\nIBFE: 6\nYADD: 10.0\n",
             {}, kPrintMisfit},
        // A volume at the top of the range placed on the ebb shoal overflows the inlet rows (a removal
        // takes no more than the shoal holds, so only a placement can).
        Case{"HugeDredgedVolume", dredging("-3e38"), {}, kInletFinite},
        // A placed volume still finite in every row, but not as a rate over the ten days of the run
        // in the budget report.
        Case{"DredgingRateOfTheBudgetReport",
             dredging("-1e37") + "IKLEMV1: 8\nIKLEMV2: 12\nIKLEMQ1: 9\nIKLEMQ2: 12\n", {}, kInletFinite}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
