// Shoreline update with seawalls: plain update and the sentinel floor, a rightward run held at a
// seawall, a divergent held cell, a leftward run passing its cuts left, a cell reached with a
// leftward transport after a cut, inlet cells left unchanged, and the mirrored coast's update.
#include <gtest/gtest.h>

#include <cmath>

#include "physics/updsw.h"
#include "tests/physics/beach.h"

namespace {

using tvtest::makeBeach;

struct Fix {
  std::unique_ptr<tv::Model> m;
  explicit Fix(int N, const std::vector<float>& q) : m(makeBeach(N, 10.0f)) {
    for (int i = 1; i <= N; ++i) m->tr.DTDEP(i) = 100.0f;  // s/m
    for (int i = 1; i <= N + 1; ++i) m->tr.QNET(i) = q[i - 1];
  }
  // Yp = Y - (DTDEP/DX)(Q(m+1) - Q(m)) with DTDEP/DX = 10.
  double yp(int c) const { return m->sh.Y(c) - 10.0 * (double(m->tr.QNET(c + 1)) - m->tr.QNET(c)); }
};

TEST(UpdswPlain, NoSeawallsEveryCellPlainAndQUnchanged) {
  Fix f(4, {0.01f, 0.02f, -0.01f, -0.03f, 0.02f});
  f.m->tr.QRATE(2) = 1.0e-4;  // source term DTDEP QRATE = 0.01 m
  double e[5];
  for (int c = 1; c <= 4; ++c) e[c] = f.yp(c) + (c == 2 ? 0.01 : 0.0);
  tv::UPDSW(*f.m, 1);
  for (int c = 1; c <= 4; ++c) EXPECT_NEAR(f.m->sh.Y(c), e[c], 1e-6) << c;
  EXPECT_EQ(f.m->tr.QNET(4), -0.03f);
}

TEST(UpdswPlain, WithoutSeawallsTheFloorIsTheSentinel) {
  Fix f(3, {0.0f, 0.0f, 1.0f, 1.0f});
  f.m->sh.Y(2) = -9995.0;  // loses 10 m this step
  tv::UPDSW(*f.m, 1);
  EXPECT_EQ(f.m->sh.Y(2), -9999.0);
  // The outflow is cut to what the cell could give: DX (Y0 - YSW) / DTDEP = 10 * 4 / 100.
  EXPECT_FLOAT_EQ(f.m->tr.QNET(3), 0.4f);
}

TEST(UpdswSeawall, RightwardRunHeldAndCutPassedDowndrift) {
  Fix f(4, {0.05f, 0.05f, 0.05f, 0.2f, 0.2f});
  f.m->sst.YSW(3) = 99.0;  // cell 3 would lose 1.5 m, may lose 1 m
  tv::UPDSW(*f.m, 1);
  EXPECT_EQ(f.m->sh.Y(3), 99.0);
  const float qcut = 0.05f - 10.0f * (99.0f - 100.0f) / 100.0f;  // Q(m) - DX (YSW - Y0) / DTDEP
  EXPECT_FLOAT_EQ(f.m->tr.QNET(4), qcut);
  // Cell 4 receives the cut transport.
  EXPECT_NEAR(f.m->sh.Y(4), 100.0 - 10.0 * (0.2 - double(qcut)), 1e-6);
  EXPECT_NEAR(f.m->sh.Y(1), 100.0, 1e-9);
}

TEST(UpdswSeawall, DivergentCellScalesBothOutflows) {
  Fix f(3, {0.0f, -0.1f, 0.1f, 0.1f});
  f.m->sst.YSW(2) = 99.0;  // would lose 2 m, may lose 1 m
  tv::UPDSW(*f.m, 1);
  EXPECT_EQ(f.m->sh.Y(2), 99.0);
  EXPECT_FLOAT_EQ(f.m->tr.QNET(2), -0.05f);
  EXPECT_FLOAT_EQ(f.m->tr.QNET(3), 0.05f);
  // Their difference is the loss the cell can afford: DX (Y0 - YSW) / DTDEP.
  EXPECT_FLOAT_EQ(f.m->tr.QNET(3) - f.m->tr.QNET(2), 0.1f);
  // Cell 1 gains the cut leftward transport, cell 3 the cut rightward one.
  EXPECT_NEAR(f.m->sh.Y(1), 100.0 - 10.0 * (-0.05), 1e-6);
  EXPECT_NEAR(f.m->sh.Y(3), 100.0 - 10.0 * (0.1 - 0.05), 1e-6);
}

TEST(UpdswSeawall, LeftwardRunSweepsFromItsDivergentCell) {
  // Walls 1..5 leftward, wall 6 rightward: cell 5 divergent, run 1..5 swept 4, 3, 2, 1.
  Fix f(5, {-0.1f, -0.1f, -0.25f, -0.1f, -0.1f, 0.0f});
  f.m->sst.YSW(3) = 99.0;  // cell 3 would lose 1.5 m (Q(4) - Q(3) = 0.15)
  tv::UPDSW(*f.m, 1);
  EXPECT_EQ(f.m->sh.Y(3), 99.0);
  const float qcut = -0.1f + 10.0f * (99.0f - 100.0f) / 100.0f;  // Q(j+1) + DX (YSW - Y0) / DTDEP
  EXPECT_FLOAT_EQ(f.m->tr.QNET(3), qcut);
  EXPECT_NEAR(f.m->sh.Y(2), 100.0 - 10.0 * (double(qcut) - (-0.1)), 1e-6);  // gets the cut outflow
  EXPECT_NEAR(f.m->sh.Y(5), 100.0 - 10.0 * (0.0 - (-0.1)), 1e-6);
}

TEST(UpdswSeawall, CellLandwardOfItsSeawallErodesNoFurtherAndTurnsNoTransport) {
  // Cell 2 lies 1 m landward of its seawall line already and would lose sand (Q(3) - Q(2) =
  // 0.1): it stays where it is, and gives up nothing, so Q(3) carries what Q(2) brings.
  Fix f(4, {0.1f, 0.1f, 0.2f, 0.2f, 0.2f});
  f.m->sh.Y(2) = 98.0;
  f.m->sst.YSW(2) = 99.0;
  tv::UPDSW(*f.m, 1);
  EXPECT_EQ(f.m->sh.Y(2), 98.0);
  EXPECT_EQ(f.m->tr.QNET(3), 0.1f);
  EXPECT_NEAR(f.m->sh.Y(3), 100.0 - 10.0 * (0.2 - 0.1), 1e-6);  // receives the passed inflow
  // With less sand arriving the cut still turns no transport around: Q(3) stays rightward.
  Fix g(4, {0.05f, 0.05f, 0.2f, 0.2f, 0.2f});
  g.m->sh.Y(2) = 98.0;
  g.m->sst.YSW(2) = 99.0;
  tv::UPDSW(*g.m, 1);
  EXPECT_EQ(g.m->sh.Y(2), 98.0);
  EXPECT_EQ(g.m->tr.QNET(3), 0.05f);
  EXPECT_NEAR(g.m->sh.Y(3), 100.0 - 10.0 * (0.2 - 0.05), 1e-6);
}

TEST(UpdswInlet, InletCellsUnchangedNeighboursUpdated) {
  Fix f(5, {-0.1f, -0.1f, -0.2f, -0.3f, -0.3f, -0.4f});
  f.m->sst.INLCELL(3) = 1;
  f.m->sst.INLCELL(5) = 1;  // last cell of the reach, inside a leftward run
  double e[6];
  for (int c = 1; c <= 5; ++c) e[c] = f.yp(c);
  tv::UPDSW(*f.m, 1);
  EXPECT_EQ(f.m->sh.Y(3), 100.0);
  EXPECT_EQ(f.m->sh.Y(5), 100.0);
  for (int c : {1, 2, 4}) EXPECT_NEAR(f.m->sh.Y(c), e[c], 1e-6) << c;
}

// Without a cut the visit in the direction of transport gives every cell the plain update, so
// the single loop used when nothing can be cut must agree with it to the last bit. A last cell
// fed from both walls takes the plain update without the seawall test: a seawall above its new
// position sends the update through the ordered visit without causing a cut.
TEST(UpdswPlain, OrderedVisitWithoutCutsEqualsThePlainUpdate) {
  const std::vector<float> q = {0.02f, -0.01f, -0.03f, 0.01f, 0.04f, 0.02f, -0.02f, 0.03f, -0.05f};
  auto setUp = [&](Fix& f) {
    for (int c = 1; c <= 8; ++c) {
      f.m->tr.DTDEP(c) = 97.0f + 3.1f * c;
      f.m->sh.Y(c) = 100.0 + 0.37 * c;
      f.m->tr.QRATE(c) = 1.0e-5 * (c % 3);
    }
  };
  // Yp = Y - (DTDEP/DX)(Q(m+1) - Q(m)) + DTDEP QRATE, divergence in single, source in double.
  auto plain = [&](const Fix& f, int c) {
    const float div = (f.m->tr.DTDEP(c) / 10.0f) * (q[c] - q[c - 1]);
    return (100.0 + 0.37 * c) - double(div) + double(f.m->tr.DTDEP(c)) * (1.0e-5 * (c % 3));
  };
  Fix fast(8, q), ordered(8, q);
  setUp(fast);
  setUp(ordered);
  ordered.m->sst.YSW(8) = plain(ordered, 8) + 1.0;
  tv::UPDSW(*fast.m, 1);
  tv::UPDSW(*ordered.m, 1);
  for (int c = 1; c <= 8; ++c) {
    EXPECT_EQ(fast.m->sh.Y(c), plain(fast, c)) << c;
    EXPECT_EQ(ordered.m->sh.Y(c), fast.m->sh.Y(c)) << c;
  }
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(fast.m->tr.QNET(i), q[i - 1]) << i;
    EXPECT_EQ(ordered.m->tr.QNET(i), q[i - 1]) << i;
  }
}

}  // namespace

