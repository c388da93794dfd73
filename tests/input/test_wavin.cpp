// Offshore wave input: reading of constant and dated wave files, screening, spreading of the
// stations over the walls with the alongshore adjustments, and the steepness cap and warning.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/model.h"
#include "driver/shorein.h"
#include "input/wavin.h"
#include "tests/driver/run_files.h"

namespace {

namespace fs = std::filesystem;
using tvtest::count;

struct Station { int wall; float depth; std::string text; };

class WavinTest : public testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/wavin_XXXXXX";
    dir_ = mkdtemp(tmpl);
    m = std::make_unique<tv::Model>();
    m->grid.NX = m->grid.N = 40;
    for (int i = 1; i <= 41; ++i) m->grid.DX(i) = 10.0f;
    m->cfg.WAVUNITF = 1.0f;
    m->cfg.UNITF = 1.0f;
    m->cfg.IPRWARN = 0;
    m->cfg.SIMDATS = 20000101;
    m->io.openOut(tv::IUPRT, dir_ + "/run.prt");
  }
  void TearDown() override {
    m.reset();
    if (!dir_.empty()) fs::remove_all(dir_);
    dir_.clear();
  }
  // A fresh model and directory within one test.
  void reset() {
    TearDown();
    SetUp();
  }
  // Stations with their files; nwrec 0 makes constant-condition files. The wall positions are
  // laid out from the cell widths as at start-up.
  void stations(const std::vector<Station>& st, int nwrec = 0) {
    tv::XCELLPOS(*m);
    m->wav.NUMWAVES = static_cast<int>(st.size());
    m->wav.NWREC = nwrec;
    for (int n = 1; n <= static_cast<int>(st.size()); ++n) {
      const Station& s = st[n - 1];
      m->wav.IWAVCELL(n) = s.wall;
      m->wav.WMDEP(n) = s.depth;
      const std::string name = dir_ + "/wave" + std::to_string(n) + ".dat";
      std::ofstream(name) << s.text;
      const int unit = nwrec > 0 ? tv::unitWave2(n) : tv::unitWave1(n);
      ASSERT_TRUE(m->io.openIn(unit, name));
    }
    tv::WAVPAIRS(*m);
  }
  std::string printout() {
    m->io.flushAll();
    return tvtest::readFile(dir_ + "/run.prt");
  }
  std::string dir_;
  std::unique_ptr<tv::Model> m;
};

std::string exact(float v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.9g", v);
  return b;
}

}  // namespace

TEST_F(WavinTest, ScreeningOfStationValues) {
  struct C { const char* rec; float h, t, z; int nang; };
  const C cases[] = {
      {"0.05 8 10", 0.0f, 0.1f, 0.0f, 0},   // calm
      {"1.0 0.05 10", 0.0f, 0.1f, 0.0f, 0}, // calm by period
      {"1.0 0 10", 0.0f, 0.1f, 0.0f, 0},    // zero period: calm, never NaN
      {"1.0 -4 10", 0.0f, 0.1f, 0.0f, 0},   // negative period
      {"1.0 99 10", 0.0f, 0.1f, 0.0f, 0},   // missing
      {"99 8 10", 0.0f, 0.1f, 0.0f, 0},     // missing
      {"1.0 8 95", 0.0f, 0.1f, 0.0f, 1},    // offshore-directed, counted
      {"1.0 8 -90.5", 0.0f, 0.1f, 0.0f, 1},
      {"0.05 8 120", 0.0f, 0.1f, 0.0f, 0},  // calm first: not counted
      {"1.0 99 120", 0.0f, 0.1f, 0.0f, 0},  // missing first: not counted
      {"1.0 8 90", 1.0f, 8.0f, 90.0f, 0},   // exactly 90 passes
      {"1.0 8 -90", 1.0f, 8.0f, -90.0f, 0},
      {"0.1 98 10", 0.1f, 98.0f, 10.0f, 0}, // thresholds themselves pass
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.rec);
    reset();
    stations({{5, 10.0f, std::string(c.rec) + "\n"}});
    tv::WAVIN(*m);
    EXPECT_EQ(m->wav.HWS(1), c.h);
    EXPECT_EQ(m->wav.TWS(1), c.t);
    EXPECT_EQ(m->wav.ZWS(1), c.z);
    EXPECT_EQ(m->wav.NANG90, c.nang);
    for (int i = 1; i <= 41; ++i) {
      ASSERT_EQ(m->wav.HRF(i), c.h) << i;
      ASSERT_EQ(m->wav.TRF(i), c.t) << i;
      ASSERT_EQ(m->wav.ZRFPRTOUT(i), c.z) << i;
      ASSERT_FALSE(std::isnan(m->wav.ZRF(i)));
    }
    EXPECT_EQ(m->wav.HZ, c.h);
    EXPECT_EQ(m->wav.T, c.t);
  }
}

