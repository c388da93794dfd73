// Combination of compartments and shadow-zone breaking direction: one compartment passes its
// waves through, two add in energy, walls outside every compartment stay calm; small diffracted
// heights drop out, and the direction is refracted to the breaking depth only when the
// diffracted wave number does not exceed the breaking one.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "physics/brkang.h"
#include "physics/wavmix.h"
#include "tests/physics/beach.h"

namespace {

using tvtest::makeBeach;

TEST(WavmixCombine, OneCompartmentPassesThrough) {
  auto m = makeBeach(6);
  for (int i = 1; i <= 7; ++i) {
    m->dw.HBD(i) = 0.5f + 0.1f * i;
    m->dw.THBD(i) = -0.3f + 0.1f * i;
  }
  m->wb.HBF(3) = 9.0f;  // cleared by the first compartment
  tv::WAVMIX(*m, 1, 1, 1, 7, false);
  for (int i = 1; i <= 7; ++i) {
    EXPECT_NEAR(m->wb.HBF(i), m->dw.HBD(i), 1e-6) << i;
    EXPECT_NEAR(m->wb.THBF(i), m->dw.THBD(i), 1e-5) << i;
  }
}

TEST(WavmixCombine, TwoCompartmentsAddEnergy) {
  auto m = makeBeach(6);
  for (int i = 1; i <= 7; ++i) {
    m->dw.HBD(i) = 1.0f;
    m->dw.THBD(i) = 0.2f;
  }
  tv::WAVMIX(*m, 1, 2, 1, 4, false);   // walls 1..4
  tv::WAVMIX(*m, 2, 2, 3, 5, false);   // walls 3..5 overlap at 3, 4
  EXPECT_FLOAT_EQ(m->wb.HBF(2), 1.0f);
  EXPECT_FLOAT_EQ(m->wb.HBF(3), std::sqrt(2.0f));
  EXPECT_NEAR(m->wb.THBF(3), 0.2f, 1e-6);
  EXPECT_EQ(m->wb.HBF(6), 0.0f);   // outside every compartment
  EXPECT_EQ(m->wb.THBF(6), 0.0f);
}

// Three compartments reaching one wall (an open stretch and two lees beside it, say) are
// combined in the order of their numbers, which the same coast numbered from the other end
// reverses: the combined wave must not depend on that order. Heights and directions as met at
// such a wall; the energies 0.545, 0.00014 and 0.0549 round differently when added in single
// precision in different orders.
TEST(WavmixCombine, ThreeCompartmentsCombineAlikeInAnyOrder) {
  const float h[3] = {0.738359928f, 0.0118329711f, 0.234397441f};
  const float t[3] = {0.0416230261f, 0.126204222f, 0.0337192044f};
  auto m = makeBeach(4);
  // The combined height and direction at wall 3 with the compartments in the order o.
  const auto combine = [&](const int (&o)[3]) {
    for (int k = 0; k < 3; ++k) {
      m->dw.HBD(3) = h[o[k]];
      m->dw.THBD(3) = t[o[k]];
      tv::WAVMIX(*m, k + 1, 3, 3, 3, true);
    }
    return std::make_pair(m->wb.HBF(3), m->wb.THBF(3));
  };
  const auto [h0, t0] = combine({0, 1, 2});
  const int orders[5][3] = {{0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  for (const auto& o : orders) {
    const auto [ho, to] = combine(o);
    EXPECT_EQ(ho, h0) << o[0] << o[1] << o[2];
    EXPECT_EQ(to, t0) << o[0] << o[1] << o[2];
  }
  // sqrt(H1**2 + H2**2 + H3**2), and the half arcsine of the energy-weighted sin 2theta
  double e = 0.0, s2 = 0.0;
  for (int k = 0; k < 3; ++k) {
    e += double(h[k]) * h[k];
    s2 += double(h[k]) * h[k] * std::sin(2.0 * t[k]);
  }
  EXPECT_NEAR(h0, std::sqrt(e), 1e-6);
  EXPECT_NEAR(t0, 0.5 * std::asin(s2 / e), 1e-6);
}

// A pass with one compartment forms the waves directly; they must be the bytes the summed form
// gives when a second compartment adds nothing: heights of every size (none, small, near the
// float range's ends), directions across the quarter turns, walls outside the compartment.
TEST(WavmixCombine, OneCompartmentIsTheSumOfOneTerm) {
  const int N = 11;
  const float h[N + 1] = {0.0f, 1e-20f, 0.011f, 0.3f, 0.738359928f, 1.0f, 2.5f, 7.0f, 1e18f, 0.0f, 3.0f, 0.5f};
  const float t[N + 1] = {0.4f, -0.7f, 1.2f, -1.5f, 0.0416230261f, 0.0f, -0.3f, 0.785f, 0.2f, 0.9f, -1.0f, 0.6f};
  for (const bool diffracted : {false, true}) {
    auto m = makeBeach(N);
    for (int i = 1; i <= N + 1; ++i) {
      m->dw.HBD(i) = h[i - 1];
      m->dw.THBD(i) = t[i - 1];
    }
    tv::WAVMIX(*m, 1, 2, 2, N, diffracted);  // walls 2..N, then a compartment that reaches none
    tv::WAVMIX(*m, 2, 2, 1, 0, diffracted);
    const tv::Arr<float> h2 = m->wb.HBF, t2 = m->wb.THBF;
    m->wb.HBF.fill(9.0f);
    m->wb.THBF.fill(9.0f);
    tv::WAVMIX(*m, 1, 1, 2, N, diffracted);
    for (int i = 1; i <= N + 1; ++i) {
      EXPECT_EQ(m->wb.HBF(i), h2(i)) << i << " " << diffracted;
      EXPECT_EQ(m->wb.THBF(i), t2(i)) << i << " " << diffracted;
    }
    EXPECT_EQ(m->wb.HBF(1), 0.0f);
    EXPECT_EQ(m->wb.HBF(N + 1), 0.0f);
  }
}

TEST(WavmixBrkang, SmallHeightsDropAndRefractionRule) {
  auto m = makeBeach(4);
  m->cfg.GAMMA = 0.78f;
  const float T = 8.0f, w = 2.0f * 3.141593f / T;
  m->wp.OMEGA2G = w * w / 9.806f;
  for (int i = 1; i <= 5; ++i) {
    m->dw.HBD(i) = 1.0f;
    m->dw.THBD(i) = 0.3f;
    m->dw.IREGN(i) = 0;
    m->sh.PSIB(i) = 0.05f;
  }
  m->dw.HBD(1) = 0.01f;  // at most 0.01 m: no wave
  // Breaking wave number at d = 1/0.78 from the dispersion approximation.
  const float d = 1.0f / 0.78f, y = m->wp.OMEGA2G * d;
  float p = m->pc.DISPC[9];
  for (int k = 8; k >= 1; --k) p = p * y + m->pc.DISPC[k];
  p = p * y + 1.0f;
  const float kb = std::sqrt(m->wp.OMEGA2G * (y + 1.0f / p) / d);
  m->wb.KB(2) = 0.5f * kb;   // smaller: refracted
  m->wb.KB(3) = 2.0f * kb;   // larger: unchanged
  tv::BRKANG(*m, 0.0f, 0.0f, 1, 1, 5, 1.0f, 1.0f);
  EXPECT_EQ(m->dw.HBD(1), 0.0f);
  EXPECT_EQ(m->dw.THBD(1), 0.0f);
  EXPECT_NEAR(m->dw.THBD(2), 0.05 + std::asin(0.5 * std::sin(0.25)), 1e-5);
  EXPECT_FLOAT_EQ(m->dw.THBD(3), 0.3f);
  // Region 1 with WGTL = 1: the diffracted direction and the tip wave number.
  m->dw.IREGN(4) = 1;
  m->dw.WGTL(4) = 1.0f;
  m->dw.TDIF(4) = -0.2f;
  m->dw.THBD(4) = 0.3f;
  m->dw.HBD(4) = 1.0f;
  tv::BRKANG(*m, 0.0f, 0.25f * kb, 1, 1, 5, 1.0f, 1.0f);
  EXPECT_NEAR(m->dw.THBD(4), 0.05 + std::asin(0.25 * std::sin(-0.25)), 1e-5);
  EXPECT_FLOAT_EQ(m->dw.TDIF(4), -0.2f);
}

}  // namespace
