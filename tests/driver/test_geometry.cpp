// Per-step geometry: the depth-of-closure stop naming the first bad cell, TANB and ALPHA2 from
// each wall's own wave, the shoreline angles, and the source switch-off of a passed structure.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "driver/geometry.h"
#include "loop_fixture.h"

using namespace loop_test;

namespace {

struct Geometry : LoopFixture {
  void waves(int nx) {
    grid(nx, 10.0f);
    for (int i = 1; i <= nx + 1; ++i) {
      m.wav.HRF(i) = 1.0f;
      m.wav.TRF(i) = 8.0f;
      m.wav.ZRFPRTOUT(i) = 10.0f;
      m.cell.K2(i) = 0.25f;
    }
    m.tr.AEQ = 0.1f;
  }
};

TEST_F(Geometry, BadBalanceStopsNamingFirstCell) {
  waves(6);
  m.clk.ITS = 17;
  m.wav.TRF(3) = 1.0f;  // 68.5 (1/1)**2 / 9.806 > 2.28
  m.wav.TRF(5) = 1.0f;
  EXPECT_THROW(tv::DLTZCHK(m), tv::RunStop);
  const std::string p = printout();
  EXPECT_EQ(p.substr(0, p.find("  HRF:")),
            "  ERROR. BAD BALANCE IN WAVE INPUT PARAMETERS\n"
            "  CAUSING DLTZ TO BE ZERO OR NEGATIVE.\n"
            "  PLEASE CHECK YOUR WAVE INPUT PARAMETERS.\n"
            "  CURRENT TIME STEP:          17\n"
            "  CURRENT INDEX:           3\n");
  EXPECT_NE(p.find("  TRF:   8.000000       8.000000       1.000000       8.000000    \n"), std::string::npos);
  EXPECT_NE(p.find("  ZRFPRTOUT:"), std::string::npos);
  std::string l = "ERROR: ERROR. DLTZ is negative. Please check input wave parameters.";
  l.resize(80, ' ');
  EXPECT_EQ(console, l + "\n");
}

// The profile slope of the height-gradient term at a wall is that of the wall's own wave, so
// that a wave field rising along the coast gives each end the slope of its own waves, and the
// same field numbered from the other end the same slopes reversed.
TEST_F(Geometry, SlopeFromEachWallsOwnWave) {
  const int nx = 5;
  waves(nx);
  const float hs[] = {0.5f, 0.8f, 1.0f, 1.2f, 1.4f, 1.5f};
  auto slope = [](float h) {
    const float r = h / 8.0f;
    return std::sqrt(0.001f / (2.28f * h - 68.5f * r * r / 9.806f));
  };
  for (int i = 1; i <= nx + 1; ++i) m.wav.HRF(i) = hs[i - 1];
  tv::DLTZCHK(m);
  float fwd[nx + 1];
  for (int i = 1; i <= nx + 1; ++i) {
    EXPECT_FLOAT_EQ(m.tr.TANB(i), slope(hs[i - 1])) << i;
    EXPECT_FLOAT_EQ(m.tr.ALPHA2(i), 0.25f / (18.896585f * slope(hs[i - 1]))) << i;
    fwd[i - 1] = m.tr.TANB(i);
  }
  for (int i = 1; i <= nx + 1; ++i) m.wav.HRF(i) = hs[nx + 1 - i];
  tv::DLTZCHK(m);
  for (int i = 1; i <= nx + 1; ++i) EXPECT_EQ(m.tr.TANB(i), fwd[nx + 1 - i]) << i;
}

// A wave at the last wall too steep to break on a profile stops the run as it does at wall 1.
TEST_F(Geometry, BadBalanceAtTheLastWallStops) {
  waves(4);
  m.wav.TRF(5) = 1.0f;
  EXPECT_THROW(tv::DLTZCHK(m), tv::RunStop);
  EXPECT_NE(printout().find("  CURRENT INDEX:           5\n"), std::string::npos);
}

TEST_F(Geometry, ShorelineAngles) {
  grid(5, 10.0f);
  const double y[] = {0, 10, 12, 13, 13, 11};
  for (int i = 1; i <= 5; ++i) m.sh.Y(i) = y[i];
  m.grid.DX(4) = 30.0f;
  tv::PSIBCALC(m);
  EXPECT_FLOAT_EQ(m.sh.PSIB(1), static_cast<float>(std::atan(0.2)));  // cells 2 and 1
  EXPECT_FLOAT_EQ(m.sh.PSIB(2), static_cast<float>(std::atan(0.2)));
  EXPECT_FLOAT_EQ(m.sh.PSIB(3), static_cast<float>(std::atan(0.1)));
  EXPECT_FLOAT_EQ(m.sh.PSIB(4), 0.0f);
  EXPECT_FLOAT_EQ(m.sh.PSIB(5), static_cast<float>(std::atan(-2.0 / 20.0)));  // mean spacing 20
  EXPECT_EQ(m.sh.PSIB(6), m.sh.PSIB(5));
}

TEST_F(Geometry, PassedGroinSwitchesSourceOff) {
  grid(6, 10.0f);
  for (int i = 1; i <= 6; ++i) m.sh.Y(i) = 20.0;
  m.scfg.NDGS = 1;
  m.scfg.IXDG(1) = 3;
  m.ds.NSRC = 3;
  m.ds.ISRC(1) = -1;
  m.ds.ISRC(2) = 3;
  m.ds.ISRC(3) = -2;
  for (auto [tip, code, off] : {std::tuple{30.0f, 1, 0}, std::tuple{20.0005f, 3, 0}, std::tuple{19.999f, 3, 0},
                                std::tuple{19.998f, 4, 1}}) {
    m.scfg.YDG(1) = tip;
    tv::STRSTATE(m);
    EXPECT_EQ(m.sst.CWTYPE(3), code) << tip;
    EXPECT_EQ(m.ds.SRCOFF(2), off) << tip;
    EXPECT_EQ(m.ds.SRCOFF(1), 0);
    EXPECT_EQ(m.ds.SRCOFF(3), 0);
  }
}

}  // namespace
