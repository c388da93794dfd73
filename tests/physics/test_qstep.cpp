// Transport step: the formula at single walls, the one-sided and central gradient differences
// and their mirror image, waves from behind the shoreline, the tip bypass, walls beside a
// reversal, the end walls and the sand balance of a few steps with pinned boundaries.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "physics/qstep.h"
#include "tests/physics/beach.h"

namespace {

using tvtest::makeBeach;
using tvtest::uniformWave;

// Q = S H**1.5 Cg cos a [ (4/2.7) ALPHA1 2.7 UM sin a - (8/37.79317) K2 UM D / (DX GAMMA GRAV TANB) ],
// worked in double precision from the inputs.
double handQ(const tv::Model& m, int i, double D) {
  const double g = 9.806, gam = m.cfg.GAMMA;
  const double h = m.wb.HBF(i), a = double(m.wb.THBF(i)) - m.sh.PSIB(i);
  const double um = std::sqrt(0.25 * gam * g * h / 1.416);
  const double S = std::sqrt(1.416 / (gam * g));
  return S * std::pow(h, 1.5) * m.wb.CGBF(i) * std::cos(a) *
         ((4.0 / 2.7) * (m.cell.K1(i) / 37.79317) * 2.7 * um * std::sin(a) -
          (8.0 / 37.79317) * m.cell.K2(i) * um * D / (m.grid.DX(i) * gam * g * m.tr.TANB(i)));
}
double U(const tv::Model& m, int i) { return 0.25 * m.cfg.GAMMA * 9.806 * m.wb.HBF(i) / 1.416; }

TEST(QstepTransport, OneBreakingWaveMatchesTheFormula) {
  auto m = makeBeach(10);
  uniformWave(*m, 1.0f, 0.1f, 3.0f);
  int is0 = 0;
  tv::QSTEP(*m, is0, 1, 1);
  EXPECT_EQ(is0, 1);
  const double q = handQ(*m, 5, 0.0);
  ASSERT_GT(q, 0.0);
  // Uniform wave on a straight beach: D = 0, the same transport at walls 1..N+1 (pinned ends copy).
  for (int i = 1; i <= 11; ++i) EXPECT_NEAR(m->tr.QNET(i), q, 1e-6 * q) << "wall " << i;
  EXPECT_FLOAT_EQ(m->tr.QRIGHT(5), m->tr.QNET(5));
  EXPECT_EQ(m->tr.QLEFT(5), 0.0f);
  EXPECT_FLOAT_EQ(m->tr.QGROSS(5), m->tr.QNET(5));
}

TEST(QstepTransport, GradientDifferencesForwardCentralBackward) {
  auto m = makeBeach(10);
  uniformWave(*m, 1.0f, 0.1f, 3.0f);
  for (int i = 1; i <= 11; ++i) m->wb.HBF(i) = 1.0f + 0.004f * i * i;  // rising, curved
  m->cell.K2.fill(0.1f);
  int is0 = 1;
  tv::QSTEP(*m, is0, 0, 0);
  for (int i = 1; i <= 10; ++i) ASSERT_GT(m->tr.QNET(i), 1e-6f) << "no smoothing may act here";
  struct Case { int wall; double D; };
  const Case cases[] = {
      {2, 2.0 * (U(*m, 3) - U(*m, 2))},     // forward next to the left end
      {5, U(*m, 6) - U(*m, 4)},             // central
      {10, 2.0 * (U(*m, 10) - U(*m, 9))},   // backward at wall N
      {1, 0.0},                             // no difference at the end wall
  };
  for (const Case& c : cases) {
    const double q = handQ(*m, c.wall, c.D);
    EXPECT_NEAR(m->tr.QNET(c.wall), q, 2e-5 * std::abs(q)) << "wall " << c.wall;
  }
}

// Gradient differences beside closed walls and cells on their breakwater line, on a beach and on
// its mirror image (walls and cells reversed, angles negated): a difference is 0 when both sides
// of its wall are closed, and is cut when a cell between its two walls has reached its line; the
// mirror gets the negated differences and transports to the bit.
TEST(QstepTransport, GradientDifferencesAreMirrorExact) {
  const int N = 14;
  auto build = [&](bool mirror) {
    auto m = makeBeach(N);
    uniformWave(*m, 1.0f, 0.0f, 3.0f);
    auto w = [&](int i) { return mirror ? N + 2 - i : i; };
    auto c = [&](int i) { return mirror ? N + 1 - i : i; };
    for (int i = 1; i <= N + 1; ++i) {
      m->wb.HBF(w(i)) = 0.8f + 0.03f * i + 0.002f * i * i;
      m->wb.THBF(w(i)) = (mirror ? -1.0f : 1.0f) * (0.05f + 0.01f * i);
    }
    m->sst.CWTYPE(w(4)) = 1;  // diffracting groins on walls 4 and 6: wall 5 is closed on both sides
    m->sst.CWTYPE(w(6)) = 1;
    m->sh.Y(c(10)) = m->sst.SLIM(c(10)) = 130.0;  // cell 10 on its breakwater line
    return m;
  };
  auto m = build(false), r = build(true);
  int is0 = 1;
  tv::QSTEP(*m, is0, 0, 0);
  tv::QSTEP(*r, is0, 0, 0);
  EXPECT_EQ(m->tr.DU(5), 0.0f);                        // both sides closed
  EXPECT_EQ(m->tr.DU(10), 0.0f);                       // central over cells 9 and 10
  EXPECT_EQ(m->tr.DU(11), 0.0f);                       // central over cells 10 and 11
  EXPECT_NE(m->tr.DU(9), 0.0f);                        // central over cells 8 and 9
  EXPECT_NE(m->tr.DU(12), 0.0f);                       // central over cells 11 and 12
  EXPECT_FLOAT_EQ(m->tr.DU(7), float(2.0 * (U(*m, 8) - U(*m, 7))));  // forward beside the groin on 6
  for (int i = 1; i <= N + 1; ++i) {
    EXPECT_EQ(m->tr.DU(i), -r->tr.DU(N + 2 - i)) << "wall " << i;
    EXPECT_EQ(m->tr.QNET(i), -r->tr.QNET(N + 2 - i)) << "wall " << i;
  }
}

// Cells of unequal width: the gradient difference of a wall is divided by the distance it spans,
// the mean width of the two cells beside the wall for a central difference and the width of the
// one cell for a one-sided one, so that the coast numbered from the other end (cells, waves and
// widths reversed) gets the negated transports to the bit.
TEST(QstepTransport, GradientOverUnequalCellsIsMirrorExact) {
  const int N = 12;
  auto build = [&](bool mirror) {
    auto m = makeBeach(N);
    uniformWave(*m, 1.0f, 0.0f, 3.0f);
    for (int i = 1; i <= N + 1; ++i) {
      const int w = mirror ? N + 2 - i : i;
      m->wb.HBF(w) = 0.8f + 0.03f * i + 0.002f * i * i;
      m->wb.THBF(w) = (mirror ? -1.0f : 1.0f) * (0.05f + 0.01f * i);
    }
    for (int i = 1; i <= N; ++i) m->grid.DX(mirror ? N + 1 - i : i) = 30.0f + 10.0f * static_cast<float>(i % 4);
    m->sst.CWTYPE(mirror ? N + 2 - 8 : 8) = 1;  // a diffracting groin on wall 8: walls 7 and 9 one-sided
    return m;
  };
  auto m = build(false), r = build(true);
  int is0 = 1;
  tv::QSTEP(*m, is0, 0, 0);
  tv::QSTEP(*r, is0, 0, 0);
  for (int i = 1; i <= N + 1; ++i) EXPECT_EQ(m->tr.QNET(i), -r->tr.QNET(N + 2 - i)) << "wall " << i;
  // central at wall 4 over cells 3 (60 m) and 4 (30 m), backward at wall 7 over cell 6 (50 m),
  // forward at wall 9 over cell 9 (40 m)
  EXPECT_EQ(m->tr.DXG(4), 45.0f);
  EXPECT_EQ(m->tr.DXG(7), 50.0f);
  EXPECT_EQ(m->tr.DXG(9), 40.0f);
  const double um = std::sqrt(0.25 * 0.78 * 9.806 * m->wb.HBF(4) / 1.416);
  const double S = std::sqrt(1.416 / (0.78 * 9.806)), a = m->wb.THBF(4) - m->sh.PSIB(4);
  const double q = S * std::pow(double(m->wb.HBF(4)), 1.5) * 3.0 * std::cos(a) *
                   ((4.0 / 2.7) * (0.5 / 37.79317) * 2.7 * um * std::sin(a) -
                    (8.0 / 37.79317) * 0.25 * um * (U(*m, 5) - U(*m, 3)) / (45.0 * 0.78 * 9.806 * m->tr.TANB(4)));
  EXPECT_NEAR(m->tr.QNET(4), q, 2e-5 * std::abs(q));
}

TEST(QstepTransport, EndWallsTakeTheirOwnCoefficientsAlike) {
  // Under a uniform wave (no height gradient) the transport is proportional to ALPHA1: an end
  // wall given twice the coefficient of the walls inside carries twice their transport, at
  // either end.
  for (const int end : {1, 9}) {
    auto m = makeBeach(8);
    uniformWave(*m, 1.0f, 0.2f, 3.0f);
    m->tr.ALPHA1(end) = 2.0f * m->tr.ALPHA1(5);
    int is0 = 1;
    tv::QSTEP(*m, is0, 0, 0);
    EXPECT_GT(m->tr.QNET(5), 0.0f);
    EXPECT_FLOAT_EQ(m->tr.QNET(end), 2.0f * m->tr.QNET(5)) << end;
    EXPECT_EQ(m->tr.QNET(10 - end), m->tr.QNET(5)) << end;
  }
  // With a pinned right end the wall copies Q(N), whatever its own coefficient.
  auto m2 = makeBeach(8);
  uniformWave(*m2, 1.0f, 0.2f, 3.0f);
  m2->tr.ALPHA1(9) = 3.0f * m2->tr.ALPHA1(8);
  int is0 = 1;
  tv::QSTEP(*m2, is0, 0, 1);
  EXPECT_EQ(m2->tr.QNET(9), m2->tr.QNET(8));
}

TEST(QstepTransport, WavesFromBehindTakeTheNeighbour) {
  const float pi = 3.141593f, deg100 = 100.0f * pi / 180.0f;
  // a = +100 degrees at wall 6: Q(6) = 1.1 Q(5).
  {
    auto m = makeBeach(12);
    uniformWave(*m, 1.0f, 0.2f, 3.0f);
    m->cell.K2.fill(0.0f);
    m->wb.THBF(6) = deg100;
    int is0 = 1;
    tv::QSTEP(*m, is0, 0, 0);
    EXPECT_FLOAT_EQ(m->tr.QNET(6), 1.1f * m->tr.QNET(5));
  }
  // a = -100 degrees at wall 6: Q(6) = 1.1 Q(7), the neighbour's final value.
  {
    auto m = makeBeach(12);
    uniformWave(*m, 1.0f, 0.2f, 3.0f);
    m->cell.K2.fill(0.0f);
    m->wb.THBF(6) = -deg100;
    m->wb.THBF(7) = -deg100;  // wall 7 itself takes Q(8)
    int is0 = 1;
    tv::QSTEP(*m, is0, 0, 0);
    EXPECT_FLOAT_EQ(m->tr.QNET(7), 1.1f * m->tr.QNET(8));
    EXPECT_FLOAT_EQ(m->tr.QNET(6), 1.1f * m->tr.QNET(7));
  }
  // At a groin wall whose code is 1 or -1 (|CWTYPE| exactly 1) the factor carries the pass
  // factor; a diffracting tip at the shoreline (3) takes the plain 1.1.
  for (const auto& [code, factor] : {std::pair{1, 1.1f * 0.5f}, std::pair{-1, 1.1f * 0.5f}, std::pair{3, 1.1f}}) {
    SCOPED_TRACE(code);
    auto m = makeBeach(12);
    uniformWave(*m, 1.0f, 0.2f, 3.0f);
    m->cell.K2.fill(0.0f);
    m->scfg.NGRO = 1;
    m->scfg.IXG(1) = 6;
    m->sst.PASSG(1) = 0.5f;
    m->sst.CWTYPE(6) = code;
    m->wb.THBF(6) = deg100;
    int is0 = 1;
    tv::QSTEP(*m, is0, 0, 0);
    EXPECT_FLOAT_EQ(m->tr.QNET(6), factor * m->tr.QNET(5));
  }
}

// Transport into a breakwater lee across wall 6 bypasses the tip in part: half the transport
// times F = 1 - h / hb (tip depth h = AEQ d**0.667 at the distance d from the shoreline to the
// breakwater line, breaking-zone depth hb = 1.27 HBF / GAMMA), taken off the wall's transport;
// the wall where it leaves the lee has none. The lee is cell 6 entered from the left by
// rightward transport, or its mirror, cell 5 entered from the right by leftward transport.
// Shoreline 5 m landward of the line, AEQ 0.1, HBF 1 m, GAMMA 0.78.
TEST(QstepTransport, TipBypassAtALeeEnteredFromEitherSide) {
  struct Case {
    const char* name;
    int lee;      // the lee cell beside wall 6
    float angle;  // breaking angle: + rightward, - leftward
    int exit;     // the wall where the transport leaves the lee
  };
  for (const Case& c : {Case{"from the left", 6, 0.2f, 7}, Case{"from the right", 5, -0.2f, 5}}) {
    SCOPED_TRACE(c.name);
    auto m = makeBeach(10);
    uniformWave(*m, 1.0f, c.angle, 3.0f);
    m->cell.K2.fill(0.0f);
    m->sst.IDBZ(c.lee) = 1;
    m->sst.SLIM(c.lee) = 105.0;
    int is0 = 1;
    tv::QSTEP(*m, is0, 0, 0);
    const double q = handQ(*m, 6, 0.0);
    ASSERT_GT(c.angle * q, 0.0);
    const double h = 0.1 * std::pow(5.0, 0.667), hb = 1.27 / 0.78, F = 1.0 - h / hb;
    EXPECT_NEAR(m->lw.QST.QBYDB(6), 0.5 * q * F, 1e-5 * std::abs(q));
    EXPECT_NEAR(m->tr.QNET(6), q - 0.5 * q * F, 1e-5 * std::abs(q));
    EXPECT_EQ(m->lw.QST.QBYDB(c.exit), 0.0f);
  }
}

// A wall whose transport changes sign beside walls of the other sign: every wall keeps the value
// of the formula, whichever way the run of transport points, so that the numbering direction of
// the cells does not enter the transport (a one-sided blend of the walls beside a leftward wall
// would change the rightward neighbours only).
TEST(QstepTransport, WallsBesideAReversalKeepTheirOwnTransport) {
  const int N = 14;
  for (float sign : {1.0f, -1.0f}) {
    auto m = makeBeach(N);
    uniformWave(*m, 1.0f, sign * 0.2f, 3.0f);
    m->cell.K2.fill(0.0f);  // transport from the local wave only
    for (int i = 1; i <= N + 1; ++i) m->wb.HBF(i) = 0.6f + 0.05f * i;
    m->wb.THBF(6) = -sign * 0.2f;
    m->wb.THBF(7) = sign * 0.02f;
    m->wb.THBF(8) = -sign * 0.3f;
    double r[N + 2];
    for (int i = 1; i <= N; ++i) r[i] = handQ(*m, i, 0.0);
    int is0 = 1;
    tv::QSTEP(*m, is0, 0, 0);
    for (int i = 1; i <= N; ++i)
      EXPECT_NEAR(m->tr.QNET(i), r[i], 2e-5 * std::abs(r[i])) << "sign " << sign << " wall " << i;
  }
}

TEST(QstepBalance, VolumeChangeEqualsNetTransportThroughTheEnds) {
  const int N = 40;
  auto m = makeBeach(N, 30.0f);
  for (int i = 1; i <= N; ++i) m->sh.Y(i) = 80.0 + 0.5 * i;
  std::vector<double> y0(N + 1);
  for (int i = 1; i <= N; ++i) y0[i] = m->sh.Y(i);
  double expected = 0.0, scale = 0.0;
  for (int step = 0; step < 4; ++step) {
    for (int i = 1; i <= N + 1; ++i) {
      m->wb.HBF(i) = 0.8f + 0.4f * std::sin(0.3f * i + step);
      m->wb.THBF(i) = 0.25f * std::cos(0.2f * i);  // leftward and rightward stretches
      m->wb.CGBF(i) = 2.5f;
    }
    int is0 = 1;
    tv::QSTEP(*m, is0, 1, 1);  // pinned: YMOVL = YMOVR = 0
    const double dts = 3600.0 * m->cfg.DT / (8.0 + 2.0);
    expected += dts * (double(m->tr.QNET(1)) - m->tr.QNET(N + 1));
    for (int i = 1; i <= N + 1; ++i) scale += dts * std::abs(m->tr.QNET(i));
  }
  double dv = 0.0;
  for (int i = 1; i <= N; ++i) dv += m->grid.DX(i) * (m->sh.Y(i) - y0[i]);
  ASSERT_GT(scale, 0.0);
  EXPECT_NEAR(dv, expected, 1e-6 * scale);
  // The first wall took the second's value (pinned left end).
  EXPECT_EQ(m->tr.QNET(1), m->tr.QNET(2));
}

}  // namespace
