// Whole runs with inputs far out of range, each in a fresh temporary folder: the run either
// completes or ends with an error message on the console, and no output file ever holds NaN
// or Infinity.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "driver/torvale.h"
#include "run_files.h"

namespace {

using tvtest::freshDir;
using tvtest::readFile;
using tvtest::rec;
using tvtest::writeFile;

// 20 cells of 100 m on a straight beach, 6-hour steps for ten days, one constant wave.
std::string baseConfig() {
  return "TORVALE:\nTITLE: robustness case\nTORUNITS: (m)\nWAVUNITS: (m)\n"
         "PRFILE: run.out\nINIFILE: shore.dat\nSIMDATS: 20000101\nSIMDATE: 20000111\n"
         "DT: 6.0\nDTSAVE: 24.0\nNX: 20\nDX: 100.0\nX0: 0.0\nAZIMUTH: 0.0\n"
         "D50: 0.3\nK1: 0.5\nK2: 0.25\nBERMHT: 1.0\nDCLOS: 8.0\n"
         "NUMWAVES: 1\nWAVEID: 1 10.0 0 waves.dat\n";
}

struct Case {
  const char* name;
  std::string config;                                      // lines after (and overriding) the base
  std::vector<std::pair<std::string, std::string>> files;  // extra input files
  std::string message;                                     // expected first console error line
};

struct RobustRuns : ::testing::TestWithParam<Case> {
  std::string dir, console;
  std::filesystem::path cwd0;
  void SetUp() override {
    dir = freshDir("robust");
    cwd0 = std::filesystem::current_path();
    std::filesystem::current_path(dir);
  }
  void TearDown() override {
    std::filesystem::current_path(cwd0);
    if (std::getenv("TV_E2E_KEEP") == nullptr) std::filesystem::remove_all(dir);
  }
  int run(const Case& c) {
    std::string shore = "straight beach\nmetres\nfrom the baseline\n\n";
    for (int i = 1; i <= 20; ++i) shore += (i % 10 == 0) ? "  100.0\n" : "  100.0";
    writeFile("shore.dat", shore);
    writeFile("waves.dat", "1.0 8.0 15.0\n");
    for (const auto& f : c.files) writeFile(f.first, f.second);
    writeFile("run.tor", baseConfig() + c.config);
    auto m = std::make_unique<tv::Model>();
    m->io.captureConsole(&console);
    m->io.setDefaultDir(dir);
    std::string prog = "torvale", arg = "run.tor";
    char* argv[] = {prog.data(), arg.data(), nullptr};
    return tv::runProgram(2, argv, *m);
  }
};

TEST_P(RobustRuns, StopsWithAMessageAndWritesNoNonFiniteNumber) {
  const Case& c = GetParam();
  ASSERT_EQ(run(c), 0);
  EXPECT_NE(console.find(rec(c.message)), std::string::npos) << console;
  EXPECT_EQ(console.find("Model run completed"), std::string::npos) << console;
  const std::regex nonFinite("(^|[^A-Za-z])(NaN|-?Inf(inity)?)([^A-Za-z]|$)");
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("run.", 0) != 0 || name == "run.tor") continue;
    EXPECT_FALSE(std::regex_search(readFile(e.path().string()), nonFinite)) << name;
  }
}

const std::string kFinite = " ERROR. SHORELINE OR TRANSPORT NO LONGER A FINITE NUMBER.";

INSTANTIATE_TEST_SUITE_P(
    Robustness, RobustRuns,
    ::testing::Values(
        // Tidal currents of 1e30 m/s scaled by a factor of 1e30 overflow on the first step.
        Case{"HugeTidalCurrent", "TIDEFILE: 5 3 tide.dat\nKTIDE: 1e30\n",
             {{"tide.dat", "20000101 0000 1e30\n20000101 0600 -1e30\n20000101 1200 1e30\n"}}, kFinite},
        // A transport coefficient at the top of the single-precision range overflows the
        // annualised transport.
        Case{"HugeTransportCoefficient", "K1: 3.4e38\n", {}, kFinite},
        // A second transport coefficient at the top of the range overflows the stability
        // parameter while the transport itself stays finite.
        Case{"HugeSecondCoefficient", "K2: 3.4e38\n", {},
             " ERROR. STABILITY PARAMETER NO LONGER A FINITE NUMBER."},
        // A berm height at the top of the range overflows the volume of the first fill.
        Case{"HugeBermHeightWithFill",
             "BERMHT: 3.4e38\nBFDATS: 20000103\nBFDATE: 20000105\nIBFS: 3\nIBFE: 6\nYADD: 10.0\n", {},
             kFinite}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
