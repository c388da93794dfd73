// Exit statuses of the program as a script sees them: the built program run on small cases in
// a fresh folder each. A run that completes exits 0, or 4 when some of its steps were unstable;
// every stop that ends a run early exits 1 (the command-line stops, ERRSTOP of the
// configuration reader, of the set-up and of the shoreline reader, a missing input file, the
// plain stop of the transmission method, a series reader's stop); a failure of the text layer
// exits 2. The console text of each stop is the one the program documents.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "run_fixture.h"

using namespace tvtest;

namespace {

// 30 cells of 50 m for ten days, a breakwater whose crest stands 2 m above the still water at
// its tip, with a transmission method that only applies to submerged crests.
std::string emergedCrest() {
  RunConfig c("emerged crest", "20000111", "24.0");
  c.set("NX", "30").set("DX", "50.0");
  c.add("DBI1", "13").add("DBY1", "180.0").add("DBDEP1", "3.0");
  c.add("DBI2", "19").add("DBY2", "180.0").add("DBDEP2", "3.0");
  c.add("KTMETDB", "1").add("HDB", "5.0").add("BDB", "5.0").add("SSDB", "0.5").add("SHSDB", "0.5");
  c.add("D50DB", "0.5").add("WLFILE", "2 wl.dat");
  return c.text();
}

struct ExitCase {
  const char* name;
  std::string args;    // command-line arguments after the program name
  std::string config;  // run.tor ("" writes none)
  int cells;           // values in the shoreline file
  std::string waves;   // waves.dat
  int status;
  const char* console;  // a text the console shows
  const char* prt = "";  // a text the print-out run.out shows
  const char* last = "";  // the console's last line, when given: the run's closing line
};

std::string base(const std::string& extra = "") { return RunConfig("exit status", "20000103", "24.0").text() + extra; }

std::vector<ExitCase> cases() {
  const std::string wave = "1.0 8.0 10.0\n";
  // 12-hour steps over the 6-hour series of wl.dat.
  const std::string twelveHourly = RunConfig("exit status", "20000103", "24.0").set("DT", "12.0").text();
  return {
      {"Completed", "run.tor", base(), 20, wave, 0, " Model run completed\n", "", " Model run completed"},
      // K1 = 50 puts the stability parameter of every step with waves far above 0.5.
      {"CompletedOverUnstableSteps", "run.tor", base("K1: 50.0\n"), 20, wave, 4,
       " THE RESULTS ARE NOT TO BE TRUSTED.\n", " THE RESULTS ARE NOT TO BE TRUSTED.\n", " Model run completed"},
      {"NoArgument", "", base(), 20, wave, 1, "Please include a valid Torvale configuration file on the command line.",
       "", " Model run stopped: no configuration file on the command line"},
      {"TwoArguments", "run.tor run.tor", base(), 20, wave, 1, "Please include a valid Torvale configuration"},
      // The name as given, with no line of trailing blanks after it.
      {"MissingConfiguration", "nope.tor", "", 20, wave, 1, " --> Cannot find the input file= nope.tor\n", "",
       " Model run stopped: configuration file not found"},
      {"Help", "--help", "", 20, wave, 0, " Usage: torvale CONFIGURATION-FILE\n        torvale --help | --version\n"},
      {"Version", "--version", "", 20, wave, 0, "", "", " Torvale Version 1.1 release 7, DEC 2018"},
      {"NotATorvaleFile", "run.tor", "TITLE: no identifying line\n", 20, wave, 1,
       "ERROR: Configuration file not targeted for Torvale", "", " Model run stopped: the error above"},
      {"UnreadableValue", "run.tor", base("DT: three\n"), 20, wave, 1, "ERROR: Invalid config data: DT: three"},
      {"SetUpCheck", "run.tor", base("NX: 1\n"), 20, wave, 1, "ERROR: "},
      {"TooFewShorelineValues", "run.tor", base(), 19, wave, 1,
       "ERROR: INITIAL SHORELINE FILE CONTAINS TOO FEW VALUES"},
      {"PrintOutFolderMissing", "run.tor", base("PRFILE: no/such/folder/run.out\n"), 20, wave, 1,
       "ERROR: Cannot not open prtfil file"},
      // The stop names the breakwater, the date and the levels, and has its ERROR line.
      {"SubmergedMethodOnEmergedCrest", "run.tor", emergedCrest(), 30, wave, 1,
       " DETACHED BREAKWATER NUMBER 1 ON 20000101 (TIME STEP 1):\n"
       "  WATER LEVEL  0.0000000E+00 (m), DEPTH AT THE STRUCTURE   3.000000     (m)\n"
       "  CREST HEIGHT \"HDB\"   5.000000     (m) IS AT OR ABOVE THE WATER\n"
       "  PLEASE USE \"KTMETDB\" 0 OR 2 FOR THIS BREAKWATER, OR CORRECT \"HDB\".\n"
       "ERROR: Submerged-crest transmission method on an emerged breakwater crest",
       " ERROR! SEABROOK & HALL ONLY APPLICABLE FOR SUBMERGED BREAKWATER\n", " Model run stopped: the error above"},
      {"MissingWaveFile", "run.tor", base("WAVEID: 1 10.0 0 none.dat\n"), 20, wave, 1,
       "ERROR: Cannot not open wave file"},
      {"UnreadableWaveRecord", "run.tor", base(), 20, "1.0 eight 10.0\n", 2, "waves.dat", "",
       " Model run stopped: I/O error in file waves.dat at line 1: bad value \"eight\" while reading wave record: "
       "height, period, direction"},
      {"SeriesReaderStop", "run.tor", twelveHourly + "TIDEFILE: 5 2 wl.dat\n", 20, wave, 1,
       "ERROR. Simulation time step greater than tidal current time step.",
       " ERROR. SIMULATION TIME STEP GREATER THAN TIME STEP IN TIDAL CURRENT FILE."},
  };
}

struct ExitStatus : ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitStatus, OfTheProgram) {
  const ExitCase& c = GetParam();
  const tvtest::TempDir tmp(std::string("exit_") + c.name);
  const std::string& dir = tmp.path;
  if (!c.config.empty()) writeFile(dir + "/run.tor", c.config);
  writeFile(dir + "/shore.dat", shoreFile(std::vector<double>(c.cells, 100.0)));
  writeFile(dir + "/waves.dat", c.waves);
  writeFile(dir + "/wl.dat", "20000101 0000 0.0\n20000101 0600 0.0\n");
  const ProgramRun r = runBinary(dir, c.args);
  const std::string& console = r.console;
  ASSERT_GE(r.status, 0) << console;
  EXPECT_EQ(r.status, c.status) << console;
  EXPECT_NE(console.find(c.console), std::string::npos) << console;
  EXPECT_NE(r.printout.find(c.prt), std::string::npos);
  if (c.status != 0 && c.status != 4) {
    EXPECT_EQ(console.find("Model run completed"), std::string::npos) << console;
  }
  if (*c.last != '\0') {
    ASSERT_FALSE(console.empty());
    const std::size_t from = console.rfind('\n', console.size() - 2);
    EXPECT_EQ(console.substr(from == std::string::npos ? 0 : from + 1), std::string(c.last) + "\n") << console;
  }
  EXPECT_FALSE(std::filesystem::exists(dir + "/none.dat"));  // an input is never created
}

INSTANTIATE_TEST_SUITE_P(Runs, ExitStatus, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<ExitCase>& i) { return std::string(i.param.name); });

}  // namespace
