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
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "run_fixture.h"

using namespace tvtest;

namespace {

constexpr int kN = 30;          // cells of 50 m; wall w mirrors wall 32 - w, cell i cell 31 - i
constexpr double kDX = 50.0;
constexpr double kShore = 100.0;
const char* const kLevels = "20000101 0000 0.0\n20000101 0600 0.0\n";  // still water, a record a step
// Depth of a one-cell notch that counts as far below the neighbours after 20 days under 1 m
// waves; it scales with the transport, as H**2.5.
constexpr double kNotch = 5.0;  // m

// 30 cells of 50 m, 6-hour steps for 20 days, a result row a day.
RunConfig base(const std::string& title) {
  RunConfig c(title, "20000121", "24.0");
  c.set("NX", std::to_string(kN)).set("DX", "50.0");
  return c;
}

RunConfig& breakwater(RunConfig& c, int w1, int w2, double y, double depth) {
  return c.add("DBI1", std::to_string(w1)).add("DBY1", std::to_string(y)).add("DBDEP1", std::to_string(depth))
      .add("DBI2", std::to_string(w2)).add("DBY2", std::to_string(y)).add("DBDEP2", std::to_string(depth));
}

RunConfig& seawall(RunConfig& c, int a, int b, double y) {
  return c.add("ISWBEG", std::to_string(a)).add("ISWEND", std::to_string(b))
      .add("SWY1", std::to_string(y)).add("SWY2", std::to_string(y));
}

// Waves of height h and period 8 s: one constant record from `deg` degrees, or 6-hourly dated
// records alternating between +deg and -deg for the 20 days.
std::string constantWave(double h, double deg) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f 8.0 %.1f\n", h, deg);
  return buf;
}
std::string alternatingWave(double h, double deg) {
  std::string s;
  char buf[64];
  for (int r = 0; r < 80; ++r) {
    std::snprintf(buf, sizeof buf, "200001%02d %02d00 %.2f 8.0 %.1f\n", 1 + r / 4, 6 * (r % 4), h,
                  r % 2 == 0 ? deg : -deg);
    s += buf;
  }
  return s;
}

struct Layout {
  const char* name;
  RunConfig (*config)();
  std::vector<int> tightGroins;  // impermeable groin walls reaching beyond the surf zone
  double waveHeight = 1.0;
  bool mirror = false;           // mirror-symmetric about the grid centre
  // Steps of 6 hours keep the explicit update stable under 1 m waves on 50 m cells; the
  // diffusivity grows as H**2.5, so 2 m waves take steps of 1.5 hours (the program warns
  // "Solution is unstable." at 6 hours, and the shoreline then saw-tooths on its own).
  const char* dt() const { return waveHeight > 1.0 ? "1.5" : "6.0"; }
  int steps() const { return waveHeight > 1.0 ? 320 : 80; }
  std::vector<double> (*shore)() = nullptr;  // the initial shoreline, straight at kShore if none
};

RunConfig singleGroin() { return base("single groin").groin(16, 600.0, 0.0); }
RunConfig groinField() { return base("groin field").groin(10, 400.0, 0.0).groin(16, 400.0, 0.0).groin(22, 400.0, 0.0); }
RunConfig oneBreakwater() {
  RunConfig c = base("breakwater");
  return breakwater(c, 12, 20, 180.0, 3.0).add("TRANDB", "0.3");
}
RunConfig diffractingGroin() { return base("diffracting groin").diffGroin(16, 400.0, 3.0, 0.0); }
RunConfig seawallBesideLee() {
  RunConfig c = oneBreakwater();
  seawall(c, 5, 11, 99.0);
  return seawall(c, 20, 26, 99.0);
}
RunConfig seawallBesideGroin() {
  RunConfig c = diffractingGroin();
  seawall(c, 10, 15, 99.0);
  return seawall(c, 16, 21, 99.0);
}
// Crest 4 m under water: the through-plus-over formula gives a coefficient above 1 under 0.5 m
// waves.
RunConfig submergedBreakwater() {
  RunConfig c = base("submerged breakwater");
  breakwater(c, 12, 20, 250.0, 6.0);
  return c.add("KTMETDB", "0").add("HDB", "2.0").add("BDB", "5.0").add("SSDB", "0.5").add("SHSDB", "0.5")
      .add("D50DB", "1.0").add("WLFILE", "2 wl.dat");
}
// A breakwater on the shoreline (its lee on the line from the start) and a diffracting groin
// far to its right: the passes of the compartments left of the breakwater stop at its line.
RunConfig attachedBreakwaterFarGroin() {
  RunConfig c = base("attached breakwater, far groin");
  breakwater(c, 6, 12, kShore, 3.0).add("TRANDB", "0.3");
  return c.diffGroin(24, 400.0, 3.0, 0.0);
}
// A breakwater 80 m out under 2 m waves, whose left tip is bypassed, with an impermeable groin
// one cell right of its lee: the rest passing the lee to the right is spread up to the groin.
RunConfig breakwaterBesideGroin() {
  RunConfig c = base("breakwater beside a groin");
  breakwater(c, 8, 14, 180.0, 3.0).add("TRANDB", "0.3");
  return c.groin(15, 600.0, 0.0);
}

