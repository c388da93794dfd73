// Start-up checks of the time steps: the pre-scan of the dated wave records for the wave
// interval (WAVDT), the start of the wave-event counter, the checks of the wave, save and
// water-level intervals against DT with the steps per record (TSCHK), the per-step advance of
// every beach fill (FILLSTEP) and the checks of the bypassing operations (BYPCHK).
// Every failure writes its explanation to the print-out and ends the run through ERRSTOP.
#include "driver/startchk.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "common/capacity.h"
#include "input/chkinp.h"
#include "input/setupstops.h"
#include "physics/fills.h"

namespace tv {

namespace {

// Nearest integer, halves away from zero.
int nint(float x) { return static_cast<int>(std::lround(x)); }

// Print-out records of a stop, then ERRSTOP with the summary.
[[noreturn]] void prtStop(Model& m, std::initializer_list<const char*> lines, const char* summary) {
  for (const char* l : lines) m.io.list(IUPRT, {l});
  ERRSTOP(m.io, summary);
}

// The console line before the ERROR line of a stop on the dated wave file: the keyword, the
// file and the cause.
void waveFileNote(Model& m, const std::string& cause) {
  m.io.list(CONSOLE, {"\"WAVEID\" FILE " + trimRight(m.iof.WAVEINFILE) + ": " + cause});
}

// True when a start value of a schedule is a date (yyyymmdd) rather than a step number.
bool isDate(int v) { return v > 18000000; }

}  // namespace

void WAVDT(Model& m) {
  auto& w = m.wav;
  const int nrec = w.NWREC;
  if (nrec < 0)
    prtStop(m, {" ERROR. NUMBER OF DATED WAVE RECORDS ON A WAVEID LINE IS NEGATIVE.",
                " PLEASE REVIEW AND REVISE YOUR .cfg FILE."},
            "ERROR. Negative number of dated wave records.");
  if (nrec > MAXWEVT) {
    m.io.list(IUPRT, {" ERROR. TOO MANY DATED WAVE RECORDS IN WAVEFILE."});
    m.io.list(IUPRT, {" PLEASE REVIEW AND REVISE YOUR .cfg AND INPUT WAVE FILES."});
    m.io.list(IUPRT, {" MAXIMUM NUMBER IS ", MAXWEVT});
    m.io.list(IUPRT, {});
    ERRSTOP(m.io, "ERROR. Too many dated wave records.");
  }
  // At least two entries: the interval is taken from the first two, and a file of one record
  // (or a constant condition) leaves the second entry 0.
  w.IWDATE.resize(std::max(nrec, 2), 0);
  w.IWTIME.resize(std::max(nrec, 2), 0);
  if (nrec == 0) {
    w.DTWAVE = m.cfg.DT;
    return;
  }
  // The last dated wave file: IUWAVE2 holds its unit 200+n as a user sees it; the file table keys it
  // by station.
  int unit = m.iof.IUWAVE2;
  if (unit > 200 && unit < KEY_WAVE1) unit = unitWave2(unit - 200);
  for (int i = 1; i <= nrec; ++i)
    m.io.readChecked(unit, {w.IWDATE(i), w.IWTIME(i)}, "date and time of a dated wave record");
  m.io.rewind(unit);
  // The interval is the time between the first two records: a count of one gives none.
  if (nrec == 1) {
    waveFileNote(m, "A COUNT OF 1 DATED RECORD GIVES NO TIME BETWEEN RECORDS");
    prtStop(m, {" ERROR. ONE DATED WAVE RECORD GIVES NO TIME STEP IN WAVEFILE.",
                " PLEASE GIVE \"WAVEID\" 2 RECORDS OR MORE, OR 0 FOR A CONSTANT CONDITION."},
            "ERROR. One dated wave record gives no wave time step.");
  }

  const int d1 = w.IWDATE(1), d2 = w.IWDATE(2);
  const int t1 = w.IWTIME(1), t2 = w.IWTIME(2);
  const int h1 = static_cast<int>(static_cast<float>(t1) / 100.0f);
  const int h2 = static_cast<int>(static_cast<float>(t2) / 100.0f);
  // minutes between the two times of day: (t2 - t1) - 40 (h2 - h1)
  const int mins = (t2 - t1) - 40 * (h2 - h1);
  if (d1 == d2) {
    w.DTWAVE = static_cast<float>(mins) / 60.0f;
    return;
  }
  if (d1 / 10000 != d2 / 10000 || (d1 % 10000) / 100 != (d2 % 10000) / 100)
    waveFileNote(m, "RECORDS 1 AND 2 ARE DATED " + std::to_string(d1) + " AND " + std::to_string(d2));
  if (d1 / 10000 != d2 / 10000)
    prtStop(m, {" ERROR.  Time step in WAVEFILE exceeds one year.  Please",
                " review and revise your input wave files."},
            "ERROR. Wave time step exceeds one year.");
  if ((d1 % 10000) / 100 != (d2 % 10000) / 100)
    prtStop(m, {" ERROR.  Time step in WAVEFILE exceeds one month.  Please",
                " review and revise your input wave files."},
            "ERROR. Wave time step exceeds one month.");
  // DTWAVE = (m + 60 H) / 60, H = whole hours of the day difference
  const int H = static_cast<int>(24.0f * static_cast<float>(d2 - d1));
  w.DTWAVE = static_cast<float>(mins + 60 * H) / 60.0f;
}

void IWEVTSTART(Model& m) {
  const auto& w = m.wav;
  if (w.NWREC <= 0) return;
  const int md0 = m.rl.IDATE0 % 10000;
  for (int i = 1; i <= w.NWREC && i <= w.IWDATE.size(); ++i) {
    if (w.IWDATE(i) % 10000 == md0) {
      m.clk.IWEVT = i;
      return;
    }
  }
}

void TSCHK(Model& m) {
  const float DT = m.cfg.DT;
  const float DTWAVE = m.wav.DTWAVE;
  const char* waveFiles = " PLEASE REVIEW AND REVISE YOUR .cfg AND INPUT WAVE FILES AS APPROPRIATE.";
  // The console line before the ERROR line of an interval stop: the two intervals compared.
  auto intervals = [&](const char* what, float hours) {
    m.io.list(CONSOLE, {what, hours, " HOURS, \"DT\" =", DT, " HOURS"});
  };
  if (DT > DTWAVE) {
    intervals("WAVE RECORD INTERVAL =", DTWAVE);
    prtStop(m, {" ERROR. SIMULATION TIME STEP GREATER THAN TIME STEP IN WAVE FILE.", waveFiles},
            "ERROR. Simulation time step greater than wave time step");
  }
  if (std::fmod(1000.0f * DTWAVE, 1000.0f * DT) != 0.0f) {
    intervals("WAVE RECORD INTERVAL =", DTWAVE);
    prtStop(m, {" ERROR. TIME STEP IN WAVE FILE MUST BE A MULTIPLE OF SIMULATION TIME STEP.", waveFiles},
            "ERROR. Wave time step not a multiple of simulation time step");
  }
  if (std::fmod(1000.0f * m.cfg.DTSAVE, 1000.0f * DT) != 0.0f) {
    intervals("\"DTSAVE\" =", m.cfg.DTSAVE);
    prtStop(m, {" ERROR. DTSAVE MUST BE A MULTIPLE OF SIMULATION TIME STEP.",
                " PLEASE  REVIEW AND REVISE YOUR .cfg FILE."},
            "ERROR. DTSAVE not a multiple of simulation time step.");
  }
  m.clk.NSAVE = nint(m.cfg.DTSAVE / DT);
  if (m.scfg.IKTMET == 1) {
    const char* wlFiles =
        " PLEASE REVIEW AND REVISE YOUR .cfg AND INPUT WATER LEVEL FILES AS APPROPRIATE.";
    if (1000.0f * DT > 1000.0f * m.wl.DTWL) {
      intervals("WATER LEVEL INTERVAL =", m.wl.DTWL);
      prtStop(m, {" ERROR. SIMULATION TIME STEP GREATER THAN TIME STEP IN WATER LEVEL FILE.", wlFiles},
              "ERROR. Simulation time step greater than water level time step");
    }
    if (std::fmod(1000.0f * m.wl.DTWL, 1000.0f * DT) != 0.0f) {
      intervals("WATER LEVEL INTERVAL =", m.wl.DTWL);
      prtStop(m, {" ERROR. TIME STEP IN WATER LEVEL FILE MUST BE A MULTIPLE OF SIMULATION TIME STEP.",
                  wlFiles},
              "ERROR. Water level time step not a multiple of simulation time step");
    }
  }
  if (m.ev.IBFFLAG == 1) FILLSTEP(m);
  m.clk.DTDAY = 1.0f / m.rl.STEPDAY;
  m.clk.NWSTEP = nint(DTWAVE / DT);
  m.wl.NDTWL = nint(m.wl.DTWL / DT);
  m.tc.NDTTIDE = nint(m.tc.DTTIDE / DT);
  const float u = m.cfg.UNITV;
  // DTV = 3600 DT / UNITV^3
  m.clk.DTV = 3600.0f * DT / (u * u * u);
}

void FILLSTEP(Model& m) {
  auto& e = m.ev;
  if (e.NBF <= 0) return;
  const char* fix = " PLEASE CORRECT YOUR .spd FILE.";
  const bool dated = isDate(e.BFDATS(1));
  for (int k = 1; k <= e.NBF; ++k) {
    if (isDate(e.BFDATS(k)) != dated)
      prtStop(m, {" ERROR. BEACH FILL LIST MIXES DATES AND TIME STEP NUMBERS.", fix},
              "ERROR. Beach fill list mixes dates and time step numbers.");
  }
  if (!dated && m.cfg.DTADAPT == 1)
    prtStop(m, {" ERROR. BEACH FILLS GIVEN BY TIME STEP NUMBERS CANNOT BE USED WITH",
                " AN ADAPTIVE TIME STEP (DTADAPT = 1). PLEASE GIVE THEIR DATES",
                " IN YOUR .cfg FILE."},
            "ERROR. Beach fills by step number with adaptive time step.");

  for (int k = 1; k <= e.NBF; ++k) {
    const int s = e.BFDATS(k), en = e.BFDATE(k);
    if (dated) {
      const int m1 = (s % 10000) / 100, dd1 = s % 100;
      const int m2 = (en % 10000) / 100, dd2 = en % 100;
      if (m1 < 1 || m1 > 12 || m2 < 1 || m2 > 12 || dd1 > 31 || dd2 > 31)
        prtStop(m, {" ERROR. INCORRECT FORMAT ON BEACH FILL DATES.", fix},
                "ERROR. Incorrect format on beach fill dates.");
      // The days the fill is active on (its end day not counted), 29 February included: the
      // calendar of the run has it, so the fill is applied on that day too.
      const int days = daysBetween(m, s, en);
      if (days <= 0)
        prtStop(m, {" ERROR. BEACH FILL MUST END AFTER THE DAY IT STARTS.", fix},
                "ERROR. Beach fill ends on or before its start.");
      e.YADD(k) = e.YADD(k) / (static_cast<float>(days) * m.rl.STEPDAY);
    } else {
      if (FILLNSTEPS(s, en) <= 0)
        prtStop(m, {" ERROR. BEACH FILL MUST END AFTER THE TIME STEP IT STARTS.", fix},
                "ERROR. Beach fill ends on or before its start.");
      e.YADD(k) = FILLPERSTEP(e.YADD(k), s, en);
    }
  }
}

void BYPCHK(Model& m) {
  auto& e = m.ev;
  const int N = m.grid.N;
  if (e.NBP > MAXBP) {
    m.io.list(IUPRT, {" ERROR. TOO MANY BYPASSING OPERATIONS."});
    m.io.list(IUPRT, {" PLEASE CHANGE VALUE OF \"NBP\" IN YOUR SPATIAL DOMAIN FILE."});
    m.io.list(IUPRT, {" MAXIMUM NUMBER IS ", MAXBP});
    m.io.list(IUPRT, {});
    m.io.list(CONSOLE, {countLine("NBP", "BPDATS", e.NBP)});
    ERRSTOP(m.io, "ERROR. Too many bypassing operations.");
  }
  if (e.NBP <= 0) return;
  // The whole list runs on dates or on step numbers by its first start value.
  const bool dated = isDate(e.BPDATS(1));
  if (!dated && m.cfg.DTADAPT == 1)
    prtStop(m, {" ERROR. BYPASSING OPERATIONS GIVEN BY TIME STEP NUMBERS CANNOT BE",
                " USED WITH AN ADAPTIVE TIME STEP (DTADAPT = 1). PLEASE GIVE THEIR",
                " DATES IN YOUR .cfg FILE."},
            "ERROR. Bypassing by step number with adaptive time step.");

  // Dated schedules are compared with the start and end dates, step schedules with step 1
  // and the last step NTS.
  const int first = dated ? m.rl.IDATE0 : 1;
  const int last = dated ? m.rl.IDATEN : m.rl.NTS;
  auto warn = [&](const char* l1, const char* l2) {
    m.io.list(IUPRT, {l1});
    m.io.list(IUPRT, {l2});
    m.io.list(IUPRT, {});
  };
  const float u = m.cfg.UNITV;
  const float u3 = u * u * u;
  for (int k = 1; k <= e.NBP; ++k) {
    if (e.BPDATS(k) < first)
      warn(" WARNING. BYPASS OPERATION STARTS BEFORE THE", " SIMULATION HAS STARTED.");
    if (e.BPDATS(k) > last)
      warn(" WARNING. BYPASS OPERATION STARTS AFTER THE", " SIMULATION HAS ENDED.");
    if (e.BPDATE(k) < first)
      warn(" WARNING. BYPASS OPERATION ENDS BEFORE THE", " SIMULATION HAS STARTED.");
    if (e.BPDATE(k) > last)
      warn(" WARNING. BYPASS OPERATION ENDS AFTER THE", " SIMULATION HAS ENDED.");
    if (e.IBPS(k) <= 0 || e.IBPE(k) > N) {
      m.io.list(IUPRT, {" ERROR. BYPASSED MATERIAL IS PLACED OUTSIDE "});
      m.io.list(IUPRT, {" CALCULATION GRID. PLEASE CORRECT YOUR "});
      m.io.list(IUPRT, {" SPATIAL DOMAIN FILE."});
      m.io.list(IUPRT, {});
      const bool low = e.IBPS(k) <= 0;
      m.io.list(CONSOLE, {offGridLine("BYPASSING OPERATION", k, low ? "IBPS" : "IBPE", "CELL",
                                      low ? e.IBPS(k) : e.IBPE(k), 1, N)});
      ERRSTOP(m.io, "ERROR. Bypassed material placed outside calculation grid.");
    }
    if (e.IBPS(k) > e.IBPE(k)) {
      m.io.list(IUPRT, {" ERROR. START X-COORDINATE OF PLACEMENT OF "});
      m.io.list(IUPRT, {" BYPASS MATERIAL IS .GT. THE END X-COORDINATE."});
      m.io.list(IUPRT, {" PLEASE CORRECT YOUR SPATIAL DOMAIN FILE."});
      m.io.list(IUPRT, {});
      ERRSTOP(m.io, "ERROR. Bypass start coordinate is greater than end coordinate.");
    }
    // QBP = QBP UNITV^3 / (DX(IBPS) + ... + DX(IBPE)), over the beach cells of the range: an
    // inlet cell takes no sand, so the operation's volume goes to the others (a range on the
    // inlet alone places nothing). The length is summed in double precision, in which every
    // partial sum of single-precision widths is exact, so it is the same from either end.
    double len = 0.0;
    for (int i = e.IBPS(k); i <= e.IBPE(k); ++i)
      if (m.sst.INLCELL(i) != 1) len += static_cast<double>(m.grid.DX(i));
    e.QBP(k) = len > 0.0 ? e.QBP(k) * static_cast<double>(u3) / len : 0.0;
  }
}

}  // namespace tv
