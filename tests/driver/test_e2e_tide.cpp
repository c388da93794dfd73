// Whole small runs with tidal currents through runProgram, each in a fresh temporary folder:
// a uniform current that changes from record to record drives a transport that follows it and
// moves no sand on a straight beach; a current that grows along the grid erodes the cells it
// accelerates through; a water-level file alone is opened and not read; a tidal-current file
// whose interval is longer than the time step ends the run before the loop.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "run_fixture.h"

using namespace tvtest;

namespace {

struct E2ETide : RunFolder {
  E2ETide() : RunFolder("tide") {}
  // A metre run of 20 cells of 100 m, 6-hour steps with a result row at every step, waves
  // straight onto a flat beach 100 m out, and the extra configuration lines.
  int run(const std::string& extra, const std::string& simdate = "20000103") {
    const RunConfig cfg("tidal currents", simdate, "6.0");
    return RunFolder::run(cfg.text() + extra, std::vector<double>(20, 100.0), "1.2 8.0 0.0\n");
  }
  // The transport of the formula for a current v at wall i under the step's final breaking
  // wave, on a straight beach under normal waves (a = 0, no gradient term):
  // Q = sqrt(1.416 / (GAMMA GRAV)) HBF^1.5 CGBF (4/2.7) ALPHA1 v.
  double tideQ(int i, double v) const {
    const tv::Model& m = *mp;
    const double s = std::sqrt(1.416 / (0.78 * 9.806));
    return s * std::pow(double(m.wb.HBF(i)), 1.5) * m.wb.CGBF(i) * (4.0 / 2.7) * m.tr.ALPHA1(i) * v;
  }
};

TEST_F(E2ETide, UniformCurrentFollowsItsRecordsAndMovesNoSand) {
  // Records every 6 hours of 0.2, -0.2 and 0.4 m/s, halved by KTIDE: the eight steps of two days
  // take records 1, 2, 3, 1, 2, 3, 1, 2.
  writeFile("tide.dat", "20000101 0000 0.2\n20000101 0600 -0.2\n20000101 1200 0.4\n");
  ASSERT_EQ(run("TIDEFILE: 5 3 tide.dat\nKTIDE: 0.5\n"), 0) << console;
  EXPECT_NE(console.find(rec("Opening Tidal Current Input File: tide.dat")), std::string::npos) << console;
  EXPECT_NE(console.find(rec("Reading TIDEFILE: tide.dat")), std::string::npos) << console;
  EXPECT_NE(console.find(rec("Model run completed")), std::string::npos) << console;
  EXPECT_EQ(console.find("ERROR"), std::string::npos) << console;
  const tv::Model& m = *mp;
  ASSERT_EQ(m.clk.ITS, 8);
  EXPECT_EQ(m.tc.NDTTIDE, 1);
  EXPECT_EQ(m.tc.ITIDREC, 3);  // record 2 was taken last
  for (int i = 1; i <= 21; ++i) EXPECT_EQ(m.tc.VTIDE(i, 0), -0.1f) << i;

  // The last step's transport is the formula's with the current -0.1 m/s, the same at every
  // wall: the pinned ends copy their neighbours, so the shoreline does not move.
  for (int i = 2; i <= 20; ++i) EXPECT_NEAR(m.tr.QNET(i), tideQ(i, -0.1), 1e-5 * std::fabs(tideQ(i, -0.1))) << i;
  EXPECT_LT(m.tr.QNET(2), 0.0f);
  EXPECT_EQ(m.tr.QNET(1), m.tr.QNET(2));
  EXPECT_EQ(m.tr.QNET(21), m.tr.QNET(20));
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(m.sh.Y(i), m.sh.YINIT(i)) << i;

  // Step by step the rate follows the current: records 1 and 2 are opposite, record 3 twice
  // record 1, and the series starts again after record 3.
  const auto qtr = rows("qtr");
  ASSERT_EQ(qtr.size(), 9u);  // the first row and one a step
  for (std::size_t w = 1; w < 20; ++w) {
    SCOPED_TRACE(w + 1);
    const std::string& r1 = qtr[1].text[w];
    const double q1 = std::stod(r1);
    EXPECT_GT(q1, 0.0);
    const std::string neg = qtr[2].text[w];
    EXPECT_DOUBLE_EQ(std::stod(neg), -q1);
    EXPECT_NEAR(std::stod(qtr[3].text[w]), 2.0 * q1, 1.0);  // whole cubic metres a year
    EXPECT_EQ(qtr[4].text[w], r1);
    EXPECT_EQ(qtr[5].text[w], qtr[2].text[w]);
    EXPECT_EQ(qtr[6].text[w], qtr[3].text[w]);
    EXPECT_EQ(qtr[7].text[w], r1);
    EXPECT_EQ(qtr[8].text[w], qtr[2].text[w]);
  }
}

TEST_F(E2ETide, CurrentGrowingAlongTheGridErodesTheCellsBetween) {
  // Stations on walls 1 and 21 with 0.1 and 0.3 m/s: the current grows linearly along the grid,
  // and so does the transport, which takes sand out of every cell between the two end cells.
  writeFile("t1.dat", "20000101 0000 0.1\n20000101 0600 0.1\n");
  writeFile("t2.dat", "20000101 0000 0.3\n20000101 0600 0.3\n");
  ASSERT_EQ(run("TIDEFILE: 1 2 t1.dat\nTIDEFILE: 21 2 t2.dat\n", "20000102"), 0) << console;
  EXPECT_NE(console.find(rec("Model run completed")), std::string::npos) << console;
  const tv::Model& m = *mp;
  ASSERT_EQ(m.clk.ITS, 4);
  // v(i) = 0.1 + 0.2 (XCELL(i) - XCELL(1)) / (XCELL(21) - XCELL(1)), XCELL(i) = 100 i
  for (int i = 1; i <= 21; ++i) EXPECT_NEAR(m.tc.VTIDE(i, 0), 0.1 + 0.2 * (i - 1) / 20.0, 1e-6) << i;
  // In the middle of the grid the beach stays straight, and the last step's transport is the
  // formula's with the local current.
  for (int i = 7; i <= 15; ++i) {
    const double q = tideQ(i, m.tc.VTIDE(i, 0));
    EXPECT_NEAR(m.tr.QNET(i), q, 1e-3 * q) << i;
  }
  // Four steps of dY = -DTDEP (Q(i+1) - Q(i)) / DX, DTDEP = 3600 x 6 / (8 + 1) = 2400 s/m.
  const double dq = tideQ(11, m.tc.VTIDE(11, 0)) - tideQ(10, m.tc.VTIDE(10, 0));
  ASSERT_GT(dq, 0.0);
  const double dy = -4.0 * 2400.0 * dq / 100.0;
  for (int i = 7; i <= 14; ++i) EXPECT_NEAR(m.sh.Y(i) - m.sh.YINIT(i), dy, 0.01 * std::fabs(dy)) << i;
  // The pinned end walls copy their neighbours, so the end cells never move.
  EXPECT_EQ(m.sh.Y(1), m.sh.YINIT(1));
  EXPECT_EQ(m.sh.Y(20), m.sh.YINIT(20));
}

TEST_F(E2ETide, WaterLevelFileAloneIsOpenedAndNotRead) {
  // Without a transmission method the water levels are not read, whatever the file holds; the
  // level in use is that of record 1, which stays 0.
  writeFile("wl.dat", "not a water level\n");
  ASSERT_EQ(run("WLFILE: 5 wl.dat\n"), 0) << console;
  EXPECT_NE(console.find(rec("Opening Water Level Input File: wl.dat")), std::string::npos) << console;
  EXPECT_EQ(console.find("Reading WLFILE"), std::string::npos) << console;
  EXPECT_NE(console.find(rec("Model run completed")), std::string::npos) << console;
  EXPECT_EQ(mp->wl.IWLREC, 2);
  EXPECT_EQ(mp->wl.WLEV(1), 0.0f);
}

TEST_F(E2ETide, TidalIntervalShorterThanTheStepEndsTheRun) {
  // Records 4 hours apart with 6-hour steps.
  writeFile("tide.dat", "20000101 0000 0.2\n20000101 0400 0.2\n");
  ASSERT_EQ(run("TIDEFILE: 5 2 tide.dat\n"), 1);
  EXPECT_NE(console.find(errLine("ERROR. Simulation time step greater than tidal current time step.")),
            std::string::npos)
      << console;
  EXPECT_EQ(console.find("Time Simulation begins"), std::string::npos);
  const std::string prt = readFile(dir + "/run.out");
  EXPECT_NE(prt.find(rec(" ERROR. SIMULATION TIME STEP GREATER THAN TIME STEP IN TIDAL CURRENT FILE.") +
                     rec(" PLEASE REVIEW AND REVISE YOUR .cfg AND INPUT TIDAL CURRENT FILE AS APPROPRIATE.")),
            std::string::npos)
      << prt;
  EXPECT_FALSE(std::filesystem::exists(dir + "/run.qtr"));
}

}  // namespace
