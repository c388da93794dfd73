// Stability parameters of the explicit shoreline scheme. RS1 measures the breaking-angle term at
// the wall of largest wave energy flux, RS2 the breaking-height-gradient term at the wall of the
// largest rise of the breaking height in the direction of travel. Products and quotients are
// formed in double precision from the single-precision inputs and stored in single precision.
// Both are taken alike from either end of the grid: over every wall of the largest value, with
// the step factor and spacing of either cell beside the wall, the most restrictive of them.
#include "physics/stabpar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tv {

namespace {
// F(i) = 3600 DT / (DX(i)**2 (DCLOS(i) + BERMHT(i))), rounded to single precision.
float stepFactor(const Model& m, int i) {
  const double dx = m.grid.DX(i);
  return static_cast<float>(3600.0 * static_cast<double>(m.cfg.DT) /
                            (dx * dx * (static_cast<double>(m.cell.DCLOS(i)) + m.cell.BERMHT(i))));
}

// The cells beside wall i: i-1 and i, the end walls their one cell.
int leftCell(int i) { return std::max(i - 1, 1); }
int rightCell(int i, int N) { return std::min(i, N); }

// RS1 at wall k with the cell c: 2 HBF(k)**2 ALPHA1(k) CGBF(k) F(c).
float rs1At(const Model& m, int k, int c) {
  const double h = m.wb.HBF(k);
  return static_cast<float>(2.0 * h * h * static_cast<double>(m.tr.ALPHA1(k)) * static_cast<double>(m.wb.CGBF(k)) *
                            static_cast<double>(stepFactor(m, c)));
}

// rs1At, taken again only when its inputs differ from those of the call before: the walls of
// a uniform beach all share the largest energy and give the same value.
struct Rs1Memo {
  std::array<float, 6> in{};
  float out = 0.0f;
  bool set = false;
  float at(const Model& m, int k, int c) {
    const std::array<float, 6> now{m.wb.HBF(k), m.tr.ALPHA1(k), m.wb.CGBF(k), m.grid.DX(c), m.cell.DCLOS(c),
                                   m.cell.BERMHT(c)};
    if (!set || now != in) {
      in = now;
      out = rs1At(m, k, c);
      set = true;
    }
    return out;
  }
};

// RS2 at wall p with the cell c: HBF(p)**2 ALPHA2(p) CGBF(p) F(c) M / (2 DX(c)).
float rs2At(const Model& m, int p, int c, double M) {
  const double h = m.wb.HBF(p);
  return static_cast<float>(h * h * static_cast<double>(m.tr.ALPHA2(p)) * static_cast<double>(m.wb.CGBF(p)) *
                            static_cast<double>(stepFactor(m, c)) * M / (2.0 * static_cast<double>(m.grid.DX(c))));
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

  // The largest E = HBF**2 CGBF over the walls 1..N+1; RS1 the largest over the walls of that E
  // and the cells beside them. The height-gradient term counts unless ALPHA2 is below 0.001 at
  // every one of those walls.
  auto E = [&](int i) { const double h = HBF(i); return h * h * static_cast<double>(CGBF(i)); };
  double emax = 0.0;
  for (int i = 1; i <= N + 1; ++i) {
    const double e = E(i);
    if (std::isnan(e)) {  // no wave to measure the step by: the caller ends the run
      RS1 = std::numeric_limits<float>::quiet_NaN();
      return;
    }
    emax = i == 1 ? e : std::max(emax, e);
  }
  float a2max = 0.0f;
  bool first = true;
  Rs1Memo rs1;
  for (int i = 1; i <= N + 1; ++i) {
    if (!(E(i) == emax)) continue;
    const float r = std::max(rs1.at(m, i, leftCell(i)), rs1.at(m, i, rightCell(i, N)));
    RS1 = first ? r : std::max(RS1, r);
    a2max = first ? m.tr.ALPHA2(i) : std::max(a2max, m.tr.ALPHA2(i));
    first = false;
  }
  if (a2max < 0.001f) return;

  // G(i) = sin(THBF(i)) (HBF(i+1) - HBF(i-1)) over the walls 2..N; M the largest positive G
  // (none: RS2 = 0). As |sin x| <= min(|x|, 1) (also for the library's sine, which is never
  // further from the exact value than the next double), a wall whose rise times that bound is
  // below the largest G so far cannot reach it, and its sine is not needed.
  auto bound = [&](int i, double& dh) {
    const double ath = std::fabs(static_cast<double>(THBF(i)));
    dh = static_cast<double>(HBF(i + 1)) - static_cast<double>(HBF(i - 1));
    return (ath < 1.0 ? ath : 1.0) * std::fabs(dh);
  };
  double gmax = 0.0;
  for (int i = 2; i <= N; ++i) {
    double dh;
    if (!(bound(i, dh) > gmax)) continue;
    gmax = std::max(gmax, std::sin(static_cast<double>(THBF(i))) * dh);
  }
  if (!(gmax > 0.0)) return;
  // RS2 the largest over the walls of that G and the cells beside them.
  for (int i = 2; i <= N; ++i) {
    double dh;
    if (!(bound(i, dh) >= gmax)) continue;
    if (!(std::sin(static_cast<double>(THBF(i))) * dh == gmax)) continue;
    RS2 = std::max({RS2, rs2At(m, i, leftCell(i), gmax), rs2At(m, i, rightCell(i, N), gmax)});
  }
}

}  // namespace tv
