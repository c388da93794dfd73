// The start-up look at the wave records the run will read: every station's file must hold a
// record for each wave read up to the end of the run (a dated file is read on in file order,
// never rewound), and a station whose records mostly travel offshore or are missing is named on
// the console, for that is far more often a slip of the direction convention (directions from
// north, or 180 degrees turned) than the sea of the site.
#include "driver/wavereach.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "common/stops.h"
#include "common/units.h"
#include "driver/timeloop.h"
#include "input/chkvalues.h"

namespace tv {

namespace {

// What the run's reads of one station will meet.
struct StationScan {
  int used = 0;      // records the reads take (dated ones: those dated on or after the start)
  int quiet = 0;     // of those, missing or travelling offshore (made calm by the reads)
  int lastDate = 0;  // date of the last record found
  bool ended = false;  // the file ended before the reads were covered
  int badRecord = 0;   // the first record whose date is not a day of the calendar (0: none)
  int badDate = 0;
};

// A record the reads make calm although it was not given as calm: a missing value, or a wave
// travelling offshore (direction beyond 90 degrees from the baseline normal). A record given as
// calm (height or period below 0.1) is a calm sea as the user set it, and is not counted.
bool quietRecord(float h, float t, float z) {
  if (h < 0.1f || t < 0.1f) return false;
  if (h > 98.0f || t > 98.0f || std::isnan(h) || std::isnan(t) || std::isnan(z)) return true;
  return z > 90.0f || z < -90.0f;
}

// Scans the records of station n that `reads` wave reads take, then rewinds the file. An
// unreadable record ends the scan without a verdict on the length: the read that meets it in
// the loop reports it, as it always has.
StationScan scanStation(Model& m, int station, int reads) {
  StationScan s;
  float h = 0.0f, t = 0.0f, z = 0.0f;
  if (m.wav.NWREC <= 0) {
    const int unit = unitWave1(station);
    if (m.io.read(unit, {h, t, z}) == RdStat::OK) {
      s.used = reads;
      if (quietRecord(h, t, z)) s.quiet = reads;
    }
    m.io.rewind(unit);
    return s;
  }
  const int unit = unitWave2(station);
  std::int32_t date = 0;
  std::int16_t time = 0;
  int n = 0;  // records read
  while (s.used < reads) {
    const RdStat st = m.io.read(unit, {date, time, h, t, z});
    if (st == RdStat::END) s.ended = true;
    if (st != RdStat::OK) break;
    s.lastDate = date;
    ++n;
    if (!badDayLine(m, "WAVEID", date).empty()) {
      s.badRecord = n;
      s.badDate = date;
      break;
    }
    if (date < m.cfg.SIMDATS) continue;  // passed over by the reads
    ++s.used;
    if (quietRecord(h, t, z)) ++s.quiet;
  }
  m.io.rewind(unit);
  return s;
}

// Date of the end of the run: the end date, or the date after the last step of a run given as a
// number of steps.
int runEndDate(const Model& m) {
  if (m.cfg.SIMDATE > m.cfg.SIMDATS) return m.cfg.SIMDATE;
  const RUNLEN& r = m.rl;
  const double secs = static_cast<double>(r.NTS) * stepSeconds(m.cfg.DT);
  return NEXTDATE(m.pc, r.DAYNO, r.DAYSEC, r.IMONTH, r.IYEAR, secs);
}

std::string fileOf(const Model& m, int n) {
  return trimRight(m.io.name(m.wav.NWREC > 0 ? unitWave2(n) : unitWave1(n)));
}

}  // namespace

void WAVEREACH(Model& m) {
  const int nst = m.wav.NUMWAVES;
  const int nwstep = m.clk.NWSTEP >= 1 ? m.clk.NWSTEP : 1;
  if (m.rl.NTS < 1) return;
  const int reads = (m.rl.NTS - 1) / nwstep + 1;  // steps 1, 1 + NWSTEP, ... up to NTS
  for (int n = 1; n <= nst; ++n) {
    const StationScan s = scanStation(m, n, reads);
    const std::string file = fileOf(m, n);
    if (s.badRecord > 0) {
      m.io.list(CONSOLE, {"\"WAVEID\" FILE " + file + ", RECORD " + std::to_string(s.badRecord) + ":"});
      m.io.list(CONSOLE, {badDayLine(m, "WAVEID", s.badDate)});
      m.io.list(IUPRT, {" ERROR. A WAVE RECORD DATE IS NOT A DAY OF THE CALENDAR."});
      m.io.list(IUPRT, {" PLEASE CORRECT THE WAVE FILE."});
      ERRSTOP(m.io, "ERROR. Wave record date is not a day of the calendar.");
    }
    if (s.ended) {
      const std::string line = "\"WAVEID\" FILE " + file + ": LAST RECORD DATED " + std::to_string(s.lastDate) +
                               ", THE RUN ENDS " + std::to_string(runEndDate(m));
      m.io.list(CONSOLE, {line});
      m.io.list(CONSOLE, {" THE RUN READS " + std::to_string(reads) + " RECORDS FROM THE START DATE ON, THE FILE HOLDS " +
                              std::to_string(s.used)});
      m.io.list(IUPRT, {" ERROR. WAVE FILE ENDS BEFORE THE END OF THE RUN."});
      m.io.list(IUPRT, {" PLEASE ADD RECORDS TO THE WAVE FILE OR CORRECT \"SIMDATE\" IN YOUR .cfg FILE."});
      ERRSTOP(m.io, "ERROR. Wave file ends before the end of the run.");
    }
    if (s.used > 0 && 2 * s.quiet > s.used) {
      m.io.list(CONSOLE, {"WARNING: \"WAVEID\" FILE " + file + ": " + std::to_string(s.quiet) + " OF " +
                              std::to_string(s.used) + " RECORDS TRAVEL OFFSHORE OR ARE MISSING"});
      m.io.list(CONSOLE, {"         (A DIRECTION BEYOND 90 DEGREES FROM THE BASELINE NORMAL, OR A HEIGHT OR"});
      m.io.list(CONSOLE, {"         PERIOD ABOVE 98) AND ARE TAKEN AS CALM; DIRECTIONS ARE MEASURED FROM THE"});
      m.io.list(CONSOLE, {"         BASELINE NORMAL, NOT FROM NORTH"});
    }
  }
}

}  // namespace tv
