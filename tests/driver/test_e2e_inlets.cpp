// Whole small runs with seawalls and with a tidal inlet, each in a fresh temporary folder: a
// seawall holds every cell at its line while the sand balance of the beach still closes; an
// inlet takes in the sand that reaches it, keeps the balance of beach and reservoirs, is dredged
// inside its window on steps with and without waves, draws the working shoreline straight across
// the inlet and writes its inlet-shoal volume file on the save steps with wave action.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "run_fixture.h"

using namespace tvtest;

namespace {

// A month with a result row at every step.
struct Cfg : RunConfig {
  Cfg() : RunConfig("structures case", "20000131", "6.0") {}
};

struct StructRun : RunFolder {
  StructRun() : RunFolder("swinl") {}
  // The beach volume change over all cells (m3).
  double beachChange() const { return volume(1, mp->grid.N); }
};

// A beach turned toward the waves at its left end and straight at its right end: under waves
// from 12 degrees its left part erodes by metres within the month.
std::vector<double> turnedBeach() {
  std::vector<double> y(20);
  for (int i = 0; i < 20; ++i) y[i] = i < 8 ? 100.0 + 10.0 * (i + 1) : 180.0 + 0.5 * (i - 7);
  return y;
}

TEST_F(StructRun, SeawallHoldsEveryCellAtItsLine) {
  const std::vector<double> y = turnedBeach();
  ASSERT_EQ(run(Cfg(), y, "1.0 8.0 12.0\n", "free"), 0);
  expectCompleted();
  double worst = 0.0;
  for (int i = 1; i <= 20; ++i) worst = std::min(worst, mp->sh.Y(i) - mp->sh.YINIT(i));
  ASSERT_LT(worst, -1.0) << "the beach must erode by more than the seawall allows";

  // A seawall 0.5 m behind the initial shoreline of every cell: one seawall per cell, and one
  // straight seawall over cells 15..20 from 170 m to 160 m, well behind the shoreline there.
  Cfg cfg;
  for (int i = 1; i <= 14; ++i) {
    char v[32];
    std::snprintf(v, sizeof v, "%.4f", y[i - 1] - 0.5);
    cfg.add("ISWBEG", std::to_string(i)).add("ISWEND", std::to_string(i)).add("SWY1", v).add("SWY2", v);
  }
  cfg.add("ISWBEG", "15").add("ISWEND", "20").add("SWY1", "170.0").add("SWY2", "160.0");
  ASSERT_EQ(run(cfg, y, "1.0 8.0 12.0\n", "wall"), 0);
  expectCompleted();
  const tv::Model& m = *mp;
  for (int i = 1; i <= 14; ++i) {
    EXPECT_EQ(m.sst.YSW(i), static_cast<double>(static_cast<float>(y[i - 1] - 0.5))) << i;
    EXPECT_GE(m.sh.Y(i), m.sst.YSW(i)) << "cell " << i;
  }
  // the interpolated wall: 170 + (XCELL(i) - XCELL(15)) / (XCELL(20) - XCELL(15)) (160 - 170)
  for (int i = 15; i <= 20; ++i)
    EXPECT_NEAR(m.sst.YSW(i), 170.0 - 2.0 * (i - 15), 1e-4) << i;
  int held = 0;
  for (int i = 1; i <= 14; ++i) held += (m.sh.Y(i) == m.sst.YSW(i)) ? 1 : 0;
  EXPECT_GT(held, 0) << "some cell must end on its seawall";
  // The cut transport travels with the sand: the balance of the beach still closes.
  const double runNet = static_cast<double>(m.acc.RUNNET(1)) - static_cast<double>(m.acc.RUNNET(21));
  double gross = 0.0;
  for (int i = 1; i <= 21; ++i) gross = std::max(gross, std::fabs(static_cast<double>(m.acc.RUNNET(i))));
  EXPECT_NEAR(beachChange(), runNet, 1.0e-5 * gross + 1.0);
}

TEST_F(StructRun, SeawallOutsideTheGridIsRefused) {
  Cfg cfg;
  cfg.add("ISWBEG", "15").add("ISWEND", "21").add("SWY1", "170.0").add("SWY2", "160.0");
  ASSERT_EQ(run(cfg, turnedBeach(), "1.0 8.0 12.0\n", "out"), 1);
  EXPECT_NE(console.find(rec(" ERROR. SEAWALL IS OUTSIDE CALCULATION GRID.")), std::string::npos) << console;
  EXPECT_NE(console.find(errLine(" ERROR. SEAWALL IS OUTSIDE CALCULATION GRID.")), std::string::npos);
}

// One inlet on cells 9..11 of a straight beach under waves from 10 degrees, one-day steps with
// one dated record each; the record of the fifth day is calm. A dredging event takes 400 m3 from
// the ebb shoal over 4 days (5 to 8 January): 100 m3 on each of the steps 4 to 7.
Cfg inletCfg() {
  Cfg c;
  c.set("SIMDATE", "20000111").set("DT", "24.0").set("DTSAVE", "24.0");
  c.set("WAVEID", "1 10.0 10 waves.dat");
  c.add("IINLS", "9").add("IINLE", "11");
  c.add("IBYPL1", "5").add("IBYPL2", "7").add("IBYPR1", "13").add("IBYPR2", "15");
  c.add("VVSE", "2000.0").add("VVSEQ", "5000.0").add("VVSF", "1000.0").add("VVSFQ", "3000.0");
  c.add("VVSBL", "100.0").add("VVSBQL", "1000.0").add("VVSBR", "100.0").add("VVSBQR", "1000.0");
  c.add("VVSAL", "100.0").add("VVSAQL", "500.0").add("VVSAR", "100.0").add("VVSAQR", "500.0");
  c.add("IMOR", "3").add("IDREDS", "20000105").add("IDREDE", "20000108").add("DRDAY", "4.0").add("DREDV", "400.0");
  return c;
}

std::string inletWaves() {
  std::string w;
  for (int d = 1; d <= 10; ++d) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "200001%02d 0000 %s\n", d, d == 5 ? "0.0 0.0 0.0" : "1.0 8.0 10.0");
    w += buf;
  }
  return w;
}

