// Whole runs of the time loop from small configurations: a run given as a step count ends at
// its configured step, and an adaptive run whose DT is halved still covers its configured
// duration (dated and step-count runs), with the step renumbered from the elapsed hours.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "run_fixture.h"

using namespace tvtest;

namespace {

// One model for the test, run in the run folder.
struct TimeLoopRun : RunFolder {
  tv::Model& m = *mp;
  TimeLoopRun() : RunFolder("run") {}
  void SetUp() override {
    RunFolder::SetUp();  // the configuration names its files relative to the run folder
    m.io.captureConsole(&console);
  }
  // A straight beach of 20 cells under one oblique constant wave; extra keyword lines appended.
  int run(const std::string& dates, const std::string& extra, float dx = 100.0f) {
    std::string shore = "shore\nh2\nh3\nh4\n";
    for (int k = 0; k < 2; ++k) shore += "100 100 100 100 100 100 100 100 100 100\n";
    writeFile(dir + "/shore.dat", shore);
    writeFile(dir + "/waves.dat", "1.0 8.0 15.0\n");
    std::string cfg = "TORVALE:\nTITLE: loop\nTORUNITS: (m)\nWAVUNITS: (m)\nPRFILE: run.out\nINIFILE: shore.dat\n" + dates +
                      "DTSAVE: 24.0\nNX: 20\nDX: " + std::to_string(dx) +
                      "\nD50: 0.3\nK1: 0.5\nK2: 0.25\nBERMHT: 1.0\nDCLOS: 8.0\nNUMWAVES: 1\nWAVEID: 1 10.0 0 waves.dat\n" + extra;
    writeFile(dir + "/run.tor", cfg);
    return runProgramOn(m);
  }
  std::string printout() { return readFile(dir + "/run.out"); }
};

TEST_F(TimeLoopRun, StepCountRunEndsAtItsStep) {
  ASSERT_EQ(run("SIMDATS: 1000\nSIMDATE: 1000\nDT: 3.0\n", ""), 0);
  EXPECT_EQ(m.clk.ITS, 1000);
  EXPECT_EQ(m.IERR, 0);
  EXPECT_NE(printout().find(" OUTPUT LAST TIMESTEP NO.    1000"), std::string::npos);
}

TEST_F(TimeLoopRun, HalvedRunCoversItsDays) {
  // DX = 10 m makes the scheme unstable at 1 h; half an hour is stable.
  ASSERT_EQ(run("SIMDATS: 20010101\nSIMDATE: 20010111\nDT: 1.0\n", "DTADAPT: 1\n", 10.0f), 0);
  ASSERT_EQ(count(console, "NEW DT = "), 1) << console;
  EXPECT_EQ(m.cfg.DT, 0.5f);
  EXPECT_EQ(m.rl.NTS, 480);
  EXPECT_EQ(m.clk.ITS, 480);
  EXPECT_DOUBLE_EQ(m.lw.HRSRUN, 240.0);  // ten days, to the hour
  EXPECT_NE(printout().find(" OUTPUT LAST TIMESTEP NO.     480 DATE IS 20010111"), std::string::npos);
}

TEST_F(TimeLoopRun, DoubledLateRunCoversItsDays) {
  // Seven days of stable 1 h steps, then DT doubles on step 169 (NSTABOK 169 > 168) while the
  // run of ten days needs only 120 steps of 2 h: the run still ends after 240 h, at step 120.
  ASSERT_EQ(run("SIMDATS: 20010101\nSIMDATE: 20010111\nDT: 1.0\n",
                "DTADAPT: 1\nDTMAX: 2.0\nNSTABDTMIN: 7.0\n"),
            0);
  ASSERT_EQ(count(console, " NOTICE: Computational efficiency can be improved..."), 1) << console;
  EXPECT_EQ(m.cfg.DT, 2.0f);
  EXPECT_EQ(m.rl.NTS, 120);
  EXPECT_EQ(m.clk.ITS, 120);
  EXPECT_DOUBLE_EQ(m.lw.HRSRUN, 240.0);
  const std::string p = printout();
  EXPECT_NE(p.find(" OUTPUT LAST TIMESTEP NO.     120 DATE IS 20010111"), std::string::npos);
  EXPECT_NE(p.find(" OUTPUT OF UNDIFFRACTED BREAKING WAVE STATISITCS"), std::string::npos);
}

TEST_F(TimeLoopRun, HalvedStepCountRunKeepsItsHours) {
  ASSERT_EQ(run("SIMDATS: 1100\nSIMDATE: 1100\nDT: 1.0\n", "DTADAPT: 1\n", 10.0f), 0);
  ASSERT_EQ(count(console, "NEW DT = "), 1) << console;
  EXPECT_EQ(m.rl.NTS, 2200);  // 1100 steps of 1 h, never NDAYS x STEPDAY = 0
  EXPECT_EQ(m.clk.ITS, 2200);
  EXPECT_DOUBLE_EQ(m.lw.HRSRUN, 1100.0);
}

}  // namespace
