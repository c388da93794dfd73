// Beach fills and bypassing operations. An event is active on a step when its start <= the
// schedule clock < its end (dates or step numbers), and only when its last cell is not below its
// first. Fills advance the shoreline directly; bypassing operations add to the source/sink rate
// that the shoreline update applies. Both book the volume they place or remove per cell.
#include "physics/fills.h"

#include <algorithm>

namespace tv {

void FILLAPP(Model& m, int IDSTEP) {
  const EVENTS& ev = m.ev;
  const int N = m.grid.N;
  for (int i = 1; i <= ev.NBF; ++i) {
    if (!(ev.BFDATS(i) <= IDSTEP && IDSTEP < ev.BFDATE(i))) continue;
    if (ev.IBFE(i) < ev.IBFS(i)) continue;
    const float yadd = ev.YADD(i);
    const int j1 = std::max(ev.IBFS(i), 1), j2 = std::min(ev.IBFE(i), N);
    for (int j = j1; j <= j2; ++j) {
      // An excavation digs down to the seawall line and no further: the seawall holds the beach
      // behind it, so only the sand in front of it can be taken (and booked).
      float adv = yadd;
      const double ysw = m.sst.YSW(j);
      if (yadd < 0.0f && m.sh.Y(j) + static_cast<double>(yadd) < ysw)
        adv = m.sh.Y(j) > ysw ? static_cast<float>(ysw - m.sh.Y(j)) : 0.0f;
      m.sh.Y(j) = m.sh.Y(j) + static_cast<double>(adv);
      // Volume = DX * advance * (DCLOS + BERMHT).
      const float v = m.grid.DX(j) * adv * (m.cell.DCLOS(j) + m.cell.BERMHT(j));
      if (yadd > 0.0f) m.acc.VFILL(j) += static_cast<double>(v);
      else m.acc.VEXCAV(j) += static_cast<double>(v);
    }
  }
}

// The active operations of a step: start <= clock < end, last cell not below the first.
static bool bypassActive(const EVENTS& ev, int i, int IDSTEP) {
  return ev.BPDATS(i) <= IDSTEP && IDSTEP < ev.BPDATE(i) && ev.IBPE(i) >= ev.IBPS(i);
}

// Inlet cells are no beach: the shoreline update never moves them, so an operation places no
// sand there (the start-up spreads its volume over the beach cells of its range).
static bool onBeach(const Model& m, int j) { return m.sst.INLCELL(j) != 1; }

void QQAPP(Model& m, int IDSTEP) {
  const EVENTS& ev = m.ev;
  const int N = m.grid.N;
  const int nw = std::max(m.cfg.NWAVES, 1);
  for (int i = 1; i <= ev.NBP; ++i) {
    if (!bypassActive(ev, i, IDSTEP)) continue;
    const double qbp = ev.QBP(i);
    const int j1 = std::max(ev.IBPS(i), 1), j2 = std::min(ev.IBPE(i), N);
    // Rate per second: QBP / 3600 / NWAVES.
    for (int j = j1; j <= j2; ++j)
      if (onBeach(m, j)) m.tr.QRATE(j) = m.tr.QRATE(j) + qbp / 3600.0 / nw;
  }
}

void QQBOOK(Model& m, int IDSTEP) {
  const EVENTS& ev = m.ev;
  const int N = m.grid.N;
  const double DT = m.cfg.DT;
  for (int i = 1; i <= ev.NBP; ++i) {
    if (!bypassActive(ev, i, IDSTEP)) continue;
    const double qbp = ev.QBP(i);
    const int j1 = std::max(ev.IBPS(i), 1), j2 = std::min(ev.IBPE(i), N);
    // Volume of the step over the cell: DT * QBP * DX, in double precision.
    for (int j = j1; j <= j2; ++j) {
      if (!onBeach(m, j)) continue;
      const double v = DT * qbp * m.grid.DX(j);
      double& acc = qbp > 0.0 ? m.acc.VBYSRC(j) : m.acc.VBYSNK(j);
      acc += v;
    }
  }
}

int FILLNSTEPS(int s, int e) { return e - s; }

float FILLPERSTEP(float TOTAL, int s, int e) {
  const int n = FILLNSTEPS(s, e);
  return n > 0 ? TOTAL / static_cast<float>(n) : 0.0f;
}

}  // namespace tv
