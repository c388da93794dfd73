// The batched diffraction iteration (KDGWK::BATCH lanes at a time, physics/kdgoda_iter.cpp) gives
// the numbers of one wall at a time: whole 20-day runs of every set-up of the structure table,
// and of set-ups that reach the sweep's rarer branches, once each way, compared bit for bit.
#include <gtest/gtest.h>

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

struct BatchRuns : RunFolderOf<::testing::TestWithParam<const Layout*>> {
  BatchRuns() : RunFolderOf("e2e_batch") {}
};

const Layout kBranchLayouts[] = {
    {"JoinedGroin", joinedGroin, {}, 1.0, false, leeOnTheLine},
    {"ReachedBreakwater", reachedBreakwater, {}, 2.0, false},
    {"TwoBreakwaters", twoBreakwaters, {}, 1.0, false},
};

// The diffraction iteration gives the same numbers one wall at a time as a batch at a time:
// after 20 days of alternating waves every coefficient stored, breaking height, direction,
// shadow region and shoreline position is bit-equal.
TEST_P(BatchRuns, OneWallAtATimeGivesTheBatchesNumbers) {
  const Layout& s = *GetParam();
  const std::string waves = alternatingWave(s.waveHeight, 10.0);
  struct Result {
    std::vector<float> kd, hb, th, tdif;
    std::vector<int> reg;
    std::vector<double> y;
  } r[2];
  const int batches[2] = {1, 0};
  for (int b = 0; b < 2; ++b) {
    prepare = [&](tv::Model& m) { m.kdw.BATCH = batches[b]; };
    RunConfig cfg = s.config();
    cfg.set("DT", s.dt()).set("WAVEID", "1 10.0 80 waves.dat");
    writeFile("wl.dat", kLevels);
    ASSERT_TRUE(ranToEnd(run(cfg, s.shore ? s.shore() : std::vector<double>(kN, kShore), waves))) << s.name << console;
    expectCompleted();
    const tv::Model& m = *mp;
    for (int w = 1; w <= kN + 1; ++w) {
      for (int j = 1; j <= m.ds.NSRC; ++j) r[b].kd.push_back(m.kdw.KDSRC(j, w));
      r[b].kd.push_back(m.kdw.KDS1(w));
      r[b].kd.push_back(m.kdw.KDS2(w));
      r[b].hb.push_back(m.wb.HBF(w));
      r[b].hb.push_back(m.dw.HBD(w));
      r[b].th.push_back(m.wb.THBF(w));
      r[b].tdif.push_back(m.dw.TDIF(w));
      r[b].reg.push_back(m.dw.IREGN(w));
    }
    for (int i = 1; i <= kN; ++i) r[b].y.push_back(m.sh.Y(i));
  }
  // Compared as bits: the same float compares equal in only one way.
  auto bits = [](const std::vector<float>& v) {
    std::vector<std::uint32_t> u(v.size());
    std::memcpy(u.data(), v.data(), v.size() * sizeof(float));
    return u;
  };
  EXPECT_EQ(bits(r[0].kd), bits(r[1].kd)) << s.name;
  EXPECT_EQ(bits(r[0].hb), bits(r[1].hb)) << s.name;
  EXPECT_EQ(bits(r[0].th), bits(r[1].th)) << s.name;
  EXPECT_EQ(bits(r[0].tdif), bits(r[1].tdif)) << s.name;
  EXPECT_EQ(r[0].reg, r[1].reg) << s.name;
  EXPECT_EQ(r[0].y, r[1].y) << s.name;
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
