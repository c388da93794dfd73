// The breaking pass pieces: undiffracted statistics (every wall with its own ALPHA1, the last one too),
// the accumulation of the step's transport volumes, and the pass without diffraction: the
// undiffracted wave taken once, smoothed alongshore, with the last-step print.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/wavtrn.h"
#include "common/stops.h"
#include "driver/breakpass.h"
#include "loop_fixture.h"

using namespace loop_test;

namespace {

struct BreakPass : LoopFixture {
  // Three cells on step 4 of 10 under one undiffracted breaking wave.
  void statisticsStep() {
    grid(3, 10.0f);
    m.rl.NTS = 10;
    m.clk.ITS = 4;
    for (int i = 1; i <= 4; ++i) {
      m.wb.HB(i) = 1.0f;
      m.wb.THB(i) = 0.1f;
      m.sh.PSIB(i) = 0.0f;
      m.wb.CGB(i) = 2.0f;
      m.tr.ALPHA1(i) = 0.5f;
    }
  }
};

TEST_F(BreakPass, StatisticsSumPerWall) {
  statisticsStep();
  m.tr.ALPHA1(4) = 0.25f;  // the last wall's own coefficient
  tv::BRKSTAT(m);
  tv::BRKSTAT(m);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_FLOAT_EQ(m.acc.HBSUM(i), 2.0f);
    EXPECT_FLOAT_EQ(m.acc.ABSUM(i), 0.2f);
    EXPECT_FLOAT_EQ(m.acc.QBSUM(i), 2.0f * (2.0f * (i == 4 ? 0.25f : 0.5f) * std::sin(0.2f))) << i;
  }
  EXPECT_EQ(printout(), "");  // no table before the last step
}

TEST_F(BreakPass, VolumesOfTheStep) {
  grid(2, 10.0f);
  m.clk.DTV = 1800.0f;  // a step of 0.5 h in metres
  for (int i = 1; i <= 3; ++i) {
    m.tr.QNET(i) = 1.0e-3f;
    m.tr.QRIGHT(i) = 1.0e-3f;
    m.tr.QLEFT(i) = 0.0f;
    m.tr.QGROSS(i) = 1.0e-3f;
  }
  m.tr.QNET(2) = -2.0e-3f;
  m.tr.QLEFT(2) = -2.0e-3f;
  m.tr.QRIGHT(2) = 0.0f;
  m.tr.QGROSS(2) = 2.0e-3f;
  tv::ACCUMQ(m);
  tv::ACCUMQ(m);
  EXPECT_FLOAT_EQ(m.acc.PERNET(1), 3.6f);
  EXPECT_FLOAT_EQ(m.acc.RUNNET(2), -7.2f);
  EXPECT_FLOAT_EQ(m.acc.PERLEFT(2), -7.2f);
  EXPECT_FLOAT_EQ(m.acc.PERGROSS(2), 7.2f);
  EXPECT_FLOAT_EQ(m.acc.RUNRIGHT(3), 3.6f);
  EXPECT_FLOAT_EQ(m.acc.QNETYR(1), 31557.6f);
}

struct BreakPassNoDiff : LoopFixture {
  void build() {
    grid(5, 10.0f);
    m.cfg.WAVUNITS = "(m)   ";
    m.cfg.WAVUNITF = 1.0f;
    m.ds.NSRC = 2;
    m.ds.ISRC(1) = -1;
    m.ds.ISRC(2) = -2;
    m.ds.NODIFF = 1;
    m.ds.NCOMP = 1;
    m.ds.NACT = 1;
    m.ds.LCOMP(1) = 1;
    m.scfg.KT(1) = 1.0f;
    const float hb[] = {0, 1, 1, 2, 1, 1, 1};
    for (int i = 1; i <= 6; ++i) {
      m.wb.HB(i) = hb[i];
      m.wb.THB(i) = 0.1f;
    }
    m.rl.NTS = 10;
    m.clk.ITS = 3;
  }
};

TEST_F(BreakPassNoDiff, UndiffractedWaveSmoothedAlongshore) {
  build();
  ASSERT_EQ(tv::DIFFPASS(m), 1);
  const float expect[] = {0, 1.0f, 1.25f, 1.5f, 1.25f, 1.0f, 1.0f};
  for (int i = 1; i <= 6; ++i) {
    EXPECT_FLOAT_EQ(m.wb.HBF(i), expect[i]) << i;
    EXPECT_NEAR(m.wb.THBF(i), 0.1f, 1e-6f) << i;
  }
  EXPECT_EQ(printout(), "");
}

TEST_F(BreakPassNoDiff, FullySheltered) {
  build();
  m.scfg.KT(1) = 0.01f;  // not active
  ASSERT_EQ(tv::DIFFPASS(m), 1);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(m.wb.HBF(i), 0.0f);
}

TEST_F(BreakPassNoDiff, LastStepPrint) {
  build();
  m.clk.ITS = 10;
  m.clk.INXDATE = 20010101;
  ASSERT_EQ(tv::DIFFPASS(m), 1);
  EXPECT_EQ(printout(),
            "\n\n ********************\n  LAST TIME STEP. DIFFRACTED WAVES ALONGSHORE\n"
            "\n BREAKING WAVE HEIGHT (m)    DATE IS 20010101\n"
            "   1.00   1.25   1.50   1.25   1.00   1.00\n"
            "\n BREAKING WAVE ANGLE TO X-AXIS (Deg). DATE IS 20010101\n"
            "   5.73   5.73   5.73   5.73   5.73   5.73\n");
}

// A sum that is no longer finite ends the run, wherever its wall lies, and whichever of the three
// sums it is; the first wall and the last wall N+1 are checked too.
TEST_F(BreakPass, StatisticsThatAreNotFiniteEndTheRun) {
  struct Bad { int wall; int sum; };  // sum 0: HB, 1: angle, 2: transport
  for (const Bad& b : {Bad{1, 0}, Bad{2, 1}, Bad{3, 2}, Bad{4, 0}, Bad{4, 1}}) {
    statisticsStep();
    for (int i = 1; i <= 4; ++i) m.acc.HBSUM(i) = m.acc.ABSUM(i) = m.acc.QBSUM(i) = 0.0f;
    if (b.sum == 0) m.wb.HB(b.wall) = INFINITY;
    if (b.sum == 1) m.wb.THB(b.wall) = NAN;
    if (b.sum == 2) m.acc.QBSUM(b.wall) = 1.0e37f;  // finite, but 100 x it is not
    SCOPED_TRACE(testing::Message() << "wall " << b.wall << " sum " << b.sum);
    EXPECT_THROW(tv::BRKSTAT(m), tv::RunStop);
  }
}

// The reference wave is that of WAVEPAR at every wall, whether the walls share one period and
// depth (computed once) or not (computed per wall).
TEST_F(BreakPass, ReferenceWaveAtEveryWall) {
  grid(5, 10.0f);
  for (bool same : {true, false}) {
    for (int i = 1; i <= 6; ++i) {
      m.wav.TRF(i) = same ? 8.0f : 6.0f + 0.5f * i;
      m.wav.DRF(i) = same ? 10.0f : 12.0f - i;
    }
    tv::REFWAVE(m);
    for (int i = 1; i <= 6; ++i) {
      float cg, cn, k;
      tv::WAVEPAR(m.pc, m.wav.TRF(i), m.wav.DRF(i), cg, cn, k);
      EXPECT_EQ(m.wp.CGRF(i), cg) << i;
      EXPECT_EQ(m.lw.CNRF(i), cn) << i;
      EXPECT_EQ(m.wp.KRF(i), k) << i;
    }
  }
}

}  // namespace
