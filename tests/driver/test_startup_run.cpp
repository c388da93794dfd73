// Whole start-up sequences through runProgram on small configurations written by hand: a run
// that reads its cell spacing from a file and reaches the end of the run, a configuration the
// input set-up rejects, and the error stop with its step line before the end-of-run output.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "driver/startup.h"
#include "run_fixture.h"

using namespace tvtest;

namespace {

// One model for the test, with its shoreline, cell-spacing and wave files in the run folder.
struct StartupRun : RunFolder {
  StartupRun() : RunFolder("run") {}
  void SetUp() override {
    RunFolder::SetUp();
    mp->io.captureConsole(&console);
    const std::string hdr = "h1\nh2\nh3\nh4\n";
    writeFile("shore.dat", hdr + "100 100 100 100 100 100 100 100 100 100\n");
    writeFile("dx.dat", hdr + "50 50 50 50 50 100 100 100 100 100\n");
    writeFile("waves.dat", "1.0 8.0 10.0\n");
  }
  std::string config(const std::string& extra) {
    return "TORVALE:\nTITLE: start-up test\nTORUNITS: (m)\nWAVUNITS: (m)\nPRFILE: run.out\n"
           "INIFILE: shore.dat\nSIMDATS: 20000101\nSIMDATE: 20000103\nDT: 24.0\nDTSAVE: 24.0\n"
           "NX: 10\nX0: 0.0\nAZIMUTH: 0.0\nD50: 0.3\nK1: 0.5\nK2: 0.25\nBERMHT: 1.0\n"
           "DCLOS: 8.0\nNUMWAVES: 1\nWAVEID: 1 10.0 0 waves.dat\n" + extra;
  }
  int run(const std::string& cfgText) {
    writeFile("run.cfg", cfgText);
    return runProgramOn(*mp, "run.cfg");
  }
};

TEST_F(StartupRun, VariableSpacingRunReachesTheEnd) {
  EXPECT_TRUE(ranToEnd(run(config("DX: -1.0\nDXFILE: dx.dat\n"))));
  EXPECT_EQ(console.rfind(rec(std::string("Torvale Model Execution") + std::string(57, ' ')), 0), 0u);
  const auto begins = console.find(rec("Time Simulation begins ..."));
  ASSERT_NE(begins, std::string::npos);
  EXPECT_GT(console.find(rec("Model run completed")), begins);
  // the spacing came from the file: walls placed from it, DX(N+1) = DX(N)
  EXPECT_EQ(mp->grid.DX(1), 50.0f);
  EXPECT_EQ(mp->grid.DX(11), 100.0f);
  EXPECT_EQ(mp->grid.XCELL(10), 750.0f);
  EXPECT_EQ(mp->grid.XCELL(11), 850.0f);
  const std::string prt = readFile("run.out");
  EXPECT_NE(prt.find(rec(" INITIAL SHORELINE POSITION (M)")), std::string::npos);
  EXPECT_EQ(prt.find("EXECUTION STOPPED"), std::string::npos);
  EXPECT_EQ(readFile("run.slo").rfind("Shoreline Position Output\n", 0), 0u);
  // start-up values handed to the loop
  EXPECT_EQ(mp->wl.IWLREC, 2);
  EXPECT_EQ(mp->wav.DTWAVE, 24.0f);
  EXPECT_EQ(mp->clk.NSAVE, 1);
  EXPECT_EQ(mp->ds.NODIFF, 1);
  EXPECT_EQ(mp->sst.YSW(1), -9999.0);
  EXPECT_EQ(mp->sst.SLIM(4000), 99999.0);
}

TEST_F(StartupRun, ConstantSpacingOtherThanMinusOne) {
  EXPECT_EQ(run(config("DX: -1.5\n")), 1);
  // -1.5 is no marker: the set-up takes it as a spacing (and refuses it as not above zero)
  EXPECT_EQ(console.find("Time Simulation begins"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("run.slo"));
}

TEST_F(StartupRun, RejectedConfigurationLeavesNoResultFiles) {
  EXPECT_EQ(run(config("DX: 100.0\nNX: 4001\n")), 1);
  EXPECT_NE(console.find("ERROR: "), std::string::npos);
  EXPECT_EQ(console.find("Time Simulation begins"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("run.slo"));
}

TEST_F(StartupRun, ErrorStopLineThenEndOfRun) {
  EXPECT_EQ(run(config("DX: 100.0\n")), 0);
  // the error stop of a later step on the same model: its line, then the end-of-run output
  console.clear();
  ASSERT_TRUE(mp->io.openOut(tv::IUPRT, "stop.out"));
  mp->clk.ITS = 17;
  mp->IERR = 1;
  std::string why;
  try {
    tv::RUNERRSTOP(*mp);
  } catch (const tv::RunStop& e) {  // the run still ends early: exit status 1
    why = e.what();
  }
  mp->io.closeAll();
  const std::string prt = readFile("stop.out");
  EXPECT_EQ(prt.rfind("  EXECUTION STOPPED DURING TIME STEP          17\n", 0), 0u);
  // A run that stopped never says it completed; its closing line gives the step.
  EXPECT_EQ(console.find("Model run completed"), std::string::npos) << console;
  EXPECT_NE(console.find(rec("<<<Simulation finished>>>")), std::string::npos) << console;
  EXPECT_EQ(why, "an error in time step 17 (see the print-out)");
}

}  // namespace
