// Linear wave theory: dispersion approximation, refraction and shoaling to a local depth, and
// the closed-form breaking wave. Single precision, in the order of operations of the model.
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

}  // namespace

void WAVEPAR(const PHYSCON& pc, float T, float D, float& CG, float& CN, float& K) {
  // y = (2 pi / T)^2 / g * D, the deep-water wave number times the depth
  const float w = 6.28318f / T;
  const float y = w * w / 9.81f * D;
  float L;
  if (D < 0.01f || y == 0.0f) {
    L = 0.1f;
  } else {
    // k^2 = y (y + 1/P(y)) / D^2
    const float k2 = y * (y + 1.0f / dispPoly(pc.DISPC, y)) / (D * D);
    L = 6.28318f / std::sqrt(k2);
  }
  K = 6.28318f / L;
  // x = 4 pi D / L = 2kh; n = 0.5 (1 + 2kh / sinh 2kh)
  const float x = 12.56636f * D / L;
  if (x < 15.0f && x != 0.0f)
    CN = 0.5f * (1.0f + x / std::sinh(x));
  else
    CN = 0.5f;
  // Cg = n L / T
  CG = CN * L / T;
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
  // phase speed C = 2 pi / (k T)
  const float c0 = 2.0f * pc.PI / (KRF * TRF);
  // alpha = (C / sqrt(g H))^4 gamma^2 / n
  const float r = c0 / std::sqrt(pc.GRAV * HRF);
  const float r2 = r * r;
  const float alpha = r2 * r2 * (GAMMA * GAMMA) / CNRF;
  const float theta = ZRF - THS;
  float c = std::cos(theta);
  if (std::fabs(c) < 1e-7f) c = 0.0f;
  // lambda_a = (|cos theta| / alpha)^0.4, the normal-incidence breaking depth over C^2/g
  const float lama = std::pow(std::fabs(c) / alpha, 0.4f);
  const float sn = std::sin(theta);
  const float beta = sn * sn * lama;
  // Lambda = 1 + 0.1649 b + 0.5948 b^2 - 1.6787 b^3 + 2.8573 b^4
  const float b2 = beta * beta;
  const float capl = ((0.5948f - 1.6787f * beta) * beta + 0.1649f) * beta + (2.8573f * (b2 * b2) + 1.0f);
  const float lam = lama * capl;
  // hb = lambda C^2 / g; Hb = gamma hb
  const float hb = lam * (c0 * c0) / pc.GRAV;
  HB = GAMMA * hb;
  // Snell to breaking: sin(thb - ths) = sin(theta) Cb / C, Cb / C = sqrt(lambda)
  float s = sn * std::sqrt(lam);
  if (s > 1.0f) s = 1.0f;  // beyond the range of the approximation: the wave runs along the contours
  if (s < -1.0f) s = -1.0f;
  THB = THS + std::asin(s);
  float cnb;
  WAVEPAR(pc, TRF, hb, CGB, cnb, KB);
}

}  // namespace tv
