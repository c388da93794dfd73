// Whole runs and where their outputs go and what they are worth: the result and inlet files
// beside the print-out whatever its folder; a stop before the time loop leaves earlier results
// as they were and its explanation in the print-out; a run that completes over unstable steps
// says so and ends with exit status 4; a value too wide for its field stops the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace {

namespace fs = std::filesystem;
using tvtest::readFile;
using tvtest::RunConfig;

// Ten days of 6-hour steps on the fixture's beach of 20 cells under its daily swinging waves.
RunConfig tenDays() { return RunConfig("outputs", "20000111", "24.0").set("WAVEID", "1 10.0 32 waves.dat"); }
// The same with an inlet named South.
std::string withInlet(const RunConfig& c) { return c.text() + tvtest::inletLines(); }

// Every regular file of a folder with its contents.
std::map<std::string, std::string> filesIn(const std::string& dir) {
  std::map<std::string, std::string> f;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) f[e.path().filename().string()] = readFile(e.path().string());
  return f;
}

struct Sweep {
  const char* name;
  const char* prfile;  // from the case folder sweep/
  const char* base;    // expected result base, from the run folder
  const char* folder;  // expected folder of the inlet file, from the run folder
};

struct SweepRuns : tvtest::RunFolderOf<::testing::TestWithParam<Sweep>> {
  SweepRuns() : RunFolderOf("sweep") {}
};

TEST_P(SweepRuns, ResultAndInletFilesSitBesideThePrintOut) {
  const Sweep& s = GetParam();
  fs::create_directories("out/run.v2");
  const std::string cfg = withInlet(tenDays().set("PRFILE", s.prfile));
  ASSERT_EQ(run(cfg, std::vector<double>(20, 100.0), tvtest::swingingWaves(), "sweep"), 0) << console;
  for (const char* suffix : tvtest::kResultSuffixes) {
    const std::string f = dir + "/" + s.base + suffix;
    EXPECT_TRUE(fs::exists(f)) << f;
  }
  EXPECT_TRUE(fs::exists(dir + "/" + s.folder + "South.irv"));
  // The case folder holds its inputs only.
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir + "/sweep")) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"run.tor", "shore.dat", "waves.dat"}));
}

INSTANTIATE_TEST_SUITE_P(
    Names, SweepRuns,
    ::testing::Values(Sweep{"FolderAbove", "../out/case1.out", "out/case1.", "out/"},
                      Sweep{"FullStopInTheFolder", "../out/run.v2/case.out", "out/run.v2/case.", "out/run.v2/"},
                      Sweep{"NoFullStopInTheFileName", "../out/case1", "out/case1.", "out/"},
                      Sweep{"TwoFullStopsInTheFileName", "../out/run_K0.10.out", "out/run_K0.10.", "out/"}),
    [](const ::testing::TestParamInfo<Sweep>& i) { return std::string(i.param.name); });

struct RunOutputs : tvtest::RunFolder {
  RunOutputs() : RunFolderOf("outputs") {}
};

// Two cases run one after the other in one folder with their own print-outs keep their own
// inlet files when their inlets are named apart, and never share result files.
TEST_F(RunOutputs, TwoCasesInOneFolderKeepTheirOwnResults) {
  fs::create_directories("a");
  fs::create_directories("b");
  ASSERT_EQ(run(withInlet(tenDays().set("PRFILE", "../a/one.out")), std::vector<double>(20, 100.0),
                tvtest::swingingWaves(), "case"),
            0);
  const auto first = filesIn(dir + "/a");
  ASSERT_EQ(run(withInlet(tenDays().set("PRFILE", "../b/two.out").set("K1", "0.3")), std::vector<double>(20, 100.0),
                tvtest::swingingWaves(), "case"),
            0);
  EXPECT_EQ(filesIn(dir + "/a"), first);
  EXPECT_TRUE(fs::exists(dir + "/b/two.slo"));
  EXPECT_TRUE(fs::exists(dir + "/b/South.irv"));
}

struct StartupStop {
  const char* name;
  std::string extra;    // configuration lines after the base
  std::string explain;  // an explanation line the print-out holds ("" for none)
};

struct StartupStops : tvtest::RunFolderOf<::testing::TestWithParam<StartupStop>> {
  StartupStops() : RunFolderOf("startstop") {}
};

