// Wave theory routines against the exact linear dispersion relation, energy-flux conservation,
// Snell's law along the ray and the closed-form breaking depth.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "common/model.h"
#include "common/wavtrn.h"

namespace {

// Wave number of w^2 = g k tanh(k h), by Newton iteration in double precision.
double exactK(double T, double h, double g) {
  // The first guess is the deep-water k = w^2/g. Where that gives kh < 1, the shallow-water k =
  // w/sqrt(g h) is used instead.
  const double w = 2.0 * M_PI / T;
  double k = w * w / g;
  if (k * h < 1.0) k = w / std::sqrt(g * h);
  for (int it = 0; it < 100; ++it) {
    const double th = std::tanh(k * h);
    const double f = g * k * th - w * w;
    // The derivative of g k tanh(kh) with respect to k is g tanh(kh) + g k h sech^2(kh), with
    // sech^2 written as 1 - tanh^2.
    const double df = g * th + g * k * h * (1.0 - th * th);
    const double dk = f / df;
    k -= dk;
    // Stops once a step is below 1e-15 of k, or after 100 steps.
    if (std::fabs(dk) < 1e-15 * k) break;
  }
  return k;
}

double exactN(double k, double h) {
  const double x = 2.0 * k * h;
  // Above 2kh = 700, sinh comes near the double overflow (about 710), so the deep-water limit 0.5
  // is returned.
  return x > 700.0 ? 0.5 : 0.5 * (1.0 + x / std::sinh(x));
}

// Representative-wave frequency of a step, as the driver sets it.
void setOmega(const tv::PHYSCON& pc, tv::WAVEPROP& wp, float T) {
  wp.OMEGA = 2.0f * pc.PI / T;
  // OMEGA2G = w^2/g is the deep-water wave number; the WAVTRN tests pass it as the starting K.
  wp.OMEGA2G = wp.OMEGA * wp.OMEGA / pc.GRAV;
}

struct Case { float T, D; };
// shallow (kh << 1), intermediate, deep (kh >> 1)
const Case kCases[] = {{10.0f, 0.5f}, {12.0f, 2.0f}, {8.0f, 10.0f}, {6.0f, 20.0f},
                       {5.0f, 60.0f}, {8.0f, 60.0f}, {4.0f, 200.0f}};

}  // namespace

TEST(WavtrnWavepar, AgreesWithExactDispersion) {
  tv::PHYSCON pc;
  for (const Case& c : kCases) {
    float CG, CN, K;
    tv::WAVEPAR(pc, c.T, c.D, CG, CN, K);
    const double k = exactK(c.T, c.D, 9.81);
    const double n = exactN(k, c.D);
    SCOPED_TRACE(testing::Message() << "T=" << c.T << " D=" << c.D);
    EXPECT_NEAR(K / k, 1.0, 2e-4);
    // Where 2kh >= 15, the sinh term is about 1e-5 of n or less, and WAVEPAR is expected to return
    // exactly 0.5.
    if (2.0 * k * c.D >= 15.0)
      EXPECT_EQ(CN, 0.5f);
    else
      EXPECT_NEAR(CN / n, 1.0, 2e-4);
    // The group speed is n times the phase speed w/k.
    EXPECT_NEAR(CG / (n * (2.0 * M_PI / c.T) / k), 1.0, 3e-4);
  }
}

TEST(WavtrnWavepar, VeryShallowDepthGivesShortDefaultWave) {
  tv::PHYSCON pc;
  for (float T : {3.0f, 8.0f, 15.0f}) {
    float CG, CN, K;
    tv::WAVEPAR(pc, T, 0.005f, CG, CN, K);
    // At depths of 0.005 and 0, k is fixed at 2*pi/0.1 for every period. With n = 0.5 and C =
    // (2*pi/T)/(2*pi/0.1) = 0.1/T, this gives CG = 0.05/T.
    EXPECT_EQ(K, 6.28318f / 0.1f);
    tv::WAVEPAR(pc, T, 0.0f, CG, CN, K);
    EXPECT_EQ(K, 6.28318f / 0.1f);
    EXPECT_EQ(CN, 0.5f);
    EXPECT_FLOAT_EQ(CG, 0.05f / T);
  }
}

