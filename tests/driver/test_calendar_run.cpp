// The calendar over whole runs: a year of hourly steps on a few cells ends on 1 January of the
// next year with its one-year anniversary report, and its rows every 720 h carry the dates of
// 30-day steps from 1 January, worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_fixture.h"

using namespace tvtest;

namespace {

struct CalendarRun : RunFolder {
  CalendarRun() : RunFolder("calendar") {}
};

TEST_F(CalendarRun, HourlyYearEndsOnNewYearWithItsAnniversary) {
  RunConfig cfg("hourly year", "20020101", "720.0");
  cfg.set("SIMDATS", "20010101").set("DT", "1.0").set("NX", "4");
  ASSERT_EQ(run(cfg, std::vector<double>(4, 100.0), "1.0 8.0 10.0\n"), 0) << console;
  expectCompleted();
  EXPECT_EQ(mp->rl.NTS, 8760);
  EXPECT_EQ(mp->clk.NYEARS, 1);
  EXPECT_EQ(mp->clk.IDATE, 20020101);

  // A row every 720 steps carries the date one hour after step 720 k, that is 1 January plus
  // 30 k days; the closing rows carry that of the last step.
  const int every720[] = {20010131, 20010302, 20010401, 20010501, 20010531, 20010630,
                          20010730, 20010829, 20010928, 20011028, 20011127, 20011227};
  const auto rr = rows("slo");
  ASSERT_GE(rr.size(), 13u);
  std::vector<int> dates;
  for (const Row& r : rr) dates.push_back(r.date);
  for (int k = 0; k < 12; ++k) EXPECT_EQ(dates[dates.size() - 13 + k], every720[k]) << k;
  EXPECT_EQ(dates.back(), 20020101);

  // The last step is the anniversary: one report, one year after the start.
  const std::string prt = file("run.out");
  EXPECT_EQ(count(prt, "AFTER   1 YEARS  =    8760 TIME STEPS.  DATE IS 20020101\n"), 2) << prt;
  EXPECT_EQ(count(prt, " YEARS  ="), 2);
  EXPECT_EQ(count(console, "CALCULATED   1 YEARS  =    8760 TIME STEPS.  DATE IS 20020101\n"), 1) << console;
}

}  // namespace
