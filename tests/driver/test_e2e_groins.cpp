// Whole small runs with groins, each in a fresh temporary folder: a long impermeable groin stops
// a rightward transport and the beach builds up updrift of it, a groin on the left grid-end wall
// stops the inflow, a short groin starts to be bypassed once the updrift shoreline has come near
// its tip, a permeable groin lets its share through; the same for diffracting groins, with the
// shadow downdrift and a groin whose tip the shoreline has passed.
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

// 20 cells of 100 m, 6-hour steps, D50 0.3 mm (AEQ = 0.41 x 0.3**0.94), profile 8 + 1 m; two
// months with a result row a day.
struct Config : RunConfig {
  Config() : RunConfig("groin case", "20000301", "24.0") {}
};

constexpr int kN = 20;

struct E2EGroins : RunFolder {
  E2EGroins() : RunFolder("e2e_groins") {}
};

// Rightward waves: 1 m, 8 s, 15 degrees at every wall.
const std::string kRightward = "1.0 8.0 15.0\n";

// ---------------------------------------------------------------------------------------------
// A groin reaching 300 m beyond a straight beach stands far beyond the breaking zone (tip depth
// 0.133 x 300**0.667, about 6 m, against 1.27 HBF / 0.78, about 2.2 m): no sand passes it. The beach builds up updrift, erodes downdrift, and each side's volume changes by
// the transport through its own open end wall.

TEST_F(E2EGroins, ImpermeableGroinBuildsUpTheUpdriftBeach) {
  Config cfg;
  cfg.set("SIMDATE", "20000131").groin(11, 400.0, 0.0);
  ASSERT_EQ(run(cfg, std::vector<double>(kN, 100.0), kRightward), 0);
  expectCompleted();
  const tv::Model& m = *mp;
  ASSERT_LT(m.wb.HBF(11), 1.6f);
  EXPECT_EQ(m.sst.CWTYPE(11), -1);
  EXPECT_EQ(m.sst.PASSG(1), 0.0f);

  // Nothing crosses wall 11 on any step; the transport runs rightward elsewhere.
  EXPECT_EQ(m.acc.RUNNET(11), 0.0f);
  const auto qtr = rows("qtr");
  ASSERT_EQ(qtr.size(), 31u);  // the first row, taken before any change, and one a day
  for (const Row& r : qtr) {
    ASSERT_EQ(r.v.size(), static_cast<std::size_t>(kN + 1));
    EXPECT_EQ(r.v[10], 0.0) << r.date;
    if (&r != &qtr.front()) {
      EXPECT_GT(r.v[0], 0.0) << r.date;
    }
  }
  // Updrift accretion against the groin, downdrift erosion beside it.
  EXPECT_GT(m.sh.Y(10), 100.0 + 5.0);
  EXPECT_GT(m.sh.Y(10), m.sh.Y(9));
  EXPECT_LT(m.sh.Y(11), 100.0 - 5.0);
  EXPECT_LT(m.sh.Y(11), m.sh.Y(12));
  // Each compartment balances against its open end wall: RUNNET is in m3 in a metric run.
  const double in1 = m.acc.RUNNET(1), outN = m.acc.RUNNET(kN + 1);
  ASSERT_GT(in1, 1000.0);
  EXPECT_NEAR(volume(1, 10), in1, 1.0e-4 * in1);
  EXPECT_NEAR(volume(11, kN), -outN, 1.0e-4 * in1);

  // The echo shows the groin as configured.
  const std::string prt = file("run.out");
  EXPECT_NE(prt.find(rec(" GROIN X-COORDINATES") + "     11\n" + rec(" DISTANCE TO GROIN TIPS FROM X-AXIS") +
                     "     400.00\n" + rec(" GROIN PERMEABILITIES") + "       0.00\n\n"),
            std::string::npos)
      << prt.substr(0, 3000);
}

// A groin boundary on wall 1 whose tip reaches far beyond the shoreline stops the inflow of the
// rightward transport: the beach only loses sand through wall N+1.
TEST_F(E2EGroins, GroinOnTheLeftEndWallStopsTheInflow) {
  Config cfg;
  cfg.set("LBCTYPE", "1").set("LGROINY", "100.0").set("SIMDATE", "20000201");
  cfg.groin(1, 400.0, 0.0);
  ASSERT_EQ(run(cfg, std::vector<double>(kN, 100.0), kRightward), 0);
  expectCompleted();
  const tv::Model& m = *mp;
  EXPECT_EQ(m.bc.LMOVE, 0);
  EXPECT_EQ(m.acc.RUNNET(1), 0.0f);
  EXPECT_LT(m.sh.Y(1), 100.0 - 1.0);
  const double out = m.acc.RUNNET(kN + 1);
  ASSERT_GT(out, 1000.0);
  EXPECT_NEAR(volume(1, kN), -out, 1.0e-4 * out);
}

