// Diffraction coefficient behind a structure tip: the spreading parameter of the Kd law, the
// coefficient on the shadow line and along a ray, the iteration with the breaking point of the
// diffracted wave, a tip inside the surf zone, the near-shore blend, the grid-end and groin
// sources, the energy complement taken by a partly transmitting lee, inlet walls, and the
// failure of the iteration. The expected coefficients are worked from
// Kd = sqrt(0.5 (1 + tanh(R min(6, DELTA)))), DELTA = atan(X / DY) - THTIP, in single precision.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unistd.h>
#include <utility>
#include <vector>

#include "physics/kdgoda.h"
#include "physics/kdgoda_plan.h"
#include "tests/driver/run_files.h"
#include "tests/physics/beach.h"

namespace {

using tvtest::makeBeach;

// A straight beach of 20 cells of 10 m on the baseline (Y = 0), unit breaking heights, and a
// source table given by walls (-1 / -2 the grid ends), every real tip 100 m out at 5 m depth.
class KdgodaTest : public ::testing::Test {
 protected:
  std::unique_ptr<tv::Model> mp = makeBeach(20, 10.0f);
  tv::Model& m = *mp;

  void SetUp() override {
    for (int i = 1; i <= 21; ++i) {
      m.sh.Y(i) = 0.0;
      m.dw.HBD(i) = 1.0f;
      m.dw.THBD(i) = 0.0f;
    }
    m.wp.OMEGA = 2.0f * m.pc.PI / 8.0f;
  }

  void sources(std::initializer_list<int> walls, std::initializer_list<float> kt) {
    int j = 0;
    for (int w : walls) {
      ++j;
      m.ds.ISRC(j) = w;
      m.ds.YSRC(j) = w > 0 ? 100.0f : 0.0f;
      m.ds.DSRC(j) = w > 0 ? 5.0f : 0.0f;
    }
    m.ds.NSRC = j;
    int k = 0;
    for (float v : kt) m.scfg.KT(++k) = v;
    m.ds.NCOMP = k;
    tv::KDSIZE(m);
  }

