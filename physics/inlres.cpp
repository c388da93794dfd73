// Inlet shoal reservoirs. Sand arriving at an inlet edge is partly captured and shared between
// the flood and ebb shoals, the rest passes straight to the ebb shoal; the ebb shoal feeds the
// downdrift bypass bar, which feeds the attachment bar, which gives sand back to the downdrift
// beach (90 % spread by triangular weights over the receiving cells, 10 % in the beach cell beside
// the inlet). Each reservoir passes on the share of its input given by its fill ratio and, at
// once, whatever would overfill it. Also the dredging events of an inlet.
#include "physics/inlres.h"

#include <algorithm>
#include <cstdlib>

namespace tv {

void TRIWGT(Model& m, int IB1, int IB2, int NB) {
  if (NB < 1) return;
  const int N = m.grid.N;
  Arr<float>& w = m.ifx.WTRI;
  const int o = (IB1 + IB2) / 2;
  const float t = static_cast<float>(NB) / 2.0f;
  const bool odd = (NB % 2) != 0;
  // Unscaled weight of cell j: a triangle peaking at cell o (odd NB) or between o and o+1.
  auto raw = [&](int j) -> float {
    if (odd) {
      if (j == o) return 1.0f;
      return 1.0f - static_cast<float>(std::abs(j - o)) / t;  // 1 - |j - o| / t
    }
    if (j <= o) return 1.0f - (static_cast<float>(o - j) + 0.5f) / t;  // 1 - ((o - j) + 0.5) / t
    return 1.0f - (static_cast<float>(j - o) - 0.5f) / t;               // 1 - ((j - o) - 0.5) / t
  };
  float sum = 0.0f;
  for (int j = IB1; j <= IB2; ++j) sum += raw(j);
  for (int j = IB1; j <= IB2; ++j) {
    if (j < 1 || j > N || j > w.size()) continue;
    w(j) = raw(j) / sum;
  }
}

// Fill ratio V / Vq of a reservoir, taken in [0, 1]: a reservoir above its equilibrium volume
// passes on all it receives and spills the excess at once, instead of draining more than it
// holds in one step.
static float fillRatio(float V, float Vq) { return std::clamp(V / Vq, 0.0f, 1.0f); }

// One bar of the chain: it holds at least 1.0E-5, passes on the fraction (V / Vq) of what it
// receives and spills whatever would overfill it. Returns its output rate.
static float barStep(float& V, float Vq, float Qin, float dt) {
  if (V < 1.0e-5f) V = 1.0e-5f;
  float Qout = fillRatio(V, Vq) * Qin;  // Qout = (V / Vq) Qin
  V = V + (Qin - Qout) * dt;
  if (V > Vq) {
    Qout = Qout + (V - Vq) / dt;
    V = Vq;
  }
  return Qout;
}

namespace {

// The receiving side of an inlet for sand arriving from one side: its bypass and attachment bars,
// its receiving cells, the beach cell beside the inlet, and the rates and totals it keeps. Sand
// arriving from the left feeds the right side (the R_ names), sand from the right the left one.
struct Receiving {
  float& B;
  float Bq;
  float& A;
  float Aq;
  int ib1, ib2;
  int beside;  // the first beach cell beside the inlet on this side
  float &Qie, &QCAP, &Qeb, &Qba, &Qout;
  float &VPASS, &VCAP, &VOUT;
};

Receiving receiving(INLETS& in, INLFLUX& fx, int k, bool fromLeft) {
  if (fromLeft)
    return {in.VVSBR(k),  in.VVSBQR(k), in.VVSAR(k), in.VVSAQR(k), in.IBYPR1(k), in.IBYPR2(k),
            in.IINLE(k) + 1, fx.R_Qie(k), fx.QCAPR(k), fx.R_Qeb(k), fx.R_Qba(k), fx.R_Qout(k),
            fx.VPASSR(k), fx.VCAPR(k), fx.VOUTR(k)};
  return {in.VVSBL(k),  in.VVSBQL(k), in.VVSAL(k), in.VVSAQL(k), in.IBYPL1(k), in.IBYPL2(k),
          in.IINLS(k) - 1, fx.L_Qie(k), fx.QCAPL(k), fx.L_Qeb(k), fx.L_Qba(k), fx.L_Qout(k),
          fx.VPASSL(k), fx.VCAPL(k), fx.VOUTL(k)};
}

}  // namespace

void INLPLACE(Model& m, int k, int IDIR, float Qo, Arr<double>& Y) {
  const int N = m.grid.N;
  const INLETS& in = m.inl;
  const Arr<float>& W = m.ifx.WTRI;
  const Arr<float>& DTDEP = m.tr.DTDEP;
  const Arr<float>& DX = m.grid.DX;
  const bool fromLeft = IDIR > 0;
  const int ib1 = fromLeft ? in.IBYPR1(k) : in.IBYPL1(k);
  const int ib2 = fromLeft ? in.IBYPR2(k) : in.IBYPL2(k);
  if (ib2 < ib1) return;
  const int c = fromLeft ? in.IINLE(k) + 1 : in.IINLS(k) - 1;  // the beach cell beside the inlet
  const bool besideOk = c >= 1 && c <= N;
  const float fc = besideOk ? DTDEP(c) / DX(c) : 0.0f;
  float s = 0.0f;
  bool uniform = true;  // every cell of the range has the beside cell's DTDEP / DX
  for (int j = ib1; j <= ib2; ++j) {
    if (j < 1 || j > N) continue;
    // Y(j) += DTDEP(j) 0.9 Qo WTRI(j) / DX(j)
    Y(j) = Y(j) + static_cast<double>(DTDEP(j) * 0.9f * Qo * W(j) / DX(j));
    s += W(j) * DTDEP(j) / DX(j);
    uniform = uniform && DTDEP(j) / DX(j) == fc;
  }
  // The beside cell takes 0.1 Qo DTS as a volume, so its advance is 0.1 Qo DTDEP(c) / DX(c),
  // from its own profile height and length. Where the range has the same factor the weighted
  // sum sum(WTRI DTDEP / DX) of the range is that factor, and it is the one used.
  if (besideOk) Y(c) = Y(c) + static_cast<double>(0.1f * Qo * (uniform ? s : fc));
}

void INLRES(Model& m, int IDIR, float& QIN, int KINL, float DTS, float& QOUT) {
  const int N = m.grid.N;
  INLETS& in = m.inl;
  INLFLUX& fx = m.ifx;
  Arr<float>& W = fx.WTRI;
  const int k = KINL;
  const float dt = DTS;

  // 1. Clear the weights; the receiving side is the downdrift one.
  for (int i = 1; i <= N && i <= W.size(); ++i) W(i) = 0.0f;
  const Receiving side = receiving(in, fx, k, IDIR > 0);

  // 2. The arriving rate.
  const float Q = static_cast<float>(IDIR) * QIN;
  QIN = Q;
  fx.VINLET(k) = fx.VINLET(k) + Q * dt;

  // 3. Fill ratios and the split of the captured sand between ebb and flood shoal. A shoal
  // above its equilibrium volume (set so, or raised by a placement) routes like a full one and
  // spills its excess below; so no share is negative and no reservoir gives more than it holds
  // plus what it receives.
  float& E = in.VVSE(k);
  float& F = in.VVSF(k);
  const float Eq = in.VVSEQ(k), Fq = in.VVSFQ(k);
  const float rE = fillRatio(E, Eq);
  const float rF = fillRatio(F, Fq);
  const float rT = fillRatio(E + F, Eq + Fq);
  float P = 1.0f;
  const float den = 2.0f - rF - rE;
  // P = (1 - rE) / (2 - rF - rE); 1 when both shoals are full (or no shoal has room left)
  if (!(rE == 1.0f && rF == 1.0f) && den != 0.0f) P = std::clamp((1.0f - rE) / den, 0.0f, 1.0f);

  // 4. Passed and captured sand.
  const float Qp = rT * Q;
  const float Qc = (1.0f - rT) * Q;

  // 5. Flood shoal, with its overflow to the ebb shoal.
  F = F + (1.0f - P) * Qc * dt;
  float Qfe = 0.0f;
  if (F > Fq) {
    Qfe = (F - Fq) / dt;
    F = Fq;
  }

  // 6. Ebb shoal: input I = Qfe + Qp + P Qc, output rE I plus any overfill.
  const float I = Qfe + Qp + P * Qc;
  E = E + (1.0f - rE) * I * dt;
  float Qe = rE * I;
  if (E > Eq) {
    Qe = Qe + (E - Eq) / dt;
    E = Eq;
  }

  // 7. Bypass bar, then 8. attachment bar.
  const float Qb = barStep(side.B, side.Bq, Qe, dt);
  const float Qo = barStep(side.A, side.Aq, Qb, dt);
  QOUT = Qo;
  fx.VOUTLET(k) = fx.VOUTLET(k) + Qo * dt;

  // 9. Beach: 90 % over the receiving range, 10 % in the beach cell beside the inlet.
  TRIWGT(m, side.ib1, side.ib2, side.ib2 - side.ib1 + 1);
  INLPLACE(m, k, IDIR, Qo, m.sh.Y);

  // 10. Rates of this call and run totals of the receiving side.
  fx.Qce(k) = P * Qc;
  fx.Qfe(k) = Qfe;
  side.Qie = Qp;
  side.QCAP = Qc;
  side.Qeb = Qe;
  side.Qba = Qb;
  side.Qout = Qo;
  side.VPASS = side.VPASS + Qp * dt;
  side.VCAP = side.VCAP + Qc * dt;
  side.VOUT = side.VOUT + Qo * dt;
}

SHOALST shoalState(const Model& m, int k) {
  return {m.inl.VVSE(k), m.inl.VVSF(k), m.ifx.VINLET(k), m.ifx.VOUTLET(k), m.ifx.Qce(k), m.ifx.Qfe(k)};
}

void setShoalState(Model& m, int k, const SHOALST& s) {
  m.inl.VVSE(k) = s.E;
  m.inl.VVSF(k) = s.F;
  m.ifx.VINLET(k) = s.VIN;
  m.ifx.VOUTLET(k) = s.VOUT;
  m.ifx.Qce(k) = s.QCE;
  m.ifx.Qfe(k) = s.QFE;
}

void joinEdges(Model& m, int k, const SHOALST& s0, const SHOALST& left) {
  const SHOALST right = shoalState(m, k);
  // x0 + (dL + dR): the two changes are added first, so that the sum does not depend on which
  // edge is named first.
  auto add = [](float x0, float l, float r) { return x0 + ((l - x0) + (r - x0)); };
  SHOALST s;
  s.E = add(s0.E, left.E, right.E);
  s.F = add(s0.F, left.F, right.F);
  s.VIN = add(s0.VIN, left.VIN, right.VIN);
  s.VOUT = add(s0.VOUT, left.VOUT, right.VOUT);
  s.QCE = left.QCE + right.QCE;
  s.QFE = left.QFE + right.QFE;
  setShoalState(m, k, s);
}

// The reservoir that dredging code IMOR names (1 VVSAL, 2 VVSBL, 3 VVSE, 4 VVSF, 5 VVSBR,
// 6 VVSAR), or none.
static float* dredgedReservoir(INLETS& in, int imor, int k) {
  switch (imor) {
    case 1: return &in.VVSAL(k);
    case 2: return &in.VVSBL(k);
    case 3: return &in.VVSE(k);
    case 4: return &in.VVSF(k);
    case 5: return &in.VVSBR(k);
    case 6: return &in.VVSAR(k);
    default: return nullptr;
  }
}

void DREDINL(Model& m, int k) {
  if (k < 1 || k > MAXINL) return;
  const EVENTS& ev = m.ev;
  INLETS& in = m.inl;
  INLFLUX& fx = m.ifx;
  const int idate = m.clk.IDATE;
  const int last = ev.NDRINL(k) < MAXDRED ? ev.NDRINL(k) : MAXDRED;
  for (int j = 1; j <= last; ++j) {
    const int s = ev.IDREDS(k, j);
    if (s == 0 || s > idate || idate > ev.IDREDE(k, j)) continue;
    float* V = dredgedReservoir(in, ev.IMOR(k, j), k);
    if (V == nullptr) continue;  // a code that names no reservoir moves no sand
    const float v = ev.DREDRATE(k, j);
    if (v > 0.0f) {
      // A removal takes at most what the reservoir holds; the removals count what was taken.
      const float take = std::min(v, std::max(*V, 0.0f));
      *V = *V - take;
      fx.DREDRM(k) = fx.DREDRM(k) - take;
    } else {
      // A placement (a negative rate) adds -v to the reservoir and counts as a positive volume.
      *V = *V - v;
      fx.DREDPL(k) = fx.DREDPL(k) - v;
    }
  }
}

}  // namespace tv
