// Acceptance runs of a whole small case with one detached breakwater, through runProgram in a
// fresh folder: waves straight onto a straight beach build a salient in the lee, held behind
// the breakwater line, with the sand taken from the beach beside the lee; once with a constant
// transmission coefficient and once with the coefficient computed from the wave and a
// water-level series, whose statistics close the run. The layout and the waves are symmetric
// about wall 16, and so is the salient, to the last bit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "run_fixture.h"

using namespace tvtest;

namespace {

constexpr int kN = 30;

// 30 cells of 50 m over two months, a result row a day.
RunConfig baseConfig() {
  RunConfig c("detached breakwater salient", "20000301", "24.0");
  c.set("NX", "30").set("DX", "50.0");
  // Breakwater from wall 13 to wall 19 (lee cells 13..18), 80 m off the shoreline.
  c.add("DBI1", "13").add("DBY1", "180.0").add("DBDEP1", "3.0");
  c.add("DBI2", "19").add("DBY2", "180.0").add("DBDEP2", "3.0");
  return c;
}

struct E2EBreakwater : RunFolder {
  E2EBreakwater() : RunFolder("e2e_db") {}
  // A straight beach 100 m off the baseline under waves straight onshore.
  int run(const RunConfig& cfg) { return RunFolder::run(cfg, std::vector<double>(kN, 100.0), "1.0 8.0 0.0\n"); }
  // The salient: every lee cell gains and the beach's seawardmost point lies in the lee,
  // behind the breakwater line; the cells beside the lee give sand; the sand in the cells is
  // what entered through the end walls.
  void expectSalient() {
    const tv::Model& m = *mp;
    EXPECT_NE(console.find(rec("Model run completed")), std::string::npos) << console;
    EXPECT_EQ(console.find("ERROR"), std::string::npos) << console;
    ASSERT_EQ(m.clk.ITS, 240);
    int top = 1;
    for (int i = 1; i <= kN; ++i)
      if (m.sh.Y(i) > m.sh.Y(top)) top = i;
    EXPECT_GE(top, 13);
    EXPECT_LE(top, 18);
    EXPECT_GT(m.sh.Y(top) - m.sh.YINIT(top), 2.0);
    for (int i = 13; i <= 18; ++i) {
      EXPECT_GT(m.sh.Y(i), m.sh.YINIT(i)) << i;
      EXPECT_LE(m.sh.Y(i), m.sst.SLIM0(i) + 1e-3) << i;
      EXPECT_EQ(m.sst.IDBZ(i), 1) << i;
    }
    EXPECT_LT(m.sh.Y(11), m.sh.YINIT(11));
    EXPECT_LT(m.sh.Y(21), m.sh.YINIT(21));
    EXPECT_EQ(m.sh.Y(1), m.sh.YINIT(1));
    EXPECT_EQ(m.sh.Y(kN), m.sh.YINIT(kN));
    for (int i = 1; i <= kN / 2; ++i) EXPECT_EQ(m.sh.Y(i), m.sh.Y(kN + 1 - i)) << i;
    // Volume in the cells (profile height 9 m, DX 50 m) against the run totals at the end walls.
    const double dv = volume(1, kN, 50.0);
    const double in = double(m.acc.RUNNET(1)) - double(m.acc.RUNNET(kN + 1));
    EXPECT_NEAR(dv, in, 1e-3 * (std::fabs(in) + 1.0));
  }
};

TEST_F(E2EBreakwater, ConstantTransmissionBuildsASalient) {
  ASSERT_EQ(run(baseConfig().add("TRANDB", "0.3")), 0);
  expectSalient();
  const std::string out = readFile("run.out");
  EXPECT_NE(out.find(rec(" X-COORDINATES OF DETACHED BREAKWATER TIPS")), std::string::npos);
  EXPECT_NE(out.find("     13     19\n"), std::string::npos);
  EXPECT_EQ(out.find("KT STATISTICS"), std::string::npos);
  EXPECT_EQ(mp->scfg.KT(2), 0.3f);  // the lee compartment keeps its coefficient
}

TEST_F(E2EBreakwater, ComputedTransmissionWithWaterLevels) {
  // Six-hourly levels, one record per step: 0, 0.5, 0, 0.5 m, repeated.
  writeFile("wl.dat", "20000101 0000 0.0\n20000101 0600 0.5\n20000101 1200 0.0\n20000101 1800 0.5\n");
  ASSERT_EQ(run(baseConfig()
                    .add("KTMETDB", "2")
                    .add("HDB", "2.5")
                    .add("BDB", "5.0")
                    .add("SSDB", "0.5")
                    .add("SHSDB", "0.5")
                    .add("WLFILE", "4 wl.dat")), 0);
  expectSalient();
  const tv::Model& m = *mp;
  EXPECT_EQ(m.acc.NKTEV, 240);
  EXPECT_EQ(m.sst.KTNCALC(1), 240);  // a new level record on every step
  // Two water levels give two coefficients: the deeper water transmits more.
  EXPECT_GT(m.acc.KTMAX(1), m.acc.KTMIN(1));
  EXPECT_GE(m.acc.KTMIN(1), 0.075f);
  EXPECT_LE(m.acc.KTMAX(1), 0.8f);
  EXPECT_GT(m.acc.KTAVG(1), m.acc.KTMIN(1));
  EXPECT_LT(m.acc.KTAVG(1), m.acc.KTMAX(1));
  const std::string out = readFile("run.out");
  EXPECT_NE(out.find(rec(" DETACHED BREAKWATER TRANSMISSION COEFFICIENTS") + rec(" VARIABLE")), std::string::npos);
  EXPECT_NE(out.find(rec(" DETACHED BREAKWATER KT STATISTICS: ")), std::string::npos);
  EXPECT_NE(out.find("  AVG KT VALUE(S)  = "), std::string::npos);
}

}  // namespace
