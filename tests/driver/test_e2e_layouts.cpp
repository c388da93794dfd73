// Random mixed layouts of groins, breakwaters, seawalls, fills, bypassing and an inlet (the
// generator of bench/layouts), each run with its mirror image: every printed value must match
// the mirrored value to its last printed digit (one unit at most), and the budget report of
// each run must close within 1e-5 of the gross transport. A check of the comparison itself
// first: it must see a value moved by one unit, a value moved by more, and sand that the budget
// does not account for.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/layout_check.h"
#include "bench/layout_gen.h"
#include "tests/driver/run_fixture.h"

namespace {

namespace fs = std::filesystem;

struct Layouts : ::testing::TestWithParam<int> {
  std::string dir;
  void SetUp() override { dir = tvtest::freshDir("layouts"); }
  void TearDown() override {
    if (!HasFailure() && std::getenv("TV_E2E_KEEP") == nullptr) fs::remove_all(dir);
  }
  // Writes the files of `run` into dir/sub and runs them there, the console into console.txt.
  void run(const layouts::RunFiles& files, const std::string& sub) {
    const fs::path where = fs::path(dir) / sub;
    fs::create_directories(where);
    for (const auto& f : files.files) tvtest::writeFile((where / f.first).string(), f.second);
    auto m = std::make_unique<tv::Model>();
    std::string console;
    const int rc = tvtest::runInFolder(*m, where.string(), console);
    m.reset();  // closes the files
    tvtest::writeFile((where / "console.txt").string(), console);
    EXPECT_EQ(rc, 0) << sub << ": " << console;
  }
  layouts::CheckResult runBoth(int seed, layouts::LayoutCase& c, const std::string& without = "") {
    c = layouts::generate(static_cast<unsigned>(seed), without);
    run(c.run, "a");
    run(c.mirror, "b");
    return layouts::check(dir + "/a", dir + "/b", c.nx, c.days);
  }
};

TEST_P(Layouts, MirrorImageAndBudget) {
  layouts::LayoutCase c;
  const layouts::CheckResult r = runBoth(GetParam(), c);
  SCOPED_TRACE(c.summary);
  ASSERT_TRUE(r.ok) << r.where;
  EXPECT_GT(r.values, 1000);
  EXPECT_EQ(r.beyondUnit, 0) << r.differing << " values differ, the worst by " << r.worstRelative
                             << " of the response\n" << r.where;
  EXPECT_LE(r.imbalance[0], 1e-5) << r.budgetWhere;
  EXPECT_LE(r.imbalance[1], 1e-5) << r.budgetWhere;
}

// Seeds whose layouts hold: groins of every kind, breakwaters, seawalls, fills, excavations,
// bypassing, inlets with dredging, variable spacing, two wave stations with the K2 term, IREG 0
// and 3, pinned, groin and moving boundaries.
INSTANTIATE_TEST_SUITE_P(Seeds, Layouts,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 8, 12, 18, 23, 27, 32, 33, 34, 42, 45, 47, 53, 55, 65, 73,
                                           77, 87, 96, 108, 110, 113, 123, 127, 135, 144, 161, 172, 174, 176,
                                           191,
                                           // a moving lateral boundary; a seawall beside an inlet;
                                           // bypassing and an inlet; an excavation over cells held
                                           // by a seawall; bypassing onto seawall cells in a lee
                                           10, 24, 31, 49, 16, 22, 175, 107, 125, 166, 159,
                                           // breakwaters beside a grid end; a sloped seawall on
                                           // cells of unequal width
                                           15, 19, 29,
                                           // a seawall cell beside a lee left behind its line;
                                           // a diffracting groin beside a passed breakwater
                                           133, 180,
                                           // an inlet on cells of unequal width
                                           17, 71, 124, 169,
                                           // two wave stations on cells of unequal width; a
                                           // sloped seawall reached on unequal cells
                                           21, 40, 48, 290,
                                           // breakwaters and diffracting groins on cells of
                                           // unequal width, transport rates of six digits
                                           975,
                                           // a seawall-held cell beside a wall without transport;
                                           // a moving boundary over thousands of steps; a removal
                                           // from a held cell that sand reaches from both sides;
                                           // a seawall cell lying behind its line; a beach cell
                                           // between a seawall and an inlet edge
                                           13, 164, 389, 433, 514, 386,
                                           // a breakwater tip on a diffracting groin's wall that
                                           // the walk from the lee's other tip stops at
                                           102, 602, 762,
                                           // breakwaters with an open compartment between them on
                                           // cells of unequal width; with bypassing as well; with an
                                           // inlet among them
                                           548, 814, 866, 62, 109,
                                           // a diffracting groin joined to a lee's tip between
                                           // two other lees, with the K2 term
                                           808,
                                           // dredging that empties an inlet's attachment bar, so
                                           // that the beach cell beside the inlet moves less than
                                           // 1.0E-4 m
                                           1270,
                                           // a permeable diffracting groin whose compartment
                                           // reaches over a passed lee on its other side; a lee
                                           // cell past its line fed from both sides
                                           1696,
                                           // a seawall holding cells for months beside an inlet,
                                           // with fills and bypassing: the sand a held cell is
                                           // given to stand on its seawall
                                           2398, 3399),
                         [](const ::testing::TestParamInfo<int>& p) { return "seed" + std::to_string(p.param); });

