// Water-level and tidal-current series: the readers WLIN and TCIN (records, unit conversion,
// interval from the clock times and its checks, spreading over the walls), the record
// selection of each step, the water level in use and the tidal-points check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/driver/startup_fixture.h"
#include "input/series.h"

using namespace startup_test;

namespace {

struct SeriesTest : StartupFixture {
  // Water-level file of the given text with nrec records announced.
  void wlFile(const std::string& text, int nrec) {
    writeFile(dir + "/wl.dat", text);
    ASSERT_TRUE(m.io.openIn(tv::IUWL, dir + "/wl.dat"));
    m.wl.NWLREC = nrec;
  }
  // Tidal-current stations (wall, file text), NTIDREC records from every file.
  void tideFiles(const std::vector<std::pair<int, std::string>>& st, int nrec) {
    m.tc.NTIDE = static_cast<int>(st.size());
    m.tc.ITIDE = 1;
    m.tc.NTIDREC = nrec;
    for (int n = 1; n <= m.tc.NTIDE; ++n) {
      const std::string name = dir + "/tc" + std::to_string(n) + ".dat";
      writeFile(name, st[n - 1].second);
      m.tc.TIDEPT(n) = st[n - 1].first;
      ASSERT_TRUE(m.io.openIn(tv::unitTide(n), name));
    }
  }
  // A uniform metre grid of nx cells with its wall positions (X0 = 0).
  void walls(int nx, float dx) {
    grid(nx, dx);
    for (int i = 1; i <= nx; ++i) m.grid.XCELL(i) = dx * static_cast<float>(i);
    m.grid.XCELL(nx + 1) = m.grid.XCELL(nx) + dx;
  }
  // Runs a reader that must stop: the two print-out lines and the console summary.
  template <class F>
  void expectStop(F reader, const std::vector<std::string>& lines, const std::string& summary) {
    EXPECT_THROW(reader(), tv::RunStop);
    std::string want;
    for (const auto& l : lines) want += rec(l);
    const std::string p = printout();
    ASSERT_GE(p.size(), want.size()) << p;
    EXPECT_EQ(p.substr(p.size() - want.size()), want);
    ASSERT_GE(console.size(), 81u);
    EXPECT_EQ(console.substr(console.size() - 81), errLine(summary));
  }
};

// Two water-level records at the given clock times (same date unless the second is given).
std::string twoRecords(const char* t1, const char* t2, const char* d2 = "20000101") {
  return std::string("20000101 ") + t1 + " 0.5\n" + d2 + " " + t2 + " 0.7\n";
}

// ---- WLIN ----

TEST_F(SeriesTest, WaterLevelsReadConvertedAndPointerSet) {
  grid(10, 50.0f);
  m.cfg.UNITF = 0.3048f;  // a feet run
  m.cfg.DT = 0.5f;
  // Values may run over lines, and each record starts on a new line; the third level is 2 ft.
  wlFile("20000101 0000\n 1.5\n20000101 0100 -1.0 99\n20000101\n0200 2\n", 3);
  EXPECT_EQ(tv::WLIN(m), 1);
  EXPECT_EQ(console, tv::listFormat({"Reading WLFILE: ", dir + "/wl.dat"}));  // the keyword and the file
  ASSERT_EQ(m.wl.WLEV.size(), 3);
  EXPECT_EQ(m.wl.WLEV(1), 1.5f * 0.3048f);
  EXPECT_EQ(m.wl.WLEV(2), -1.0f * 0.3048f);
  EXPECT_EQ(m.wl.WLEV(3), 2.0f * 0.3048f);
  EXPECT_EQ(m.wl.IWLDATE(3), 20000101);
  EXPECT_EQ(m.wl.IWLTIME(2), 100);
  EXPECT_EQ(m.wl.DTWL, 1.0f);
  EXPECT_EQ(m.wl.NDTWL, 2);
  EXPECT_EQ(m.wl.IWLREC, 1);
}

// Levels beyond 30 m of the datum and currents beyond 10 m/s, which no coast has (a record cut
// in two reads the next date as its value), stop the run naming the file, the line and the value.
TEST_F(SeriesTest, ImplausibleLevelsAndCurrentsStop) {
  struct Case {
    bool tide;
    float unitf;
    const char* second;  // the value of the second record
    bool stops;
  };
  const Case cases[] = {
      {false, 1.0f, "30.0", false},   {false, 1.0f, "30.5", true},   {false, 1.0f, "-31", true},
      {false, 0.3048f, "98", false},  {false, 0.3048f, "99", true},  // 29.87 m and 30.18 m
      {true, 1.0f, "10.0", false},    {true, 1.0f, "-10.5", true},   {true, 1.0f, "20000101", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tide ? "current " : "level ") + c.second);
    console.clear();
    walls(10, 50.0f);
    m.cfg.UNITF = c.unitf;
    m.cfg.DT = 1.0f;
    const std::string text = std::string("20000101 0000 0.5\n20000101 0100 ") + c.second + "\n20000101 0200 0.5\n";
    const char* first = c.tide ? " ERROR. TIDAL CURRENT BEYOND 10 M/S: NO COAST HAS IT."
                               : " ERROR. WATER LEVEL BEYOND 30 M OF ITS DATUM: NO COAST HAS IT.";
    if (c.tide) tideFiles({{3, text}}, 3);
    else wlFile(text, 3);
    auto reader = [&] { return c.tide ? tv::TCIN(m) : tv::WLIN(m); };
    if (!c.stops) {
      EXPECT_EQ(reader(), 1);
      continue;
    }
    EXPECT_THROW(reader(), tv::RunStop);
    const std::string file = dir + (c.tide ? "/tc1.dat" : "/wl.dat");
    const float value = std::stof(c.second);
    EXPECT_NE(console.find(rec(first) + tv::listFormat({" FILE " + file + ", LINE", 2, c.tide ? " CURRENT" : " LEVEL",
                                                        c.tide ? value : value * c.unitf})),
              std::string::npos)
        << console;
    EXPECT_EQ(console.substr(console.size() - 81), errLine(first));
  }
}

