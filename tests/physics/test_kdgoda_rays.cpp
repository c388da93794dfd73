// Ray comparisons and the gap clamp settled from the ratio X / DY. Wherever a decision is taken
// without the arctangent or the tangent it must be the one the library calls give: the ratios
// are walked float by float across each tip direction and across the gap's bounds (-1, -0.3,
// 0, 1E-25, 1E-15, 0.3, 1), on both sides and for rays from in front of and behind the source.
// Far from those bounds the decision must be taken, or the sweep gains nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "physics/kdgoda_rays.h"

namespace {

constexpr float kHp = 3.14159265f / 2.0f;

std::uint32_t bits(float v) { return std::bit_cast<std::uint32_t>(v); }

// x0 and the n floats on each side of it.
std::vector<float> around(float x0, int n) {
  std::vector<float> v{x0};
  float up = x0, down = x0;
  for (int k = 0; k < n; ++k) {
    up = std::nextafter(up, 1e30f);
    down = std::nextafter(down, -1e30f);
    v.push_back(up);
    v.push_back(down);
  }
  return v;
}

TEST(KdgodaRays, RayComparisonIsTheArctangentsWhereverTheRatioSettlesIt) {
  const float tips[] = {0.0f, 1e-6f, -1e-6f, 0.001f,  -0.2f,  0.7853982f,
                        -1.2f, 1.49f, 1.5f,   -1.5f,  999.0f, -999.0f};
  const float dys[] = {1.0f, -1.0f, 37.3f, -0.01f, 250.0f};
  for (const float T : tips) {
    const tv::TipCut cut = tv::tipCut(T);
    EXPECT_EQ(cut.on, std::fabs(T) <= 1.5f) << T;
    for (const int side : {1, 2}) {
      for (const float dy : dys) {
        // Across the tip direction, then a wide sweep of ratios of both signs.
        std::vector<float> xs = around(std::tan(std::fabs(T) <= 1.5f ? T : 0.0f) * dy, 3000);
        for (int k = -160; k <= 160; ++k) {
          const float r = std::pow(10.0f, k / 8.0f);
          xs.push_back(r * dy);
          xs.push_back(-r * dy);
        }
        for (const float x : {0.0f, -0.0f, 1e-35f, -1e-35f, 3e38f}) xs.push_back(x);
        int far = 0, settledFar = 0;
        for (const float x : xs) {
          float ang = -7.0f;
          bool known = false;
          const int r = tv::beyondTip(cut, x, dy, side, kHp, ang, known);
          const float exact = tv::rayAngle(x, dy, side, kHp);
          const bool beyond = side == 2 ? exact > T : exact < T;
          if (r >= 0) {
            EXPECT_EQ(r == 1, beyond) << "T " << T << " side " << side << " x " << x << " dy " << dy;
          }
          if (known) {
            EXPECT_EQ(bits(ang), bits(exact)) << "T " << T << " x " << x << " dy " << dy;
          }
          // A ray from in front of the source whose angle is well away from a usable tip
          // direction is settled.
          const float q = std::fabs(x / dy);
          if (cut.on && dy > 0.0f && q >= 1e-30f && q <= 1e30f && std::fabs(exact - T) > 0.01f) {
            ++far;
            if (r >= 0) ++settledFar;
          }
        }
        EXPECT_EQ(settledFar, far) << "T " << T << " side " << side << " dy " << dy;
      }
    }
  }
}

TEST(KdgodaRays, GapClampAndUnchangedCoefficientAreTheTangentsWhereverTheRatioSettlesThem) {
  struct Case {
    float thtip, B, dy;
    int side;
  };
  const Case cases[] = {{0.0f, 2000.0f, 150.0f, 1}, {0.2f, 2000.0f, 150.0f, 2}, {-0.35f, 400.0f, 80.0f, 1},
                        {1.2f, 50.0f, 300.0f, 2},   {0.05f, 1e5f, 1.0f, 1},      {-1.4f, 900.0f, 0.02f, 2}};
  // Coefficients of every kind: 0, ones whose squares are not normal, ones whose squares round
  // (below and above 1/2), just below 1, 1, and above 1.
  const float kds[] = {0.0f, 3e-23f, 1e-20f, 1e-10f, 0.1f, 0.3f, 0.25f, 0.9f, 0.99999994f, 1.0f, 1.5f};
  const float bounds[] = {-1.0f, -0.3f, 0.0f, 1e-25f, 1e-15f, 0.3f, 1.0f};
  for (const Case& c : cases) {
    const float tt = std::tan(c.thtip);
    const float s = c.side == 1 ? 1.0f : -1.0f;
    // The x giving a gap g: DY tan(tip) + g B at side 1, DY tan(tip) - g B at side 2.
    auto xFor = [&](float g) { return c.dy * tt + s * g * c.B; };
    std::vector<float> xs;
    for (const float g : bounds) {
      const std::vector<float> a = around(xFor(g), 2000);
      xs.insert(xs.end(), a.begin(), a.end());
    }
    std::vector<float> sweep;
    for (int k = -300; k <= 300; ++k) sweep.push_back(xFor(k / 100.0f));
    xs.insert(xs.end(), sweep.begin(), sweep.end());
    int far = 0, settledFar = 0;
    for (const float x : xs) {
      const float ang = tv::rayAngle(x, c.dy, c.side, kHp);
      const float exactG = tv::gapOf(c.dy, ang, tt, c.B, c.side);
      for (const float kd : kds) {
        float G = 7.0f;
        const int r = tv::gapSettled(x, c.dy, ang, tt, c.B, c.side, kd, G);
        if (r == 1) {
          EXPECT_EQ(bits(G), bits(exactG)) << "tip " << c.thtip << " x " << x << " kd " << kd;
        } else if (r == 0) {
          EXPECT_EQ(bits(G), bits(0.0f));
          EXPECT_EQ(bits(tv::gapCorrected(exactG, kd)), bits(kd))
              << "tip " << c.thtip << " x " << x << " kd " << kd;
        }
        // Gaps well beyond +-1 or well inside +-0.3 (and not at 0) are settled where the ray is
        // not near a right angle (there the tangent of the rounded angle is far from the ratio).
        const float g = s * (x - c.dy * tt) / c.B;
        const bool clear = std::fabs(g) > 1.05f || (std::fabs(g) < 0.28f && std::fabs(g) > 1e-3f);
        const bool plainKd = kd <= 1.0f;
        if (clear && std::fabs(x / c.dy) <= 100.0f && (plainKd || std::fabs(g) > 1.05f)) {
          ++far;
          if (r >= 0) ++settledFar;
        }
      }
    }
    EXPECT_EQ(settledFar, far) << "tip " << c.thtip;
  }
}

// Where the ratio settles the gap as 0, the correction must give every coefficient of [0, 1]
// back unchanged: a strided pass over the floats of [0, 1] (every 4099th, both ends, and the
// neighbours of sqrt(1/2), where the square crosses 1/2) at gaps across both zones, their ends
// included.
TEST(KdgodaRays, GapZonesLeaveEveryCoefficientOfTheUnitIntervalUnchanged) {
  const float gaps[] = {-0.3f, std::nextafter(-0.3f, 0.0f), -0.2f, -1e-3f, -1e-30f, -0.0f, 0.0f,
                        1e-15f, std::nextafter(1e-15f, 1.0f), 1e-6f, 0.1f, std::nextafter(0.3f, 0.0f), 0.3f};
  std::vector<float> kds;
  for (std::uint32_t b = 0; b < bits(1.0f); b += 4099) kds.push_back(std::bit_cast<float>(b));
  const std::vector<float> half = around(std::sqrt(0.5f), 64);
  kds.insert(kds.end(), half.begin(), half.end());
  kds.push_back(std::nextafter(1.0f, 0.0f));
  kds.push_back(1.0f);
  for (const float g : gaps) {
    int changed = 0;
    for (const float kd : kds)
      if (bits(tv::gapCorrected(g, kd)) != bits(kd) && ++changed <= 3)
        ADD_FAILURE() << "gap " << g << " changes kd " << kd << " to " << tv::gapCorrected(g, kd);
    EXPECT_EQ(changed, 0) << "gap " << g;
  }
}

// A wall proved clamped before its iteration: for every DY the iteration can reach (between the
// DYs of the working coefficients 0 and 1) the library's tangent gives the same clamped gap, and
// that gap turns every coefficient of [0, 1] into 1 (G = +1) or 0 (G = -1). The ratios are walked
// float by float across the gap's bounds +-1 at both ends of the DY range.
TEST(KdgodaRays, GapProvedClampedOverTheDyRangeIsTheTangentsAtEveryDy) {
  struct Case {
    float thtip, B, dyA, dyB;
    int side;
  };
  const Case cases[] = {{0.0f, 2000.0f, 150.0f, 90.0f, 1}, {0.2f, 2000.0f, 60.0f, 150.0f, 2},
                        {-0.35f, 400.0f, 80.0f, 80.0f, 1}, {1.2f, 50.0f, 300.0f, 120.0f, 2},
                        {0.05f, 1e5f, 1.0f, 0.01f, 1},    {-1.4f, 900.0f, 0.02f, 3.0f, 2}};
  for (const Case& c : cases) {
    const float tt = std::tan(c.thtip);
    const float s = c.side == 1 ? 1.0f : -1.0f;
    const float lo = std::min(c.dyA, c.dyB), hi = std::max(c.dyA, c.dyB);
    std::vector<float> dys;
    for (int k = 0; k <= 100; ++k) dys.push_back(lo + (hi - lo) * static_cast<float>(k) / 100.0f);
    for (const float d : {lo, hi}) {
      const std::vector<float> a = around(d, 20);
      for (const float v : a)
        if (v >= lo && v <= hi) dys.push_back(v);
    }
    std::vector<float> xs;
    for (const float dy : {lo, hi})
      for (const float g : {-1.0f, 1.0f}) {
        const std::vector<float> a = around(dy * tt + s * g * c.B, 2000);
        xs.insert(xs.end(), a.begin(), a.end());
      }
    for (int k = -300; k <= 300; ++k) xs.push_back(lo * tt + s * (k / 100.0f) * c.B);
    int proved = 0;
    for (const float x : xs) {
      const int r = tv::gapClamped(x, c.dyA, c.dyB, tt, c.B, c.side);
      if (r == 0) continue;
      ++proved;
      for (const float dy : dys) {
        const float ang = tv::rayAngle(x, dy, c.side, kHp);
        ASSERT_EQ(tv::gapOf(dy, ang, tt, c.B, c.side), static_cast<float>(r))
            << "tip " << c.thtip << " x " << x << " dy " << dy;
      }
    }
    // Gaps well beyond +-1 over the whole range are proved where the ratio is not huge.
    int far = 0, farProved = 0;
    for (int k = -300; k <= 300; ++k) {
      const float x = lo * tt + s * (k / 100.0f) * c.B;
      const float g1 = s * (x - lo * tt) / c.B, g2 = s * (x - hi * tt) / c.B;
      if (std::min(g1, g2) > 1.05f || std::max(g1, g2) < -1.05f) {
        if (std::fabs(x / lo) > 1e3f) continue;
        ++far;
        if (tv::gapClamped(x, c.dyA, c.dyB, tt, c.B, c.side) != 0) ++farProved;
      }
    }
    EXPECT_EQ(farProved, far) << "tip " << c.thtip;
  }
  // Not proved: a DY range reaching below the clamp of DY, a gap of no length, a tangent that is
  // not a number.
  EXPECT_EQ(tv::gapClamped(5000.0f, 0.005f, 100.0f, 0.0f, 100.0f, 1), 0);
  EXPECT_EQ(tv::gapClamped(5000.0f, 50.0f, 100.0f, 0.0f, 0.0f, 1), 0);
  EXPECT_EQ(tv::gapClamped(5000.0f, 50.0f, 100.0f, std::nanf(""), 100.0f, 1), 0);
}

// The bounds the pre-pass rests on, over a strided walk of the floats of [0, 1]: the gap +1
// gives every coefficient 1 and the gap -1 gives 0; the iteration's DY for a working coefficient
// lies between the DYs of the coefficients 0 and 1, in either direction of the depth share.
TEST(KdgodaRays, ClampedGapAndIterationDyBoundsHoldOverTheUnitInterval) {
  const std::uint32_t one = bits(1.0f);
  for (std::uint32_t b = 0; b <= one; b += 997) {
    const float kd = std::bit_cast<float>(b);
    ASSERT_EQ(bits(tv::gapCorrected(1.0f, kd)), bits(1.0f)) << kd;
    ASSERT_EQ(bits(tv::gapCorrected(-1.0f, kd)), bits(0.0f)) << kd;
  }
  ASSERT_EQ(bits(tv::gapCorrected(1.0f, 1.0f)), bits(1.0f));
  ASSERT_EQ(bits(tv::gapCorrected(-1.0f, 1.0f)), bits(0.0f));
  struct Dy {
    float ysrc, ys, HT, gamma, dtip;
  };
  const Dy cases[] = {{330.0f, 205.3f, 1.7f, 0.78f, 3.0f}, {330.0f, 329.99f, 2.5f, 0.78f, 3.0f},
                      {100.0f, 180.0f, 1.2f, 0.78f, 2.0f}, {400.0f, 210.0f, 3.0f, 0.78f, -1.0f}};
  for (const Dy& d : cases) {
    const float a = tv::iterDy(d.ysrc, d.ys, d.HT, 0.0f, d.gamma, d.dtip);
    const float c = tv::iterDy(d.ysrc, d.ys, d.HT, 1.0f, d.gamma, d.dtip);
    const float lo = std::min(a, c), hi = std::max(a, c);
    if (!(lo >= 0.01f)) continue;  // the pre-pass proves nothing there
    for (std::uint32_t b = 0; b <= one; b += 997) {
      const float dy = tv::iterDy(d.ysrc, d.ys, d.HT, std::bit_cast<float>(b), d.gamma, d.dtip);
      ASSERT_TRUE(dy >= lo && dy <= hi) << d.ys << " " << std::bit_cast<float>(b);
    }
  }
}

// A run of walls proved clamped from the four corners of its box (distances between those of its
// end walls, DY between its least and largest): inside the box the library's tangent gives the
// proved clamp at every distance and DY, the box's ends walked float by float; a box far past
// the structure's length is proved, one reaching back across the bound is not. The run's DY box
// holds every DY its walls' iterations can form.
TEST(KdgodaRays, RunProvedClampedIsTheTangentsClampEverywhereInItsBox) {
  struct Box {
    float thtip, B, xlo, xhi, dyA, dyB;
    int side, sign;  // the clamp expected proved (0: none)
  };
  const Box boxes[] = {
      {0.1f, 400.0f, 1200.0f, 60000.0f, 120.0f, 260.0f, 1, 1},   {-0.3f, 450.0f, -90000.0f, -900.0f, 80.0f, 230.0f, 1, -1},
      {0.25f, 500.0f, -70000.0f, -1500.0f, 60.0f, 180.0f, 2, 1}, {-0.05f, 350.0f, 800.0f, 40000.0f, 150.0f, 150.0f, 2, -1},
      {1.1f, 300.0f, 2500.0f, 9000.0f, 40.0f, 90.0f, 1, 1},      {0.1f, 400.0f, 200.0f, 60000.0f, 120.0f, 260.0f, 1, 0},
      {-0.3f, 450.0f, -90000.0f, 300.0f, 80.0f, 230.0f, 1, 0}};
  for (const Box& b : boxes) {
    const float tt = std::tan(b.thtip);
    const int r = tv::gapClampedBox(b.xlo, b.xhi, b.dyA, b.dyB, tt, b.B, b.side);
    EXPECT_EQ(r, b.sign) << "tip " << b.thtip << " x " << b.xlo << ".." << b.xhi;
    if (r == 0) continue;
    const float lo = std::min(b.dyA, b.dyB), hi = std::max(b.dyA, b.dyB);
    std::vector<float> xs, dys;
    for (const float e : {b.xlo, b.xhi})
      for (const float v : around(e, 300))
        if (v >= b.xlo && v <= b.xhi) xs.push_back(v);
    for (int k = 0; k <= 400; ++k) xs.push_back(b.xlo + (b.xhi - b.xlo) * static_cast<float>(k) / 400.0f);
    for (const float e : {lo, hi})
      for (const float v : around(e, 30))
        if (v >= lo && v <= hi) dys.push_back(v);
    for (int k = 0; k <= 60; ++k) dys.push_back(lo + (hi - lo) * static_cast<float>(k) / 60.0f);
    for (const float x : xs) {
      // each wall of the run is proved by itself as well
      ASSERT_EQ(tv::gapClamped(x, b.dyA, b.dyB, tt, b.B, b.side), r) << "x " << x;
      for (const float dy : dys)
        ASSERT_EQ(tv::gapOf(dy, tv::rayAngle(x, dy, b.side, kHp), tt, b.B, b.side), static_cast<float>(r))
            << "tip " << b.thtip << " x " << x << " dy " << dy;
    }
  }
  // The DYs of a run: every shoreline of [ymn, ymx] at every working coefficient of [0, 1] gives
  // a DY between the four corners'.
  const float ysrc = 330.0f, HT = 1.6f, gamma = 0.78f, dtip = 3.0f, ymn = 96.5f, ymx = 112.25f;
  float dlo = 1e30f, dhi = -1e30f;
  for (const float ys : {ymn, ymx})
    for (const float k : {0.0f, 1.0f}) {
      dlo = std::min(dlo, tv::iterDy(ysrc, ys, HT, k, gamma, dtip));
      dhi = std::max(dhi, tv::iterDy(ysrc, ys, HT, k, gamma, dtip));
    }
  for (std::uint32_t b = 0; b <= bits(1.0f); b += 99991)
    for (float ys = ymn; ys <= ymx; ys = std::nextafter(ys + 0.0371f, 1e30f)) {
      const float dy = tv::iterDy(ysrc, ys, HT, std::bit_cast<float>(b), gamma, dtip);
      ASSERT_TRUE(dy >= dlo && dy <= dhi) << ys << " " << std::bit_cast<float>(b);
    }
}

}  // namespace
