// The wave pass: new and held wave records, the wave-event counter with its cycling warning,
// the steepness step line, the calm step (one calm wall is enough), the skipped step for waves
// from behind the last wall, the working shoreline across an inlet and the contour orientation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "driver/shorein.h"
#include "driver/wavepass.h"
#include "input/wavin.h"
#include "loop_fixture.h"

using namespace loop_test;

namespace {

struct WavePass : LoopFixture {
  void stationFile(const std::string& text, int nwrec) {
    grid(10, 10.0f);
    for (int i = 1; i <= 10; ++i) m.grid.XCELL(i) = 10.0f * i;
    m.cfg.WAVUNITF = 1.0f;
    m.cfg.SIMDATS = 20000101;
    m.wav.NUMWAVES = 1;
    m.wav.NWREC = nwrec;
    m.wav.IWAVCELL(1) = 1;
    m.wav.WMDEP(1) = 10.0f;
    const std::string name = dir + "/wave.dat";
    writeFile(name, text);
    ASSERT_TRUE(m.io.openIn(nwrec > 0 ? tv::unitWave2(1) : tv::unitWave1(1), name));
    tv::WAVPAIRS(m);
    if (nwrec > 0) {
      m.wav.IWDATE.resize(nwrec);
      for (int k = 1; k <= nwrec; ++k) m.wav.IWDATE(k) = 20000101;
    }
  }
  int select(int its) {
    m.clk.ITS = its;
    return tv::WAVESEL(m);
  }
};

TEST_F(WavePass, HeldRecordBetweenReads) {
  stationFile("20000101 0 1.0 8 10\n20000101 400 2.0 8 10\n20000101 800 3.0 8 10\n", 3);
  m.clk.NWSTEP = 4;
  ASSERT_EQ(select(1), 1);
  EXPECT_EQ(m.wav.HRF(5), 1.0f);
  const float z = m.wav.ZRF(3);
  EXPECT_NE(z, 0.0f);
  m.wav.ZRF(3) = 0.0f;  // the physics of step 1 turns a wall's wave
  m.wav.HRF(4) = 9.0f;
  for (int s = 2; s <= 4; ++s) {
    ASSERT_EQ(select(s), 1);
    EXPECT_EQ(m.wav.ZRF(3), z) << "step " << s;
    EXPECT_EQ(m.wav.HRF(4), 1.0f);
  }
  EXPECT_EQ(m.clk.IWEVT, 1);
  ASSERT_EQ(select(5), 1);
  EXPECT_EQ(m.wav.HRF(5), 2.0f);
  EXPECT_EQ(m.clk.IWEVT, 2);
  EXPECT_EQ(printout(), "");  // no cycling before the last named event
}

// A constant-condition file has no wave events to cycle through: the counter restarts at every
// read without a block in the print-out.
TEST_F(WavePass, ConstantConditionHasNothingToCycle) {
  stationFile("1.0 8 10\n", 0);
  m.clk.NWSTEP = 1;
  m.cfg.PRWARN = true;
  m.cfg.IPRWARN = 1;
  for (int s = 1; s <= 3; ++s) ASSERT_EQ(select(s), 1);
  EXPECT_EQ(m.clk.IWEVT, 1);
  EXPECT_EQ(printout(), "");
}

// A dated file of more records than the WAVEID count reads on past the count; each pass of the
// counter past it writes the nine-line block, or only the first pass with PRWARN false.
struct WaveCycling : WavePass, ::testing::WithParamInterface<bool> {};

TEST_P(WaveCycling, DatedFileBlockAndPrwarn) {
  const bool prwarn = GetParam();
  stationFile("20000101 0 1.0 8 10\n20000101 100 1.1 8 10\n20000101 200 1.2 8 10\n"
              "20000101 300 1.3 8 10\n20000101 400 1.4 8 10\n20000101 500 1.5 8 10\n", 2);
  m.clk.NWSTEP = 1;
  m.clk.INXDATE = 20000102;
  m.cfg.PRWARN = prwarn;
  m.cfg.IPRWARN = prwarn ? 1 : 0;
  // Counter 1, 2, past 2 (block), 2, past 2 (block), 2.
  for (int s = 1; s <= 6; ++s) ASSERT_EQ(select(s), 1);
  EXPECT_EQ(m.clk.IWEVT, 2);
  EXPECT_EQ(m.wav.HRF(5), 1.5f);  // the file read on
  const std::string p = printout();
  const int blocks = prwarn ? 2 : 1;
  EXPECT_EQ(count(p, " " + std::string(44, ' ') + "\n " + std::string(63, '*') + "\n"), blocks);
  EXPECT_EQ(count(p, "           Cycling back to first wave event.                    \n"), blocks);
  EXPECT_EQ(count(p, "           Specified maximum number of wave events:            2 \n"), blocks);
  EXPECT_EQ(count(p, "           Current simulation date is:                 20000102\n"), blocks);
  EXPECT_EQ(count(p, "           Newly cycled wave event date is:            20000101\n"), blocks);
}

INSTANTIATE_TEST_SUITE_P(WavePass, WaveCycling, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Prwarn" : "NoPrwarn"; });

TEST_F(WavePass, ErrorFlagAfterReadEndsStep) {
  stationFile("1.0 8 10\n", 0);
  m.clk.NWSTEP = 1;
  m.IERR = 1;
  EXPECT_EQ(select(1), 0);
}

TEST_F(WavePass, SteepnessStepLineOnceWithoutPrwarn) {
  stationFile("9.0 2 10\n", 0);  // H/L0 = 9 / 6.24 > 0.142: capped, warned
  m.clk.NWSTEP = 1;
  m.cfg.PRWARN = false;
  m.cfg.IPRWARN = 0;
  m.clk.IDATE = 20000101;
  ASSERT_EQ(select(1), 1);
  ASSERT_EQ(select(2), 1);
  EXPECT_EQ(count(printout(), " DATE IS     20000101.  TIME STEP IS            1\n"), 1);
  EXPECT_EQ(count(printout(), "TIME STEP IS"), 1);
  EXPECT_EQ(m.wav.IWARNST, -1);
}

TEST_F(WavePass, OneCalmWallMakesStepCalm) {
  grid(10, 10.0f);
  for (int i = 1; i <= 11; ++i) {
    m.wav.HRF(i) = 1.0f;
    m.wav.TRF(i) = 8.0f;
  }
  EXPECT_FALSE(tv::ISCALM(m));
  m.wav.TRF(11) = 0.0f;  // the last wall is not tested
  EXPECT_FALSE(tv::ISCALM(m));
  m.wav.TRF(7) = 0.0f;
  EXPECT_TRUE(tv::ISCALM(m));
  m.wav.TRF(7) = 8.0f;
  m.wav.HRF(2) = 0.0f;
  EXPECT_TRUE(tv::ISCALM(m));

  m.cfg.DT = 1.0f;
  for (int i = 1; i <= 10; ++i) {
    m.cell.DCLOS(i) = 8.0f;
    m.cell.BERMHT(i) = 1.0f;
    m.sh.Y(i) = 100.0;
  }
  m.tr.QRATE(3) = 1.0e-4;
  m.bc.YMOVL = 0.5f;
  m.bc.YMOVR = -0.25f;
  tv::CALMPASS(m);
  EXPECT_DOUBLE_EQ(m.sh.Y(3), 100.0 + 1.0e-4 * 3600.0 / 9.0);  // QRATE 3600 DT / (DCLOS + BERMHT)
  EXPECT_DOUBLE_EQ(m.sh.Y(1), 100.5);
  EXPECT_DOUBLE_EQ(m.sh.Y(10), 99.75);
  EXPECT_DOUBLE_EQ(m.sh.Y(5), 100.0);
}

TEST_F(WavePass, WavesFromBehindLastWallSkipStep) {
  grid(10, 10.0f);
  m.cfg.DT = 1.0f;
  m.cfg.IREG = 3;  // fixed offshore contour: no smoothing needed here
  m.clk.NWSTEP = 2;
  for (int i = 1; i <= 11; ++i) {
    m.lw.HRFH(i) = 1.0f;
    m.wav.TRF(i) = 8.0f;
  }
  for (int i = 1; i <= 10; ++i) {
    m.sh.Y(i) = 50.0;
    m.cell.DCLOS(i) = 8.0f;
    m.cell.BERMHT(i) = 1.0f;
  }
  m.tr.QRATE(4) = 1.0e-3;
  m.bc.YMOVL = 1.0f;
  for (float zz : {90.0f, -90.0f, 120.0f}) {
    m.wav.ZZREL = zz;
    m.clk.ITS = 2;  // a step between two wave reads
    EXPECT_EQ(tv::WAVEPASS(m), 1);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(m.sh.Y(i), 50.0) << zz;
  }
}

TEST_F(WavePass, StraightLineAcrossInlet) {
  grid(10, 10.0f);
  for (int i = 1; i <= 10; ++i) {
    m.grid.XCELL(i) = 10.0f * i;
    m.sh.YWORK(i) = 7.0;
  }
  m.sh.YWORK(3) = 10.0;
  m.sh.YWORK(7) = 50.0;
  m.inl.NINL = 1;
  m.inl.IINLS(1) = 4;
  m.inl.IINLE(1) = 6;
  tv::INLETLINE(m);
  EXPECT_DOUBLE_EQ(m.sh.YWORK(4), 20.0);
  EXPECT_DOUBLE_EQ(m.sh.YWORK(5), 30.0);
  EXPECT_DOUBLE_EQ(m.sh.YWORK(6), 40.0);
  EXPECT_DOUBLE_EQ(m.sh.YWORK(8), 7.0);
}

// The line across an inlet on cells of unequal width and on equal cells whose values do not
// divide evenly, laid on the grid as given and numbered from the other end: each inlet cell
// takes the edge values weighted by its distances from the centres of the cells beside the
// inlet, rounded once to single precision, the same from either end.
TEST_F(WavePass, StraightLineAcrossInletFromEitherEnd) {
  struct Case {
    std::vector<float> widths;  // the cell left of the inlet, the inlet cells, the cell right of it
    float yl, yr;
    std::vector<float> line;    // the inlet cells, left to right
  };
  const Case cases[] = {
      // centre distances 20, 45 and 75 of 100 m from the left cell's centre
      {{10.0f, 30.0f, 20.0f, 40.0f, 10.0f}, 10.0f, 50.0f, {18.0f, 28.0f, 40.0f}},
      // equal cells: the midpoint, and the third points of a fall of 43 m
      {{10.0f, 10.0f, 10.0f}, 159.38f, 53.23f, {static_cast<float>((159.38 + 53.23) / 2.0)}},
      {{10.0f, 10.0f, 10.0f, 10.0f}, 100.0f, 57.0f,
       {static_cast<float>(100.0 - 43.0 / 3.0), static_cast<float>(100.0 - 86.0 / 3.0)}},
  };
  for (const Case& c : cases) {
    for (const bool mirror : {false, true}) {
      const int n = static_cast<int>(c.widths.size()) + 2, is = 3, ie = n - 2;
      grid(n, 25.0f);
      for (int i = 1; i <= n; ++i) m.sh.YWORK(i) = 7.0;
      for (int k = 0; k < static_cast<int>(c.widths.size()); ++k)
        m.grid.DX(mirror ? ie + 1 - k : is - 1 + k) = c.widths[k];
      tv::XCELLPOS(m);
      m.sh.YWORK(is - 1) = mirror ? c.yr : c.yl;
      m.sh.YWORK(ie + 1) = mirror ? c.yl : c.yr;
      m.inl.NINL = 1;
      m.inl.IINLS(1) = is;
      m.inl.IINLE(1) = ie;
      tv::INLETLINE(m);
      for (int k = 0; k < static_cast<int>(c.line.size()); ++k)
        EXPECT_EQ(m.sh.YWORK(mirror ? ie - k : is + k), static_cast<double>(c.line[k]))
            << c.yl << " to " << c.yr << (mirror ? ", mirrored" : "") << ", inlet cell " << k + 1;
      EXPECT_EQ(m.sh.YWORK(1), 7.0);
      EXPECT_EQ(m.sh.YWORK(n), 7.0);
    }
  }
}

TEST_F(WavePass, ContourOrientation) {
  grid(5, 10.0f);
  for (int i = 1; i <= 5; ++i) m.sh.YOFF(i) = 300.0f + 1.0f * i;
  m.sh.YOFF(3) = 305.0f;
  tv::THSCALC(m);
  EXPECT_FLOAT_EQ(m.sh.THS(1), std::atan(0.1f));  // from cells 1 and 2
  EXPECT_FLOAT_EQ(m.sh.THS(2), std::atan(0.1f));
  EXPECT_FLOAT_EQ(m.sh.THS(3), std::atan(0.3f));
  EXPECT_FLOAT_EQ(m.sh.THS(4), std::atan(-0.1f));
  EXPECT_EQ(m.sh.THS(6), m.sh.THS(5));
}

}  // namespace
