// Beach fills and bypassing operations: activity windows (start applied, end not), reversed
// cell ranges, overlapping fills, volume booking, the whole volume of a fill given by step
// numbers placed over its window, and bypassing rates and volumes.
#include <gtest/gtest.h>

#include "physics/fills.h"
#include "tests/physics/beach.h"

namespace {

using tvtest::makeBeach;

TEST(FillsApply, WindowStartAppliedEndNot) {
  auto m = makeBeach(10, 20.0f);
  m->ev.NBF = 1;
  m->ev.BFDATS(1) = 20200115;
  m->ev.BFDATE(1) = 20200120;
  m->ev.IBFS(1) = 3;
  m->ev.IBFE(1) = 5;
  m->ev.YADD(1) = 0.5f;
  tv::FILLAPP(*m, 20200114);
  EXPECT_EQ(m->sh.Y(3), 100.0);
  tv::FILLAPP(*m, 20200115);
  EXPECT_EQ(m->sh.Y(3), 100.5);
  EXPECT_EQ(m->sh.Y(6), 100.0);
  tv::FILLAPP(*m, 20200120);
  EXPECT_EQ(m->sh.Y(5), 100.5);
  // Volume DX * advance * (DCLOS + BERMHT) = 20 * 0.5 * 10.
  EXPECT_FLOAT_EQ(m->acc.VFILL(4), 100.0f);
  EXPECT_EQ(m->acc.VEXCAV(4), 0.0f);
}

TEST(FillsApply, ReversedRangeOverlapAndExcavation) {
  auto m = makeBeach(10, 20.0f);
  m->ev.NBF = 4;
  const int s[] = {0, 1, 1, 1, 1}, e[] = {0, 5, 5, 5, 5}, a[] = {0, 2, 4, 7, 8}, b[] = {0, 6, 6, 6, 8};
  const float y[] = {0.0f, 0.25f, 0.5f, 0.3f, -0.1f};
  for (int i = 1; i <= 4; ++i) {
    m->ev.BFDATS(i) = s[i]; m->ev.BFDATE(i) = e[i];
    m->ev.IBFS(i) = a[i]; m->ev.IBFE(i) = b[i]; m->ev.YADD(i) = y[i];
  }
  tv::FILLAPP(*m, 2);
  EXPECT_DOUBLE_EQ(m->sh.Y(5), 100.75);   // two fills add up
  EXPECT_DOUBLE_EQ(m->sh.Y(7), 100.0);    // fill 3 runs from 7 down to 6: nothing
  EXPECT_NEAR(m->sh.Y(8), 99.9, 1e-6);    // excavation
  EXPECT_FLOAT_EQ(m->acc.VEXCAV(8), 20.0f * -0.1f * 10.0f);
  // A fill of zero advance books a zero volume into the excavations.
  m->ev.YADD(4) = 0.0f;
  tv::FILLAPP(*m, 2);
  EXPECT_FLOAT_EQ(m->acc.VEXCAV(8), 20.0f * -0.1f * 10.0f);
}

TEST(FillsApply, StepNumberFillPlacesItsWholeVolume) {
  struct Case { int s, e; float total; };
  const Case cases[] = {{1, 100, 10.0f}, {5, 8, 3.0f}, {3, 4, -1.0f}};
  for (const Case& c : cases) {
    auto m = makeBeach(6, 25.0f);
    m->ev.NBF = 1;
    m->ev.BFDATS(1) = c.s; m->ev.BFDATE(1) = c.e;
    m->ev.IBFS(1) = 2; m->ev.IBFE(1) = 4;
    EXPECT_EQ(tv::FILLNSTEPS(c.s, c.e), c.e - c.s);
    m->ev.YADD(1) = tv::FILLPERSTEP(c.total, c.s, c.e);
    for (int its = 1; its <= c.e + 5; ++its) tv::FILLAPP(*m, its);
    for (int j = 2; j <= 4; ++j) EXPECT_NEAR(m->sh.Y(j), 100.0 + c.total, 1e-4) << c.s << ".." << c.e;
    EXPECT_EQ(m->sh.Y(1), 100.0);
    const float vol = m->acc.VFILL(3) + m->acc.VEXCAV(3);
    EXPECT_NEAR(vol, 25.0f * c.total * 10.0f, 1e-2f);
  }
  EXPECT_EQ(tv::FILLPERSTEP(5.0f, 7, 7), 0.0f);  // never applied: no share
}

TEST(FillsBypass, RatesAndVolumes) {
  auto m = makeBeach(10, 50.0f);
  m->cfg.DT = 2.0f;
  m->ev.NBP = 2;
  m->ev.BPDATS(1) = 1; m->ev.BPDATE(1) = 10; m->ev.IBPS(1) = 5; m->ev.IBPE(1) = 7; m->ev.QBP(1) = 1.0;
  m->ev.BPDATS(2) = 1; m->ev.BPDATE(2) = 10; m->ev.IBPS(2) = 7; m->ev.IBPE(2) = 8; m->ev.QBP(2) = -0.36;
  m->tr.QRATE(3) = 0.125;  // left as given where nothing acts
  tv::QQAPP(*m, 3);
  tv::QQBOOK(*m, 3);
  EXPECT_DOUBLE_EQ(m->tr.QRATE(5), 1.0 / 3600.0);
  EXPECT_DOUBLE_EQ(m->tr.QRATE(7), 1.0 / 3600.0 - 0.36 / 3600.0);
  EXPECT_DOUBLE_EQ(m->tr.QRATE(8), -0.0001);
  EXPECT_EQ(m->tr.QRATE(3), 0.125);
  EXPECT_FLOAT_EQ(m->acc.VBYSRC(6), 100.0f);   // DT QBP DX = 2 * 1 * 50
  EXPECT_FLOAT_EQ(m->acc.VBYSNK(8), -36.0f);
  tv::QQAPP(*m, 10);  // end step not included
  EXPECT_DOUBLE_EQ(m->tr.QRATE(5), 1.0 / 3600.0);
}

// The step's volume DT QBP DX is a double-precision value, and so is the total it is added to.
TEST(FillsBypass, VolumeAccumulatesInDoublePrecision) {
  auto m = makeBeach(4, 50.0f);
  m->cfg.DT = 1.0f;
  m->ev.NBP = 1;
  m->ev.BPDATS(1) = 1; m->ev.BPDATE(1) = 10; m->ev.IBPS(1) = 2; m->ev.IBPE(1) = 2;
  m->ev.QBP(1) = 0.1233;
  for (int step = 1; step <= 5; ++step) {
    tv::QQAPP(*m, step);
    tv::QQBOOK(*m, step);
  }
  // 5 x 1 h x 0.1233 x 50 m; a single-precision total would be off by 2e-6.
  EXPECT_NEAR(m->acc.VBYSRC(2), 30.825, 1e-12);
}

// An excavation in front of a seawall digs down to the seawall line and books what it took; a
// cell already on its seawall gives nothing.
TEST(FillsApply, ExcavationStopsAtTheSeawall) {
  auto m = makeBeach(6, 50.0f);
  m->ev.NBF = 1;
  m->ev.IBFFLAG = 1;
  m->ev.BFDATS(1) = 1; m->ev.BFDATE(1) = 5; m->ev.IBFS(1) = 2; m->ev.IBFE(1) = 4; m->ev.YADD(1) = -2.0f;
  m->sst.YSW(2) = 99.5;   // 0.5 m to give
  m->sst.YSW(3) = 100.0;  // nothing to give
  tv::FILLAPP(*m, 1);
  EXPECT_EQ(m->sh.Y(2), 99.5);
  EXPECT_EQ(m->sh.Y(3), 100.0);
  EXPECT_EQ(m->sh.Y(4), 98.0);
  const float h = m->cell.DCLOS(2) + m->cell.BERMHT(2);
  EXPECT_FLOAT_EQ(m->acc.VEXCAV(2), -0.5f * 50.0f * h);
  EXPECT_EQ(m->acc.VEXCAV(3), 0.0f);
  EXPECT_FLOAT_EQ(m->acc.VEXCAV(4), -2.0f * 50.0f * h);
}

}  // namespace