// A held cell with a bypassing source or removal: the cell ends on its seawall and the sand
// balance of the step closes, DX (Y - Y0) / DTDEP = Q(in) - Q(out) + DX QRATE_taken, where the
// removal taken is what the cell had to give; the part it could not take is noted (QSNKREST,
// m3/s) for the step to give back to the booked removals. Cells of 10 m, DTDEP 100 s/m.
struct SourceCutCase {
  const char* name;
  std::vector<float> q;  // wall transports of cells 1..3
  double qrate;          // QRATE of cell 2 (m3/s per m)
  float qin, qout;       // the inflow and the (cut) outflow walls of cell 2 after the update
  double untaken;        // the removal given back (m3)
};

TEST(UpdswSeawall, HeldCellPassesItsSourceAndTakesOnlyWhatItHas) {
  const std::vector<SourceCutCase> cases = {
      // rightward, source 1e-3: Q(3) = 0.05 + 10e-3 - 10 (99 - 100) / 100 = 0.16
      {"RightwardSource", {0.05f, 0.05f, 0.3f, 0.3f}, 1.0e-3, 0.05f, 0.16f, 0.0},
      // rightward, removal 2e-3 from a cell with 0.1 to give and 0.01 arriving: out 0.09
      {"RightwardRemovalTaken", {0.01f, 0.01f, 0.3f, 0.3f}, -2.0e-3, 0.01f, 0.09f, 0.0},
      // rightward, removal 0.02 per m (0.2 over the cell) from 0.01 + 0.1: 0.09 not taken
      {"RightwardRemovalTooLarge", {0.01f, 0.01f, 0.3f, 0.3f}, -2.0e-2, 0.01f, 0.0f, 0.09 * 3600.0},
      // leftward, source 1e-3: Q(2) = -0.05 + 10 (99 - 100) / 100 - 0.01 = -0.16
      {"LeftwardSource", {-0.3f, -0.3f, -0.05f, -0.05f}, 1.0e-3, -0.05f, -0.16f, 0.0},
      // leftward, removal too large: nothing leaves on the left, 0.09 not taken
      {"LeftwardRemovalTooLarge", {-0.3f, -0.3f, -0.01f, -0.01f}, -2.0e-2, -0.01f, 0.0f, 0.09 * 3600.0},
  };
  for (const auto& c : cases) {
    Fix f(3, c.q);
    f.m->sst.YSW(2) = 99.0;
    f.m->tr.QRATE(2) = c.qrate;
    tv::UPDSW(*f.m, 1);
    EXPECT_EQ(f.m->sh.Y(2), 99.0) << c.name;
    const bool right = c.q[1] >= 0.0f;
    const float in = right ? f.m->tr.QNET(2) : f.m->tr.QNET(3);
    const float out = right ? f.m->tr.QNET(3) : f.m->tr.QNET(2);
    EXPECT_FLOAT_EQ(in, c.qin) << c.name;
    EXPECT_NEAR(out, c.qout, 1e-6) << c.name;
    EXPECT_NEAR(f.m->tr.QSNKREST(2) * 3600.0, c.untaken, 1e-3) << c.name;
  }
}

