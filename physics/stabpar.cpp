// Stability parameters of the explicit shoreline scheme. RS1 measures the breaking-angle term at
// the wall of largest wave energy flux, RS2 the breaking-height-gradient term at the wall of the
// largest rise of the breaking height in the direction of travel. Products and quotients are
// formed in double precision from the single-precision inputs and stored in single precision.
#include "physics/stabpar.h"

#include <cmath>

namespace tv {

namespace {
// F(i) = 3600 DT / (DX(i)**2 (DCLOS(i) + BERMHT(i))), rounded to single precision.
float stepFactor(const Model& m, int i) {
  const double dx = m.grid.DX(i);
  return static_cast<float>(3600.0 * static_cast<double>(m.cfg.DT) /
                            (dx * dx * (static_cast<double>(m.cell.DCLOS(i)) + m.cell.BERMHT(i))));
}
}  // namespace

void STABPAR(Model& m, float& RS1, float& RS2) {
  const int N = m.grid.N;
  const Arr<float>& HBF = m.wb.HBF;
  const Arr<float>& CGBF = m.wb.CGBF;
  const Arr<float>& THBF = m.wb.THBF;
  RS1 = 0.0f;
  RS2 = 0.0f;
  if (N < 1) return;

  // K1 index: first wall of 1..N-1 with the largest E = HBF**2 CGBF.
  auto E = [&](int i) { const double h = HBF(i); return h * h * static_cast<double>(CGBF(i)); };
  int mk = 1;
  double emax = E(1);
  for (int i = 2; i <= N - 1; ++i) {
    const double e = E(i);
    if (e > emax) { emax = e; mk = i; }
  }
  // RS1 = 2 HBF(m)**2 ALPHA1(m) CGBF(m) F(m).
  {
    const double h = HBF(mk);
    RS1 = static_cast<float>(2.0 * h * h * static_cast<double>(m.tr.ALPHA1(mk)) *
                             static_cast<double>(CGBF(mk)) * static_cast<double>(stepFactor(m, mk)));
  }

  if (m.tr.ALPHA2(mk) < 0.001f) return;
  // G(i) = sin(THBF(i)) (HBF(i+1) - HBF(i-1)); p the first wall of the largest positive G.
  // As |sin x| <= min(|x|, 1) (also for the library's sine, which is never further from the
  // exact value than the next double), a wall whose rise times that bound is no larger than
  // the largest G so far cannot exceed it, and its sine is not needed.
  int p = 1;
  double gmax = 0.0;
  for (int i = 2; i <= N; ++i) {
    const double th = static_cast<double>(THBF(i));
    const double dh = static_cast<double>(HBF(i + 1)) - static_cast<double>(HBF(i - 1));
    const double ath = std::fabs(th);
    if (!((ath < 1.0 ? ath : 1.0) * std::fabs(dh) > gmax)) continue;
    const double g = std::sin(th) * dh;
    if (g > gmax) { gmax = g; p = i; }
  }
  // RS2 = HBF(p)**2 ALPHA2(p) CGBF(p) F(p) M / (2 DX(p)).
  const double h = HBF(p);
  RS2 = static_cast<float>(h * h * static_cast<double>(m.tr.ALPHA2(p)) * static_cast<double>(CGBF(p)) *
                           static_cast<double>(stepFactor(m, p)) * gmax /
                           (2.0 * static_cast<double>(m.grid.DX(p))));
}

}  // namespace tv
