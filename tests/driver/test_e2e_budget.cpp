// Whole-run sand budgets of mixed set-ups: the beach's gain plus the sand held in the inlets
// equals the net transport through the end walls plus what the fills and bypassing operations
// booked, to 1e-5 of the gross transport of the run (the largest at any wall). Each set-up
// puts one rule where sand could be booked and not placed, or taken and not given: a seawall
// beside an inlet, bypassing onto and from seawall-held cells and over inlet cells, an inlet
// whose receiving range has another profile height than the cell beside it, a moving boundary
// with calm steps, an adaptive step with bypassing, and an excavation in front of a seawall;
// and a removal from a seawall-held cell that sand reaches from both sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tests/driver/run_fixture.h"

namespace {

// Configuration lines of a run on a flat beach from 1 January 2000, waves at wall 1 in 10 m.
std::string baseConfig(int nx, const char* dx, const char* dt, const char* end, const char* k1,
                       const char* berm, const char* dclos, int records) {
  return std::string("TORVALE:\nTITLE: budget\nTORUNITS: (m)\nWAVUNITS: (m)\nPRFILE: run.out\n") +
         "INIFILE: shore.dat\nSIMDATS: 20000101\nSIMDATE: " + end + "\nDT: " + dt +
         "\nDTSAVE: 24.0\nNX: " + std::to_string(nx) + "\nDX: " + dx +
         "\nX0: 0.0\nAZIMUTH: 0.0\nD50: 0.3\nK1: " + k1 + "\nK2: 0.0\nBERMHT: " + berm +
         "\nDCLOS: " + dclos + "\nNUMWAVES: 1\nWAVEID: 1 10.0 " + std::to_string(records) +
         " waves.dat\n";
}

// Dated wave records of 8 s from 1 January 2000, one every `every` hours over `days` days; the
// height and direction of each come from its time in days.
struct Waves {
  std::string text;
  int records = 0;
};
Waves datedWaves(int days, int every, const std::function<std::pair<double, double>(double)>& hd) {
  static const int mdays[] = {31, 29, 31};
  Waves w;
  for (int h = 0; h <= days * 24; h += every) {
    int d = h / 24, mo = 0;
    while (d >= mdays[mo]) d -= mdays[mo++];
    const auto [height, dir] = hd(h / 24.0);
    char buf[64];
    std::snprintf(buf, sizeof buf, "2000%02d%02d %02d00 %.2f 8.0 %.2f\n", mo + 1, d + 1, h % 24, height, dir);
    w.text += buf;
    ++w.records;
  }
  return w;
}

// An inlet with its receiving ranges and six reservoirs (value and equilibrium volume).
std::string inlet(int s, int e, int l1, int l2, int r1, int r2, const char* volumes) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "IINLS: %d\nIINLE: %d\nINLNAME: Pass\nIBYPL1: %d\nIBYPL2: %d\nIBYPR1: %d\nIBYPR2: %d\n",
                s, e, l1, l2, r1, r2);
  return std::string(buf) + volumes;
}
const char* kSmallShoals =
    "VVSE: 2000\nVVSEQ: 5000\nVVSF: 1000\nVVSFQ: 3000\nVVSBL: 100\nVVSBQL: 1000\nVVSBR: 100\n"
    "VVSBQR: 1000\nVVSAL: 100\nVVSAQL: 500\nVVSAR: 100\nVVSAQR: 500\n";

struct BudgetCase {
  const char* name;
  int nx;
  std::string config;
  std::string waves;
  double booked;  // the bypassing volume the run must book, m3 (negative: removed; 0: none)
  double perHour = 0.0;  // or, when not 0, the rate booked over every hour of the run (m3/h)
};

void PrintTo(const BudgetCase& c, std::ostream* os) { *os << c.name; }

// Sand budget of a run (m3).
struct Budget {
  double beach = 0.0, inlets = 0.0, through = 0.0, events = 0.0, bypass = 0.0, gross = 0.0;
  double imbalance() const { return beach + inlets - through - events; }
};

