// Breakwater transmission in the driver: the cross-section areas the methods need, the
// transmission coefficients computed by a method on every step with their running sum, maximum
// and minimum, and the transmitted wave behind lees whose shoreline has reached the breakwater
// line.
#include "driver/transmission.h"

#include <algorithm>

#include "physics/ktcalc.h"

namespace tv {

void DBXSECT(Model& m) {
  STRUCTCFG& s = m.scfg;
  if (s.NDB <= 0 || s.IKTMET != 1) return;
  for (int k = 1; k <= s.NDB; ++k) {
    // Crest height, crest width and stone size are lengths in the file's unit; the
    // transmission formulas take metres.
    s.HDB(k) = s.HDB(k) * m.cfg.UNITF;
    s.BDB(k) = s.BDB(k) * m.cfg.UNITF;
    s.D50DB(k) = s.D50DB(k) * m.cfg.UNITF;
    const int met = s.KTMETDB(k);
    bool bad;
    if (met == 1) bad = !(s.BDB(k) > 0.0f) || !(s.D50DB(k) > 0.0f);
    else if (met == 2) bad = !(s.BDB(k) > 0.0f);
    else bad = !(s.HDB(k) > 0.0f) || !(s.D50DB(k) > 0.0f) || !(s.SSDB(k) > 0.0f) || !(s.SHSDB(k) > 0.0f);
    if (bad) {
      m.io.list(CONSOLE, {" ERROR. DETACHED BREAKWATER CROSS-SECTION VALUES MUST BE POSITIVE."});
      m.io.list(CONSOLE, {" PLEASE CHANGE \"HDB\", \"BDB\", \"SSDB\", \"SHSDB\" OR \"D50DB\" IN YOUR .cfg FILE."});
      m.io.list(CONSOLE, {" BREAKWATER NUMBER ", k});
      ERRSTOP(m.io, " ERROR. DETACHED BREAKWATER CROSS-SECTION VALUES MUST BE POSITIVE.");
    }
    const float h = s.HDB(k);
    // ATDB = HDB BDB + 0.5 (HDB^2 / SSDB + HDB^2 / SHSDB); slopes of 0 add nothing (methods 1, 2)
    const float t1 = s.SSDB(k) != 0.0f ? h * h / s.SSDB(k) : 0.0f;
    const float t2 = s.SHSDB(k) != 0.0f ? h * h / s.SHSDB(k) : 0.0f;
    s.ATDB(k) = h * s.BDB(k) + 0.5f * (t1 + t2);
  }
}

int ktSlot(const Model& m, int prevSlot) {
  const int n = std::min(m.ds.NCOMP, m.scfg.KT.size());
  for (int c = prevSlot + 1; c <= n; ++c) {
    const float v = m.scfg.KT(c);
    if (v != 1.0f && v != -1.0f) return c;
  }
  return 0;  // no lee compartment left
}

void KTSTEP(Model& m) {
  if (m.scfg.IKTMET != 1) return;
  const int its = m.clk.ITS;
  const int nw = m.clk.NWSTEP > 0 ? m.clk.NWSTEP : 1;
  const int nl = m.wl.NDTWL;
  const bool due = ((its - 1) % nw == 0) || (nl > 0 && (its - 1) % nl == 0);
  RPTACC& a = m.acc;
  STRUCTST& st = m.sst;
  const STRUCTCFG& s = m.scfg;
  a.NKTEV += 1;
  const int nw1 = m.grid.N + 1;
  if (due) {
    // CGZ = g / (2 omega): deep-water group velocity of the representative period
    st.CGZ = m.pc.GRAV / (2.0f * m.wp.OMEGA);
    const float T = m.wav.T;
    int slot = 0;
    for (int k = 1; k <= s.NDB; ++k) {
      // KBW = pi / (T CGZ): the deep-water wave number of the period
      st.KBW(k) = m.pc.PI / (T * st.CGZ);
      st.CGBW(k) = st.CGZ;
      slot = ktSlot(m, slot);
      if (slot == 0) break;
      const int w = std::clamp(st.DBMID(k), 1, nw1);
      float& kt = m.scfg.KT(slot);
      KTCALC(m, its, s.DEPDB(k), T, s.KTMETDB(k), s.HDB(k), s.D50DB(k), s.ATDB(k), s.BDB(k), s.SSDB(k),
             st.KBW(k), m.wav.HRF(w), m.wav.ZRF(w), st.CGBW(k), m.sh.THS(w), kt, k);
      a.KTSUM(k) += kt;
      if (st.KTNCALC(k) == 0) {
        a.KTMAX(k) = kt;
        a.KTMIN(k) = kt;
      } else {
        a.KTMAX(k) = std::max(a.KTMAX(k), kt);
        a.KTMIN(k) = std::min(a.KTMIN(k), kt);
      }
      st.KTNCALC(k) += 1;
    }
  } else {
    int slot = 0;
    for (int k = 1; k <= s.NDB; ++k) {
      slot = ktSlot(m, slot);
      if (slot == 0) break;
      a.KTSUM(k) += m.scfg.KT(slot);
    }
  }
}

void DBTRANS(Model& m, Arr<float>& hs, Arr<float>& ts) {
  const int N = m.grid.N;
  const STRUCTCFG& s = m.scfg;
  STRUCTST& st = m.sst;
  const Arr<float>& HB = m.wb.HB;
  const Arr<int>& dbz = st.IDBZ;
  const Arr<int>& cw = st.CWTYPE;
  auto on = [&](int c) { return c >= 1 && c <= N && dbz(c) == -1; };
  // IDIFF marks the walls of this step's transmitted wave, and only those.
  for (int i = 2; i <= N; ++i) st.IDIFF(i) = 0;
  for (int k = 1; k <= s.NDB; ++k) {
    const int I1 = st.DBSEG(1, k), I2 = st.DBSEG(2, k);
    if (!(I1 < I2) || I1 < 1 || I2 > N) continue;
    const float f = std::max(s.KTDB(k), 0.1f);
    // Transmitted wave: height max(KTDB, 0.1) HB, direction 0.
    auto transmit = [&](int i) {
      hs(i) = f * HB(i);
      ts(i) = 0.0f;
      st.IDIFF(i) = 1;
    };
    auto zero = [&](int i) {
      hs(i) = 0.0f;
      ts(i) = 0.0f;
      st.IDIFF(i) = 1;
    };
    const int conn = st.DBSEG(3, k);
    // A groin on a tip closes the lee at that end: from the cell on the line farthest from the
    // groin up to the groin, the walls take the transmitted wave (none between two cells on the
    // line, nor at the groin beside a cell on the line), the groin itself keeping its wave beside
    // a cell off the line; the rule for the first tip is the mirror image of the one for the second.
    if (conn == 1) {
      bool started = false;
      for (int i = I2 + 1; i >= I1; --i) {
        if (!started && on(i)) started = true;
        if (!started) continue;
        if (on(i) && on(i - 1)) zero(i);
        else if (on(i) && cw(i) == 1) zero(i);
        else if (!on(i) && cw(i) == 1) continue;
        else transmit(i);
      }
    } else if (conn == 2) {
      bool started = false;
      for (int i = I1; i <= I2 + 1; ++i) {
        if (!started && on(i - 1)) started = true;
        if (!started) continue;
        if (on(i - 1) && on(i)) zero(i);
        else if (on(i - 1) && cw(i) == 1) zero(i);
        else if (!on(i - 1) && cw(i) == 1) continue;
        else transmit(i);
      }
    } else {
      int first = 0, last = 0;
      for (int c = I1; c <= I2; ++c) {
        if (on(c)) {
          if (first == 0) first = c;
          last = c;
        }
      }
      if (first == 0 || last == first) continue;
      for (int i = first + 1; i <= last; ++i) {
        if (on(i - 1) && on(i)) zero(i);
        else transmit(i);
      }
    }
  }
}

}  // namespace tv
