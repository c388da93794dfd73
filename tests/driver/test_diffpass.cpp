// Diffraction pass with sources: the compartments that receive waves are those whose
// transmission value is above 0.01 on the step itself, so that a lee whose computed coefficient
// has fallen to 0.01 or less since start-up drops out and the combination still completes at the
// last compartment treated; the waves are then those of the same coast whose lee had that value
// from the start.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "common/model.h"
#include "common/wavtrn.h"
#include "driver/diffpass.h"
#include "physics/kdgoda.h"
#include "physics/srctab.h"

namespace {

// 20 cells of 10 m on the baseline, breakwaters 100 m out over the given tip walls at 5 m depth,
// waves 1 m, 8 s from 0.2 rad at a 10 m reference depth; table completed with the breakwaters'
// coefficient kt0.
std::unique_ptr<tv::Model> coastWith(const std::vector<std::pair<int, int>>& breakwaters, float kt0) {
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
  std::vector<int> walls{-1};
  for (const auto& b : breakwaters) walls.insert(walls.end(), {b.first, b.second});
  walls.push_back(-2);
  for (int j = 1; j <= static_cast<int>(walls.size()); ++j) {
    m.ds.ISRC(j) = walls[j - 1];
    m.ds.YSRC(j) = walls[j - 1] > 0 ? 100.0f : 0.0f;
    m.ds.DSRC(j) = walls[j - 1] > 0 ? 5.0f : 0.0f;
  }
  m.ds.NSRC = static_cast<int>(walls.size());
  for (int b = 1; b <= static_cast<int>(breakwaters.size()); ++b) m.scfg.KTDB(b) = kt0;
  tv::SRCTAB(m);
  tv::KDSIZE(m);
  return mp;
}

std::unique_ptr<tv::Model> coast(float kt0) { return coastWith({{6, 16}}, kt0); }

// The sources on walls a and b passed by the shoreline.
void passSources(tv::Model& m, int a, int b) {
  for (int j = 1; j <= m.ds.NSRC; ++j)
    if (m.ds.ISRC(j) == a || m.ds.ISRC(j) == b) m.ds.SRCOFF(j) = 1;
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

// A breakwater whose shoreline has passed its line takes no part in diffraction, at either end
// of the coast: the waves are those of the coast without it, nowhere the sum of two compartments'
// energies (the undiffracted height times the square root of two beyond the last source in play).
TEST(DiffpassCompartments, PassedBreakwaterBesideTheGridEndIsAsIfAbsent) {
  struct Case {
    const char* name;
    std::pair<int, int> active, passed;
  };
  for (const Case& c : {Case{"passed on the right", {4, 8}, {13, 18}}, Case{"passed on the left", {14, 18}, {4, 9}}}) {
    auto withPassed = coastWith(c.active.first < c.passed.first ? std::vector<std::pair<int, int>>{c.active, c.passed}
                                                                : std::vector<std::pair<int, int>>{c.passed, c.active},
                                0.3f);
    passSources(*withPassed, c.passed.first, c.passed.second);
    auto alone = coastWith({c.active}, 0.3f);
    ASSERT_EQ(tv::DIFFPASS(*withPassed), 1) << c.name;
    ASSERT_EQ(tv::DIFFPASS(*alone), 1) << c.name;
    for (int i = 1; i <= 21; ++i) {
      EXPECT_EQ(withPassed->wb.HBF(i), alone->wb.HBF(i)) << c.name << " wall " << i;
      EXPECT_EQ(withPassed->wb.THBF(i), alone->wb.THBF(i)) << c.name << " wall " << i;
      EXPECT_LE(withPassed->wb.HBF(i), 1.0f) << c.name << " wall " << i;
    }
  }
}

// The alongshore smoothing of the combined wave is one-sided beside a diffracting groin and
// none on the wall between two groins two walls apart, which is closed on both sides: there it
// takes neither neighbour, the same wall of the coast numbered from the other end alike.
TEST(DiffpassSmoothing, WallBetweenTwoGroinsKeepsItsWave) {
  const int nw = 21;
  auto ramp = [&](bool mirror) {
    auto m = coastWith({}, 0.3f);
    m->ds.NODIFF = 1;
    for (int i = 1; i <= nw; ++i) {
      const int k = mirror ? nw + 1 - i : i;  // the wave rising from wall 1 (mirrored: from 21)
      m->wb.HB(i) = 0.5f + 0.05f * static_cast<float>(k);
      m->wb.THB(i) = 0.0f;
    }
    for (int w : {5, 7}) m->sst.CWTYPE(mirror ? nw + 1 - w : w) = 1;
    EXPECT_EQ(tv::DIFFPASS(*m), 1);
    return m;
  };
  auto a = ramp(false), b = ramp(true);
  EXPECT_EQ(a->wb.HBF(6), a->wb.HB(6));  // closed on both sides: unchanged
  EXPECT_EQ(a->wb.HBF(5), a->wb.HB(5));  // a groin wall: unchanged
  // beside a groin on one side only: 3/4 of its own wave and 1/4 of the open neighbour's
  EXPECT_FLOAT_EQ(a->wb.HBF(4), 0.75f * a->wb.HB(4) + 0.25f * a->wb.HB(3));
  EXPECT_FLOAT_EQ(a->wb.HBF(8), 0.75f * a->wb.HB(8) + 0.25f * a->wb.HB(9));
  for (int i = 1; i <= nw; ++i) EXPECT_EQ(a->wb.HBF(i), b->wb.HBF(nw + 1 - i)) << i;
}

}  // namespace