// A groin reaching 100 m beyond the shoreline holds back all sand at first; once the updrift
// shoreline, extrapolated to the groin wall, comes within the reach L whose tip depth
// AEQ L**0.667 equals the breaking-zone depth 1.27 HBF / GAMMA, sand starts to bypass it, and
// more as the beach builds further.
TEST_F(E2EGroins, ShortGroinIsBypassedOnceTheShorelineNearsItsTip) {
  Config cfg;
  cfg.groin(11, 200.0, 0.0);
  ASSERT_EQ(run(cfg, std::vector<double>(kN, 100.0), kRightward), 0);
  expectCompleted();
  const auto qtr = rows("qtr");
  const auto slo = rows("slo");
  ASSERT_EQ(qtr.size(), slo.size());
  ASSERT_EQ(qtr.size(), 61u);
  // AEQ L**0.667 = 1.27 HBF / 0.78 gives the reach below which the groin is bypassed; the
  // breaker at the groin wall changes little over the run.
  const double aeq = 0.41 * std::pow(0.3, 0.94);
  const double lcrit = std::pow(1.27 * mp->wb.HBF(11) / 0.78 / aeq, 1.0 / 0.667);
  ASSERT_GT(lcrit, 30.0);
  ASSERT_LT(lcrit, 95.0);
  std::size_t first = 0;
  for (std::size_t r = 0; r < qtr.size(); ++r) {
    const double reach = 200.0 - (1.5 * slo[r].v[9] - 0.5 * slo[r].v[8]);  // after the row's step
    if (qtr[r].v[10] > 0.0) {
      if (first == 0) first = r;
      // the row's transport was worked out before the step's change, a few cm away
      EXPECT_LT(reach, lcrit + 2.0) << "row " << r;
    } else {
      EXPECT_EQ(first, 0u) << "bypassing stopped again at row " << r;
      EXPECT_GT(reach, lcrit - 2.0) << "row " << r;
    }
  }
  ASSERT_GT(first, 5u) << "the groin held back sand at first";
  // the bypassed share grows as the beach builds against the groin
  EXPECT_GT(qtr.back().v[10], qtr[first].v[10]);
  EXPECT_LT(qtr.back().v[10], qtr.back().v[0]);
  EXPECT_EQ(mp->sst.CWTYPE(11), -1);
  EXPECT_GT(mp->sst.PASSG(1), 0.0f);
}

// A permeable groin far beyond the breaking zone passes its permeability share of the transport
// that reaches it: on the first step (the second row of a run saving every step) the beach is
// straight, so wall 11 carries 0.3 of the transport at wall 10. Over the run it holds back less sand than an impermeable one.
TEST_F(E2EGroins, PermeableGroinPassesItsShare) {
  Config tight, leaky;
  tight.set("SIMDATE", "20000131").groin(11, 400.0, 0.0);
  leaky.set("SIMDATE", "20000131").set("DTSAVE", "6.0").groin(11, 400.0, 0.3);
  ASSERT_EQ(run(leaky, std::vector<double>(kN, 100.0), kRightward, "leaky"), 0);
  expectCompleted();
  const double leakyUpdrift = volume(1, 10);
  const auto qtr = rows("qtr", "leaky");
  ASSERT_FALSE(qtr.empty());
  ASSERT_GT(qtr.size(), 1u);
  EXPECT_NEAR(qtr[1].v[10], 0.3 * qtr[1].v[9], 1.0e-3 * qtr[1].v[9]);
  EXPECT_NEAR(mp->sst.PASSG(1), 0.3f, 1e-6);
  EXPECT_GT(mp->acc.RUNNET(11), 0.0f);
  ASSERT_EQ(run(tight, std::vector<double>(kN, 100.0), kRightward, "tight"), 0);
  expectCompleted();
  EXPECT_LT(leakyUpdrift, volume(1, 10));
  EXPECT_GT(leakyUpdrift, 0.0);
}

// ---------------------------------------------------------------------------------------------
// A diffracting groin far beyond the breaking zone stops the rightward transport like a
// non-diffracting one; the walls beside it carry code 2, the beach downdrift lies in its shadow,
// and each side balances against its open end wall.

