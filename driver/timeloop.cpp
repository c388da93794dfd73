// The time loop: advances the clock and the calendar, clears the source/sink rates
// and applies the bypassing operations, hands the step to the wave pass, then has the result
// rows and the reports written, and tests for the last step and the shared error flag.
#include "driver/timeloop.h"

#include <algorithm>
#include <cmath>

#include "driver/interrupt.h"
#include "driver/reports.h"
#include "driver/resultfiles.h"
#include "driver/wavepass.h"
#include "input/series.h"
#include "physics/fills.h"

namespace tv {

namespace {

constexpr double DAYSECS = 86400.0;
// Whole days a single step may carry the day counter: far beyond any calendar a run can have,
// so that an absurd step can never overflow the day number.
constexpr double MAXSTEPDAYS = 4.0e6;
// Last calendar year: 10000 x year + 1231 stays within the integer range.
constexpr int MAXYEAR = 200000;

// Month length of the calendar table, with 29 February in every year divisible by 4 (there is
// no century rule); a month outside 1..12 (never produced by the set-up) reads as 31 days so
// that the table is never read out of range.
int monthLength(const PHYSCON& pc, int imonth, int iyear) {
  if (imonth < 1 || imonth > 12) return 31;
  const int len = static_cast<int>(pc.MONDAYS[imonth]);
  return (imonth == 2 && iyear % 4 == 0) ? len + 1 : len;
}

// Adds s seconds (either sign) to the day counter and carries the whole days into the day
// number; afterwards 0 <= daysec < 86400. The quotient is corrected so that a sum that reaches
// a day boundary exactly is on the new day.
void addSeconds(int& dayno, double& daysec, double s) {
  daysec += s;
  if (daysec >= 0.0 && daysec < DAYSECS) return;
  if (!std::isfinite(daysec)) {  // never from a step the set-up accepts
    daysec = 0.0;
    return;
  }
  double whole = std::floor(daysec / DAYSECS);
  if (whole * DAYSECS > daysec) whole -= 1.0;
  else if ((whole + 1.0) * DAYSECS <= daysec) whole += 1.0;
  whole = std::clamp(whole, -MAXSTEPDAYS, MAXSTEPDAYS);
  daysec = std::clamp(daysec - whole * DAYSECS, 0.0, std::nextafter(DAYSECS, 0.0));
  dayno += static_cast<int>(whole);
}

// Month ends: while the day number passes the month's length, the next month begins with the
// days left over. Returns the passages from December into January. Any 48 months hold 1461
// days, so whole four-year cycles are taken at once; the calendar stops at the last year whose
// date yyyymmdd still fits an integer.
int monthEnds(const PHYSCON& pc, int& dayno, int& imonth, int& iyear) {
  int years = 0;
  if (dayno > 1461) {
    const int cycles = std::min((dayno - 1) / 1461, std::max(0, (MAXYEAR - iyear) / 4));
    dayno -= 1461 * cycles;
    iyear += 4 * cycles;
    years += 4 * cycles;
  }
  for (int len = monthLength(pc, imonth, iyear); dayno > len; len = monthLength(pc, imonth, iyear)) {
    if (iyear >= MAXYEAR) {
      dayno = len;
      break;
    }
    dayno -= len;
    imonth += 1;
    if (imonth > 12) {
      imonth = 1;
      iyear += 1;
      years += 1;
    }
  }
  return years;
}

// The single-precision image of the day counter.
float dayImage(const RUNLEN& r) { return static_cast<float>(static_cast<double>(r.DAYNO) + r.DAYSEC / DAYSECS); }

}  // namespace

double stepSeconds(float dt) {
  const double s = static_cast<double>(dt) * 3600.0;
  const double whole = std::nearbyint(s);
  if (whole >= 1.0 && std::fabs(s - whole) <= 1.0e-6 * s) return whole;
  return s;
}

int NEXTDATE(const PHYSCON& pc, int dayno, double daysec, int imonth, int iyear, double seconds) {
  addSeconds(dayno, daysec, seconds);
  monthEnds(pc, dayno, imonth, iyear);
  return 10000 * iyear + 100 * imonth + dayno;
}

void CALSHIFT(Model& m, double seconds) {
  addSeconds(m.rl.DAYNO, m.rl.DAYSEC, seconds);
  m.rl.DAY = dayImage(m.rl);
}

void LOOPINIT(Model& m) {
  LOOPWK& w = m.lw;
  if (w.INIT) return;
  w.INIT = true;
  m.clk.IANNDONE = 1;  // the start day never counts as an anniversary
  w.DTSTART = m.cfg.DT;
  w.HRSRUN = static_cast<double>(m.clk.THOURS);
  if (m.cfg.SIMDATE > m.cfg.SIMDATS) {
    // Run given by dates: NDAYS days.
    w.RUNSTEPS = 0;
    w.RUNHRS = 24.0 * static_cast<double>(m.rl.NDAYS);
  } else {
    // Run given as a number of steps of the starting DT.
    w.RUNSTEPS = m.rl.NTS;
    w.RUNHRS = static_cast<double>(m.rl.NTS) * static_cast<double>(m.cfg.DT);
  }
}

void STEPCLOCK(Model& m) {
  SIMCLK& c = m.clk;
  RUNLEN& r = m.rl;
  const float dt = m.cfg.DT;

  // Clock: elapsed hours (summed in double, THOURS its single-precision image). The step number
  // advances by one: a change of DT renumbers the step that changes it from the elapsed hours
  // over the new DT (DTREDERIVE), and the steps after it follow on from that number.
  m.lw.HRSRUN += static_cast<double>(dt);
  c.THOURS = static_cast<float>(m.lw.HRSRUN);
  c.ITS += 1;

  // Calendar: the day counter advances by the step's length in seconds, so that a day
  // boundary falls on the step that reaches it, and a month end keeps the time of day.
  if (c.IANNDONE == 1) c.IANNDAY = r.DAYNO;
  const double secs = stepSeconds(dt);
  addSeconds(r.DAYNO, r.DAYSEC, secs);
  if (c.IANNDONE == 1 && std::max(1, r.DAYNO) != c.IANNDAY) c.IANNDONE = 0;
  c.NYEARS += monthEnds(m.pc, r.DAYNO, r.IMONTH, r.IYEAR);
  r.DAY = dayImage(r);
  c.IDATE = 10000 * r.IYEAR + 100 * r.IMONTH + std::max(1, r.DAYNO);
  c.INXDATE = NEXTDATE(m.pc, r.DAYNO, r.DAYSEC, r.IMONTH, r.IYEAR, secs);
}

void STEPSCHED(Model& m) {
  const int n = m.grid.N;
  Arr<double>& q = m.tr.QRATE;
  for (int i = 1; i <= n + 1; ++i) q(i) = 0.0;
  if (m.ev.NBP > 0) {
    m.clk.IDSTEP = (m.ev.BPDATS(1) > 18000000) ? m.clk.IDATE : m.clk.ITS;
    m.clk.IDSTEPBP = m.clk.IDSTEP;  // the step books the operations once it has applied them
    QQAPP(m, m.clk.IDSTEP);
  }
  // Water-level record of the step (only when transmission is computed by a method) and
  // tidal-current field of the step (only when tidal-current files are given).
  if (m.scfg.IKTMET == 1) WLSELECT(m);
  if (m.tc.ITIDE == 1) TCSELECT(m);
}

int TIMESTEP(Model& m) {
  STEPCLOCK(m);
  STEPSCHED(m);
  if (WAVEPASS(m) == 0) return 0;
  stepResults(m);
  stepReports(m);
  return 1;
}

void TIMELOOP(Model& m) {
  LOOPINIT(m);
  for (;;) {
    if (TIMESTEP(m) == 0) return;       // IERR found inside the step
    if (interruptStop(m)) return;        // at the end of the step an interrupt came in
    if (m.clk.ITS >= m.rl.NTS) return;  // last step (the caller tests IERR)
    m.clk.IWV = 1;
    if (m.IERR == 1) return;
  }
}

}  // namespace tv
