// The input set-up, as its stages: CFGIN reads the configuration; the unit factors and the
// inlet volumes in cubic metres; steps per day; the start date and the run length; cells, profile
// and spacing in metres; the structure lists; the lateral boundaries (input/boundaries.cpp); the
// diffraction sources; seawalls and beach fills; then the values the run cannot use. Messages go
// to the console; a failed check ends the run through ERRSTOP.
#include "input/chkinp.h"

#include <cmath>

#include "common/capacity.h"
#include "common/stops.h"
#include "common/units.h"
#include "input/boundaries.h"
#include "input/cfgin.h"
#include "input/chkranges.h"
#include "input/chkvalues.h"
#include "input/setupstops.h"
#include "input/structlists.h"
#include "input/swinlchk.h"

namespace tv {

namespace {


// Number of years k in lo..hi divisible by 4 (no century rule); 0 for an empty range.
int leapYears(int lo, int hi) {
  int n = 0;
  for (int k = lo; k <= hi; ++k)
    if (k % 4 == 0) ++n;
  return n;
}

// Days from the start date (y1, m1, d1) to the end date (y2, m2, d2), every 29 February between
// them counted: 365 (y2 - y1) + (d2 - d1) +/- S + L.
int runDays(const Model& m, int y1, int m1, int d1, int y2, int m2, int d2) {
  int s = 0;
  const int mlo = m1 < m2 ? m1 : m2;
  const int mhi = m1 < m2 ? m2 : m1;
  for (int k = mlo; k <= mhi - 1; ++k) s += static_cast<int>(m.pc.MONDAYS[k]);
  if (m1 > m2) s = -s;
  int l = 0;
  const bool startEarly = m1 <= 2, endEarly = m2 <= 2;
  if (startEarly && !endEarly) l = leapYears(y1, y2);
  else if (startEarly && endEarly) l = leapYears(y1, y2 - 1);
  else if (!startEarly && !endEarly) l = leapYears(y1 + 1, y2);
  else l = leapYears(y1 + 1, y2 - 1);
  return 365 * (y2 - y1) + (d2 - d1) + s + l;
}

// Splits yyyymmdd into year, month and day (integer divisions).
void splitDate(int date, int& y, int& mo, int& d) {
  y = date / 10000;
  mo = date / 100 - 100 * y;
  d = date - 10000 * y - 100 * mo;
}

bool isBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// The adaptive-step floor, the number of cells and the cell spacing (dxIn: the first DX value
// as configured, before the unit conversion).
void checkGridInputs(Model& m, bool dxFromFile, float dxIn) {
  const RUNCFG& c = m.cfg;
  // Halving DT stops at DTMIN, so a DTMIN above DT would raise the step instead. DT is held in
  // single precision, so the two are compared in single precision (DTMIN = DT = 0.7 passes).
  // A DTMIN of 0 stands for 0.0001 here already; one that is not above 0 in single precision
  // would halve DT to 0.
  if (c.DTADAPT == 1 && !(static_cast<float>(c.DTMIN) > 0.0f))
    setupStop(m, {" ERROR. MINIMUM TIME STEP \"DTMIN\" MUST BE GREATER THAN ZERO.",
                  " PLEASE CORRECT YOUR .cfg FILE."});
  if (c.DTADAPT == 1 && static_cast<float>(c.DTMIN) > c.DT)
    setupStop(m, {" ERROR. MINIMUM TIME STEP \"DTMIN\" IS LARGER THAN \"DT\".",
                  " PLEASE CORRECT YOUR .cfg FILE."});
  if (m.grid.NX < 2) {
    const char* first = " ERROR. TOO FEW SHORELINE CELLS.";
    m.io.list(CONSOLE, {first});
    m.io.list(CONSOLE, {" PLEASE CHANGE VALUE OF \"nx\" IN YOUR .cfg FILE."});
    m.io.list(CONSOLE, {" MINIMUM NUMBER IS ", 2});
    ERRSTOP(m.io, first);
  }
  if (dxFromFile) {
    if (isBlank(m.iof.DXFILE))
      setupStop(m, {" ERROR. VARIABLE CELL SPACING (\"DX\" = -1) WITHOUT A \"DXFILE\".",
                    " PLEASE NAME THE CELL-SPACING FILE IN YOUR .cfg FILE."});
  } else if (!(dxIn > 0.0f)) {
    setupStop(m, {" ERROR. CELL SPACING \"DX\" MUST BE GREATER THAN ZERO.",
                  " PLEASE CORRECT YOUR .cfg FILE."});
  }
}

// Grid and profile values the physics divides by or takes roots of; wave stations and the
// second shoreline file. Each unusable value stops the run here rather than later as a NaN,
// an out-of-range read or a run that is silently calm.
void checkRunInputs(Model& m) {
  const int nx = m.grid.NX;
  if (!(m.cfg.D50 > 0.0f))
    setupStop(m, {" ERROR. GRAIN SIZE \"D50\" MUST BE GREATER THAN ZERO.",
                  " PLEASE CORRECT YOUR .cfg FILE."});
  for (int i = 1; i <= nx; ++i) {
    if (!(m.cell.DCLOS(i) + m.cell.BERMHT(i) > 0.0f)) {
      const char* first = " ERROR. DEPTH OF CLOSURE PLUS BERM HEIGHT NOT ABOVE ZERO.";
      m.io.list(CONSOLE, {first});
      m.io.list(CONSOLE, {" AT CELL", i});
      m.io.list(CONSOLE, {" PLEASE CORRECT \"DCLOS\" OR \"BERMHT\" IN YOUR .cfg FILE."});
      ERRSTOP(m.io, first);
    }
  }

  // Wave stations: one WAVEID line each, one kind of file, on walls 1..NX+1 in ascending order.
  WAVEREC& w = m.wav;
  if (w.NUMWAVES < 1)
    setupStop(m, {" ERROR. NUMBER OF WAVE STATIONS \"NUMWAVES\" MUST BE AT LEAST 1.",
                  " PLEASE CORRECT YOUR .cfg FILE."});
  if (w.NUMWAVES > MAXSTA)
    setupStopMax(m, {" ERROR. TOO MANY WAVE STATIONS. PLEASE CHANGE VALUE OF",
                     " \"NUMWAVES\" IN YOUR .cfg FILE."}, MAXSTA);
  if (w.NUMWAVES != m.crd.NWAVEID)
    setupStop(m, {" ERROR. \"NUMWAVES\" DIFFERS FROM THE NUMBER OF \"WAVEID\" LINES.",
                  " PLEASE CORRECT YOUR .cfg FILE."});
  // Each WAVEID line n opened its file on unit 100+n (constant condition) or 200+n (dated).
  const bool dated1 = m.io.isOpen(unitWave2(1));
  for (int n = 2; n <= w.NUMWAVES; ++n)
    if (m.io.isOpen(unitWave2(n)) != dated1)
      setupStop(m, {" ERROR. CONSTANT AND DATED WAVE FILES CANNOT BE MIXED.",
                    " GIVE EVERY \"WAVEID\" LINE A ZERO NUMBER OF RECORDS, OR",
                    " EVERY ONE A NUMBER ABOVE ZERO, IN YOUR .cfg FILE."});
  for (int n = 1; n <= w.NUMWAVES; ++n)
    if (w.IWAVCELL(n) < 1 || w.IWAVCELL(n) > nx + 1)
      setupStopWith(m, {" ERROR. WAVE STATION OUTSIDE CALCULATION GRID.",
                        " PLEASE CHANGE \"WAVEID\" IN YOUR .cfg FILE."},
                    offGridLine("WAVE STATION", n, "WAVEID", "WALL", w.IWAVCELL(n), 1, nx + 1));
  for (int n = 2; n <= w.NUMWAVES; ++n) {
    if (w.IWAVCELL(n) > w.IWAVCELL(n - 1)) continue;
    // Two stations on one wall, or a line whose wall lies left of the line before it.
    const std::string walls = " \"WAVEID\" LINES " + std::to_string(n - 1) + " AND " + std::to_string(n) +
                              " GIVE WALLS " + std::to_string(w.IWAVCELL(n - 1)) + " AND " +
                              std::to_string(w.IWAVCELL(n));
    if (w.IWAVCELL(n) == w.IWAVCELL(n - 1))
      setupStopWith(m, {" ERROR. WAVE STATIONS MUST STAND ON DIFFERENT WALLS",
                        " IN ASCENDING ORDER OF THEIR \"WAVEID\" LINES.",
                        " PLEASE CHANGE IN YOUR .cfg FILE."}, walls);
    setupStopWith(m, {" ERROR. WAVE STATIONS MUST STAND IN ASCENDING ORDER OF WALLS",
                      " IN THE ORDER OF THEIR \"WAVEID\" LINES (THE LEFTMOST FIRST).",
                      " PLEASE CHANGE IN YOUR .cfg FILE."}, walls);
  }

  // The second shoreline file and the smoothing of the regional orientation.
  if ((m.cfg.IREG == 1 || m.cfg.IREG == 3) && isBlank(m.iof.REGFILE))
    setupStop(m, {" ERROR. \"IREG\" = 1 OR 3 NEEDS A SECOND SHORELINE FILE.",
                  " PLEASE NAME IT ON A \"REGFILE\" LINE IN YOUR .cfg FILE."});
  if (m.cfg.WAVREGANG == 0 && m.cfg.IWAVREGSMOOTH < 0)
    setupStop(m, {" ERROR. \"IWAVREGSMOOTH\" MUST NOT BE NEGATIVE.",
                  " PLEASE CORRECT YOUR .cfg FILE."});
}

// The budget cells must lie within cells 1..NX (a reversed range, last cell below the first, is
// kept and sums to nothing, but its first cell lies on the grid too) and the walls of the flux arrows within walls 1..NX+1.
void checkBudgetInputs(Model& m) {
  const KLEMCFG& k = m.klem;
  const int nx = m.grid.NX;
  for (int i = 1; i <= k.NVKLEM && i <= MAXKLEM; ++i)
    if (k.IKLEMV1(i) < 1 || k.IKLEMV1(i) > nx || (k.IKLEMV2(i) >= k.IKLEMV1(i) && k.IKLEMV2(i) > nx))
      setupStopWith(m, {" ERROR. KLEM BUDGET CELL OUTSIDE CALCULATION GRID.",
                        " PLEASE CHANGE \"IKLEMV1\" OR \"IKLEMV2\" IN YOUR .cfg FILE."},
                    k.IKLEMV1(i) < 1 || k.IKLEMV1(i) > nx ? offGridLine("BUDGET CELL", i, "IKLEMV1", "CELL", k.IKLEMV1(i), 1, nx)
                                     : offGridLine("BUDGET CELL", i, "IKLEMV2", "CELL", k.IKLEMV2(i), 1, nx));
  for (int i = 1; i <= k.NQKLEM && i <= MAXKLEM; ++i) {
    const bool first = k.IKLEMQ1(i) < 1 || k.IKLEMQ1(i) > nx + 1;
    if (first || k.IKLEMQ2(i) < 1 || k.IKLEMQ2(i) > nx + 1)
      setupStopWith(m, {" ERROR. KLEM FLUX ARROW OUTSIDE CALCULATION GRID.",
                        " PLEASE CHANGE \"IKLEMQ1\" OR \"IKLEMQ2\" IN YOUR .cfg FILE."},
                    offGridLine("FLUX ARROW", i, first ? "IKLEMQ1" : "IKLEMQ2", "WALL",
                                first ? k.IKLEMQ1(i) : k.IKLEMQ2(i), 1, nx + 1));
  }
}

// Unit factors, metres per input length unit and per volume-unit length, and the inlet shoal
// and equilibrium volumes and dredging rates in cubic metres.
void unitsToMetres(Model& m) {
  RUNCFG& c = m.cfg;
  if (c.IUNITS == 1) {
    c.UNITF = 1.0f;
    c.UNITV = 1.0f;
  } else {
    c.UNITF = 0.3048f;
    c.UNITV = 0.9144f;
  }
  const float unitv3 = c.UNITV * c.UNITV * c.UNITV;  // cubic yards to cubic metres for feet
  INLETS& in = m.inl;
  const int ninl = in.NINL < MAXINL ? in.NINL : MAXINL;
  if (in.INLETF == 1) {
    for (int k = 1; k <= ninl; ++k) {
      in.VVSE(k) *= unitv3;   in.VVSF(k) *= unitv3;   in.VVSBL(k) *= unitv3;
      in.VVSBR(k) *= unitv3;  in.VVSAL(k) *= unitv3;  in.VVSAR(k) *= unitv3;
      in.VVSEQ(k) *= unitv3;  in.VVSFQ(k) *= unitv3;  in.VVSBQL(k) *= unitv3;
      in.VVSBQR(k) *= unitv3; in.VVSAQL(k) *= unitv3; in.VVSAQR(k) *= unitv3;
    }
  }
  if (in.IDREDGE == 1) {
    const int nd = m.ev.NDRED < MAXDRED ? m.ev.NDRED : MAXDRED;
    for (int j = 1; j <= nd; ++j) {
      const int k = m.ev.DRINL(j);  // the inlet of event j; the table is zero elsewhere
      if (k >= 1 && k <= ninl) m.ev.DREDRATE(k, j) = m.ev.DREDRATE(k, j) * unitv3;
    }
  }
}

// Steps per day and the adaptive-step defaults.
void stepsPerDay(Model& m) {
  RUNCFG& c = m.cfg;
  RUNLEN& rl = m.rl;
  rl.STEPDAY = 24.0f / c.DT;
  if (c.DTADAPT == 1) {
    if (c.DTMIN == 0.0) c.DTMIN = 0.0001;
    if (c.DTMAX == 0.0f) c.DTMAX = c.DT;
    const float days = c.NSTABDTMIN == 0.0f ? 28.0f : c.NSTABDTMIN;
    c.NSTABDTMIN = days * rl.STEPDAY;
  }
}

// The start date and the run length: an end date (NDAYS, then NTS rounded from the unrounded
// step count, which is returned), or a number of steps (NTS; 0 is returned).
float runLength(Model& m) {
  const RUNCFG& c = m.cfg;
  RUNLEN& rl = m.rl;
  rl.IDATE0 = c.SIMDATS;
  rl.IDATEN = c.SIMDATE;
  int y1 = 0, m1 = 0, d1 = 0;
  splitDate(c.SIMDATS, y1, m1, d1);
  rl.IYEAR = y1;
  rl.IMONTH = m1;
  rl.DAY = static_cast<float>(d1);
  rl.DAYNO = d1;
  rl.DAYSEC = 0.0;
  const std::string badStart = badDayLine(m, "SIMDATS", c.SIMDATS);
  if (!badStart.empty())
    setupStopWith(m, {" ERROR. INCORRECT FORMAT ON SIMULATION START DATE.", " PLEASE CORRECT YOUR .cfg FILE."},
                  badStart);

  if (c.SIMDATE > c.SIMDATS) {
    int y2 = 0, m2 = 0, d2 = 0;
    splitDate(c.SIMDATE, y2, m2, d2);
    const std::string badEnd = badDayLine(m, "SIMDATE", c.SIMDATE);
    if (!badEnd.empty())
      setupStopWith(m, {" ERROR. INCORRECT FORMAT ON SIMULATION END DATE.", " PLEASE CORRECT YOUR .cfg FILE."},
                    badEnd);
    rl.NDAYS = runDays(m, y1, m1, d1, y2, m2, d2);
    // Days beyond a month's end (30 February, say) can put the end on or before the start.
    if (rl.NDAYS < 1)
      setupStop(m, {" ERROR. SIMULATION ENDING DATE MUST BE LATER THAN",
                    " THE STARTING DATE. PLEASE CORRECT YOUR .cfg FILE."});
    const float tsteps = static_cast<float>(rl.NDAYS) * rl.STEPDAY;  // TSTEPS = NDAYS x STEPDAY
    // NTS = NINT(TSTEPS); a count beyond the integer range is refused after the rules.
    rl.NTS = tsteps < 2.0e9f ? static_cast<int>(std::lround(tsteps)) : 0;
    return tsteps;
  }
  if (c.SIMDATE >= DATE_MIN)
    setupStop(m, {" ERROR. SIMULATION ENDING DATE MUST BE LATER THAN",
                  " THE STARTING DATE. PLEASE CORRECT YOUR .cfg FILE."});
  rl.NTS = c.SIMDATE;
  return 0.0f;
}

// The number of print dates, berm height and depth of closure to metres, the number of cells
// and a constant spacing to metres; N = NX and the transport step's first wall.
void cellsAndProfile(Model& m) {
  const RUNCFG& c = m.cfg;
  GRID& g = m.grid;
  if (c.NOUT > MAXOUT)
    setupStopMax(m, {" ERROR. TOO MANY INTERMEDIATE PRINT-OUTS REQUESTED.",
                     " PLEASE CHANGE VALUE OF \"NOUT\" IN START FILE."}, MAXOUT,
                 countLine("NOUT", "PRDATE", c.NOUT));
  for (int i = 1; i <= MAXCELL; ++i) {
    m.cell.BERMHT(i) = m.cell.BERMHT(i) * c.UNITF;
    m.cell.DCLOS(i) = m.cell.DCLOS(i) * c.UNITF;
  }
  if (g.NX > MAXCELL)
    setupStopMax(m, {" ERROR. TOO MANY SHORELINE CELLS.",
                     " PLEASE CHANGE VALUE OF \"nx\" IN YOUR .spd FILE."}, MAXCELL);
  if (g.DX(1) != -1.0f) {  // -1: the spacing comes from the cell-spacing file
    const float dx = g.DX(1) * c.UNITF;
    for (int i = 1; i <= g.NX; ++i) g.DX(i) = dx;
  }
  g.N = g.NX;
  m.clk.IS0 = 1;
}

// Seawalls (the update reach is the whole grid) and beach fills within the grid, in metres.
void seawallsAndFills(Model& m) {
  const int nx = m.grid.NX;
  m.scfg.ISWFLAG = m.scfg.NSW > 0 ? 1 : 0;
  m.grid.ISWLO = 1;
  m.grid.ISWHI = nx;
  EVENTS& ev = m.ev;
  if (ev.NBF <= 0) {
    ev.IBFFLAG = 0;
    return;
  }
  ev.IBFFLAG = 1;
  if (ev.NBF > MAXBF)
    setupStopMax(m, {" ERROR. TOO MANY BEACH FILLS. PLEASE CHANGE",
                     " THE NUMBER OF \"BFDATS\" LINES IN YOUR .cfg FILE."}, MAXBF);
  for (int k = 1; k <= ev.NBF; ++k) {
    if (ev.IBFS(k) < 1 || ev.IBFE(k) > nx)
      setupStopWith(m, {" ERROR. BEACH FILL IS OUTSIDE CALCULATION GRID.",
                        " PLEASE CORRECT YOUR .spd FILE."},
                    ev.IBFS(k) < 1 ? offGridLine("BEACH FILL", k, "IBFS", "CELL", ev.IBFS(k), 1, nx)
                                   : offGridLine("BEACH FILL", k, "IBFE", "CELL", ev.IBFE(k), 1, nx));
    if (ev.IBFS(k) > ev.IBFE(k))
      setupStop(m, {" START X-COORDINATE OF BEACH FILL IS .GT. END X-COORDINATE.",
                    " PLEASE CORRECT YOUR .spd FILE."});
  }
  for (int k = 1; k <= ev.NBF; ++k) ev.YADD(k) = ev.YADD(k) * m.cfg.UNITF;
}

// The values the run cannot use, checked once every rule of the set-up has passed (tsteps: the
// unrounded step count of a run given by dates; dxIn: the first DX value as configured).
void unusableValues(Model& m, float tsteps, float dxIn) {
  if (!(tsteps < 2.0e9f))
    setupStop(m, {" ERROR. TOO MANY TIME STEPS IN THE RUN.",
                  " PLEASE CORRECT \"SIMDATE\" OR \"DT\" IN YOUR .cfg FILE."});
  if (m.rl.NTS < 1)
    setupStop(m, {" ERROR. SIMULATION SHORTER THAN ONE TIME STEP.",
                  " PLEASE CORRECT \"SIMDATE\" OR \"DT\" IN YOUR .cfg FILE."});
  checkGridInputs(m, dxIn == -1.0f, dxIn);
  checkRunInputs(m);
  checkBudgetInputs(m);
  SWINLCHK(m);
  CHKVALUES(m);
  CHKRANGES(m);
}

}  // namespace

int daysBetween(const Model& m, int d1, int d2) {
  int y1, m1, dd1, y2, m2, dd2;
  splitDate(d1, y1, m1, dd1);
  splitDate(d2, y2, m2, dd2);
  return runDays(m, y1, m1, dd1, y2, m2, dd2);
}

float runStepsForMovement(const Model& m) {
  if (m.rl.NDAYS > 0) return static_cast<float>(m.rl.NDAYS) * m.rl.STEPDAY;
  return static_cast<float>(m.rl.NTS);
}

float boundaryMovePerStep(const Model& m, float movy, int movper, float runsteps) {
  float mv = movy * m.cfg.UNITF;
  if (movper == 1) {
    mv = runsteps > 0.0f ? mv / runsteps : 0.0f;  // per run: spread over the run's steps
  } else if (movper == 2) {
    mv = mv / m.rl.STEPDAY;  // per day
  }
  if (m.cfg.NWAVES != 1 && m.cfg.NWAVES > 0) mv = mv / static_cast<float>(m.cfg.NWAVES);
  return mv;
}

int CHKINP(Model& m, const std::string& cfgfile) {
  m.grid.ISSTART = 1;
  if (CFGIN(m, cfgfile) == 0) return 0;
  COMPANIONCHK(m);
  unitsToMetres(m);
  stepsPerDay(m);
  const float tsteps = runLength(m);
  const float dxIn = m.grid.DX(1);  // before the unit conversion
  cellsAndProfile(m);
  GROINLIST(m);
  DBTIPLIST(m);
  const float runsteps = tsteps > 0.0f ? tsteps : static_cast<float>(m.rl.NTS);
  const bool rightMarker = lateralBoundaries(m, runsteps);
  SRCLIST(m, rightMarker);  // groin sides, diffraction sources, overlap and compartments
  seawallsAndFills(m);
  unusableValues(m, tsteps, dxIn);
  return 1;
}

}  // namespace tv