TEST_F(SeriesTest, WaterLevelIntervalFromClockTimes) {
  // DTWL = (t2 - t1 - 40 (h2 - h1)) / 60; NDTWL = NINT(DTWL / DT).
  struct Case { const char *t1, *t2; float dt, dtwl; int ndtwl; };
  const Case cases[] = {
      {"0000", "0100", 0.5f, 1.0f, 2}, {"0000", "0100", 1.0f, 1.0f, 1},
      {"0930", "1015", 0.25f, 0.75f, 3}, {"0000", "0600", 1.0f, 6.0f, 6},
      {"0000", "0100", 0.1f, 1.0f, 10}, {"0000", "0100", 0.2f, 1.0f, 5},
  };
  grid(5, 10.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.t1) + "-" + c.t2);
    wlFile(twoRecords(c.t1, c.t2), 2);
    m.cfg.DT = c.dt;
    EXPECT_EQ(tv::WLIN(m), 1);
    EXPECT_EQ(m.wl.DTWL, c.dtwl);
    EXPECT_EQ(m.wl.NDTWL, c.ndtwl);
  }
}

TEST_F(SeriesTest, WaterLevelIntervalChecksStop) {
  const std::vector<std::string> over6 = {" ERROR.  Time step in water level file exceeds 6 hours.  Please",
                                          " review and revise your input water level file."};
  const std::vector<std::string> greater = {
      " ERROR. SIMULATION TIME STEP GREATER THAN TIME STEP IN WATER LEVEL FILE.",
      " PLEASE REVIEW AND REVISE YOUR .cfg AND INPUT WATER LEVEL FILE AS APPROPRIATE."};
  const std::vector<std::string> multiple = {
      " ERROR. TIME STEP IN WATER LEVEL FILE MUST BE A MULTIPLE OF SIMULATION TIME STEP.",
      " PLEASE REVIEW AND REVISE YOUR WATER LEVEL FILE."};
  struct Case { const char *t1, *t2, *d2; float dt; const std::vector<std::string>* lines; std::string sum; };
  const Case cases[] = {
      {"0000", "0700", "20000101", 1.0f, &over6, "ERROR. Water level time step exceeds 6 hours."},
      // across midnight: -23 hours
      {"2300", "0000", "20000102", 1.0f, &greater, "ERROR. Simulation time step greater than water level time step."},
      // the same clock time on consecutive days: 0
      {"1200", "1200", "20000102", 1.0f, &greater, "ERROR. Simulation time step greater than water level time step."},
      {"0930", "1015", "20000101", 0.5f, &multiple,
       "ERROR. Water level time step not a multiple of simulation time step."},
      // a third of an hour is not exactly a third of 1000 in single precision
      {"0000", "0100", "20000101", 1.0f / 3.0f, &multiple,
       "ERROR. Water level time step not a multiple of simulation time step."},
      {"0000", "0100", "20000101", 0.333333333f, &multiple,
       "ERROR. Water level time step not a multiple of simulation time step."},
  };
  grid(5, 10.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.t1) + "-" + c.t2);
    wlFile(twoRecords(c.t1, c.t2, c.d2), 2);
    m.cfg.DT = c.dt;
    expectStop([&] { tv::WLIN(m); }, *c.lines, c.sum);
  }
}