const Layout kLayouts[] = {
    {"SingleGroin", singleGroin, {16}, 1.0, true},
    {"GroinField", groinField, {10, 16, 22}, 1.0, true},
    {"Breakwater", oneBreakwater, {}, 1.0, true},
    {"DiffractingGroin", diffractingGroin, {}, 1.0, true},
    {"SeawallBesideLee", seawallBesideLee, {}, 1.0, true},
    {"SeawallBesideDiffractingGroin", seawallBesideGroin, {}, 1.0, true},
    // Under 2 m waves the transport beside the seawalls is large enough to dig out a cell
    // beside a seawall, a lee's tip wall or the groin's wall if any of them mishandled it.
    {"SeawallBesideLeeHighWaves", seawallBesideLee, {}, 2.0, false},
    {"SeawallBesideDiffractingGroinHighWaves", seawallBesideGroin, {}, 2.0, false},
    {"SubmergedBreakwaterMethod0", submergedBreakwater, {}, 0.5, false},  // levels need steps of 6 h or less
    {"AttachedBreakwaterFarGroin", attachedBreakwaterFarGroin, {}, 1.0, false},
    {"BreakwaterBesideGroin", breakwaterBesideGroin, {15}, 2.0, false},
};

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

// Set-ups that reach the sweep's rarer branches: a groin standing on each tip of a breakwater
// (a joined groin, which takes full height once per step past a stop), a breakwater whose lee
// the shoreline reaches under high waves (attached-end markers, breakwater-line stops), and two
// breakwaters with a gap between them (the gap correction from both sides).
RunConfig joinedGroin() {
  RunConfig c = base("groin on the tip of an attached breakwater");
  breakwater(c, 6, 12, kShore + 1.0, 3.0).add("TRANDB", "0.3");
  return c.diffGroin(6, kShore + 1.0, 3.0, 0.0).diffGroin(24, 400.0, 3.0, 0.0);
}
// The shoreline of its lee on the breakwater line, 1 m out from the rest, but for the lee's
// first cell (whose wall keeps its groin).
std::vector<double> leeOnTheLine() {
  std::vector<double> y(kN, kShore);
  for (int i = 7; i <= 11; ++i) y[i - 1] = kShore + 1.0;
  return y;
}
RunConfig reachedBreakwater() {
  RunConfig c = base("breakwater the shoreline reaches");
  breakwater(c, 12, 20, 115.0, 2.0).add("TRANDB", "0.3");
  return c.diffGroin(26, 300.0, 3.0, 0.0);
}
RunConfig twoBreakwaters() {
  RunConfig c = base("two breakwaters with a gap");
  breakwater(c, 8, 13, 180.0, 3.0).add("TRANDB", "0.3");
  return breakwater(c, 18, 23, 180.0, 3.0).add("TRANDB", "0.2");
}

// Two breakwaters near the shoreline with a narrow gap: a tip in the surf zone (1 m deep under
// 1 m waves), walls blended towards the shoreline within half a wave length of a tip, and gaps
// clamped near +1 and -1 on the walls beside and behind the gap.
RunConfig nearShoreBreakwaters() {
  RunConfig c = base("breakwaters near the shoreline with a narrow gap");
  breakwater(c, 6, 13, kShore + 12.0, 1.0).add("TRANDB", "0.3");
  return breakwater(c, 16, 25, kShore + 40.0, 2.0).add("TRANDB", "0.2");
}
// A wide and a narrow gap between three breakwaters of unequal distance, beside a diffracting
// groin.
RunConfig threeBreakwaters() {
  RunConfig c = base("three breakwaters, a wide and a narrow gap");
  breakwater(c, 4, 8, 160.0, 3.0).add("TRANDB", "0.0");
  breakwater(c, 14, 18, 200.0, 3.0).add("TRANDB", "0.3");
  breakwater(c, 20, 24, 150.0, 2.5).add("TRANDB", "0.1");
  return c.diffGroin(28, 250.0, 3.0, 0.0);
}

// Diffracting groins on either side of a breakwater, one of them permeable, so that each
// compartment is bounded by groin walls and works on its own walls only.
RunConfig groinsAroundBreakwater() {
  RunConfig c = base("diffracting groins around a breakwater");
  breakwater(c, 12, 19, 170.0, 3.0).add("TRANDB", "0.3");
  return c.diffGroin(7, 260.0, 3.0, 0.0).diffGroin(25, 240.0, 3.0, 0.2).groin(4, 150.0, 0.0);
}