  // One call's values: R = SMAX / CKD = 1.25, wave normal to the baseline at the tip.
  tv::KDARGS args(int side, int jsrc, int slot) {
    tv::KDARGS a;
    a.MSIDE = side;
    a.JSRC = jsrc;
    a.KTSLOT = slot;
    a.IS0 = 1;
    a.KTFLAG = 1;
    a.THTIP = 0.0f;
    a.DTIP = 5.0f;
    a.DPREV = jsrc > 1 ? m.ds.DSRC(jsrc - 1) : 0.0f;
    a.SMAX = 10.0f;
    a.CKD = 8.0f;
    a.KTC = m.scfg.KT(slot);
    a.KTL = a.KTC;
    return a;
  }
  // The side-2 call's values, with the wall range the side-1 call s1 found.
  tv::KDARGS args2(int jsrc, int slot, const tv::KDARGS& s1) {
    tv::KDARGS a = args(2, jsrc, slot);
    a.S1 = s1.S1;
    return a;
  }
};

TEST(KdgodaSpreading, SmaxdFollowsTheDepthLaw) {
  auto mp = makeBeach(4);
  tv::Model& m = *mp;
  // the single-precision constants of the law
  EXPECT_EQ(0.997f * 9.6382904f, 9.609375f);
  EXPECT_EQ(-0.512f * 0.53088444f, -0.27181286f);
  EXPECT_EQ(std::nextafter(1.027f, 2.0f), 1.0270001f);
  // L0 = g T**2 / (2 pi): omega = 2 pi / 8 gives L0 = 9.806 x 64 / (2 pi) = 99.89 m
  m.wp.OMEGA = 2.0f * m.pc.PI / 8.0f;
  const float l0 = 9.806f * 64.0f / (2.0f * 3.14159265f);
  float smax = 0.0f, ckd = 0.0f;
  // x = 0.1: S = 2.923 x 10**1.027 = 31.105; CKD = (-0.000103 S + 0.27) S + 5.31 = 13.608
  tv::SMAXD(m, 0.1f * l0, smax, ckd);
  EXPECT_NEAR(smax, 31.105f, 0.01f);
  EXPECT_NEAR(ckd, 13.608f, 0.005f);
  // either side of x = 0.2: 2.923 x 0.19**-1.027 = 16.090 (shallow law), 9.609375 x
  // 0.21**-0.27181 = 14.687 (deep law)
  tv::SMAXD(m, 0.19f * l0, smax, ckd);
  EXPECT_NEAR(smax, 16.090f, 0.01f);
  tv::SMAXD(m, 0.21f * l0, smax, ckd);
  EXPECT_NEAR(smax, 14.687f, 0.01f);
  // deep water: S = 9.609 at x = 1 is raised to 10; CKD = 2.6897 + 5.31
  tv::SMAXD(m, l0, smax, ckd);
  EXPECT_EQ(smax, 10.0f);
  EXPECT_NEAR(ckd, 7.9997f, 1e-4f);
  // very shallow: capped at 100; CKD = (-0.0103 + 0.27) 100 + 5.31 = 31.28
  tv::SMAXD(m, 0.001f * l0, smax, ckd);
  EXPECT_EQ(smax, 100.0f);
  EXPECT_NEAR(ckd, 31.28f, 1e-3f);
}

// Left source of the open compartment right of a tip on wall 11: no iteration when the tip has
// no breaking height (HT = 0); Kd = sqrt(0.5) on the shadow line, towards 1 in the open water
// to the right and towards 0 behind the structure to the left.
TEST_F(KdgodaTest, LeftSourceCoefficientsAlongTheRays) {
  sources({-1, 11, -2}, {1.0f, 1.0f});
  m.dw.HBD(11) = 0.0f;
  tv::KDARGS a = args(1, 2, 2);
  tv::KDGODA(m, a);
  ASSERT_EQ(m.IERR, 0);
  EXPECT_EQ(a.S1.ILEFT, 1);
  EXPECT_EQ(a.S1.IRIGHT, 21);
  EXPECT_FLOAT_EQ(a.S1.KTR, 1.0f);
  const struct {
    int wall;
    float kd;  // X = 10 (i - 11), DY = 100, DELTA = atan(X / 100)
  } rows[] = {{11, 0.70710677f}, {16, 0.87245202f}, {21, 0.93643510f}, {6, 0.48869970f}, {1, 0.35084078f}};
  for (const auto& r : rows) {
    EXPECT_NEAR(m.kdw.KDS1(r.wall), r.kd, 2e-6f) << r.wall;
    EXPECT_NEAR(m.kdw.KDSRC(r.wall, 2), r.kd, 2e-6f) << r.wall;
  }
  // the side-1 call leaves the breaking heights alone
  EXPECT_EQ(m.dw.HBD(16), 1.0f);
}

// The left source's coefficient at a wall X along the beach from the tip (shoreline on the
// baseline, tip YSRC = 100 m out at 5 m depth, GAMMA 0.78, wave normal to the baseline; a
// shoreline off the baseline shortens YSRC to the tip's distance from it) iterated with
// the breaking point in double precision: DY = YSRC (1 - HT KDIT / GAMMA / DTIP), the side-1 ray
// rules, Kd = sqrt(0.5 (1 + tanh(R min(6, DELTA)))), done when two tries agree within 0.025 / HT,
// the working coefficient taking Kd for four tries, then (3 KDIT + Kd) / 4 up to the ninth.
// None of these walls needs ten tries, nor comes near the convergence bound, so the
// single-precision iteration takes the same tries and ends within a few units in its last place
// (carried through atan, exp and sqrt) of this one: 1E-6 is the tolerance.
double iteratedKd(double x, double ht, double r, double ysrc = 100.0) {
  const double gamma = 0.78, dtip = 5.0, hp = 3.14159265358979 / 2.0;
  double kdit = 1.0, kdp = 1.0, kd = 1.0;
  for (int n = 1; n <= 9; ++n) {
    const double dy = std::max(0.01, ysrc * (1.0 - ht * kdit / gamma / dtip));
    double a = std::atan(x / dy);
    if (a < 0.0 && x > 0.0) a = hp - a;
    if (a > 0.0 && x < 0.0) a = -hp;
    kd = std::sqrt(0.5 * (1.0 + std::tanh(r * std::min(6.0, a))));
    if (std::fabs(kdp - kd) * ht <= 0.025) return kd;
    kdit = n <= 4 ? kd : (3.0 * kdit + kd) / 4.0;
    kdp = kd;
  }
  ADD_FAILURE() << "the reference needs more than nine tries at X = " << x;
  return kd;
}

// With a breaking height at the tip the distance to the shoreline shrinks by the breaking depth
// of the diffracted wave, 1 - HT KDIT / GAMMA / DTIP, until two tries agree within 0.025 / HT.
TEST_F(KdgodaTest, IterationWithTheBreakingPoint) {
  sources({-1, 11, -2}, {1.0f, 1.0f});
  m.dw.HBD(11) = 2.0f;  // HT = 2, GAMMA 0.78, DTIP 5: outside the surf zone
  tv::KDARGS a = args(1, 2, 2);
  tv::KDGODA(m, a);
  ASSERT_EQ(m.IERR, 0);
  EXPECT_EQ(a.SMAX, 10.0f);
  for (int w : {12, 16, 21, 6, 1})
    EXPECT_NEAR(m.kdw.KDS1(w), iteratedKd(10.0 * (w - 11), 2.0, 10.0 / 8.0), 1e-6) << w;
}

// A tip inside the surf zone (HB / GAMMA >= DTIP) takes SMAX 15, CKD 9.3 whatever was given, and
// the breaking height 0.9 GAMMA DTIP = 3.51 m.
TEST_F(KdgodaTest, TipInsideTheSurfZone) {
  sources({-1, 11, -2}, {1.0f, 1.0f});
  m.dw.HBD(11) = 5.0f;
  tv::KDARGS a = args(1, 2, 2);
  tv::KDGODA(m, a);
  ASSERT_EQ(m.IERR, 0);
  EXPECT_EQ(a.SMAX, 15.0f);
  EXPECT_EQ(a.CKD, 9.3f);
  for (int w : {13, 6}) EXPECT_NEAR(m.kdw.KDS1(w), iteratedKd(10.0 * (w - 11), 0.9 * 0.78 * 5.0, 15.0 / 9.3), 1e-6) << w;
}

// Within half a wave length of the tip's distance the coefficient is blended towards 1 by
// W = D / L2, in the pass running into the compartment only.
TEST_F(KdgodaTest, NearShoreBlend) {
  sources({-1, 11, -2}, {1.0f, 1.0f});
  m.dw.HBD(11) = 0.0f;
  m.dw.LTIP(2) = 100.0f;  // L2 = 50 m
  m.sh.Y(15) = 100.0;     // the shoreline reaches the tip's distance: D = 0
  m.sh.Y(18) = 80.0;      // D = 20: W = 0.4
  m.sh.Y(8) = 100.0;      // behind the tip: not blended
  tv::KDARGS a = args(1, 2, 2);
  tv::KDGODA(m, a);
  ASSERT_EQ(m.IERR, 0);
  EXPECT_EQ(m.kdw.KDS1(15), 1.0f);
  EXPECT_EQ(m.dw.WGTL(15), 0.0f);
  // 0.4 Kd + 0.6, Kd at X = 70 from a shoreline YS = 40 at wall 18 (the mean of cells 17 and 18),
  // 60 m from the tip
  EXPECT_NEAR(m.kdw.KDS1(18), 0.4 * iteratedKd(70.0, 0.0, 1.25, 60.0) + 0.6, 2e-6);
  EXPECT_NEAR(m.dw.WGTL(18), 0.4f, 1e-7f);
  EXPECT_EQ(m.dw.WGTL(19), 1.0f);
  EXPECT_NEAR(m.kdw.KDS1(8), 0.45354047f, 2e-6f);   // YS = 50, X = -30, unblended
  EXPECT_EQ(m.dw.WGTL(8), 1.0f);
}

// A compartment bounded by both grid ends receives the waves undiffracted and unshadowed; walls
// between two inlet cells receive none.
TEST_F(KdgodaTest, GridEndsPassWavesUndiffractedInletWallsGetNone) {
  sources({-1, -2}, {1.0f});
  m.sst.INLCELL(9) = 1;
  m.sst.INLCELL(10) = 1;
  for (int i = 1; i <= 21; ++i) m.dw.HBD(i) = 0.1f * i;
  tv::KDARGS a1 = args(1, 1, 1);
  tv::KDGODA(m, a1);
  EXPECT_EQ(a1.S1.THSV1, -999.0f);
  tv::KDARGS a2 = args2(2, 1, a1);
  tv::KDGODA(m, a2);
  ASSERT_EQ(m.IERR, 0);
  EXPECT_EQ(a2.THTIP, 999.0f);
  for (int i = 1; i <= 21; ++i) {
    if (i == 10) continue;
    EXPECT_NEAR(m.dw.HBD(i), 0.1f * i, 1e-6f) << i;
    EXPECT_EQ(m.dw.IREGN(i), 0) << i;
    EXPECT_EQ(m.dw.TDIF(i), -99.0f) << i;
  }
  EXPECT_EQ(m.dw.HBD(10), 0.0f);
}

// A partly transmitting lee (KT 0.4) between two open compartments computes nothing itself: it
// takes the energy complements of the coefficients its neighbours stored for its two tips, and
// its heights are multiplied by 0.4: sqrt(1 - 0.8**2) sqrt(1 - 0.6**2) x 0.4 = 0.192.
TEST_F(KdgodaTest, PartialLeeTakesTheComplementOfItsNeighbours) {
  sources({-1, 6, 16, -2}, {1.0f, 0.4f, 1.0f});
  for (int i = 1; i <= 21; ++i) {
    m.kdw.KDSRC(i, 2) = 0.6f;  // stored by the open compartment left of the lee
    m.kdw.KDSRC(i, 3) = 0.8f;  // and by the one right of it
  }
  tv::KDARGS a1 = args(1, 2, 2);
  a1.KTFLAG = 0;
  a1.KTL = 1.0f;
  tv::KDGODA(m, a1);
  tv::KDARGS a2 = args2(3, 2, a1);
  a2.KTFLAG = 0;
  a2.KTL = 1.0f;
  tv::KDGODA(m, a2);
  ASSERT_EQ(m.IERR, 0);
  for (int i : {1, 6, 10, 16, 21}) {
    EXPECT_NEAR(m.dw.HBD(i), 0.192f, 1e-6f) << i;
    EXPECT_NEAR(m.kdw.KDS2(i), 0.6f, 1e-6f) << i;
    EXPECT_NEAR(m.kdw.KDS1(i), 0.8f, 1e-6f) << i;
  }
  EXPECT_EQ(m.kdw.KDSRC(10, 3), 0.8f);  // nothing stored by a lee
}

// Right of a permeable diffracting groin on wall 5 (permeability 0.3, no bypassing) the
// coefficient is raised to sqrt(T + (1 - T) Kd**2) with T = 0.3; the compartment's waves stop at
// the groin, which gets no height when its tip wave points into the compartment's shadow.
TEST_F(KdgodaTest, DiffractingGroinSource) {
  // The call itself clears the walls beyond the compartment (else the diffraction pass does,
  // after its last compartment).
  m.kdw.NOSKIP = tv::kdSkipRange;
  sources({-1, 5, 5, -2}, {1.0f, -1.0f, 1.0f});
  m.sst.CWTYPE(4) = 2;
  m.sst.CWTYPE(5) = 1;
  m.sst.CWTYPE(6) = 2;
  m.dw.HBD(5) = 0.0f;
  tv::KDARGS a1 = args(1, 3, 3);
  a1.THTIP = 0.2f;
  a1.KTL = -0.3f;
  tv::KDGODA(m, a1);
  ASSERT_EQ(m.IERR, 0);
  EXPECT_EQ(a1.S1.ILEFT, 5);
  EXPECT_EQ(a1.S1.IRIGHT, 21);
  EXPECT_NEAR(m.kdw.KDS1(6), 0.77867436f, 2e-6f);   // X = 10
  EXPECT_NEAR(m.kdw.KDS1(10), 0.87255013f, 2e-6f);  // X = 50
  EXPECT_EQ(m.kdw.KDS1(5), 1.0f);                   // the groin wall, the groin beyond it

  for (float thw : {0.1f, -0.1f}) {
    for (int i = 1; i <= 21; ++i) m.dw.HBD(i) = 1.0f;
    m.dw.THTIPW(5) = thw;
    tv::KDARGS s1 = args(1, 3, 3);
    s1.THTIP = 0.2f;
    s1.KTL = -0.3f;
    tv::KDGODA(m, s1);
    tv::KDARGS s2 = args2(4, 3, s1);
    tv::KDGODA(m, s2);
    ASSERT_EQ(m.IERR, 0);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(m.dw.HBD(i), 0.0f) << i;
    EXPECT_EQ(m.dw.HBD(5), thw > 0.0f ? 0.0f : 1.0f) << thw;
  }
}

// The coefficient of a wall without a breaking height at the tip (no iteration) from its
// alongshore distance X, with DY = 100 and the tip's wave normal to the baseline, in single
// precision as the law reads: side-1 ray rules, DELTA = A, tanh u = (e - 1/e) / (e + 1/e).
float leftKd(float x, float r) {
  const float hp = 3.141593f / 2.0f;
  float a = std::atan(x / 100.0f);
  if (a < 0.0f && x > 0.0f) a = hp - a;
  if (a > 0.0f && x < 0.0f) a = -hp;
  const float e = std::exp(r * std::min(6.0f, a));
  return std::sqrt(0.5f * (1.0f + (e - 1.0f / e) / (e + 1.0f / e)));
}

// On a grid of unequal cells the distance of every wall from the tip is the sum of the cells
// between them, DX(IW) + ... + DX(i-1) to the right and -(DX(i) + ... + DX(IW-1)) to the left,
// each added cell by cell outward from the tip, as the same grid numbered from the other end
// adds them; a sum run toward the tip rounds differently in single precision.
TEST_F(KdgodaTest, DistancesAreSumsOfTheCellsOutwardFromTheSource) {
  for (int i = 1; i <= 21; ++i) m.grid.DX(i) = 3.0f + 0.7f * static_cast<float>(i * i % 11) + 0.013f * i;
  sources({-1, 11, -2}, {1.0f, 1.0f});
  m.dw.HBD(11) = 0.0f;
  tv::KDARGS a = args(1, 2, 2);
  tv::KDGODA(m, a);
  ASSERT_EQ(m.IERR, 0);
  for (int i = 1; i <= 21; ++i) {
    float x = 0.0f;
    for (int k = 11; k <= i - 1; ++k) x = x + m.grid.DX(k);
    for (int k = 10; k >= i; --k) x = x + m.grid.DX(k);
    if (i < 11) x = -x;
    EXPECT_EQ(m.kdw.KDS1(i), leftKd(x, 1.25f)) << i;
  }
}

// A tip at depth 0 stands inside the surf zone whatever the breaking height there (HB / GAMMA >= 0,
// also for HB = 0): SMAX 15, CKD 9.3, R = 1.6129032 and HT = 0.9 GAMMA DTIP = 0. The share of the
// tip depth seaward of the breaking depth has no meaning there (0 / 0): the distance DY is the
// whole distance YSRC - YS, and no coefficient or height comes out undefined.
TEST_F(KdgodaTest, TipAtDepthZero) {
  sources({-1, 11, -2}, {1.0f, 1.0f});
  m.ds.DSRC(2) = 0.0f;
  for (float hb : {1.0f, 0.0f}) {
    for (int i = 1; i <= 21; ++i) m.dw.HBD(i) = 1.0f;
    m.dw.HBD(11) = hb;
    tv::KDARGS a = args(1, 2, 2);
    a.DTIP = 0.0f;
    tv::KDGODA(m, a);
    ASSERT_EQ(m.IERR, 0);
    EXPECT_EQ(a.SMAX, 15.0f) << hb;
    EXPECT_EQ(a.CKD, 9.3f) << hb;
    for (int i : {1, 6, 11, 16, 21}) EXPECT_EQ(m.kdw.KDS1(i), leftKd(10.0f * (i - 11), 1.6129032f)) << hb << " " << i;
    // the right source of the compartment on its left, at the same tip
    tv::KDARGS s1 = args(1, 1, 1);
    tv::KDGODA(m, s1);
    tv::KDARGS s2 = args2(2, 1, s1);
    s2.DTIP = 0.0f;
    tv::KDGODA(m, s2);
    ASSERT_EQ(m.IERR, 0);
    for (int i = 1; i <= 21; ++i) {
      EXPECT_TRUE(std::isfinite(m.dw.HBD(i))) << hb << " " << i;
      EXPECT_TRUE(std::isfinite(m.dw.TDIF(i))) << hb << " " << i;
    }
  }
}

// The two open compartments beside a breakwater (tips on walls 6 and 16, lee KT 0.3) are mirror
// images. Left of it the grid-end side sets KDS1 = 1 on every wall, so the heights are the tip's
// coefficient times HB; right of it the grid-end side sets KDS2 = 1 on every wall of the range,
// so the heights are again the tip's coefficient times HB, the coefficient taken once (not
// squared inside the lee), and the coefficient of wall 16 - d is that of wall 6 + d.
TEST_F(KdgodaTest, OpenCompartmentsBesideABreakwaterAreMirrorImages) {
  sources({-1, 6, 16, -2}, {1.0f, 0.3f, 1.0f});
  // compartment 1: grid end, then the left tip
  tv::KDARGS a1 = args(1, 1, 1);
  tv::KDGODA(m, a1);
  tv::KDARGS a2 = args2(2, 1, a1);
  a2.KTL = 0.3f;
  tv::KDGODA(m, a2);
  ASSERT_EQ(m.IERR, 0);
  float left[22];
  for (int i = 1; i <= 21; ++i) {
    left[i] = m.dw.HBD(i);
    EXPECT_EQ(m.kdw.KDS1(i), 1.0f) << i;
    EXPECT_FLOAT_EQ(left[i], m.kdw.KDS2(i)) << i;
  }
  // compartment 3: the right tip, then the grid end
  for (int i = 1; i <= 21; ++i) m.dw.HBD(i) = 1.0f;
  tv::KDARGS b1 = args(1, 3, 3);
  b1.KTL = 0.3f;
  tv::KDGODA(m, b1);
  float k1[22];
  for (int i = 1; i <= 21; ++i) k1[i] = m.kdw.KDS1(i);
  tv::KDARGS b2 = args2(4, 3, b1);
  b2.KTFLAG = 0;  // KTC is not above the grid end's own value
  tv::KDGODA(m, b2);
  ASSERT_EQ(m.IERR, 0);
  for (int i = 1; i <= 21; ++i) {
    EXPECT_EQ(m.kdw.KDS2(i), 1.0f) << i;
    EXPECT_FLOAT_EQ(m.dw.HBD(i), k1[i]) << i;
  }
  for (int d = 0; d <= 5; ++d) {
    EXPECT_NEAR(k1[16 - d], left[6 + d], 1e-6f) << d;
    EXPECT_NEAR(m.dw.HBD(16 - d), left[6 + d], 1e-6f) << d;
  }
}

// Gap correction at the right tip (wall 16) of a 100 m breakwater, for the open compartment
// right of it: G = DY (tan A - tan THTIP) / B, clamped to [-1, 1]. Behind the structure (G < 0)
// F = 1 + 2G + (-G)**0.33 lowers Kd when below 1; in the open water (G > 0)
// F = 1 - 2G + G**0.33 and Kd = max(Kd, sqrt(1 - (1 - Kd**2) F**2)).
TEST_F(KdgodaTest, GapCorrectionBetweenTheTipsOfAStructure) {
  sources({-1, 6, 16, -2}, {1.0f, 0.3f, 1.0f});
  m.dw.HBD(16) = 0.0f;
  tv::KDARGS a = args(1, 3, 3);
  a.KTL = 0.3f;
  tv::KDGODA(m, a);
  ASSERT_EQ(m.IERR, 0);
  const float B = 100.0f;
  int lowered = 0, raised = 0;
  for (int i = 1; i <= 21; ++i) {
    const float x = 10.0f * static_cast<float>(i - 16);
    const float kd0 = leftKd(x, 1.25f);
    const float G = std::clamp(100.0f * std::tan(std::atan(x / 100.0f)) / B, -1.0f, 1.0f);
    float kd = kd0;
    if (G < 0.0f) {
      const float F = 1.0f + 2.0f * G + std::pow(-G, 0.33f);
      if (F < 1.0f) kd = F * kd0, ++lowered;
    } else if (G > 0.0f) {
      const float F = 1.0f - 2.0f * G + std::pow(G, 0.33f);
      kd = std::max(kd0, std::sqrt(1.0f - (1.0f - kd0 * kd0) * F * F));
      if (kd > kd0) ++raised;
    }
    EXPECT_NEAR(m.kdw.KDS1(i), kd, 2e-6f) << i;
  }
  EXPECT_GT(lowered, 3);
  EXPECT_GT(raised, 0);
  EXPECT_EQ(m.kdw.KDS1(5), 0.0f);  // G = -1: F = 0, no wave from this tip far behind it
}

// Shadow regions of the walls between two tips (walls 6 and 16) with the left tip's wave at
// +0.6 rad and the right tip's at -0.6 rad: a wall is in the right source's shadow when its ray
// from the right tip, atan(X / DYR), lies above -0.6, in the left one's when its ray from the
// left tip lies below 0.6, in both (12, mean direction) where both hold.
TEST_F(KdgodaTest, ShadowRegionTable) {
  sources({-1, 6, 16, -2}, {0.3f, 1.0f, 0.3f});
  m.dw.HBD(6) = 0.0f;
  m.dw.HBD(16) = 0.0f;
  tv::KDARGS a1 = args(1, 2, 2);
  a1.THTIP = 0.6f;
  a1.KTL = 0.3f;
  tv::KDGODA(m, a1);
  tv::KDARGS a2 = args2(3, 2, a1);
  a2.THTIP = -0.6f;
  a2.KTL = 0.3f;
  tv::KDGODA(m, a2);
  ASSERT_EQ(m.IERR, 0);
  int seen[13] = {};
  for (int i = 7; i <= 15; ++i) {
    const float dy = 100.0f * (1.0f - m.dw.HBD(i) / 0.78f / 5.0f);
    float ar = std::atan(10.0f * (i - 16) / dy);  // X < 0, A < 0: no side-2 rule applies
    float al = std::atan(10.0f * (i - 6) / dy);   // X > 0, A > 0: no side-1 rule applies
    const bool right = ar > -0.6f, left = al < 0.6f;
    const int region = right && left ? 12 : right ? 2 : left ? 1 : 0;
    const float tdif = region == 12 ? (ar + al) / 2.0f : region == 2 ? ar : region == 1 ? al : -99.0f;
    EXPECT_EQ(m.dw.IREGN(i), region) << i;
    EXPECT_NEAR(m.dw.TDIF(i), tdif, 2e-6f) << i;
    ++seen[region];
  }
  EXPECT_GT(seen[12], 0);
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
}

// A lee on its breakwater line (cells 6..15) stops the pass of the compartment left of it at the
// first wall past the tip; past the stop the walls get no waves from it. A diffracting groin
// there that holds the breakwater's second tip takes full height once per step and the pass
// resumes; any other diffracting groin past the stop gets none either.
TEST_F(KdgodaTest, BreakwaterLineStopsAndTheJoinedGroinResumes) {
  m.kdw.NOSKIP = tv::kdSkipRange;  // the call clears the walls beyond the compartment itself
  for (int igdb : {2, 0}) {
    sources({-1, 6, 16, -2}, {1.0f, 0.3f, 1.0f});
    for (int c = 6; c <= 15; ++c) m.sst.IDBZ(c) = -1;
    m.scfg.NGRO = 1;
    m.scfg.IXG(1) = 16;
    m.sst.CWTYPE(16) = 1;
    m.sst.IGDB(1) = igdb;
    m.dw.THTIPW(16) = 0.1f;
    for (int i = 1; i <= 21; ++i) m.dw.HBD(i) = 1.0f;
    tv::KDARGS a1 = args(1, 1, 1);
    tv::KDGODA(m, a1);
    EXPECT_EQ(a1.S1.IRIGHT, 16);
    // The side-2 call twice in one step (the first source, which clears the marks, only once).
    for (int call = 1; call <= 2; ++call) {
      for (int i = 1; i <= 21; ++i) m.dw.HBD(i) = 1.0f;
      tv::KDARGS a2 = args2(2, 1, a1);
      a2.KTL = 0.3f;
      tv::KDGODA(m, a2);
      ASSERT_EQ(m.IERR, 0);
      EXPECT_GT(m.dw.HBD(6), 0.5f);
      for (int i = 7; i <= 15; ++i) EXPECT_EQ(m.dw.HBD(i), 0.0f) << i;
      const float joined = (igdb == 2 && call == 1) ? 1.0f : 0.0f;
      EXPECT_EQ(m.dw.HBD(16), joined) << "IGDB " << igdb << " call " << call;
      for (int i = 17; i <= 21; ++i) EXPECT_EQ(m.dw.HBD(i), 0.0f) << i;
    }
  }
}

// The walls a compartment's calls visit around a lee on its breakwater line (cells 6..15), by
// the stops of the two sweeps: the compartment left of it ends at the first wall past the tip
// (7), its lee spans the lee's own walls when its left side takes its neighbours' coefficients
// (KTFLAG 0: that side changes no wall) and reaches the left grid end when that side computes
// them, and the compartment right of it starts at the lee's last cell (15). A diffracting groin
// joined to the second tip (wall 16, which then ends the range) can take waves past the stop of
// the first compartment, which then keeps its whole range, and keeps the lee's left side
// sweeping. The groin and line walls found by scanning or from the pass's lists give the same
// walls.
TEST_F(KdgodaTest, CompartmentReachEndsAtTheLineStopsOfBothSides) {
  struct Case {
    int slot, ktflag, igdb, ulo, uhi;
  };
  const Case cases[] = {
      {1, 1, 0, 1, 7},   {1, 0, 0, 1, 7},    {2, 0, 0, 6, 16}, {2, 1, 0, 1, 16},
      {3, 1, 0, 15, 21}, {1, 1, 2, 1, 16},   {2, 0, 2, 1, 16},
  };
  for (bool listed : {false, true}) {
    for (const Case& k : cases) {
      sources({-1, 6, 16, -2}, {1.0f, 0.3f, 1.0f});
      for (int c = 6; c <= 15; ++c) m.sst.IDBZ(c) = -1;
      m.scfg.NGRO = 1;
      m.scfg.IXG(1) = 16;
      m.sst.CWTYPE(16) = k.igdb != 0 ? 1 : 0;
      m.sst.IGDB(1) = k.igdb;
      if (listed) tv::kdList(m);
      tv::KDARGS a = args(1, k.slot, k.slot);
      a.KTFLAG = k.ktflag;
      int ulo = 0, uhi = 0;
      tv::kdCompartmentReach(m, a, ulo, uhi);
      tv::kdUnlist(m);
      EXPECT_EQ(ulo, k.ulo) << "compartment " << k.slot << " KTFLAG " << k.ktflag << " IGDB " << k.igdb
                            << (listed ? " listed" : "");
      EXPECT_EQ(uhi, k.uhi) << "compartment " << k.slot << " KTFLAG " << k.ktflag << " IGDB " << k.igdb
                            << (listed ? " listed" : "");
    }
  }
}

// The groin and line walls a pass lists are kept from pass to pass while the codes stand, and
// listed anew when any changed: also when a call outside a pass has already taken the changed
// codes into the kept walks' copies, so that the pass's own compare finds nothing new.
TEST_F(KdgodaTest, PassListsFollowTheCodesAcrossPasses) {
  auto lists = [&]() {
    tv::kdList(m);
    std::vector<int> g(m.kdw.GRW.data(), m.kdw.GRW.data() + m.kdw.NGRW);
    std::vector<int> l(m.kdw.LNW.data(), m.kdw.LNW.data() + m.kdw.NLNW);
    tv::kdUnlist(m);
    return std::make_pair(g, l);
  };
  m.sst.CWTYPE(5) = 1;
  m.sst.IDBZ(9) = -1;
  EXPECT_EQ(lists(), std::make_pair(std::vector<int>{5}, std::vector<int>{9}));
  EXPECT_EQ(lists(), std::make_pair(std::vector<int>{5}, std::vector<int>{9}));  // kept
  m.sst.CWTYPE(14) = 3;
  m.sst.IDBZ(9) = 0;
  EXPECT_EQ(lists(), std::make_pair(std::vector<int>{5, 14}, std::vector<int>{}));
  // A call outside a pass compares the walls its walk reads first.
  m.sst.IDBZ(10) = -1;
  m.sst.IDBZ(11) = -1;
  m.sst.CWTYPE(5) = 0;
  tv::kdCompareWalls(m, 1, 21);
  EXPECT_EQ(lists(), std::make_pair(std::vector<int>{14}, std::vector<int>{10, 11}));
}

// When 74 tries have not converged the print-out gets the two error lines, IERR is set and the
// call returns at once. A breaking height of 1e6 m at the tip asks two tries to agree within
// 0.025 / 1e6, finer than single precision resolves near the coefficient of wall 12.
TEST_F(KdgodaTest, NonConvergenceSetsIerr) {
  const tvtest::TempDir dir("kdgoda");
  const std::string prt = dir.path + "/kd.prt";
  ASSERT_TRUE(m.io.openOut(tv::IUPRT, prt));
  sources({-1, 11, -2}, {1.0f, 1.0f});
  m.cfg.GAMMA = 1.0f;
  m.dw.HBD(11) = 1.0e6f;
  tv::KDARGS a = args(1, 2, 2);
  a.DTIP = 1.0e6f / 0.9f;  // outside the surf zone: 1 - HT KDIT / GAMMA / DTIP = 1 - 0.9 KDIT
  tv::KDGODA(m, a);
  EXPECT_EQ(m.IERR, 1);
  EXPECT_NEAR(m.kdw.KDS1(11), 0.70710677f, 1e-6f);  // wall 11 (on the shadow line) was done
  EXPECT_EQ(m.kdw.KDS1(12), 0.0f);                  // wall 12 failed: left as cleared
  m.io.close(tv::IUPRT);
  // free-format records: a leading blank, then the text
  EXPECT_EQ(tvtest::readFile(prt), "  ERROR IN \"KDGODA\".\n  KD CALCULATION DID NOT CONVERGE\n");
}

// A kept walk is replayed only while what it read stands: on a beach with a partly transmitting
// lee between two tips, three steps of every compartment's two calls, a lee cell on the
// breakwater line, a diffracting-groin code or two inlet cells set before the second, give the
// heights and coefficients of calls that walk afresh every time, bit for bit; the step after the
// change walks anew (no replay), the steps without one replay both calls of every compartment
// with a walk.
TEST(KdgodaKeptWalks, ReplayedOnlyWhileTheCodesItReadStand) {
  struct Change {
    const char* what;
    void (*apply)(tv::Model&);
  };
  const Change changes[] = {
      {"lee cell on the line", [](tv::Model& m) { m.sst.IDBZ(17) = -1; }},
      {"diffracting-groin code", [](tv::Model& m) { m.sst.CWTYPE(12) = 1; }},
      {"inlet cells", [](tv::Model& m) { m.sst.INLCELL(12) = m.sst.INLCELL(13) = 1; }},
  };
  auto beach = [](bool kept) {
    auto mp = tvtest::makeBeach(20, 10.0f);
    tv::Model& m = *mp;
    for (int i = 1; i <= 21; ++i) m.sh.Y(i) = 0.0;
    m.wp.OMEGA = 2.0f * m.pc.PI / 8.0f;
    const int walls[] = {-1, 6, 16, -2};
    for (int j = 1; j <= 4; ++j) {
      m.ds.ISRC(j) = walls[j - 1];
      m.ds.YSRC(j) = walls[j - 1] > 0 ? 100.0f : 0.0f;
      m.ds.DSRC(j) = walls[j - 1] > 0 ? 5.0f : 0.0f;
    }
    m.ds.NSRC = 4;
    m.ds.NCOMP = 3;
    m.scfg.KT(1) = m.scfg.KT(3) = 1.0f;
    m.scfg.KT(2) = 0.3f;
    tv::KDSIZE(m);
    if (!kept) m.kdw.NOSKIP = tv::kdSkipPlan;
    return mp;
  };
  // One step: each compartment's two calls on unit heights; its heights and coefficients after.
  auto step = [](tv::Model& m) {
    std::vector<float> r;
    tv::KDSIDE1 s1;
    for (int slot = 1; slot <= 3; ++slot) {
      for (int i = 1; i <= 21; ++i) m.dw.HBD(i) = 1.0f;
      for (int side = 1; side <= 2; ++side) {
        tv::KDARGS a;
        a.MSIDE = side;
        a.JSRC = slot + side - 1;
        a.KTSLOT = slot;
        a.DTIP = m.ds.DSRC(a.JSRC);
        a.DPREV = m.ds.DSRC(slot);
        a.SMAX = 10.0f;
        a.CKD = 8.0f;
        a.KTC = a.KTL = m.scfg.KT(slot);
        if (side == 2) a.S1 = s1;
        tv::KDGODA(m, a);
        EXPECT_EQ(m.IERR, 0);
        if (side == 1) s1 = a.S1;
      }
      for (int i = 1; i <= 21; ++i) r.insert(r.end(), {m.dw.HBD(i), m.kdw.KDS1(i), m.kdw.KDS2(i)});
    }
    return r;
  };
  for (const Change& ch : changes) {
    auto kept = beach(true), fresh = beach(false);
    std::vector<float> before;
    for (int s = 1; s <= 3; ++s) {
      if (s == 2) {
        ch.apply(*kept);
        ch.apply(*fresh);
      }
      const long used = kept->kdw.PLANUSE;
      const std::vector<float> k = step(*kept), f = step(*fresh);
      EXPECT_EQ(k, f) << ch.what << ", step " << s;
      if (s == 2) {
        EXPECT_NE(f, before) << ch.what << " changes nothing";
      }
      // Three compartments with a walk (the left grid end's first call has none): 5 calls.
      EXPECT_EQ(kept->kdw.PLANUSE - used, s == 3 ? 5 : 0) << ch.what << ", step " << s;
      EXPECT_EQ(fresh->kdw.PLANUSE, 0);
      before = f;
    }
  }
}

}  // namespace
