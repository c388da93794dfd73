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

// ---------------------------------------------------------------------------------------------
// Sand balance of beach and inlet over a table of inlet set-ups. Each runs a month of 6-hour
// steps on the turned beach under daily waves that swing between 12 degrees from one side and
// 8 degrees from the other, so that sand reaches both edges of the inlet. The beach's gain plus
// the reservoirs' gain must equal the net transport through the end walls plus the dredged
// placements less the removals, to 1e-5 of the gross transport through wall 1; every reservoir
// stays within [0, its equilibrium volume] on every day; and the inlet change of the budget
// report (one budget cell over the whole grid) is the reservoirs' change.

struct InletSetup {
  const char* name;
  int first, last;                                          // the inlet's cells
  int l1, l2, r1, r2;                                       // its receiving ranges
  std::vector<std::pair<std::string, std::string>> extra;   // keys set after the base
  std::string note = "";                                    // a console note the set-up gives
};

struct InletBalance : RunFolderOf<::testing::TestWithParam<InletSetup>> {
  InletBalance() : RunFolderOf("inlbal") {}
};

// Initial and equilibrium reservoir volumes of the base set-up, in the file's volume unit.
const std::vector<std::pair<std::string, std::string>> kVolumes = {
    {"VVSE", "2000.0"}, {"VVSEQ", "5000.0"}, {"VVSF", "1000.0"},  {"VVSFQ", "3000.0"},
    {"VVSBL", "100.0"}, {"VVSBQL", "1000.0"}, {"VVSBR", "100.0"}, {"VVSBQR", "1000.0"},
    {"VVSAL", "100.0"}, {"VVSAQL", "500.0"}, {"VVSAR", "100.0"},  {"VVSAQR", "500.0"}};

TEST_P(InletBalance, BeachAndReservoirsKeepEverySandGrain) {
  const InletSetup& c = GetParam();
  Cfg cfg;
  cfg.set("WAVEID", "1 10.0 32 waves.dat").set("DTSAVE", "24.0");
  cfg.add("IINLS", std::to_string(c.first)).add("IINLE", std::to_string(c.last));
  cfg.add("IBYPL1", std::to_string(c.l1)).add("IBYPL2", std::to_string(c.l2));
  cfg.add("IBYPR1", std::to_string(c.r1)).add("IBYPR2", std::to_string(c.r2));
  std::vector<std::pair<std::string, std::string>> keys = kVolumes;
  keys.insert(keys.end(), c.extra.begin(), c.extra.end());
  for (const auto& kv : keys) {
    if (kv.first == "IXNDG" || kv.first == "YNDG" || kv.first == "PNDG" || kv.first == "IMOR" ||
        kv.first.rfind("IDRED", 0) == 0 || kv.first == "DRDAY" || kv.first == "DREDV")
      cfg.add(kv.first, kv.second);
    else
      cfg.set(kv.first, kv.second);
  }
  cfg.add("IKLEMV1", "1").add("IKLEMV2", "20");
  ASSERT_TRUE(ranToEnd(run(cfg, turnedBeach(), swingingWaves())));
  expectCompleted();
  const tv::Model& m = *mp;
  ASSERT_EQ(m.clk.ITS, 120);
  if (!c.note.empty()) {
    EXPECT_NE(console.find("\n " + c.note), std::string::npos) << console;
  }
  // every volume and rate of the inlet file fits its field
  EXPECT_EQ(file("Inlet1.irv").find('*'), std::string::npos);
  const tv::INLETS& in = m.inl;
  const tv::INLFLUX& f = m.ifx;
  const float u3 = m.cfg.UNITV * m.cfg.UNITV * m.cfg.UNITV;  // the report unit in m3

  // The initial reservoir volumes as the set-up holds them (m3).
  double res0 = 0.0;
  for (const char* k : {"VVSE", "VVSF", "VVSBL", "VVSBR", "VVSAL", "VVSAR"}) {
    float v = 0.0f;  // the key's last value
    for (const auto& kv : keys)
      if (kv.first == k) v = std::stof(kv.second);
    res0 += static_cast<double>(v * u3);
  }
  const float vol[6] = {in.VVSE(1), in.VVSF(1), in.VVSBL(1), in.VVSBR(1), in.VVSAL(1), in.VVSAR(1)};
  const float eq[6] = {in.VVSEQ(1), in.VVSFQ(1), in.VVSBQL(1), in.VVSBQR(1), in.VVSAQL(1), in.VVSAQR(1)};
  double res = 0.0;
  for (int r = 0; r < 6; ++r) {
    res += vol[r];
    EXPECT_GE(vol[r], 0.0f) << "reservoir " << r;
    EXPECT_LE(vol[r], eq[r]) << "reservoir " << r;
  }
  // ... and on every day of the run, as the inlet file shows the volumes (in the file's unit,
  // rounded to whole units): columns 3 L_Attach, 5 L_Bypass, 7 Ebb, 9 Flood, 12 R_Bypass,
  // 14 R_Attach.
  const auto irv = lines(file("Inlet1.irv"));
  ASSERT_EQ(irv.size(), 2u + 30u);
  const int col[6] = {7, 9, 5, 12, 3, 14};
  for (std::size_t row = 2; row < irv.size(); ++row)
    for (int r = 0; r < 6; ++r) {
      const double v = std::stod(irv[row].substr(9 + 14 * (col[r] - 1), 14));
      EXPECT_GE(v, 0.0) << "reservoir " << r << " on row " << row;
      EXPECT_LE(v, eq[r] / u3 + 0.5) << "reservoir " << r << " on row " << row;
    }

  double beach = 0.0;
  for (int i = 1; i <= 20; ++i)
    beach += static_cast<double>(m.grid.DX(i)) * (m.sh.Y(i) - m.sh.YINIT(i)) *
             (static_cast<double>(m.cell.DCLOS(i)) + m.cell.BERMHT(i));
  const double through = (static_cast<double>(m.acc.RUNNET(1)) - m.acc.RUNNET(21)) * u3;
  const double dredged = static_cast<double>(f.DREDPL(1)) + f.DREDRM(1);
  const double gross = (static_cast<double>(m.acc.RUNRIGHT(1)) - m.acc.RUNLEFT(1)) * u3;
  ASSERT_GT(f.VINLET(1), 0.01f * gross) << "sand must reach the inlet";
  ASSERT_GT(f.VOUTL(1), 0.0f);
  ASSERT_GT(f.VOUTR(1), 0.0f);
  EXPECT_NEAR(beach + (res - res0), through + dredged, 1e-5 * gross)
      << "beach " << beach << ", reservoirs " << res - res0 << ", through the ends " << through
      << ", dredged " << dredged << ", gross at wall 1 " << gross;
  // The budget report's inlet change is the reservoirs' real change.
  EXPECT_NEAR(f.DVINLET(1), res - res0, 1e-5 * gross);
}