struct BatchRuns : RunFolderOf<::testing::TestWithParam<const Layout*>> {
  BatchRuns() : RunFolderOf("e2e_batch") {}
};

const Layout kBranchLayouts[] = {
    {"JoinedGroin", joinedGroin, {}, 1.0, false, leeOnTheLine},
    {"ReachedBreakwater", reachedBreakwater, {}, 2.0, false},
    {"TwoBreakwaters", twoBreakwaters, {}, 1.0, false},
    {"NearShoreBreakwaters", nearShoreBreakwaters, {}, 1.0, false},
    {"ThreeBreakwaters", threeBreakwaters, {}, 1.0, false},
    {"GroinsAroundBreakwater", groinsAroundBreakwater, {}, 1.0, false},
};

// The diffraction pass gives the same numbers one wall at a time as a batch at a time, and with
// every skip of work whose result is not read turned off as with the skips: after 20 days of
// alternating waves every coefficient stored, breaking height, direction and shoreline position
// is bit-equal, and so are the shadow regions where they are read (the walls that keep a height).
TEST_P(BatchRuns, OneWallAtATimeAndEverySkipOffGiveTheDefaultsNumbers) {
  const Layout& s = *GetParam();
  const std::string waves = alternatingWave(s.waveHeight, 10.0);
  struct Result {
    std::vector<float> kd, hb, th, tdif;
    std::vector<int> reg;
    std::vector<double> y;
  };
  struct Variant {
    const char* name;
    int batch;
    unsigned noskip;
  };
  const Variant variants[] = {{"default", 0, 0u}, {"one wall at a time", 1, 0u}, {"every skip off", 0, ~0u}};
  std::vector<Result> r;
  for (const Variant& v : variants) {
    prepare = [&](tv::Model& m) {
      m.kdw.BATCH = v.batch;
      m.kdw.NOSKIP = v.noskip;
    };
    RunConfig cfg = s.config();
    cfg.set("DT", s.dt()).set("WAVEID", "1 10.0 80 waves.dat");
    writeFile("wl.dat", kLevels);
    ASSERT_TRUE(ranToEnd(run(cfg, s.shore ? s.shore() : std::vector<double>(kN, kShore), waves))) << s.name << console;
    expectCompleted();
    const tv::Model& m = *mp;
    Result q;
    for (int w = 1; w <= kN + 1; ++w) {
      for (int j = 1; j <= m.ds.NSRC; ++j) q.kd.push_back(m.kdw.KDSRC(j, w));
      q.kd.push_back(m.kdw.KDS1(w));
      q.kd.push_back(m.kdw.KDS2(w));
      q.hb.push_back(m.wb.HBF(w));
      q.hb.push_back(m.dw.HBD(w));
      q.th.push_back(m.wb.THBF(w));
      const bool read = m.dw.HBD(w) > 0.0f;
      q.tdif.push_back(read ? m.dw.TDIF(w) : 0.0f);
      q.reg.push_back(read ? m.dw.IREGN(w) : 0);
    }
    for (int i = 1; i <= kN; ++i) q.y.push_back(m.sh.Y(i));
    r.push_back(q);
  }
  // Compared as bits: the same float compares equal in only one way.
  auto bits = [](const std::vector<float>& v) {
    std::vector<std::uint32_t> u(v.size());
    std::memcpy(u.data(), v.data(), v.size() * sizeof(float));
    return u;
  };
  for (std::size_t b = 1; b < r.size(); ++b) {
    const std::string what = std::string(s.name) + ", " + variants[b].name;
    EXPECT_EQ(bits(r[b].kd), bits(r[0].kd)) << what;
    EXPECT_EQ(bits(r[b].hb), bits(r[0].hb)) << what;
    EXPECT_EQ(bits(r[b].th), bits(r[0].th)) << what;
    EXPECT_EQ(bits(r[b].tdif), bits(r[0].tdif)) << what;
    EXPECT_EQ(r[b].reg, r[0].reg) << what;
    EXPECT_EQ(r[b].y, r[0].y) << what;
  }
}

std::vector<const Layout*> batchLayouts() {
  std::vector<const Layout*> v;
  for (const Layout& s : kLayouts) v.push_back(&s);
  for (const Layout& s : kBranchLayouts) v.push_back(&s);
  return v;
}

INSTANTIATE_TEST_SUITE_P(Table, BatchRuns, ::testing::ValuesIn(batchLayouts()),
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
  EXPECT_EQ(mp->scfg.KT0(1), 0.99f);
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
