// The input set-up: has CFGIN read the configuration, then sets the unit factors and converts
// lengths and volumes to metres, derives the run length in days and steps, checks the set-up
// against its capacities and rules, builds the structure lists, checks the lateral boundaries
// and derives their movement per step, and sets the seawall and beach-fill flags. Messages go
// to the console; a failed check ends the run through ERRSTOP.
#include "input/chkinp.h"

#include <cmath>

#include "common/capacity.h"
#include "common/stops.h"
#include "common/units.h"
#include "input/cfgin.h"
#include "input/chkvalues.h"
#include "input/structlists.h"
#include "input/swinlchk.h"

namespace tv {

namespace {

constexpr int DATE_MIN = 18000000;  // SIMDATE at or above this is a date, below a step count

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
  if (!(m.cfg.GAMMA > 0.0f))
    setupStop(m, {" ERROR. BREAKER INDEX \"GAMMA\" MUST BE GREATER THAN ZERO.",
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
  for (int n = 2; n <= w.NUMWAVES; ++n)
    if (w.IWAVCELL(n) <= w.IWAVCELL(n - 1))
      setupStop(m, {" ERROR. WAVE STATIONS MUST STAND ON DIFFERENT WALLS",
                    " IN ASCENDING ORDER OF THEIR \"WAVEID\" LINES.",
                    " PLEASE CHANGE IN YOUR .cfg FILE."});

  // The second shoreline file and the smoothing of the regional orientation.
  if ((m.cfg.IREG == 1 || m.cfg.IREG == 3) && isBlank(m.iof.REGFILE))
    setupStop(m, {" ERROR. \"IREG\" = 1 OR 3 NEEDS A SECOND SHORELINE FILE.",
                  " PLEASE NAME IT ON A \"REGFILE\" LINE IN YOUR .cfg FILE."});
  if (m.cfg.WAVREGANG == 0 && m.cfg.IWAVREGSMOOTH < 0)
    setupStop(m, {" ERROR. \"IWAVREGSMOOTH\" MUST NOT BE NEGATIVE.",
                  " PLEASE CORRECT YOUR .cfg FILE."});
}

// The budget cells must lie within cells 1..NX (a reversed range, last cell below the first, is
// kept and sums to nothing) and the walls of the flux arrows within walls 1..NX+1.
void checkBudgetInputs(Model& m) {
  const KLEMCFG& k = m.klem;
  const int nx = m.grid.NX;
  for (int i = 1; i <= k.NVKLEM && i <= MAXKLEM; ++i)
    if (k.IKLEMV2(i) >= k.IKLEMV1(i) && (k.IKLEMV1(i) < 1 || k.IKLEMV2(i) > nx))
      setupStopWith(m, {" ERROR. KLEM BUDGET CELL OUTSIDE CALCULATION GRID.",
                        " PLEASE CHANGE \"IKLEMV1\" OR \"IKLEMV2\" IN YOUR .cfg FILE."},
                    k.IKLEMV1(i) < 1 ? offGridLine("BUDGET CELL", i, "IKLEMV1", "CELL", k.IKLEMV1(i), 1, nx)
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

}  // namespace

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
  RUNCFG& c = m.cfg;
  RUNLEN& rl = m.rl;
  GRID& g = m.grid;
  STRUCTCFG& s = m.scfg;
  BOUNDCFG& bc = m.bc;

  // 1. Read the configuration.
  g.ISSTART = 1;
  if (CFGIN(m, cfgfile) == 0) return 0;

  // 2. Unit factors: metres per input length unit and per volume-unit length.
  if (c.IUNITS == 1) {
    c.UNITF = 1.0f;
    c.UNITV = 1.0f;
  } else {
    c.UNITF = 0.3048f;
    c.UNITV = 0.9144f;
  }
  const float unitv3 = c.UNITV * c.UNITV * c.UNITV;  // cubic yards to cubic metres for feet

  // 3. Inlet shoal and equilibrium volumes and dredging rates to cubic metres.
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

  // 4. Steps per day and the adaptive-step defaults.
  rl.STEPDAY = 24.0f / c.DT;
  if (c.DTADAPT == 1) {
    if (c.DTMIN == 0.0) c.DTMIN = 0.0001;
    if (c.DTMAX == 0.0f) c.DTMAX = c.DT;
    const float days = c.NSTABDTMIN == 0.0f ? 28.0f : c.NSTABDTMIN;
    c.NSTABDTMIN = days * rl.STEPDAY;
  }

  // 5. Start date.
  rl.IDATE0 = c.SIMDATS;
  rl.IDATEN = c.SIMDATE;
  int y1 = 0, m1 = 0, d1 = 0;
  splitDate(c.SIMDATS, y1, m1, d1);
  rl.IYEAR = y1;
  rl.IMONTH = m1;
  rl.DAY = static_cast<float>(d1);
  rl.DAYNO = d1;
  rl.DAYSEC = 0.0;
  if (m1 < 1 || m1 > 12 || d1 > 31)
    setupStop(m, {" ERROR. INCORRECT FORMAT ON SIMULATION START DATE.",
                  " PLEASE CORRECT YOUR .cfg FILE."});

  // 6. Run length: an end date, or a number of steps.
  float tsteps = 0.0f;
  if (c.SIMDATE > c.SIMDATS) {
    int y2 = 0, m2 = 0, d2 = 0;
    splitDate(c.SIMDATE, y2, m2, d2);
    if (m2 < 1 || m2 > 12 || d2 > 31)
      setupStop(m, {" ERROR. INCORRECT FORMAT ON SIMULATION END DATE.",
                    " PLEASE CORRECT YOUR .cfg FILE."});
    rl.NDAYS = runDays(m, y1, m1, d1, y2, m2, d2);
    // Days beyond a month's end (30 February, say) can put the end on or before the start.
    if (rl.NDAYS < 1)
      setupStop(m, {" ERROR. SIMULATION ENDING DATE MUST BE LATER THAN",
                    " THE STARTING DATE. PLEASE CORRECT YOUR .cfg FILE."});
    tsteps = static_cast<float>(rl.NDAYS) * rl.STEPDAY;  // TSTEPS = NDAYS x STEPDAY
    // NTS = NINT(TSTEPS); a count beyond the integer range is refused after the rules below.
    rl.NTS = tsteps < 2.0e9f ? static_cast<int>(std::lround(tsteps)) : 0;
  } else {
    if (c.SIMDATE >= DATE_MIN)
      setupStop(m, {" ERROR. SIMULATION ENDING DATE MUST BE LATER THAN",
                    " THE STARTING DATE. PLEASE CORRECT YOUR .cfg FILE."});
    rl.NTS = c.SIMDATE;
    tsteps = 0.0f;
  }

  // 7. Print dates.
  if (c.NOUT > MAXOUT)
    setupStopMax(m, {" ERROR. TOO MANY INTERMEDIATE PRINT-OUTS REQUESTED.",
                     " PLEASE CHANGE VALUE OF \"NOUT\" IN START FILE."}, MAXOUT,
                 countLine("NOUT", "PRDATE", c.NOUT));

  // 8. Berm height and depth of closure to metres.
  for (int i = 1; i <= MAXCELL; ++i) {
    m.cell.BERMHT(i) = m.cell.BERMHT(i) * c.UNITF;
    m.cell.DCLOS(i) = m.cell.DCLOS(i) * c.UNITF;
  }

  // 9. Cells and spacing.
  if (g.NX > MAXCELL)
    setupStopMax(m, {" ERROR. TOO MANY SHORELINE CELLS.",
                     " PLEASE CHANGE VALUE OF \"nx\" IN YOUR .spd FILE."}, MAXCELL);
  const bool dxFromFile = g.DX(1) == -1.0f;  // the spacing comes from the cell-spacing file
  const float dxIn = g.DX(1);
  if (!dxFromFile) {
    const float dx = g.DX(1) * c.UNITF;
    for (int i = 1; i <= g.NX; ++i) g.DX(i) = dx;
  }

  // 10. Cells and the first wall of the transport step.
  g.N = g.NX;
  m.clk.IS0 = 1;

  // 11, 12. Groins and detached breakwaters.
  GROINLIST(m);
  DBTIPLIST(m);

  const int nx = g.NX;
  const bool groinOnLeft = s.NGRO > 0 && s.IXG(1) == 1;
  const bool groinOnRight = s.NGRO > 0 && s.IXG(s.NGRO) == nx + 1;
  const bool diffGroinOnLeft = s.NDG > 0 && s.IXDG(1) == 1;
  const bool diffGroinOnRight = s.NDG > 0 && s.IXDG(s.NDG) == nx + 1;
  const float runsteps = tsteps > 0.0f ? tsteps : static_cast<float>(rl.NTS);

  // 13. Left boundary.
  switch (bc.LBCTYPE) {
    case 0:
      if (groinOnLeft)
        setupStop(m, {" ERROR. BOTH \"PINNED-BEACH\" BOUNDARY CONDITION AND A",
                      " GROIN ARE SPECIFIED ON THE LEFT-HAND MODEL BOUNDARY.",
                      " NOT ALLOWED. PLEASE CHANGE YOUR .cfg FILE."});
      putLeftMarker(m);
      if (bc.LMOVY != 0.0f) {
        setupNote(m, {" WARNING. \"PINNED-BEACH\" BOUNDARY CONDITION SPECIFIED",
                      " ON LEFT-HAND MODEL BOUNDARY AND A RATE OF SHORELINE",
                      " CHANGE WAS ALSO SPECIFIED.  RATE OF SHORELINE CHANGE",
                      " ON LEFT-HAND BOUNDARY REASSIGNED TO ZERO."});
        bc.LMOVY = 0.0f;
      }
      break;
    case 1:
    case 2:
      if (bc.LGROINY == 0.0f)
        setupNote(m, {" WARNING. DISTANCE FROM GROIN TIP ON LEFT-HAND BOUNDARY",
                      " TO SHORELINE OUTSIDE GRID SPECIFIED AS ZERO. PLEASE",
                      " VERIFY VALUE OF \"LGROINY\" IN YOUR .cfg FILE."});
      bc.LGROINY = bc.LGROINY * c.UNITF;
      if (!diffGroinOnLeft) putLeftMarker(m);
      break;
    case 3:
      if (groinOnLeft)
        setupStop(m, {" ERROR. BOTH \"MOVING-SHORELINE\" BOUNDARY CONDITION AND",
                      " A GROIN ARE SPECIFIED ON THE LEFT-HAND MODEL BOUNDARY.",
                      " NOT ALLOWED. PLEASE CHANGE YOUR .cfg FILE."});
      putLeftMarker(m);
      if (bc.LMOVPER < 1 || bc.LMOVPER > 3)
        setupStop(m, {" ERROR. INVALID BOUNDARY MOVEMENT PERIOD SPECIFICATION",
                      " ON LEFT-HAND MODEL BOUNDARY.  PLEASE CHANGE VALUE OF",
                      " \"LMOVPER\" IN YOUR .cfg FILE."});
      bc.YMOVL = boundaryMovePerStep(m, bc.LMOVY, bc.LMOVPER, runsteps);
      break;
    default:
      setupStop(m, {" ERROR. INVALID BOUNDARY CONDITION SPECIFICATION ON",
                    " LEFT-HAND MODEL BOUNDARY.  PLEASE CHANGE VALUEOF",
                    " \"LBCTYPE\" IN YOUR .cfg FILE."});
  }

  // 14. Right boundary: a groin boundary here needs a groin on wall NX+1.
  bool rightMarker = false;
  switch (bc.RBCTYPE) {
    case 0:
      if (groinOnRight)
        setupStop(m, {" ERROR. BOTH \"PINNED-BEACH\" BOUNDARY CONDITION AND A",
                      " GROIN ARE SPECIFIED ON THE RIGHT-HAND MODEL BOUNDARY.",
                      " NOT ALLOWED. PLEASE CHANGE YOUR .cfg FILE."});
      putRightMarker(m);
      rightMarker = true;
      if (bc.RMOVY != 0.0f) {
        setupNote(m, {" WARNING. \"PINNED-BEACH\" BOUNDARY CONDITION SPECIFIED",
                      " ON RIGHT-HAND MODEL BOUNDARY AND A RATE OF SHORELINE",
                      " CHANGE WAS ALSO SPECIFIED.  RATE OF SHORELINE CHANGE",
                      " ON RIGHT-HAND BOUNDARY REASSIGNED TO ZERO."});
        bc.RMOVY = 0.0f;
      }
      break;
    case 1:
    case 2:
      if (!groinOnRight)
        setupStop(m, {" ERROR. GATED BOUNDARY CONDITION SPECIFIED AT N+1,",
                      "BUT NO GROIN SPECIFIED AT N+1"});
      if (bc.RGROINY == 0.0f)
        setupNote(m, {" WARNING. DISTANCE FROM GROIN TIP ON RIGHT-HAND BOUNDARY",
                      " TO SHORELINE OUTSIDE GRID SPECIFIED AS ZERO. PLEASE",
                      " VERIFY VALUE OF \"RGROINY\" IN YOUR .cfg FILE."});
      bc.RGROINY = bc.RGROINY * c.UNITF;
      if (!diffGroinOnRight) {
        putRightMarker(m);
        rightMarker = true;
      }
      break;
    case 3:
      if (groinOnRight)
        setupStop(m, {" ERROR. BOTH \"MOVING-SHORELINE\" BOUNDARY CONDITION AND",
                      " A GROIN ARE SPECIFIED ON THE RIGHT-HAND MODEL  BOUNDARY.",
                      " NOT ALLOWED. PLEASE CHANGE YOUR .cfg FILE."});
      putRightMarker(m);
      rightMarker = true;
      if (bc.RMOVPER < 1 || bc.RMOVPER > 3)
        setupStop(m, {" ERROR. INVALID BOUNDARY MOVEMENT PERIOD SPECIFICATION",
                      " ON RIGHT-HAND MODEL BOUNDARY.  PLEASE CHANGE VALUE OF",
                      " \"RMOVPER\" IN YOUR .cfg FILE."});
      bc.YMOVR = boundaryMovePerStep(m, bc.RMOVY, bc.RMOVPER, runsteps);
      break;
    default:
      setupStop(m, {" ERROR. INVALID BOUNDARY CONDITION SPECIFICATION ON",
                    " RIGHT-HAND MODEL BOUNDARY.  PLEASE CHANGE VALUE OF",
                    " \"RBCTYPE\" IN YOUR .cfg FILE."});
  }

  // 15. Groin sides, diffraction sources, overlap and compartments.
  SRCLIST(m, rightMarker);

  // 16. Seawalls; the update reach is the whole grid.
  s.ISWFLAG = s.NSW > 0 ? 1 : 0;
  g.ISWLO = 1;
  g.ISWHI = nx;

  // 17. Beach fills.
  EVENTS& ev = m.ev;
  if (ev.NBF > 0) {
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
    for (int k = 1; k <= ev.NBF; ++k) ev.YADD(k) = ev.YADD(k) * c.UNITF;
  } else {
    ev.IBFFLAG = 0;
  }

  // Values the run cannot use, checked once every rule above has passed.
  if (!(tsteps < 2.0e9f))
    setupStop(m, {" ERROR. TOO MANY TIME STEPS IN THE RUN.",
                  " PLEASE CORRECT \"SIMDATE\" OR \"DT\" IN YOUR .cfg FILE."});
  if (rl.NTS < 1)
    setupStop(m, {" ERROR. SIMULATION SHORTER THAN ONE TIME STEP.",
                  " PLEASE CORRECT \"SIMDATE\" OR \"DT\" IN YOUR .cfg FILE."});
  checkGridInputs(m, dxFromFile, dxIn);
  checkRunInputs(m);
  checkBudgetInputs(m);
  SWINLCHK(m);
  CHKVALUES(m);

  // 18.
  return 1;
}

}  // namespace tv