// The results of a good run, then a run of the same case that stops during start-up: every
// result and inlet file keeps its contents byte for byte, and the print-out holds the stop's
// explanation and its ERROR line as the console showed it.
TEST_P(StartupStops, LeaveEarlierResultsAloneAndExplainInThePrintOut) {
  const StartupStop& s = GetParam();
  const std::string good = withInlet(tenDays());
  ASSERT_EQ(run(good, std::vector<double>(20, 100.0), tvtest::swingingWaves()), 0) << console;
  auto before = filesIn(dir);
  before.erase("run.out");
  before.erase("run.tor");
  ASSERT_EQ(run(good + s.extra, std::vector<double>(20, 100.0), tvtest::swingingWaves()), 1);
  const std::size_t at = console.find("\nERROR: ");
  ASSERT_NE(at, std::string::npos) << console;
  const std::string err = console.substr(at + 1, 81);  // the console's ERROR line
  auto after = filesIn(dir);
  const std::string print = after["run.out"];
  after.erase("run.out");
  after.erase("run.tor");
  EXPECT_EQ(after, before);
  EXPECT_NE(print.find(err), std::string::npos) << print;
  if (!s.explain.empty()) {
    EXPECT_NE(print.find(s.explain), std::string::npos) << print;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, StartupStops,
    ::testing::Values(
        // The wave records are a day apart: 5-hour steps do not divide them (a check after the
        // banner, the echo and the initial shoreline print).
        StartupStop{"StepNotDividingTheWaveInterval", "DT: 5.0\nDTSAVE: 120.0\n",
                    " ERROR. TIME STEP IN WAVE FILE MUST BE A MULTIPLE OF SIMULATION TIME STEP.\n"},
        // A check of the input set-up, before anything was written to the print-out.
        StartupStop{"MistypedInputFile", "INIFILE: shroe.dat\n", ""}),
    [](const ::testing::TestParamInfo<StartupStop>& i) { return std::string(i.param.name); });

// A result file that is a link (here into a folder that does not exist) is refused before
// anything is written, naming it: no output is written through a link.
TEST_F(RunOutputs, ADanglingLinkAsAResultFileStopsBeforeAnyOutputIsWritten) {
  ASSERT_EQ(run(tenDays(), std::vector<double>(20, 100.0), tvtest::swingingWaves()), 0);
  fs::remove("run.vcc");
  fs::create_symlink("gone/run.vcc", "run.vcc");
  const auto before = filesIn(dir);
  ::testing::internal::CaptureStderr();
  const int rc = run(tenDays(), std::vector<double>(20, 100.0), tvtest::swingingWaves());
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(err, "");
  EXPECT_NE(console.find(tv::listFormat({tv::Files::linkLine("run.vcc")}) +
                         tvtest::errLine("Cannot not open result file run.vcc")),
            std::string::npos)
      << console;
  EXPECT_EQ(filesIn(dir), before);
}

// Steps of 6 hours on cells of 100 m with K1 = 10: the explicit scheme's parameter stands far
// above 0.5 on every step with waves (and the transport within the print-out's fields).
struct Unstable {
  const char* name;
  std::string extra;
  int status;
  bool everyWarning;  // a console warning for every unstable step (else the first only)
};

struct UnstableRuns : tvtest::RunFolderOf<::testing::TestWithParam<Unstable>> {
  UnstableRuns() : RunFolderOf("unstable") {}
};

TEST_P(UnstableRuns, EndWithStatusFourAndASummary) {
  const Unstable& u = GetParam();
  const std::string cfg = tenDays().set("K1", "10.0").text() + u.extra;
  ASSERT_EQ(run(cfg, tvtest::turnedBeach(), tvtest::swingingWaves()), u.status) << console;
  expectCompleted();
  const tv::Model& m = *mp;
  const int warnings = tvtest::count(console, " WARNING!  Solution is unstable.\n");
  const std::string print = file("run.out");
  if (u.status == 0) {
    EXPECT_GE(warnings, 1);  // the steps before the adaptive step made them stable
    EXPECT_EQ(m.lw.NUNSTAB, 0);
    EXPECT_EQ(console.find("NOT TO BE TRUSTED"), std::string::npos);
    return;
  }
  EXPECT_GT(m.lw.NUNSTAB, 0);
  EXPECT_EQ(warnings, u.everyWarning ? m.lw.NUNSTAB : 1);
  // The summary counts the steps and names the largest parameter: those the print-out's
  // warning blocks give one by one (PRWARN: T writes one per unstable step).
  const std::string what = " WARNING! THE EXPLICIT SCHEME WAS UNSTABLE IN";
  const std::string summary = tv::listFormat({what, m.lw.NUNSTAB, " TIME STEPS."});
  EXPECT_NE(console.find(summary), std::string::npos) << console;
  EXPECT_NE(print.find(summary), std::string::npos);
  EXPECT_NE(console.find(" THE RESULTS ARE NOT TO BE TRUSTED.\n"), std::string::npos);
  EXPECT_NE(console.find(" PLEASE USE A SMALLER DT OR DTADAPT: 1 IN YOUR .cfg FILE.\n"), std::string::npos);
  if (u.extra.empty()) {
    EXPECT_EQ(tvtest::count(print, "  WARNING!  CALCULATION SCHEME UNSTABLE.\n"), m.lw.NUNSTAB);
    float largest = 0.0f;
    for (const std::string& l : tvtest::lines(print))
      if (l.rfind("  STABILITY PARAMETER =", 0) == 0) largest = std::max(largest, std::stof(l.substr(23)));
    EXPECT_FLOAT_EQ(m.lw.SUNSTAB, largest);
  }
  // The summary comes before the closing lines of the run.
  EXPECT_LT(console.find(summary), console.find(" <<<Simulation finished>>>"));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, UnstableRuns,
    ::testing::Values(Unstable{"EveryWarning", "", 4, true}, Unstable{"FirstWarningOnly", "PRWARN: F\n", 4, false},
                      // The adaptive step halves DT until the steps are stable.
                      Unstable{"AdaptiveStep", "DTADAPT: 1\nDTMIN: 0.001\n", 0, false}),
    [](const ::testing::TestParamInfo<Unstable>& i) { return std::string(i.param.name); });

struct Misfit {
  const char* name;
  std::string extra;
  std::string shore;  // far.dat, the initial shoreline when the case names it
  std::string head;   // the message's first line
  std::string lines;  // the message lines naming the file, the place and the value
};

struct MisfitRuns : tvtest::RunFolderOf<::testing::TestWithParam<Misfit>> {
  MisfitRuns() : RunFolderOf("misfit") {}
};

const std::string kResultHead = " ERROR. RESULT VALUE TOO LARGE FOR ITS FIELD.";
const std::string kPrintHead = " ERROR. PRINT-OUT VALUE TOO LARGE FOR ITS FIELD.";

// A finite value that does not fit its field stops the run before its row is written: no result
// file and no table of the print-out ever holds a run of '*'.
TEST_P(MisfitRuns, StopBeforeARowOfStars) {
  const Misfit& c = GetParam();
  tvtest::writeFile("far.dat", c.shore);
  ASSERT_EQ(run(tenDays().text() + c.extra, std::vector<double>(20, 100.0), tvtest::swingingWaves()), 1) << console;
  const std::string head = tv::listFormat({c.head});
  EXPECT_NE(console.find(head + c.lines), std::string::npos) << console;
  EXPECT_NE(file("run.out").find(head + c.lines), std::string::npos);
  EXPECT_NE(console.find(tvtest::errLine(c.head)), std::string::npos);
  for (const char* suffix : tvtest::kResultSuffixes) EXPECT_EQ(file(std::string("run.") + suffix).find('*'), std::string::npos);
  EXPECT_EQ(file("run.out").find("*******"), std::string::npos);
}

// Straight at 100 m but for cell 5 (ten to a line), far out: F14.2 of the result files holds
// below 1e11 - 0.005, F11.2 of the print-out below 1e8 - 0.005.
std::string farShore(const char* far) {
  std::string s = "shoreline\nmetres\nfrom the baseline\n\n";
  for (int i = 1; i <= 20; ++i) s += std::string(i == 5 ? far : " 100.0") + (i % 10 == 0 ? "\n" : "");
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, MisfitRuns,
    ::testing::Values(
        // The print-out's table of the initial shoreline cannot show it: the run stops at start-up.
        Misfit{"ShorelineOf1e8", "INIFILE: far.dat\n", farShore(" 1.0E8"), kPrintHead,
               tv::listFormat({" FILE run.out"}) + tv::listFormat({" VALUE NUMBER", 5, " OF ITS RECORD:", 1.0e8}) +
                   tv::listFormat({" PLEASE REDUCE DT OR CORRECT THE INPUT VALUES IN YOUR .cfg FILE."})},
        // A fill advancing 1e9 m a day gives a cell a volume change beyond F14.2 on the first save
        // step of the fill, before any table of the print-out shows it.
        Misfit{"FillOf1e9MetresADay", "BFDATS: 20000103\nBFDATE: 20000105\nIBFS: 3\nIBFE: 6\nYADD: 1e9\n", "",
               kResultHead, tv::listFormat({" FILE run.vcc"}) + "  CELL           3 VALUE"}),
    [](const ::testing::TestParamInfo<Misfit>& i) { return std::string(i.param.name); });

}  // namespace
