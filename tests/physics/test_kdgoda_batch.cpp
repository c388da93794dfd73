// The batched diffraction iteration (KDGWK::BATCH lanes at a time, physics/kdgoda_iter.cpp), the
// pass with every skip turned off (KDGWK::NOSKIP) and the pass that checks every replayed walk
// (KDGWK::PLANCHK) give the numbers of the default pass:
// whole 20-day runs of every set-up of the structure table, and of set-ups that reach the
// sweep's rarer branches, once each way, compared bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/driver/structure_layouts.h"

using namespace tvtest;
using namespace tvtest::structures;

namespace {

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

// Three breakwaters apart, the middle one with a groin joined to its first tip: the sweeps of
// the compartments around the outer ones stop at their lines with that groin beyond the stop,
// and the lee of the first takes its neighbours' coefficients. Beside them, breakwaters next to
// both grid ends, whose outer compartments end at the grid's end walls.
RunConfig joinedGroinBetweenBreakwaters() {
  RunConfig c = base("a groin joined to the middle one of three breakwaters");
  breakwater(c, 3, 7, 170.0, 3.0).add("TRANDB", "0.3");
  breakwater(c, 13, 18, kShore + 1.0, 3.0).add("TRANDB", "0.2");
  breakwater(c, 24, 28, 190.0, 3.0).add("TRANDB", "0.1");
  return c.diffGroin(13, kShore + 1.0, 3.0, 0.0);
}
RunConfig breakwatersNextToTheEnds() {
  RunConfig c = base("breakwaters next to both grid ends");
  breakwater(c, 2, 6, 160.0, 3.0).add("TRANDB", "0.3");
  breakwater(c, 14, 17, 180.0, 3.0).add("TRANDB", "0.0");
  return breakwater(c, 26, 30, 160.0, 3.0).add("TRANDB", "0.2");
}

// A coast four times as long, so that the sweeps reach far past the structures' lengths: there
// each pass ends in a run of walls whose gap clamps the coefficient to 1 (into the compartment)
// or 0 (behind the structure), proved as one run. The shoreline waves alongshore, so that a run's
// shoreline bounds are wider than any one wall's; a breakwater near the shoreline puts its tips in
// the surf zone and walls within half a wave length of them, so that the runs end where the
// blend begins; the other two leave a wide and a narrow gap.
constexpr int kWideN = 4 * kN;
std::vector<double> wavyShore() {
  std::vector<double> y(kWideN);
  for (int i = 1; i <= kWideN; ++i) y[i - 1] = kShore + 6.0 * std::sin(0.37 * i) + 0.05 * i;
  return y;
}
RunConfig wideBreakwaters() {
  RunConfig c = base("breakwaters on a long wavy coast");
  c.set("NX", std::to_string(kWideN));
  breakwater(c, 30, 38, kShore + 14.0, 1.0).add("TRANDB", "0.3");
  breakwater(c, 52, 60, 190.0, 3.0).add("TRANDB", "0.2");
  return breakwater(c, 63, 70, 230.0, 3.5).add("TRANDB", "0.1");
}
// One breakwater far out on the long coast under 2 m waves, whose tips break the waves (the tip
// height is held at the breaking limit) and whose iterations take many tries to settle.
RunConfig wideBreakwaterHighWaves() {
  RunConfig c = base("one breakwater on a long coast, high waves");
  c.set("NX", std::to_string(kWideN));
  return breakwater(c, 55, 66, 160.0, 2.0).add("TRANDB", "0.3");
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
    {"JoinedGroinBetweenBreakwaters", joinedGroinBetweenBreakwaters, {}, 1.0, false},
    {"BreakwatersNextToTheEnds", breakwatersNextToTheEnds, {}, 1.0, false},
    {"WideBreakwaters", wideBreakwaters, {}, 1.0, false, wavyShore},
    {"WideBreakwaterHighWaves", wideBreakwaterHighWaves, {}, 2.0, false, wavyShore},
};
// The set-ups whose sweeps must end in runs proved clamped.
bool endsInRuns(const Layout& s) { return std::string(s.name).rfind("Wide", 0) == 0; }

// The diffraction pass gives the same numbers one wall at a time as a batch at a time, with
// every skip of work whose result is not read turned off (kept walks too) as with the skips, and
// with every replayed walk checked against a fresh one as without: after 20 days of
// alternating waves every coefficient stored, attached-end mark, breaking height, direction and
// shoreline position is bit-equal, and so are the shadow regions where they are read (the walls
// that keep a height).
TEST_P(BatchRuns, OneWallAtATimeAndEverySkipOffGiveTheDefaultsNumbers) {
  const Layout& s = *GetParam();
  const std::string waves = alternatingWave(s.waveHeight, 10.0);
  struct Result {
    std::vector<float> kd, hb, th, tdif;
    std::vector<int> reg, mark;
    std::vector<double> y;
  };
  struct Variant {
    const char* name;
    int batch;
    unsigned noskip;
    int planchk;
  };
  const Variant variants[] = {{"default", 0, 0u, 0},
                              {"one wall at a time", 1, 0u, 0},
                              {"every skip off", 0, ~0u, 0},
                              {"kept walks checked on every call", 0, 0u, 1},
                              {"walls left at height 0 by both sides visited", 0, tv::kdSkipZeroWalls, 0},
                              {"far runs proved clamped walked", 0, tv::kdSkipTails, 0}};
  std::vector<Result> r;
  for (const Variant& v : variants) {
    prepare = [&](tv::Model& m) {
      m.kdw.BATCH = v.batch;
      m.kdw.NOSKIP = v.noskip;
      m.kdw.PLANCHK = v.planchk;
    };
    RunConfig cfg = s.config();
    cfg.set("DT", s.dt()).set("WAVEID", "1 10.0 80 waves.dat");
    writeFile("wl.dat", kLevels);
    ASSERT_TRUE(ranToEnd(run(cfg, s.shore ? s.shore() : std::vector<double>(kN, kShore), waves))) << s.name << console;
    expectCompleted();
    const tv::Model& m = *mp;
    // Every replayed walk decides each wall as the fresh walk does.
    EXPECT_EQ(m.kdw.PLANDIFF, 0) << s.name << ", " << v.name;
    if (endsInRuns(s)) {
      if ((v.noskip & tv::kdSkipTails) == 0) EXPECT_GT(m.kdw.TAILW, 0) << s.name << ", " << v.name;
      else EXPECT_EQ(m.kdw.TAILW, 0) << s.name << ", " << v.name;
    }
    Result q;
    const int nw = m.grid.N + 1;
    for (int w = 1; w <= nw; ++w) {
      for (int j = 1; j <= m.ds.NSRC; ++j) q.kd.push_back(m.kdw.KDSRC(w, j));
      q.kd.push_back(m.kdw.KDS1(w));
      q.kd.push_back(m.kdw.KDS2(w));
      q.mark.push_back(m.kdw.KDMARK(w));
      q.hb.push_back(m.wb.HBF(w));
      q.hb.push_back(m.dw.HBD(w));
      q.th.push_back(m.wb.THBF(w));
      const bool read = m.dw.HBD(w) > 0.0f;
      q.tdif.push_back(read ? m.dw.TDIF(w) : 0.0f);
      q.reg.push_back(read ? m.dw.IREGN(w) : 0);
    }
    for (int i = 1; i < nw; ++i) q.y.push_back(m.sh.Y(i));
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
    EXPECT_EQ(r[b].mark, r[0].mark) << what;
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

}  // namespace