TEST(WavtrnWavtrn, WaveNumberAgreesWithExactDispersion) {
  tv::PHYSCON pc;
  tv::WAVEPROP wp;
  for (const Case& c : kCases) {
    setOmega(pc, wp, c.T);
    float K, H, TH, CG;
    // from deep water, normal to the contours
    tv::WAVTRN(pc, wp, wp.OMEGA2G, 1.0f, 0.0f, pc.GRAV / (2.0f * wp.OMEGA), 0.0f, c.D, K, H, TH, CG);
    const double k = exactK(c.T, c.D, 9.806);
    SCOPED_TRACE(testing::Message() << "T=" << c.T << " D=" << c.D);
    EXPECT_NEAR(K / k, 1.0, 2e-4);
    const double x = std::min(10.0, 2.0 * k * c.D);
    const double n = 0.5 * (1.0 + x / std::sinh(x));  // 2kh capped at 10
    EXPECT_NEAR(CG / (n * wp.OMEGA / k), 1.0, 3e-4);
    EXPECT_EQ(TH, 0.0f);
  }
}

TEST(WavtrnWavtrn, ConservesEnergyFluxAndRayInvariant) {
  tv::PHYSCON pc;
  tv::WAVEPROP wp;
  setOmega(pc, wp, 9.0f);
  const float PHI = 0.05f;
  const float K0 = wp.OMEGA2G, H0 = 1.3f, TH0 = 0.6f, CG0 = pc.GRAV / (2.0f * wp.OMEGA);
  for (float D : {1.0f, 3.0f, 8.0f, 25.0f}) {
    float K, H, TH, CG;
    tv::WAVTRN(pc, wp, K0, H0, TH0, CG0, PHI, D, K, H, TH, CG);
    SCOPED_TRACE(testing::Message() << "D=" << D);
    // k sin(theta - phi) along the ray
    EXPECT_NEAR(K * std::sin(TH - PHI) / (K0 * std::sin(TH0 - PHI)), 1.0, 1e-5);
    // energy flux toward the shore: H^2 Cg cos(theta - phi)
    const double f0 = double(H0) * H0 * CG0 * std::cos(TH0 - PHI);
    const double f = double(H) * H * CG * std::cos(TH - PHI);
    EXPECT_NEAR(f / f0, 1.0, 1e-5);
    // Moving into shallower water turns the ray toward the contour normal.
    EXPECT_LT(std::fabs(TH - PHI), std::fabs(TH0 - PHI));  // turned toward the contour normal
  }
  // two stages give what one stage gives
  float K1, H1, TH1, CG1, K2, H2, TH2, CG2, K3, H3, TH3, CG3;
  tv::WAVTRN(pc, wp, K0, H0, TH0, CG0, PHI, 12.0f, K1, H1, TH1, CG1);
  tv::WAVTRN(pc, wp, K1, H1, TH1, CG1, PHI, 2.0f, K2, H2, TH2, CG2);
  // Going in stages through 12 m to 2 m must match going straight to 2 m, so the result depends
  // only on the start state and the end depth.
  tv::WAVTRN(pc, wp, K0, H0, TH0, CG0, PHI, 2.0f, K3, H3, TH3, CG3);
  EXPECT_NEAR(H2, H3, 1e-5f * H3);
  EXPECT_NEAR(TH2, TH3, 1e-5f);
}

TEST(WavtrnWavtrn, IntoDeeperWaterAtLargeAngleRunsAlongContours) {
  tv::PHYSCON pc;
  tv::WAVEPROP wp;
  setOmega(pc, wp, 8.0f);
  float K0, H0, TH0, CG0;
  tv::WAVTRN(pc, wp, wp.OMEGA2G, 1.0f, 0.0f, pc.GRAV / (2.0f * wp.OMEGA), 0.0f, 2.0f, K0, H0, TH0, CG0);
  const float PHI = 0.2f;
  float K, H, TH, CG;
  // From 2 m to 60 m, k falls, so k sin(1.2)/K0 would exceed 1. The angle is expected to be held
  // exactly at PHI plus or minus asin(1).
  tv::WAVTRN(pc, wp, K0, 1.0f, PHI + 1.2f, CG0, PHI, 60.0f, K, H, TH, CG);
  EXPECT_EQ(TH, PHI + std::asin(1.0f));
  tv::WAVTRN(pc, wp, K0, 1.0f, PHI - 1.2f, CG0, PHI, 60.0f, K, H, TH, CG);
  EXPECT_EQ(TH, PHI + std::asin(-1.0f));
  EXPECT_TRUE(std::isfinite(H));
}

