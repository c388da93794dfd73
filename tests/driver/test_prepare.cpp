// Start-up preparation of a beach without structures: the equilibrium-profile parameter by its
// grain-size classes, and the shoreline made relative to the regional contour with its start
// values, the seawall sentinel, the free boundaries, ALPHA1, NODIFF and the first states.
#include <gtest/gtest.h>

#include "driver/prepare.h"
#include "driver/startup.h"
#include "startup_fixture.h"

using namespace startup_test;

namespace {

TEST(PrepareAeq, GrainSizeClassBoundaries) {
  // AEQ = 0.41 D^0.94 (D < 0.4), 0.23 D^0.32 (0.4 <= D < 10), 0.23 D^0.28 (10 <= D < 40),
  // 0.46 D^0.11 (D >= 40); values worked out from the formulas
  struct C { float d50; double aeq; };
  for (C c : {C{0.3f, 0.1322141}, C{0.4f, 0.1715485}, C{10.0f, 0.4382560}, C{40.0f, 0.6902151}}) {
    EXPECT_NEAR(tv::AEQFROMD50(c.d50), c.aeq, 2e-6) << "D50 " << c.d50;
  }
}

struct PrepareStartup : StartupFixture {};

TEST_F(PrepareStartup, PlainBeachRelativeToRegionalContour) {
  tv::INITVAL(m);
  grid(5, 50.0f);
  m.cfg.IREG = 1;
  m.cfg.D50 = 0.4f;
  m.bc.LGROINY = 7.0f;  // no groin on either boundary wall: both are cleared
  m.bc.RGROINY = 8.0f;
  for (int i = 1; i <= 6; ++i) m.cell.K1(i) = 0.5f;
  for (int i = 1; i <= 5; ++i) {
    m.sh.Y(i) = 100.0 + i;
    m.sh.YR(i) = 10.0f * static_cast<float>(i);
  }
  // the source list of a beach without structures: the two grid-end markers
  m.ds.NSRC = 2;
  m.ds.ISRC(1) = -1;
  m.ds.ISRC(2) = -2;

  tv::RELSTR(m);
  tv::BCPREP(m);
  tv::ALPHANODIFF(m);
  tv::STINIT(m);

  EXPECT_EQ(m.bc.LMOVE, 1);
  EXPECT_EQ(m.bc.RMOVE, 1);
  EXPECT_EQ(m.bc.LGROINY, 0.0f);
  EXPECT_EQ(m.bc.RGROINY, 0.0f);
  for (int i = 1; i <= 5; ++i) {
    const double rel = 100.0 + i - 10.0 * i;
    EXPECT_EQ(m.sh.Y(i), rel) << i;
    EXPECT_EQ(m.sh.YINIT(i), rel) << i;
    EXPECT_EQ(m.acc.YMAX(i), static_cast<float>(rel)) << i;
    EXPECT_EQ(m.acc.YMIN(i), static_cast<float>(rel)) << i;
    EXPECT_EQ(m.sst.YSW(i), -9999.0) << i;
    EXPECT_EQ(m.sst.SLIM(i), 99999.0) << i;
    EXPECT_EQ(m.sst.IDBZ(i), 0) << i;
    EXPECT_FLOAT_EQ(m.tr.ALPHA1(i), 0.01322990f) << i;  // 0.5 / 37.79317
  }
  for (int w = 1; w <= 6; ++w) EXPECT_EQ(m.sst.WALLSTR(w), 0) << w;
  EXPECT_NEAR(m.tr.AEQ, 0.1715485, 2e-6);  // D50 = 0.4 takes the second class
  EXPECT_EQ(m.ds.NODIFF, 1);
  EXPECT_EQ(m.ds.SRCOFF(1), 0);
  EXPECT_EQ(m.ds.SRCOFF(2), 0);
  EXPECT_EQ(m.ds.NCOMP, 1);
  EXPECT_EQ(m.ds.NACT, 1);
}

}  // namespace
