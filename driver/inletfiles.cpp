// Inlets at start-up and their shoal-volume files. INLGEO fixes the shoreline positions at the
// two edges of every inlet (from the beach cells beside it, or from the groin on its edge wall)
// and draws the shoreline straight across the inlet. The .irv files, one per inlet, carry a
// title line, a column line and, on every save step with wave action, the reservoir rates as
// yearly volumes and the shoal volumes.
#include "driver/inletfiles.h"

#include <algorithm>
#include <array>
#include <string>

#include "driver/fieldfit.h"
#include "driver/resultfiles.h"

namespace tv {

namespace {

// The 243-character column line of an inlet file.
const char* const kColumns =
    "      DT        L_Qout         L_Qie      L_Attach         L_Qba      L_Bypass         L_Qeb"
    "           Ebb           Qfe         Flood           Qce         R_Qeb      R_Bypass"
    "         R_Qba      R_Attach         R_Qie        R_Qout       DATE";

// Configured length of the groin on wall w: the merged list for a diffracting groin (code 1),
// the non-diffracting list for code -1; 0 when no such groin is listed.
float groinLength(const Model& m, int w, int code) {
  const STRUCTCFG& s = m.scfg;
  if (code == 1) {
    for (int g = 1; g <= s.NGRO && g <= MAXGRO; ++g)
      if (s.IXG(g) == w) return s.YG0(g);
  } else {
    for (int g = 1; g <= s.NNDG && g <= MAXNDG; ++g)
      if (s.IXNDG(g) == w) return s.YNDG0(g);
  }
  return 0.0f;
}

// Shoreline of cell i, the nearest grid cell when i lies beyond a grid end.
double cellY(const Model& m, int i) {
  const int N = m.grid.N;
  return m.sh.Y(std::clamp(i, 1, N));
}

// Edge position beside a groin-free wall, or beside a wall of another structure (with the
// warning that the virtual shoreline is set to the shoreline beside the inlet).
void unstructuredWarning(Model& m) {
  m.io.list(IUPRT, {"WARNING: Unstructured inlet is next to groin"});
  m.io.list(IUPRT, {"Setting virtual shoreline equal to", " shoreline at inlet "});
}

}  // namespace

void INLGEO(Model& m) {
  INLETS& in = m.inl;
  const Arr<int>& CW = m.sst.CWTYPE;
  const int N = m.grid.N;
  const int ninl = std::min(in.NINL, MAXINL);
  if (N < 1) return;

  // First pass: the edge positions.
  for (int j = 1; j <= ninl; ++j) {
    const int a = in.IINLS(j), b = in.IINLE(j);
    if (a < 1 || b > N || b + 1 < 1) continue;
    // An edge wall without a structure has its side factor 1, each edge by its own wall, so
    // that a groin on one edge wall keeps its configured factor on either side.
    if (CW(a) == 0) in.JBCL(j) = 1.0f;
    if (CW(b + 1) == 0) in.JBCR(j) = 1.0f;
    if (in.YINLL(j) != 0.0f) {
      // both edges as configured, given in the file's length unit like every other position
      in.YINLL(j) = in.YINLL(j) * m.cfg.UNITF;
      in.YINLR(j) = in.YINLR(j) * m.cfg.UNITF;
      continue;
    }

    const int cl = CW(a);
    if (cl == 1 || cl == -1) {
      const float G = groinLength(m, a, cl);
      // YINLL = G - (G - Y(a)) JBCL
      in.YINLL(j) = static_cast<float>(G - (G - m.sh.Y(a)) * in.JBCL(j));
    } else {
      if (cl != 0) unstructuredWarning(m);
      in.YINLL(j) = static_cast<float>(cellY(m, a - 1));
    }

    const int cr = CW(b + 1);
    if (cr == 1 || cr == -1) {
      const float G = groinLength(m, b + 1, cr);
      // YINLR = G - (G - Y(b)) JBCR
      in.YINLR(j) = static_cast<float>(G - (G - m.sh.Y(b)) * in.JBCR(j));
    } else {
      if (cr != 0) unstructuredWarning(m);
      in.YINLR(j) = static_cast<float>(cellY(m, b + 1));
    }
  }

  // Second pass: the shoreline straight across each inlet.
  for (int j = 1; j <= ninl; ++j) {
    const int a = in.IINLS(j), b = in.IINLE(j);
    if (a < 1 || a > N || b > N) continue;
    const double yl = in.YINLL(j), yr = in.YINLR(j);
    if (b <= a) {
      // one cell: the mean of its two edges, as from either end
      m.sh.Y(a) = 0.5 * (yl + yr);
      continue;
    }
    // Y(i) = (YINLL (b - i) + YINLR (i - a)) / (b - a): YINLL at cell a, YINLR at cell b, the
    // same from either end
    for (int i = a; i <= b; ++i) m.sh.Y(i) = (yl * (b - i) + yr * (i - a)) / (b - a);
  }
}

namespace {

// The configured name, or "Inlet" + j, with (I1.1) below 10 and (I2.2) from 10 on; plain
// digits from 100 on.
std::string inletName(const INLETS& in, int j) {
  if (in.INLNAMED(j) == 1) return in.INLNAME(j);
  std::string num;
  if (j < 10) num = fixedText("(I1.1)", {j});
  else if (j < 100) num = fixedText("(I2.2)", {j});
  else num = std::to_string(j);
  return "Inlet" + num;
}

}  // namespace

std::string inletFileName(const Model& m, int j) {
  // Written beside the print-out, in its folder.
  const std::string print = trimRight(m.iof.PRFILE);
  const std::size_t slash = print.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : print.substr(0, slash + 1);
  return folder + trimRight(inletName(m.inl, j)) + ".irv";
}

void nameInlets(Model& m) {
  INLETS& in = m.inl;
  const int ninl = std::min(in.NINL, MAXINL);
  for (int j = 1; j <= ninl; ++j) in.INLNAME(j) = inletName(in, j);
}

void openInletFiles(Model& m) {
  nameInlets(m);
  const int ninl = std::min(m.inl.NINL, MAXINL);
  for (int j = 1; j <= ninl; ++j) m.io.openOutChecked(unitInlet(j), inletFileName(m, j));
}

void writeInletHeaders(Model& m) {
  const INLETS& in = m.inl;
  const int ninl = std::min(in.NINL, MAXINL);
  for (int j = 1; j <= ninl; ++j) {
    const int u = unitInlet(j);
    m.io.list(u, {"Inlet Shoal Volumes for ", trimRight(in.INLNAME(j))});
    m.io.fmt(u, "(A)", {kColumns});
  }
}

namespace {

// The .irv rows of every inlet into the row scratch (inlet j at 16 (j - 1) + 1).
void buildInletRows(Model& m) {
  const INLETS& in = m.inl;
  const INLFLUX& f = m.ifx;
  const int ninl = std::min(in.NINL, MAXINL);
  const float uv = m.cfg.UNITV;
  const float uv3 = uv * uv * uv;
  // rate x 31557600 / UNITV**3 (a year of 365.25 days); volume / UNITV**3
  auto yr = [uv3](float r) { return r * 31557600.0f / uv3; };
  auto vol = [uv3](float v) { return v / uv3; };
  for (int j = 1; j <= ninl; ++j) {
    const std::array<float, 16> v = {
        yr(f.L_Qout(j)), yr(f.L_Qie(j)), vol(in.VVSAL(j)), yr(f.L_Qba(j)),
        vol(in.VVSBL(j)), yr(f.L_Qeb(j)), vol(in.VVSE(j)), yr(f.Qfe(j)),
        vol(in.VVSF(j)), yr(f.Qce(j)), yr(f.R_Qeb(j)), vol(in.VVSBR(j)),
        yr(f.R_Qba(j)), vol(in.VVSAR(j)), yr(f.R_Qie(j)), yr(f.R_Qout(j))};
    for (int k = 0; k < 16; ++k) m.acc.IRVROW(16 * (j - 1) + 1 + k) = v[k];
  }
}

}  // namespace

bool inletsFinite(Model& m) {
  const INLFLUX& f = m.ifx;
  const int ninl = std::min(m.inl.NINL, MAXINL);
  if (ninl < 1) return true;
  buildInletRows(m);
  bool ok = allFinite(m.acc.IRVROW.span(1, 16 * ninl));
  for (const Arr<float>* t : {&f.VINLET, &f.VOUTLET, &f.VOUTL, &f.VOUTR, &f.VPASSL, &f.VCAPL, &f.VPASSR,
                              &f.VCAPR, &f.DREDPL, &f.DREDRM, &f.DVINLET})
    ok = ok && allFinite(t->span(1, ninl));
  return ok;
}

void writeInletRows(Model& m) {
  // Every row is checked before the first is written.
  if (!inletsFinite(m)) nonFiniteStop(m, kInletNonFinite);
  const int ninl = std::min(m.inl.NINL, MAXINL);
  for (int j = 1; j <= ninl; ++j)
    checkFits(m, RowFile{inletFileName, j}, "COLUMN", m.acc.IRVROW.span(16 * (j - 1) + 1, 16 * j), kInletField);
  for (int j = 1; j <= ninl; ++j)
    m.io.fmt(unitInlet(j), "(I8,1X,16F14.0,4X,I8)",
             {m.clk.ITS, m.acc.IRVROW.span(16 * (j - 1) + 1, 16 * j), m.clk.INXDATE});
}

}  // namespace tv