TEST_F(SeriesTest, WaterLevelFileFailures) {
  grid(5, 10.0f);
  m.cfg.DT = 1.0f;
  // An unreadable level, and an end of file before the announced records, end in the I/O layer.
  wlFile("20000101 0000 0.5\n20000101 0100 high\n", 2);
  EXPECT_THROW(tv::WLIN(m), tv::IoFailure);
  wlFile("20000101 0000 0.5\n20000101 0100 0.6\n", 3);
  EXPECT_THROW(tv::WLIN(m), tv::IoFailure);
  // One record gives no interval; more than the capacity does not fit the series.
  wlFile("20000101 0000 0.5\n", 1);
  expectStop([&] { tv::WLIN(m); },
             {" ERROR. WATER LEVEL FILE MUST HOLD AT LEAST TWO RECORDS.",
              " PLEASE REVIEW AND REVISE YOUR .cfg AND INPUT WATER LEVEL FILE AS APPROPRIATE."},
             "ERROR. Water level file needs at least two records.");
  std::string maxLine = tv::listFormat({" MAXIMUM NUMBER IS ", 100000});
  maxLine = maxLine.substr(1, maxLine.size() - 2);  // the text of the record
  wlFile("", tv::MAXSERIES + 1);
  expectStop([&] { tv::WLIN(m); },
             {" ERROR. TOO MANY WATER LEVEL RECORDS.",
              " PLEASE REVIEW AND REVISE YOUR .cfg AND INPUT WATER LEVEL FILE AS APPROPRIATE.",
              maxLine},
             "ERROR. Too many water level records.");
}

// ---- TCIN ----

TEST_F(SeriesTest, OneTidalStationCoversEveryWall) {
  walls(10, 50.0f);
  m.cfg.DT = 1.0f;
  tideFiles({{4, "20000101 0000 0.25\n20000101 0200 -0.5\n20000101 0400 0.125\n"}}, 3);
  EXPECT_EQ(tv::TCIN(m), 1);
  EXPECT_EQ(console, tv::listFormat({"Reading TIDEFILE: ", dir + "/tc1.dat"}));  // the keyword and each file
  ASSERT_EQ(m.tc.VTIDE.ihi(), 11);
  ASSERT_EQ(m.tc.VTIDE.jhi(), 3);
  const float v[4] = {0.0f, 0.25f, -0.5f, 0.125f};
  for (int k = 0; k <= 3; ++k)
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(m.tc.VTIDE(i, k), v[k]) << i << " " << k;
  EXPECT_EQ(m.tc.DTTIDE, 2.0f);
  EXPECT_EQ(m.tc.NDTTIDE, 2);
  EXPECT_EQ(m.tc.ITIDREC, 1);
  EXPECT_EQ(m.tc.ITIDTIME(3), 400);
}

