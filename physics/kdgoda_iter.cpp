// The diffraction coefficient iterated with the breaking point of the diffracted wave, a batch of
// walls side by side.
#include "physics/kdgoda_iter.h"

#include <algorithm>
#include <cmath>

#include "physics/kdgoda_rays.h"

namespace tv {

namespace {

// The lanes of a batch: each lane's wall (-1 when empty), its distance from the source and its
// shoreline, the iteration's state between tries (the working coefficient, the previous and the
// last one, the last DY and ray angle) and the tries made; state 0 going on, 1 converged, -1 no
// convergence in 74 tries, 2 an empty lane.
// The lane count is a constant of the loops, so that their plain arithmetic runs as vector code.
template <int L>
struct Lanes {
  int wall[L] = {}, n[L] = {}, state[L] = {};
  float X[L] = {}, YS[L] = {};
  float kdit[L] = {}, kdp[L] = {}, kd[L] = {}, dy[L] = {}, ang[L] = {};
  // one try
  float dyt[L] = {}, angt[L] = {}, ut[L] = {}, et[L] = {}, kdt[L] = {};
};

// One try of every lane going on: DY from the working coefficient, the ray angle, then
// Kd = sqrt(0.5 (1 + tanh(R min(6, DELTA)))) with tanh u = (e - 1/e) / (e + 1/e), e = exp(u),
// raised beside a groin to sqrt(T + (1 - T) Kd**2); converged when the change times the height
// at the source is at most 0.025, else the working coefficient moves towards Kd. The plain
// arithmetic runs over all lanes (the others keep their state); the library calls only for the
// lanes going on.
template <int L>
void tryAll(const KdIterSetUp& s, Lanes<L>& ah) {
  constexpr int cnt = L;
  const float ysrc = s.ysrc, HT = s.HT, GAMMA = s.GAMMA, dtip = s.DTIP, R = s.R, T = s.T, THTIP = s.THTIP;
  for (int k = 0; k < cnt; ++k) ah.dyt[k] = iterDy(ysrc, ah.YS[k], HT, ah.kdit[k], GAMMA, dtip);
  for (int k = 0; k < cnt; ++k)
    if (ah.state[k] == 0) ah.angt[k] = rayAngle(ah.X[k], ah.dyt[k], s.side, s.hp);
  for (int k = 0; k < cnt; ++k) {
    const float delta = s.side == 1 ? ah.angt[k] - THTIP : THTIP - ah.angt[k];
    ah.ut[k] = std::min(std::max(R * std::min(6.0f, delta), -40.0f), 40.0f);  // tanh is +-1 beyond
  }
  for (int k = 0; k < cnt; ++k)
    if (ah.state[k] == 0) ah.et[k] = std::exp(ah.ut[k]);
  for (int k = 0; k < cnt; ++k) {
    const float e = ah.et[k];
    const float th = (e - 1.0f / e) / (e + 1.0f / e);
    ah.kdt[k] = std::sqrt(0.5f * (1.0f + th));
  }
  if (s.groinPass)
    for (int k = 0; k < cnt; ++k) ah.kdt[k] = std::sqrt(std::max(0.0f, T + (1.0f - T) * ah.kdt[k] * ah.kdt[k]));
  for (int k = 0; k < cnt; ++k) {
    if (ah.state[k] != 0) continue;
    const float kd = ah.kdt[k];
    const int n = ah.n[k];
    ah.dy[k] = ah.dyt[k];
    ah.ang[k] = ah.angt[k];
    ah.kd[k] = kd;
    if (std::fabs(ah.kdp[k] - kd) * HT <= 0.025f) {
      ah.state[k] = 1;
      continue;
    }
    if (n <= 4) {
      ah.kdit[k] = kd;
    } else if (n <= 9) {
      ah.kdit[k] = (3.0f * ah.kdit[k] + kd) / 4.0f;
    } else {
      const float w = static_cast<float>(n / 10 + 3);
      ah.kdit[k] = (w * ah.kdit[k] + kd) / (w + 1.0f);
    }
    ah.kdp[k] = kd;
  }
}

template <int L>
void iterateLanes(const KdIterSetUp& s, int count, const float* X, const float* YS, float* kd, float* dy, float* ang,
                  int* ok) {
  constexpr int lanes = L;
  Lanes<L> ah;
  int next = 0;
  auto load = [&](int k) {
    if (next == count) {
      ah.wall[k] = -1;
      ah.state[k] = 2;
      return false;
    }
    const int w = next++;
    ah.wall[k] = w;
    ah.X[k] = X[w];
    ah.YS[k] = YS[w];
    ah.kdit[k] = ah.kdp[k] = ah.kd[k] = 1.0f;
    ah.dy[k] = 0.01f;
    ah.ang[k] = 0.0f;
    ah.n[k] = 0;
    ah.state[k] = 0;
    return true;
  };
  int live = 0;
  for (int k = 0; k < lanes; ++k) live += load(k) ? 1 : 0;
  while (live > 0) {
    for (int k = 0; k < lanes; ++k)
      if (ah.state[k] == 0 && ++ah.n[k] == 75) ah.state[k] = -1;
    tryAll(s, ah);
    for (int k = 0; k < lanes; ++k) {
      const int w = ah.wall[k];
      if (ah.state[k] == 0 || w < 0) continue;
      kd[w] = ah.kd[k];
      dy[w] = ah.dy[k];
      ang[w] = ah.ang[k];
      ok[w] = ah.state[k] == 1 ? 1 : 0;
      if (!load(k)) --live;
    }
  }
}

}  // namespace

void kdIterate(const KdIterSetUp& s, int count, const float* X, const float* YS, float* kd, float* dy, float* ang,
               int* ok, int batch) {
  if (count <= 0) return;
  if (batch >= 16) iterateLanes<16>(s, count, X, YS, kd, dy, ang, ok);
  else if (batch >= 8) iterateLanes<8>(s, count, X, YS, kd, dy, ang, ok);
  else if (batch >= 4) iterateLanes<4>(s, count, X, YS, kd, dy, ang, ok);
  else if (batch >= 2) iterateLanes<2>(s, count, X, YS, kd, dy, ang, ok);
  else iterateLanes<1>(s, count, X, YS, kd, dy, ang, ok);
}

}  // namespace tv