TEST_F(WavinTest, OneStationServesEveryWallWithItsOwnAdjustments) {
  const float PI = m->pc.PI;
  for (int i = 1; i <= 41; ++i) {
    m->cell.HAMP(i) = 1.0f + 0.01f * i;
    m->cell.THETAAMP(i) = 0.5f;
    m->cell.THETADEL(i) = 0.001f * i;
  }
  stations({{20, 7.5f, "1.2 9 -30\n"}});
  tv::WAVIN(*m);
  const float rad = PI / 180.0f, deg = 180.0f / PI;
  for (int i = 1; i <= 41; ++i) {
    EXPECT_EQ(m->wav.TRF(i), 9.0f);
    EXPECT_EQ(m->wav.DRF(i), 7.5f);
    EXPECT_EQ(m->wav.ZRFPRTOUT(i), -30.0f);
    EXPECT_EQ(m->wav.HRF(i), m->cell.HAMP(i) * 1.0f * 1.2f);
    EXPECT_EQ(m->wav.ZRF(i), -30.0f * 0.5f * rad + 0.001f * i);
  }
  EXPECT_EQ(m->wav.HZ, m->wav.HRF(41));
  EXPECT_EQ(m->wav.T, 9.0f);
  EXPECT_EQ(m->wav.ZZLAST, m->wav.ZRF(41) * deg);
  EXPECT_EQ(m->wav.ZZREL, m->wav.ZRF(41) * deg);  // not turned: the same as ZZLAST
  EXPECT_NEAR(m->wav.ZZREL, -15.0 + 0.041 * 180.0 / M_PI, 1e-4);
}

TEST_F(WavinTest, TwoStationsAreInterpolatedAlongTheGrid) {
  stations({{11, 4.0f, "1.0 8 10\n"}, {31, 8.0f, "2.0 10 30\n"}});
  tv::WAVIN(*m);
  for (int i = 1; i <= 11; ++i) {
    EXPECT_EQ(m->wav.HRF(i), 1.0f) << i;
    EXPECT_EQ(m->wav.DRF(i), 4.0f) << i;
  }
  EXPECT_EQ(m->wav.HRF(21), 1.5f);
  EXPECT_EQ(m->wav.TRF(21), 9.0f);
  EXPECT_EQ(m->wav.ZRFPRTOUT(21), 20.0f);
  EXPECT_EQ(m->wav.DRF(21), 6.0f);
  EXPECT_EQ(m->wav.HRF(16), 1.25f);
  for (int i = 31; i <= 41; ++i) {
    EXPECT_EQ(m->wav.HRF(i), 2.0f) << i;
    EXPECT_EQ(m->wav.TRF(i), 10.0f) << i;
  }
  EXPECT_EQ(m->wav.HZ, 2.0f);
  EXPECT_EQ(m->wav.T, 10.0f);
}

// Two stations on cells of unequal width: a wall's weights are its distances from the
// stations, counted from the wall's own position (wall i stands at X0 + DX(1) + ... + DX(i-1)).
// Cells 1..4 are 10, 30, 20 and 40 m wide, so walls 2, 3 and 4 stand at 10, 40 and 60 of the
// 100 m between the stations on walls 1 and 5.
TEST_F(WavinTest, TwoStationsOnUnequalCellsWeighByWallDistance) {
  const float w[] = {10.0f, 30.0f, 20.0f, 40.0f};
  for (int i = 1; i <= 4; ++i) m->grid.DX(i) = w[i - 1];
  stations({{1, 4.0f, "1.0 8 10\n"}, {5, 8.0f, "2.0 10 30\n"}});
  tv::WAVIN(*m);
  EXPECT_FLOAT_EQ(m->wav.HRF(2), 1.1f);
  EXPECT_FLOAT_EQ(m->wav.HRF(3), 1.4f);
  EXPECT_FLOAT_EQ(m->wav.HRF(4), 1.6f);
  EXPECT_FLOAT_EQ(m->wav.DRF(3), 5.6f);
  EXPECT_FLOAT_EQ(m->wav.ZRFPRTOUT(4), 22.0f);
  for (int i = 5; i <= 41; ++i) EXPECT_EQ(m->wav.HRF(i), 2.0f) << i;
}

