// Whole runs of the checks that catch a slip before it costs a run: console warnings of values
// that are legal but almost surely wrong (the run goes on), a wave file too short for the run
// stopped at start-up with the earlier results kept, print-out names with two full stops keeping
// their own results in series, a companion line beyond its structures, a byte-order mark before
// the first line, and the stops that now name what to fix.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/textio.h"
#include "run_fixture.h"

namespace {

namespace fs = std::filesystem;
using tvtest::count;
using tvtest::rec;
using tvtest::RunConfig;

// Ten days of 6-hour steps, a save every day.
RunConfig tenDays(const std::string& title) { return RunConfig(title, "20000111", "24.0"); }

// The first n of the fixture's daily swinging records, from 1 January 2000.
std::string firstRecords(int n) {
  std::string all = tvtest::swingingWaves(), out;
  std::size_t at = 0;
  for (int k = 0; k < n; ++k) {
    const std::size_t e = all.find('\n', at);
    out += all.substr(at, e - at + 1);
    at = e + 1;
  }
  return out;
}

// Every result file of the print-out base `base` in the current folder, with its contents.
std::map<std::string, std::string> results(const std::string& base) {
  std::map<std::string, std::string> r;
  for (const char* s : tvtest::kResultSuffixes) r[s] = tvtest::readFile(base + s);
  return r;
}

struct RunChecks : tvtest::RunFolder {
  RunChecks() : RunFolderOf("run_checks") {}
};

// ---- Warnings: the run goes to its end, the console names the slip once ----

struct WarningCase {
  const char* name;
  std::string config;
  std::vector<double> shore;
  std::string waves;
  std::vector<std::string> lines;  // console text, in this order, each once
  int warnings = 1;                // console warnings of the run
};

std::vector<WarningCase> warningCases() {
  const std::vector<double> straight(20, 100.0);
  std::vector<double> step = straight;
  for (int i = 10; i < 20; ++i) step[i] = 500.0;  // 400 m between cells 10 and 11 of 100 m
  RunConfig groin = tenDays("landward groin");
  groin.groin(10, 50.0, 0.0);  // tip 50 m from the baseline, the beach at 100 m
  RunConfig bw = tenDays("landward breakwater");
  bw.add("DBI1", "8").add("DBY1", "60.0").add("DBDEP1", "3.0").add("DBI2", "12").add("DBY2", "60.0");
  bw.add("DBDEP2", "3.0").add("TRANDB", "0.3");
  const std::string wave = "1.0 8.0 10.0\n";
  return {
      // 250 micrometres given for 0.25 mm.
      {"GrainSizeInMicrometres", tenDays("d50").set("D50", "250").text(), straight, wave,
       {tv::listFormat({"WARNING: \"D50\" =", 250.0f, " MM: NOT SILT TO COBBLES (0.06-64 MM)"}),
        rec("         \"D50\" IS IN MILLIMETRES: A VALUE IN MICROMETRES IS 1000 TIMES TOO LARGE")}},
      {"GrainSizeInMetres", tenDays("d50").set("D50", "0.0003").text(), straight, wave,
       {tv::listFormat({"WARNING: \"D50\" =", 0.0003f, " MM: NOT SILT TO COBBLES (0.06-64 MM)"}),
        rec("         \"D50\" IS IN MILLIMETRES: A VALUE IN METRES IS 1000 TIMES TOO SMALL")}},
      {"GroinTipLandward", groin.text(), straight, wave,
       {rec("WARNING: NON-DIFFRACTING GROIN NUMBER 1 (\"IXNDG\" 10) LIES LANDWARD OF THE SHORELINE"),
        rec("         AND HAS NO EFFECT; TIP POSITIONS ARE MEASURED FROM THE BASELINE")}},
      {"BreakwaterLandward", bw.text(), straight, wave,
       {rec("WARNING: DETACHED BREAKWATER NUMBER 1 (\"DBI1\" 8) LIES LANDWARD OF THE SHORELINE")}},
      // Directions given as 180 + Z: every record travels offshore (40 steps, one read each).
      {"WavesTravellingOffshore", tenDays("offshore").text(), straight, "1.0 8.0 190.0\n",
       {rec("WARNING: \"WAVEID\" FILE waves.dat: 40 OF 40 RECORDS TRAVEL OFFSHORE OR ARE MISSING")},
       2},  // and the end-of-run count of the directions beyond 90 degrees
      // Height and period swapped: each of the 40 reads is capped at H = 0.142 x 1.56 T^2.
      {"HeightAndPeriodSwapped", tenDays("swapped").text(), straight, "8.0 1.0 10.0\n",
       {rec("WARNING: 40 WAVE RECORDS WERE REDUCED TO THE DEEP-WATER"),
        rec("         STEEPNESS LIMIT HZ/LZ = 0.142, THE FIRST ON 20000101 (SEE THE PRINT-OUT);"),
        rec("         ARE THE HEIGHT AND PERIOD COLUMNS OF THE WAVE FILE IN THEIR ORDER?")}},
      {"ShorelineBehindTheBaseline", tenDays("behind").text(), std::vector<double>(20, -50.0), wave,
       {" THE SHORELINE OF CELL 1 LIES BEHIND THE BASELINE:\n"}},
      {"NeighbourJump", tenDays("jump").text(), step, wave,
       {" THE SHORELINE JUMPS BETWEEN CELLS 10 AND 11 BY\n", " (m), OVER THREE CELL LENGTHS\n"}},
  };
}

struct Warnings : tvtest::RunFolderOf<::testing::TestWithParam<WarningCase>> {
  Warnings() : RunFolderOf("run_warnings") {}
};

TEST_P(Warnings, NameTheSlipOnceAndTheRunGoesOn) {
  const WarningCase& c = GetParam();
  ASSERT_TRUE(tvtest::ranToEnd(run(c.config, c.shore, c.waves))) << console;
  EXPECT_NE(console.find(rec("Model run completed")), std::string::npos) << console;
  std::size_t at = 0;
  for (const std::string& l : c.lines) {
    const std::size_t k = console.find(l, at);
    ASSERT_NE(k, std::string::npos) << l << console;
    EXPECT_EQ(count(console, l), 1) << l;
    at = k + l.size();
  }
  EXPECT_EQ(count(console, "WARNING"), c.warnings) << console;  // no other warning, and this one once
}

INSTANTIATE_TEST_SUITE_P(Runs, Warnings, ::testing::ValuesIn(warningCases()),
                         [](const ::testing::TestParamInfo<WarningCase>& i) { return std::string(i.param.name); });

// A plain run warns of nothing: limits of the ranges included (0.06 and 64 mm).
TEST_F(RunChecks, ValuesAtTheLimitsRunWithoutAWarning) {
  for (const char* d50 : {"0.06", "64"}) {
    ASSERT_TRUE(tvtest::ranToEnd(run(tenDays("limits").set("D50", d50).set("GAMMA", "1.5"), std::vector<double>(20, 100.0),
                                     "1.0 8.0 10.0\n")))
        << console;
    EXPECT_EQ(console.find("WARNING"), std::string::npos) << d50 << console;
  }
}

// ---- A wave file too short for the run ----

// Ten days of 6-hour steps read a daily record every fourth step: 10 records from 1 January. A
// file of 5 stops at start-up, naming the file, its last date and the end date, and leaves the
// results of the earlier run of the case as they were.
TEST_F(RunChecks, AShortWaveFileStopsAtStartUpAndKeepsTheEarlierResults) {
  RunConfig full = tenDays("short waves").set("WAVEID", "1 10.0 32 waves.dat");
  ASSERT_TRUE(tvtest::ranToEnd(run(full, std::vector<double>(20, 100.0), tvtest::swingingWaves())));
  const auto before = results("run.");
  ASSERT_FALSE(before.at("slo").empty());

  RunConfig shortCfg = tenDays("short waves").set("WAVEID", "1 10.0 5 waves.dat");
  EXPECT_EQ(run(shortCfg, std::vector<double>(20, 100.0), firstRecords(5)), 1) << console;
  const std::string tail = rec("\"WAVEID\" FILE waves.dat: LAST RECORD DATED 20000105, THE RUN ENDS 20000111") +
                           rec(" THE RUN READS 10 RECORDS FROM THE START DATE ON, THE FILE HOLDS 5") +
                           tvtest::errLine("ERROR. Wave file ends before the end of the run.") +
                           rec("Model run stopped: the error above");
  ASSERT_GE(console.size(), tail.size());
  EXPECT_EQ(console.substr(console.size() - tail.size()), tail) << console;
  EXPECT_EQ(console.find("Time Simulation begins"), std::string::npos);
  EXPECT_EQ(results("run."), before);  // every result file byte for byte
  EXPECT_NE(file("run.out").find(rec(" ERROR. WAVE FILE ENDS BEFORE THE END OF THE RUN.")), std::string::npos);

  // Exactly enough records run to the end.
  shortCfg.set("WAVEID", "1 10.0 10 waves.dat");
  EXPECT_TRUE(tvtest::ranToEnd(run(shortCfg, std::vector<double>(20, 100.0), firstRecords(10)))) << console;
}

// A wave record whose day is not in its month stops at start-up with the file and the record.
TEST_F(RunChecks, AWaveRecordOnADayThatDoesNotExistStops) {
  std::string waves = firstRecords(10);
  waves.replace(waves.find("20000104"), 8, "20000132");
  EXPECT_EQ(run(tenDays("bad day").set("WAVEID", "1 10.0 10 waves.dat"), std::vector<double>(20, 100.0), waves), 1);
  EXPECT_NE(console.find(rec("\"WAVEID\" FILE waves.dat, RECORD 4:") +
                         rec(" \"WAVEID\" 20000132: DAY 32 IS NOT IN DAYS 0 TO 31 OF MONTH 1") +
                         tvtest::errLine("ERROR. Wave record date is not a day of the calendar.")),
            std::string::npos)
      << console;
}

// An input failure inside the loop is in the print-out too, with the end-of-run output after it.
TEST_F(RunChecks, AnInputFailureInTheLoopIsInThePrintOut) {
  std::string waves = firstRecords(10);
  waves.replace(waves.find("20000106 0000 1.0"), 17, "20000106 0000 one");
  EXPECT_EQ(run(tenDays("loop failure").set("WAVEID", "1 10.0 10 waves.dat"), std::vector<double>(20, 100.0), waves), 2);
  const std::string msg = "I/O error in file waves.dat at line 6: bad value \"one\" while reading wave record: date, "
                          "time, height, period, direction";
  const std::string prt = file("run.out");
  const std::size_t k = prt.find(rec(" " + msg));
  ASSERT_NE(k, std::string::npos) << prt;
  EXPECT_NE(prt.find(" EXECUTION STOPPED DURING TIME STEP", k), std::string::npos);
  EXPECT_NE(prt.find(" SIGN CONVENTION:  EROSION (-), ACCRETION (+)", k), std::string::npos);
  EXPECT_EQ(console.substr(console.rfind('\n', console.size() - 2) + 1), rec("Model run stopped: " + msg));
}

// ---- Result names ----

// Print-out names that share the part before their first full stop keep their own results when
// run one after the other in one folder; a name with one full stop keeps its old names.
TEST_F(RunChecks, DottedPrintOutNamesKeepTheirOwnResultsInSeries) {
  const std::vector<double> shore = tvtest::turnedBeach();
  const std::string waves = "1.0 8.0 10.0\n";
  ASSERT_TRUE(tvtest::ranToEnd(run(tenDays("K 0.10").set("PRFILE", "run_K0.10.out").set("K1", "0.10"), shore, waves)));
  const auto first = results("run_K0.10.");
  ASSERT_TRUE(tvtest::ranToEnd(run(tenDays("K 0.20").set("PRFILE", "run_K0.20.out").set("K1", "0.20"), shore, waves)));
  const auto second = results("run_K0.20.");
  EXPECT_EQ(results("run_K0.10."), first);  // untouched by the second run
  EXPECT_NE(first.at("slo"), second.at("slo"));
  EXPECT_FALSE(fs::exists("run_K0.slo"));
  ASSERT_TRUE(tvtest::ranToEnd(run(tenDays("one full stop"), shore, waves)));
  EXPECT_TRUE(fs::exists("run.slo"));
}

// ---- Stops that name what to fix ----

struct StopCase {
  const char* name;
  std::string config;
  std::vector<double> shore;
  std::string waves;
  std::string shown;  // console text just before the ERROR line
  std::string error;  // the ERRSTOP message
};

std::vector<StopCase> stopCases() {
  RunConfig three = tenDays("companions");
  three.groin(5, 150.0, 0.0).groin(10, 150.0, 0.0);
  three.add("IXNGD", "15").add("YNDG", "150.0").add("PNDG", "0.4");  // the third groin's first line misspelt
  RunConfig stations = tenDays("stations").set("NUMWAVES", "2").set("WAVEID", "15 10.0 0 waves.dat");
  stations.add("WAVEID", "5 10.0 0 waves.dat");
  auto breakwater = [](RunConfig c) {
    c.add("DBI1", "8").add("DBY1", "300.0").add("DBDEP1", "3.0").add("DBI2", "12").add("DBY2", "300.0");
    return c.add("DBDEP2", "3.0");
  };
  RunConfig trandb = breakwater(tenDays("trandb"));
  trandb.add("TRANDB", "-0.3");
  RunConfig ktmet = breakwater(tenDays("ktmetdb"));
  ktmet.add("KTMETDB", "9").add("WLFILE", "2 waves.dat");
  const std::vector<double> straight(20, 100.0);
  const std::string wave = "1.0 8.0 10.0\n";
  const std::string fix = rec(" PLEASE CORRECT YOUR .cfg FILE.");
  return {
      {"NegativeTransmission", trandb.text(), straight, wave,
       fix + tv::listFormat({" \"TRANDB\" GIVEN:", -0.3f, " LINE", 1}),
       " ERROR. TRANSMISSION COEFFICIENT \"TRANDB\" MUST LIE BETWEEN 0 AND 1."},
      // Method 9 ran as the through-plus-over method.
      {"NoSuchTransmissionMethod", ktmet.text(), straight, wave, fix + rec(" \"KTMETDB\" LINE 1 GIVES 9"),
       " ERROR. TRANSMISSION METHOD \"KTMETDB\" MUST BE 0, 1 OR 2."},
      {"CompanionBeyondItsStructures", three.text(), straight, wave,
       rec(" ERROR. MORE \"YNDG\" LINES (3) THAN \"IXNDG\" LINES (2).") +
           rec(" EACH \"YNDG\" LINE GOES TO THE STRUCTURE OF ONE \"IXNDG\" LINE, IN THEIR ORDER.") +
           rec(" PLEASE CORRECT YOUR .cfg FILE (A MISSPELT KEYWORD IS SKIPPED)."),
       " ERROR. MORE \"YNDG\" LINES (3) THAN \"IXNDG\" LINES (2)."},
      {"StationsInDescendingOrder", stations.text(), straight, wave,
       rec(" \"WAVEID\" LINES 1 AND 2 GIVE WALLS 15 AND 5"),
       " ERROR. WAVE STATIONS MUST STAND IN ASCENDING ORDER OF WALLS"},
      {"SaveIntervalNotAMultiple", tenDays("dtsave").set("DTSAVE", "10.0").text(), straight, wave,
       tv::listFormat({"\"DTSAVE\" =", 10.0f, " HOURS, \"DT\" =", 6.0f, " HOURS"}),
       "ERROR. DTSAVE not a multiple of simulation time step."},
      {"ShorelineFileTooShort", tenDays("short shore").text(), std::vector<double>(15, 100.0), wave,
       rec(" THE FILE ENDS BEFORE VALUE 20 OF THE 20 NEEDED (\"NX\" = 20, TEN TO A LINE)") +
           rec(" PLEASE CHANGE IN DATA FILE(S)") + "\n",
       "INITIAL SHORELINE FILE CONTAINS TOO FEW VALUES"},
      {"EndDateNotInItsMonth", tenDays("end date").set("SIMDATE", "20000431").text(), straight, wave,
       fix + rec(" \"SIMDATE\" 20000431: DAY 31 IS NOT IN DAYS 0 TO 30 OF MONTH 4"),
       " ERROR. INCORRECT FORMAT ON SIMULATION END DATE."},
      {"BreakerIndexForPercent", tenDays("gamma").set("GAMMA", "78").text(), straight, wave,
       fix + tv::listFormat({" \"GAMMA\" GIVEN:", 78.0f}), " ERROR. BREAKER INDEX \"GAMMA\" MUST LIE BETWEEN 0.3 AND 1.5."},
      {"BermBelowTheWater", tenDays("berm").set("BERMHT", "-1.5").text(), straight, wave,
       fix + tv::listFormat({" \"BERMHT\" GIVEN:", -1.5f, " AT CELL", 1}),
       " ERROR. BERM HEIGHT \"BERMHT\" MUST NOT BE NEGATIVE."},
  };
}

struct Stops : tvtest::RunFolderOf<::testing::TestWithParam<StopCase>> {
  Stops() : RunFolderOf("run_stops") {}
};

TEST_P(Stops, NameWhatToFix) {
  const StopCase& c = GetParam();
  EXPECT_EQ(run(c.config, c.shore, c.waves), 1) << console;
  const std::string tail = c.shown + tvtest::errLine(c.error) + rec("Model run stopped: the error above");
  ASSERT_GE(console.size(), tail.size()) << console;
  EXPECT_EQ(console.substr(console.size() - tail.size()), tail) << console;
  EXPECT_FALSE(fs::exists("run.slo"));
}

INSTANTIATE_TEST_SUITE_P(Runs, Stops, ::testing::ValuesIn(stopCases()),
                         [](const ::testing::TestParamInfo<StopCase>& i) { return std::string(i.param.name); });

// ---- Byte-order marks ----

// A UTF-8 byte-order mark, as some editors save a text, before the first line of the
// configuration and of the wave file is skipped: the run is the run without them.
TEST_F(RunChecks, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  const std::string bom = "\xEF\xBB\xBF";
  const RunConfig cfg = tenDays("bom");
  ASSERT_TRUE(tvtest::ranToEnd(run(cfg, tvtest::turnedBeach(), "1.0 8.0 10.0\n", "plain")));
  const std::string plain = file("run.slo", "plain");
  ASSERT_TRUE(tvtest::ranToEnd(run(bom + cfg.text(), tvtest::turnedBeach(), bom + "1.0 8.0 10.0\n", "marked")))
      << console;
  EXPECT_EQ(console.find("not targeted"), std::string::npos) << console;
  EXPECT_EQ(file("run.slo", "marked"), plain);
}

}  // namespace