Budget budgetOf(const tv::Model& m) {
  Budget b;
  const int N = m.grid.N;
  const double u3 = static_cast<double>(m.cfg.UNITV) * m.cfg.UNITV * m.cfg.UNITV;
  for (int i = 1; i <= N; ++i) {
    b.beach += static_cast<double>(m.grid.DX(i)) * (m.sh.Y(i) - m.sh.YINIT(i)) *
               (static_cast<double>(m.cell.DCLOS(i)) + m.cell.BERMHT(i));
    b.bypass += static_cast<double>(m.acc.VBYSRC(i)) + m.acc.VBYSNK(i);
    b.events += static_cast<double>(m.acc.VFILL(i)) + m.acc.VEXCAV(i);
  }
  b.events += b.bypass;
  for (int j = 1; j <= m.inl.NINL; ++j)
    b.inlets += static_cast<double>(m.ifx.VINLET(j)) - m.ifx.VOUTLET(j);
  b.through = (static_cast<double>(m.acc.RUNNET(1)) - m.acc.RUNNET(N + 1)) * u3;
  for (int w = 1; w <= N + 1; ++w)
    b.gross = std::max(b.gross, (static_cast<double>(m.acc.RUNRIGHT(w)) - m.acc.RUNLEFT(w)) * u3);
  return b;
}

struct SandBudget : tvtest::RunFolderOf<::testing::TestWithParam<BudgetCase>> {
  SandBudget() : RunFolderOf("budget") {}
};

TEST_P(SandBudget, EveryGrainBookedIsPlaced) {
  const BudgetCase& c = GetParam();
  ASSERT_TRUE(tvtest::ranToEnd(run(c.config, std::vector<double>(c.nx, 100.0), c.waves)));
  expectCompleted();
  const Budget b = budgetOf(*mp);
  ASSERT_GT(b.gross, 1000.0);
  EXPECT_NEAR(b.imbalance(), 0.0, 1e-5 * b.gross)
      << "beach " << b.beach << ", inlets " << b.inlets << ", through the ends " << b.through
      << ", fills and bypassing " << b.events << ", gross " << b.gross;
  const double booked = c.perHour != 0.0 ? c.perHour * mp->lw.HRSRUN : c.booked;
  EXPECT_NEAR(b.bypass, booked, 1e-6 * std::fabs(booked) + 1e-6);
}

// A seawall on the two cells right of an inlet and on the cells beyond: the seawall cut of the
// cell beside the inlet is what the inlet takes in. Waves from +12 degrees for three days, then
// from -15 degrees, so that sand reaches both edges and the seawall holds the cells beside.
BudgetCase seawallBesideInlet() {
  const Waves w = datedWaves(40, 3, [](double d) { return std::pair{1.0, int(d / 3) % 2 == 0 ? 12.0 : -15.0}; });
  return {"SeawallBesideInlet", 70,
          baseConfig(70, "25.0", "0.75", "20000210", "0.5", "2.0", "8.0", w.records) +
              "IXNDG: 39\nYNDG: 320.0\nPNDG: 0.1\nISWBEG: 31\nISWEND: 34\nSWY1: 98.0\nSWY2: 98.0\n" +
              inlet(29, 30, 22, 25, 32, 34,
                    "VVSE: 16000\nVVSEQ: 21000\nVVSF: 1400\nVVSFQ: 11000\nVVSBL: 2800\nVVSBQL: 4800\n"
                    "VVSBR: 2100\nVVSBQR: 5300\nVVSAL: 3000\nVVSAQL: 3900\nVVSAR: 2300\nVVSAQR: 3500\n"),
          w.text, 0.0};
}

