// Whole small runs with a diffracting groin, each in a fresh temporary folder: the waves reach
// the lee side of the groin diffracted (lower near the groin, recovering away from it, the
// weather side untouched), no sand passes the long impermeable groin and each side of it keeps
// its sand balance; a groin whose tip the shoreline has passed takes no part in diffraction,
// so the waves are those of the same beach without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/textio.h"
#include "run_fixture.h"

using namespace tvtest;

namespace {

// 20 cells of 100 m, 6-hour steps, D50 0.3 mm, profile 8 + 1 m; waves 1 m, 8 s from 15 degrees
// (running to the right) at a 10 m reference depth.
struct Config : RunConfig {
  Config() : RunConfig("diffraction case", "20000131", "24.0") {}
};

constexpr int kN = 20;
const std::string kRightward = "1.0 8.0 40.0\n";

struct E2EDiffraction : RunFolder {
  E2EDiffraction() : RunFolder("e2e_diffraction") {}
  int run(const RunConfig& cfg, const std::vector<double>& shore, const std::string& sub) {
    return RunFolder::run(cfg, shore, kRightward, sub);
  }
};

// A groin on wall 11 reaching 200 m beyond the shoreline with its tip at 4 m depth. The
// compartments are the open stretch left of it, the groin and the open stretch right of it.
// With the waves running to the right the lee lies right of the groin: heights there are
// lower near the groin and grow towards the open coast, while far up the weather side the
// waves are as on the plain beach.
TEST_F(E2EDiffraction, LeeOfAGroinIsShelteredAndTheGroinHoldsTheSand) {
  // One daily step each, so that both see the straight initial shoreline.
  Config plain;
  plain.set("DT", "24.0").set("SIMDATE", "20000102");
  ASSERT_EQ(run(plain, std::vector<double>(kN, 100.0), "plain"), 0);
  expectCompleted();
  std::vector<float> hPlain(kN + 2);
  for (int i = 1; i <= kN + 1; ++i) hPlain[i] = mp->wb.HBF(i);

  Config cfg;
  cfg.set("DT", "24.0").set("SIMDATE", "20000102").diffGroin(11, 500.0, 5.0, 0.0);
  ASSERT_EQ(run(cfg, std::vector<double>(kN, 100.0), "groin"), 0);
  expectCompleted();
  {
    const tv::Model& m = *mp;
    EXPECT_EQ(m.ds.NSRC, 4);
    EXPECT_EQ(m.ds.NCOMP, 3);
    EXPECT_EQ(m.ds.NODIFF, 0);
    EXPECT_EQ(m.sst.CWTYPE(11), 1);
    // The lee: sheltered next to the groin, recovering alongshore, never above the plain beach.
    for (int i = 12; i <= kN; ++i) EXPECT_LE(m.wb.HBF(i), hPlain[i] * 1.0001f) << i;
    EXPECT_LT(m.wb.HBF(12), 0.8f * hPlain[12]);
    EXPECT_LT(m.wb.HBF(12), m.wb.HBF(15));
    EXPECT_LT(m.wb.HBF(15), m.wb.HBF(19));
    // Far up the weather side the waves are those of the plain beach.
    EXPECT_NEAR(m.wb.HBF(3), hPlain[3], 0.01f * hPlain[3]);
    // The last step prints the diffracted waves alongshore.
    const std::string prt = readFile((std::filesystem::path(dir) / "groin" / "run.out").string());
    EXPECT_NE(prt.find(rec(" LAST TIME STEP. DIFFRACTED WAVES ALONGSHORE")), std::string::npos);
  }

  // A month of 6-hour steps: nothing passes the groin, the beach builds up against it, and each
  // side balances against its open end wall.
  Config month;
  month.diffGroin(11, 500.0, 5.0, 0.0);
  ASSERT_EQ(run(month, std::vector<double>(kN, 100.0), "month"), 0);
  expectCompleted();
  const tv::Model& m = *mp;
  for (int i = 1; i <= kN + 1; ++i) EXPECT_TRUE(m.wb.HBF(i) >= 0.0f && m.wb.HBF(i) < 2.0f) << i;
  EXPECT_EQ(m.acc.RUNNET(11), 0.0f);
  const double in1 = m.acc.RUNNET(1), outN = m.acc.RUNNET(kN + 1);
  ASSERT_GT(in1, 1000.0);
  EXPECT_NEAR(volume(1, 10), in1, 1.0e-4 * in1);
  EXPECT_NEAR(volume(11, kN), -outN, 1.0e-4 * in1);
  EXPECT_GT(m.sh.Y(10), 100.0 + 5.0);
}

// The shoreline lies 10 m seaward of the groin's tip: the groin is passed (code 4), its sources
// are switched off, no source takes part in diffraction and the first step's waves are those of
// the plain beach, not amplified by the number of compartments.
TEST_F(E2EDiffraction, PassedGroinLeavesTheWavesUndiffracted) {
  Config plain;
  plain.set("DT", "24.0").set("SIMDATE", "20000102");
  ASSERT_EQ(run(plain, std::vector<double>(kN, 100.0), "plain"), 0);
  expectCompleted();
  std::vector<float> hPlain(kN + 2), tPlain(kN + 2);
  for (int i = 1; i <= kN + 1; ++i) {
    hPlain[i] = mp->wb.HBF(i);
    tPlain[i] = mp->wb.THBF(i);
  }

  Config cfg;
  cfg.set("DT", "24.0").set("SIMDATE", "20000102").diffGroin(11, 90.0, 1.0, 0.0);
  ASSERT_EQ(run(cfg, std::vector<double>(kN, 100.0), "passed"), 0);
  expectCompleted();
  const tv::Model& m = *mp;
  EXPECT_EQ(m.sst.CWTYPE(11), 4);
  EXPECT_EQ(m.ds.NODIFF, 1);
  for (int j = 1; j <= m.ds.NSRC; ++j) EXPECT_EQ(m.ds.SRCOFF(j), m.ds.ISRC(j) > 0 ? 1 : 0) << j;
  for (int i = 1; i <= kN + 1; ++i) {
    EXPECT_FLOAT_EQ(m.wb.HBF(i), hPlain[i]) << i;
    EXPECT_FLOAT_EQ(m.wb.THBF(i), tPlain[i]) << i;
  }
}

// The one set-up under which the diffraction of a whole run could not converge needs a breaker
// index no beach has: GAMMA 1e12 let the steepest wave of 98 s shoal unbroken to the tip of a
// groin 400 m long at a tip depth of 4e-7 m, where two tries of a lee coefficient had to agree
// within 7e-8 (the iteration's own stop is tested with KDGODA). The breaker index is now refused
// at set-up, with its range and the value given, before any result file is written.
TEST_F(E2EDiffraction, ABreakerIndexNoBeachHasIsRefusedBeforeTheDiffraction) {
  Config cfg;
  cfg.set("SIMDATE", "20000103").set("DT", "24.0").set("DX", "20.0").set("HAMP", "100.0");
  cfg.set("GAMMA", "1.0e12").set("WAVEID", "1 1.0e4 0 waves.dat");
  cfg.add("IXDG", "11").add("YDG", "500.0").add("DDG", "4.0e-7").add("PDG", "0.0");
  ASSERT_EQ(RunFolder::run(cfg, std::vector<double>(kN, 100.0), "98.0 98.0 10.0\n", "nc"), 1);
  EXPECT_NE(console.find(tv::listFormat({" \"GAMMA\" GIVEN:", 1.0e12f})), std::string::npos) << console;
  EXPECT_NE(console.find("ERROR:  ERROR. BREAKER INDEX \"GAMMA\" MUST LIE BETWEEN 0.3 AND 1.5."), std::string::npos);
  EXPECT_EQ(console.find("Time Simulation begins"), std::string::npos) << console;
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir) / "nc" / "run.slo"));
}

}  // namespace