// A diffracting groin joined to the first tip of a lee (mirrored: the second tip), with a second
// lee beyond it and open stretches on either side of that one, reduced to its diffracting
// groins, breakwaters and the K2 term: both open stretches reach the groin past the first lee's
// line, the one next to the lee gives it its full height, and the lee takes the complement of
// the coefficient that one stores there, whichever end the compartments are numbered from.
TEST_F(Layouts, GroinOnATipReachedFromBeyondAnotherLee) {
  layouts::LayoutCase c = layouts::generate(808, "groins,seawalls,fills,bypassing,inlet,dredging,spacing,stations,"
                                                 "boundaries,ireg");
  run(c.run, "a");
  run(c.mirror, "b");
  const layouts::CheckResult r = layouts::check(dir + "/a", dir + "/b", c.nx, c.days);
  SCOPED_TRACE(c.summary);
  ASSERT_TRUE(r.ok) << r.where;
  EXPECT_EQ(r.differing, 0) << r.where;
}

// The comparison sees what it is for: a shoreline value of the mirror moved by one unit of its
// last digit, one moved by ten, and a budget cell that gained 100 m3 more than its sources.
struct LayoutCheck : Layouts {};

TEST_F(LayoutCheck, SeesADigitAValueAndLostSand) {
  layouts::LayoutCase c;
  const layouts::CheckResult clean = runBoth(2, c);
  ASSERT_TRUE(clean.ok && clean.differing == 0) << clean.where;
  const std::string slo = dir + "/b/run.slo", out = dir + "/b/run.out";
  const std::string sloText = tvtest::readFile(slo), outText = tvtest::readFile(out);
  // The last field of the second row: "  ddd.dd" + 0.01, then + 0.10.
  const std::size_t rowEnd = sloText.find('\n', sloText.find('\n') + 1);
  for (const double step : {0.01, 0.10}) {
    std::string t = sloText;
    const double v = std::stod(t.substr(rowEnd - 14, 14)) + step;
    char b[16];
    std::snprintf(b, sizeof b, "%14.2f", v);
    t.replace(rowEnd - 14, 14, b);
    tvtest::writeFile(slo, t);
    const layouts::CheckResult r = layouts::check(dir + "/a", dir + "/b", c.nx, c.days);
    EXPECT_EQ(r.differing, 1) << step;
    EXPECT_EQ(r.beyondUnit, step < 0.05 ? 0 : 1) << step;
  }
  tvtest::writeFile(slo, sloText);
  // One budget cell over the whole grid: its volume change moved by 100 m3.
  const std::string label = "     VOLUME CHANGE (M3):             ";
  std::string t = outText;
  const std::size_t at = t.find(label);
  ASSERT_NE(at, std::string::npos);
  const std::size_t end = t.find('\n', at);
  const double dv = std::stod(t.substr(at + label.size(), end - at - label.size()));
  t.replace(at + label.size(), end - at - label.size(), std::to_string(dv + 100.0));
  tvtest::writeFile(out, t);
  const layouts::CheckResult r = layouts::check(dir + "/a", dir + "/b", c.nx, c.days);
  EXPECT_LE(r.imbalance[0], 1e-5);
  EXPECT_GT(r.imbalance[1], 1e-5) << r.budgetWhere;
}

// Layout 535 without its lateral boundaries: the sand passing the second tip of a lee whose line
// slopes from 265 m to 125 m leaves on its far side and is spread over the beach toward the
// lee beyond, where the lees are treated from the left: it stops before the next lee's cells,
// so that what that lee receives does not depend on which of the two is treated first.
TEST_F(LayoutCheck, SandSpreadPastALeeStopsBeforeTheNextLee) {
  layouts::LayoutCase c;
  const layouts::CheckResult r = runBoth(535, c, "boundaries");
  ASSERT_TRUE(r.ok) << r.where;
  EXPECT_EQ(r.beyondUnit, 0) << r.differing << " values differ, the worst by " << r.worstRelative
                             << " of the response\n" << r.where;
}

}  // namespace