// A groin on wall 26 starves the cells right of it down to their seawall (from cell `first` to
// cell 35 at `y` m), while a bypassing operation of `qbp` m3 an hour works for 48 hours on five
// of them.
BudgetCase starvedSeawall(const char* name, int first, const char* y, const char* qbp, double booked) {
  const std::string sw = "ISWBEG: " + std::to_string(first) + "\nISWEND: 35\nSWY1: " + y + "\nSWY2: " + y + "\n";
  return {name, 60,
          baseConfig(60, "20.0", "1.0", "20000111", "0.5", "1.0", "8.0", 0) + "IXNDG: 26\nYNDG: 300.0\nPNDG: 0.0\n" +
              sw + "BPDATS: 20000106\nBPDATE: 20000108\nIBPS: 28\nIBPE: 32\nQBP: " + qbp + "\n",
          "1.0 8.0 10.0\n", booked};
}
// A placement of 50 m3 an hour on the cells held at 99 m: 2400 m3 booked and placed.
BudgetCase placementOnSeawall() { return starvedSeawall("PlacementOnSeawallHeldCells", 26, "99.0", "50.0", 2400.0); }
// A removal of 0.5 m3 an hour with the seawall on the shoreline: the starved cells have nothing
// to give, so nothing is taken and nothing is booked.
BudgetCase removalFromSeawall() { return starvedSeawall("RemovalFromSeawallHeldCells", 25, "100.0", "-0.5", 0.0); }

// A removal of 30 m3 an hour from seawall cells that sand passes along: the removal takes from
// the passing sand, 1440 m3 in 48 hours.
BudgetCase removalFromPassingSand() {
  return {"RemovalFromPassingSand", 60,
          baseConfig(60, "20.0", "1.0", "20000111", "0.5", "1.0", "8.0", 0) +
              "ISWBEG: 25\nISWEND: 35\nSWY1: 100.0\nSWY2: 100.0\n"
              "BPDATS: 20000106\nBPDATE: 20000108\nIBPS: 28\nIBPE: 32\nQBP: -30.0\n",
          "1.0 8.0 10.0\n", -1440.0};
}

// A placement of 1 m3 an hour for a day on cells 27 to 31, two of them inlet cells: the 24 m3
// go to the three beach cells.
BudgetCase placementOverInlet() {
  return {"PlacementOverInletCells", 60,
          baseConfig(60, "20.0", "1.0", "20000104", "0.5", "1.0", "8.0", 0) +
              inlet(29, 30, 22, 25, 33, 36, kSmallShoals) +
              "BPDATS: 20000102\nBPDATE: 20000103\nIBPS: 27\nIBPE: 31\nQBP: 1.0\n",
          "1.0 8.0 10.0\n", 24.0};
}

// Closure depth 7 m up to cell 40 and 9 m beyond, an inlet on cells 46 to 49 whose left
// receiving range lies in the shallower part: the cell beside the inlet takes its tenth of the
// attachment-bar output with its own profile height.
BudgetCase inletBetweenProfiles() {
  const Waves w = datedWaves(30, 6, [](double d) { return std::pair{1.0, int(d / 3) % 2 == 0 ? 12.0 : -12.0}; });
  return {"InletBesideAnotherProfile", 100,
          baseConfig(100, "20.0", "1.0", "20000131", "0.5", "1.0", "7.0 9.0", w.records) +
              "IDCLOSEND: 40\n" + inlet(46, 49, 36, 40, 52, 56, kSmallShoals),
          w.text, 0.0};
}

// A left boundary that advances 0.01 m a step, under 6-hour records that alternate between
// waves and calm: the calm steps move the end cell with sand brought over wall 1.
BudgetCase movingBoundaryWithCalms() {
  const Waves w = datedWaves(10, 6, [](double d) { return std::pair{int(d * 4) % 2 == 1 ? 0.0 : 1.0, 10.0}; });
  return {"MovingBoundaryWithCalmSteps", 40,
          baseConfig(40, "100.0", "6.0", "20000111", "0.5", "1.0", "8.0", w.records) +
              "LBCTYPE: 3\nLMOVY: 0.01\nLMOVPER: 3\nRBCTYPE: 3\nRMOVY: -0.02\nRMOVPER: 3\n",
          w.text, 0.0};
}

// High waves for the first two days halve the 6-hour step (adaptive step); a placement of
// 20 m3 an hour runs through the whole run: 20 m3 for every hour the steps cover.
BudgetCase adaptiveStepWithBypassing() {
  const Waves w = datedWaves(10, 6, [](double d) { return std::pair{d < 2.0 ? 3.0 : 0.8, 10.0}; });
  return {"AdaptiveStepWithBypassing", 40,
          baseConfig(40, "25.0", "6.0", "20000111", "0.8", "1.0", "8.0", w.records) +
              "DTADAPT: 1\nDTMIN: 0.1\nSTABMIN: 0.5\n"
              "BPDATS: 20000101\nBPDATE: 20000112\nIBPS: 10\nIBPE: 14\nQBP: 20.0\n",
          w.text, 0.0, 20.0};
}