// Two stations and the same coast numbered from the other end (cells reversed, stations
// exchanged, directions negated): every wall gets the mirrored wave to the bit, each station's
// weight being the wall's distance from the other station. Cell widths whose single-precision
// sums round differently when taken from the other end, as well as equal cells, and stations at
// the grid ends as well as inside it.
TEST_F(WavinTest, TwoStationsAreSpreadAlikeFromEitherEnd) {
  struct Grid { const char* name; float (*width)(int cell); int wa, wb; };
  const Grid grids[] = {
      {"equal cells, stations at the ends", [](int) { return 10.0f; }, 1, 41},
      {"equal cells of 30.37 m, stations inside", [](int) { return 30.37f; }, 3, 38},
      {"unequal cells, stations at the ends", [](int i) { return 7.3f + 0.37f * static_cast<float>((i * 7) % 11); }, 1, 41},
      {"unequal cells, stations inside", [](int i) { return 13.1f + 0.91f * static_cast<float>((i * 5) % 9); }, 4, 33},
      {"unequal cells, one station on the last wall", [](int i) { return 0.3f * static_cast<float>(i % 4 + 1); }, 9, 41},
  };
  for (const Grid& g : grids) {
    SCOPED_TRACE(g.name);
    reset();
    for (int i = 1; i <= 40; ++i) m->grid.DX(i) = g.width(i);
    stations({{g.wa, 5.0f, "0.37 7.3 7.3\n"}, {g.wb, 9.0f, "1.61 9.7 -3.1\n"}});
    tv::WAVIN(*m);
    std::vector<float> h(42), t(42), z(42), d(42);
    for (int i = 1; i <= 41; ++i) h[i] = m->wav.HRF(i), t[i] = m->wav.TRF(i), z[i] = m->wav.ZRFPRTOUT(i), d[i] = m->wav.DRF(i);
    reset();
    for (int i = 1; i <= 40; ++i) m->grid.DX(i) = g.width(41 - i);
    stations({{42 - g.wb, 9.0f, "1.61 9.7 3.1\n"}, {42 - g.wa, 5.0f, "0.37 7.3 -7.3\n"}});
    tv::WAVIN(*m);
    for (int i = 1; i <= 41; ++i) {
      EXPECT_EQ(m->wav.HRF(42 - i), h[i]) << i;
      EXPECT_EQ(m->wav.TRF(42 - i), t[i]) << i;
      EXPECT_EQ(m->wav.ZRFPRTOUT(42 - i), -z[i]) << i;
      EXPECT_EQ(m->wav.DRF(42 - i), d[i]) << i;
    }
    // Between the stations the height runs from one station's to the other's.
    for (int i = g.wa; i <= g.wb; ++i) {
      EXPECT_GE(h[i], 0.37f) << i;
      EXPECT_LE(h[i], 1.61f) << i;
    }
  }
}

TEST_F(WavinTest, StationOnTheLastWallStandsPastTheLastCell) {
  // Wall NX+1 stands at the right-hand end of cell NX.
  stations({{21, 5.0f, "1.0 8 0\n"}, {41, 5.0f, "2.0 8 0\n"}});
  tv::WAVIN(*m);
  EXPECT_EQ(m->wav.HRF(31), 1.5f);
  EXPECT_EQ(m->wav.HRF(41), 2.0f);
  EXPECT_EQ(m->wav.HZ, 2.0f);
}

TEST_F(WavinTest, CalmStationInterpolatesTowardCalm) {
  stations({{1, 5.0f, "0.0 0 0\n"}, {41, 5.0f, "2.0 8 20\n"}});
  tv::WAVIN(*m);
  EXPECT_EQ(m->wav.HRF(1), 0.0f);
  EXPECT_EQ(m->wav.TRF(1), 0.1f);
  for (int i = 1; i <= 41; ++i) {
    ASSERT_TRUE(std::isfinite(m->wav.HRF(i)) && std::isfinite(m->wav.ZRF(i))) << i;
    ASSERT_GE(m->wav.TRF(i), 0.1f) << i;
  }
}