const std::vector<std::pair<std::string, std::string>> kGroins = {
    {"IXNDG", "9"}, {"YNDG", "190.0"}, {"PNDG", "0.2"}, {"IXNDG", "12"}, {"YNDG", "190.0"}, {"PNDG", "0.2"}};

// A detached breakwater from wall w1 to wall w2, its line y from the baseline, transmitting 0.3.
std::vector<std::pair<std::string, std::string>> breakwater(int w1, int w2, const char* y) {
  return {{"DBI1", std::to_string(w1)}, {"DBY1", y}, {"DBDEP1", "3.0"}, {"DBI2", std::to_string(w2)},
          {"DBY2", y},                  {"DBDEP2", "3.0"}, {"TRANDB", "0.3"}};
}

INSTANTIATE_TEST_SUITE_P(
    Inlets, InletBalance,
    ::testing::Values(
        InletSetup{"PlainEdges", 9, 11, 5, 7, 13, 15, {}},
        InletSetup{"GroinsOnBothEdgeWalls", 9, 11, 5, 7, 13, 15, kGroins},
        InletSetup{"OneCellFromTheRightEnd", 17, 19, 13, 15, 20, 20, {}},
        InletSetup{"OneCellFromTheLeftEnd", 2, 4, 1, 1, 6, 8, {}},
        // 20000 m3 in an ebb shoal of 1 m3 at equilibrium: one step brings it more than that
        InletSetup{"EbbShoalAboveEquilibrium", 9, 11, 5, 7, 13, 15, {{"VVSE", "20000.0"}, {"VVSEQ", "1.0"}}},
        // 400 m3 taken from the ebb shoal on days 5 to 8, 300 m3 placed on the flood shoal on
        // days 10 to 12, and 5000 m3 asked of the left bypass bar on days 14 and 15, more than
        // it holds
        InletSetup{"RemovalAndPlacement", 9, 11, 5, 7, 13, 15,
                   {{"IMOR", "3"}, {"IDREDS", "20000105"}, {"IDREDE", "20000108"}, {"DRDAY", "4.0"},
                    {"DREDV", "400.0"}, {"IMOR", "4"}, {"IDREDS", "20000110"}, {"IDREDE", "20000112"},
                    {"DRDAY", "3.0"}, {"DREDV", "-300.0"}, {"IMOR", "2"}, {"IDREDS", "20000114"},
                    {"IDREDE", "20000115"}, {"DRDAY", "2.0"}, {"DREDV", "5000.0"}}},
        InletSetup{"ZeroEquilibriumVolume", 9, 11, 5, 7, 13, 15, {{"VVSE", "20000.0"}, {"VVSEQ", "0.0"}},
                   "VVSEQ cannot = 0; resetting to 0.00001"},
        InletSetup{"FeetRun", 9, 11, 5, 7, 13, 15, {{"TORUNITS", "(ft)"}}},
        // a lee on cells 2..3 whose rest is spread over the left range 5..7
        InletSetup{"BreakwaterLeeSpreadOverTheLeftRange", 9, 11, 5, 7, 13, 15, breakwater(2, 4, "140.0")},
        // a lee on cells 4..7 ending one cell before the inlet, the left range 2..3 beyond it
        InletSetup{"BreakwaterLeeBesideTheInletOnTheLeft", 9, 11, 2, 3, 13, 15, breakwater(4, 8, "185.0")},
        // a lee on cells 13..16 over the right range, one cell after the inlet
        InletSetup{"BreakwaterLeeOverTheRightRange", 9, 11, 5, 7, 13, 15, breakwater(13, 17, "200.0")}),
    [](const ::testing::TestParamInfo<InletSetup>& i) { return std::string(i.param.name); });

}  // namespace
