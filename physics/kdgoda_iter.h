// The iteration of the diffraction coefficient with the breaking point of the diffracted wave,
// over a list of walls. A wall's tries form one long chain of divisions and library calls; the
// chains of several walls overlap when their tries alternate, so the walls are taken a batch at
// a time, side by side, each lane taking the next wall of the list as soon as its own is done.
// A wall's iteration depends only on the call's set-up, its distance from the source and its
// shoreline, so the batch size changes no number.
#pragma once

namespace tv {

// What the iteration of one call reads besides the walls.
struct KdIterSetUp {
  int side = 1;          // 1 left source, 2 right source
  float hp = 0.0f;       // pi/2 in single precision
  float ysrc = 0.0f;     // distance of the tip from the baseline
  float HT = 0.0f;       // breaking height at the source
  float GAMMA = 0.78f;   // breaker index
  float DTIP = 0.0f;     // tip depth
  float R = 0.0f;        // SMAX / CKD
  float THTIP = 0.0f;    // tip direction
  bool groinPass = false;  // the coefficient is raised by the groin's pass share T
  float T = 0.0f;
};

// Walls taken side by side by default, and at most.
constexpr int kKdBatch = 8;
constexpr int kKdBatchMax = 16;

// Iterates walls 0..count-1 of the list (X distance from the source, YS shoreline) in batches
// of `batch` (1, 2, 4, 8 or 16; others round down): kd, dy, ang get the last try's coefficient, DY and ray angle, ok
// 1 when two tries agreed, 0 when 74 tries did not.
void kdIterate(const KdIterSetUp& s, int count, const float* X, const float* YS, float* kd, float* dy, float* ang,
               int* ok, int batch);

}  // namespace tv