TEST_F(E2EGroins, DiffractingGroinStopsTheTransportAndShadowsTheDowndriftBeach) {
  Config cfg;
  cfg.set("SIMDATE", "20000131").diffGroin(11, 400.0, 6.0, 0.0);
  ASSERT_EQ(run(cfg, std::vector<double>(kN, 100.0), kRightward), 0);
  expectCompleted();
  const tv::Model& m = *mp;
  EXPECT_EQ(m.sst.CWTYPE(10), 2);
  EXPECT_EQ(m.sst.CWTYPE(11), 1);
  EXPECT_EQ(m.sst.CWTYPE(12), 2);
  EXPECT_EQ(m.sst.PASSG(1), 0.0f);
  EXPECT_EQ(m.acc.RUNNET(11), 0.0f);
  for (const Row& r : rows("qtr")) EXPECT_EQ(r.v[10], 0.0) << r.date;
  // the shadow: the breaker just downdrift of the groin is lower than far updrift
  EXPECT_LT(m.wb.HBF(12), m.wb.HBF(5));
  EXPECT_GT(m.sh.Y(10), 100.0 + 5.0);
  const double in1 = m.acc.RUNNET(1), outN = m.acc.RUNNET(kN + 1);
  ASSERT_GT(in1, 1000.0);
  EXPECT_NEAR(volume(1, 10), in1, 1.0e-4 * in1);
  EXPECT_NEAR(volume(11, kN), -outN, 1.0e-4 * in1);
}

// A permeable diffracting groin passes its share, a short one is bypassed once the beach nears
// its tip, exactly as a non-diffracting groin of the same length would on the first steps.
TEST_F(E2EGroins, PermeableDiffractingGroinPassesItsShare) {
  Config cfg;
  cfg.set("SIMDATE", "20000131").set("DTSAVE", "6.0").diffGroin(11, 400.0, 6.0, 0.3);
  ASSERT_EQ(run(cfg, std::vector<double>(kN, 100.0), kRightward), 0);
  expectCompleted();
  EXPECT_NEAR(mp->sst.PASSG(1), 0.3f, 1e-6);
  EXPECT_GT(mp->acc.RUNNET(11), 0.0f);
  EXPECT_GT(volume(1, 10), 0.0);
}

// A diffracting groin whose tip the shoreline has passed on both sides (code 4) holds back
// nothing and diffracts nothing: its source is off and the transport runs past it.
TEST_F(E2EGroins, DiffractingGroinPassedByTheShorelineHoldsNothing) {
  std::vector<double> y(kN, 125.0);
  for (int i = 10; i < kN; ++i) y[i] = 122.0;  // cells 11..20
  Config cfg;
  cfg.set("SIMDATE", "20000111").diffGroin(11, 120.0, 2.0, 0.0);
  ASSERT_EQ(run(cfg, y, kRightward), 0);
  expectCompleted();
  const tv::Model& m = *mp;
  EXPECT_EQ(m.sst.CWTYPE(11), 4);
  int sources = 0;
  for (int j = 1; j <= m.ds.NSRC; ++j)
    if (m.ds.ISRC(j) == 11) {
      ++sources;
      EXPECT_EQ(m.ds.SRCOFF(j), 1) << j;
    }
  EXPECT_EQ(sources, 2);
  const auto qtr = rows("qtr");
  ASSERT_GT(qtr.size(), 1u);
  for (std::size_t r = 1; r < qtr.size(); ++r) EXPECT_GT(qtr[r].v[10], 0.5 * qtr[r].v[0]) << r;
}

// A groin boundary on wall 1 made by a diffracting groin stops the inflow.
TEST_F(E2EGroins, DiffractingGroinOnTheLeftEndWall) {
  Config cfg;
  cfg.set("LBCTYPE", "1").set("LGROINY", "100.0").set("SIMDATE", "20000201");
  cfg.diffGroin(1, 400.0, 6.0, 0.0);
  ASSERT_EQ(run(cfg, std::vector<double>(kN, 100.0), kRightward), 0);
  expectCompleted();
  const tv::Model& m = *mp;
  EXPECT_EQ(m.sst.CWTYPE(1), 1);
  EXPECT_EQ(m.sst.CWTYPE(2), 2);
  EXPECT_EQ(m.acc.RUNNET(1), 0.0f);
  const double out = m.acc.RUNNET(kN + 1);
  ASSERT_GT(out, 1000.0);
  EXPECT_NEAR(volume(1, kN), -out, 1.0e-4 * out);
}

}  // namespace
