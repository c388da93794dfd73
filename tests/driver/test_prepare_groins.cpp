// Start-up preparation of groins: the groin lengths made relative to the regional contour at
// their walls (half-cell extrapolation at the grid ends), the boundary switches with groins on
// both grid-end walls, the wall codes of both kinds of groin, and the first diffracting-groin
// states from the tip against the shoreline beside it.
#include <gtest/gtest.h>

#include <memory>

#include "driver/geometry.h"
#include "driver/prepare.h"
#include "driver/startup.h"
#include "startup_fixture.h"

using namespace startup_test;

namespace {

struct PrepareGroins : StartupFixture {
  // 20 cells of 50 m, regional contour YR(i) = 2 i, the shoreline 100 m seaward of it.
  // Groins: non-diffracting on wall 1 (150 m) and wall 21 (160 m), diffracting on wall 10.
  void build(float ydg) {
    tv::INITVAL(m);
    grid(20, 50.0f);
    m.cfg.IREG = 1;
    m.cfg.D50 = 0.3f;
    m.bc.LBCTYPE = m.bc.RBCTYPE = 1;
    m.bc.LGROINY = 7.0f;
    m.bc.RGROINY = 8.0f;
    for (int i = 1; i <= 21; ++i) m.cell.K1(i) = 0.5f;
    for (int i = 1; i <= 20; ++i) {
      m.sh.YR(i) = 2.0f * static_cast<float>(i);
      m.sh.Y(i) = 100.0 + m.sh.YR(i);
    }
    tv::STRUCTCFG& s = m.scfg;
    s.NNDG = 2;
    s.INDGFLAG = 1;
    s.IXNDG(1) = 1, s.YNDG(1) = 150.0f, s.PNDG(1) = 0.1f;
    s.IXNDG(2) = 21, s.YNDG(2) = 160.0f, s.PNDG(2) = 0.2f;
    s.NDG = 1;
    s.IDGFLAG = 1;
    s.NDGS = 2;
    for (int k = 1; k <= 2; ++k) s.IXDG(k) = 10, s.YDG(k) = ydg, s.DDG(k) = 3.0f;
    s.PDG(1) = 0.3f;
    s.NGRO = 3;
    const int walls[] = {1, 10, 21};
    const float lens[] = {150.0f, ydg, 160.0f};
    for (int k = 1; k <= 3; ++k) s.IXG(k) = walls[k - 1], s.YG(k) = lens[k - 1];
    // sources: the left marker, the two sides of the diffracting groin, the right marker
    tv::DIFFSRC& d = m.ds;
    d.NSRC = 4;
    const int src[] = {-1, 10, 10, -2};
    for (int k = 1; k <= 4; ++k) {
      d.ISRC(k) = src[k - 1];
      d.YSRC(k) = src[k - 1] > 0 ? ydg : 0.0f;
      d.DSRC(k) = src[k - 1] > 0 ? 3.0f : 0.0f;
    }
    d.NCOMP = 2;
  }
  void prepare() {
    tv::RELSTR(m);
    tv::BCPREP(m);
    tv::ALPHANODIFF(m);
    tv::STINIT(m);
  }
};

TEST_F(PrepareGroins, LengthsRelativeToTheContourAndWallCodes) {
  build(130.0f);
  prepare();
  const tv::STRUCTCFG& s = m.scfg;
  // Contour at wall 1: YR(1) + 0.5 (YR(1) - YR(2)) = 1; at wall 10: (YR(9) + YR(10)) / 2 = 19;
  // at wall 21: YR(20) + 0.5 (YR(20) - YR(19)) = 41.
  EXPECT_EQ(s.YG(1), 149.0f);
  EXPECT_EQ(s.YG(2), 111.0f);
  EXPECT_EQ(s.YG(3), 119.0f);
  EXPECT_EQ(s.YNDG(1), 149.0f);
  EXPECT_EQ(s.YNDG(2), 119.0f);
  EXPECT_EQ(s.YDG(1), 111.0f);
  EXPECT_EQ(s.YDG(2), 111.0f);
  EXPECT_EQ(m.ds.YSRC(2), 111.0f);
  // the configured lengths are kept for the inlet edges
  EXPECT_EQ(s.YG0(1), 150.0f);
  EXPECT_EQ(s.YG0(2), 130.0f);
  EXPECT_EQ(s.YNDG0(2), 160.0f);

  // Groins on both grid-end walls: neither boundary cell moves and both distances stay.
  EXPECT_EQ(m.bc.LMOVE, 0);
  EXPECT_EQ(m.bc.RMOVE, 0);
  EXPECT_EQ(m.bc.LGROINY, 7.0f);
  EXPECT_EQ(m.bc.RGROINY, 8.0f);

  const int expect[22] = {0, -1, 0, 0, 0, 0, 0, 0, 0, 2, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1};
  for (int w = 1; w <= 21; ++w) EXPECT_EQ(m.sst.CWTYPE(w), expect[w]) << "wall " << w;
  EXPECT_EQ(m.sst.WALLSTR(10), 1);
  EXPECT_EQ(m.sst.WALLSTR(1), 0);
  // the diffracting groin reaches 11 m beyond the shoreline: its sources take part
  EXPECT_EQ(m.ds.SRCOFF(2), 0);
  EXPECT_EQ(m.ds.SRCOFF(3), 0);
  EXPECT_EQ(m.ds.NODIFF, 0);
}

TEST_F(PrepareGroins, FirstDiffractingGroinStateFromItsTip) {
  // Relative tip 130 - 19 = 111 m against the shoreline max(Y(9), Y(10)) = 100 m; the cases move
  // the shoreline of cell 10 to the tip's clearance.
  struct Case {
    double clearance;
    int code, off;
  };
  for (Case c : {Case{0.002, 1, 0}, Case{0.0005, 3, 0}, Case{-0.0005, 3, 0}, Case{-0.002, 4, 1}}) {
    SCOPED_TRACE(c.clearance);
    build(130.0f);
    tv::RELSTR(m);
    tv::BCPREP(m);
    m.sh.Y(10) = 111.0 - c.clearance;  // relative to the contour, as BCPREP left it
    tv::ALPHANODIFF(m);
    tv::STINIT(m);
    EXPECT_EQ(m.sst.CWTYPE(10), c.code);
    EXPECT_EQ(m.ds.SRCOFF(2), c.off);
    EXPECT_EQ(m.ds.SRCOFF(3), c.off);
  }
}

// A diffracting groin on the grid's last wall N+1 = 21 (its two sides the sources there), beside
// a breakwater on walls 10 to 15. The first states are those every step's STRSTATE gives on the
// same shoreline: the groin's code from its tip against the shoreline of the last cell, its
// sources passed only when the shoreline is seaward of the tip. There is no cell N+1 and so no
// lee past the last wall: a source on wall N+1 takes no lee state from the entry beyond the
// grid, whatever it holds.
TEST_F(PrepareGroins, StatesAtTheLastWallAreThoseOfEveryStep) {
  struct Case {
    double clearance;  // of the groin's tip beyond the shoreline of cell 20
    int code, off;
  };
  for (Case c : {Case{2.0, 1, 0}, Case{0.0005, 3, 0}, Case{-2.0, 4, 1}}) {
    SCOPED_TRACE(c.clearance);
    auto fresh = std::make_unique<tv::Model>();
    tv::Model& f = *fresh;
    tv::INITVAL(f);
    f.grid.N = f.grid.NX = 20;
    for (int i = 1; i <= 21; ++i) f.grid.DX(i) = 50.0f;
    for (int i = 1; i <= 20; ++i) f.sh.Y(i) = 100.0;
    tv::STRUCTCFG& s = f.scfg;
    s.IDGFLAG = 1;
    s.NDGS = 2;
    for (int k = 1; k <= 2; ++k) s.IXDG(k) = 21, s.YDG(k) = static_cast<float>(100.0 + c.clearance), s.DDG(k) = 3.0f;
    s.NDB = 1;
    s.DBI1(1) = 10, s.DBI2(1) = 15;
    s.NTIP = 2;
    s.IDBT(1) = 10, s.IDBT(2) = 15;
    s.YDBT(1) = s.YDBT(2) = 150.0f;
    tv::DIFFSRC& d = f.ds;
    d.NSRC = 5;
    const int src[] = {-1, 10, 15, 21, 21};
    for (int k = 1; k <= 5; ++k) d.ISRC(k) = src[k - 1];
    f.sst.IDBZ(21) = -2;  // the entry past the last cell: no lee of the grid
    tv::STINIT(f);
    EXPECT_EQ(f.sst.CWTYPE(21), c.code);
    for (int k : {2, 3}) EXPECT_EQ(f.ds.SRCOFF(k), 0) << k;  // the lee lies landward of the line
    EXPECT_EQ(f.ds.SRCOFF(4), c.off);
    EXPECT_EQ(f.ds.SRCOFF(5), c.off);
    // The states of every step on the same shoreline.
    const tv::STRUCTST first = f.sst;
    const tv::DIFFSRC firstSrc = f.ds;
    tv::STRSTATE(f);
    EXPECT_TRUE(f.sst == first);
    EXPECT_TRUE(f.ds == firstSrc);
  }
}

// A non-diffracting groin on the wall of a breakwater tip stops the run when it reaches the tip's
// distance; one that stays short of it goes on.
TEST_F(PrepareGroins, NonDiffractingGroinReachingABreakwaterTipStops) {
  struct Case {
    float groin;  // relative distance of the groin on wall 21 against the tip at 119 m
    bool stops;
  };
  for (Case c : {Case{119.0f, true}, Case{125.0f, true}, Case{118.5f, false}}) {
    SCOPED_TRACE(c.groin);
    console.clear();
    build(130.0f);
    tv::STRUCTCFG& s = m.scfg;
    s.IDBFLAG = 1;
    s.NDB = 1;
    s.NTIP = 3;
    s.IDBT(1) = 15, s.YDBT(1) = 119.0f;
    s.IDBT(2) = 21, s.YDBT(2) = 119.0f;
    s.IDBT(3) = -2, s.YDBT(3) = 0.0f;
    s.YNDG(2) = c.groin;
    const std::size_t before = printout().size();
    if (c.stops) {
      EXPECT_THROW(tv::BCPREP(m), tv::RunStop);
      EXPECT_EQ(printout().substr(before),
                rec(" ERROR. GROIN CONNECTED TO DETACHED BREAKWATER MUST BE") +
                    rec(" CLASSIFIED AS A DIFFRACTING GROIN. PLEASE CHANGE YOUR .spd FILE."));
      EXPECT_EQ(console, errLine("ERROR.  Non-Diffracting groin connected to breakwater"));
    } else {
      EXPECT_NO_THROW(tv::BCPREP(m));
      EXPECT_EQ(printout().size(), before);
    }
  }
}

}  // namespace
