// Detached breakwaters in the driver: the breakwater lines and wall codes of adjoining
// breakwaters with and without diffracting groins at their tips, the lee states of a run of
// adjoining lees, the lee slots of the compartment list, the schedule of the per-step
// transmission block, and the transmitted wave behind lees whose shoreline reached the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "driver/breakwaters.h"
#include "driver/transmission.h"
#include "tests/physics/beach.h"

namespace {

// Two adjoining breakwaters on a 50-cell beach of 10 m cells at 100 m: walls 20..40 with its
// line from 150 to 170 m, walls 40..45 level at 170 m; pinned beaches (markers at both ends).
std::unique_ptr<tv::Model> twoBreakwaters(bool groins) {
  auto m = tvtest::makeBeach(50, 10.0f);
  tv::STRUCTCFG& s = m->scfg;
  s.NDB = 2;
  s.DBI1(1) = 20, s.DBI2(1) = 40, s.DBI1(2) = 40, s.DBI2(2) = 45;
  s.NTIP = 6;
  const int w[6] = {-1, 20, 40, 40, 45, -2};
  const float y[6] = {0.0f, 150.0f, 170.0f, 170.0f, 170.0f, 0.0f};
  for (int j = 1; j <= 6; ++j) {
    s.IDBT(j) = w[j - 1];
    s.YDBT(j) = y[j - 1];
  }
  if (groins) {  // diffracting groins at walls 20 and 40 reaching the tips
    s.IDGFLAG = 1;
    s.NDG = 2;
    s.NDGS = 4;
    const int gw[4] = {20, 20, 40, 40};
    const float gy[4] = {150.0f, 150.0f, 170.0f, 170.0f};
    for (int k = 1; k <= 4; ++k) {
      s.IXDG(k) = gw[k - 1];
      s.YDG(k) = gy[k - 1];
    }
    s.NGRO = 2;
    s.IXG(1) = 20, s.IXG(2) = 40;
  }
  return m;
}

void startup(tv::Model& m) {
  tv::DBLINES(m);
  for (int i = 1; i <= m.grid.N; ++i) m.sst.SLIM0(i) = m.sst.SLIM(i);
}

TEST(TransmissionLines, AdjoiningBreakwatersLinesLeesAndTipCodes) {
  auto m = twoBreakwaters(false);
  startup(*m);
  const tv::STRUCTST& st = m->sst;
  // Line at the cell centres: 150 + 0.5 DX s with s = 20 / 200, then +1 m per cell.
  EXPECT_NEAR(st.SLIM(20), 150.5, 1e-5);
  EXPECT_NEAR(st.SLIM(29), 159.5, 1e-4);
  EXPECT_NEAR(st.SLIM(39), 169.5, 1e-4);
  for (int i = 40; i <= 44; ++i) EXPECT_EQ(st.SLIM(i), 170.0) << i;
  EXPECT_EQ(st.SLIM(19), 99999.0);
  EXPECT_EQ(st.SLIM(45), 99999.0);
  for (int i = 20; i <= 44; ++i) EXPECT_EQ(st.IDBZ(i), 1) << i;
  EXPECT_EQ(st.IDBZ(19), 0);
  EXPECT_EQ(st.IDBZ(45), 0);
  EXPECT_EQ(st.DBSEG(1, 1), 20);
  EXPECT_EQ(st.DBSEG(2, 1), 39);
  EXPECT_EQ(st.DBSEG(1, 2), 40);
  EXPECT_EQ(st.DBSEG(2, 2), 44);
  EXPECT_EQ(st.DBSEG(3, 1), 0);
  EXPECT_EQ(st.WALLSTR(20), 2);
  EXPECT_EQ(st.WALLSTR(40), 4);
  EXPECT_EQ(st.WALLSTR(45), -2);
}

// A sloped breakwater and its mirror image (walls w mirrored to N + 2 - w, the tip distances
// exchanged): the line at every cell centre is the mirrored one to the last bit, and it runs
// straight between the tips.
TEST(TransmissionLines, SlopedLineIsTheSameFromEitherEnd) {
  auto line = [](bool mirror) {
    auto m = tvtest::makeBeach(50, 10.0f);
    tv::STRUCTCFG& s = m->scfg;
    s.NDB = 1;
    s.DBI1(1) = mirror ? 16 : 20, s.DBI2(1) = mirror ? 32 : 36;
    s.NTIP = 4;
    const int w[4] = {-1, s.DBI1(1), s.DBI2(1), -2};
    const float y[4] = {0.0f, mirror ? 167.3f : 151.1f, mirror ? 151.1f : 167.3f, 0.0f};
    for (int j = 1; j <= 4; ++j) s.IDBT(j) = w[j - 1], s.YDBT(j) = y[j - 1];
    startup(*m);
    return m;
  };
  auto a = line(false), b = line(true);
  for (int i = 20; i <= 35; ++i) {
    EXPECT_EQ(a->sst.SLIM(i), b->sst.SLIM(51 - i)) << i;
    EXPECT_NEAR(a->sst.SLIM(i), 151.1 + (167.3 - 151.1) * (i - 19.5) / 16.0, 1e-4) << i;
  }
}

TEST(TransmissionLines, DiffractingGroinsAtTheTipsConnectAndRecode) {
  auto m = twoBreakwaters(true);
  startup(*m);
  const tv::STRUCTST& st = m->sst;
  EXPECT_EQ(st.WALLSTR(20), 3);
  EXPECT_EQ(st.WALLSTR(40), 5);  // groin (1), second tip (-3), then a first tip (5)
  EXPECT_EQ(st.WALLSTR(45), -2);
  // Breakwater 1 meets groins at both tips: the last matching groin entry (wall 40) decides.
  EXPECT_EQ(st.DBSEG(3, 1), 2);
  EXPECT_EQ(st.DBSEG(3, 2), 1);
  EXPECT_EQ(st.IGDB(1), 1);  // first tip of breakwater 1
  EXPECT_EQ(st.IGDB(2), 3);  // second tip of breakwater 1, then first tip of breakwater 2
}

TEST(TransmissionStates, OneSeawardCellRecodesTheWholeRunOfAdjoiningLees) {
  auto m = twoBreakwaters(true);
  startup(*m);
  tv::STRUCTST& st = m->sst;
  m->sh.Y(42) = 171.0;                     // seaward of the level line at 170 m
  m->sh.Y(25) = st.SLIM0(25) - 0.0005;     // on the line
  m->sh.Y(20) = st.SLIM0(20) - 0.0005;     // on the line, at the groin tip wall
  tv::DBSTATE(*m);
  for (int i = 20; i <= 44; ++i) EXPECT_EQ(st.IDBZ(i), -2) << i;
  EXPECT_EQ(st.SLIM(42), 99999.0);
  EXPECT_EQ(st.YSW(42), 170.0);
  EXPECT_EQ(st.SLIM(25), st.SLIM0(25));
  EXPECT_EQ(st.YSW(25), -9999.0);
  EXPECT_EQ(st.SLIM(30), st.SLIM0(30));
  EXPECT_EQ(st.CWTYPE(20), 4);  // first tips on groin walls, run passed
  EXPECT_EQ(st.CWTYPE(40), 4);
  EXPECT_EQ(st.IDBZ(45), 0);

  // Back landward: on-line and landward codes return, with the groin tip codes 3 and 1.
  m->sh.Y(42) = 100.0;
  tv::DBSTATE(*m);
  EXPECT_EQ(st.IDBZ(25), -1);
  EXPECT_EQ(st.IDBZ(42), 1);
  EXPECT_EQ(st.SLIM(42), 170.0);
  EXPECT_EQ(st.YSW(42), -9999.0);
  EXPECT_EQ(st.CWTYPE(20), 3);
  EXPECT_EQ(st.CWTYPE(40), 1);
}

// A breakwater over walls 20..30 with a diffracting groin on its first tip, and its mirror
// image (walls 22..32, the groin on the second tip): both groins take the state of the lee cell
// beside them, seaward (4), on the line (3) and landward (1).
TEST(TransmissionStates, GroinOnEitherTipTakesTheStateOfItsLeeCell) {
  auto make = [](bool mirror) {
    auto m = tvtest::makeBeach(50, 10.0f);
    tv::STRUCTCFG& s = m->scfg;
    const int a = mirror ? 22 : 20, b = mirror ? 32 : 30, g = mirror ? 32 : 20;
    s.NDB = 1;
    s.DBI1(1) = a, s.DBI2(1) = b;
    s.NTIP = 4;
    const int w[4] = {-1, a, b, -2};
    for (int j = 1; j <= 4; ++j) s.IDBT(j) = w[j - 1], s.YDBT(j) = j == 1 || j == 4 ? 0.0f : 150.0f;
    s.IDGFLAG = 1;
    s.NDG = 1;
    s.NDGS = 2;
    s.IXDG(1) = g, s.IXDG(2) = g;
    s.YDG(1) = 150.0f, s.YDG(2) = 150.0f;
    s.NGRO = 1;
    s.IXG(1) = g;
    startup(*m);
    m->sst.CWTYPE(g) = 1;  // the clearance code of the groin tip, 50 m beyond the beach
    return m;
  };
  auto f = make(false), r = make(true);
  const int lee = 20, mlee = 31;  // the lee cell beside each groin
  struct Case {
    const char* name;
    double yLee, ySeaward;  // the lee cell beside the groin, and cell 25 (mirrored 26)
    int code;
  };
  const Case cases[] = {{"seaward in the lee", 100.0, 151.0, 4},
                        {"on the line beside the groin", 150.0 - 0.0005, 100.0, 3},
                        {"landward", 100.0, 100.0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f->sh.Y(lee) = c.yLee, r->sh.Y(mlee) = c.yLee;
    f->sh.Y(25) = c.ySeaward, r->sh.Y(26) = c.ySeaward;
    tv::DBSTATE(*f);
    tv::DBSTATE(*r);
    EXPECT_EQ(f->sst.CWTYPE(20), c.code);
    EXPECT_EQ(r->sst.CWTYPE(32), c.code);
  }
}

// The groin on the tip that the two adjoining breakwaters share (wall 40) stands between lee
// cells 39 and 40: with either of them on its line and the other landward, the groin's tip is at
// the shoreline (3) from either end; with both landward it is clear of it (1).
TEST(TransmissionStates, GroinOnASharedTipTakesTheMoreSeawardOfItsTwoLeeCells) {
  auto m = twoBreakwaters(true);
  startup(*m);
  const tv::STRUCTST& st = m->sst;
  struct Case {
    const char* name;
    bool leftOnLine, rightOnLine;
    int code;
  };
  const Case cases[] = {{"left cell on the line", true, false, 3},
                        {"right cell on the line", false, true, 3},
                        {"both landward", false, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m->sh.Y(39) = c.leftOnLine ? st.SLIM0(39) - 0.0005 : 100.0;
    m->sh.Y(40) = c.rightOnLine ? st.SLIM0(40) - 0.0005 : 100.0;
    tv::DBSTATE(*m);
    EXPECT_EQ(st.CWTYPE(40), c.code);
  }
}

TEST(TransmissionSlots, LeeSlotsSkipOpenStretchesAndGroins) {
  auto m = tvtest::makeBeach(10);
  m->ds.NCOMP = 6;
  const float kt[6] = {1.0f, -1.0f, 0.3f, 1.0f, 0.6f, 1.0f};
  for (int c = 1; c <= 6; ++c) m->scfg.KT(c) = kt[c - 1];
  EXPECT_EQ(tv::ktSlot(*m, 0), 3);
  EXPECT_EQ(tv::ktSlot(*m, 3), 5);
  EXPECT_EQ(tv::ktSlot(*m, 5), 0);
}

// Wave records every 3 steps and levels every 2: KTCALC runs on steps 1, 3, 4, 5, 7, 9, 10, 11.
// The incident wave grows every step, so the coefficient changes exactly on those steps; the sum
// takes the coefficient in force on every step, the maximum and minimum follow the computed ones.
TEST(TransmissionBlock, RecomputesOnNewWaveOrLevelRecordsAndFollowsTheCoefficient) {
  auto m = tvtest::makeBeach(10);
  tv::STRUCTCFG& s = m->scfg;
  s.IKTMET = 1;
  s.NDB = 1;
  s.KTMETDB(1) = 2;
  s.HDB(1) = 2.5f, s.BDB(1) = 5.0f, s.SSDB(1) = 0.5f, s.DEPDB(1) = 3.0f;
  m->sst.DBMID(1) = 5;
  m->ds.NCOMP = 3;
  s.KT(1) = 1.0f, s.KT(2) = 0.5f, s.KT(3) = 1.0f;
  m->wav.T = 8.0f;
  m->wp.OMEGA = 2.0f * m->pc.PI / 8.0f;
  m->wp.OMEGA2G = m->wp.OMEGA * m->wp.OMEGA / m->pc.GRAV;
  m->clk.NWSTEP = 3;
  m->wl.NDTWL = 2;
  std::vector<float> inForce;
  std::vector<int> changed;
  float prev = s.KT(2);
  for (int its = 1; its <= 12; ++its) {
    for (int i = 1; i <= 11; ++i) m->wav.HRF(i) = 0.4f + 0.1f * its;
    m->clk.ITS = its;
    tv::KTSTEP(*m);
    if (s.KT(2) != prev) changed.push_back(its);
    prev = s.KT(2);
    inForce.push_back(s.KT(2));
  }
  EXPECT_EQ(changed, (std::vector<int>{1, 3, 4, 5, 7, 9, 10, 11}));
  EXPECT_EQ(m->sst.KTNCALC(1), 8);
  EXPECT_EQ(m->acc.NKTEV, 12);
  double sum = 0.0;
  for (float k : inForce) sum += k;
  EXPECT_NEAR(m->acc.KTSUM(1), sum, 1e-5);
  EXPECT_EQ(m->acc.KTMAX(1), *std::max_element(inForce.begin(), inForce.end()));
  EXPECT_EQ(m->acc.KTMIN(1), *std::min_element(inForce.begin(), inForce.end()));
  EXPECT_LT(m->acc.KTMIN(1), m->acc.KTMAX(1));
  EXPECT_EQ(s.KT(1), 1.0f);
  EXPECT_EQ(s.KT(3), 1.0f);
}

// Lee of cells 4..9 (tip walls 4 and 10) on 12 cells; HB = 2 m, the working copies hold 9.
struct TransFix {
  std::unique_ptr<tv::Model> m = tvtest::makeBeach(12, 10.0f);
  tv::Arr<float>& hs = m->lw.HSM;
  tv::Arr<float>& ts = m->lw.TSM;
  TransFix(int conn, std::initializer_list<int> onLine, float kt0) {
    m->scfg.NDB = 1;
    m->scfg.KTDB(1) = kt0;
    m->sst.DBSEG(1, 1) = 4;
    m->sst.DBSEG(2, 1) = 9;
    m->sst.DBSEG(3, 1) = conn;
    for (int i = 4; i <= 9; ++i) m->sst.IDBZ(i) = 1;
    for (int c : onLine) m->sst.IDBZ(c) = -1;
    for (int i = 1; i <= 13; ++i) {
      m->wb.HB(i) = 2.0f;
      hs(i) = 9.0f;
      ts(i) = 0.5f;
    }
  }
  void run() { tv::DBTRANS(*m, hs, ts); }
};

TEST(TransmissionBehindLee, WithoutGroinBetweenFirstAndLastCellOnTheLine) {
  // Cells 5 and 8 on the line: walls 6..8 get the transmitted wave max(KTDB, 0.1) HB with
  // direction 0; a configured coefficient below 0.1 still transmits 0.1 HB.
  TransFix f(0, {5, 8}, 0.05f);
  f.run();
  for (int i = 1; i <= 13; ++i) {
    const bool t = i >= 6 && i <= 8;
    EXPECT_FLOAT_EQ(f.hs(i), t ? 0.2f : 9.0f) << i;
    EXPECT_EQ(f.ts(i), t ? 0.0f : 0.5f) << i;
    EXPECT_EQ(f.m->sst.IDIFF(i), t ? 1 : 0) << i;
  }
  // Two neighbouring cells on the line: the wall between them gets no wave.
  TransFix g(0, {5, 6, 7}, 0.4f);
  g.run();
  EXPECT_EQ(g.hs(6), 0.0f);
  EXPECT_EQ(g.hs(7), 0.0f);
  EXPECT_EQ(g.m->sst.IDIFF(7), 1);
  EXPECT_EQ(g.hs(5), 9.0f);
  EXPECT_EQ(g.hs(8), 9.0f);
  // One cell on the line: no treatment.
  TransFix h(0, {6}, 0.4f);
  h.run();
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(h.hs(i), 9.0f) << i;
}

TEST(TransmissionBehindLee, GroinAtATipShapesTheTransmission) {
  // Groin at the first tip (code 1 on wall 4), cells 4, 5 and 7 on the line: the mirror image of
  // a groin on the second tip, the lee closed from the groin to the last cell on the line.
  TransFix a(1, {4, 5, 7}, 0.4f);
  a.m->sst.CWTYPE(4) = 1;
  a.run();
  EXPECT_EQ(a.hs(4), 0.0f);  // the groin wall beside a cell on the line
  EXPECT_EQ(a.hs(5), 0.0f);  // between two cells on the line
  EXPECT_FLOAT_EQ(a.hs(6), 0.8f);
  EXPECT_FLOAT_EQ(a.hs(7), 0.8f);
  for (int i = 8; i <= 10; ++i) EXPECT_EQ(a.hs(i), 9.0f) << i;  // beyond the last cell on the line

  // Groin at the first tip beside a cell off the line, only cell 5 on the line.
  TransFix d(1, {5}, 0.4f);
  d.m->sst.CWTYPE(4) = 1;
  d.run();
  EXPECT_EQ(d.hs(4), 9.0f);  // groin wall beside a cell off the line: untouched
  EXPECT_FLOAT_EQ(d.hs(5), 0.8f);
  for (int i = 6; i <= 10; ++i) EXPECT_EQ(d.hs(i), 9.0f) << i;

  // Groin at the second tip (code 1 on wall 10), only cell 8 on the line.
  TransFix b(2, {8}, 0.4f);
  b.m->sst.CWTYPE(10) = 1;
  b.run();
  for (int i = 4; i <= 8; ++i) EXPECT_EQ(b.hs(i), 9.0f) << i;  // before the first cell on the line
  EXPECT_FLOAT_EQ(b.hs(9), 0.8f);
  EXPECT_EQ(b.hs(10), 9.0f);  // groin wall beside a cell off the line: untouched

  // The same with cells 8 and 9 on the line.
  TransFix c(2, {8, 9}, 0.4f);
  c.m->sst.CWTYPE(10) = 1;
  c.run();
  EXPECT_EQ(c.hs(9), 0.0f);
  EXPECT_EQ(c.hs(10), 0.0f);
}

}  // namespace

namespace {

TEST(TransmissionCrossSection, AreaFromCrestAndSlopesAndUnusableValuesStop) {
  auto m = tvtest::makeBeach(10);
  std::string console;
  m->io.captureConsole(&console);
  tv::STRUCTCFG& s = m->scfg;
  m->cfg.UNITF = 1.0f;  // metres
  s.IKTMET = 1;
  s.NDB = 2;
  s.KTMETDB(1) = 3, s.HDB(1) = 2.0f, s.BDB(1) = 4.0f, s.SSDB(1) = 0.5f, s.SHSDB(1) = 0.25f, s.D50DB(1) = 0.4f;
  s.KTMETDB(2) = 2, s.HDB(2) = 2.0f, s.BDB(2) = 3.0f;  // slopes not needed by the method
  tv::DBXSECT(*m);
  // ATDB = HDB BDB + 0.5 (HDB^2 / SSDB + HDB^2 / SHSDB) = 8 + 0.5 (8 + 16)
  EXPECT_FLOAT_EQ(s.ATDB(1), 20.0f);
  EXPECT_FLOAT_EQ(s.ATDB(2), 6.0f);
  s.SHSDB(1) = 0.0f;
  EXPECT_THROW(tv::DBXSECT(*m), tv::RunStop);
  EXPECT_NE(console.find("  ERROR. DETACHED BREAKWATER CROSS-SECTION VALUES MUST BE POSITIVE.\n"), std::string::npos)
      << console;
}

TEST(TransmissionCrossSection, FeetCrossSectionInMetres) {
  auto m = tvtest::makeBeach(10);
  tv::STRUCTCFG& s = m->scfg;
  m->cfg.UNITF = 0.3048f;
  s.IKTMET = 1;
  s.NDB = 1;
  s.KTMETDB(1) = 3, s.HDB(1) = 10.0f, s.BDB(1) = 20.0f, s.SSDB(1) = 0.5f, s.SHSDB(1) = 0.25f, s.D50DB(1) = 2.0f;
  tv::DBXSECT(*m);
  EXPECT_FLOAT_EQ(s.HDB(1), 3.048f);
  EXPECT_FLOAT_EQ(s.BDB(1), 6.096f);
  EXPECT_FLOAT_EQ(s.D50DB(1), 0.6096f);
  // ATDB = 3.048 x 6.096 + 0.5 (3.048^2 / 0.5 + 3.048^2 / 0.25) m2
  EXPECT_NEAR(s.ATDB(1), 3.048 * 6.096 + 0.5 * (3.048 * 3.048 / 0.5 + 3.048 * 3.048 / 0.25), 1e-4);
}

}  // namespace
