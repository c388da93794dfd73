// The KLEM sediment-budget report at the end of the run: a header box, one block per budget cell
// (volume change, fills, excavations, bypassing, and the standing of every inlet to the cell),
// one block per flux arrow (transport to the right and left at both walls, and the exchange with
// inlets whose boundary wall is one of them) and the closing sign convention. Every record is a
// free-format record of the print-out file.
#include "driver/klem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "driver/resultfiles.h"

namespace tv {

namespace {

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// The inlet's name without trailing blanks (empty when it is blank).
std::string inletName(const Model& m, int j) { return trimRight(m.inl.INLNAME(j)); }

// Average rate of a double-precision volume (m3) in the report unit per year: V / (YRS x U3).
double rateD(double v, float yrsU3) { return yrsU3 > 0.0f ? v / static_cast<double>(yrsU3) : 0.0; }

// The same for a single-precision volume, divided in single precision.
float rateF(float v, float yrsU3) { return yrsU3 > 0.0f ? v / yrsU3 : 0.0f; }

// Budget-cell block of inlet j: contained, adjacent, partly contained, or nothing.
void inletOfCell(Model& m, int k, int v1, int v2, int j, float u3, float yu3, const std::string& vu) {
  Files& io = m.io;
  INLFLUX& f = m.ifx;
  // DVINLET = VINLET - VOUTLET + DREDPL + DREDRM
  f.DVINLET(j) = f.VINLET(j) - f.VOUTLET(j) + f.DREDPL(j) + f.DREDRM(j);
  const int s = m.inl.IINLS(j), e = m.inl.IINLE(j);
  const std::string name = inletName(m, j);
  if (v1 <= s && v2 >= e) {
    io.list(IUPRT, {"    KLEM CELL INCLUDES INLET:           ", " ", name});
    io.list(IUPRT, {"    VOLUME TRANSPORTED INTO INLET ", "(", vu, "):  ", f.VINLET(j) / u3});
    io.list(IUPRT, {"    VOLUME TRANSPORTED FROM INLET ", "(", vu, "):  ", f.VOUTLET(j) / u3});
    io.list(IUPRT, {"    DREDGED VOLUME PLACEMENT (", vu, ")", ":       ", f.DREDPL(j) / u3});
    io.list(IUPRT, {"    DREDGED VOLUME REMOVAL (", vu, "): ", blanks(8), f.DREDRM(j) / u3});
    io.list(IUPRT, {"    INLET VOLUME CHANGE (", vu, "):    ", blanks(8), f.DVINLET(j) / u3});
    io.list(IUPRT, {"    AVG. DREDGED PLACEMENT RATE (", vu, "/YR): ", rateF(f.DREDPL(j), yu3)});
    io.list(IUPRT, {"    AVG. DREDGED REMOVAL RATE (", vu, "/YR):   ", rateF(f.DREDRM(j), yu3)});
    io.list(IUPRT, {"    AVG. INLET VOL. CHANGE RATE (", vu, "/YR): ", rateF(f.DVINLET(j), yu3)});
    io.list(IUPRT, {});
  } else if (v2 == s - 1 || v1 == e + 1) {
    io.list(IUPRT, {"    WARNING: KLEM CELL ", k});
    io.list(IUPRT, {"    IS ADJACENT TO BOUNDARY OF INLET: ", name});
    io.list(IUPRT, {"    INLET VOLUME CONTRIBUTION ", "NOT INCLUDED IN CALCULATION"});
    io.list(IUPRT, {});
  } else if ((s < v1 && v1 <= e) || (s <= v2 && v2 < e)) {
    io.list(IUPRT, {"    WARNING: KLEM CELL ", k, " ONLY ", "CONTAINS PART OF INLET: ", name});
    io.list(IUPRT, {"    INLET VOLUME CONTRIBUTION ", "NOT INCLUDED IN CALCULATION"});
    io.list(IUPRT, {});
  }
}

void budgetCell(Model& m, int k, float u3, float yu3, const std::string& vu) {
  Files& io = m.io;
  KLEMCFG& c = m.klem;
  const RPTACC& a = m.acc;
  const int v1 = c.IKLEMV1(k), v2 = c.IKLEMV2(k);
  c.KLDV(k) = 0.0;
  c.KLFILL(k) = 0.0;
  c.KLEXC(k) = 0.0;
  c.KLBSRC(k) = 0.0;
  c.KLBSNK(k) = 0.0;
  // Sums over the cells of the budget cell that lie in the grid (the set-up keeps them there).
  // The volume change counts the cells that moved less than 1.0E-4 m too, which DVCELL and the
  // per-cell tables show as unchanged: the sand they took or gave is in the transport and the
  // inlet's totals, so leaving it out would unbalance the budget.
  const int lo = std::max(v1, 1), hi = std::min(v2, m.grid.N);
  for (int i = lo; i <= hi; ++i) {
    const float dv = a.DVCELL(i) != 0.0f ? a.DVCELL(i) : cellVolumeChange(m, i, true);
    c.KLDV(k) += static_cast<double>(dv);
    c.KLFILL(k) += static_cast<double>(a.VFILL(i));
    c.KLEXC(k) += static_cast<double>(a.VEXCAV(i));
    c.KLBSRC(k) += static_cast<double>(a.VBYSRC(i));
    c.KLBSNK(k) += static_cast<double>(a.VBYSNK(i));
  }
  const double du3 = static_cast<double>(u3);
  io.list(IUPRT, {" KLEM CELL ", k});
  io.list(IUPRT, {"    TORVALE GRID CELL RANGE: "});
  io.list(IUPRT, {"        STARTING GRID CELL:        ", v1});
  io.list(IUPRT, {"        ENDING   GRID CELL:        ", v2});
  io.list(IUPRT, {"    VOLUME CHANGE (", vu, "):             ", blanks(5), c.KLDV(k) / du3});
  io.list(IUPRT, {"    AVG. VOLUME CHANGE RATE (", vu, "/YR):", blanks(5), rateD(c.KLDV(k), yu3)});
  io.list(IUPRT, {});

  // Optional blocks, written when the sum in m3 passes the single-precision threshold 0.01.
  const double lim = static_cast<double>(0.01f);
  if (c.KLFILL(k) > lim) {
    io.list(IUPRT, {"    BEACH FILL VOLUME PLACEMENT ", "(", vu, "):    ", c.KLFILL(k) / du3});
    io.list(IUPRT, {"    AVG. BEACH FILL RATE (", vu, "/YR):", blanks(8), rateD(c.KLFILL(k), yu3)});
    io.list(IUPRT, {});
  }
  if (c.KLEXC(k) < -lim) {
    io.list(IUPRT, {"    BEACH EXCAVATION VOLUME REMOVAL ", "(", vu, "):", c.KLEXC(k) / du3});
    io.list(IUPRT, {"    AVG. BEACH EXCAVATION RATE (", vu, "/YR):  ", rateD(c.KLEXC(k), yu3)});
    io.list(IUPRT, {});
  }
  if (c.KLBSRC(k) > lim) {
    io.list(IUPRT, {"    BYPASS SOURCE VOLUME PLACEMENT ", "(", vu, "): ", c.KLBSRC(k) / du3});
    io.list(IUPRT, {"    AVG. BYPASS SOURCE RATE (", vu, "/YR):     ", rateD(c.KLBSRC(k), yu3)});
    io.list(IUPRT, {});
  }
  if (c.KLBSNK(k) < -lim) {
    io.list(IUPRT, {"    BYPASS SINK VOLUME REMOVAL ", "(", vu, "):     ", c.KLBSNK(k) / du3});
    io.list(IUPRT, {"    AVG. BYPASS SINK RATE (", vu, "/YR):", blanks(7), rateD(c.KLBSNK(k), yu3)});
    io.list(IUPRT, {});
  }

  const int ninl = std::min(m.inl.NINL, MAXINL);
  for (int j = 1; j <= ninl; ++j) inletOfCell(m, k, v1, v2, j, u3, yu3, vu);
}

// Transport run totals (report unit) and mean annual rates at wall w; zero off the grid.
void wallBlock(Model& m, int w, bool second, const std::string& vu) {
  Files& io = m.io;
  const RPTACC& a = m.acc;
  const bool in = w >= 1 && w <= m.grid.N + 1 && w <= MAXWALL;
  // The volumes come from the double-precision run totals, printed at single precision.
  const float rr = in ? static_cast<float>(a.RUNRIGHTD(w)) : 0.0f, rl = in ? static_cast<float>(a.RUNLEFTD(w)) : 0.0f;
  const double mr = in ? a.MEANRIGHT(w) : 0.0, ml = in ? a.MEANLEFT(w) : 0.0;
  io.list(IUPRT, {"    TRANSPORT AT GRID CELL-WALL:   ", w});
  io.list(IUPRT, {"        VOLUME TO RIGHT (", vu, "):     ", blanks(7), rr});
  if (second)
    io.list(IUPRT, {"        VOLUME TO LEFT (", vu, "):      ", blanks(7), rl});
  else
    io.list(IUPRT, {"        VOLUME TO LEFT  (", vu, "):     ", blanks(7), rl});
  io.list(IUPRT, {"        AVG. RATE TO RIGHT (", vu, "/YR):", blanks(6), mr});
  io.list(IUPRT, {"        AVG. RATE TO LEFT  (", vu, "/YR):", blanks(6), ml});
  io.list(IUPRT, {});
}

// The two boundary walls of an inlet: the left one, S, and the right one, E + 1.
enum class InletSide { LEFT, RIGHT };

// The two directions along the coast as the report names them.
struct Heading {
  const char* words;    // "LEFT TO RIGHT "
  const char* letters;  // "L TO R"
};
constexpr Heading kRightward{"LEFT TO RIGHT ", "L TO R"};
constexpr Heading kLeftward{"RIGHT TO LEFT ", "R TO L"};

// The sand of inlet j that crossed the boundary wall of a side: into the inlet (passing and
// captured sand, moving right at the left wall and left at the right wall) and out of it (the
// outflow moving the other way), both as positive volumes.
void inletExchange(const INLFLUX& f, int j, InletSide side, float& vin, float& vout) {
  if (side == InletSide::LEFT) {
    vin = f.VPASSR(j) + f.VCAPR(j);
    vout = -f.VOUTL(j);
  } else {
    vin = -(f.VPASSL(j) + f.VCAPL(j));
    vout = f.VOUTR(j);
  }
}

// Exchange with inlet j at its boundary wall w of the given side: its sand into the inlet in the
// direction it enters there, and out of the inlet the other way.
void inletSideBlock(Model& m, int w, int j, InletSide side, float u3, float yu3, const std::string& vu) {
  Files& io = m.io;
  float vin = 0.0f, vout = 0.0f;
  inletExchange(m.ifx, j, side, vin, vout);
  const Heading& into = side == InletSide::LEFT ? kRightward : kLeftward;
  const Heading& from = side == InletSide::LEFT ? kLeftward : kRightward;
  io.list(IUPRT, {"    KLEM FLUX ARROW ADJACENT TO INLET:  ", " ", inletName(m, j)});
  io.list(IUPRT, {"    TRANSPORT INTO OR OUT OF INLET AT ", "CELL-WALL:", w});
  io.list(IUPRT, {std::string("        VOL. INTO INLET ") + into.words, "(", vu, "):", vin / u3});
  io.list(IUPRT, {std::string("        VOL. FROM INLET ") + from.words, "(", vu, "):", vout / u3});
  io.list(IUPRT, {std::string("        AVG. RATE INTO INLET ") + into.letters, "(", vu, "/YR):", rateF(vin, yu3)});
  io.list(IUPRT, {std::string("        AVG. RATE FROM INLET ") + from.letters, "(", vu, "/YR):", rateF(vout, yu3)});
  io.list(IUPRT, {});
}

// Exchange with inlet j at wall w: the block of its left boundary wall S or of its right
// boundary wall E + 1; nothing at any other wall.
void inletOfWall(Model& m, int w, int j, float u3, float yu3, const std::string& vu) {
  if (w == m.inl.IINLS(j)) inletSideBlock(m, w, j, InletSide::LEFT, u3, yu3, vu);
  else if (w == m.inl.IINLE(j) + 1) inletSideBlock(m, w, j, InletSide::RIGHT, u3, yu3, vu);
}

void fluxArrow(Model& m, int k, float u3, float yu3, const std::string& vu) {
  Files& io = m.io;
  const int q1 = m.klem.IKLEMQ1(k), q2 = m.klem.IKLEMQ2(k);
  io.list(IUPRT, {" KLEM FLUX ARROW ", k});
  io.list(IUPRT, {"    TORVALE GRID CELL RANGE: "});
  io.list(IUPRT, {"        STARTING GRID CELL-WALL:   ", q1});
  io.list(IUPRT, {"        ENDING   GRID CELL-WALL:   ", q2});
  io.list(IUPRT, {});
  wallBlock(m, q1, false, vu);
  wallBlock(m, q2, true, vu);
  const int ninl = std::min(m.inl.NINL, MAXINL);
  for (int j = 1; j <= ninl; ++j) {
    inletOfWall(m, q1, j, u3, yu3, vu);
    inletOfWall(m, q2, j, u3, yu3, vu);
  }
}

// True when every inlet value of the report is a finite number: the run totals are checked at
// every step, but their rates per year and in the report unit can still overflow.
bool budgetFinite(const Model& m, float u3, float yu3) {
  const INLFLUX& f = m.ifx;
  const int ninl = std::min(m.inl.NINL, MAXINL);
  bool ok = true;
  // A value is printed as a volume (v / u3) and as a rate per year (rateF).
  auto add = [&](float v) { ok = ok && std::isfinite(v / u3) && std::isfinite(rateF(v, yu3)); };
  for (int j = 1; j <= ninl; ++j) {
    for (float v : {f.VINLET(j), f.VOUTLET(j), f.DREDPL(j), f.DREDRM(j), f.DVINLET(j)}) add(v);
    for (InletSide side : {InletSide::LEFT, InletSide::RIGHT}) {
      float vin = 0.0f, vout = 0.0f;
      inletExchange(f, j, side, vin, vout);
      add(vin);
      add(vout);
    }
  }
  const int nw = m.grid.N + 1;
  return ok && allFinite(m.acc.MEANRIGHT.span(1, nw)) && allFinite(m.acc.MEANLEFT.span(1, nw));
}

}  // namespace

float KLEMYEARS(const Model& m) {
  // YRS = NDAYS / 365.0 (a year of 365.0 days); for a run given by steps, NTS / STEPDAY / 365.0
  if (m.rl.NDAYS > 0) return static_cast<float>(m.rl.NDAYS) / 365.0f;
  if (m.rl.NTS > 0 && m.rl.STEPDAY > 0.0f) return static_cast<float>(m.rl.NTS) / m.rl.STEPDAY / 365.0f;
  return 0.0f;
}

void KLEMOUT(Model& m) {
  Files& io = m.io;
  // U3 = UNITV**3, the report unit in cubic metres
  const float u3 = m.cfg.UNITV * m.cfg.UNITV * m.cfg.UNITV;
  const float yu3 = KLEMYEARS(m) * u3;
  const std::string vu = m.cfg.VOLUNIT.substr(0, 2);
  if (!budgetFinite(m, u3, yu3)) nonFiniteStop(m, kInletNonFinite);

  // 1. Header box.
  const std::string stars(63, '*');
  io.list(IUPRT, {});
  io.list(IUPRT, {blanks(46), stars, "*" + blanks(25) + "KLEM OUTPUT" + blanks(25) + "*", stars});
  io.list(IUPRT, {});

  // 2. Budget cells.
  const int nv = std::min(m.klem.NVKLEM, MAXKLEM);
  for (int k = 1; k <= nv; ++k) budgetCell(m, k, u3, yu3, vu);

  // 3. Flux arrows.
  const int nq = std::min(m.klem.NQKLEM, MAXKLEM);
  for (int k = 1; k <= nq; ++k) fluxArrow(m, k, u3, yu3, vu);

  // 4. Closing.
  io.list(IUPRT, {" SIGN CONVENTION:  EROSION (-), ACCRETION (+)"});
  io.list(IUPRT, {blanks(45), stars});
  io.list(IUPRT, {});
}

}  // namespace tv
