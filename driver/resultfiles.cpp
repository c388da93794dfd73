// Result files: opening and title lines, the two row layouts built from N, the volume change
// since the start of the run and the rows written at step 1, at save steps and at the end.
#include "driver/resultfiles.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "driver/fieldfit.h"
#include "driver/shorenotes.h"

namespace tv {

namespace {

struct ResultFile {
  const char* suffix;
  int unit;
  const char* title;
};

// Opening order of the result files.
const ResultFile kFiles[NRESULT] = {
    {"slo", IUSLO, "Shoreline Position Output"},
    {"qtr", IUQTR, "Net Transport Rate"},
    {"off", IUOFF, "Calculated Offshore Contour"},
    {"mqn", IUMQN, "Mean Annual Net Transport Rate"},
    {"mqr", IUMQR, "Mean Annual Transport Rate to the Right"},
    {"mql", IUMQL, "Mean Annual Transport Rate to the Left"},
    {"vcc", IUVCC, "Volume Change Per Cell"},
    {"vcx", IUVCX, "Volume Change Per Linear Distance Unit Alongshore"},
};

}  // namespace

std::string resultFileName(const Model& m, int k) { return trimRight(m.iof.OUTBASE) + kFiles[k].suffix; }

void openResultFiles(Model& m) {
  for (int k = 0; k < NRESULT; ++k) {
    m.io.openOutChecked(kFiles[k].unit, resultFileName(m, k));  // a failure ends the run in the text layer
    m.io.fmt(kFiles[k].unit, "(A)", {kFiles[k].title});
  }
  m.acc.RESOPEN = true;
}

void buildRowFormats(Model& m) {
  // N+1 written with (I4) into characters 5 to 8 of each layout
  std::string count = fixedFormat("(I4)", {m.grid.N + 1});
  if (!count.empty() && count.back() == '\n') count.pop_back();
  std::string f1 = "(I8,    F14.2)";
  std::string f2 = "(I8,    F16.0)";
  f1.replace(4, 4, count.substr(0, 4));
  f2.replace(4, 4, count.substr(0, 4));
  m.acc.FMTROW1 = f1;
  m.acc.FMTROW2 = f2;
}

bool isSaveStep(const Model& m) {
  return m.clk.NSAVE >= 1 && m.clk.ITS % m.clk.NSAVE == 0;
}

float cellVolumeChange(const Model& m, int i, bool tiny) {
  double d = m.sh.Y(i) - m.sh.YINIT(i);  // d = Y - YINIT
  if (!tiny && std::fabs(d) < static_cast<double>(1.0E-4f)) d = 0.0;
  const float area = static_cast<float>(static_cast<double>(m.grid.DX(i)) * d);  // A = DX d
  return (m.cell.DCLOS(i) + m.cell.BERMHT(i)) * area;  // (DCLOS + BERMHT) A
}

void volumeChange(Model& m) {
  RPTACC& a = m.acc;
  const int n = m.grid.N;
  float sum = 0.0f;
  for (int i = 1; i <= n; ++i) {
    a.DVCELL(i) = cellVolumeChange(m, i, false);
    a.DVLEN(i) = a.DVCELL(i) / m.grid.DX(i);                    // DVLEN = DVCELL / DX
    sum += a.DVCELL(i);
  }
  a.DVSUM = sum;
}

namespace {

// The rows of a save step, in the row scratch; false when one holds a value that is not finite.
bool buildSaveRows(Model& m) {
  RPTACC& a = m.acc;
  const int n = m.grid.N;
  const float unitf = m.cfg.UNITF;
  const float uv3 = m.cfg.UNITV * m.cfg.UNITV * m.cfg.UNITV;
  // shoreline of the step, absolute: (YR + YWORK) / UNITF, double precision
  for (int i = 1; i <= n; ++i)
    a.ROWD(i) = (static_cast<double>(m.sh.YR(i)) + m.sh.YWORK(i)) / unitf;
  // offshore contour, absolute: (YOFF + YR) / UNITF, single precision
  for (int i = 1; i <= n; ++i)
    a.ROWF(i) = (m.sh.YOFF(i) + m.sh.YR(i)) / unitf;
  for (int i = 1; i <= n; ++i) a.ROWF2(i) = a.DVCELL(i) / uv3;          // DVCELL / UNITV**3
  for (int i = 1; i <= n; ++i) a.ROWF3(i) = a.DVLEN(i) * unitf / uv3;  // DVLEN UNITF / UNITV**3
  return allFinite(a.ROWD.span(1, n)) && allFinite(a.ROWF.span(1, n)) && allFinite(a.QNETYR.span(1, n + 1)) &&
         allFinite(a.ROWF2.span(1, n)) && allFinite(a.ROWF3.span(1, n));
}

// The name of the result file on a unit.
std::string nameOnUnit(const Model& m, int unit) {
  for (int k = 0; k < NRESULT; ++k)
    if (kFiles[k].unit == unit) return resultFileName(m, k);
  return std::string();
}

}  // namespace

void writeSaveRows(Model& m) {
  if (!buildSaveRows(m)) nonFiniteStop(m);
  RPTACC& a = m.acc;
  const int n = m.grid.N;
  checkFits(m, RowFile{resultFileName, 0}, "CELL", a.ROWD.span(1, n), kCellField);
  checkFits(m, RowFile{resultFileName, 1}, "WALL", a.QNETYR.span(1, n + 1), kWallField);
  checkFits(m, RowFile{resultFileName, 2}, "CELL", a.ROWF.span(1, n), kCellField);
  checkFits(m, RowFile{resultFileName, 6}, "CELL", a.ROWF2.span(1, n), kCellField);
  checkFits(m, RowFile{resultFileName, 7}, "CELL", a.ROWF3.span(1, n), kCellField);
  const int date = m.clk.INXDATE;
  m.io.fmt(IUSLO, a.FMTROW1, {date, a.ROWD.span(1, n)});
  m.io.fmt(IUQTR, a.FMTROW2, {date, a.QNETYR.span(1, n + 1)});
  m.io.fmt(IUOFF, a.FMTROW1, {date, a.ROWF.span(1, n)});
  m.io.fmt(IUVCC, a.FMTROW1, {date, a.ROWF2.span(1, n)});
  m.io.fmt(IUVCX, a.FMTROW1, {date, a.ROWF3.span(1, n)});
}

void resultsFinite(Model& m) {
  const int n = m.grid.N;
  const RPTACC& a = m.acc;
  bool ok = std::isfinite(a.DVSUM) && allFinite(m.sh.Y.span(1, n));
  for (const Arr<float>* c : std::initializer_list<const Arr<float>*>{&m.sh.YR, &m.sh.YOFF, &a.DVCELL, &a.DVLEN})
    ok = ok && allFinite(c->span(1, n));
  for (const Arr<double>* c : {&a.VFILL, &a.VEXCAV, &a.VBYSRC, &a.VBYSNK}) ok = ok && allFinite(c->span(1, n));
  for (const Arr<float>* w : {&a.QNETYR, &a.PERNET, &a.PERLEFT, &a.PERRIGHT, &a.PERGROSS, &a.RUNNET,
                              &a.RUNLEFT, &a.RUNRIGHT})
    ok = ok && allFinite(w->span(1, n + 1));
  if (!ok) nonFiniteStop(m);
  if (m.inl.INLETF == 1 && !inletsFinite(m)) nonFiniteStop(m, kInletNonFinite);
}

void nonFiniteStop(Model& m, const char* first) {
  // An overflowed transport or shoreline (an unstable scheme or input values far out of range)
  // cannot be reported: end the run rather than write NaN or Infinity to the results.
  for (int unit : {CONSOLE, IUPRT}) {
    m.io.list(unit, {first});
    m.io.list(unit, {" AT DATE", m.clk.INXDATE});
    m.io.list(unit, {" PLEASE REDUCE DT OR CORRECT THE INPUT VALUES IN YOUR .cfg FILE."});
  }
  ERRSTOP(m.io, first);
}

void writeFirstRows(Model& m) {
  resultsFinite(m);
  writeSaveRows(m);
}

void stepResults(Model& m) {
  volumeChange(m);
  resultsFinite(m);
  if (isSaveStep(m)) {
    writeSaveRows(m);
    SHORENOTE(m);
  }
  if (m.acc.IRVDUE) {
    m.acc.IRVDUE = false;
    writeInletRows(m);
  }
}

void writeRateRow(Model& m, int unit, std::span<const float> v) {
  checkFits(m, RowFile{nameOnUnit, unit}, "WALL", v, kWallField);
  m.io.fmt(unit, m.acc.FMTROW2, {m.clk.INXDATE, v});
}

void writeRateRow(Model& m, int unit, std::span<const double> v) {
  checkFits(m, RowFile{nameOnUnit, unit}, "WALL", v, kWallField);
  m.io.fmt(unit, m.acc.FMTROW2, {m.clk.INXDATE, v});
}

}  // namespace tv
