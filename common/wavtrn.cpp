// Linear wave theory: dispersion approximation, refraction and shoaling to a local depth, and
// the closed-form breaking wave. Single precision, in the order of operations of the model.
// Each routine is written as its stages; the single-wall routines and the passes over walls
// share them, so that both give the same numbers.
#include "common/wavtrn.h"

#include <cmath>

namespace tv {

namespace {

// P(y) = 1 + DISPC(1) y + ... + DISPC(9) y^9, by Horner's rule from DISPC(9) down.
inline float dispPoly(const float* c, float y) {
  float p = c[9];
  for (int j = 8; j >= 1; --j) p = p * y + c[j];
  return p * y + 1.0f;
}

// The dispersion coefficients held apart from the arrays a pass writes.
struct Disp {
  float c[10];
  explicit Disp(const PHYSCON& pc) {
    for (int j = 0; j < 10; ++j) c[j] = pc.DISPC[j];
  }
};

// y = (2 pi / T)^2 / g * D, the deep-water wave number times the depth
inline float depthNumber(float T, float D) {
  const float w = 6.28318f / T;
  return w * w / 9.81f * D;
}

// L = 2 pi / k, k^2 = y (y + 1/P(y)) / D^2
inline float dispLength(const float* c, float y, float D) {
  const float k2 = y * (y + 1.0f / dispPoly(c, y)) / (D * D);
  return 6.28318f / std::sqrt(k2);
}

// The wave length L of the approximation; 0.1 in water shallower than 1 cm.
inline float waveLength(float y, float D, float L) {
  const bool shallow = (D < 0.01f) | (y == 0.0f);
  return shallow ? 0.1f : L;
}

// x = 4 pi D / L = 2kh
inline float twoKh(float D, float L) { return 12.56636f * D / L; }

// n = 0.5 (1 + x / sinh x); 0.5 in deep water (x >= 15) and at x = 0
inline float groupFactor(float x) {
  if (x < 15.0f && x != 0.0f) return 0.5f * (1.0f + x / std::sinh(x));
  return 0.5f;
}

// WAVEPAR at walls lo..hi with the period of wall i given by period(i). CG holds the wave
// length until the last stage.
template <class Period>
void waveparPass(const PHYSCON& pc, Period period, const Arr<float>& D, Arr<float>& CG, Arr<float>& CN,
                 Arr<float>& K, int lo, int hi) {
  const Disp dc(pc);
  for (int i = lo; i <= hi; ++i) K(i) = depthNumber(period(i), D(i));
  for (int i = lo; i <= hi; ++i) CG(i) = dispLength(dc.c, K(i), D(i));
  for (int i = lo; i <= hi; ++i) CG(i) = waveLength(K(i), D(i), CG(i));
  for (int i = lo; i <= hi; ++i) K(i) = 6.28318f / CG(i);
  for (int i = lo; i <= hi; ++i) CN(i) = twoKh(D(i), CG(i));
  for (int i = lo; i <= hi; ++i) CN(i) = groupFactor(CN(i));
  // Cg = n L / T
  for (int i = lo; i <= hi; ++i) CG(i) = CN(i) * CG(i) / period(i);
}

// Phase speed C = 2 pi / (k T).
inline float phaseSpeed(float pi, float K, float T) { return 2.0f * pi / (K * T); }

// alpha = (C / sqrt(g H))^4 gamma^2 / n
inline float breakAlpha(float grav, float c0, float H, float gamma, float cn) {
  const float r = c0 / std::sqrt(grav * H);
  const float r2 = r * r;
  return r2 * r2 * (gamma * gamma) / cn;
}

// cos theta, 0 where it is below 1e-7 in size
inline float cutCos(float theta) {
  const float c = std::cos(theta);
  return std::fabs(c) < 1e-7f ? 0.0f : c;
}

// lambda_a = (|cos theta| / alpha)^0.4, the normal-incidence breaking depth over C^2/g
inline float lambdaA(float c, float alpha) { return std::pow(std::fabs(c) / alpha, 0.4f); }

// lambda = lambda_a Lambda(beta), beta = sin^2 theta lambda_a,
// Lambda = 1 + 0.1649 b + 0.5948 b^2 - 1.6787 b^3 + 2.8573 b^4
inline float breakLambda(float lama, float sn) {
  const float beta = sn * sn * lama;
  const float b2 = beta * beta;
  const float capl = ((0.5948f - 1.6787f * beta) * beta + 0.1649f) * beta + (2.8573f * (b2 * b2) + 1.0f);
  return lama * capl;
}

// hb = lambda C^2 / g
inline float breakDepth(float grav, float lam, float c0) { return lam * (c0 * c0) / grav; }

// Snell to breaking: sin(thb - ths) = sin(theta) Cb / C, Cb / C = sqrt(lambda); beyond the
// range of the approximation the wave runs along the contours.
inline float breakSine(float sn, float lam) {
  float s = sn * std::sqrt(lam);
  if (s > 1.0f) s = 1.0f;
  if (s < -1.0f) s = -1.0f;
  return s;
}

}  // namespace

void WAVEPAR(const PHYSCON& pc, float T, float D, float& CG, float& CN, float& K) {
  const float y = depthNumber(T, D);
  const float L = waveLength(y, D, dispLength(pc.DISPC, y, D));
  K = 6.28318f / L;
  CN = groupFactor(twoKh(D, L));
  CG = CN * L / T;
}

void WAVEPAR(const PHYSCON& pc, const Arr<float>& T, const Arr<float>& D, Arr<float>& CG, Arr<float>& CN,
             Arr<float>& K, int lo, int hi) {
  waveparPass(pc, [&T](int i) { return T(i); }, D, CG, CN, K, lo, hi);
}

void WAVEPAR(const PHYSCON& pc, float T, const Arr<float>& D, Arr<float>& CG, Arr<float>& CN, Arr<float>& K,
             int lo, int hi) {
  waveparPass(pc, [T](int) { return T; }, D, CG, CN, K, lo, hi);
}

void WAVTRN(const PHYSCON& pc, const WAVEPROP& wp, float K0, float H0, float TH0, float CG0,
            float PHI, float D, float& K, float& H, float& TH, float& CG) {
  // k = sqrt(k0 (y + 1/P(y)) / D), y = k0 D, k0 = omega^2 / g
  const float y = wp.OMEGA2G * D;
  const float k = std::sqrt(wp.OMEGA2G * (y + 1.0f / dispPoly(pc.DISPC, y)) / D);
  // Snell: sin(th - phi) / k = sin(th0 - phi) / k0
  float s = std::sin(TH0 - PHI) * K0 / k;
  if (s > 1.0f) s = 1.0f;
  if (s < -1.0f) s = -1.0f;
  const float th = PHI + std::asin(s);
  // n = 0.5 (1 + x / sinh x), x = min(10, 2kh); Cg = n omega / k
  float x = 2.0f * k * D;
  if (x > 10.0f) x = 10.0f;
  const float sh = (std::exp(x) - std::exp(-x)) / 2.0f;
  const float n = 0.5f * (1.0f + x / sh);
  const float cg = n * wp.OMEGA / k;
  // H = Kr H0 Ks, Kr = sqrt|cos(th0 - phi) / cos(th - phi)|, Ks = sqrt(Cg0 / Cg)
  const float kr = std::sqrt(std::fabs(std::cos(TH0 - PHI) / std::cos(th - PHI)));
  const float ks = std::sqrt(CG0 / cg);
  const float h = kr * H0 * ks;
  K = k;
  H = h;
  TH = th;
  CG = cg;
}

void BRKDIR(const PHYSCON& pc, float KRF, float HRF, float TRF, float ZRF, float CNRF,
            float& KB, float& HB, float& THB, float& CGB, float THS, float GAMMA) {
  const float c0 = phaseSpeed(pc.PI, KRF, TRF);
  const float alpha = breakAlpha(pc.GRAV, c0, HRF, GAMMA, CNRF);
  const float theta = ZRF - THS;
  const float lama = lambdaA(cutCos(theta), alpha);
  const float sn = std::sin(theta);
  const float lam = breakLambda(lama, sn);
  // Hb = gamma hb
  const float hb = breakDepth(pc.GRAV, lam, c0);
  HB = GAMMA * hb;
  THB = THS + std::asin(breakSine(sn, lam));
  float cnb;
  WAVEPAR(pc, TRF, hb, CGB, cnb, KB);
}

void BRKDIR(const PHYSCON& pc, const Arr<float>& KRF, const Arr<float>& HRF, const Arr<float>& TRF,
            const Arr<float>& ZRF, const Arr<float>& CNRF, Arr<float>& KB, Arr<float>& HB, Arr<float>& THB,
            Arr<float>& CGB, const Arr<float>& THS, float GAMMA, int lo, int hi, const BRKSCRATCH& s) {
  const float pi = pc.PI, grav = pc.GRAV;
  Arr<float>& A = s.A;
  Arr<float>& B = s.B;
  Arr<float>& C = s.C;
  Arr<float>& D = s.D;
  // A: theta, then cos theta; B: sin theta, then the Snell sine; C: phase speed, then the
  // breaking depth; D: alpha, then lambda_a.
  for (int i = lo; i <= hi; ++i) C(i) = phaseSpeed(pi, KRF(i), TRF(i));
  for (int i = lo; i <= hi; ++i) D(i) = breakAlpha(grav, C(i), HRF(i), GAMMA, CNRF(i));
  for (int i = lo; i <= hi; ++i) A(i) = ZRF(i) - THS(i);
  for (int i = lo; i <= hi; ++i) {
    const float theta = A(i);
    A(i) = cutCos(theta);
    B(i) = std::sin(theta);
  }
  for (int i = lo; i <= hi; ++i) D(i) = lambdaA(A(i), D(i));
  for (int i = lo; i <= hi; ++i) {
    const float lam = breakLambda(D(i), B(i));
    const float hb = breakDepth(grav, lam, C(i));
    HB(i) = GAMMA * hb;
    C(i) = hb;
    B(i) = breakSine(B(i), lam);
  }
  for (int i = lo; i <= hi; ++i) THB(i) = THS(i) + std::asin(B(i));
  WAVEPAR(pc, TRF, C, CGB, A, KB, lo, hi);
}

}  // namespace tv