TEST_F(SeriesTest, TwoTidalStationsInterpolatedAlongTheGrid) {
  walls(40, 25.0f);
  m.cfg.DT = 0.5f;
  // The last station's dates and times are kept.
  tideFiles({{11, "20000101 0000 0.2\n20000101 0030 1.0\n"}, {31, "20000105 1200 0.4\n20000105 1230 3.0\n"}}, 2);
  EXPECT_EQ(tv::TCIN(m), 1);
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(m.tc.VTIDE(i, 1), 0.2f) << i;
  for (int i = 31; i <= 41; ++i) EXPECT_EQ(m.tc.VTIDE(i, 1), 0.4f) << i;
  EXPECT_FLOAT_EQ(m.tc.VTIDE(21, 1), 0.3f);
  EXPECT_FLOAT_EQ(m.tc.VTIDE(16, 1), 0.25f);
  EXPECT_FLOAT_EQ(m.tc.VTIDE(21, 2), 2.0f);  // (1 + 3) / 2
  EXPECT_EQ(m.tc.ITIDDATE(1), 20000105);
  EXPECT_EQ(m.tc.ITIDTIME(2), 1230);
  EXPECT_EQ(m.tc.DTTIDE, 0.5f);
  EXPECT_EQ(m.tc.NDTTIDE, 1);
}

TEST_F(SeriesTest, TidalStationsAndIntervalChecked) {
  struct Case {
    std::vector<std::pair<int, std::string>> st;
    float dt;
    std::vector<std::string> lines;
    std::string sum;
  };
  const std::string ok = "20000101 0000 0.2\n20000101 0100 0.3\n";
  const Case cases[] = {
      {{{3, "20000101 0000 0.2\n20000101 0630 0.3\n"}}, 0.5f,
       {" ERROR.  Time step in tidal current file exceeds 6 hours.  Please",
        " review and revise your input tidal current file."},
       "ERROR. Tidal current time step exceeds 6 hours."},
      {{{3, ok}}, 2.0f,
       {" ERROR. SIMULATION TIME STEP GREATER THAN TIME STEP IN TIDAL CURRENT FILE.",
        " PLEASE REVIEW AND REVISE YOUR .cfg AND INPUT TIDAL CURRENT FILE AS APPROPRIATE."},
       "ERROR. Simulation time step greater than tidal current time step."},
      {{{3, ok}}, 0.4f,
       {" ERROR. TIME STEP IN TIDAL CURRENT FILE MUST BE A MULTIPLE OF SIMULATION TIME STEP.",
        " PLEASE REVIEW AND REVISE YOUR TIDAL CURRENT FILE."},
       "ERROR. Tidal current time step not a multiple of simulation time step."},
      {{{12, ok}}, 1.0f,
       {" ERROR. TIDAL CURRENT STATION OUTSIDE CALCULATION GRID.", " PLEASE CHANGE \"TIDEFILE\" IN YOUR .cfg FILE."},
       "ERROR. Tidal current station outside calculation grid."},
      {{{5, ok}, {5, ok}}, 1.0f,
       {" ERROR. TIDAL CURRENT STATIONS MUST STAND ON DIFFERENT WALLS",
        " IN ASCENDING ORDER OF THEIR \"TIDEFILE\" LINES. PLEASE CHANGE IN YOUR .cfg FILE."},
       "ERROR. Tidal current stations not on ascending walls."},
  };
  walls(10, 10.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sum);
    tideFiles(c.st, 2);
    m.cfg.DT = c.dt;
    expectStop([&] { tv::TCIN(m); }, c.lines, c.sum);
  }
  // The off-grid stop names the station, its keyword and its wall on the console line before
  // the ERROR line.
  EXPECT_NE(console.find("  TIDAL CURRENT STATION NUMBER 1: \"TIDEFILE\" WALL 12 IS NOT IN WALLS 1 TO 11\n" +
                         errLine("ERROR. Tidal current station outside calculation grid.")),
            std::string::npos)
      << console;
  // A station on the last wall is inside the grid; an unreadable current ends in the I/O layer.
  m.cfg.DT = 1.0f;
  tideFiles({{1, ok}, {11, "20000101 0000 0.4\n20000101 0100 fast\n"}}, 2);
  EXPECT_THROW(tv::TCIN(m), tv::IoFailure);
}

