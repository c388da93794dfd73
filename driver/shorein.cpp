// Readers of the coast along the baseline: the variable cell spacing (DXIN), the cell-wall
// positions, the initial shoreline with the second shoreline file (SHOIN) and the regional
// orientation per cell wall (REGANG). The three files share one layout: four header lines,
// then the values, ten per line, read line by line.
#include "driver/shorein.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/infile.h"

namespace tv {

namespace {

// The three message records of a reader, then an empty console record, the same records in
// the print-out, and the fatal stop with the summary.
// A short file also gets the line of its counts (see countsLine) after the second record.
[[noreturn]] void readerStop(Model& m, const char* l1, const char* l2, const char* l3,
                             const char* summary, const std::string& counts = {}) {
  m.io.list(CONSOLE, {l1});
  m.io.list(CONSOLE, {l2});
  if (!counts.empty()) m.io.list(CONSOLE, {counts});
  m.io.list(CONSOLE, {l3});
  m.io.list(CONSOLE, {});
  m.io.list(IUPRT, {l1});
  m.io.list(IUPRT, {l2});
  if (!counts.empty()) m.io.list(IUPRT, {counts});
  m.io.list(IUPRT, {l3});
  ERRSTOP(m.io, summary);
}

// The counts of a file that ends too soon: the values the grid needs, and the value whose line
// the file ended before.
std::string countsLine(const Model& m, int needed, int endsBefore) {
  return " THE FILE ENDS BEFORE VALUE " + std::to_string(endsBefore) + " OF THE " + std::to_string(needed) +
         " NEEDED (\"NX\" = " + std::to_string(m.grid.NX) + ", TEN TO A LINE)";
}

// One read of cnt values (a new line, cnt <= 10) into buf. True at the end of the file; an
// unreadable value is the text layer's stop.
template <class T>
bool readChunk(Model& m, int unit, T* buf, int cnt) {
  RdStat st = m.io.readList(unit, buf, cnt);
  if (st == RdStat::BAD) m.io.ioFail(unit, "unreadable value");
  return st == RdStat::END;
}

// Value window of a file: values ISSTART..ISSTART+N-1, read from the first value of the line
// that holds value ISSTART, after the whole lines before it.
struct Window {
  int skipLines;  // whole lines of ten values before the line holding ISSTART
  int first;      // number of the first value on that line
  int last;       // number of the last value used
};

Window windowOf(const Model& m) {
  int is = std::max(1, m.grid.ISSTART);
  Window w;
  w.skipLines = (is - 1) / 10;
  w.first = w.skipLines * 10 + 1;
  w.last = is + m.grid.N - 1;
  return w;
}

}  // namespace

void DXIN(Model& m) {
  const int N = m.grid.N;
  // A missing or unreadable file stops like the inputs opened by the configuration reader.
  if (!m.io.openIn(IUDXDAT, trimRight(m.iof.DXFILE))) {
    const std::string name = trimRight(m.iof.DXFILE);
    m.io.list(CONSOLE, {"\"DXFILE\" FILE " + name + ": " + InFile::openFailure(name)});
    ERRSTOP(m.io, "Cannot not open DXFILE file " + name);
  }
  for (int h = 1; h <= 4; ++h) m.io.skipChecked(IUDXDAT, "header line of the cell-spacing file");

  const char* l1 = " ERROR FOUND IN \"DXIN\".";
  const Window w = windowOf(m);
  const int is = std::max(1, m.grid.ISSTART);
  float buf[10];
  auto shortDx = [&](int endsBefore) {
    readerStop(m, l1, " FILE \"DXDAT\" CONTAINS TOO FEW VALUES", " PLEASE CHANGE IN DATA FILE",
               "VARIABLE DX FILE CONTAINS TOO FEW VALUES", countsLine(m, w.last, endsBefore));
  };
  for (int l = 0; l < w.skipLines; ++l)
    if (readChunk(m, IUDXDAT, buf, 10)) shortDx(10 * (l + 1));
  for (int v = w.first; v <= w.last; v += 10) {
    int cnt = std::min(10, w.last - v + 1);
    if (readChunk(m, IUDXDAT, buf, cnt)) shortDx(v + cnt - 1);
    for (int k = 0; k < cnt; ++k)
      if (v + k >= is) m.grid.DX(v + k - is + 1) = buf[k];
  }
  if (m.cfg.UNITF < 0.5f)
    for (int i = 1; i <= N; ++i) m.grid.DX(i) = m.grid.DX(i) * m.cfg.UNITF;
  m.grid.DX(N + 1) = m.grid.DX(N);

  // A cell of no length (or a negative one) has no transport divergence: refuse it.
  for (int i = 1; i <= N; ++i) {
    if (!(m.grid.DX(i) > 0.0f)) {
      const char* first = " ERROR. CELL SPACING NOT ABOVE ZERO IN FILE \"DXDAT\".";
      for (int unit : {CONSOLE, IUPRT}) {
        m.io.list(unit, {first});
        m.io.list(unit, {" AT CELL", i});
        m.io.list(unit, {" PLEASE CHANGE IN DATA FILE"});
      }
      ERRSTOP(m.io, first);
    }
  }
}

void XCELLPOS(Model& m) {
  const int NX = m.grid.NX;
  if (NX < 1) return;
  // XCELL(i) = XCELL(i-1) + DX(i): the right-hand wall of cell i
  m.grid.XCELL(1) = m.grid.X0 + m.grid.DX(1);
  for (int i = 2; i <= NX; ++i) m.grid.XCELL(i) = m.grid.XCELL(i - 1) + m.grid.DX(i);
  // The last wall gets a position too: one more cell length.
  m.grid.XCELL(NX + 1) = m.grid.XCELL(NX) + m.grid.DX(NX);
}

void SHOIN(Model& m) {
  const int N = m.grid.N;
  const int NX = m.grid.NX;
  const bool two = (m.cfg.IREG == 1 || m.cfg.IREG == 3);
  const char* l1 = " ERROR FOUND IN \"SHOIN\".";
  const char* l3 = " PLEASE CHANGE IN DATA FILE(S)";
  const int needed = windowOf(m).last;
  auto shortL = [&](int endsBefore) {
    readerStop(m, l1, " FILE \"SHORL\" CONTAINS TOO FEW VALUES", l3,
               "INITIAL SHORELINE FILE CONTAINS TOO FEW VALUES", countsLine(m, needed, endsBefore));
  };
  auto shortM = [&](int endsBefore) {
    readerStop(m, l1, " FILE \"SHORM\" CONTAINS TOO FEW VALUES", l3,
               "REGIONAL CONTOUR FILE CONTAINS TOO FEW VALUES", countsLine(m, needed, endsBefore));
  };

  for (int h = 1; h <= 4; ++h) {
    m.io.skipChecked(IUSHORL, "header line of the initial shoreline file");
    if (two) m.io.skipChecked(IUSHORM, "header line of the second shoreline file");
  }

  const Window w = windowOf(m);
  const int is = std::max(1, m.grid.ISSTART);
  double bufL[10];
  float bufM[10];
  for (int l = 0; l < w.skipLines; ++l) {
    if (readChunk(m, IUSHORL, bufL, 10)) shortL(10 * (l + 1));
    if (two && readChunk(m, IUSHORM, bufM, 10)) shortM(10 * (l + 1));
  }
  for (int v = w.first; v <= w.last; v += 10) {
    int cnt = std::min(10, w.last - v + 1);
    if (readChunk(m, IUSHORL, bufL, cnt)) shortL(v + cnt - 1);
    if (two && readChunk(m, IUSHORM, bufM, cnt)) shortM(v + cnt - 1);
    for (int k = 0; k < cnt; ++k) {
      if (v + k < is) continue;
      m.sh.Y(v + k - is + 1) = bufL[k];
      if (two) m.sh.YR(v + k - is + 1) = bufM[k];
    }
  }

  if (m.cfg.IREG == 3) {
    for (int i = 1; i <= m.sh.YR.size(); ++i) m.sh.YOFF(i) = m.sh.YR(i);
    for (int i = 1; i <= NX; ++i) m.sh.YR(i) = 0.0f;
  }
  if (m.cfg.UNITF < 0.5f) {
    const float f = m.cfg.UNITF;
    for (int i = 1; i <= N; ++i) {
      m.sh.Y(i) = m.sh.Y(i) * f;
      m.sh.YR(i) = m.sh.YR(i) * f;
      if (m.cfg.IREG == 3) m.sh.YOFF(i) = m.sh.YOFF(i) * f;
    }
  }
}

void REGANG(Model& m) {
  const int N = m.grid.N;
  const int NX = m.grid.NX;
  if (NX < 1) return;
  auto& A = m.grid.ANGREG;
  const auto& YR = m.sh.YR;
  const auto& DX = m.grid.DX;

  // r(i) = atan((YR(i) - YR(i-1)) / (0.5 (DX(i) + DX(i-1)))); wall 1 uses cells 1 and 2
  A(1) = std::atan((YR(2) - YR(1)) / (0.5f * (DX(2) + DX(1))));
  for (int i = 2; i <= NX; ++i) A(i) = std::atan((YR(i) - YR(i - 1)) / (0.5f * (DX(i) + DX(i - 1))));

  // Mean of the raw values over walls lo..hi (sum in wall order, divided by the count).
  auto blockMean = [&](int lo, int hi) {
    float s = 0.0f;
    for (int i = lo; i <= hi; ++i) s = s + A(i);
    const float mean = s / static_cast<float>(hi - lo + 1);
    for (int i = lo; i <= hi; ++i) A(i) = mean;
  };

  switch (m.cfg.WAVREGANG) {
    case 0: {
      int W = m.cfg.IWAVREGSMOOTH;
      if (W < 1) W = NX;  // 0 (or a count of no walls) means one block of all walls
      if (W > NX) {
        W = NX;
        m.cfg.IWAVREGSMOOTH = NX;
      }
      for (int lo = 1; lo + W - 1 <= NX; lo += W) blockMean(lo, lo + W - 1);
      break;
    }
    case 1:
      blockMean(1, NX);
      break;
    case 2: {
      // Blocks end at the midpoints between consecutive stations; the last ends at NX.
      const auto& C = m.wav.IWAVCELL;
      int lo = 1;
      for (int k = 1; k <= C.size(); ++k) {
        const int next = (k + 1 <= C.size()) ? C(k + 1) : 0;
        const int hi = (next == 0) ? NX : (C(k) + next) / 2;
        if (hi > NX) break;           // never completed: the walls keep their raw values
        if (hi >= lo) {               // a block ending before it begins (stations out of order) is empty
          blockMean(lo, hi);
          lo = hi + 1;
        }
        if (next == 0 || lo > NX) break;
      }
      break;
    }
    default:
      break;
  }
  A(N + 1) = A(N);
}

}  // namespace tv
