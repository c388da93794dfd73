// Whole small runs over a table of structure set-ups (groins, breakwaters, diffracting groins,
// seawalls beside them, a submerged breakwater with a computed coefficient), each under a
// constant and an alternating wave, checked for what no structure may do: create or lose sand,
// raise a breaking wave above the undiffracted one, pass sand through an impermeable groin that
// reaches beyond the surf zone, or dig a one-cell notch; every run keeps its explicit update
// stable, so that a notch shows the structure rules and not the scheme. Mirror-symmetric
// set-ups give a mirror-exact first-step wave field and a mirror-exact breakwater salient. Then
// single runs of the structure set-ups at the edge of what the set-up accepts: coefficients at
// or above 1, a seawall seaward of the shoreline, and the set-ups it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "structure_layouts.h"

using namespace tvtest;
using namespace tvtest::structures;

namespace {

// Depth of a one-cell notch that counts as far below the neighbours after 20 days under 1 m
// waves; it scales with the transport, as H**2.5.
constexpr double kNotch = 5.0;  // m

struct Case {
  const Layout* s;
  bool alternating;
};

std::vector<Case> allCases() {
  std::vector<Case> v;
  for (const Layout& s : kLayouts) {
    v.push_back({&s, false});
    v.push_back({&s, true});
  }
  return v;
}

struct StructureRuns : RunFolderOf<::testing::TestWithParam<Case>> {
  StructureRuns() : RunFolderOf("e2e_struct") {}
  int runLayout(const std::string& waves, const RunConfig& cfg) {
    writeFile("wl.dat", kLevels);
    return run(cfg, std::vector<double>(kN, kShore), waves);
  }
};

TEST_P(StructureRuns, ConserveSandAndNeverAmplifyOrPassAnImpermeableGroin) {
  const Layout& s = *GetParam().s;
  const double deg = 10.0;
  const std::string waves = GetParam().alternating ? alternatingWave(s.waveHeight, deg)
                                                   : constantWave(s.waveHeight, deg);
  RunConfig cfg = s.config();
  cfg.set("DT", s.dt());
  if (GetParam().alternating) cfg.set("WAVEID", "1 10.0 80 waves.dat");
  ASSERT_EQ(runLayout(waves, cfg), 0);  // stable steps: a completed run, not exit 4
  expectCompleted();
  EXPECT_EQ(count(console, "Solution is unstable."), 0) << console;
  const tv::Model& m = *mp;
  ASSERT_EQ(m.clk.ITS, s.steps());

  // Sand balance: the volume gained by the cells is what came in through the end walls, within
  // 1e-5 of the gross transport of the run.
  double gross = 0.0;
  for (int w = 1; w <= kN + 1; ++w) gross += double(m.acc.RUNRIGHT(w)) - double(m.acc.RUNLEFT(w));
  ASSERT_GT(gross, 0.0);
  const double in = double(m.acc.RUNNET(1)) - double(m.acc.RUNNET(kN + 1));
  EXPECT_NEAR(volume(1, kN, kDX), in, 1e-5 * gross);

  // No breaking height above the undiffracted one (the alongshore smoothing may take a
  // neighbour's undiffracted height).
  for (int w = 1; w <= kN + 1; ++w) {
    float hb = m.wb.HB(w);
    if (w > 1) hb = std::max(hb, m.wb.HB(w - 1));
    if (w <= kN) hb = std::max(hb, m.wb.HB(w + 1));
    EXPECT_LE(m.wb.HBF(w), hb * (1.0f + 1e-5f)) << "wall " << w;
  }

  // An impermeable groin reaching beyond the surf zone passes nothing on any step.
  for (int g : s.tightGroins) {
    EXPECT_EQ(m.acc.RUNRIGHT(g), 0.0f) << "groin wall " << g;
    EXPECT_EQ(m.acc.RUNLEFT(g), 0.0f) << "groin wall " << g;
  }

  // No one-cell notch: no cell far below both its neighbours (a cell beside a structure wall
  // compared with the cell across it is a step the structure holds, not a notch).
  double notch = 0.0;
  int at = 0;
  for (int i = 2; i <= kN - 1; ++i) {
    if (m.sst.CWTYPE(i) != 0 || m.sst.CWTYPE(i + 1) != 0 || m.sst.WALLSTR(i) != 0 || m.sst.WALLSTR(i + 1) != 0)
      continue;
    const double d = std::min(m.sh.Y(i - 1), m.sh.Y(i + 1)) - m.sh.Y(i);
    if (d > notch) notch = d, at = i;
  }
  EXPECT_LT(notch, kNotch * std::pow(s.waveHeight, 2.5)) << "cell " << at;
}

INSTANTIATE_TEST_SUITE_P(Table, StructureRuns, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case>& p) {
                           return std::string(p.param.s->name) + (p.param.alternating ? "Alternating" : "Constant");
                         });

