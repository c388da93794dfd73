// Representative offshore contour: a straight line is reproduced 300 m seaward, an impulse
// becomes the triangle of two three-cell means, a mirrored shoreline gives the mirrored contour, even windows are made odd in place, small
// windows leave the shoreline unsmoothed, and windows as wide as the grid give a flat contour
// without reading past the last cell.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "physics/smooth.h"
#include "tests/physics/beach.h"

namespace {

using tvtest::makeBeach;

TEST(SmoothContour, StraightShorelineMovesSeawardUnchanged) {
  for (int W : {3, 11, 12}) {
    auto m = makeBeach(40);
    m->cfg.ISMOOTH = W;
    for (int k = 1; k <= 40; ++k) m->sh.YWORK(k) = 20.0 + 1.5 * k;
    tv::SMOOTH(*m);
    for (int k = 1; k <= 40; ++k)
      EXPECT_NEAR(m->sh.YOFF(k), 20.0 + 1.5 * k + 300.0, 2e-4) << "W " << W << " cell " << k;
  }
}

TEST(SmoothContour, ImpulseBecomesTheTriangle) {
  auto m = makeBeach(21);
  m->cfg.ISMOOTH = 3;
  const double d = 9.0;
  for (int k = 1; k <= 21; ++k) m->sh.YWORK(k) = 50.0;
  m->sh.YWORK(11) = 50.0 + d;
  tv::SMOOTH(*m);
  const double w[] = {1.0 / 9, 2.0 / 9, 3.0 / 9, 2.0 / 9, 1.0 / 9};
  for (int k = 1; k <= 21; ++k) {
    const int off = k - 11;
    const double bump = (off >= -2 && off <= 2) ? d * w[off + 2] : 0.0;
    EXPECT_NEAR(m->sh.YOFF(k), 350.0 + bump, 1e-4) << k;
  }
}

// A shoreline and its mirror image give mirrored contours to the bit, whatever the window,
// including a window as wide as the grid.
TEST(SmoothContour, MirroredShorelineGivesTheMirroredContour) {
  const int N = 37;
  for (int W : {3, 5, 11, 37}) {
    auto m = makeBeach(N), r = makeBeach(N);
    m->cfg.ISMOOTH = r->cfg.ISMOOTH = W;
    for (int k = 1; k <= N; ++k) {
      const double y = 100.0 + 7.3 * std::sin(0.37 * k) + 0.011 * k * k;
      m->sh.YWORK(k) = y;
      r->sh.YWORK(N + 1 - k) = y;
    }
    tv::SMOOTH(*m);
    tv::SMOOTH(*r);
    for (int k = 1; k <= N; ++k) EXPECT_EQ(m->sh.YOFF(k), r->sh.YOFF(N + 1 - k)) << "W " << W << " cell " << k;
  }
}

TEST(SmoothContour, WindowRules) {
  // An even window is lowered to the odd one below and kept.
  auto m = makeBeach(30);
  m->cfg.ISMOOTH = 12;
  tv::SMOOTH(*m);
  EXPECT_EQ(m->cfg.ISMOOTH, 11);
  // Windows of 1 or 2 cells: the shoreline plus 300 m, unsmoothed, window untouched.
  for (int W : {1, 2}) {
    auto s = makeBeach(6);
    s->cfg.ISMOOTH = W;
    for (int k = 1; k <= 6; ++k) s->sh.YWORK(k) = (k % 2) ? 10.0 : 30.0;
    tv::SMOOTH(*s);
    for (int k = 1; k <= 6; ++k) EXPECT_FLOAT_EQ(s->sh.YOFF(k), (k % 2) ? 310.0f : 330.0f);
    EXPECT_EQ(s->cfg.ISMOOTH, W);
  }
}

TEST(SmoothContour, WindowAsWideAsTheGridGivesAFlatContour) {
  struct Case { int N, W; double mean; };
  // YWORK(k) = k: W = N - 1 averages the first W cells; W > N counts missing cells as 0.
  const Case cases[] = {{6, 5, 15.0 / 5}, {5, 9, 15.0 / 9}, {4, 3, 6.0 / 3}};
  for (const Case& c : cases) {
    auto m = makeBeach(c.N);
    m->cfg.ISMOOTH = c.W;
    for (int k = 1; k <= c.N; ++k) m->sh.YWORK(k) = k;
    for (int k = c.N + 1; k <= 20; ++k) {  // nothing past cell N may be read
      m->sh.YWORK(k) = std::numeric_limits<double>::quiet_NaN();
      m->sh.SMWK(k) = std::numeric_limits<float>::quiet_NaN();
    }
    tv::SMOOTH(*m);
    for (int k = 1; k <= c.N; ++k)
      EXPECT_NEAR(m->sh.YOFF(k), c.mean + 300.0, 1e-4) << "N " << c.N << " W " << c.W;
  }
}

}  // namespace
