// Random-wave diffraction coefficient behind a structure tip. For one source of a compartment
// the walls it can reach are swept away from the tip in both directions; at each wall the
// coefficient Kd = sqrt(0.5 (1 + tanh(R DELTA))) of the ray past the line of the tip's wave
// direction is iterated with the point where the diffracted wave breaks, blended towards 1 near
// the shoreline, and corrected for the gap between two structures. The left source's call keeps
// its coefficients; the right source's call combines both into the compartment's breaking
// heights and sorts the walls into the shadow regions of the two sources.
#include "physics/kdgoda.h"

#include <algorithm>
#include <cmath>

namespace tv {

void SMAXD(const Model& m, float DTIP, float& SMAX, float& CKD) {
  const float om = m.wp.OMEGA;
  // L0 = g T**2 / (2 pi), formed as ((g / omega) pi 2) / omega
  const float l0 = ((m.pc.GRAV / om) * m.pc.PI * 2.0f) / om;
  const float x = DTIP / l0;
  float s;
  if (!(x > 0.0f) || !std::isfinite(x)) {
    s = 100.0f;  // a tip at the shoreline (or no wave length): the shallow-water limit
  } else if (x > 0.2f) {
    // S = 9.609375 x**(-0.27181286)
    s = (0.997f * 9.6382904f) * std::pow(x, -0.512f * 0.53088444f);
  } else {
    // S = 2.923 x**(-1.027)
    s = 2.923f * std::pow(x, -1.0270001f);
  }
  if (!(s < 100.0f)) s = 100.0f;
  if (s <= 10.0f) s = 10.0f;
  SMAX = s;
  // CKD = (-0.000103 SMAX + 0.27) SMAX + 5.31
  CKD = (-0.000103f * SMAX + 0.27f) * SMAX + 5.31f;
}

void KDSIZE(Model& m) {
  const int nsrc = std::max(m.ds.NSRC, 2);
  const int nw = std::max(m.grid.N + 1, 2);
  m.kdw.KDSRC.resize(1, nsrc, 1, nw, 0.0f);
}

namespace {

inline bool isGroinCode(int c) { return c == 1 || c == 3; }

// The compartment beyond the source on the side of this call is the inside of a groin.
inline bool groinBeyond(const Model& m, int side, int slot) {
  const Arr<float>& KT = m.scfg.KT;
  if (side == 1) return slot > 1 && KT(slot - 1) < 0.0f;
  return slot < m.ds.NCOMP && KT(slot + 1) < 0.0f;
}

// Alongshore distance of every wall lo..hi from the wall o: DX(o) + ... + DX(i-1) beyond o,
// -(DX(i) + ... + DX(o-1)) before it. The forward sums are kept cumulatively (the same
// additions in the same order); the backward ones too when the spacing is uniform over the
// range (equal terms give the same partial sums in any order), else they are formed anew.
void distances(const Model& m, int o, int lo, int hi, Arr<float>& x) {
  const Arr<float>& DX = m.grid.DX;
  const int N = m.grid.N;
  lo = std::max(lo, 1);
  hi = std::min(hi, N + 1);
  if (lo > hi) return;
  if (o >= lo && o <= hi) x(o) = 0.0f;
  float s = 0.0f;
  for (int i = o + 1; i <= hi; ++i) {
    s = s + DX(i - 1);
    if (i >= lo) x(i) = s;
  }
  if (lo >= o) return;
  const int top = std::min(o - 1, N);
  bool uniform = true;
  for (int k = lo; k <= top; ++k) {
    if (DX(k) != DX(top)) {
      uniform = false;
      break;
    }
  }
  if (uniform) {
    s = 0.0f;
    for (int i = top; i >= lo; --i) {
      s = s + DX(i);
      if (i <= hi) x(i) = -s;
    }
  } else {
    for (int i = lo; i <= std::min(hi, o - 1); ++i) {
      float t = 0.0f;
      for (int k = i; k <= o - 1; ++k) t = t + DX(k);
      x(i) = -t;
    }
  }
}

// The ray angle atan(X / DY) with the rules of the left (side 1) or right (side 2) source for
// walls on the far side of the tip.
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

inline float clampDy(float dy) { return std::fabs(dy) < 0.01f ? 0.01f : dy; }

// 1 - H / GAMMA / D, the share of the tip depth D seaward of the breaking depth of H (a tip at
// depth 0 has no such share to take off: the distance is left whole rather than made infinite).
inline float depthShare(float h, float gamma, float d) { return d != 0.0f ? 1.0f - h / gamma / d : 1.0f; }

inline float complement(float k) { return std::sqrt(std::max(0.0f, 1.0f - k * k)); }

}  // namespace

void KDGODA(Model& m, KDARGS& a) {
  const int N = m.grid.N;
  const int NW = N + 1;
  DIFFWK& dw = m.dw;
  KDGWK& kw = m.kdw;
  const DIFFSRC& ds = m.ds;
  const STRUCTST& st = m.sst;
  const Arr<int>& CW = st.CWTYPE;
  const Arr<double>& Y = m.sh.Y;
  const float GAMMA = m.cfg.GAMMA;
  const float hp = m.pc.PI / 2.0f;
  const int side = a.MSIDE;
  const int J = a.JSRC;
  const int IS0 = a.IS0;
  if (kw.KDSRC.ihi() < ds.NSRC || kw.KDSRC.jhi() < NW) KDSIZE(m);
  Arr<float>& KDS1 = kw.KDS1;
  Arr<float>& KDS2 = kw.KDS2;
  Arr<float>& HBD = dw.HBD;
  const int IW = ds.ISRC(J);
  auto wallOf = [&](int e) { return e == -2 ? NW : e; };

  // Set-up.
  float R = a.SMAX / a.CKD;
  if (side == 1) {
    a.ILEFT = 0;
    a.IRIGHT = 0;
    for (int i = 1; i <= NW; ++i) KDS1(i) = 0.0f;
    for (int i = 1; i <= NW; ++i) KDS2(i) = 0.0f;
    kw.THSV1 = a.THTIP;
    a.KTR = a.KTL;
  } else {
    // Walls this call does not combine (a groin wall keeping its height past a stop) carry no
    // shadow region left by another compartment or step.
    for (int i = 1; i <= NW; ++i) dw.IREGN(i) = 0;
    for (int i = 1; i <= NW; ++i) dw.TDIF(i) = -99.0f;
  }
  if (J == 1) {
    for (int i = 1; i <= NW; ++i) kw.JGDONE(i) = 0;
  }
  Arr<float>& WGT = side == 1 ? dw.WGTL : dw.WGTR;
  for (int i = IS0; i <= N; ++i) WGT(i) = 1.0f;

  // Breaking height at the source; a tip inside the surf zone takes a fixed spreading.
  float HT = 0.0f;
  if (IW > 0) {
    HT = HBD(IW);
    const float hd = HBD(IW) / GAMMA;
    if (hd >= a.DTIP) {
      a.SMAX = 15.0f;
      a.CKD = 9.3f;
      R = 1.6129032f;
      // HT = 0.9 GAMMA DTIP, formed as 0.9 DTIP / (HBD / GAMMA) HBD (directly when HBD is 0)
      HT = hd != 0.0f ? 0.9f * a.DTIP / hd * HBD(IW) : 0.9f * GAMMA * a.DTIP;
    }
  }

  // The source's reach.
  int lo, hi;
  if (side == 1) {
    lo = std::max(1, IW);
    hi = (J + 1 <= ds.NSRC) ? wallOf(ds.ISRC(J + 1)) : NW;
  } else {
    lo = (J > 1) ? std::max(1, ds.ISRC(J - 1)) : 1;
    hi = wallOf(IW);
  }
  lo = std::min(lo, NW);
  hi = std::max(1, std::min(hi, NW));

  // The compartment's wall range between the nearest diffracting groins.
  if (side == 1) {
    int il = 0, ir = 0;
    for (int i = lo; i >= 1; --i) {
      if (isGroinCode(CW(i))) {
        il = i;
        break;
      }
    }
    for (int i = hi; i <= NW; ++i) {
      if (isGroinCode(CW(i))) {
        ir = i;
        break;
      }
    }
    a.ILEFT = il > 0 ? il : IS0;
    a.IRIGHT = ir > 0 ? ir : NW;
  }

  // Grid-end sources.
  if (IW == -1 || (side == 1 && IW == -2)) {
    // No tip on this side: the waves reach the walls undiffracted.
    const int top = IW == -1 ? a.IRIGHT : NW;
    for (int i = 1; i <= top; ++i) KDS1(i) = 1.0f;
    kw.THSV1 = -999.0f;
    return;
  }
  const bool gridEnd = IW == -2;
  if (gridEnd) {
    for (int i = lo; i <= NW; ++i) KDS2(i) = 1.0f;
    a.THTIP = 999.0f;
  }

  // A breakwater end attached to the shoreline.
  if (IW > 0) {
    const int mc = side == 1 ? IW - 1 : IW;
    if (mc >= 1 && mc <= N && (st.IDBZ(mc) == 1 || st.IDBZ(mc) == -1) && st.SLIM(mc) - Y(mc) < 0.02) {
      if (side == 1) {
        if (a.THTIP <= 0.0f) {
          for (int i = IW; i <= a.IRIGHT; ++i) KDS1(i) = 1.0f;
          kw.THSV1 = -999.0f;
          return;
        }
      } else if (a.THTIP >= 0.0f) {
        for (int i = lo; i <= std::min(IW, NW); ++i) KDS2(i) = -1.0f;
        a.THTIP = 999.0f;
      }
    }
  }

  // Start wall of the sweep.
  int start = IW;
  if (IW == IS0) start = IS0 + 1;
  if (IW == NW || IW == -2) start = N;
  if (start >= 1 && start <= NW && isGroinCode(CW(start))) start = side == 1 ? IW + 1 : IW - 1;
  start = std::max(1, std::min(start, NW));

  // Distances of the walls from the source and from the compartment's left source.
  const int WL = J > 1 ? ds.ISRC(J - 1) : -1;
  const int rlo = std::min(a.ILEFT, start), rhi = std::max(a.IRIGHT, start);
  if (IW >= 1) distances(m, IW, rlo, rhi, kw.XS);
  if (side == 2 && WL >= 1) distances(m, WL, rlo, rhi, kw.XLS);

  const float THTIP = a.THTIP;
  const float ysrc = ds.YSRC(J);
  const bool srcGroin = IW >= 1 && isGroinCode(CW(IW));
  const bool beyondGroin = groinBeyond(m, side, a.KTSLOT);
  const bool tipInto = side == 1 ? (THTIP > -180.0f && THTIP <= 0.0f) : (THTIP >= 0.0f && THTIP < 180.0f);
  const bool markFar = srcGroin && beyondGroin && tipInto;
  const bool groinPass = IW >= 1 && CW(IW) == 1 && beyondGroin;
  // T = KTL BYPG - KTL + BYPG: the bypassed share plus the permeable share of the rest
  const float T = a.KTL * a.BYPG - a.KTL + a.BYPG;

  // Gap correction: the length of the structure beyond the source.
  bool gapOn = a.KTC == 1.0f && IW >= 1 && ds.IJOIN(IW) != 1 && !beyondGroin;
  float B = 0.0f;
  if (gapOn) {
    int w2 = -1;
    if (side == 1 && J > 1) w2 = ds.ISRC(J - 1);
    if (side == 2 && J < ds.NSRC) w2 = ds.ISRC(J + 1);
    if (w2 < 1 || w2 > NW || ds.IJOIN(w2) == 1) {
      gapOn = false;
    } else if (side == 1) {
      for (int k = w2; k <= IW - 1; ++k) B = B + m.grid.DX(k);
    } else {
      for (int k = IW; k <= w2 - 1; ++k) B = B + m.grid.DX(k);
    }
  }

  auto shoreAt = [&](int i) -> float {
    if (i == IS0) return static_cast<float>(Y(IS0));
    if (i == NW) return static_cast<float>(Y(N));
    return static_cast<float>((Y(i - 1) + Y(i)) / 2.0);
  };

  // Side 1 keeps the wall's coefficient.
  auto store = [&](int i, float kd) {
    KDS1(i) = kd;
    if (a.KTFLAG == 1) kw.KDSRC(J, i) = kd;
  };

  // Side 2 combines both coefficients into the breaking height and sorts the wall into the
  // shadow regions of the two sources.
  auto combine = [&](int i) {
    float K2 = KDS2(i), K1 = KDS1(i), H;
    auto byValue = [&]() {
      if (a.KTC > 0.99f) {
        H = K2 * K1 * HBD(i);
      } else {
        if (gridEnd || (IW >= 1 && CW(IW) == 1)) {
          K1 = complement(kw.KDSRC(J - 1, i));
          KDS1(i) = K1;
        }
        H = K2 * K1 * HBD(i) * a.KTC;
      }
    };
    if (a.KTFLAG == 1) {
      kw.KDSRC(J, i) = K2;
      byValue();
    } else if (gridEnd || WL < 1) {
      byValue();
    } else {
      K2 = complement(kw.KDSRC(J, i));
      if (ds.IJOIN(WL) != 1) K1 = complement(kw.KDSRC(J - 1, i));
      KDS2(i) = K2;
      KDS1(i) = K1;
      H = K2 * K1 * HBD(i);
      if (a.KTC <= 0.99f) H = H * a.KTC;
    }
    if (isGroinCode(CW(i)) && ((i == a.ILEFT && i != 1 && dw.THTIPW(i) > 0.0f) ||
                               (i == a.IRIGHT && i != NW && dw.THTIPW(i) <= 0.0f))) {
      HBD(i) = 0.0f;
      return;
    }
    HBD(i) = H;
    const float ys = shoreAt(i);
    float ar = 0.0f;
    if (!gridEnd) {
      const float dyr = clampDy(depthShare(HBD(i), GAMMA, a.DTIP) * (ysrc - ys));
      ar = rayAngle(kw.XS(i), dyr, 2, hp);
    }
    const bool right = ar > THTIP;
    if (WL >= 1) {
      const float dyl = clampDy(depthShare(HBD(i), GAMMA, a.DPREV) * (ds.YSRC(J - 1) - ys));
      const float al = rayAngle(kw.XLS(i), dyl, 1, hp);
      const bool left = al < kw.THSV1;
      if (right && left) {
        dw.IREGN(i) = 12;
        dw.TDIF(i) = (ar + al) / 2.0f;
      } else if (right) {
        dw.IREGN(i) = 2;
        dw.TDIF(i) = ar;
      } else if (left) {
        dw.IREGN(i) = 1;
        dw.TDIF(i) = al;
      } else {
        dw.IREGN(i) = 0;
        dw.TDIF(i) = -99.0f;
      }
    } else {
      dw.IREGN(i) = right ? 2 : 0;
      dw.TDIF(i) = right ? ar : -99.0f;
    }
  };

  auto finish = [&](int i, float kd) {
    if (side == 1) store(i, kd);
    else combine(i);
  };

  // The coefficient of wall i by the iteration with the breaking point of the diffracted wave,
  // the near-shore blend and the gap correction. Returns false when the iteration fails.
  auto compute = [&](int i, int pass, float X, float YS, float& kdOut) -> bool {
    float kdit = 1.0f, kdp = 1.0f, kd = 1.0f, dy = 0.01f, ang = 0.0f;
    for (int n = 1;; ++n) {
      if (n == 75) return false;
      dy = clampDy((ysrc - YS) * depthShare(HT * kdit, GAMMA, a.DTIP));
      ang = rayAngle(X, dy, side, hp);
      const float delta = side == 1 ? ang - THTIP : THTIP - ang;
      // Kd = sqrt(0.5 (1 + tanh(R min(6, DELTA)))), tanh u = (e - 1/e) / (e + 1/e), e = exp(u)
      const float u = std::min(std::max(R * std::min(6.0f, delta), -40.0f), 40.0f);  // tanh is +-1 beyond
      const float e = std::exp(u);
      const float th = (e - 1.0f / e) / (e + 1.0f / e);
      kd = std::sqrt(0.5f * (1.0f + th));
      // Beside a groin: Kd = sqrt(T + (1 - T) Kd**2)
      if (groinPass) kd = std::sqrt(std::max(0.0f, T + (1.0f - T) * kd * kd));
      KDS2(i) = kd;
      if (std::fabs(kdp - kd) * HT <= 0.025f) break;
      if (n <= 4) {
        kdit = kd;
      } else if (n <= 9) {
        kdit = (3.0f * kdit + kd) / 4.0f;
      } else {
        const float c = static_cast<float>(n / 10 + 3);
        kdit = (c * kdit + kd) / (c + 1.0f);
      }
      kdp = kd;
    }
    // Near-shore blend in the pass that runs into the compartment: Kd = W Kd + (1 - W).
    if ((side == 1 && pass == 1) || (side == 2 && pass == 2)) {
      const double dd = std::max(0.0, static_cast<double>(ysrc) - Y(std::min(i, N)));
      const float D = static_cast<float>(dd);
      const float L2 = 0.5f * dw.LTIP(J);
      if (L2 > 0.0f && D <= L2) {
        const float W = D / L2;
        kd = W * kd + (1.0f - W);
        KDS2(i) = kd;
        WGT(i) = W;
      }
    }
    // Gap correction between the source and the far end of its structure.
    if (gapOn && dy > 0.0f) {
      float G = 0.0f;
      if (B > 0.0f) {
        G = side == 1 ? dy * (std::tan(ang) - std::tan(THTIP)) / B : dy * (std::tan(THTIP) - std::tan(ang)) / B;
        if (!(G == G)) G = 0.0f;
        G = std::min(1.0f, std::max(-1.0f, G));
      }
      if (G < 0.0f) {
        // F = 1 + 2G + (-G)**0.33
        const float F = 1.0f + 2.0f * G + std::pow(-G, 0.33f);
        if (F < 1.0f) kd = F * kd;
      } else if (G > 0.0f) {
        // F = 1 - 2G + G**0.33; Kd = max(Kd, sqrt(1 - (1 - Kd**2) F**2))
        const float F = 1.0f - 2.0f * G + std::pow(G, 0.33f);
        kd = std::max(kd, std::sqrt(std::max(0.0f, 1.0f - (1.0f - kd * kd) * F * F)));
      }
      KDS2(i) = kd;
    }
    kdOut = kd;
    return true;
  };

  // The sweep: pass 1 from the start wall up to IRIGHT, pass 2 down to ILEFT.
  for (int pass = 1; pass <= 2; ++pass) {
    const int step = pass == 1 ? 1 : -1;
    const int last = pass == 1 ? a.IRIGHT : a.ILEFT;
    bool stopped = false;
    for (int i = start; pass == 1 ? i <= last : i >= last; i += step) {
      if (i < 1 || i > NW) break;
      if (pass == 2 && i == start) continue;

      if (stopped) {
        // Past a stop only a groin holding the end of a breakwater on the side the pass comes
        // from takes waves (once per step); every other wall gets none.
        int k = 0;
        if (CW(i) == 1) {
          for (int g = 1; g <= m.scfg.NGRO; ++g) {
            if (m.scfg.IXG(g) == i) {
              k = g;
              break;
            }
          }
        }
        if (k == 0) {
          HBD(i) = 0.0f;
          continue;
        }
        const int gd = st.IGDB(k);
        if ((gd == 2 && pass == 1) || (gd == 1 && pass == 2)) {
          if (kw.JGDONE(i) == 0) {
            KDS2(i) = 1.0f;
            if (side == 2) kw.JGDONE(i) = 1;
            finish(i, KDS2(i));
            stopped = false;  // the pass resumes as an ordinary sweep
          } else {
            HBD(i) = 0.0f;
            KDS2(i) = 0.0f;
          }
        } else if (gd == 3) {
          HBD(i) = 0.0f;
          KDS2(i) = 0.0f;
        }
        continue;
      }

      // Breakwater lines stop the pass.
      const bool beyond = pass == 1 && i >= 2 && i >= hi;
      if (beyond && st.IDBZ(i - 1) == -1) {
        HBD(i) = 0.0f;
        stopped = true;
        continue;
      }
      if (pass == 2 && i <= lo && st.IDBZ(i) == -1) {
        HBD(i) = 0.0f;
        stopped = true;
        continue;
      }
      bool marked = false;
      if (!beyond) {
        if (side == 2 && KDS2(i) == -1.0f) {
          KDS2(i) = 1.0f;
          combine(i);
          continue;
        }
        if (markFar) {
          if (side == 1) KDS1(i) = 1.0f;
          else KDS2(i) = 1.0f;
          marked = true;
        }
      }
      // Walls between two inlet cells receive no waves.
      if (i > 1 && st.INLCELL(i - 1) != 0 && st.INLCELL(i) != 0) {
        if (side == 1) {
          KDS1(i) = 0.0f;
        } else {
          KDS2(i) = 0.0f;
          combine(i);
        }
        continue;
      }
      // A diffracting-groin wall ends the pass after itself.
      const bool stopAfter = isGroinCode(CW(i));
      if (stopAfter && i == IW && beyondGroin) {
        if (side == 1) {
          KDS1(i) = 1.0f;
        } else {
          KDS2(i) = 1.0f;
          combine(i);
        }
        stopped = true;
        continue;
      }
      if (marked && side == 1) {
        KDS1(i) = 1.0f;
      } else if (gridEnd || marked || a.KTFLAG == 0) {
        if (side == 1) KDS1(i) = KDS2(i);
        else combine(i);
      } else {
        float kd = 0.0f;
        if (!compute(i, pass, kw.XS(i), shoreAt(i), kd)) {
          m.io.list(IUPRT, {" ERROR IN \"KDGODA\"."});
          m.io.list(IUPRT, {" KD CALCULATION DID NOT CONVERGE"});
          m.IERR = 1;
          return;
        }
        finish(i, kd);
      }
      if (stopAfter) stopped = true;
    }
  }

  // The compartment's waves reach only the walls between the nearest diffracting groins.
  if (side == 2) {
    for (int i = 1; i <= a.ILEFT - 1; ++i) HBD(i) = 0.0f;
    for (int i = a.IRIGHT + 1; i <= NW; ++i) HBD(i) = 0.0f;
  }
}

}  // namespace tv
