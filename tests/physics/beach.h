// Small generated beaches for the physics tests: a straight uniform beach of N cells without
// structures, seawalls or inlets, all arrays set as the start-up leaves them, and a uniform
// breaking wave along it.
#pragma once
#include <memory>

#include "common/model.h"

namespace tvtest {

inline std::unique_ptr<tv::Model> makeBeach(int N, float dx = 50.0f) {
  auto m = std::make_unique<tv::Model>();
  m->grid.N = m->grid.NX = N;
  m->grid.ISWLO = 1;
  m->grid.ISWHI = N;
  m->cfg.DT = 1.0f;
  m->cfg.GAMMA = 0.78f;
  m->tr.AEQ = 0.1f;
  for (int i = 1; i <= N + 1; ++i) {
    m->grid.DX(i) = dx;
    m->tr.TANB(i) = 0.02f;
    m->cell.K1(i) = 0.5f;
    m->cell.K2(i) = 0.25f;
    m->cell.DCLOS(i) = 8.0f;
    m->cell.BERMHT(i) = 2.0f;
    m->sst.SLIM(i) = 99999.0;
    m->sst.YSW(i) = -9999.0;
    m->sh.Y(i) = 100.0;
  }
  for (int i = 1; i <= N + 1; ++i) m->tr.ALPHA1(i) = m->cell.K1(i) / 37.79317f;
  return m;
}

// The same breaking wave on every wall 1..N+1: height h, angle th (rad), group velocity cg.
inline void uniformWave(tv::Model& m, float h, float th, float cg) {
  for (int i = 1; i <= m.grid.N + 1; ++i) {
    m.wb.HBF(i) = h;
    m.wb.THBF(i) = th;
    m.wb.CGBF(i) = cg;
  }
}

}  // namespace tvtest