TEST(WavtrnWavtrn, DeepWaterNIsCappedAtTwoKhOfTen) {
  tv::PHYSCON pc;
  tv::WAVEPROP wp;
  setOmega(pc, wp, 4.0f);
  float K, H, TH, CG;
  tv::WAVTRN(pc, wp, wp.OMEGA2G, 1.0f, 0.0f, pc.GRAV / (2.0f * wp.OMEGA), 0.0f, 300.0f, K, H, TH, CG);
  // For T = 4 s at 300 m, 2kh is about 151. The cap at 10 gives n = 0.5 + 5/sinh(10), about
  // 0.500454.
  const double n = 0.5 * (1.0 + 10.0 / std::sinh(10.0));
  EXPECT_GT(n, 0.5);
  EXPECT_NEAR(CG / (wp.OMEGA / K), n, 1e-6);
}

namespace {

// Breaking depth of a reference wave by energy flux, Snell's law and Hb = gamma hb in shallow
// water at breaking, solved by bisection.
double breakDepth(double H0, double n0, double C0, double th0, double gamma, double g) {
  auto resid = [&](double hb) {
    const double cb = std::sqrt(g * hb);
    const double s = std::sin(th0) * cb / C0;
    const double cosb = std::sqrt(1.0 - s * s);
    // Energy flux at breaking (H = gamma h, shallow-water speed sqrt(g h), Snell's angle) minus
    // the flux of the reference wave.
    return gamma * gamma * hb * hb * cb * cosb - H0 * H0 * n0 * C0 * std::cos(th0);
  };
  // At hi = C0^2/g, sqrt(g hb) equals C0, so s <= 1 and cosb stays real over the whole bracket.
  double lo = 1e-6, hi = C0 * C0 / g;
  for (int it = 0; it < 200; ++it) {
    const double mid = 0.5 * (lo + hi);
    (resid(mid) > 0.0 ? hi : lo) = mid;
  }
  return 0.5 * (lo + hi);
}

}  // namespace

TEST(WavtrnBrkdir, NormalIncidenceMatchesClosedForm) {
  tv::PHYSCON pc;
  struct B { float T, D, H, gamma; };
  for (const B& b : {B{8.0f, 10.0f, 1.0f, 0.78f}, B{12.0f, 20.0f, 2.5f, 0.78f}, B{6.0f, 5.0f, 0.6f, 1.0f}}) {
    float CG, CN, K;
    tv::WAVEPAR(pc, b.T, b.D, CG, CN, K);
    const float THS = 0.1f;
    float KB, HB, THB, CGB;
    // The wave angle equals the contour angle THS, so this is normal incidence, for which gamma^2
    // hb^2.5 sqrt(g) = H^2 n C0 gives hb directly.
    tv::BRKDIR(pc, K, b.H, b.T, THS, CN, KB, HB, THB, CGB, THS, b.gamma);
    const double C0 = 2.0 * double(pc.PI) / (double(K) * b.T);
    const double hb = std::pow(double(b.H) * b.H * CN * C0 / (double(b.gamma) * b.gamma * std::sqrt(9.806)), 0.4);
    SCOPED_TRACE(testing::Message() << "T=" << b.T << " H=" << b.H);
    EXPECT_NEAR(HB / (b.gamma * hb), 1.0, 1e-5);
    EXPECT_EQ(THB, THS);
    float CGb, CNb, Kb;
    tv::WAVEPAR(pc, b.T, HB / b.gamma, CGb, CNb, Kb);
    // KB and CGB are exactly what WAVEPAR gives at the breaking depth HB/gamma.
    EXPECT_EQ(KB, Kb);
    EXPECT_EQ(CGB, CGb);
  }
}