TEST_F(StructRun, InletReservoirsDredgingAndVolumeFile) {
  std::vector<double> y(20, 100.0);
  ASSERT_EQ(run(inletCfg(), y, inletWaves(), "inlet"), 0);
  expectCompleted();
  const tv::Model& m = *mp;
  ASSERT_EQ(m.clk.ITS, 10);
  const tv::INLETS& in = m.inl;
  const tv::INLFLUX& f = m.ifx;
  ASSERT_GT(f.VINLET(1), 0.0f) << "sand must reach the inlet";
  EXPECT_GT(f.VOUTR(1), 0.0f);
  EXPECT_EQ(f.VOUTL(1), 0.0f);  // nothing arrives from the right

  // Dredging: 100 m3 a step on steps 4..7, the calm step 5 included.
  EXPECT_FLOAT_EQ(f.DREDRM(1), -400.0f);
  EXPECT_EQ(f.DREDPL(1), 0.0f);

  // The reservoirs keep what entered, less what they gave back and what was dredged.
  const double res = static_cast<double>(in.VVSE(1)) + in.VVSF(1) + in.VVSBL(1) + in.VVSBR(1) +
                     in.VVSAL(1) + in.VVSAR(1);
  const double res0 = 2000.0 + 1000.0 + 100.0 + 100.0 + 100.0 + 100.0;
  EXPECT_NEAR(res - res0, static_cast<double>(f.VINLET(1)) - f.VOUTLET(1) + f.DREDRM(1) + f.DREDPL(1),
              1e-3 * f.VINLET(1) + 0.05);
  // Every reservoir stays at or below its equilibrium volume.
  EXPECT_LE(in.VVSE(1), in.VVSEQ(1));
  EXPECT_LE(in.VVSF(1), in.VVSFQ(1));
  EXPECT_LE(in.VVSBR(1), in.VVSBQR(1));
  EXPECT_LE(in.VVSAR(1), in.VVSAQR(1));

  // The beach loses through its end walls and to the inlet, and gains the attachment-bar output.
  const double runNet = static_cast<double>(m.acc.RUNNET(1)) - static_cast<double>(m.acc.RUNNET(21));
  const double expect = runNet - f.VINLET(1) + f.VOUTLET(1);
  EXPECT_NEAR(beachChange(), expect, 1e-4 * f.VINLET(1) + 0.5);
  // The inlet cells do not move.
  for (int i = 9; i <= 11; ++i) EXPECT_EQ(m.sh.Y(i), m.sh.YINIT(i)) << i;

  // Inlet file: title, column line, one row per save step with waves (steps 1..10 but 5).
  const auto irv = lines(file("Inlet1.irv", "inlet"));
  ASSERT_EQ(irv.size(), 2u + 9u);
  EXPECT_EQ(irv[0], " Inlet Shoal Volumes for Inlet1");
  EXPECT_EQ(irv[1].size(), 243u);
  EXPECT_EQ(irv[1].substr(0, 22), "      DT        L_Qout");
  std::vector<int> steps;
  for (std::size_t r = 2; r < irv.size(); ++r) {
    ASSERT_EQ(irv[r].size(), 245u) << irv[r];
    steps.push_back(std::stoi(irv[r].substr(0, 8)));
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9, 10}));
  EXPECT_EQ(irv.back().substr(237), "20000112");  // INXDATE of step 10
  // the last row shows the volumes after the run (columns 7 Ebb, 9 Flood, 14 R_Attach)
  auto col = [&](const std::string& row, int c) { return std::stod(row.substr(9 + 14 * (c - 1), 14)); };
  EXPECT_NEAR(col(irv.back(), 7), std::round(in.VVSE(1)), 0.5);
  EXPECT_NEAR(col(irv.back(), 9), std::round(in.VVSF(1)), 0.5);
  EXPECT_NEAR(col(irv.back(), 14), std::round(in.VVSAR(1)), 0.5);
  EXPECT_EQ(col(irv.back(), 1), 0.0);  // no left output

  // The shoreline file shows the working shoreline drawn straight across the inlet, from the
  // right-hand wall of cell 8 to that of cell 12 (uniform cells: a quarter of the way per cell).
  const auto slo = lines(file("run.slo", "inlet"));
  ASSERT_GE(slo.size(), 4u);
  const std::string& row = slo[3];  // the row after step 2
  auto cell = [&](int i) { return std::stod(row.substr(8 + 14 * (i - 1), 14)); };
  const double y8 = cell(8), y12 = cell(12);
  EXPECT_GT(std::fabs(y12 - y8), 0.05);
  for (int i = 9; i <= 11; ++i) EXPECT_NEAR(cell(i), y8 + (i - 8) / 4.0 * (y12 - y8), 0.011) << i;
}

TEST_F(StructRun, InletWithoutBeachCellBesideIsRefused) {
  Cfg c = inletCfg();
  c.set("IINLS", "1");
  ASSERT_EQ(run(c, std::vector<double>(20, 100.0), inletWaves(), "edge"), 1);
  EXPECT_NE(console.find(errLine(" ERROR. INLET MUST HAVE A BEACH CELL ON EITHER SIDE")), std::string::npos)
      << console;
  EXPECT_EQ(console.find("Model run completed"), std::string::npos);
}

}  // namespace
