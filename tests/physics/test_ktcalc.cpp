// Transmission coefficient of a detached breakwater: the submerged-crest formula with its stop on
// an emerged crest and its range warnings, the freeboard-and-width formula with its blend and
// limits, the through-plus-over formula without overtopping, the water level of the record in
// use, and warnings only on steps that begin a water-level record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "common/wavtrn.h"
#include "physics/ktcalc.h"
#include "tests/driver/report_model.h"

namespace {

struct KtFix {
  std::unique_ptr<tv::Model> m = std::make_unique<tv::Model>();
  std::string dir = tvtest::freshDir("results");
  float T = 8.0f, HRF = 1.0f, KBW = 0.0f, CGBW = 0.0f;
  KtFix() {
    m->wp.OMEGA = 2.0f * m->pc.PI / T;
    m->wp.OMEGA2G = m->wp.OMEGA * m->wp.OMEGA / m->pc.GRAV;
    CGBW = m->pc.GRAV / (2.0f * m->wp.OMEGA);
    KBW = m->pc.PI / (T * CGBW);
    m->wl.NDTWL = 1;
    m->io.openOut(tv::IUPRT, dir + "/print.out");
  }
  std::string printout() {
    m->io.close(tv::IUPRT);
    return tvtest::readFile(dir + "/print.out");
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

TEST(KtcalcSubmerged, FreeboardZeroStopsWithItsMessage) {
  KtFix f;
  EXPECT_THROW(f.run(1, 1, 3.0f, 3.0f, 1.0f, 0.0f, 10.0f, 2.0f), tv::RunStop);
  EXPECT_EQ(f.printout(), "  ERROR! SEABROOK & HALL ONLY APPLICABLE FOR SUBMERGED BREAKWATER\n");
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

TEST(KtcalcDry, NoWaterAtTheStructureTransmitsNothing) {
  KtFix f;
  EXPECT_EQ(f.run(1, 3, 0.0f, 1.0f, 0.5f, 30.0f, 5.0f, 1.5f), 0.0f);
  EXPECT_EQ(f.run(1, 2, -1.0f, 1.0f, 0.0f, 0.0f, 5.0f, 1.5f), 0.075f);
}

}  // namespace
