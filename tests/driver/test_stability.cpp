// The stability check and the adaptive time step: warning blocks on the console and the
// print-out (once, or at every occurrence with PRWARN), the halving of DT down to its floor
// DTMIN, the doubling after NSTABDTMIN stable steps and a failed doubling, and the re-derivation
// of everything that depends on DT (run length for dated and step-count runs, save and wave
// counters that never reach 0, fill advances, boundary movements, calendar and step number).
#include <gtest/gtest.h>

#include <string>

#include "driver/stability.h"
#include "driver/timeloop.h"
#include "loop_fixture.h"

using namespace loop_test;

namespace {

// A grid on which the stability parameter is S = 2 x ALPHA1 x DT exactly: unit breaking
// height and group velocity, DX = 60 m and a profile height of 1 m (F = 3600 DT / 3600).
struct StabilityModel : LoopFixture {
  void build(float alpha1, float dt) {
    grid(4, 60.0f);
    clock(20010101, dt);
    for (int i = 1; i <= 5; ++i) {
      m.wb.HBF(i) = 1.0f;
      m.wb.CGBF(i) = 1.0f;
      m.wb.THBF(i) = 0.0f;
      m.tr.ALPHA1(i) = alpha1;
      m.tr.ALPHA2(i) = 0.0f;
      m.cell.DCLOS(i) = 1.0f;
      m.cell.BERMHT(i) = 0.0f;
    }
    m.cfg.SIMDATS = 20010101;
    m.cfg.SIMDATE = 20010111;
    m.rl.NDAYS = 10;
    m.rl.NTS = 240;
    m.cfg.DTSAVE = 24.0f;
    m.wav.DTWAVE = dt;
    m.clk.NSAVE = static_cast<int>(24.0f / dt);
    m.clk.NWSTEP = 1;
    m.cfg.STABMIN = 0.5f;
    m.cfg.STABMAX = 0.5f;
    m.cfg.DTMIN = 0.0001;
    m.cfg.DTMAX = dt;
    m.cfg.NSTABDTMIN = 28.0f * m.rl.STEPDAY;
  }
  void adaptive() { m.cfg.DTADAPT = 1; }
  // One step of the clock followed by the check, as the loop runs them.
  void step() {
    tv::STEPCLOCK(m);
    tv::STABCHK(m);
  }
};

struct StabilityWarn : StabilityModel {};
struct StabilityHalving : StabilityModel {};
struct StabilityGrowth : StabilityModel {};
struct StabilityRederive : StabilityModel {};

TEST_F(StabilityWarn, HalfExactlyIsNotUnstable) {
  build(0.25f, 1.0f);  // S = 0.5
  tv::LOOPINIT(m);
  step();
  EXPECT_EQ(m.clk.RS1 + m.clk.RS2, 0.5f);
  EXPECT_EQ(console, "");
  EXPECT_EQ(printout(), "");
}

TEST_F(StabilityWarn, OnceWithoutPrwarnAndCountedEveryTime) {
  build(0.9f, 1.0f);  // S = 1.8, DTADAPT 0: warned about, computed with the same DT
  m.cfg.PRWARN = false;
  m.cfg.IPRWARN = 0;
  tv::LOOPINIT(m);
  step();
  step();
  step();
  EXPECT_EQ(m.cfg.DT, 1.0f);
  EXPECT_EQ(count(console, " WARNING!  Solution is unstable.\n"), 1);
  EXPECT_EQ(count(console, " Check printable output file for details.\n"), 1);
  EXPECT_EQ(m.lw.NUNSTAB, 3);
  EXPECT_EQ(m.lw.SUNSTAB, 1.8f);
  const std::string p = printout();
  EXPECT_EQ(count(p, "  WARNING!  CALCULATION SCHEME UNSTABLE.\n"), 1);
  EXPECT_EQ(count(p, "  PLEASE CONSULT YOUR MANUAL.\n"), 1);
  EXPECT_EQ(count(p, " date is    20010101 wave date is"), 1);  // IDATE of step 1
}

TEST_F(StabilityWarn, BlockAtEveryOccurrenceWithPrwarn) {
  build(0.9f, 1.0f);
  m.cfg.IPRWARN = 1;
  tv::LOOPINIT(m);
  step();
  step();
  EXPECT_EQ(count(printout(), "  WARNING!  CALCULATION SCHEME UNSTABLE.\n"), 2);
  // The event date and hour of a constant-condition run (no pre-scanned record) read 0.
  EXPECT_NE(printout().find(" date is    20010101 wave date is           0hours is      0\n"),
            std::string::npos);
}

struct HalveCase {
  float dt0;
  double dtmin;
  float dtEnd;
};

struct HalvingTable : StabilityModel, ::testing::WithParamInterface<HalveCase> {};

TEST_P(HalvingTable, StopsStableOrAtFloor) {
  const HalveCase c = GetParam();
  build(0.9f, c.dt0);
  adaptive();
  m.cfg.DTMIN = c.dtmin;
  tv::LOOPINIT(m);
  step();
  EXPECT_EQ(m.cfg.DT, c.dtEnd);
  // Banner and NEW DT lines once each, on the console and in the print-out.
  EXPECT_EQ(count(console, " WARNING: Solution is unstable......................."), 1);
  EXPECT_EQ(count(console, "NEW DT = "), 1);
  const std::string p = printout();
  EXPECT_EQ(count(p, " WARNING: Solution is unstable......................."), 1);
  EXPECT_EQ(count(p, "NEW DT = "), 1);
  EXPECT_TRUE(m.clk.LDTCHG);  // every reduction re-derives, also at the floor already
}

INSTANTIATE_TEST_SUITE_P(Stability, HalvingTable,
                         ::testing::Values(HalveCase{1.0f, 0.0001, 0.25f},  // 0.5 (S 0.9), 0.25 (S 0.45)
                                           HalveCase{1.0f, 0.3, 0.3f},      // 0.5, then the floor 0.3
                                           HalveCase{1.0f, 0.5, 0.5f},      // floor reached at once
                                           HalveCase{0.3f, 0.3, 0.3f}),     // at the floor already
                         [](const ::testing::TestParamInfo<HalveCase>& i) {
                           return "From" + numName(i.param.dt0) + "hFloor" + numName(i.param.dtmin) + "h";
                         });

TEST_F(StabilityHalving, NewDtLinesText) {
  build(0.9f, 1.0f);
  adaptive();
  tv::LOOPINIT(m);
  step();
  // 40 blanks alone on a line, then the text with DT (0.25 in 15 columns), a blank, and the
  // stability parameter on a line of its own by the 80-column rule.
  const std::string dtLine = std::string(" ") + "          ..................................NEW DT = " +
                             "  0.2500000    " + " \n";
  EXPECT_NE(console.find(std::string(" ") + std::string(40, ' ') + "\n" + dtLine), std::string::npos);
  EXPECT_NE(console.find(" " + std::string(63, '*') + "\n " + std::string(63, ' ') + "\n"), std::string::npos);
}

TEST_F(StabilityHalving, UnstableAtFloorRunsWithFloorEveryStep) {
  build(0.9f, 1.0f);
  adaptive();
  m.cfg.DTMIN = 0.3;
  tv::LOOPINIT(m);
  step();
  const int nts = m.rl.NTS;
  step();
  step();
  EXPECT_EQ(m.cfg.DT, 0.3f);
  EXPECT_EQ(m.rl.NTS, nts);
  // each reduction re-derives (DT unchanged at the floor) and the steps stay numbered 1, 2, 3;
  // the banner of the steps held at the floor is written once, on the first of them
  EXPECT_TRUE(m.clk.LDTCHG);
  EXPECT_EQ(m.clk.ITS, 3);
  EXPECT_EQ(count(console, "NEW DT = "), 2);
  EXPECT_EQ(count(console, " ACTION:  Commence adaptive time-step (DT) reduction!!!"), 2);
}

// Two stretches of steps held at the floor, with a doubling between them: each stretch writes
// the banner on its first held step (besides the banner of the halving that reached the floor),
// with PRWARN F only the first stretch.
TEST_F(StabilityHalving, HeldAtTheFloorTheBannerIsWrittenOncePerStretch) {
  for (const bool prwarn : {true, false}) {
    SCOPED_TRACE(prwarn);
    console.clear();
    build(0.9f, 1.0f);  // S = 1.8 DT: halved to the floor 0.5 h, where S = 0.9 stays above 0.5
    adaptive();
    m.cfg.IPRWARN = prwarn ? 1 : 0;
    m.cfg.DTMIN = 0.5;
    m.cfg.NSTABDTMIN = 0.0f;
    m.lw.FLOORHELD = m.lw.FLOORNOTED = false;
    tv::LOOPINIT(m);
    auto alpha = [&](float a) {
      for (int i = 1; i <= 5; ++i) m.tr.ALPHA1(i) = a;
    };
    const char* banner = " ACTION:  Commence adaptive time-step (DT) reduction!!!";
    for (int k = 0; k < 4; ++k) step();  // halved, then held three times
    EXPECT_EQ(m.cfg.DT, 0.5f);
    EXPECT_EQ(count(console, banner), 2);
    alpha(0.1f);  // stable: DT doubles back to 1 h
    step();
    EXPECT_EQ(m.cfg.DT, 1.0f);
    alpha(0.9f);
    for (int k = 0; k < 4; ++k) step();
    EXPECT_EQ(m.cfg.DT, 0.5f);
    EXPECT_EQ(count(console, banner), prwarn ? 4 : 3);
    EXPECT_EQ(count(console, "NEW DT = "), (prwarn ? 4 : 3) + 1);  // and the doubling's notice
  }
}

TEST_F(StabilityGrowth, DoublesAfterStableRunOfSteps) {
  build(0.1f, 1.0f);  // S = 0.2 DT
  adaptive();
  m.cfg.DTMAX = 4.0f;
  m.cfg.NSTABDTMIN = 3.0f;  // steps
  tv::LOOPINIT(m);
  for (int s = 1; s <= 3; ++s) {
    step();
    EXPECT_EQ(m.cfg.DT, 1.0f);
    EXPECT_EQ(m.cfg.NSTABOK, s);
  }
  step();  // NSTABOK 4 > 3: DT doubles, S = 0.4
  EXPECT_EQ(m.cfg.DT, 2.0f);
  EXPECT_EQ(m.cfg.NSTABOK, 0);
  EXPECT_TRUE(m.clk.LDTCHG);
  EXPECT_FLOAT_EQ(m.cfg.NSTABDTMIN, 1.5f);  // 3 steps of 1 h = 0.125 days = 1.5 steps of 2 h
  EXPECT_EQ(count(console, " NOTICE: Computational efficiency can be improved..."), 1);
  EXPECT_EQ(count(printout(), " ACTION:  Commence adaptive time-step (DT) increase!!!"), 1);
}

TEST_F(StabilityGrowth, LimitedByDtmaxAndFailedTrialSilent) {
  build(0.1f, 1.0f);
  adaptive();
  m.cfg.DTMAX = 1.5f;
  m.cfg.NSTABDTMIN = 0.0f;
  tv::LOOPINIT(m);
  step();
  EXPECT_EQ(m.cfg.DT, 1.5f);

  build(0.2f, 1.0f);  // S = 0.4 at 1 h, 0.8 at 2 h: the trial fails
  m.cfg.DTMAX = 2.0f;
  m.cfg.NSTABDTMIN = 0.0f;
  console.clear();
  m.clk.LDTCHG = false;
  step();
  EXPECT_EQ(m.cfg.DT, 1.0f);
  EXPECT_EQ(m.cfg.NSTABOK, 0);
  EXPECT_FALSE(m.clk.LDTCHG);
  EXPECT_EQ(console, "");
}

TEST_F(StabilityGrowth, StepAboveStabmaxRestartsCount) {
  build(0.2f, 1.0f);  // S = 0.4
  adaptive();
  m.cfg.STABMAX = 0.3f;
  m.cfg.NSTABOK = 5;
  tv::LOOPINIT(m);
  step();
  EXPECT_EQ(m.cfg.NSTABOK, 0);
  EXPECT_EQ(m.cfg.DT, 1.0f);
}

TEST_F(StabilityRederive, HalvingOfDatedRun) {
  build(0.9f, 1.0f);
  adaptive();
  m.cfg.DTMIN = 0.5;  // 1 h -> 0.5 h
  m.cfg.DTSAVE = 1.25f;
  m.clk.NSAVE = 1;
  m.wav.DTWAVE = 2.0f;
  m.clk.NWSTEP = 2;
  m.ev.YADD(1) = 0.2f;
  m.bc.LBCTYPE = 3;
  m.bc.LMOVY = 10.0f;
  m.bc.LMOVPER = 1;  // per run
  m.bc.RBCTYPE = 3;
  m.bc.RMOVY = 4.8f;
  m.bc.RMOVPER = 2;  // per day
  for (int i = 1; i <= 5; ++i) {
    m.wav.HRF(i) = 1.5f;
    m.wav.ZRF(i) = 0.1f * i;
  }
  m.wav.T = 8.0f;
  tv::LOOPINIT(m);
  for (int s = 1; s <= 9; ++s) tv::STEPCLOCK(m);
  const float day = m.rl.DAY;
  step();  // step 10 halves DT
  ASSERT_EQ(m.cfg.DT, 0.5f);
  EXPECT_EQ(m.rl.STEPDAY, 48.0f);
  EXPECT_EQ(m.rl.NTS, 480);
  EXPECT_EQ(m.clk.NSAVE, 3);  // 1.25 / 0.5 = 2.5 -> 3
  EXPECT_EQ(m.clk.NWSTEP, 4);
  EXPECT_EQ(m.wl.NDTWL, 1);  // no series: never 0
  EXPECT_EQ(m.tc.NDTTIDE, 1);
  EXPECT_FLOAT_EQ(m.ev.YADD(1), 0.1f);
  EXPECT_FLOAT_EQ(m.cfg.NSTABDTMIN, 28.0f * 48.0f);
  EXPECT_FLOAT_EQ(m.clk.DTV, 1800.0f);
  EXPECT_FLOAT_EQ(m.clk.DTDAY, 1.0f / 48.0f);
  EXPECT_FLOAT_EQ(m.rl.DAY, day + 1.0f / 24.0f - 1.0f / 24.0f + 1.0f / 48.0f);
  EXPECT_FLOAT_EQ(m.bc.YMOVL, 10.0f / 480.0f);
  EXPECT_FLOAT_EQ(m.bc.YMOVR, 0.1f);
  // The step's wave becomes the held record.
  EXPECT_EQ(m.lw.HRFH(3), 1.5f);
  EXPECT_EQ(m.lw.ZRFH(3), m.wav.ZRF(3));
  EXPECT_EQ(m.lw.THELD, 8.0f);
  // The step is renumbered at once from the hours it covered (9 h + 0.5 h = step 19 of 0.5 h),
  // and the next one follows: 9.5 h + 0.5 h = step 20.
  EXPECT_EQ(m.clk.ITS, 19);
  tv::STEPCLOCK(m);
  EXPECT_EQ(m.clk.ITS, 20);
  EXPECT_EQ(m.clk.THOURS, 10.0f);
}

TEST_F(StabilityRederive, DoublingOnLastStepKeepsItTheLast) {
  // Step 240 of a ten-day run doubles DT: it covers 239 h + 2 h, past the end of the run, and
  // is numbered 120, the last of the 120 steps of 2 h (never 121, so the closing rows follow).
  build(0.1f, 1.0f);  // S = 0.2 DT
  adaptive();
  m.cfg.DTMAX = 2.0f;
  m.cfg.NSTABDTMIN = 0.0f;
  tv::LOOPINIT(m);
  for (int s = 1; s <= 239; ++s) tv::STEPCLOCK(m);
  step();
  ASSERT_EQ(m.cfg.DT, 2.0f);
  EXPECT_EQ(m.rl.NTS, 120);
  EXPECT_EQ(m.clk.ITS, 120);
}

TEST_F(StabilityRederive, DoublingOffTheGridNeverEndsEarly) {
  // DT doubles on step 4 (NSTABOK 4 > 3), which then covers 3 h + 2 h = 5 h: 2.5 steps of 2 h,
  // numbered 2. The steps follow on one by one and step 120, the last, ends after 241 h: the
  // ten days are covered (with a half to the higher number the run would end after 239 h).
  build(0.1f, 1.0f);
  adaptive();
  m.cfg.DTMAX = 2.0f;
  m.cfg.NSTABDTMIN = 3.0f;
  tv::LOOPINIT(m);
  for (int s = 1; s <= 4; ++s) step();
  ASSERT_EQ(m.cfg.DT, 2.0f);
  EXPECT_EQ(m.clk.ITS, 2);
  EXPECT_DOUBLE_EQ(m.lw.HRSRUN, 5.0);
  EXPECT_EQ(m.rl.NTS, 120);
  for (int its = 3; its <= 120; ++its) {
    tv::STEPCLOCK(m);
    ASSERT_EQ(m.clk.ITS, its);
  }
  EXPECT_DOUBLE_EQ(m.lw.HRSRUN, 241.0);
  EXPECT_EQ(m.clk.IDATE, 20010111);
}

TEST_F(StabilityRederive, StepCountRunKeepsItsDuration) {
  build(0.9f, 1.0f);
  adaptive();
  m.cfg.DTMIN = 0.5;
  m.cfg.SIMDATS = 1000;
  m.cfg.SIMDATE = 1000;
  clock(1000, 1.0f);
  m.rl.NDAYS = 0;
  m.rl.NTS = 1000;
  m.bc.LBCTYPE = 3;
  m.bc.LMOVY = 10.0f;
  m.bc.LMOVPER = 1;
  tv::LOOPINIT(m);
  step();
  ASSERT_EQ(m.cfg.DT, 0.5f);
  EXPECT_EQ(m.rl.NTS, 2000);  // 1000 steps of 1 h
  EXPECT_FLOAT_EQ(m.bc.YMOVL, 10.0f / 2000.0f);
}

TEST_F(StabilityRederive, GrowthPastTheIntervalsKeepsCountersAtOne) {
  build(0.01f, 2.0f);
  adaptive();
  m.cfg.DTMAX = 4.0f;
  m.cfg.NSTABDTMIN = 0.0f;
  m.cfg.DTSAVE = 1.0f;
  m.wav.DTWAVE = 1.0f;
  tv::LOOPINIT(m);
  step();
  ASSERT_EQ(m.cfg.DT, 4.0f);
  EXPECT_EQ(m.clk.NSAVE, 1);  // NINT(0.25) would be 0
  EXPECT_EQ(m.clk.NWSTEP, 1);
  EXPECT_EQ(m.rl.NTS, 60);  // 10 days of 4 h
}

}  // namespace
