// The ray angles of the diffraction sweep and the gap correction, with the decisions that the
// ratio X / DY settles without the arctangent or the tangent of the angle. The sweep compares
// each wall's ray angle atan(X / DY) with a tip direction and corrects a coefficient by the gap
// G = DY (tan(angle) - tan(tip)) / B. Far from the tip direction the comparison, and far from
// the structure or the tip's ray the clamped G, are known from the ratio alone; each such
// decision is taken only where the library's arctangent and tangent (within a few units in the
// last place of the true functions) could not give another answer, so the sweep's numbers stay
// those of the library calls.
//
// What keeps the sweep's numbers bit-identical:
// - Free to change: the batch size of the iteration and the order in which walls are iterated
//   (each wall's tries read only the call's set-up, its distance and its shoreline); which
//   comparisons are predicted from the ratio; the margins of tipCut and gapSettled made wider
//   (more decisions are left to the library calls, none differs).
// - Frozen: every expression whose rounding the margins bound, in the order written here and in
//   rayAngle, gapOf and gapCorrected (x / dy in single precision, the arctangent of that
//   quotient, dy (tan - tan) / B as three roundings); single-precision evaluation of each
//   operation (FLT_EVAL_METHOD 0, checked below) with -ffp-contract=off, since a fused
//   multiply-add rounds once where the margins count two roundings; the library's atanf and tanf
//   within the errors the margins were measured for (0.85 and 1.28 units in the last place).
// - Needs a new argument: narrower margins, a tangent used beyond |T| <= 1.5 or ratios beyond
//   1E4 in the gap, another math library, or any change to the rounding of these expressions.
#pragma once
#include <algorithm>
#include <cfloat>
#include <cmath>

static_assert(FLT_EVAL_METHOD == 0, "the ray margins assume each float operation rounds to float");

