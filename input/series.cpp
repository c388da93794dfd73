// Water-level and tidal-current series: WLIN reads the water levels, TCIN reads the tidal
// currents of every station and spreads them over the cell walls; both take the record interval
// from the clock times of the first two records and check it against the time step. During the
// run the time loop selects the record of each step by pointer (WLSELECT, TCSELECT); nothing is
// interpolated in time.
#include "input/series.h"
#include "input/setupstops.h"

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <initializer_list>
#include <limits>
#include <vector>

#include "common/capacity.h"
#include "common/stops.h"
#include "common/units.h"
#include "input/stations.h"

namespace tv {

namespace {

// The failure lines of a reader go to the print-out, then ERRSTOP with its summary.
[[noreturn]] void seriesStop(Model& m, std::initializer_list<const char*> lines, const char* summary) {
  for (const char* l : lines) m.io.list(IUPRT, {l});
  ERRSTOP(m.io, summary);
}

// Values no coast has: a water level beyond 30 m of its datum, a tidal current beyond 10 m/s.
// A record cut in two reads the next record's date as its value; the screen stops it.
constexpr float WLMAX = 30.0f;
constexpr float TCMAX = 10.0f;

// A value outside -limit..limit (a NaN too) stops the run naming the file, the line and the value.
void screen(Model& m, int unit, float v, float limit, const char* first, const char* what, const char* fix) {
  if (std::fabs(v) <= limit) return;
  m.io.list(CONSOLE, {first});
  m.io.list(CONSOLE, {" FILE " + trimRight(m.io.name(unit)) + ", LINE", m.io.lineNo(unit), what, v});
  m.io.list(CONSOLE, {fix});
  ERRSTOP(m.io, first);
}

// NINT: nearest integer, halves away from zero.
int nint(float x) {
  if (!(x == x)) return 0;
  if (x >= 2.0e9f) return std::numeric_limits<int>::max();
  if (x <= -2.0e9f) return std::numeric_limits<int>::min();
  return static_cast<int>(std::lround(x));
}

// Record interval in hours from two clock times hhmm: the difference in minutes over 60,
// DT = (t2 - t1 - 40 (h2 - h1)) / 60 with h = t / 100 truncated.
float clockInterval(std::int16_t t1, std::int16_t t2) {
  const int h1 = t1 / 100, h2 = t2 / 100;
  return static_cast<float>(t2 - t1 - 40 * (h2 - h1)) / 60.0f;
}

// The texts of the interval checks of one series.
struct IntervalTexts {
  const char* over6[2];
  const char* over6Sum;
  const char* greater[2];
  const char* greaterSum;
  const char* multiple[2];
  const char* multipleSum;
};

const IntervalTexts kWlTexts = {
    {" ERROR.  Time step in water level file exceeds 6 hours.  Please",
     " review and revise your input water level file."},
    "ERROR. Water level time step exceeds 6 hours.",
    {" ERROR. SIMULATION TIME STEP GREATER THAN TIME STEP IN WATER LEVEL FILE.",
     " PLEASE REVIEW AND REVISE YOUR .cfg AND INPUT WATER LEVEL FILE AS APPROPRIATE."},
    "ERROR. Simulation time step greater than water level time step.",
    {" ERROR. TIME STEP IN WATER LEVEL FILE MUST BE A MULTIPLE OF SIMULATION TIME STEP.",
     " PLEASE REVIEW AND REVISE YOUR WATER LEVEL FILE."},
    "ERROR. Water level time step not a multiple of simulation time step.",
};

const IntervalTexts kTcTexts = {
    {" ERROR.  Time step in tidal current file exceeds 6 hours.  Please",
     " review and revise your input tidal current file."},
    "ERROR. Tidal current time step exceeds 6 hours.",
    {" ERROR. SIMULATION TIME STEP GREATER THAN TIME STEP IN TIDAL CURRENT FILE.",
     " PLEASE REVIEW AND REVISE YOUR .cfg AND INPUT TIDAL CURRENT FILE AS APPROPRIATE."},
    "ERROR. Simulation time step greater than tidal current time step.",
    {" ERROR. TIME STEP IN TIDAL CURRENT FILE MUST BE A MULTIPLE OF SIMULATION TIME STEP.",
     " PLEASE REVIEW AND REVISE YOUR TIDAL CURRENT FILE."},
    "ERROR. Tidal current time step not a multiple of simulation time step.",
};

// The record interval of a series from the clock times of its first two records, then its
// checks, in order: above 6 hours; DT above it; not a multiple of DT in thousandths of an hour
// (both products in single precision). Returns the steps per record.
int checkInterval(Model& m, const Arr<std::int16_t>& times, const IntervalTexts& t, float& interval) {
  interval = clockInterval(times(1), times(2));
  const float DT = m.cfg.DT;
  const float a = 1000.0f * interval;
  const float b = 1000.0f * DT;
  const bool over6 = interval > 6.0f, greater = DT > interval, multiple = std::fmod(a, b) != 0.0f;
  // Before a stop, the console names the two intervals compared.
  if (over6 || greater || multiple)
    m.io.list(CONSOLE, {"RECORD INTERVAL =", interval, " HOURS, \"DT\" =", DT, " HOURS"});
  if (over6) seriesStop(m, {t.over6[0], t.over6[1]}, t.over6Sum);
  if (greater) seriesStop(m, {t.greater[0], t.greater[1]}, t.greaterSum);
  if (multiple) seriesStop(m, {t.multiple[0], t.multiple[1]}, t.multipleSum);
  return nint(interval / DT);
}

// A series needs two records for its interval and must fit the capacity of the data model.
void checkRecordCount(Model& m, int nrec, const char* tooFew, const char* tooFewFix, const char* tooFewSum,
                      const char* tooMany, const char* tooManyFix, const char* tooManySum) {
  if (nrec < 2) seriesStop(m, {tooFew, tooFewFix}, tooFewSum);
  if (nrec > MAXSERIES) {
    m.io.list(IUPRT, {tooMany});
    m.io.list(IUPRT, {tooManyFix});
    m.io.list(IUPRT, {" MAXIMUM NUMBER IS ", MAXSERIES});
    ERRSTOP(m.io, tooManySum);
  }
}

// Room for record k of a series of nrec records: doubled from 1024 records, at most nrec.
int nextCapacity(int k, int nrec) {
  long cap = 1024;
  while (cap < k) cap *= 2;
  return static_cast<int>(std::min<long>(cap, nrec));
}

}  // namespace

int WLIN(Model& m) {
  WLSERIES& w = m.wl;
  m.io.list(CONSOLE, {"Reading WLFILE: ", trimRight(m.io.name(IUWL))});
  const int nrec = w.NWLREC;
  checkRecordCount(m, nrec, " ERROR. WATER LEVEL FILE MUST HOLD AT LEAST TWO RECORDS.",
                   " PLEASE REVIEW AND REVISE YOUR .cfg AND INPUT WATER LEVEL FILE AS APPROPRIATE.",
                   "ERROR. Water level file needs at least two records.",
                   " ERROR. TOO MANY WATER LEVEL RECORDS.",
                   " PLEASE REVIEW AND REVISE YOUR .cfg AND INPUT WATER LEVEL FILE AS APPROPRIATE.",
                   "ERROR. Too many water level records.");
  // The series grows with the records read, so that a record count far beyond the file costs
  // no memory before the file's end is met.
  w.IWLDATE.resize(0);
  w.IWLTIME.resize(0);
  w.WLEV.resize(0);
  for (int k = 1; k <= nrec; ++k) {
    if (k > w.WLEV.size()) {
      const int cap = nextCapacity(k, nrec);
      w.IWLDATE.grow(cap, 0);
      w.IWLTIME.grow(cap, 0);
      w.WLEV.grow(cap, 0.0f);
    }
    m.io.readChecked(IUWL, {w.IWLDATE(k), w.IWLTIME(k), w.WLEV(k)}, "water level record: date, time, level");
    screen(m, IUWL, w.WLEV(k) * m.cfg.UNITF, WLMAX, " ERROR. WATER LEVEL BEYOND 30 M OF ITS DATUM: NO COAST HAS IT.",
           " LEVEL", " PLEASE REVIEW AND REVISE YOUR INPUT WATER LEVEL FILE.");
  }
  // Levels in metres.
  for (int k = 1; k <= nrec; ++k) w.WLEV(k) = w.WLEV(k) * m.cfg.UNITF;
  const int steps = checkInterval(m, w.IWLTIME, kWlTexts, w.DTWL);
  w.IWLREC = 1;
  w.NDTWL = steps;
  return 1;
}

int TCIN(Model& m) {
  TCSERIES& tc = m.tc;
  const GRID& g = m.grid;
  const int nst = tc.NTIDE;
  for (int n = 1; n <= nst; ++n)
    m.io.list(CONSOLE, {"Reading TIDEFILE: ", trimRight(m.io.name(unitTide(n)))});
  const int nx = g.NX;
  const int nrec = tc.NTIDREC;
  checkRecordCount(m, nrec, " ERROR. TIDAL CURRENT FILES MUST HOLD AT LEAST TWO RECORDS.",
                   " PLEASE REVIEW AND REVISE YOUR .cfg AND INPUT TIDAL CURRENT FILES AS APPROPRIATE.",
                   "ERROR. Tidal current files need at least two records.",
                   " ERROR. TOO MANY TIDAL CURRENT RECORDS.",
                   " PLEASE REVIEW AND REVISE YOUR .cfg AND INPUT TIDAL CURRENT FILES AS APPROPRIATE.",
                   "ERROR. Too many tidal current records.");
  // Stations on distinct walls of the grid in ascending order, as the wave stations.
  for (int n = 1; n <= nst; ++n)
    if (tc.TIDEPT(n) < 1 || tc.TIDEPT(n) > nx + 1) {
      m.io.list(CONSOLE, {offGridLine("TIDAL CURRENT STATION", n, "TIDEFILE", "WALL", tc.TIDEPT(n), 1, nx + 1)});
      seriesStop(m, {" ERROR. TIDAL CURRENT STATION OUTSIDE CALCULATION GRID.",
                     " PLEASE CHANGE \"TIDEFILE\" IN YOUR .cfg FILE."},
                 "ERROR. Tidal current station outside calculation grid.");
    }
  for (int n = 2; n <= nst; ++n)
    if (tc.TIDEPT(n) <= tc.TIDEPT(n - 1))
      seriesStop(m, {" ERROR. TIDAL CURRENT STATIONS MUST STAND ON DIFFERENT WALLS",
                     " IN ASCENDING ORDER OF THEIR \"TIDEFILE\" LINES. PLEASE CHANGE IN YOUR .cfg FILE."},
                 "ERROR. Tidal current stations not on ascending walls.");

  // As the water levels: sized from the records read.
  tc.ITIDDATE.resize(0);
  tc.ITIDTIME.resize(0);
  tc.VTIDE.resize(1, nx + 1, 0, 0, 0.0f);

  // Spread over the walls: linear in the position between the two stations around the wall,
  // the outermost station's value outside them; the stations around each wall found once.
  std::vector<StationPair> around(static_cast<std::size_t>(nx) + 1);
  StationSpread spread(g, tc.TIDEPT, nst);
  for (int i = 1; i <= nx + 1; ++i) around[static_cast<std::size_t>(i - 1)] = spread.at(i);

  for (int k = 1; k <= nrec; ++k) {
    if (k > tc.ITIDDATE.size()) {
      const int cap = nextCapacity(k, nrec);
      tc.ITIDDATE.grow(cap, 0);
      tc.ITIDTIME.grow(cap, 0);
      tc.VTIDE.growCols(cap, 0.0f);
    }
    for (int n = 1; n <= nst; ++n)
      m.io.readChecked(unitTide(n), {tc.ITIDDATE(k), tc.ITIDTIME(k), tc.TIDSTA(n)},
                       "tidal current record: date, time, current");
    for (int n = 1; n <= nst; ++n)
      screen(m, unitTide(n), tc.TIDSTA(n), TCMAX, " ERROR. TIDAL CURRENT BEYOND 10 M/S: NO COAST HAS IT.",
             " CURRENT", " PLEASE REVIEW AND REVISE YOUR INPUT TIDAL CURRENT FILES.");
    for (int i = 1; i <= nx + 1; ++i) tc.VTIDE(i, k) = around[static_cast<std::size_t>(i - 1)].of(tc.TIDSTA);
  }
  const int steps = checkInterval(m, tc.ITIDTIME, kTcTexts, tc.DTTIDE);
  tc.ITIDREC = 1;
  tc.NDTTIDE = steps;
  return 1;
}

void TIDEPTCHK(Model& m) {
  const int n = m.grid.N;
  // Points provided: the walls the field of the series covers.
  const int points = m.tc.VTIDE.ihi() >= m.tc.VTIDE.ilo() ? m.tc.VTIDE.ihi() - m.tc.VTIDE.ilo() + 1 : 0;
  if (points > n) return;
  m.io.list(IUPRT, {" Not enough tidal current data", points, " points provided", n + 1, " points needed"});
  m.IERR = 1;
}

void WLSELECT(Model& m) {
  WLSERIES& w = m.wl;
  const int ndt = w.NDTWL >= 1 ? w.NDTWL : 1;
  if ((m.clk.ITS - 1) % ndt != 0) return;
  w.IWLREC = w.IWLREC + 1;
  if (w.IWLREC > w.NWLREC + 1) w.IWLREC = 2;
}

void TCSELECT(Model& m) {
  TCSERIES& tc = m.tc;
  const int ndt = tc.NDTTIDE >= 1 ? tc.NDTTIDE : 1;
  if ((m.clk.ITS - 1) % ndt != 0) return;
  if (tc.NTIDREC < 1 || tc.VTIDE.jhi() < tc.NTIDREC) return;  // no series read
  if (tc.ITIDREC < 1 || tc.ITIDREC > tc.NTIDREC) tc.ITIDREC = 1;
  const int r = tc.ITIDREC;
  const int last = std::min(m.grid.N + 1, tc.VTIDE.ihi());
  const float f = m.cfg.KTIDE;
  for (int i = 1; i <= last; ++i) tc.VTIDE(i, 0) = f * tc.VTIDE(i, r);
  tc.ITIDREC = r + 1;
  if (tc.ITIDREC > tc.NTIDREC) tc.ITIDREC = 1;
}

}  // namespace tv
