// Periodic reports: the intermediate print at the print dates, the shoreline extremes of every
// step and the anniversary report with its console banner; both reports add a row to each of
// the three mean-transport result files.
#include "driver/reports.h"

#include <algorithm>
#include <string>

#include "driver/fieldfit.h"
#include "driver/resultfiles.h"

namespace tv {

namespace {

// Fortran-style edit descriptors for io.fmt and printFmt. L3 and L4 print ten values to a line,
// with two decimals and with none. L8 to L11 print their date line, a line break, then the values.
const char* const L1 = "(1X,A,I8,A,I8)";
const char* const L2 = "(2A,I8,A,I8)";
const char* const L3 = "((10F11.2))";
const char* const L4 = "(10F7.0)";
const char* const L5 = "(/,1X,'SHORELINE POSITION ',A,' AFTER ',I3,' YEARS  =',I8,' TIME STEPS.  DATE IS ',I8)";
const char* const L6 = "(/,1X,'SHORELINE CHANGE ',A,' AFTER ',I3,' YEARS  =',I8,' TIME STEPS.  DATE IS ',I8)";
const char* const L7 = "(/,1X,'CALCULATED ',I3,' YEARS  =',I8,' TIME STEPS.  DATE IS ',I8)";
const char* const L8 = "(/,1X,'BREAKING WAVE ANGLE TO X-AXIS (Deg). DATE IS ',I8,/,(10F7.2))";
const char* const L9 = "(/,1X,'OFFSHORE WAVE ANGLE TO X-AXIS (Deg). DATE IS ',I8,/,(10F7.2))";
const char* const L10 = "(/,1X,'BREAKING WAVE HEIGHT ',A,' DATE IS ',I8,/,(10F7.2))";
const char* const L11 = "(/,1X,'OFFSHORE WAVE HEIGHT ',A,' DATE IS ',I8,/,(10F7.2))";
const char* const L12 = "(1X,SP,'CALCULATED TOTAL VOLUMETRIC CHANGE = ',1P,E14.4,' (YARDS3)')";
const char* const L13 = "(1X,SP,'CALCULATED TOTAL VOLUMETRIC CHANGE = ',1P,E14.4,' (M3)')";

// The three 63-character wave lines of the console banner.
std::string repeat(const std::string& s, int k) {
  // Concatenates k copies of s; when k is zero or negative the string is empty.
  std::string r;
  for (int i = 0; i < k; ++i) r += s;
  return r;
}
std::string waveA() { return std::string("-").append(repeat(".,_,.~``~", 6)).append(".,_,.~``"); }
std::string waveB() { return repeat(")`~-.,_", 6) + ")`~-.," + repeat(")`~-.,_", 2) + ")"; }
std::string waveC() { return "``~-.,_,.~``" + repeat("~.,_,.~``", 5) + "~.,_,."; }

// Shoreline after the step, absolute, in the user's unit: (YR + Y) / UNITF, double precision.
std::span<const double> shorelineRow(Model& m) {
  // BCPREP made Y relative to the regional contour, so adding YR back gives the absolute position.
  // For example, YR 100, Y -2.5 and UNITF 1 give 97.5. The span points into ROWD, so it holds only
  // until the next fill of ROWD.
  const int n = m.grid.N;
  for (int i = 1; i <= n; ++i)
    m.acc.ROWD(i) = (static_cast<double>(m.sh.YR(i)) + m.sh.Y(i)) / m.cfg.UNITF;
  return m.acc.ROWD.span(1, n);
}

// Period volumes of walls 1..N+1 times a factor, in the row scratch.
std::span<const float> scaled(Model& m, const Arr<float>& v, float f) {
  // The returned span aliases ROWF. Each caller hands it to printFmt or writeRateRow before ROWF
  // is filled again.
  const int nw = m.grid.N + 1;
  for (int i = 1; i <= nw; ++i) m.acc.ROWF(i) = v(i) * f;
  return m.acc.ROWF.span(1, nw);
}

}  // namespace

// KPR indexes the next entry of PRDATE. An entry matches either the step count ITS or the calendar
// value IDATE. The last step (ITS = NTS) gets no intermediate print; anniversaryDue always fires
// there instead.
bool printDue(const Model& m) {
  const int kpr = m.acc.KPR;
  // Once KPR passes NOUT or the length of PRDATE, no further print is due, and PRDATE is never
  // read past its end.
  if (m.cfg.NOUT <= 0 || kpr < 1 || kpr > m.cfg.NOUT || kpr > m.cfg.PRDATE.size()) return false;
  const int pd = m.cfg.PRDATE(kpr);
  return (pd == m.clk.ITS || pd == m.clk.IDATE) && m.clk.ITS < m.rl.NTS;
}

void intermediatePrint(Model& m) {
  Files& io = m.io;
  RPTACC& a = m.acc;
  const int n = m.grid.N, nw = n + 1;
  const int date = m.clk.INXDATE;
  // feet chooses only the length labels. The volume labels and the total below follow IUNITS, so
  // the two choices are made separately.
  const bool feet = m.cfg.UNITF < 0.5f;
  const bool metric = m.cfg.IUNITS == 1;
  const float uv3 = m.cfg.UNITV * m.cfg.UNITV * m.cfg.UNITV;

  io.list(IUPRT, {});
  io.fmt(IUPRT, L1, {feet ? " SHORELINE POSITION (FT) AFTER " : " SHORELINE POSITION (M) AFTER ", m.clk.ITS,
                     " TIME STEPS. DATE IS ", date});
  printFmt(m, L3, {shorelineRow(m)});
  io.list(IUPRT, {});

  // GROSSMAX is written only by anniversaryReport. The thousands scaling here therefore follows
  // the most recent anniversary report, not the transport of the current period.
  const bool thousands = a.GROSSMAX > 100000.0f;
  const char* unit = metric ? (thousands ? " (M3/1000) FROM " : " (M3) FROM ")
                            : (thousands ? " (YARDS3/1000) FROM " : " (YARDS3) FROM ");
  struct Table {
    const char* title;
    const Arr<float>* v;
    int unit;
  };
  const Table tables[3] = {{" MEAN ANNUALIZED NET TRANSPORT", &a.PERNET, IUMQN},
                           {" MEAN ANNUALIZED TRANSPORT TO THE LEFT", &a.PERLEFT, IUMQL},
                           {" MEAN ANNUALIZED TRANSPORT TO THE RIGHT", &a.PERRIGHT, IUMQR}};
  for (const Table& t : tables) {
    io.fmt(IUPRT, L2, {t.title, unit, a.PERSTART, " TO ", date});
    // Only the print-out is shown in thousands. writeRateRow below always receives the unscaled
    // period volumes.
    if (thousands)
      printFmt(m, L4, {scaled(m, *t.v, 0.001f)});
    else
      printFmt(m, L4, {t.v->span(1, nw)});
    writeRateRow(m, t.unit, t.v->span(1, nw));
    io.list(IUPRT, {});
  }

  if (feet)
    io.list(IUPRT, {" CALCULATED VOLUME CHANGE (CY PER GRID", " CELL) "});
  else
    io.list(IUPRT, {" CALCULATED VOLUME CHANGE (M3 PER GRID", " CELL) "});
  // DVCELL and DVLEN come from volumeChange, which stepResults runs earlier in the same step.
  for (int i = 1; i <= n; ++i) a.ROWF(i) = a.DVCELL(i) / uv3;  // DVCELL / UNITV**3
  printFmt(m, L3, {a.ROWF.span(1, n)});
  io.list(IUPRT, {});
  if (feet)
    io.list(IUPRT, {" CALCULATED VOLUME CHANGE (CY PER LINEAR", " FT) "});
  else
    io.list(IUPRT, {" CALCULATED VOLUME CHANGE (M3 PER LINEAR", " M) "});
  for (int i = 1; i <= n; ++i) a.ROWF(i) = a.DVLEN(i) * m.cfg.UNITF / uv3;  // DVLEN UNITF / UNITV**3
  printFmt(m, L3, {a.ROWF.span(1, n)});
  io.list(IUPRT, {});
  io.fmt(IUPRT, m.cfg.IUNITS == 2 ? L12 : L13, {a.DVSUM / uv3});
  io.list(IUPRT, {});

  // KPR advances only after a print, so each PRDATE entry fires at most once.
  a.KPR += 1;
}

void updateExtremes(Model& m) {
  RPTACC& a = m.acc;
  for (int i = 1; i <= m.grid.N; ++i) {
    // YMAX and YMIN start as the initial relative shoreline. They are compared in single
    // precision.
    const float y = static_cast<float>(m.sh.Y(i));
    a.YMAX(i) = std::max(a.YMAX(i), y);
    a.YMIN(i) = std::min(a.YMIN(i), y);
  }
}

bool anniversaryDue(const Model& m) {
  // The last step always reports, whatever IANNDONE holds.
  if (m.clk.ITS >= m.rl.NTS) return true;
  // Adding 10000 per year moves the year part of the integer date on by NYEARS. IANNDONE keeps a
  // second step on the same date from reporting again.
  return m.clk.IDATE == m.rl.IDATE0 + 10000 * m.clk.NYEARS && m.clk.IANNDONE == 0;
}

void anniversaryReport(Model& m) {
  Files& io = m.io;
  RPTACC& a = m.acc;
  const int n = m.grid.N, nw = n + 1;
  const int date = m.clk.INXDATE;
  const int its = m.clk.ITS;
  const bool metric = m.cfg.IUNITS == 1;

  // Set first, so that anniversaryDue is false for any later step on this date.
  m.clk.IANNDONE = 1;
  for (int i = 1; i <= n; ++i) a.DY(i) = static_cast<float>(m.sh.Y(i) - m.sh.YINIT(i));  // DY = Y - YINIT
  // Integer division counts whole years only. A final step partway through a year rounds down.
  const int yrs = (date - m.rl.IDATE0) / 10000;

  io.fmt(IUPRT, L5, {m.cfg.TORUNITS, yrs, its, date});
  printFmt(m, L3, {shorelineRow(m)});
  io.fmt(IUPRT, L6, {m.cfg.TORUNITS, yrs, its, date});
  for (int i = 1; i <= n; ++i) a.ROWF(i) = a.DY(i) / m.cfg.UNITF;
  printFmt(m, L3, {a.ROWF.span(1, n)});

  const std::string stars(63, '*');
  io.list(CONSOLE, {"", waveA(), waveB(), stars});
  io.fmt(CONSOLE, L7, {yrs, its, date});
  io.list(CONSOLE, {std::string(46, ' '), stars, waveB(), waveC()});

  for (int i = 1; i <= nw; ++i) a.ROWF(i) = m.wb.THBF(i) * 180.0f / m.pc.PI;  // degrees
  printFmt(m, L8, {date, a.ROWF.span(1, nw)});
  printFmt(m, L9, {date, m.wav.ZRFPRTOUT.span(1, nw)});
  for (int i = 1; i <= nw; ++i) a.ROWF(i) = m.wb.HBF(i) / m.cfg.WAVUNITF;
  printFmt(m, L10, {m.cfg.WAVUNITS, date, a.ROWF.span(1, nw)});
  for (int i = 1; i <= nw; ++i) a.ROWF(i) = m.wav.HRF(i) / m.cfg.WAVUNITF;
  printFmt(m, L11, {m.cfg.WAVUNITS, date, a.ROWF.span(1, nw)});

  // The largest gross volume of the period is kept in GROSSMAX. Later intermediate prints read it
  // to choose their scaling.
  float gmax = 0.0f;
  for (int i = 1; i <= nw; ++i) gmax = std::max(gmax, a.PERGROSS(i));
  a.GROSSMAX = gmax;
  const bool thousands = gmax > 100000.0f;
  // The period arrays are scaled down in place for printing. This is harmless because they are
  // zeroed at the end of this report. Their result-file rows are multiplied back up by 1000.
  if (thousands) {
    for (int i = 1; i <= nw; ++i) {
      a.PERNET(i) *= 0.001f;
      a.PERLEFT(i) *= 0.001f;
      a.PERRIGHT(i) *= 0.001f;
      a.PERGROSS(i) *= 0.001f;
    }
  }

  io.list(IUPRT, {});
  io.list(IUPRT, {});
  io.list(IUPRT, {std::string(20, '*')});

  // heading texts: [volumes][metres thousands, metres, feet thousands, feet] = two items
  static const char* const heads[4][4][2] = {
      {{" GROSS TRANSPORT VOLUME (M3/1000) FROM", " "},
       {" GROSS TRANSPORT VOLUME (M3) FROM", " "},
       {" GROSS TRANSPORT VOLUME", " (YARDS3/1000) FROM "},
       {" GROSS TRANSPORT VOLUME", " (YARDS3) FROM "}},
      {{" NET TRANSPORT VOLUME (M3/1000) FROM", " "},
       {" NET TRANSPORT VOLUME (M3) FROM", " "},
       {" NET TRANSPORT VOLUME", " (YARDS3/1000) FROM "},
       {" NET TRANSPORT VOLUME", " (YARDS3) FROM "}},
      {{" TRANSPORT VOLUME TO THE LEFT (M3/1000)", " FROM "},
       {" TRANSPORT VOLUME TO THE LEFT (M3)", " FROM "},
       {" TRANSPORT VOLUME TO THE LEFT", " (YARDS3/1000) FROM "},
       {" TRANSPORT VOLUME TO THE LEFT", " (YARDS3) FROM "}},
      {{" TRANSPORT VOLUME TO THE RIGHT (M3/1000)", " FROM "},
       {" TRANSPORT VOLUME TO THE RIGHT (M3)", " FROM "},
       {" TRANSPORT VOLUME TO THE RIGHT", " (YARDS3/1000) FROM "},
       {" TRANSPORT VOLUME TO THE RIGHT", " (YARDS3) FROM "}}};
  // Selects the heading column. For example, metric with thousands gives 0, and non-metric without
  // thousands gives 3.
  const int col = (metric ? 0 : 2) + (thousands ? 0 : 1);
  const Arr<float>* vols[4] = {&a.PERGROSS, &a.PERNET, &a.PERLEFT, &a.PERRIGHT};
  // Gross volume has no result file; unit 0 marks a table that is printed only.
  const int units[4] = {0, IUMQN, IUMQL, IUMQR};
  for (int k = 0; k < 4; ++k) {
    io.fmt(IUPRT, L2, {heads[k][col][0], heads[k][col][1], a.PERSTART, " TO ", date});
    printFmt(m, L4, {vols[k]->span(1, nw)});
    if (units[k] != 0) {
      // the result files always get full units
      if (thousands)
        writeRateRow(m, units[k], scaled(m, *vols[k], 1000.0f));
      else
        writeRateRow(m, units[k], vols[k]->span(1, nw));
    }
    // A blank line separates the tables, with none after the fourth.
    if (k < 3) io.list(IUPRT, {});
  }

  // The next report period starts at this date, with all four period totals accumulating from zero
  // again.
  a.PERSTART = date;
  for (int i = 1; i <= nw; ++i) {
    a.PERNET(i) = 0.0f;
    a.PERLEFT(i) = 0.0f;
    a.PERRIGHT(i) = 0.0f;
    a.PERGROSS(i) = 0.0f;
  }
}

void stepReports(Model& m) {
  // The intermediate print runs before anniversaryReport, so within a step it uses the previous
  // GROSSMAX. updateExtremes runs every step, whether or not a report is due.
  if (printDue(m)) intermediatePrint(m);
  updateExtremes(m);
  if (anniversaryDue(m)) anniversaryReport(m);
}

}  // namespace tv