TEST_F(WavinTest, FeetWaveHeightsConvertAfterScreening) {
  m->cfg.WAVUNITF = 0.3048f;
  m->cell.HAMP(41) = 2.0f;
  stations({{1, 5.0f, "3 8 0\n"}});
  tv::WAVIN(*m);
  EXPECT_EQ(m->wav.HRF(1), 1.0f * 0.3048f * 3.0f);
  EXPECT_NEAR(m->wav.HRF(1), 0.9144f, 1e-6f);
  EXPECT_EQ(m->wav.HRF(41), 2.0f * 0.3048f * 3.0f);
  // 0.2 ft is below 0.1 m but not below 0.1: not calm; 98.5 ft is missing.
  reset();
  m->cfg.WAVUNITF = 0.3048f;
  stations({{1, 5.0f, "0.2 8 0\n"}, {21, 5.0f, "98.5 8 0\n"}});
  tv::WAVIN(*m);
  EXPECT_EQ(m->wav.HWS(1), 0.2f);
  EXPECT_EQ(m->wav.HRF(1), 0.3048f * 0.2f);
  EXPECT_EQ(m->wav.HWS(2), 0.0f);
}

TEST_F(WavinTest, RegionalTurningOfDirections) {
  m->cfg.IREG = 1;
  const float PI = m->pc.PI;
  const float rad = PI / 180.0f, deg = 180.0f / PI;
  for (int i = 1; i <= 41; ++i) m->grid.ANGREG(i) = 0.5f;
  m->grid.ANGREG(3) = -3.0f;  // 10 + 171.9 runs past 180 and comes back
  m->grid.ANGREG(4) = 3.0f;   // 10 - 171.9 stays inside
  m->grid.ANGREG(5) = 3.4f;   // 10 - 194.8 runs past -180 and comes back
  m->cell.THETAAMP(41) = 0.8f;
  m->cell.THETADEL(41) = 0.02f;
  stations({{1, 5.0f, "1.0 8 10\n"}});
  tv::WAVIN(*m);
  const float zt = 10.0f - 0.5f * deg;
  EXPECT_EQ(m->wav.ZRF(1), zt * 1.0f * rad + 0.0f);
  EXPECT_EQ(m->wav.ZRFPRTOUT(1), 10.0f);
  EXPECT_EQ(m->wav.ZRF(3), (10.0f - -3.0f * deg - 360.0f) * rad);
  EXPECT_EQ(m->wav.ZRF(4), (10.0f - 3.0f * deg) * rad);
  EXPECT_EQ(m->wav.ZRF(5), (10.0f - 3.4f * deg + 360.0f) * rad);
  EXPECT_EQ(m->wav.ZRF(41), zt * 0.8f * rad + 0.02f);
  EXPECT_EQ(m->wav.ZZLAST, m->wav.ZRF(41) * deg);
  EXPECT_EQ(m->wav.ZZREL, (10.0f * 0.8f * rad + 0.02f) * deg);
}

TEST_F(WavinTest, SteepnessCapAndWarningOnce) {
  const float L0 = 1.56f * (4.0f * 4.0f);
  const float cap = 0.142f * L0;
  ASSERT_FALSE(cap / L0 > 0.142f);
  m->cfg.UNITF = 0.3048f;  // the warning reports the height in the run's length unit
  // Exactly at the limit on walls 1..11, steeper from wall 31 on.
  stations({{11, 5.0f, exact(cap) + " 4 0\n"}, {31, 5.0f, "4.0 4 0\n"}});
  tv::WAVIN(*m);
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(m->wav.HRF(i), cap) << i;
  for (int i = 31; i <= 41; ++i) EXPECT_EQ(m->wav.HRF(i), cap) << i;
  EXPECT_EQ(m->wav.HRF(21), cap);
  EXPECT_EQ(m->wav.HZ, cap);
  EXPECT_EQ(m->wav.IWARNST, 1);
  const std::string block = " WARNING. UNPHYSICAL DEEPWATER WAVE STEEPNESS.\n"
                            "  WAVE HEIGHT REDUCED TO MATCH HZ/LZ = 0.142\n"
                            "  GIVING HZ = " + tv::listItem(cap / 0.3048f) + "\n\n";
  // Walls 12..41 are capped, all with the same period: one block, with the capped height.
  EXPECT_EQ(printout(), block);
  // Once the driver has written its step line (IWARNST -1), no further warning without PRWARN.
  m->wav.IWARNST = -1;
  tv::WAVIN(*m);
  EXPECT_EQ(m->wav.IWARNST, -1);
  EXPECT_EQ(count(printout(), "UNPHYSICAL DEEPWATER"), 1);
  // A record that needs no cap writes nothing.
  reset();
  stations({{11, 5.0f, exact(cap) + " 4 0\n"}});
  tv::WAVIN(*m);
  EXPECT_EQ(m->wav.IWARNST, 0);
  EXPECT_EQ(printout(), "");
}

