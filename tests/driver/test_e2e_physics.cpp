// Acceptance runs of whole small generated cases through runProgram, each in a fresh temporary
// folder: normal waves on a straight beach, a beach and its mirror image, the sand balance of a
// pinned beach, the length of a run with its reports, calm steps and waves from behind, beach
// fills, and a run whose time step halves and later doubles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "run_fixture.h"

using namespace tvtest;

namespace {

// The acceptance case: ten days, a result row a day.
struct Config : RunConfig {
  Config() : RunConfig("acceptance case", "20000111", "24.0") {}
};

// Active profile height of every case: DCLOS 8 m + BERMHT 1 m.
constexpr double kHeight = 9.0;
// Seconds in the year of the annualised transport rates.
constexpr double kYear = 31557600.0;

struct E2ERun : RunFolder {
  E2ERun() : RunFolder("e2e") {}
};

std::vector<double> flat(int n, double y) { return std::vector<double>(n, y); }

// ---------------------------------------------------------------------------------------------
// 1. Waves of normal incidence on a straight beach move nothing.

TEST_F(E2ERun, NormalWavesOnStraightBeachMoveNothing) {
  // 10 days of 6-hour steps, a straight beach 100 m from the baseline, waves straight on.
  ASSERT_EQ(run(Config(), flat(20, 100.0), "1.2 8.0 0.0\n"), 0);
  expectCompleted();
  const tv::Model& m = *mp;
  ASSERT_EQ(m.clk.ITS, 40);
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(m.sh.Y(i), m.sh.YINIT(i)) << "cell " << i;
  for (int i = 1; i <= 21; ++i) {
    EXPECT_EQ(m.tr.QNET(i), 0.0f) << "wall " << i;
    EXPECT_EQ(m.acc.RUNNET(i), 0.0f) << "wall " << i;
    EXPECT_EQ(m.acc.RUNLEFT(i), 0.0f) << "wall " << i;
    EXPECT_EQ(m.acc.RUNRIGHT(i), 0.0f) << "wall " << i;
  }
  // first row, then one row a day (NSAVE = 4)
  const auto slo = rows("slo");
  ASSERT_EQ(slo.size(), 11u);
  for (const Row& r : slo) {
    ASSERT_EQ(r.text.size(), 20u);
    for (const auto& t : r.text) EXPECT_EQ(t, "        100.00") << r.date;
  }
  for (const std::string sfx : {"qtr", "vcc", "vcx"}) {
    for (const Row& r : rows(sfx))
      for (double v : r.v) EXPECT_EQ(v, 0.0) << sfx << " " << r.date;
  }
  for (const std::string sfx : {"mqn", "mql", "mqr"}) {
    const auto mq = rows(sfx);
    ASSERT_FALSE(mq.empty()) << sfx;
    for (double v : mq.back().v) EXPECT_EQ(v, 0.0) << sfx;
  }
}

// ---------------------------------------------------------------------------------------------
// 2. A beach and its mirror image under mirrored waves give mirrored shorelines.
//
// The waves come from one side at every wall, so the transport runs one way along the whole
// beach: rightward in the case, leftward in its mirror. The program treats both directions
// alike, so the two runs agree to the last printed digit and the final shorelines to the bit.

TEST_F(E2ERun, MirrorImageGivesMirroredShoreline) {
  const int n = 24;
  std::vector<double> y(n), ym(n);
  for (int i = 0; i < n; ++i) {
    const double c = (i + 1 - 7.0) / 3.0;
    y[i] = 100.0 + 25.0 * std::exp(-c * c) + 0.4 * (i + 1);  // a bump near the left end on a slope
  }
  for (int i = 0; i < n; ++i) ym[i] = y[n - 1 - i];
  Config cfg;
  cfg.set("NX", std::to_string(n)).set("SIMDATE", "20000301").set("DTSAVE", "240.0");
  ASSERT_EQ(run(cfg, y, "1.0 8.0 15.0\n", "a"), 0);
  expectCompleted();
  std::vector<double> yEnd(n + 1), y0(n + 1);
  for (int i = 1; i <= n; ++i) {
    yEnd[i] = mp->sh.Y(i) + mp->sh.YR(i);
    y0[i] = mp->sh.YINIT(i);
  }
  ASSERT_EQ(run(cfg, ym, "1.0 8.0 -15.0\n", "b"), 0);
  expectCompleted();

  // The beach did change, and its transport ran rightward at walls 3..N-1 on every save row.
  double moved = 0.0;
  for (int i = 1; i <= n; ++i) moved = std::max(moved, std::fabs(yEnd[i] - y0[i]));
  EXPECT_GT(moved, 1.0);
  const auto qa = rows("qtr", "a");
  for (std::size_t r = 1; r < qa.size(); ++r)
    for (int w = 3; w <= n - 1; ++w) EXPECT_GT(qa[r].v[w - 1], 1.0e-6 * kYear) << "wall " << w;

  const auto sa = rows("slo", "a"), sb = rows("slo", "b");
  ASSERT_EQ(sa.size(), 7u);  // first row and one every 10 days of 60
  ASSERT_EQ(sb.size(), sa.size());
  for (std::size_t r = 0; r < sa.size(); ++r) {
    EXPECT_EQ(sa[r].date, sb[r].date);
    ASSERT_EQ(sa[r].text.size(), static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i)
      EXPECT_EQ(sa[r].text[i - 1], sb[r].text[n - i]) << "row " << r << " cell " << i;
  }
  // the final shoreline (after the last step) agrees to the bit
  for (int i = 1; i <= n; ++i) EXPECT_EQ(mp->sh.Y(n + 1 - i) + mp->sh.YR(n + 1 - i), yEnd[i]) << i;
}

// ---------------------------------------------------------------------------------------------
// 3. With pinned boundaries the change of sand volume is the net transport through the two end
//    walls: sum over cells of DX (Y - YINIT) (DCLOS + BERMHT) = 3600 DT sum over steps of
//    (Q(1) - Q(N+1)).

TEST_F(E2ERun, PinnedBeachVolumeChangeEqualsNetTransportThroughEndWalls) {
  // A beach turned toward the waves at its left end and straight at its right end, so that the
  // transport through the two end walls differs; one save row per step.
  const int n = 20;
  std::vector<double> y(n);
  for (int i = 0; i < n; ++i) y[i] = i < 8 ? 100.0 + 10.0 * (i + 1) : 180.0 + 0.5 * (i - 7);
  Config cfg;
  cfg.set("DTSAVE", "6.0").set("SIMDATE", "20000131");
  ASSERT_EQ(run(cfg, y, "1.0 8.0 12.0\n"), 0);
  expectCompleted();
  const tv::Model& m = *mp;
  const int nts = 120;  // 30 days of 4 steps
  ASSERT_EQ(m.clk.ITS, nts);

  // From the result files: the net rate at the end walls on every step, the cell volumes at the
  // end.
  const auto qtr = rows("qtr");
  const auto vcc = rows("vcc");
  ASSERT_EQ(qtr.size(), static_cast<std::size_t>(nts + 1));
  ASSERT_EQ(vcc.size(), static_cast<std::size_t>(nts + 1));
  double net = 0.0, gross = 0.0;
  for (int k = 1; k <= nts; ++k) {
    const double q1 = qtr[k].v[0] / kYear, qn1 = qtr[k].v[n] / kYear;  // m3/s
    net += 3600.0 * 6.0 * (q1 - qn1);
    gross += 3600.0 * 6.0 * (std::fabs(q1) + std::fabs(qn1));
  }
  double dv = 0.0;
  for (double v : vcc.back().v) dv += v;
  ASSERT_GT(std::fabs(net), 0.1 * gross);  // the two end walls carry clearly different transport
  EXPECT_NEAR(dv, net, 2.0e-5 * gross + 0.005 * n) << "volume change " << dv << ", net inflow " << net;

  // The same balance on the model after the run, from the final shoreline and the run totals.
  double area = 0.0;
  for (int i = 1; i <= n; ++i) area += static_cast<double>(m.grid.DX(i)) * (m.sh.Y(i) - m.sh.YINIT(i));
  const double runNet = static_cast<double>(m.acc.RUNNET(1)) - static_cast<double>(m.acc.RUNNET(n + 1));
  EXPECT_NEAR(area * kHeight, runNet, 1.0e-5 * gross);
  EXPECT_NEAR(area * kHeight, net, 2.0e-5 * gross);
}

// ---------------------------------------------------------------------------------------------
// 4a. A straight beach under constant oblique waves: the run ends after its NTS steps with the
//     anniversary report, the last-step line and the closing rows, and the beach stays straight.

TEST_F(E2ERun, StraightBeachRunReachesItsLastStep) {
  // 1 January 2001 to 1 February 2002: 365 + 31 = 396 days of one-day steps.
  Config cfg;
  cfg.set("SIMDATS", "20010101").set("SIMDATE", "20020201").set("DT", "24.0").set("DTSAVE", "720.0");
  ASSERT_EQ(run(cfg, flat(20, 100.0), "1.0 8.0 10.0\n"), 0);
  expectCompleted();
  const tv::Model& m = *mp;
  EXPECT_EQ(m.rl.NTS, 396);
  EXPECT_EQ(m.clk.ITS, 396);
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(m.sh.Y(i), m.sh.YINIT(i)) << i;
  // uniform transport at every wall, walls 1 and N+1 pinned to their neighbours
  EXPECT_NE(m.tr.QNET(1), 0.0f);
  for (int i = 2; i <= 21; ++i) EXPECT_EQ(m.tr.QNET(i), m.tr.QNET(1)) << i;

  const std::string prt = file("run.out");
  // Step 1 has IDATE 20010102 and INXDATE 20010103; step 365 reaches 1 January 2002 (the
  // anniversary, dated one step later), step 396 is the last.
  EXPECT_EQ(count(prt, "SHORELINE CHANGE "), 2);
  EXPECT_NE(prt.find(" AFTER   1 YEARS  =     365 TIME STEPS.  DATE IS 20020102\n"), std::string::npos);
  EXPECT_NE(prt.find(" AFTER   1 YEARS  =     396 TIME STEPS.  DATE IS 20020202\n"), std::string::npos);
  EXPECT_NE(prt.find("\n OUTPUT LAST TIMESTEP NO.     396 DATE IS 20020202\n"), std::string::npos);
  EXPECT_NE(console.find("\n CALCULATED   1 YEARS  =     365 TIME STEPS.  DATE IS 20020102\n"), std::string::npos);
  EXPECT_NE(console.find("\n CALCULATED   1 YEARS  =     396 TIME STEPS.  DATE IS 20020202\n"), std::string::npos);

  // Rows: the first (dated INXDATE of step 1), steps 30, 60, ..., 390, and the closing row of
  // step 396, which is no save step.
  const auto slo = rows("slo");
  ASSERT_EQ(slo.size(), 15u);
  EXPECT_EQ(slo.front().date, 20010103);
  EXPECT_EQ(slo[1].date, 20010201);  // step 30: IDATE 20010131, one day later
  EXPECT_EQ(slo.back().date, 20020202);
  for (const Row& r : slo)
    for (const auto& t : r.text) EXPECT_EQ(t, "        100.00");
  for (const std::string sfx : {"qtr", "off", "vcc", "vcx"}) {
    const auto rr = rows(sfx);
    EXPECT_EQ(rr.size(), 15u) << sfx;
    if (!rr.empty()) {
      EXPECT_EQ(rr.back().date, 20020202) << sfx;
    }
  }
  // mean-annual files: the anniversary row, the last-step report row, the closing mean row
  for (const std::string sfx : {"mqn", "mql", "mqr"}) {
    const auto rr = rows(sfx);
    ASSERT_EQ(rr.size(), 3u) << sfx;
    EXPECT_EQ(rr[0].date, 20020102) << sfx;
    EXPECT_EQ(rr[1].date, 20020202) << sfx;
    EXPECT_EQ(rr[2].date, 20020202) << sfx;
  }
  // the net volumes of the two report periods cover 365 and 31 steps of the same transport
  const auto mqn = rows("mqn");
  const double q = m.tr.QNET(5);
  EXPECT_NEAR(mqn[0].v[4], 365.0 * 86400.0 * q, 1.0 + 1.0e-4 * std::fabs(mqn[0].v[4]));
  EXPECT_NEAR(mqn[1].v[4], 31.0 * 86400.0 * q, 1.0 + 1.0e-4 * std::fabs(mqn[1].v[4]));
  // mean annual rate: the run total over NTS steps times the 365.25 steps of a year
  EXPECT_NEAR(mqn[2].v[4], 396.0 * 86400.0 * q / 396.0 * 365.25, 1.0 + 1.0e-4 * std::fabs(mqn[2].v[4]));
}

// ---------------------------------------------------------------------------------------------
// 4b. Calm records and waves from behind in a dated wave file. A calm step moves the shoreline
//     only by the source/sink rates and the boundary movement; a step whose wave comes from
//     behind the last wall (90 degrees or more, -90 or less) moves nothing at all.

TEST_F(E2ERun, CalmStepsAndWavesFromBehind) {
  // One-day steps reading one record each: waves, waves, two calm records (a height below
  // 0.1 and a zero record), waves from 90 and from -90 degrees, waves again.
  const std::string waves =
      "20000101 0000 1.0 8.0 10.0\n"
      "20000102 0000 1.0 8.0 10.0\n"
      "20000103 0000 0.05 8.0 10.0\n"
      "20000104 0000 0.0 0.0 0.0\n"
      "20000105 0000 1.0 8.0 90.0\n"
      "20000106 0000 1.0 8.0 -90.0\n"
      "20000107 0000 1.0 8.0 10.0\n";
  std::vector<double> y(20);
  for (int i = 0; i < 20; ++i) y[i] = 100.0 + 2.0 * std::fabs(i - 9.5);  // a V-shaped bay
  Config cfg;
  cfg.set("SIMDATE", "20000108").set("DT", "24.0").set("DTSAVE", "24.0");
  cfg.set("WAVEID", "1 10.0 7 waves.dat");
  // A moving left boundary gaining 2 m a step, a fixed right one.
  cfg.set("LBCTYPE", "3").set("LMOVY", "2.0").set("LMOVPER", "3");
  // A bypassing operation placing 900 m3 an hour on cells 5 to 7 for the whole run: 3 m3 an
  // hour per metre, so 3 x 24 / 9 = 8 m of shoreline a day.
  cfg.set("BPDATS", "20000101").set("BPDATE", "20000201").set("IBPS", "5").set("IBPE", "7").set("QBP", "900.0");
  ASSERT_EQ(run(cfg, y, waves), 0);
  expectCompleted();
  ASSERT_EQ(mp->clk.ITS, 7);

  // vcc: the first row, then the volume change after each step 1..7.
  const auto vcc = rows("vcc");
  ASSERT_EQ(vcc.size(), 8u);
  auto change = [&](int step, int cell) { return vcc[step].v[cell - 1] - vcc[step - 1].v[cell - 1]; };
  const double tol = 0.015;  // two printed values of two decimals
  for (int step : {3, 4}) {  // calm
    for (int i = 1; i <= 20; ++i) {
      const double expect = (i >= 5 && i <= 7) ? 8.0 * 100.0 * kHeight : (i == 1 ? 2.0 * 100.0 * kHeight : 0.0);
      EXPECT_NEAR(change(step, i), expect, tol) << "calm step " << step << " cell " << i;
    }
  }
  for (int step : {5, 6}) {  // waves from behind: skipped
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(vcc[step].text[i - 1], vcc[step - 1].text[i - 1]) << step << " " << i;
  }
  // the steps with waves do move the bay (the transport reshapes it beyond the placements)
  double moved = 0.0;
  for (int i = 10; i <= 12; ++i) moved += std::fabs(change(2, i));
  EXPECT_GT(moved, 1.0);
  // the net-rate file keeps the rate of the last step with waves through the calm and skipped ones
  const auto qtr = rows("qtr");
  ASSERT_EQ(qtr.size(), 8u);
  for (int step : {3, 4, 5, 6}) EXPECT_EQ(qtr[step].text, qtr[2].text) << step;
  EXPECT_NE(qtr[7].text, qtr[2].text);
}

// ---------------------------------------------------------------------------------------------
// 4c. Beach fills place their whole volume: DX x total advance x (DCLOS + BERMHT) per cell,
//     whether scheduled by dates (the days from start to end) or by step numbers (applied on the
//     steps from the start up to the one before the end).

struct FillCase {
  const char* name;
  const char* start;
  const char* end;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class E2EFill : public E2ERun, public ::testing::WithParamInterface<FillCase> {};

TEST_P(E2EFill, FillPlacesItsWholeVolume) {
  const FillCase& c = GetParam();
  // Calm waves all through the run: the fill is the only thing that moves the beach. Ten
  // metres on cells 18 to 22 of 100 m with a 9 m active height: 9000 m3 per cell.
  Config cfg;
  cfg.set("NX", "40").set("SIMDATE", "20000111");
  cfg.set("BFDATS", c.start).set("BFDATE", c.end).set("IBFS", "18").set("IBFE", "22").set("YADD", "10.0");
  ASSERT_EQ(run(cfg, flat(40, 100.0), "0.0 8.0 0.0\n"), 0);
  expectCompleted();
  const tv::Model& m = *mp;
  const double perCell = 100.0 * 10.0 * kHeight;
  for (int j = 18; j <= 22; ++j) EXPECT_NEAR(m.acc.VFILL(j), perCell, 1.0e-4 * perCell) << j;

  // One row a day; the fill runs over three days (dates: 3 to 6 January, steps 9 to 20) and is
  // whole from the row of 6 January on.
  const auto vcc = rows("vcc");
  ASSERT_EQ(vcc.size(), 11u);
  for (std::size_t r = 5; r < vcc.size(); ++r) {
    for (int i = 1; i <= 40; ++i) {
      const bool filled = i >= 18 && i <= 22;
      EXPECT_EQ(vcc[r].text[i - 1], filled ? "       9000.00" : "          0.00") << vcc[r].date << " cell " << i;
    }
  }
  // the rows before show the fill under way: a part of its volume, the same in every filled cell
  const double part = vcc[3].v[17];
  EXPECT_GT(part, 0.0);
  EXPECT_LT(part, perCell);
  for (int i = 18; i <= 22; ++i) EXPECT_EQ(vcc[3].text[i - 1], vcc[3].text[17]);
  // the shoreline rows show the 10 m advance
  const auto slo = rows("slo");
  ASSERT_FALSE(slo.empty());
  for (int i = 1; i <= 40; ++i)
    EXPECT_EQ(slo.back().text[i - 1], (i >= 18 && i <= 22) ? "        110.00" : "        100.00") << i;
}

INSTANTIATE_TEST_SUITE_P(Schedules, E2EFill,
                         ::testing::Values(FillCase{"Dates", "20000103", "20000106"},
                                           FillCase{"Steps", "9", "21"}),
                         [](const auto& info) { return std::string(info.param.name); });


// ---------------------------------------------------------------------------------------------
// 5. A run whose DT halves and later doubles (DTADAPT = 1) still covers its whole duration, with
//    its closing rows and reports on the last step.
//
// Ten days from 1 January 2000 with DT = 6 h and a dated wave record every 6 hours on a straight
// beach (the transport is uniform and constant while a wave condition lasts, and the beach stays
// straight). The first records carry waves high enough for the stability parameter to exceed
// 0.5 at 6 h but not at 3 h: DT halves on step 1. The later records are low waves; once
// NSTABDTMIN days of stable 3-hour steps have passed, DT doubles back to 6 h (DTMAX = DT).
// Whichever step the doubling falls on, the run must end at 11 January 00:00 after 240 hours,
// as step NTS = 40 of 6 hours.

struct AdaptCase {
  const char* name;
  int bigRecords;        // records (of 6 hours) with the high waves
  const char* stabDays;  // NSTABDTMIN
  double hours;          // hours the run covers: 240, or half a new step more when the
                         // doubled step does not end on the 6-hour grid
};

void PrintTo(const AdaptCase& c, std::ostream* os) { *os << c.name; }

class E2EAdapt : public E2ERun, public ::testing::WithParamInterface<AdaptCase> {};

TEST_P(E2EAdapt, HalvedAndDoubledStepCoversTheWholeRun) {
  const AdaptCase& c = GetParam();
  std::string waves;
  char buf[64];
  for (int r = 0; r < 40; ++r) {
    const int hour = 6 * r;
    std::snprintf(buf, sizeof buf, "200001%02d %02d00 %s 8.0 10.0\n", 1 + hour / 24, hour % 24,
                  r < c.bigRecords ? "2.0" : "0.5");
    waves += buf;
  }
  Config cfg;
  cfg.set("DX", "50.0").set("WAVEID", "1 10.0 40 waves.dat");
  cfg.set("DTADAPT", "1").set("NSTABDTMIN", c.stabDays);
  ASSERT_EQ(run(cfg, flat(20, 100.0), waves), 0);
  expectCompleted();
  const tv::Model& m = *mp;
  const std::string prt = file("run.out");

  // DT went down to 3 h and back to 6 h.
  EXPECT_EQ(count(prt, "..NEW DT =    3.000000"), 1) << prt;
  EXPECT_EQ(count(prt, "Commence adaptive time-step (DT) increase"), 1);
  EXPECT_EQ(count(prt, "..NEW DT =    6.000000"), 1);
  EXPECT_EQ(m.cfg.DT, 6.0f);

  // The run covered its 240 hours (never fewer) and its calendar stands at 11 January.
  EXPECT_EQ(m.rl.NTS, 40);
  EXPECT_EQ(m.clk.ITS, 40);
  EXPECT_FLOAT_EQ(m.clk.THOURS, static_cast<float>(c.hours));
  EXPECT_EQ(m.rl.IMONTH, 1);
  EXPECT_FLOAT_EQ(m.rl.DAY, static_cast<float>(1.0 + c.hours / 24.0));

  // Reports and closing rows of the last step.
  EXPECT_NE(prt.find(" AFTER   0 YEARS  =      40 TIME STEPS.  DATE IS 20000111\n"), std::string::npos);
  EXPECT_NE(prt.find("\n OUTPUT LAST TIMESTEP NO.      40 DATE IS 20000111\n"), std::string::npos);
  for (const std::string sfx : {"mqn", "mql", "mqr"}) {
    const auto rr = rows(sfx);
    ASSERT_EQ(rr.size(), 2u) << sfx;
    EXPECT_EQ(rr[0].date, 20000111) << sfx;
    EXPECT_EQ(rr[1].date, 20000111) << sfx;
  }
  // one shoreline row a day whatever DT was: the first row, then 2 to 11 January
  const auto slo = rows("slo");
  ASSERT_EQ(slo.size(), 11u);
  EXPECT_EQ(slo[0].date, 20000101);
  for (int d = 1; d <= 10; ++d) EXPECT_EQ(slo[d].date, 20000101 + d) << d;

  // The net volume of the run at a wall: every hour of the run carried its wave's transport,
  // 6 x bigRecords hours of the high waves and the rest of the run's hours of the low ones. The
  // two rates are the annualised rates of the net-rate file (day 1 row: high waves; last row:
  // low waves).
  const auto qtr = rows("qtr");
  ASSERT_EQ(qtr.size(), 11u);
  const double qBig = qtr[1].v[4] / kYear, qSmall = qtr.back().v[4] / kYear;
  ASSERT_GT(qBig, 2.0 * qSmall);
  const double hoursBig = 6.0 * c.bigRecords;
  const double expectVol = 3600.0 * (hoursBig * qBig + (c.hours - hoursBig) * qSmall);
  const auto mqn = rows("mqn");
  EXPECT_NEAR(mqn[0].v[4], expectVol, 1.0 + 1.0e-4 * expectVol);  // period volume of the last report
  EXPECT_NEAR(m.acc.RUNNET(5), expectVol, 1.0 + 1.0e-4 * expectVol);
}

INSTANTIATE_TEST_SUITE_P(Doubling, E2EAdapt,
                         ::testing::Values(
                             // doubling on a step that ends at a whole 6-hour time (hour 60)
                             AdaptCase{"OnTheSixHourGrid", 8, "0.625", 240.0},
                             // doubling on a step that ends 3 hours off it (hour 78 becomes 81)
                             AdaptCase{"OffTheSixHourGrid", 11, "0.5", 243.0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