// A held cell with a source, fed from the left, and the same cell fed from the right (the coast
// numbered from the other end): the cut outflow is the same volume in the other direction, to
// the last bit, so that the update cannot tell the two directions apart.
TEST(UpdswSeawall, HeldCellWithASourceCutsAlikeFromEitherSide) {
  const float inflows[] = {0.0537f, 0.0311f, 0.0173f, 0.0829f, 0.0041f};
  const double sources[] = {1.37e-3, 7.1e-4, 2.9e-3, -3.3e-4};
  for (const float qin : inflows)
    for (const double qrate : sources) {
      Fix r(3, {qin, qin, 0.3f, 0.3f});  // rightward: in at wall 2, out at wall 3
      Fix l(3, {-0.3f, -0.3f, -qin, -qin});  // leftward: in at wall 3, out at wall 2
      for (Fix* f : {&r, &l}) {
        f->m->sst.YSW(2) = 99.0;
        f->m->tr.QRATE(2) = qrate;
        tv::UPDSW(*f->m, 1);
      }
      EXPECT_EQ(r.m->sh.Y(2), 99.0);
      EXPECT_EQ(l.m->sh.Y(2), 99.0);
      EXPECT_EQ(r.m->tr.QNET(3), -l.m->tr.QNET(2)) << "inflow " << qin << ", source " << qrate;
    }
}

