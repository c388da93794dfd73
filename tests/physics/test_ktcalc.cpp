// Transmission coefficient of a detached breakwater: the submerged-crest formula with its stop on
// an emerged crest, its clamps and range warnings, the freeboard-and-width formula with its blend
// and limits, the through-plus-over formula on a submerged, an overtopped and a high crest, the
// hold below 1, no incident wave, the water level of the record in use, and warnings only on
// steps that begin a water-level record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "common/wavtrn.h"
#include "physics/ktcalc.h"
#include "tests/driver/report_model.h"

namespace {

// The small print-out model with a deep-water wave of 1 m and 8 s, its wave number and group
// velocity as the structure's calls take them.
struct KtFix : tvtest::PrintoutModel {
  float T = 8.0f, HRF = 1.0f, KBW = 0.0f, CGBW = 0.0f;
  KtFix() {
    m->wp.OMEGA = 2.0f * m->pc.PI / T;
    m->wp.OMEGA2G = m->wp.OMEGA * m->wp.OMEGA / m->pc.GRAV;
    CGBW = m->pc.GRAV / (2.0f * m->wp.OMEGA);
    KBW = m->pc.PI / (T * CGBW);
    m->wl.NDTWL = 1;
    openPrintout();
  }
  // Incident height and wave length at depth d, as the structure sees them.
  void incident(float d, float& Hi, float& L) const {
    float k, th, cg;
    tv::WAVTRN(m->pc, m->wp, KBW, HRF, 0.0f, CGBW, 0.0f, d, k, Hi, th, cg);
    L = 6.283186f / k;
  }
  float run(int its, int met, float dep, float hdb, float d50, float at, float b, float ss, float kt0 = 0.5f) {
    float kt = kt0;
    tv::KTCALC(*m, its, dep, T, met, hdb, d50, at, b, ss, KBW, HRF, 0.0f, CGBW, 0.0f, kt);
    return kt;
  }
};

// The stop says why in the print-out and on the console: the breakwater, the date, the water
// level, the depth and the crest at the structure (a crest of 3 m in 3 m of water: freeboard 0),
// what to change, then the ERROR line.
TEST(KtcalcSubmerged, FreeboardZeroStopsWithItsMessage) {
  KtFix f;
  std::string console;
  f.m->io.captureConsole(&console);
  f.m->cfg.UNITF = 1.0f;
  f.m->cfg.TORUNITS = "(m)   ";
  f.m->clk.IDATE = 20000105;
  f.m->clk.ITS = 5;
  float kt = 0.5f;
  EXPECT_THROW(tv::KTCALC(*f.m, 5, 3.0f, f.T, 1, 3.0f, 1.0f, 0.0f, 10.0f, 2.0f, f.KBW, f.HRF, 0.0f, f.CGBW, 0.0f, kt, 2),
               tv::RunStop);
  const std::string lines =
      "  ERROR! SEABROOK & HALL ONLY APPLICABLE FOR SUBMERGED BREAKWATER\n"
      "  DETACHED BREAKWATER NUMBER 2 ON 20000105 (TIME STEP 5):\n" +
      tv::listFormat({" WATER LEVEL", 0.0f, " (m)", ", DEPTH AT THE STRUCTURE", 3.0f, " (m)"}) +
      tv::listFormat({" CREST HEIGHT \"HDB\"", 3.0f, " (m)", " IS AT OR ABOVE THE WATER"}) +
      "  PLEASE USE \"KTMETDB\" 0 OR 2 FOR THIS BREAKWATER, OR CORRECT \"HDB\".\n";
  EXPECT_EQ(f.printout(), lines);
  std::string err = "ERROR: Submerged-crest transmission method on an emerged breakwater crest";
  err.resize(80, ' ');
  EXPECT_EQ(console, lines + err + "\n");
}

TEST(KtcalcSubmerged, FormulaWithinRangeWritesNoWarning) {
  KtFix f;
  const float d = 4.0f, hdb = 3.0f, B = 10.0f, D = 1.0f;
  float Hi, L;
  f.incident(d, Hi, L);
  const float rc = 1.0f;  // |Rc|
  const double e = 1.0 - std::exp(-0.65 * rc / Hi - 1.09 * Hi / B) - 0.047 * rc * B / (L * D) +
                   0.067 * rc * Hi / (B * D);
  EXPECT_NEAR(f.run(1, 1, d, hdb, D, 0.0f, B, 2.0f), e, 2e-5);
  EXPECT_EQ(f.printout(), "");
}

TEST(KtcalcSubmerged, OutOfRangeStoneSizeWarnsAndKeepsTheClampedValue) {
  KtFix f;
  // r1 = |Rc| B / (L D50) is far above 7.08 with a stone of 1 cm.
  const float kt = f.run(1, 1, 4.0f, 3.0f, 0.01f, 0.0f, 10.0f, 2.0f);
  EXPECT_GE(kt, 0.0f);
  EXPECT_LE(kt, 1.5f);
  EXPECT_NE(f.printout().find("  !!WARNING-INPUT VALUES OUTSIDE VARIABLE RANGE\n"), std::string::npos);
}

TEST(KtcalcSubmerged, WaterLevelOfTheRecordInUseRaisesTheWater) {
  KtFix f;
  f.m->wl.WLEV.resize(3);
  f.m->wl.WLEV(2) = 1.0f;
  f.m->wl.IWLREC = 3;  // record 2 in use
  // Crest 0.5 m above the bed's still-water level, submerged by the 1 m level: no stop.
  const float kt = f.run(1, 1, 3.0f, 3.5f, 1.0f, 0.0f, 10.0f, 2.0f);
  EXPECT_GT(kt, 0.0f);
  f.m->wl.IWLREC = 2;  // record 1 (level 0) in use: the crest stands above the water
  f.m->wl.WLEV(1) = 0.0f;
  EXPECT_THROW(f.run(1, 1, 3.0f, 3.5f, 1.0f, 0.0f, 10.0f, 2.0f), tv::RunStop);
}

// Method 2 coefficients, K1 and K2 of the freeboard-and-width formula.
void k12(const KtFix& f, float d, float hdb, float B, float ss, float& K1, float& K2) {
  float Hi, L;
  f.incident(d, Hi, L);
  const double L0 = f.T * f.T * 9.806 / 6.283186;
  const double xi = ss / std::sqrt(Hi / L0);
  const double rch = (hdb - d) / Hi, bh = B / Hi;
  K1 = static_cast<float>(-0.4 * rch + 0.64 * std::pow(bh, -0.31) * (1.0 - std::exp(-0.5 * xi)));
  K2 = static_cast<float>(-0.35 * rch + 0.51 * std::pow(bh, -0.65) * (1.0 - std::exp(-0.41 * xi)));
}

TEST(KtcalcFreeboard, BlendOverTheRelativeCrestWidth) {
  KtFix f;
  const float d = 4.0f, hdb = 3.8f, ss = 0.5f;
  float Hi, L;
  f.incident(d, Hi, L);
  struct Case {
    float bh;
    double wk1;  // weight of K1
  } cases[] = {{10.0f, 0.5}, {8.0f, 1.0}, {4.0f, 1.0}, {20.0f, 0.0}};
  for (const Case& c : cases) {
    const float B = c.bh * Hi;
    float K1, K2;
    k12(f, d, hdb, B, ss, K1, K2);
    const double e = std::clamp(c.wk1 * K1 + (1.0 - c.wk1) * K2, 0.075, 0.8);
    EXPECT_NEAR(f.run(1, 2, d, hdb, 0.0f, 0.0f, B, ss), e, 2e-4) << c.bh;
  }
}

TEST(KtcalcFreeboard, LimitsWithWarningsOnlyOnStepsThatBeginALevelRecord) {
  KtFix f;
  f.m->wl.NDTWL = 2;
  // Deeply submerged crest: K above 0.8.
  EXPECT_EQ(f.run(1, 2, 5.0f, 1.0f, 0.0f, 0.0f, 3.0f, 0.5f), 0.8f);
  // High crest: K below 0.075.
  EXPECT_EQ(f.run(3, 2, 2.0f, 5.0f, 0.0f, 0.0f, 3.0f, 0.5f), 0.075f);
  // Step 2 begins no level record: clamped silently.
  EXPECT_EQ(f.run(2, 2, 5.0f, 1.0f, 0.0f, 0.0f, 3.0f, 0.5f), 0.8f);
  EXPECT_EQ(f.printout(),
            "  !!WARNING-KT OUTSIDE STATED LIMIT OF 0.8\n"
            "  !!WARNING-KT OUTSIDE STATED LIMIT OF 0.075\n");
}

TEST(KtcalcThroughOver, CrestHighAboveTheWaterTransmitsThroughOnly) {
  KtFix f;
  const float d = 2.0f, D = 0.5f, A = 30.0f;
  float Hi, L;
  f.incident(d, Hi, L);
  const float hdb = d + 3.0f * Hi;  // Rc / Hi = 3 > 2: no overtopping
  const double L0 = f.T * f.T * 9.806 / 6.283186;
  const double kth = 1.0 / (std::pow(Hi / D, 0.982) * std::exp(2.35 * A / (L0 * hdb) + 0.433) + 1.0);
  EXPECT_NEAR(f.run(1, 3, d, hdb, D, A, 5.0f, 1.5f), kth, 1e-5);
}

TEST(KtcalcThroughOver, SubmergedCrestTakesTenPercentThroughPlusOvertopping) {
  KtFix f;
  const float d = 4.0f, hdb = 3.5f, D = 0.5f, A = 30.0f;
  float Hi, L;
  f.incident(d, Hi, L);
  const double kov = 1.0 / (std::exp(0.631 * (hdb - d) / Hi - 0.646 + 0.00137 * A / (D * D)) + 1.0);
  EXPECT_NEAR(f.run(1, 0, d, hdb, D, A, 5.0f, 1.5f), std::sqrt(0.01 + kov * kov), 1e-5);
}

// Method 1 worked from the formula: a raw value below 0 is set to 0, one above 1 to 0.99 (a
// breakwater never amplifies the waves), each with its warning.
TEST(KtcalcSubmerged, ClampsWithTheirWarnings) {
  const float d = 4.0f, hdb = 3.0f, rc = 1.0f;  // |Rc| = 1 m
  struct Case {
    float B, D;
    float expected;
    const char* warning;
  } cases[] = {
      {50.0f, 0.05f, 0.0f, "  !!WARNING-COMPUTED KT LESS THAN 0, SET TO 0\n"},
      {1.0f, 0.01f, 0.99f, "  !!WARNING-COMPUTED KT GREATER THAN 1, SET TO 0.99\n"},
  };
  for (const Case& c : cases) {
    KtFix f;
    float Hi, L;
    f.incident(d, Hi, L);
    const double raw = 1.0 - std::exp(-0.65 * rc / Hi - 1.09 * Hi / c.B) - 0.047 * rc * c.B / (L * c.D) +
                       0.067 * rc * Hi / (c.B * c.D);
    if (c.expected == 0.0f) ASSERT_LT(raw, -0.05);
    else ASSERT_GT(raw, 1.05);
    EXPECT_EQ(f.run(1, 1, d, hdb, c.D, 0.0f, c.B, 2.0f), c.expected) << raw;
    const std::string out = f.printout();
    EXPECT_NE(out.find(c.warning), std::string::npos) << out;
  }
}

// Method 3 with the crest above the water by 0 to 2 incident heights: the overtopping term of
// the emerged crest on top of the transmission through the structure.
TEST(KtcalcThroughOver, EmergedCrestOvertoppingBetweenZeroAndTwoHeights) {
  KtFix f;
  const float d = 2.0f, D = 0.5f, A = 30.0f;
  float Hi, L;
  f.incident(d, Hi, L);
  const double L0 = f.T * f.T * 9.806 / 6.283186;
  for (double r : {0.0, 0.5, 1.9}) {
    const float hdb = d + static_cast<float>(r) * Hi;
    const double rc = double(hdb) - d;
    const double kth = 1.0 / (std::pow(Hi / D, 0.982) * std::exp(2.35 * A / (L0 * hdb) + 0.433) + 1.0);
    const double kov = 1.0 / (std::exp(0.465 - 17.4 / (A / (double(hdb) * D)) + 0.00118 / (Hi / L0) +
                                       12.7 * rc / std::sqrt(L0 * Hi)) + 1.0);
    EXPECT_NEAR(f.run(1, 3, d, hdb, D, A, 5.0f, 1.5f), std::sqrt(kth * kth + kov * kov), 2e-5) << r;
  }
}

// Method 3 under a crest 4 m below the water and small waves: through 0.1 and overtopping near 1
// give a raw value above 1, held at 0.99 with the warning; a step that begins no level record
// holds it silently.
TEST(KtcalcThroughOver, DeeplySubmergedCrestIsHeldBelowOne) {
  KtFix f;
  f.HRF = 0.5f;
  f.m->wl.NDTWL = 2;
  const float d = 6.0f, hdb = 2.0f, D = 1.0f, A = 18.0f;
  float Hi, L;
  f.incident(d, Hi, L);
  const double kov = 1.0 / (std::exp(0.631 * (hdb - d) / Hi - 0.646 + 0.00137 * A / (D * D)) + 1.0);
  ASSERT_GT(std::sqrt(0.01 + kov * kov), 1.0);
  EXPECT_EQ(f.run(1, 3, d, hdb, D, A, 5.0f, 0.5f), 0.99f);
  EXPECT_EQ(f.run(2, 3, d, hdb, D, A, 5.0f, 0.5f), 0.99f);
  EXPECT_EQ(f.printout(), "  !!WARNING-COMPUTED KT GREATER THAN 1, SET TO 0.99\n");
}

// Without an incident wave at the structure (Hi not above 0) the coefficient in force stays,
// whatever the method.
TEST(KtcalcNoWave, CoefficientInForceStays) {
  for (int met : {1, 2, 3}) {
    KtFix f;
    f.HRF = 0.0f;
    EXPECT_EQ(f.run(1, met, 4.0f, 3.0f, 0.5f, 30.0f, 5.0f, 0.5f, 0.37f), 0.37f) << met;
    EXPECT_EQ(f.printout(), "") << met;
  }
}

TEST(KtcalcDry, NoWaterAtTheStructureTransmitsNothing) {
  KtFix f;
  EXPECT_EQ(f.run(1, 3, 0.0f, 1.0f, 0.5f, 30.0f, 5.0f, 1.5f), 0.0f);
  EXPECT_EQ(f.run(1, 2, -1.0f, 1.0f, 0.0f, 0.0f, 5.0f, 1.5f), 0.075f);
}

}  // namespace