namespace tv {

// DY held away from zero.
inline float clampDy(float dy) { return std::fabs(dy) < 0.01f ? 0.01f : dy; }

// 1 - H / GAMMA / D, the share of the tip depth D seaward of the breaking depth of H (a tip at
// depth 0 has no such share to take off: the distance is left whole rather than made infinite).
inline float depthShare(float h, float gamma, float d) { return d != 0.0f ? 1.0f - h / gamma / d : 1.0f; }

// The ray angle atan(X / DY) with the rules of the left (side 1) or right (side 2) source for
// walls on the far side of the tip; hp is pi/2 in single precision.
inline float rayAngle(float x, float dy, int side, float hp) {
  float a = std::atan(x / dy);
  if (side == 1) {
    if (a < 0.0f && x > 0.0f) a = hp - a;
    if (a > 0.0f && x < 0.0f) a = -hp;
  } else {
    if (a < 0.0f && x > 0.0f) a = hp;
    if (a > 0.0f && x < 0.0f) a = -(hp + a);
  }
  return a;
}

// A tip direction T and the ratios beyond which the arctangent of a ratio is certainly below T
// (ratio <= below) or above it (ratio >= above). on is false for a direction too near a right
// angle for the test (every comparison is then left to the arctangent).
struct TipCut {
  bool on = false;
  double below = 0.0, above = 0.0;
};
TipCut tipCut(float T);

// The comparison of rayAngle(x, dy, side, hp) with the tip direction of cut: 1 when the angle
// lies beyond it (above it at side 2, below it at side 1), 0 when it does not, -1 when only the
// angle itself can tell. When the angle is the constant of a ray from behind the source
// (+-pi/2), it is given in ang and known is set.
// beyondTipOfRatio takes the ratio q = x / dy as already formed.
inline int beyondTipOfRatio(const TipCut& cut, float q, float x, int side, float hp, float& ang, bool& known) {
  known = false;
  const float aq = std::fabs(q);
  // Zero and tiny ratios (whose arctangent's sign the test relies on), huge ones and values that
  // are not numbers are left to the arctangent.
  if (!(aq >= 1e-30f && aq <= 1e30f)) return -1;
  // The arctangent has the sign of the ratio; a ray from behind the source (the ratio's sign
  // opposite to x) takes a constant angle on one side and is formed from the arctangent on the
  // other (see rayAngle).
  const bool behind = q < 0.0f ? x > 0.0f : x < 0.0f;
  if (behind) {
    if ((side == 2) == (x > 0.0f)) {
      ang = side == 2 ? hp : -hp;
      known = true;
    }
    return -1;
  }
  if (!cut.on) return -1;
  if (q >= cut.above) return side == 2 ? 1 : 0;
  if (q <= cut.below) return side == 1 ? 1 : 0;
  return -1;
}
inline int beyondTip(const TipCut& cut, float x, float dy, int side, float hp, float& ang, bool& known) {
  return beyondTipOfRatio(cut, x / dy, x, side, hp, ang, known);
}

// The gap G = DY (tan(ang) - tan(tip)) / B at side 1, its negative at side 2, clamped to
// [-1, 1] (0 when it is not a number).
inline float gapOf(float dy, float ang, float tanTip, float B, int side) {
  float G = side == 1 ? dy * (std::tan(ang) - tanTip) / B : dy * (tanTip - std::tan(ang)) / B;
  if (!(G == G)) G = 0.0f;
  return std::min(1.0f, std::max(-1.0f, G));
}

// DY of one try of the iteration: from the distance ysrc - ys of the tip seaward of the wall's
// shoreline, by the share of the tip depth seaward of the breaking depth of HT times the working
// coefficient kdit.
inline float iterDy(float ysrc, float ys, float HT, float kdit, float gamma, float dtip) {
  return clampDy((ysrc - ys) * depthShare(HT * kdit, gamma, dtip));
}

// The coefficient kd corrected for the gap G.
inline float gapCorrected(float G, float kd) {
  if (G < 0.0f) {
    // F = 1 + 2G + (-G)**0.33
    const float F = 1.0f + 2.0f * G + std::pow(-G, 0.33f);
    if (F < 1.0f) kd = F * kd;
  } else if (G > 0.0f) {
    // F = 1 - 2G + G**0.33; Kd = max(Kd, sqrt(1 - (1 - Kd**2) F**2))
    const float F = 1.0f - 2.0f * G + std::pow(G, 0.33f);
    kd = std::max(kd, std::sqrt(std::max(0.0f, 1.0f - (1.0f - kd * kd) * F * F)));
  }
  return kd;
}

// gapOf for ang = atan(x / dy) with dy > 0, settled from the ratio: returns 1 and sets G to
// +-1 when the unclamped G is certainly beyond them; returns 0 and sets G to 0 when G certainly
// lies where gapCorrected gives kd back (in [-0.3, 0] or [1E-15, 0.3], for kd in [0, 1]), as it
// does for 0; -1 when only the tangent can tell.
inline int gapSettled(float x, float dy, float ang, float tanTip, float B, int side, float kd, float& G) {
  const float q = x / dy;
  if (!(dy > 0.0f && B > 0.0f && std::fabs(q) <= 1e4f && std::isfinite(tanTip) && std::isfinite(ang)))
    return -1;
  const double qd = q, a = ang, tt = tanTip, dyd = dy, bd = B;
  // |tan(ang) - q|: ang is within a few units of atan(q) (an error the tangent grows by
  // 1 + q**2), and the tangent within a few units of its own value.
  const double et = 0x1p-20 * (std::fabs(a) * (1.0 + qd * qd) + 2.0 * std::fabs(qd)) + 1e-30;
  const double g = dyd * (side == 1 ? qd - tt : tt - qd) / bd;
  // The single-precision difference, product and quotient of gapOf, each rounded.
  const double slack =
      dyd * (et + 0x1p-18 * (std::fabs(qd) + std::fabs(tt) + et)) / bd + 0x1p-20 * std::fabs(g) + 1e-30;
  if (g - slack >= 1.0) {
    G = 1.0f;
    return 1;
  }
  if (g + slack <= -1.0) {
    G = -1.0f;
    return 1;
  }
  // In [-0.3, 0] the factor 1 + 2G + (-G)**0.33 is at least 1, and in [1E-15, 0.3] the factor
  // 1 - 2G + G**0.33 is above 1 + 1E-6 even as rounded: 1 - (1 - kd**2) F**2 then stays at or
  // below the rounded kd**2, whose square root gives kd back, so neither factor changes a kd in
  // [0, 1].
  const bool inside = g - slack >= -0.3 && g + slack <= 0.3 && (g + slack <= 0.0 || g - slack >= 1e-15);
  if (!(kd >= 0.0f && kd <= 1.0f && inside)) return -1;
  G = 0.0f;
  return 0;
}

// The gap of a wall proved clamped before its iteration. The wall's iterated DY is formed from a
// working coefficient that stays in [0, 1] (it starts at 1 and moves towards coefficients in
// [0, 1]); each operation of DY rounds monotonically in it, so DY lies between dyA and dyB, the DYs
// of the working coefficients 0 and 1. When both are at least 0.01, clampDy leaves every DY
// between them as formed and DY > 0, so the gap correction applies, the ray angle is the plain
// arctangent of the ratio, and the unrounded G = (x - DY tan(tip)) / B (side 1; its negative at
// side 2) is linear in DY: its extremes are those of the two ends. gapSettled's slack, with the
// angle bounded by pi/2, is convex in DY (DY q**2 = x**2 / DY, DY |q| = |x|, |G|), so its largest
// value on the range is that of an end; the ratio's own rounding adds at most |x| 2**-24 / B.
// Returns 1 when G is certainly at least 1 on the whole range (gapOf then gives +1 and the
// corrected coefficient is 1 whatever the iteration gives), -1 when it is at most -1 (coefficient
// 0), 0 when this is not proved (the wall is iterated).
//
// gapClampedBox proves the same for every wall of a run of walls at once: x anywhere in
// [xlo, xhi] and DY anywhere in [dyA, dyB] (the DY range of every wall of the run). G is linear
// in x for a fixed DY and in DY for a fixed x, so its extremes over the box are at its corners;
// each term of the slack is convex in x for a fixed DY (x**2 / DY, |x|, |G|) and convex in DY for
// a fixed x (DY + x**2 / DY, DY, |G|), so its largest value over the box is at a corner as well
// (at a fixed DY the largest over x is at xlo or xhi, and at that x the largest over DY at an
// end). The ratio's rounding is bounded by the largest |x|. One corner check thus covers every
// wall of the run, however long.
inline int gapClampedBox(float xlo, float xhi, float dyA, float dyB, float tanTip, float B, int side) {
  const float lo = std::min(dyA, dyB), hi = std::max(dyA, dyB);
  if (!(lo >= 0.01f && hi <= 1e30f && B > 0.0f && std::isfinite(xlo) && std::isfinite(xhi) && std::isfinite(tanTip)))
    return 0;
  // the ratios gapSettled's margins hold for
  if (!(std::fabs(xlo / lo) <= 1e4f && std::fabs(xhi / lo) <= 1e4f)) return 0;
  const double tt = tanTip, bd = B;
  auto gAt = [&](double x, double dy) { return (side == 1 ? x - dy * tt : dy * tt - x) / bd; };
  auto slackAt = [&](double x, double dy) {
    const double q = x / dy;
    const double et = 0x1p-20 * (1.5707964 * (1.0 + q * q) + 2.0 * std::fabs(q)) + 1e-30;
    return dy * (et + 0x1p-18 * (std::fabs(q) + std::fabs(tt) + et)) / bd + 0x1p-20 * std::fabs(gAt(x, dy)) + 1e-30;
  };
  double slack = 0.0, gmin = 0.0, gmax = 0.0;
  bool first = true;
  const double xs[2] = {xlo, xhi};
  for (int k = 0; k < (xlo == xhi ? 1 : 2); ++k) {
    const double x = xs[k];
    for (const double dy : {static_cast<double>(lo), static_cast<double>(hi)}) {
      const double g = gAt(x, dy);
      slack = first ? slackAt(x, dy) : std::max(slack, slackAt(x, dy));
      gmin = first ? g : std::min(gmin, g);
      gmax = first ? g : std::max(gmax, g);
      first = false;
    }
  }
  slack += 0x1p-23 * std::max(std::fabs(static_cast<double>(xlo)), std::fabs(static_cast<double>(xhi))) / bd;
  if (gmin - slack >= 1.0) return 1;
  if (gmax + slack <= -1.0) return -1;
  return 0;
}
inline int gapClamped(float x, float dyA, float dyB, float tanTip, float B, int side) {
  return gapClampedBox(x, x, dyA, dyB, tanTip, B, side);
}

}  // namespace tv