TEST_F(WavinTest, SteepnessWarningAtEveryCappedWallWithPrwarn) {
  m->cfg.IPRWARN = 1;
  stations({{1, 5.0f, "4.0 4 0\n"}});
  tv::WAVIN(*m);
  const float cap = 0.142f * (1.56f * (4.0f * 4.0f));
  const std::string block = " WARNING. UNPHYSICAL DEEPWATER WAVE STEEPNESS.\n"
                            "  WAVE HEIGHT REDUCED TO MATCH HZ/LZ = 0.142\n"
                            "  GIVING HZ = " + tv::listItem(cap) + "\n\n";
  std::string all;
  for (int i = 1; i <= 41; ++i) all += block;
  EXPECT_EQ(printout(), all);
  EXPECT_EQ(m->wav.IWARNST, 1);
  m->wav.IWARNST = -1;
  tv::WAVIN(*m);
  EXPECT_EQ(m->wav.IWARNST, 2);
  EXPECT_EQ(count(printout(), "UNPHYSICAL DEEPWATER"), 82);
}

TEST_F(WavinTest, ConstantFileIsRewoundBeforeEveryRead) {
  stations({{1, 5.0f, "1.0 8.0 10.0\n2.0 9.0 20.0\n"}, {41, 5.0f, "3.0\n  10.0, 30.0\n"}});
  for (int k = 0; k < 5; ++k) {
    tv::WAVIN(*m);
    ASSERT_EQ(m->wav.HRF(1), 1.0f);
    ASSERT_EQ(m->wav.TRF(1), 8.0f);
    ASSERT_EQ(m->wav.HRF(41), 3.0f);  // a record may run over several lines
    ASSERT_EQ(m->wav.ZRFPRTOUT(41), 30.0f);
  }
}

TEST_F(WavinTest, DatedFileSkipsRecordsBeforeStartThenReadsOn) {
  stations({{1, 5.0f,
             "19991231 2200 9.0 9 0\n"
             "19991231 2300 9.0 9 0\n"
             "20000101 0000 1.0 8 10\n"
             "20000101 0100\n 1.5 8 12\n"
             "19990101 0200 2.0 8 14\n"  // earlier than the start: skipped even later in the file
             "20000101 0300 2.5 8 16\n"}},
           4);
  tv::WAVIN(*m);
  EXPECT_EQ(m->wav.HRF(1), 1.0f);
  EXPECT_EQ(m->wav.IWSDATE(1), 20000101);
  EXPECT_EQ(m->wav.IWSTIME(1), 0);
  tv::WAVIN(*m);
  EXPECT_EQ(m->wav.HRF(1), 1.5f);
  EXPECT_EQ(m->wav.IWSTIME(1), 100);
  tv::WAVIN(*m);
  EXPECT_EQ(m->wav.HRF(1), 2.5f);
  EXPECT_EQ(m->wav.ZRFPRTOUT(1), 16.0f);
  EXPECT_EQ(m->wav.IWSTIME(1), 300);
  // The file does not cover the run: its end is a failure of the text layer.
  EXPECT_THROW(tv::WAVIN(*m), tv::IoFailure);
}

TEST_F(WavinTest, DatedFilesOfSeveralStationsReadTogether) {
  stations({{1, 5.0f, "20000101 0000 1.0 8 0\n20000102 0000 1.1 8 0\n"},
            {41, 5.0f, "19991231 0000 7.0 8 0\n20000101 0000 2.0 8 0\n20000102 0000 2.1 8 0\n"}},
           2);
  tv::WAVIN(*m);
  EXPECT_EQ(m->wav.HRF(1), 1.0f);
  EXPECT_EQ(m->wav.HRF(41), 2.0f);
  tv::WAVIN(*m);
  EXPECT_EQ(m->wav.HRF(1), 1.1f);
  EXPECT_EQ(m->wav.HRF(41), 2.1f);
}

TEST_F(WavinTest, UnreadableWaveRecordIsAnIoFailure) {
  stations({{1, 5.0f, "1.0 eight 10\n"}});
  EXPECT_THROW(tv::WAVIN(*m), tv::IoFailure);
  reset();
  stations({{1, 5.0f, "20000101 0000 1.0 8\n"}}, 1);
  EXPECT_THROW(tv::WAVIN(*m), tv::IoFailure);
  reset();
  stations({{1, 5.0f, ""}});
  EXPECT_THROW(tv::WAVIN(*m), tv::IoFailure);
  // Dated records asked for, but the station's file is a constant-condition one: its dated
  // unit is not open, which the text layer reports.
  reset();
  stations({{1, 5.0f, "1.0 8 0\n"}});
  m->wav.NWREC = 3;
  EXPECT_THROW(tv::WAVIN(*m), tv::IoFailure);
}
