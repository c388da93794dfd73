// Transport at a groin wall: the limit of the shoreline orientation, the bypass and pass
// fractions (tip against the breaking zone, permeability, water level, inlets, the updrift side)
// and the transport at the wall from the two-term formula.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "physics/qgroin.h"
#include "physics/qstep.h"
#include "tests/physics/beach.h"

namespace {

using tvtest::makeBeach;
using tvtest::uniformWave;

constexpr int kN = 20;
constexpr int kWall = 10;

struct Out {
  float pass = -1.0f, q = -1.0f, byp = -1.0f;
};

Out call(tv::Model& m, int wall, float ygl, float ygr, float perm, float a1 = 0.01f, float a2 = 0.02f) {
  Out o;
  tv::QGROIN(m, wall, m.tr.AEQ, ygl, ygr, perm, 1, m.grid.N + 1, a1, a2, o.pass, o.q, o.byp);
  return o;
}

TEST(QgroinOrientation, LimitedToAQuarterPiInPlace) {
  const float qpi = 3.141593f / 4.0f;
  const struct {
    float psib, expect;
  } cases[] = {{1.0f, qpi}, {-1.0f, -qpi}, {0.3f, 0.3f}, {-0.78f, -0.78f}};
  for (const auto& c : cases) {
    auto m = makeBeach(kN);
    uniformWave(*m, 1.0f, 0.2f, 3.0f);
    m->sh.PSIB(kWall) = c.psib;
    m->sh.PSIB(kWall + 1) = c.psib;
    call(*m, kWall, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(m->sh.PSIB(kWall), c.expect) << c.psib;
    EXPECT_EQ(m->sh.PSIB(kWall + 1), c.psib) << "other walls keep their angle";
  }
}

// HBF = 1 m, GAMMA = 0.78: the breaking zone reaches hb = 1.27/0.78 m; AEQ = 0.1.
TEST(QgroinFractions, TipAgainstBreakingZonePermeabilityAndWaterLevel) {
  const double hb = 1.27 / 0.78;
  // Length whose tip stands at half the breaking-zone depth: 0.1 L**0.667 = hb/2.
  const float halfL = static_cast<float>(std::pow(0.5 * hb / 0.1, 1.0 / 0.667));
  struct Case {
    std::string name;
    float h, len, perm, level;
    double byp, pass;
  };
  const std::vector<Case> cases = {
      {"tip beyond the breaking zone", 1.0f, 100.0f, 0.3f, 0.0f, 0.0, 0.3},
      {"impermeable, tip at half depth", 1.0f, halfL, 0.0f, 0.0f, 0.5, 0.5},
      {"permeable, tip at half depth", 1.0f, halfL, 0.4f, 0.0f, 0.5, 0.5 + 0.5 * 0.4},
      {"no length updrift", 1.0f, 0.0f, 0.2f, 0.0f, 1.0, 1.0},
      {"level below datum, tip depth negative", 1.0f, 1.0f, 0.0f, -0.5f, 1.0, 1.0},
      {"level raises the tip depth", 1.0f, halfL, 0.0f, static_cast<float>(0.25 * hb), 0.25, 0.25},
      {"almost no waves", 0.005f, 0.0f, 0.3f, 0.0f, 0.0, 0.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = makeBeach(kN);
    uniformWave(*m, c.h, 0.2f, 3.0f);
    if (c.level != 0.0f) {
      m->wl.WLEV.resize(3);
      m->wl.WLEV(2) = c.level;
      m->wl.IWLREC = 3;  // one past the record in use
    } else {
      m->wl.IWLREC = 2;  // no levels held
    }
    const Out o = call(*m, kWall, c.len, 1000.0f, c.perm);  // a > 0: the left side is updrift
    EXPECT_NEAR(o.byp, c.byp, 2e-5);
    EXPECT_NEAR(o.pass, c.pass, 2e-5);
  }
}

TEST(QgroinFractions, UpdriftSideFollowsTheWaveAngle) {
  auto m = makeBeach(kN);
  // Rightward waves (a > 0): the left reach decides.
  uniformWave(*m, 1.0f, 0.2f, 3.0f);
  Out o = call(*m, kWall, 0.0f, 1000.0f, 0.0f);
  EXPECT_EQ(o.byp, 1.0f);
  o = call(*m, kWall, 1000.0f, 0.0f, 0.0f);
  EXPECT_EQ(o.byp, 0.0f);
  // Leftward waves (a < 0): the right reach decides.
  uniformWave(*m, 1.0f, -0.2f, 3.0f);
  o = call(*m, kWall, 1000.0f, 0.0f, 0.0f);
  EXPECT_EQ(o.byp, 1.0f);
  EXPECT_LT(o.q, 0.0f);
  // Straight on (a = 0): no transport, only the permeable share.
  uniformWave(*m, 1.0f, 0.0f, 3.0f);
  o = call(*m, kWall, 0.0f, 0.0f, 0.35f);
  EXPECT_EQ(o.q, 0.0f);
  EXPECT_EQ(o.byp, 0.0f);
  EXPECT_EQ(o.pass, 0.35f);
}

TEST(QgroinFractions, NothingPassesFromAnInletCell) {
  auto m = makeBeach(kN);
  uniformWave(*m, 1.0f, 0.2f, 3.0f);  // a > 0: the updrift cell is cell 9
  m->sst.INLCELL(kWall - 1) = 1;
  Out o = call(*m, kWall, 0.0f, 0.0f, 0.5f);
  EXPECT_EQ(o.pass, 0.0f);
  EXPECT_EQ(o.byp, 0.0f);
  // the downdrift cell inside an inlet does not matter
  m->sst.INLCELL(kWall - 1) = 0;
  m->sst.INLCELL(kWall) = 1;
  o = call(*m, kWall, 0.0f, 0.0f, 0.5f);
  EXPECT_EQ(o.pass, 1.0f);
  // leftward waves: cell 10 is updrift
  uniformWave(*m, 1.0f, -0.2f, 3.0f);
  o = call(*m, kWall, 0.0f, 0.0f, 0.5f);
  EXPECT_EQ(o.pass, 0.0f);
}

// QGK = HBF**2 CGBF [ ALPHA1 sin 2a - (ALPHA2 / (2 DX)) G cos a ], G the breaking-height
// difference across the wall on the updrift side (2 (H(i) - H(i-1)) for a > 0,
// 2 (H(i+1) - H(i)) for a < 0), a limited to [-pi/2, pi/2].
TEST(QgroinTransport, TwoTermFormulaOnTheUpdriftSide) {
  const double a1 = 0.01, a2 = 0.02, dx = 50.0, cg = 3.0;
  auto hand = [&](double h, double a, double G, double d) {
    return h * h * cg * (a1 * std::sin(2.0 * a) - (a2 / (2.0 * d)) * G * std::cos(a));
  };
  auto m = makeBeach(kN);
  uniformWave(*m, 1.0f, 0.2f, 3.0f);
  m->wb.HBF(kWall - 1) = 0.9f;
  m->wb.HBF(kWall + 1) = 1.2f;
  m->sh.PSIB(kWall) = 0.05f;
  Out o = call(*m, kWall, 0.0f, 0.0f, 0.0f);
  EXPECT_NEAR(o.q, hand(1.0, 0.15, 2.0 * (1.0 - 0.9), dx), 1e-6);

  m->wb.THBF(kWall) = -0.2f;
  o = call(*m, kWall, 0.0f, 0.0f, 0.0f);
  EXPECT_NEAR(o.q, hand(1.0, -0.25, 2.0 * (1.2 - 1.0), dx), 1e-6);

  // a beyond pi/2 is taken as pi/2: sin 2a and cos a vanish (unlimited, sin 4 = -0.76)
  m->wb.THBF(kWall) = 2.05f;
  o = call(*m, kWall, 0.0f, 0.0f, 0.0f);
  EXPECT_NEAR(o.q, 0.0, 1e-6);

  // The first wall of the range has no left neighbour (G = 0); the last wall takes DX(N).
  auto e = makeBeach(kN);
  uniformWave(*e, 1.0f, 0.2f, 3.0f);
  e->wb.HBF(2) = 1.5f;
  e->sh.PSIB(1) = 0.05f;
  o = call(*e, 1, 0.0f, 0.0f, 0.0f);
  EXPECT_NEAR(o.q, hand(1.0, 0.15, 0.0, dx), 1e-6);
  // At wall N+1 the spacing is DX(N): G = 2 (1.0 - 0.7) from the left side (the K2 term alone, ALPHA1 given as 0).
  e->grid.DX(kN) = 25.0f;
  e->grid.DX(kN + 1) = 999.0f;
  e->wb.HBF(kN) = 0.7f;
  e->sh.PSIB(kN + 1) = 0.05f;
  o = call(*e, kN + 1, 0.0f, 0.0f, 0.0f, 0.0f, 0.02f);
  EXPECT_NEAR(o.q, 1.0 * cg * (-(0.02 / (2.0 * 25.0)) * 0.6 * std::cos(0.15)), 1e-6);
  // leftward waves at wall N+1: no right neighbour, G = 0
  e->wb.THBF(kN + 1) = -0.2f;
  o = call(*e, kN + 1, 0.0f, 0.0f, 0.0f, 0.0f, 0.02f);
  EXPECT_NEAR(o.q, 0.0, 1e-9);

  // Cells of unequal width: the difference spans the updrift cell, whose width divides it
  // (cell kWall-1 of 30 m for waves from the left, cell kWall of 70 m for waves from the right).
  m->grid.DX(kWall - 1) = 30.0f;
  m->grid.DX(kWall) = 70.0f;
  m->wb.THBF(kWall) = 0.2f;
  o = call(*m, kWall, 0.0f, 0.0f, 0.0f);
  EXPECT_NEAR(o.q, hand(1.0, 0.15, 2.0 * (1.0 - 0.9), 30.0), 1e-6);
  m->wb.THBF(kWall) = -0.2f;
  o = call(*m, kWall, 0.0f, 0.0f, 0.0f);
  EXPECT_NEAR(o.q, hand(1.0, -0.25, 2.0 * (1.2 - 1.0), 70.0), 1e-6);
}

// The transport step applies the pass factor at a groin wall whose code is 1, -1 or 3 (|code|
// 1 or 3); a groin that passes all sand (-2) or one passed by the shoreline (4) keeps the full
// transport.
TEST(QgroinQstep, PassFactorAppliedByTheGroinCode) {
  struct Case {
    int code;
    bool applied;
  };
  for (Case c : {Case{-1, true}, Case{1, true}, Case{3, true}, Case{-2, false}, Case{4, false}}) {
    SCOPED_TRACE(c.code);
    auto m = makeBeach(kN);
    uniformWave(*m, 1.0f, 0.1f, 3.0f);
    m->scfg.NGRO = 1;
    m->scfg.IXG(1) = kWall;
    m->sst.CWTYPE(kWall) = c.code;
    m->sst.PASSG(1) = 0.5f;
    int is0 = 0;
    tv::QSTEP(*m, is0, 1, 1);
    const float q = m->tr.QNET(kWall - 3);
    ASSERT_GT(q, 0.0f);
    EXPECT_FLOAT_EQ(m->tr.QNET(kWall), c.applied ? 0.5f * q : q);
  }
}

}  // namespace
