// Per-step geometry at groins: the mean of three plain angles at a groin wall (unless its tip is
// at the shoreline or it passes all sand), the angles at boundary groins from the shoreline
// outside the grid, and the re-coding of diffracting-groin tips from their clearance.
#include <gtest/gtest.h>

#include <cmath>

#include "driver/geometry.h"
#include "tests/physics/beach.h"

namespace {

constexpr int kN = 10;

// A beach whose shoreline bends: Y(i) = 100 + i**2 / 2, cells of 50 m; one groin on `wall`.
std::unique_ptr<tv::Model> bentBeach(int wall, int code, float yg = 200.0f) {
  auto m = tvtest::makeBeach(kN);
  for (int i = 1; i <= kN; ++i) m->sh.Y(i) = 100.0 + 0.5 * i * i;
  m->scfg.NGRO = 1;
  m->scfg.IXG(1) = wall;
  m->scfg.YG(1) = yg;
  m->sst.CWTYPE(wall) = code;
  return m;
}

// Plain angle at wall i > 1: atan((Y(i) - Y(i-1)) / DX).
float plain(const tv::Model& m, int i) {
  return static_cast<float>(std::atan((m.sh.Y(i) - m.sh.Y(i - 1)) / 50.0));
}

TEST(GeometryGroins, MeanOfThreeAnglesAtAGroinWallByItsCode) {
  struct Case {
    int code;
    bool averaged;
  };
  for (Case c : {Case{-1, true}, Case{1, true}, Case{4, true}, Case{-2, false}, Case{3, false}}) {
    SCOPED_TRACE(c.code);
    auto m = bentBeach(5, c.code);
    tv::PSIBCALC(*m);
    // the two neighbours added first, so that the mirror wall gives the same sum
    const float expect = c.averaged ? ((plain(*m, 4) + plain(*m, 6)) + plain(*m, 5)) / 3.0f : plain(*m, 5);
    EXPECT_EQ(m->sh.PSIB(5), expect);
    EXPECT_EQ(m->sh.PSIB(4), plain(*m, 4));
    EXPECT_EQ(m->sh.PSIB(6), plain(*m, 6));
  }
}

TEST(GeometryGroins, BoundaryGroinAnglesFromTheShorelineOutsideTheGrid) {
  // Left: atan((Y(1) - (YG(1) - LGROINY)) / DX(1)); 0 with LBCTYPE 2.
  auto l = bentBeach(1, -1, 130.0f);
  l->bc.LBCTYPE = 1;
  l->bc.LGROINY = 20.0f;
  tv::PSIBCALC(*l);
  EXPECT_EQ(l->sh.PSIB(1), static_cast<float>(std::atan((100.5 - (130.0 - 20.0)) / 50.0)));
  l->bc.LBCTYPE = 2;
  tv::PSIBCALC(*l);
  EXPECT_EQ(l->sh.PSIB(1), 0.0f);

  // Right: atan(((YG(NGRO) - RGROINY) - Y(N)) / DX(N)); 0 with RBCTYPE 2.
  auto r = bentBeach(kN + 1, 1, 170.0f);
  r->bc.RBCTYPE = 1;
  r->bc.RGROINY = 10.0f;
  tv::PSIBCALC(*r);
  EXPECT_EQ(r->sh.PSIB(kN + 1), static_cast<float>(std::atan(((170.0 - 10.0) - 150.0) / 50.0)));
  r->bc.RBCTYPE = 2;
  tv::PSIBCALC(*r);
  EXPECT_EQ(r->sh.PSIB(kN + 1), 0.0f);

  // Any other code at a grid-end wall keeps the plain angle (PSIB(N+1) = PSIB(N)).
  for (int code : {0, 3, 4, -2}) {
    auto o = bentBeach(kN + 1, code, 170.0f);
    tv::PSIBCALC(*o);
    EXPECT_EQ(o->sh.PSIB(kN + 1), plain(*o, kN)) << code;
  }
}

TEST(GeometryGroins, DiffractingTipCodeFromItsClearance) {
  // Clearance d = YDG - max(Y(w-1), Y(w)): 4 below -0.001 m, 3 within 0.001 m, 1 beyond.
  struct Case {
    double clearance;
    int code;
  };
  for (Case c : {Case{-0.5, 4}, Case{-0.0011, 4}, Case{-0.0009, 3}, Case{0.0, 3}, Case{0.0009, 3},
                 Case{0.0011, 1}, Case{5.0, 1}}) {
    SCOPED_TRACE(c.clearance);
    auto m = tvtest::makeBeach(kN);
    m->scfg.NDGS = 2;
    m->scfg.IXDG(1) = m->scfg.IXDG(2) = 5;
    m->scfg.YDG(1) = m->scfg.YDG(2) = 128.0f;  // exact in single precision
    m->sh.Y(4) = 128.0 - c.clearance;           // the higher of the two cells decides
    m->sh.Y(5) = 90.0;
    m->sst.CWTYPE(5) = 1;
    tv::STRSTATE(*m);
    EXPECT_EQ(m->sst.CWTYPE(5), c.code);
  }
  // At a grid-end wall the one cell beside it decides.
  auto e = tvtest::makeBeach(kN);
  e->scfg.NDGS = 1;
  e->scfg.IXDG(1) = kN + 1;
  e->scfg.YDG(1) = 128.0f;
  e->sh.Y(kN) = 129.0;
  tv::STRSTATE(*e);
  EXPECT_EQ(e->sst.CWTYPE(kN + 1), 4);
}

}  // namespace