struct MirrorRuns : RunFolderOf<::testing::TestWithParam<const Layout*>> {
  MirrorRuns() : RunFolderOf("e2e_mirror") {}
};

// Under waves straight onshore a mirror-symmetric set-up has a mirror-symmetric first step: the
// same breaking height on wall w as on wall 32 - w, the opposite direction, inside lees too.
TEST_P(MirrorRuns, FirstStepWaveFieldIsMirrorExact) {
  const Layout& s = *GetParam();
  RunConfig cfg = s.config();
  cfg.set("DT", "24.0").set("SIMDATE", "20000102");  // one step
  ASSERT_TRUE(ranToEnd(run(cfg, std::vector<double>(kN, kShore), constantWave(s.waveHeight, 0.0))));
  expectCompleted();
  const tv::Model& m = *mp;
  for (int w = 1; w <= kN + 1; ++w) {
    EXPECT_EQ(m.wb.HBF(w), m.wb.HBF(kN + 2 - w)) << "wall " << w;
    EXPECT_EQ(m.wb.THBF(w), -m.wb.THBF(kN + 2 - w)) << "wall " << w;
  }
}

std::vector<const Layout*> mirrorLayouts() {
  std::vector<const Layout*> v;
  for (const Layout& s : kLayouts)
    if (s.mirror) v.push_back(&s);
  return v;
}

INSTANTIATE_TEST_SUITE_P(Table, MirrorRuns, ::testing::ValuesIn(mirrorLayouts()),
                         [](const ::testing::TestParamInfo<const Layout*>& p) { return std::string(p.param->name); });

struct StructureFaults : RunFolder {
  StructureFaults() : RunFolder("e2e_struct_fault") {}
};

// The salient behind a symmetric breakwater under waves straight onshore is its own mirror
// image: cell i ends where cell 31 - i does, to the last bit, after 20 days.
TEST_F(StructureFaults, SalientBehindASymmetricBreakwaterIsSymmetric) {
  ASSERT_EQ(run(oneBreakwater(), std::vector<double>(kN, kShore), constantWave(1.0, 0.0)), 0);
  expectCompleted();
  ASSERT_GT(volume(12, 19, kDX), 0.0);
  for (int i = 1; i <= kN / 2; ++i) EXPECT_EQ(mp->sh.Y(i), mp->sh.Y(kN + 1 - i)) << "cell " << i;
}

// A coefficient computed at or above 1 is held at 0.99 with the clamp warning: the lee then
// stays a partly transmitting lee and the open coast beside it keeps its waves.
TEST_F(StructureFaults, SubmergedBreakwaterNeverTakesTheWavesOffTheOpenCoast) {
  writeFile("wl.dat", kLevels);
  RunConfig cfg = submergedBreakwater();
  cfg.set("SIMDATE", "20000103");
  ASSERT_EQ(run(cfg, std::vector<double>(kN, kShore), constantWave(0.5, 10.0)), 0);
  expectCompleted();
  const tv::Model& m = *mp;
  EXPECT_EQ(m.acc.KTMAX(1), 0.99f);
  for (int w : {2, 5, 8, 24, 27, 30}) EXPECT_GT(m.wb.HBF(w), 0.95f * m.wb.HB(w)) << "wall " << w;
  EXPECT_EQ(count(file("run.out"), rec(" !!WARNING-COMPUTED KT GREATER THAN 1, SET TO 0.99")), 8);
}

// A configured coefficient at or above 1 is held at 0.99 too, with a set-up note.
TEST_F(StructureFaults, ConfiguredCoefficientAtOrAboveOneIsHeld) {
  RunConfig c = base("breakwater with KT 1.2");
  breakwater(c, 12, 20, 180.0, 3.0).add("TRANDB", "1.2").set("SIMDATE", "20000102");
  ASSERT_EQ(run(c, std::vector<double>(kN, kShore), constantWave(1.0, 10.0)), 0);
  expectCompleted();
  EXPECT_EQ(mp->scfg.KTDB(1), 0.99f);
  for (int w = 1; w <= kN + 1; ++w) EXPECT_LE(mp->wb.HBF(w), mp->wb.HB(w) * 1.00001f) << w;
  EXPECT_NE(console.find(rec(" WARNING. TRANSMISSION COEFFICIENT OF DETACHED BREAKWATER") +
                         rec(" AT OR ABOVE 1, SET TO 0.99.") + rec(" BREAKWATER NUMBER            1")),
            std::string::npos)
      << console;
}