TEST(WavtrnBrkdir, ObliqueIncidenceFollowsFluxAndSnell) {
  tv::PHYSCON pc;
  const float T = 9.0f, D = 12.0f, H = 1.5f, gamma = 0.78f, THS = -0.05f;
  float CG, CN, K;
  tv::WAVEPAR(pc, T, D, CG, CN, K);
  const double C0 = 2.0 * double(pc.PI) / (double(K) * T);
  for (float th0 : {0.2f, 0.5f, 0.9f, -0.7f, 1.4f}) {
    float KB, HB, THB, CGB;
    // The wave angle is passed as THS plus th0, so th0 is the angle measured from the contour
    // normal.
    tv::BRKDIR(pc, K, H, T, THS + th0, CN, KB, HB, THB, CGB, THS, gamma);
    const double hb = breakDepth(H, CN, C0, th0, gamma, 9.806);
    const double thb = std::asin(std::sin(th0) * std::sqrt(9.806 * hb) / C0);
    SCOPED_TRACE(testing::Message() << "theta=" << th0);
    EXPECT_NEAR(HB / (gamma * hb), 1.0, 2e-3);  // the direct formula is good to about 0.1 %
    EXPECT_NEAR((THB - THS) / thb, 1.0, 2e-3);
  }
}

TEST(WavtrnBrkdir, WaveAlongContoursBreaksWithNothing) {
  tv::PHYSCON pc;
  float CG, CN, K;
  tv::WAVEPAR(pc, 8.0f, 10.0f, CG, CN, K);
  const float THS = 0.0f;
  float KB, HB, THB, CGB;
  // The float 1.5707964 is pi/2, a wave running along the contours. No flux reaches the shore, so
  // HB is 0 and KB and CGB are WAVEPAR's shallow defaults.
  tv::BRKDIR(pc, K, 1.0f, 8.0f, 1.5707964f, CN, KB, HB, THB, CGB, THS, 0.78f);
  EXPECT_EQ(HB, 0.0f);
  EXPECT_EQ(THB, THS);
  EXPECT_EQ(KB, 6.28318f / 0.1f);
  EXPECT_FLOAT_EQ(CGB, 0.05f / 8.0f);
}

TEST(WavtrnBrkdir, BreakingHeightGrowsWithGammaToOneFifth) {
  tv::PHYSCON pc;
  float CG, CN, K;
  tv::WAVEPAR(pc, 10.0f, 8.0f, CG, CN, K);
  float KB, HB1, HB2, THB, CGB;
  tv::BRKDIR(pc, K, 1.2f, 10.0f, 0.0f, CN, KB, HB1, THB, CGB, 0.0f, 0.6f);
  tv::BRKDIR(pc, K, 1.2f, 10.0f, 0.0f, CN, KB, HB2, THB, CGB, 0.0f, 1.2f);
  // At normal incidence hb goes as gamma^-0.8, so HB = gamma hb goes as gamma^0.2. Doubling gamma
  // from 0.6 to 1.2 scales HB by 2^0.2, about 1.1487.
  EXPECT_NEAR(HB2 / HB1, std::pow(2.0, 0.2), 1e-5);
}

TEST(WavtrnBrkdir, CalmReferenceWaveGivesNoNaN) {
  tv::PHYSCON pc;
  float CG, CN, K;
  tv::WAVEPAR(pc, 0.1f, 5.0f, CG, CN, K);
  float KB, HB, THB, CGB;
  // With zero height, the breaking height must come out 0 and the angle must equal the contour
  // angle, with no NaN.
  tv::BRKDIR(pc, K, 0.0f, 0.1f, 0.3f, CN, KB, HB, THB, CGB, 0.1f, 0.78f);
  EXPECT_EQ(HB, 0.0f);
  EXPECT_EQ(THB, 0.1f);
  EXPECT_TRUE(std::isfinite(KB) && std::isfinite(CGB));
}

