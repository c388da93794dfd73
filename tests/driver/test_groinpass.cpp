// Groin step of the breaking pass: the reach of a groin beyond the shoreline extrapolated from
// each side, the re-coding of its wall code with the choice of the groins that go to QGROIN,
// the pass factor PASSG, the grid-end groins, and the groins joined to a breakwater.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "driver/groinpass.h"
#include "tests/physics/beach.h"

namespace {

constexpr int kN = 20;
constexpr double kHb = 1.27 / 0.78;  // breaking-zone depth of a 1 m breaker, GAMMA 0.78

// Bypass fraction of a groin reaching L beyond the shoreline: 1 - AEQ L**0.667 / hb in [0, 1].
double bypass(double L) { return std::clamp(1.0 - 0.1 * std::pow(L, 0.667) / kHb, 0.0, 1.0); }

// A straight beach at 100 m with one groin on `wall` reaching `reach` beyond it, under a 1 m
// breaker at 0.2 rad (a > 0, rightward transport).
std::unique_ptr<tv::Model> groinBeach(int wall, float reach, int code, float perm = 0.0f) {
  auto m = tvtest::makeBeach(kN);
  tvtest::uniformWave(*m, 1.0f, 0.2f, 3.0f);
  for (int i = 1; i <= kN + 1; ++i) m->sh.PSIB(i) = 0.0f;
  m->scfg.NGRO = 1;
  m->scfg.IXG(1) = wall;
  m->scfg.YG(1) = 100.0f + reach;
  m->scfg.PG(1) = perm;
  m->bc.LGROINY = reach;
  m->bc.RGROINY = reach;
  m->sst.CWTYPE(wall) = code;
  m->sst.PASSG(1) = 0.33f;  // the previous step's value
  return m;
}

TEST(GroinpassCodes, RecodingByReachAndPassFactor) {
  struct Case {
    std::string name;
    int wall, code;
    float reach;
    int newCode;
    double pass;  // < 0: the bypass law at the reach
  };
  const double law = -1.0, kept = 0.33;
  const std::vector<Case> cases = {
      {"non-diffracting far beyond", 10, -1, 2.5f, -1, law},
      {"all-passing groin reaches 2 m again", 10, -2, 2.5f, -1, law},
      {"between 1 and 2 m keeps -1", 10, -1, 1.5f, -1, law},
      {"between 1 and 2 m keeps -2", 10, -2, 1.5f, -2, kept},
      {"below 1 m passes all sand", 10, -1, 0.5f, -2, 1.0},
      {"grid-end groin on wall 1 stays -1", 1, -1, 0.5f, -1, law},
      {"grid-end groin on wall N+1 stays -1", kN + 1, -2, 0.5f, -1, law},
      {"diffracting groin beyond the shoreline", 10, 1, 0.5f, 1, law},
      {"diffracting tip reaches the shoreline", 10, 1, 0.1f, 3, 1.0},
      {"diffracting grid-end groin stays 1", 1, 1, 0.1f, 1, law},
      {"diffracting tip at the shoreline", 10, 3, 0.5f, 3, 1.0},
      {"passed diffracting groin", 10, 4, 0.5f, 4, kept},
      {"wall beside a diffracting groin", 10, 2, 0.5f, 2, kept},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = groinBeach(c.wall, c.reach, c.code);
    tv::GROINPASS(*m);
    EXPECT_EQ(m->sst.CWTYPE(c.wall), c.newCode);
    const double expect = c.pass == law ? bypass(c.reach) : c.pass;
    EXPECT_NEAR(m->sst.PASSG(1), expect, 2e-5);
  }
}

TEST(GroinpassReach, ShorelineExtrapolatedFromEachSideAndFloored) {
  // Left: 1.5 x 100 - 0.5 x 90 = 105, so YGL = 110 - 105 = 5; right: 1.5 x 100 - 0.5 x 104 = 98,
  // so YGR = 12. The updrift side decides the bypass.
  auto m = groinBeach(10, 10.0f, -1);
  m->sh.Y(8) = 90.0;
  m->sh.Y(11) = 104.0;
  tv::GROINPASS(*m);
  EXPECT_NEAR(m->sst.PASSG(1), bypass(5.0), 2e-5);
  auto l = groinBeach(10, 10.0f, -1);
  l->sh.Y(8) = 90.0;
  l->sh.Y(11) = 104.0;
  for (int i = 1; i <= kN + 1; ++i) l->wb.THBF(i) = -0.2f;
  tv::GROINPASS(*l);
  EXPECT_NEAR(l->sst.PASSG(1), bypass(12.0), 2e-5);

  // The updrift beach has grown past the tip: the reach there is 0, all sand bypasses; the
  // groin still reaches 10 m beyond the downdrift beach, so it keeps code -1.
  auto f = groinBeach(10, 10.0f, -1, 0.2f);
  f->sh.Y(8) = 120.0;
  f->sh.Y(9) = 120.0;
  tv::GROINPASS(*f);
  EXPECT_EQ(f->sst.CWTYPE(10), -1);
  EXPECT_EQ(f->sst.PASSG(1), 1.0f);

  // Permeability adds its share of what does not bypass.
  auto p = groinBeach(10, 5.0f, -1, 0.4f);
  tv::GROINPASS(*p);
  EXPECT_NEAR(p->sst.PASSG(1), bypass(5.0) + (1.0 - bypass(5.0)) * 0.4, 2e-5);
}

TEST(GroinpassReach, OrientationAtTheGroinWallIsLimited) {
  auto m = groinBeach(10, 5.0f, -1);
  m->sh.PSIB(10) = 1.0f;
  m->sh.PSIB(9) = 1.0f;
  tv::GROINPASS(*m);
  EXPECT_EQ(m->sh.PSIB(10), 3.141593f / 4.0f);
  EXPECT_EQ(m->sh.PSIB(9), 1.0f);
  // a groin that passes all sand is not given to QGROIN: its angle stays
  auto a = groinBeach(10, 0.5f, -1);
  a->sh.PSIB(10) = 1.0f;
  tv::GROINPASS(*a);
  EXPECT_EQ(a->sh.PSIB(10), 1.0f);
}

TEST(GroinpassJoined, BypassShareKeptUpdriftOfABreakwater) {
  const double B = bypass(5.0), P = 0.4;
  const double passk = B + (1.0 - B) * P;
  struct Case {
    std::string name;
    int igdb;
    float theta;   // > 0 rightward transport (QGK >= 0), < 0 leftward
    int lineCell;  // the cell whose breakwater line passes the groin tip (0 none)
    double pass;
  };
  // The lee of a first tip is the cell right of the groin wall 10, that of a second tip the cell
  // left of it.
  const std::vector<Case> cases = {
      {"not joined", 0, 0.2f, 0, passk},
      {"second tip, rightward", 2, 0.2f, 0, passk - B},
      {"both tips, rightward", 3, 0.2f, 0, passk - B},
      {"first tip, rightward into the lee, tip off the line", 1, 0.2f, 9, passk},
      {"first tip, rightward into the lee, tip on the line", 1, 0.2f, 10, passk - B},
      {"first tip, leftward", 1, -0.2f, 0, passk - B},
      {"second tip, leftward into the lee, tip off the line", 2, -0.2f, 10, passk},
      {"second tip, leftward into the lee, tip on the line", 2, -0.2f, 9, passk - B},
      {"both tips, leftward", 3, -0.2f, 0, passk - B},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = groinBeach(10, 5.0f, -1, static_cast<float>(P));
    for (int i = 1; i <= kN + 1; ++i) m->wb.THBF(i) = c.theta;
    m->sst.IGDB(1) = c.igdb;
    for (int i = 9; i <= 10; ++i) m->sst.SLIM(i) = i == c.lineCell ? static_cast<double>(m->scfg.YG(1)) : 104.0;
    tv::GROINPASS(*m);
    EXPECT_NEAR(m->sst.PASSG(1), c.pass, 2e-5);
  }
}

}  // namespace