// A seawall line seaward of the initial shoreline is already exposed: its cells keep the
// initial shoreline as their floor, so no sand is made to fill out to the wall.
TEST_F(StructureFaults, SeawallSeawardOfTheShorelineMakesNoSand) {
  RunConfig c = base("seawall seaward of the shoreline");
  seawall(c, 5, 10, 110.0).set("SIMDATE", "20000102");
  ASSERT_EQ(run(c, std::vector<double>(kN, kShore), constantWave(1.0, 10.0)), 0);
  expectCompleted();
  const tv::Model& m = *mp;
  for (int i = 5; i <= 10; ++i) EXPECT_LE(m.sh.Y(i), kShore + 1e-9) << i;
  const double in = double(m.acc.RUNNET(1)) - double(m.acc.RUNNET(kN + 1));
  EXPECT_NEAR(volume(1, kN, kDX), in, 1e-3);
  const std::string out = file("run.out");
  EXPECT_EQ(count(out, rec(" WARNING. SEAWALL LIES SEAWARD OF THE INITIAL SHORELINE;")), 1);
}

// Set-up refusals, each with its console lines naming the structure and the error stop.
TEST_F(StructureFaults, RefusedStructures) {
  struct Refusal {
    const char* name;
    RunConfig cfg;
    std::string lines;
  };
  RunConfig negBw = base("negative tip depth");
  breakwater(negBw, 12, 20, 180.0, 3.0).add("TRANDB", "0.3").set("DBDEP2", "-1.0");
  RunConfig oneWall = base("both tips on one wall");
  breakwater(oneWall, 12, 12, 180.0, 3.0).add("TRANDB", "0.3");
  RunConfig backwards = base("seawall backwards");
  seawall(backwards, 10, 5, 90.0);
  const Refusal cases[] = {
      {"breakwater tip depth", negBw,
       rec(" ERROR. DETACHED BREAKWATER TIP DEPTH IS NEGATIVE.") +
           rec(" PLEASE CHANGE \"DBDEP1\" OR \"DBDEP2\" IN YOUR .spd FILE.") + rec(" BREAKWATER NUMBER            1") +
           errLine(" ERROR. DETACHED BREAKWATER TIP DEPTH IS NEGATIVE.")},
      {"groin tip depth", base("negative groin depth").diffGroin(16, 400.0, -0.5, 0.0),
       rec(" ERROR. DIFFRACTING GROIN TIP DEPTH IS NEGATIVE.") + rec(" PLEASE CHANGE \"DDG\" IN YOUR .spd FILE.") +
           rec(" DIFFRACTING GROIN NUMBER            1") + errLine(" ERROR. DIFFRACTING GROIN TIP DEPTH IS NEGATIVE.")},
      {"both tips on one wall", oneWall,
       rec(" ERROR. DETACHED BREAKWATER WITH BOTH TIPS ON ONE WALL.") +
           rec(" PLEASE CHANGE \"DBI1\" OR \"DBI2\" IN YOUR .spd FILE.") + rec(" BREAKWATER NUMBER            1") +
           errLine(" ERROR. DETACHED BREAKWATER WITH BOTH TIPS ON ONE WALL.")},
      {"seawall backwards", backwards,
       rec(" ERROR. LAST CELL OF SEAWALL IS BEFORE ITS FIRST CELL.") +
           rec(" PLEASE CHANGE \"ISWBEG\" OR \"ISWEND\" IN YOUR .cfg FILE.") +
           errLine(" ERROR. LAST CELL OF SEAWALL IS BEFORE ITS FIRST CELL.")},
  };
  int k = 0;
  for (const Refusal& r : cases) {
    ASSERT_EQ(run(r.cfg, std::vector<double>(kN, kShore), constantWave(1.0, 10.0), std::string("r").append(std::to_string(++k))), 1)
        << r.name;
    EXPECT_NE(console.find(r.lines), std::string::npos) << r.name << "\n" << console;
    EXPECT_EQ(console.find("Time Simulation begins"), std::string::npos) << r.name;
  }
}

}  // namespace
