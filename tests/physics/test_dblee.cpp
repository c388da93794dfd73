// Shoreline update in the lee of a detached breakwater: a lee without bypass recomputed from the
// start of the step, bypass placed from the left with the rest spread beyond the lee, room smaller
// than the bypass, bypass at both tips, a diffracting groin bounding the right-hand placement with
// the rest spread to the left, a leftward run and a convergent cell held at the breakwater line,
// and a lee ending at the last cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "physics/dblee.h"
#include "tests/physics/beach.h"

namespace {

using tvtest::makeBeach;

// Lee of cells I1..I2 with its line SLIM (m) on a beach at 100 m, DX = 10 m, DTDEP = 100 s/m
// (so a transport difference of 0.001 m3/s moves a cell by 0.01 m). UPDSW's result is stood in
// by Y = YOLD + 0.5, so the cells the lee update recomputes are told apart from the others.
struct LeeFix {
  std::unique_ptr<tv::Model> m;
  int I1, I2;
  LeeFix(int N, int i1, int i2, double slim, const std::vector<float>& q) : m(makeBeach(N, 10.0f)), I1(i1), I2(i2) {
    for (int i = 1; i <= N; ++i) {
      m->tr.DTDEP(i) = 100.0f;
      m->tr.YOLD(i) = 100.0;
      m->sh.Y(i) = 100.5;
    }
    for (int i = I1; i <= I2; ++i) m->sst.SLIM(i) = slim;
    for (int i = 1; i <= N + 1; ++i) m->tr.QNET(i) = q[i - 1];
  }
  double Q(int w) const { return m->tr.QNET(w); }
  void run() { tv::DBLEE(*m, 1, I1, I2, m->lw.QST.QBYDB, m->lw.QST.DBWK); }
  // Yp = YOLD - (DTDEP/DX)(Q(j+1) - Q(j))
  double yp(int j) const { return 100.0 - 10.0 * (Q(j + 1) - Q(j)); }
};

TEST(DbleeNoBypass, TransportKeptAndNeighbourCellsRecomputedFromStart) {
  LeeFix f(10, 4, 7, 111.0, {0.01f, 0.011f, 0.012f, 0.013f, 0.014f, 0.015f, 0.016f, 0.017f, 0.018f, 0.019f, 0.02f});
  const std::vector<float> q0(f.m->tr.QNET.span(1, 11).begin(), f.m->tr.QNET.span(1, 11).end());
  f.run();
  for (int w = 1; w <= 11; ++w) EXPECT_EQ(f.m->tr.QNET(w), q0[w - 1]) << w;
  // Cells I1-1 .. I2+1, beside the walls I1 .. I2+1 of the lee, take the plain update from
  // YOLD; the others keep what they had.
  for (int c = 3; c <= 8; ++c) EXPECT_NEAR(f.m->sh.Y(c), f.yp(c), 1e-9) << c;
  for (int c : {1, 2, 9, 10}) EXPECT_EQ(f.m->sh.Y(c), 100.5) << c;
}

TEST(DbleeLeftBypass, PlacedInTheLeftHalfAndPassedOnToTheRight) {
  // Uniform rightward transport 0.01; QSTEP left 0.006 at the tip wall 4 with QBYDB 0.004.
  std::vector<float> q(11, 0.01f);
  q[3] = 0.006f;
  LeeFix f(10, 4, 7, 111.0, q);
  f.m->lw.QST.QBYDB(4) = 0.004f;
  f.run();
  // Second cut 0.002, placement P = BL = 0.004 over cells 4..5 (half each), rest RL = BL on
  // walls 4..8, RL spread over cells 8..9 (gap 10.5 m = one cell, plus one).
  const double e[12] = {0, 0.01, 0.01, 0.01, 0.010, 0.016, 0.014, 0.014, 0.014, 0.012, 0.01, 0.01};
  for (int w = 1; w <= 11; ++w) EXPECT_NEAR(f.Q(w), e[w], 1e-7) << w;
  // the cells beside the changed walls 4..9 are recomputed; cell 10 kept both its walls
  for (int c = 3; c <= 9; ++c) EXPECT_NEAR(f.m->sh.Y(c), f.yp(c), 1e-9) << c;
  EXPECT_NEAR(f.m->sh.Y(8), 100.02, 1e-6);
  EXPECT_NEAR(f.m->sh.Y(9), 100.02, 1e-6);
  for (int c : {1, 2, 10}) EXPECT_EQ(f.m->sh.Y(c), 100.5) << c;
}

TEST(DbleeLeftBypass, RoomSmallerThanTheBypassPassesTwiceItLessTheRoom) {
  std::vector<float> q(11, 0.01f);
  q[3] = 0.004f;  // QBYDB 0.006
  LeeFix f(10, 4, 7, 111.0, q);
  f.m->sst.SLIM(4) = 100.01;  // room 0.001 m3/s
  f.m->sst.SLIM(5) = 100.03;  // room 0.003 m3/s
  f.m->lw.QST.QBYDB(4) = 0.006f;
  f.run();
  // P = Z = 0.004; 2 BL - Z = 0.008 passes the lee; the tip wall carries the uncut 0.01.
  EXPECT_NEAR(f.Q(4), 0.01, 1e-7);
  EXPECT_NEAR(f.Q(8), 0.018, 1e-7);
  EXPECT_LT(f.m->sh.Y(5), 100.03);
}

// A lee of five cells fed at its left tip and its mirror image fed at its right tip: each
// placement reaches the middle cell, the rooms (uneven, together smaller than the bypass) add
// from the tip, and the two give the mirrored transports and shorelines to the bit.
TEST(DbleeMirror, OneTipFeedingAnOddLeeGivesTheMirroredUpdate) {
  const int N = 12;
  const double lines[5] = {100.013, 100.007, 100.011, 100.5, 100.5};  // from the feeding tip
  auto build = [&](bool mirror) {
    std::vector<float> q(N + 1, mirror ? -0.01f : 0.01f);
    const int tip = mirror ? N + 2 - 4 : 4;
    q[tip - 1] = mirror ? -0.004f : 0.004f;
    auto f = std::make_unique<LeeFix>(N, mirror ? N + 1 - 8 : 4, mirror ? N + 1 - 4 : 8, 111.0, q);
    for (int k = 0; k < 5; ++k) f->m->sst.SLIM(mirror ? N + 1 - (4 + k) : 4 + k) = lines[k];
    f->m->lw.QST.QBYDB(tip) = mirror ? -0.006f : 0.006f;
    f->run();
    return f;
  };
  auto a = build(false), b = build(true);
  // the left reach is cells 4..6: the placement changes walls 5 and 6 and stops at wall 7
  EXPECT_GT(a->Q(5), 0.004);
  EXPECT_NE(a->Q(6), a->Q(7));
  for (int w = 1; w <= N + 1; ++w) EXPECT_EQ(a->Q(w), -b->Q(N + 2 - w)) << "wall " << w;
  for (int c = 1; c <= N; ++c) EXPECT_EQ(a->m->sh.Y(c), b->m->sh.Y(N + 1 - c)) << "cell " << c;
}

TEST(DbleeBothTips, NoPlacementNoRestSingleCutsKept) {
  LeeFix f(10, 4, 7, 111.0, {0.01f, 0.01f, 0.01f, 0.006f, 0.004f, 0.0f, -0.002f, -0.003f, -0.01f, -0.01f, -0.01f});
  f.m->lw.QST.QBYDB(4) = 0.004f;
  f.m->lw.QST.QBYDB(8) = -0.003f;
  const std::vector<float> q0(f.m->tr.QNET.span(1, 11).begin(), f.m->tr.QNET.span(1, 11).end());
  f.run();
  for (int w = 1; w <= 11; ++w) EXPECT_NEAR(f.Q(w), q0[w - 1], 1e-9) << w;
}

TEST(DbleeRightBypass, GroinInsideTheLeeStartsThePlacementAndTheRestGoesLeft) {
  // Lee of cells 4..9 with a diffracting groin on wall 5; uniform leftward transport -0.01,
  // QSTEP left -0.005 at the tip wall 10 with QBYDB -0.005.
  std::vector<float> q(13, -0.01f);
  q[9] = -0.005f;
  LeeFix f(12, 4, 9, 111.0, q);
  f.m->sst.CWTYPE(5) = 1;
  f.m->lw.QST.QBYDB(10) = -0.005f;
  f.run();
  // P = 0.005 over cells 5..9 (one fifth each), rest RR = -0.005 on walls 4..10, spread over
  // cells 2..3 (gap of one cell, plus one).
  const double e[14] = {0, -0.01, -0.01, -0.0125, -0.015, -0.015, -0.016, -0.017, -0.018, -0.019, -0.010, -0.01, -0.01, -0.01};
  for (int w = 1; w <= 13; ++w) EXPECT_NEAR(f.Q(w), e[w], 1e-7) << w;
  EXPECT_NEAR(f.m->sh.Y(2), 100.025, 1e-6);
  EXPECT_NEAR(f.m->sh.Y(3), 100.025, 1e-6);
}

TEST(DbleeLimit, LeftwardRunCutAtTheLineRightNeighbourKeepsTheDifference) {
  LeeFix f(10, 4, 7, 100.05, {-0.01f, -0.01f, -0.01f, -0.002f, -0.01f, -0.01f, -0.01f, -0.01f, -0.01f, -0.01f, -0.01f});
  f.run();
  // Cell 4 would gain 0.08 m; its inflow from the right is cut to Q(4) - DX (SLIM - YOLD)/DTDEP.
  EXPECT_NEAR(f.Q(5), -0.002 - 10.0 * 0.05 / 100.0, 1e-7);
  EXPECT_NEAR(f.m->sh.Y(4), 100.05, 1e-6);
  EXPECT_NEAR(f.m->sh.Y(5), 100.03, 1e-6);
}

TEST(DbleeLimit, ConvergentCellScalesBothInflowsAndTheStretchIsSweptBack) {
  LeeFix f(10, 4, 7, 100.05, {0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f, -0.005f, -0.005f, -0.005f, -0.005f, -0.005f});
  f.run();
  // f = DX (SLIM - YOLD) / (DTDEP (Q(6) - Q(7))) = 0.5 / 1.5
  EXPECT_NEAR(f.Q(6), 0.01 / 3.0, 1e-7);
  EXPECT_NEAR(f.Q(7), -0.005 / 3.0, 1e-7);
  // Cell 5 then overtops with the cut outflow: its inflow becomes Q(6) + DX (SLIM - YOLD)/DTDEP.
  EXPECT_NEAR(f.Q(5), 0.01 / 3.0 + 0.005, 1e-7);
  EXPECT_NEAR(f.m->sh.Y(5), 100.05, 1e-5);
  EXPECT_NEAR(f.m->sh.Y(6), 100.05, 1e-5);
  EXPECT_NEAR(f.m->sh.Y(4), 100.0 + 10.0 * (0.01 - (0.01 / 3.0 + 0.005)), 1e-5);
}

// The lee 4..7 of a 10-cell beach under the wall transports q (walls 1..11) and its mirror image
// (q reversed and negated, the same lee): the update of the one must be the mirrored update of
// the other to the last bit. Returns the unmirrored run.
std::unique_ptr<LeeFix> expectMirroredUpdate(std::vector<float> q, double slim) {
  const int N = 10;
  auto a = std::make_unique<LeeFix>(N, 4, 7, slim, q);
  std::reverse(q.begin(), q.end());
  for (float& v : q) v = -v;
  LeeFix b(N, 4, 7, slim, q);
  a->run();
  b.run();
  for (int w = 1; w <= N + 1; ++w) EXPECT_EQ(a->Q(w), -b.Q(N + 2 - w)) << "wall " << w;
  for (int c = 1; c <= N; ++c) EXPECT_EQ(a->m->sh.Y(c), b.m->sh.Y(N + 1 - c)) << "cell " << c;
  return a;
}

// Sand arriving at two cells from both sides with no transport at the wall between them (wall
// 6): each cell is cut at its inflow to reach the line, alike in the coast and its mirror image.
TEST(DbleeMirror, CellsFedFromOneSideOnlyAreCutAtTheirInflowAlike) {
  auto a = expectMirroredUpdate({0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.0f, -0.0157f, -0.01f, -0.01f, -0.01f, -0.01f}, 100.0371);
  // Cells 5 and 6 would gain 0.1 and 0.157 m; each takes in only what fills it to the line.
  EXPECT_NEAR(a->Q(5), 10.0 * 0.0371 / 100.0, 1e-7);
  EXPECT_NEAR(a->Q(7), -10.0 * 0.0371 / 100.0, 1e-7);
}

// A divergent cell next to a convergent last lee cell (cells 6 and 7 of the lee 4..7), and the
// mirror image, a convergent first lee cell next to a divergent one: the convergent cell scales
// both its inflows in either case.
TEST(DbleeMirror, ConvergentCellAtEitherEndOfTheLeeScalesBothInflows) {
  auto a = expectMirroredUpdate({-0.01f, -0.01f, -0.01f, -0.01f, -0.01f, -0.01f, 0.01f, -0.005f, -0.005f, -0.005f, -0.005f}, 100.05);
  // f = DX (SLIM - YOLD) / (DTDEP (Q(7) - Q(8))) = 0.5 / 1.5
  EXPECT_NEAR(a->Q(7), 0.01 / 3.0, 1e-7);
  EXPECT_NEAR(a->Q(8), -0.005 / 3.0, 1e-7);
}

// A lee of cells 4..6: cell 4 on its line fed from the left, cell 5 0.01 m past its line fed
// from the right only, cell 6 fed from the right with room for 0.05 m (mirrored: cells 7..5 of
// the lee 5..7). The cut of cell 5 turns wall 6 to carry 0.001 out of it; cell 6, then fed from
// both sides, keeps that wall and has its inflow from the right cut, from either end, so that cell
// 5 stays on its line.
TEST(DbleeMirror, CellBeyondAWallTurnedByACutKeepsThatWall) {
  const int N = 10;
  const double line[3] = {100.0, 99.99, 100.05};
  auto build = [&](bool mirror) {
    std::vector<float> q = {0.0005f, 0.0005f, 0.0005f, 0.0005f, 0.0f, -0.001f, -0.01f, -0.01f, -0.01f, -0.01f, -0.01f};
    if (mirror) {
      std::reverse(q.begin(), q.end());
      for (float& v : q) v = -v;
    }
    auto f = std::make_unique<LeeFix>(N, mirror ? 5 : 4, mirror ? 7 : 6, 100.0, q);
    for (int k = 0; k < 3; ++k) f->m->sst.SLIM(mirror ? N + 1 - (4 + k) : 4 + k) = line[k];
    f->run();
    return f;
  };
  auto a = build(false), b = build(true);
  EXPECT_NEAR(a->Q(6), 0.001, 1e-8);
  EXPECT_NEAR(a->Q(7), 0.001 - 10.0 * 0.05 / 100.0, 1e-8);
  EXPECT_NEAR(a->m->sh.Y(5), 99.99, 1e-6);
  EXPECT_NEAR(a->m->sh.Y(6), 100.05, 1e-6);
  for (int w = 1; w <= N + 1; ++w) EXPECT_EQ(a->Q(w), -b->Q(N + 2 - w)) << "wall " << w;
  for (int c = 1; c <= N; ++c) EXPECT_EQ(a->m->sh.Y(c), b->m->sh.Y(N + 1 - c)) << "cell " << c;
}

// A lee of cells 4..7: cells 4 and 5 fed from the left with room to spare, cell 6 0.01 m past its
// line fed from both sides, cell 7 fed from the right with room for 0.05 m (mirrored: the same
// lee, cells 7..4). The cut of cell 6 (f = -0.4) turns both its walls to carry sand out of it;
// cell 7 is still cut at its inflow from the right, as the sweep back cuts the mirror image's
// cell 4 at its inflow from the left, so that cell 6 ends on its line from either end.
TEST(DbleeMirror, CellBeyondAConvergentCellTurnedByItsCutIsCutAtItsInflow) {
  const int N = 10;
  const double line[4] = {100.5, 100.5, 99.99, 100.05};
  auto build = [&](bool mirror) {
    std::vector<float> q = {0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.0005f, -0.002f, -0.01f, -0.01f, -0.01f, -0.01f};
    if (mirror) {
      std::reverse(q.begin(), q.end());
      for (float& v : q) v = -v;
    }
    auto f = std::make_unique<LeeFix>(N, 4, 7, 100.0, q);
    for (int k = 0; k < 4; ++k) f->m->sst.SLIM(mirror ? N + 1 - (4 + k) : 4 + k) = line[k];
    f->run();
    return f;
  };
  auto a = build(false), b = build(true);
  EXPECT_NEAR(a->Q(6), -0.4 * 0.0005, 1e-8);
  EXPECT_NEAR(a->Q(7), 0.4 * 0.002, 1e-8);
  EXPECT_NEAR(a->Q(8), 0.4 * 0.002 - 10.0 * 0.05 / 100.0, 1e-8);
  EXPECT_NEAR(a->m->sh.Y(6), 99.99, 1e-6);
  EXPECT_NEAR(a->m->sh.Y(7), 100.05, 1e-6);
  for (int w = 1; w <= N + 1; ++w) EXPECT_EQ(a->Q(w), -b->Q(N + 2 - w)) << "wall " << w;
  for (int c = 1; c <= N; ++c) EXPECT_EQ(a->m->sh.Y(c), b->m->sh.Y(N + 1 - c)) << "cell " << c;
}

TEST(DbleeGridEnd, LeeEndingAtTheLastCellLetsTheRestLeaveThroughTheLastWall) {
  std::vector<float> q(7, 0.01f);
  q[3] = 0.006f;
  LeeFix f(6, 4, 6, 111.0, q);
  f.m->lw.QST.QBYDB(4) = 0.004f;
  f.run();
  EXPECT_NEAR(f.Q(7), 0.014, 1e-7);
  EXPECT_NEAR(f.Q(4), 0.01, 1e-7);
}

}  // namespace