// ---- Record selection, level in use, tidal points ----

TEST_F(SeriesTest, WaterLevelRecordsRepeatAfterTheLast) {
  // Three records, two steps each: 1, 1, 2, 2, 3, 3, 1, 1, ...
  m.wl.NWLREC = 3;
  m.wl.WLEV.resize(3);
  m.wl.WLEV(1) = 0.1f;
  m.wl.WLEV(2) = 0.2f;
  m.wl.WLEV(3) = 0.3f;
  m.wl.NDTWL = 2;
  m.wl.IWLREC = 1;
  const int used[] = {1, 1, 2, 2, 3, 3, 1, 1, 2};
  for (int its = 1; its <= 9; ++its) {
    m.clk.ITS = its;
    tv::WLSELECT(m);
    EXPECT_EQ(m.wl.IWLREC - 1, used[its - 1]) << its;
    EXPECT_EQ(tv::WLINUSE(m), m.wl.WLEV(used[its - 1])) << its;
  }
}

TEST_F(SeriesTest, NoWaterLevelsGiveLevelZero) {
  m.wl.IWLREC = 2;  // the start-up without water levels
  EXPECT_EQ(tv::WLINUSE(m), 0.0f);
  m.wl.IWLREC = 0;
  EXPECT_EQ(tv::WLINUSE(m), 0.0f);
}

TEST_F(SeriesTest, TidalFieldOfTheStepScaledByKtide) {
  grid(3, 10.0f);
  m.cfg.KTIDE = 0.5f;
  m.tc.NTIDREC = 2;
  m.tc.NDTTIDE = 3;
  m.tc.ITIDREC = 1;
  m.tc.VTIDE.resize(1, 4, 0, 2, 0.0f);
  for (int i = 1; i <= 4; ++i) {
    m.tc.VTIDE(i, 1) = 0.2f * i;
    m.tc.VTIDE(i, 2) = -0.4f;
  }
  // Records 1, 2, 1 at steps 1, 4, 7; the field holds between them.
  const int rec[] = {1, 1, 1, 2, 2, 2, 1};
  for (int its = 1; its <= 7; ++its) {
    m.clk.ITS = its;
    tv::TCSELECT(m);
    for (int i = 1; i <= 4; ++i)
      EXPECT_EQ(m.tc.VTIDE(i, 0), 0.5f * m.tc.VTIDE(i, rec[its - 1])) << its << " " << i;
  }
  EXPECT_EQ(m.tc.ITIDREC, 2);
  // The records as read stay unscaled.
  EXPECT_EQ(m.tc.VTIDE(2, 1), 0.4f);
}

TEST_F(SeriesTest, TidalPointsCheck) {
  grid(10, 10.0f);
  m.tc.VTIDE.resize(1, 11, 0, 2);
  tv::TIDEPTCHK(m);
  EXPECT_EQ(m.IERR, 0);
  // A field of only N walls is one point short.
  m.tc.VTIDE.resize(1, 10, 0, 2);
  tv::TIDEPTCHK(m);
  EXPECT_EQ(m.IERR, 1);
  EXPECT_EQ(printout(), tv::listFormat({" Not enough tidal current data", 10, " points provided", 11, " points needed"}));
}

}  // namespace
