// Start-up preparation of a beach without structures: the equilibrium-profile parameter by its
// grain-size classes, and the shoreline made relative to the regional contour with its start
// values, the seawall sentinel, the free boundaries, ALPHA1, NODIFF and the first states.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "driver/prepare.h"
#include "driver/shorein.h"
#include "driver/startup.h"
#include "startup_fixture.h"

using namespace startup_test;

namespace {

TEST(PrepareAeq, GrainSizeClassBoundaries) {
  // AEQ = 0.41 D^0.94 (D < 0.4), 0.23 D^0.32 (0.4 <= D < 10), 0.23 D^0.28 (10 <= D < 40),
  // 0.46 D^0.11 (D >= 40); values worked out from the formulas
  struct C { float d50; double aeq; };
  for (C c : {C{0.3f, 0.1322141}, C{0.4f, 0.1715485}, C{10.0f, 0.4382560}, C{40.0f, 0.6902151}}) {
    EXPECT_NEAR(tv::AEQFROMD50(c.d50), c.aeq, 2e-6) << "D50 " << c.d50;
  }
}

struct PrepareStartup : StartupFixture {
  // The diffraction-source list of a grid without structures (the two grid-end markers) and
  // seawalls switched on, `count` of them.
  tv::STRUCTCFG& seawalls(int count) {
    m.ds.NSRC = 2;
    m.ds.ISRC(1) = -1;
    m.ds.ISRC(2) = -2;
    m.scfg.ISWFLAG = 1;
    m.scfg.NSW = count;
    return m.scfg;
  }
};

TEST_F(PrepareStartup, PlainBeachRelativeToRegionalContour) {
  tv::INITVAL(m);
  grid(5, 50.0f);
  m.cfg.IREG = 1;
  m.cfg.D50 = 0.4f;
  m.bc.LGROINY = 7.0f;  // no groin on either boundary wall: both are cleared
  m.bc.RGROINY = 8.0f;
  for (int i = 1; i <= 6; ++i) m.cell.K1(i) = 0.5f;
  for (int i = 1; i <= 5; ++i) {
    m.sh.Y(i) = 100.0 + i;
    m.sh.YR(i) = 10.0f * static_cast<float>(i);
  }
  // the source list of a beach without structures: the two grid-end markers
  m.ds.NSRC = 2;
  m.ds.ISRC(1) = -1;
  m.ds.ISRC(2) = -2;

  tv::RELSTR(m);
  tv::BCPREP(m);
  tv::ALPHANODIFF(m);
  tv::STINIT(m);

  EXPECT_EQ(m.bc.LMOVE, 1);
  EXPECT_EQ(m.bc.RMOVE, 1);
  EXPECT_EQ(m.bc.LGROINY, 0.0f);
  EXPECT_EQ(m.bc.RGROINY, 0.0f);
  for (int i = 1; i <= 5; ++i) {
    const double rel = 100.0 + i - 10.0 * i;
    EXPECT_EQ(m.sh.Y(i), rel) << i;
    EXPECT_EQ(m.sh.YINIT(i), rel) << i;
    EXPECT_EQ(m.acc.YMAX(i), static_cast<float>(rel)) << i;
    EXPECT_EQ(m.acc.YMIN(i), static_cast<float>(rel)) << i;
    EXPECT_EQ(m.sst.YSW(i), -9999.0) << i;
    EXPECT_EQ(m.sst.SLIM(i), 99999.0) << i;
    EXPECT_EQ(m.sst.IDBZ(i), 0) << i;
    EXPECT_FLOAT_EQ(m.tr.ALPHA1(i), 0.01322990f) << i;  // 0.5 / 37.79317
  }
  for (int w = 1; w <= 6; ++w) EXPECT_EQ(m.sst.WALLSTR(w), 0) << w;
  EXPECT_NEAR(m.tr.AEQ, 0.1715485, 2e-6);  // D50 = 0.4 takes the second class
  EXPECT_EQ(m.ds.NODIFF, 1);
  EXPECT_EQ(m.ds.SRCOFF(1), 0);
  EXPECT_EQ(m.ds.SRCOFF(2), 0);
  EXPECT_EQ(m.ds.NCOMP, 1);
  EXPECT_EQ(m.ds.NACT, 1);
}


// Seawalls and an inlet in a run in feet, with a sloping regional contour: the seawall lines are
// converted to metres and made relative to YR cell by cell (interpolated by the wall positions,
// a one-cell seawall takes its second position, other cells the sentinel line), and the inlet's
// configured edges, absolute positions in feet, draw the inlet on the absolute shoreline in
// metres, which is then made relative like every other cell.
TEST_F(PrepareStartup, SeawallsAndInletInFeetRelativeToTheContour) {
  const std::filesystem::path cwd0 = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  tv::INITVAL(m);
  grid(10, 100.0f);
  const float uf = 0.3048f;
  m.cfg.IUNITS = 2;
  m.cfg.UNITF = uf;
  m.cfg.D50 = 0.3f;
  for (int i = 1; i <= 10; ++i) {
    m.grid.XCELL(i) = 100.0f * static_cast<float>(i);
    m.sh.Y(i) = 50.0 + i;  // metres from the baseline
    m.sh.YR(i) = 5.0f * static_cast<float>(i);
  }
  tv::STRUCTCFG& s = seawalls(2);
  s.ISWBEG(1) = 2; s.ISWEND(1) = 5; s.SWY1(1) = 100.0f; s.SWY2(1) = 160.0f;
  s.ISWBEG(2) = 8; s.ISWEND(2) = 8; s.SWY1(2) = 10.0f;  s.SWY2(2) = 20.0f;
  m.inl.INLETF = 1;
  m.inl.NINL = 1;
  m.inl.IINLS(1) = 6;
  m.inl.IINLE(1) = 7;
  m.inl.YINLL(1) = 200.0f;  // feet
  m.inl.YINLR(1) = 100.0f;

  tv::RELSTR(m);
  tv::BCPREP(m);
  m.io.flushAll();
  std::filesystem::current_path(cwd0);

  // inlet: 200 ft = 60.96 m and 100 ft = 30.48 m from the baseline, less YR = 30 and 35
  EXPECT_NEAR(m.sh.Y(6), 60.96 - 30.0, 1e-4);
  EXPECT_NEAR(m.sh.Y(7), 30.48 - 35.0, 1e-4);
  EXPECT_EQ(m.sh.YINIT(6), m.sh.Y(6));
  for (int i : {5, 8}) EXPECT_EQ(m.sh.Y(i), 50.0 + i - 5.0 * i) << i;
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(m.sst.INLCELL(i), (i == 6 || i == 7) ? 1 : 0) << i;
  // the inlet is named; its file is opened only after the start-up checks
  EXPECT_EQ(tv::trimRight(m.inl.INLNAME(1)), "Inlet1");
  EXPECT_FALSE(std::filesystem::exists(dir + "/Inlet1.irv"));

  // seawall 2..5 from 100 ft to 160 ft: 100, 120, 140, 160 ft at cells 2..5, less YR
  const double wall[] = {30.48 - 10.0, 36.576 - 15.0, 42.672 - 20.0, 48.768 - 25.0};
  for (int i = 2; i <= 5; ++i) EXPECT_NEAR(m.sst.YSW(i), wall[i - 2], 1e-4) << i;
  EXPECT_NEAR(m.sst.YSW(8), 6.096 - 40.0, 1e-4);  // a one-cell seawall takes SWY2
  // elsewhere min(Y, -9999 UNITF - YR): the sentinel line far behind the shoreline
  for (int i : {1, 6, 7, 9, 10}) EXPECT_NEAR(m.sst.YSW(i), -3047.6952 - 5.0 * i, 1e-2) << i;
}

// A sloped seawall on cells of unequal width is the straight line between its end cells by the
// distances of the cell centres, and the same coast numbered from the other end (widths
// reversed, the two end positions exchanged) gives the mirrored floor to the bit, on widths
// whose single-precision sums round differently from either end.
TEST_F(PrepareStartup, SlopedSeawallOnUnequalCellsIsTheSameFromEitherEnd) {
  const std::filesystem::path cwd0 = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  const int n = 12;
  const float width[n] = {12.09f, 15.97f, 43.77f, 30.47f, 29.98f, 22.27f, 20.59f, 35.85f, 38.90f, 11.01f, 33.08f, 16.05f};
  auto floorOf = [&](bool mirror) {
    tv::INITVAL(m);
    grid(n, 1.0f);
    m.cfg.D50 = 0.3f;
    for (int i = 1; i <= n; ++i) {
      m.grid.DX(i) = width[mirror ? n - i : i - 1];
      m.sh.Y(i) = 100.0;
      m.sh.YR(i) = 0.0f;
    }
    tv::XCELLPOS(m);
    tv::STRUCTCFG& s = seawalls(1);
    s.ISWBEG(1) = mirror ? n + 1 - 10 : 3;
    s.ISWEND(1) = mirror ? n + 1 - 3 : 10;
    s.SWY1(1) = mirror ? 91.1f : 89.3f;
    s.SWY2(1) = mirror ? 89.3f : 91.1f;
    tv::RELSTR(m);
    tv::BCPREP(m);
    std::vector<double> y(n + 1);
    for (int i = 1; i <= n; ++i) y[i] = m.sst.YSW(mirror ? n + 1 - i : i);
    return y;
  };
  const std::vector<double> a = floorOf(false), b = floorOf(true);
  m.io.flushAll();
  std::filesystem::current_path(cwd0);
  for (int i = 3; i <= 10; ++i) EXPECT_EQ(a[i], b[i]) << i;
  // Cell i's floor: 89.3 m plus 1.8 m times its centre's distance from cell 3's over that of
  // cell 10's, the distances taken from the widths.
  double centre[n + 1] = {0.0};
  for (int i = 1; i <= n; ++i) centre[i] = (i > 1 ? centre[i - 1] + 0.5 * width[i - 2] : 0.0) + 0.5 * width[i - 1];
  for (int i = 4; i <= 9; ++i)
    EXPECT_NEAR(a[i], 89.3 + 1.8 * (centre[i] - centre[3]) / (centre[10] - centre[3]), 1e-5) << i;
  EXPECT_NEAR(a[3], 89.3, 1e-5);
  EXPECT_NEAR(a[10], 91.1, 1e-5);
}

}  // namespace