// The coast numbered from the other end gives the mirrored update: cell i against cell N+1-i,
// wall w against the negated wall N+2-w, to the bit. Each case holds a cell at its seawall where
// the order of the visit could decide the cut: a cell beside a wall without transport, whose
// mirror image is a rightward cell; and a cell that sand reaches from both walls while a removal
// takes more than arrives.
struct MirrorCase {
  const char* name;
  std::vector<float> q;       // walls 1..N+1
  std::vector<double> ysw;    // cells 1..N, -9999 for none
  std::vector<double> qrate;  // cells 1..N
};

TEST(UpdswSeawall, MirroredCoastGivesTheMirroredUpdate) {
  const std::vector<MirrorCase> cases = {
      {"LeftwardBesideAStillWall", {-0.0123457f, -0.0271828f, 0.0f, 0.0f}, {-9999.0, 99.7314, -9999.0}, {0.0, 0.0, 0.0}},
      {"MeetingWithARemoval", {0.0f, 0.0113f, -0.0171f, 0.0f}, {-9999.0, 99.9, -9999.0}, {0.0, -5.0e-3, 0.0}},
      {"MeetingInALongerRun", {0.0f, 0.0231f, 0.0113f, -0.0171f, -0.0094f, 0.0f}, {-9999.0, -9999.0, 99.9, -9999.0, -9999.0},
       {0.0, 0.0, -5.0e-3, 0.0, 0.0}},
  };
  for (const auto& c : cases) {
    const int N = static_cast<int>(c.ysw.size());
    std::vector<float> qm(c.q.rbegin(), c.q.rend());
    for (float& v : qm) v = -v;
    Fix f(N, c.q), g(N, qm);
    for (int i = 1; i <= N; ++i) {
      f.m->sst.YSW(i) = c.ysw[i - 1], g.m->sst.YSW(N + 1 - i) = c.ysw[i - 1];
      f.m->tr.QRATE(i) = c.qrate[i - 1], g.m->tr.QRATE(N + 1 - i) = c.qrate[i - 1];
    }
    tv::UPDSW(*f.m, 1);
    tv::UPDSW(*g.m, 1);
    EXPECT_TRUE(f.m->sh.Y(2) == f.m->sst.YSW(2) || f.m->sh.Y(3) == f.m->sst.YSW(3)) << c.name << ": no cell held";
    for (int i = 1; i <= N; ++i) {
      EXPECT_EQ(f.m->sh.Y(i), g.m->sh.Y(N + 1 - i)) << c.name << " cell " << i;
      EXPECT_EQ(f.m->tr.QSNKREST(i), g.m->tr.QSNKREST(N + 1 - i)) << c.name << " cell " << i;
    }
    for (int w = 1; w <= N + 1; ++w) EXPECT_EQ(f.m->tr.QNET(w), -g.m->tr.QNET(N + 2 - w)) << c.name << " wall " << w;
  }
}