// A removal of 400 m3 an hour for two days on the seawall cell beside a breakwater lee and on
// two lee cells, more than the sand passing by: the lee update recomputes those cells with
// their whole removal, so the whole removal is booked (19200 m3), none of it given back.
BudgetCase removalBesideLee() {
  return {"RemovalBesideALee", 32,
          baseConfig(32, "26.0", "1.0", "20000111", "0.5", "1.0", "8.0", 0) +
              "DBI1: 17\nDBY1: 150.0\nDBDEP1: 2.0\nDBI2: 21\nDBY2: 150.0\nDBDEP2: 2.0\nTRANDB: 0.4\n"
              "ISWBEG: 12\nISWEND: 16\nSWY1: 100.0\nSWY2: 100.0\n"
              "BPDATS: 20000105\nBPDATE: 20000107\nIBPS: 16\nIBPE: 18\nQBP: -400.0\n",
          "1.0 8.0 -10.0\n", -19200.0};
}

// An excavation of 7 m over two days on two cells 3 m in front of their seawall: it digs down to
// the seawall and books what it took, 3 m of each cell.
BudgetCase excavationAtSeawall() {
  return {"ExcavationDownToTheSeawall", 40,
          baseConfig(40, "20.0", "1.0", "20000106", "0.5", "1.0", "8.0", 0) +
              "ISWBEG: 15\nISWEND: 20\nSWY1: 97.0\nSWY2: 97.0\n"
              "BFDATS: 20000102\nBFDATE: 20000104\nIBFS: 15\nIBFE: 16\nYADD: -7.0\n",
          "1.0 8.0 10.0\n", 0.0};
}

// A removal of 30 m3 an hour for four days from one cell of a straight beach, with a seawall 1 m
// behind it, under waves straight onshore: the cell is dug to its seawall, the beach on both sides
// then feeds it, and the removal takes only what arrives from both walls. What it found no sand
// for is given back; every cubic metre it took is booked, and the sand the cells beside gave is
// what the held cell received.
struct RemovalWhereTransportMeets : tvtest::RunFolder {
  RemovalWhereTransportMeets() : RunFolderOf("budgetm") {}
};

TEST_F(RemovalWhereTransportMeets, TakesWhatArrivesFromBothSides) {
  const std::string cfg = baseConfig(31, "20.0", "1.0", "20000105", "0.5", "1.0", "8.0", 0) +
                          "ISWBEG: 16\nISWEND: 16\nSWY1: 99.0\nSWY2: 99.0\n"
                          "BPDATS: 20000101\nBPDATE: 20000105\nIBPS: 16\nIBPE: 16\nQBP: -30.0\n";
  ASSERT_TRUE(tvtest::ranToEnd(run(cfg, std::vector<double>(31, 100.0), "1.0 8.0 0.0\n")));
  expectCompleted();
  const tv::Model& m = *mp;
  const Budget b = budgetOf(m);
  // Held at its seawall, the removal found less sand than the 2880 m3 asked for.
  EXPECT_GE(m.sh.Y(16), 99.0);
  ASSERT_LT(b.bypass, -100.0);
  EXPECT_GT(b.bypass, -2880.0 * 0.99);
  const double scale = std::max(b.gross, -b.bypass);
  EXPECT_NEAR(b.imbalance(), 0.0, 1e-5 * scale)
      << "beach " << b.beach << ", through the ends " << b.through << ", bypassing " << b.bypass;
}

INSTANTIATE_TEST_SUITE_P(Layouts, SandBudget,
                         ::testing::Values(seawallBesideInlet(), placementOnSeawall(), removalFromSeawall(),
                                           removalFromPassingSand(), placementOverInlet(), inletBetweenProfiles(),
                                           movingBoundaryWithCalms(), adaptiveStepWithBypassing(),
                                           removalBesideLee(), excavationAtSeawall()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