// The passes over walls give every wall the numbers of the single-wall routines, bit for bit:
// over a table of walls from deep to dry water, calm to steep, normal to beyond-the-contour
// incidence, with the scratch arrays full of old values.
TEST(WavtrnPasses, EveryWallAsTheSingleWallRoutine) {
  tv::PHYSCON pc;
  struct W { float T, D, H, Z, THS; };
  const W walls[] = {{8.0f, 10.0f, 1.0f, 0.2f, 0.05f},   {12.0f, 3.0f, 2.5f, -0.6f, 0.1f},
                     {5.0f, 60.0f, 0.8f, 0.0f, 0.0f},    {4.0f, 200.0f, 1.0f, 0.3f, -0.2f},
                     {0.1f, 5.0f, 0.0f, 0.0f, 0.0f},     {10.0f, 0.005f, 0.5f, 0.1f, 0.0f},
                     {9.0f, 0.0f, 1.0f, 0.4f, 0.1f},     {7.0f, -1.0f, 1.0f, 0.0f, 0.0f},
                     {8.0f, 10.0f, 1.0f, 1.5707964f, 0.0f}, {8.0f, 10.0f, 3.0f, 1.45f, -0.1f},
                     {8.0f, 10.0f, 3.0f, -1.5f, 0.02f},  {15.0f, 0.5f, 0.3f, 0.7f, 0.3f}};
  const int n = static_cast<int>(std::size(walls));
  // Arr is indexed from 1 to n here, matching the loops below.
  tv::Arr<float> T(n), D(n), H(n), Z(n), THS(n), CG(n), CN(n), K(n), KB(n), HB(n), THB(n), CGB(n);
  // The scratch arrays start full of 7, -3, 1e30 and 0, so any scratch value read before it is
  // written would change a result.
  tv::Arr<float> A(n, 7.0f), B(n, -3.0f), C(n, 1e30f), S(n, 0.0f);
  for (int i = 1; i <= n; ++i) {
    const W& w = walls[i - 1];
    T(i) = w.T, D(i) = w.D, H(i) = w.H, Z(i) = w.Z, THS(i) = w.THS;
  }
  tv::WAVEPAR(pc, T, D, CG, CN, K, 1, n);
  tv::BRKDIR(pc, K, H, T, Z, CN, KB, HB, THB, CGB, THS, 0.78f, 1, n, tv::BRKSCRATCH{A, B, C, S});
  // Comparing bit patterns also separates -0 from +0, and a NaN would compare equal only with an
  // identical NaN.
  const auto bits = [](float x) { return std::bit_cast<std::uint32_t>(x); };
  for (int i = 1; i <= n; ++i) {
    const W& w = walls[i - 1];
    float cg, cn, k, kb, hb, thb, cgb;
    tv::WAVEPAR(pc, w.T, w.D, cg, cn, k);
    tv::BRKDIR(pc, k, w.H, w.T, w.Z, cn, kb, hb, thb, cgb, w.THS, 0.78f);
    SCOPED_TRACE(testing::Message() << "wall " << i);
    EXPECT_EQ(bits(CG(i)), bits(cg));
    EXPECT_EQ(bits(CN(i)), bits(cn));
    EXPECT_EQ(bits(K(i)), bits(k));
    EXPECT_EQ(bits(KB(i)), bits(kb));
    EXPECT_EQ(bits(HB(i)), bits(hb));
    EXPECT_EQ(bits(THB(i)), bits(thb));
    EXPECT_EQ(bits(CGB(i)), bits(cgb));
  }
  // One period for every wall: the same as that period in every entry.
  tv::Arr<float> CG1(n), CN1(n), K1(n), T8(n, 8.0f);
  // The first call passes one period for all walls; the second passes 8.0 in every entry. Both
  // must agree bit for bit.
  tv::WAVEPAR(pc, 8.0f, D, CG1, CN1, K1, 1, n);
  tv::WAVEPAR(pc, T8, D, CG, CN, K, 1, n);
  for (int i = 1; i <= n; ++i) {
    EXPECT_EQ(bits(CG1(i)), bits(CG(i))) << i;
    EXPECT_EQ(bits(K1(i)), bits(K(i))) << i;
  }
}
