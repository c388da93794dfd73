// The time loop: advances the clock and the fixed-month calendar, clears the source/sink rates
// and applies the bypassing operations, hands the step to the wave pass, then has the result
// rows and the reports written, and tests for the last step and the shared error flag.
#include "driver/timeloop.h"

#include <algorithm>
#include <cmath>

#include "driver/reports.h"
#include "driver/resultfiles.h"
#include "driver/wavepass.h"
#include "input/series.h"
#include "physics/fills.h"

namespace tv {

namespace {

// Month length of the calendar table; a month outside 1..12 (never produced by the set-up)
// reads as 31 days so that the table is never read out of range.
float monthLength(const PHYSCON& pc, int imonth) {
  if (imonth < 1 || imonth > 12) return 31.0f;
  return pc.MONDAYS[imonth];
}

// Month-end rule of the calendar, shared by the step's date and the date one step later:
// a day number past the month's length starts the next month, except 29 February of a year
// divisible by 4. Returns true when the month advanced.
bool monthEnd(const PHYSCON& pc, int& d, int& imonth, int& iyear) {
  if (static_cast<float>(d) > monthLength(pc, imonth)) {
    if (!(iyear % 4 == 0 && d == 29)) {
      d = 1;
      imonth += 1;
      if (imonth == 13) {
        imonth = 1;
        iyear += 1;
      }
      return true;
    }
  }
  return false;
}

}  // namespace

int NEXTDATE(const PHYSCON& pc, float day, int imonth, int iyear, float dtday) {
  int e = static_cast<int>(day + dtday);
  monthEnd(pc, e, imonth, iyear);
  return 10000 * iyear + 100 * imonth + e;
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

  // Calendar.
  if (c.IANNDONE == 1) c.IANNDAY = static_cast<int>(r.DAY);
  r.DAY += c.DTDAY;
  int d = static_cast<int>(std::max(1.0f, r.DAY));
  if (c.IANNDONE == 1 && d != c.IANNDAY) c.IANNDONE = 0;
  const int yearBefore = r.IYEAR;
  if (monthEnd(m.pc, d, r.IMONTH, r.IYEAR)) {
    r.DAY = 1.0f;  // the fraction of a day carried by DAY is dropped
    if (r.IYEAR != yearBefore) c.NYEARS += 1;
  }
  c.IDATE = 10000 * r.IYEAR + 100 * r.IMONTH + d;
  c.INXDATE = NEXTDATE(m.pc, r.DAY, r.IMONTH, r.IYEAR, c.DTDAY);
}

void STEPSCHED(Model& m) {
  const int n = m.grid.N;
  Arr<double>& q = m.tr.QRATE;
  for (int i = 1; i <= n + 1; ++i) q(i) = 0.0;
  if (m.ev.NBP > 0) {
    m.clk.IDSTEP = (m.ev.BPDATS(1) > 18000000) ? m.clk.IDATE : m.clk.ITS;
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
    if (m.clk.ITS >= m.rl.NTS) return;  // last step (the caller tests IERR)
    m.clk.IWV = 1;
    if (m.IERR == 1) return;
  }
}

}  // namespace tv
