// Diffraction pass with sources: the compartments that receive waves are those whose
// transmission value is above 0.01 on the step itself, so that a lee whose computed coefficient
// has fallen to 0.01 or less since start-up drops out and the combination still completes at the
// last compartment treated; the waves are then those of the same coast whose lee had that value
// from the start.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/model.h"
#include "common/wavtrn.h"
#include "driver/diffpass.h"
#include "physics/kdgoda.h"
#include "physics/srctab.h"

namespace {

// 20 cells of 10 m on the baseline, one breakwater 100 m out over walls 6..16 at 5 m depth,
// waves 1 m, 8 s from 0.2 rad at a 10 m reference depth; table completed with the breakwater's
// coefficient kt0.
std::unique_ptr<tv::Model> coast(float kt0) {
  auto mp = std::make_unique<tv::Model>();
  tv::Model& m = *mp;
  const int n = 20;
  m.grid.N = m.grid.NX = n;
  m.cfg.GAMMA = 0.78f;
  m.rl.NTS = 10;
  m.clk.ITS = 1;
  m.wp.OMEGA = 2.0f * m.pc.PI / 8.0f;
  m.wp.OMEGA2G = m.wp.OMEGA * m.wp.OMEGA / m.pc.GRAV;
  m.wp.ANGRAD = 0.2f;
  m.wav.HZ = 1.0f;
  float cn = 0.0f;
  for (int i = 1; i <= n + 1; ++i) {
    m.grid.DX(i) = 10.0f;
    m.sh.Y(i) = 0.0;
    m.sst.SLIM(i) = 99999.0;
    m.wav.HRF(i) = 1.0f;
    m.wav.ZRF(i) = 0.2f;
    m.wav.DRF(i) = 10.0f;
    tv::WAVEPAR(m.pc, 8.0f, 10.0f, m.wp.CGRF(i), cn, m.wp.KRF(i));
    m.wb.HB(i) = 1.0f;
    m.wb.THB(i) = 0.1f;
    m.wb.KB(i) = 0.3f;
  }
  const int walls[] = {-1, 6, 16, -2};
  for (int j = 1; j <= 4; ++j) {
    m.ds.ISRC(j) = walls[j - 1];
    m.ds.YSRC(j) = walls[j - 1] > 0 ? 100.0f : 0.0f;
    m.ds.DSRC(j) = walls[j - 1] > 0 ? 5.0f : 0.0f;
  }
  m.ds.NSRC = 4;
  m.scfg.KTDB(1) = kt0;
  tv::SRCTAB(m);
  tv::KDSIZE(m);
  return mp;
}

TEST(DiffpassCompartments, LeeWhoseCoefficientFellBelowTheLimitDropsOut) {
  auto changed = coast(0.5f);  // start-up: three active compartments, the lee last
  ASSERT_EQ(changed->ds.NACT, 3);
  changed->scfg.KT(2) = 0.005f;  // the lee's coefficient computed on this step
  auto fixed = coast(0.005f);    // the same lee at 0.005 from the start
  ASSERT_EQ(fixed->ds.NACT, 2);
  ASSERT_EQ(tv::DIFFPASS(*changed), 1);
  ASSERT_EQ(tv::DIFFPASS(*fixed), 1);
  for (int i = 1; i <= 21; ++i) {
    EXPECT_TRUE(std::isfinite(changed->wb.HBF(i))) << i;
    EXPECT_EQ(changed->wb.HBF(i), fixed->wb.HBF(i)) << i;
    EXPECT_EQ(changed->wb.THBF(i), fixed->wb.THBF(i)) << i;
  }
  // open water far from the breakwater: the waves arrive, in height (not as a sum of squares)
  // and direction
  EXPECT_GT(changed->wb.HBF(2), 0.5f);
  EXPECT_LT(changed->wb.HBF(2), 1.5f);
  EXPECT_NE(changed->wb.THBF(2), 0.0f);
}

}  // namespace
