// End-of-run tables of the print-out, the closing rows of the result files, the final volume
// change since the start, and the table of undiffracted breaking-wave statistics.
#include "driver/endtables.h"

#include "driver/resultfiles.h"
#include "driver/breakpass.h"
#include "driver/fieldfit.h"

namespace tv {

namespace {

const char* const L3 = "((10F11.2))";

// Mean annual transports: MEAN = RUN / NTS x 365.25 STEPDAY (zero when NTS is 0).
void meanAnnualTransports(Model& m) {
  RPTACC& a = m.acc;
  const int nw = m.grid.N + 1, nts = m.rl.NTS;
  const float f = 365.25f * m.rl.STEPDAY;
  for (int i = 1; i <= nw; ++i) {
    if (nts > 0) {
      const float fn = static_cast<float>(nts);
      a.MEANNET(i) = a.RUNNET(i) / fn * f;
      a.MEANLEFT(i) = a.RUNLEFT(i) / fn * f;
      a.MEANRIGHT(i) = a.RUNRIGHT(i) / fn * f;
    } else {
      a.MEANNET(i) = 0.0;
      a.MEANLEFT(i) = 0.0;
      a.MEANRIGHT(i) = 0.0;
    }
  }
}

// The three mean-annual blocks, each with the closing row of its result file.
void meanAnnualBlocks(Model& m) {
  Files& io = m.io;
  RPTACC& a = m.acc;
  const int nw = m.grid.N + 1;
  const bool metric = m.cfg.IUNITS == 1;
  struct Block {
    const char* metricHead;
    const char* feetHead;
    const Arr<double>* v;
    int unit;
  };
  const Block blocks[3] = {
      {" MEAN NET ANNUAL TRANSPORT (M3/1000) ", " MEAN NET ANNUAL TRANSPORT (YARDS3/1000)", &a.MEANNET, IUMQN},
      {" MEAN ANNUAL TRANSPORT TO THE LEFT (M3/1000) ", " MEAN ANNUAL TRANSPORT TO THE LEFT (YARDS3/1000)",
       &a.MEANLEFT, IUMQL},
      {" MEAN ANNUAL TRANSPORT TO THE RIGHT (M3/1000) ", " MEAN ANNUAL TRANSPORT TO THE RIGHT (YARDS3/1000)",
       &a.MEANRIGHT, IUMQR}};
  for (const Block& b : blocks) {
    io.list(IUPRT, {});
    io.list(IUPRT, {metric ? b.metricHead : b.feetHead});
    for (int i = 1; i <= nw; ++i) a.ROWD(i) = (*b.v)(i) / 1000.0;
    printFmt(m, "(10F7.0)", {a.ROWD.span(1, nw)});
    if (a.RESOPEN) writeRateRow(m, b.unit, b.v->span(1, nw));
  }
}

// The closing rows of the other result files when the last step (the step whose number has
// reached NTS, as the loop's end test takes it) was not a save step.
void closingRows(Model& m) {
  const int its = m.clk.ITS;
  if (m.acc.RESOPEN && its >= 1 && its >= m.rl.NTS && !isSaveStep(m)) writeSaveRows(m);
}

// The last step's number and date and its offshore wave.
void lastStepWave(Model& m) {
  Files& io = m.io;
  const int its = m.clk.ITS;
  const int date = its == 0 ? m.rl.IDATE0 : m.clk.INXDATE;
  io.fmt(IUPRT, "(/,1X,'OUTPUT LAST TIMESTEP NO.',I8,' DATE IS ',I8,/)", {its, date});
  io.list(IUPRT, {" OFFSHORE WAVE DATA INPUT:"});
  io.list(IUPRT, {"  HZ =", m.wav.HZ / m.cfg.WAVUNITF, " T =", m.wav.T, "    ZZ =",
                  m.wp.ANGRAD * 180.0f / m.pc.PI});
  io.list(IUPRT, {});
}

// The transport of the last step, x 100.
void lastStepTransport(Model& m) {
  RPTACC& a = m.acc;
  const int nw = m.grid.N + 1;
  if (m.cfg.IUNITS == 1) {
    for (int i = 1; i <= nw; ++i) a.ROWF(i) = m.tr.QNET(i) * 100.0f;
    printFmt(m, "(/,1X,'LONGSHORE TRANSPORT FOR LAST TIME STEP *100  (M3/SEC)',/,(10F7.2))",
             {a.ROWF.span(1, nw)});
  } else {
    const float uv3 = m.cfg.UNITV * m.cfg.UNITV * m.cfg.UNITV;
    for (int i = 1; i <= nw; ++i) a.ROWF(i) = m.tr.QNET(i) * 100.0f / uv3;
    printFmt(m, "(/,1X,'LONGSHORE TRANSPORT FOR LAST TIME STEP *100 (YARDS3/SEC)',/,(10F7.2))",
             {a.ROWF.span(1, nw)});
  }
}

// The final, seawardmost and landwardmost shoreline and the offshore contour, from the baseline.
void shorelineTables(Model& m) {
  Files& io = m.io;
  RPTACC& a = m.acc;
  const int n = m.grid.N;
  const bool feet = m.cfg.UNITF < 0.5f;
  const float unitf = m.cfg.UNITF;
  io.list(IUPRT, {});
  io.list(IUPRT, {feet ? " CALCULATED FINAL SHORELINE POSITION (FT)" : " CALCULATED FINAL SHORELINE POSITION (M)"});
  for (int i = 1; i <= n; ++i)
    a.ROWD(i) = (static_cast<double>(m.sh.YR(i)) + m.sh.Y(i)) / unitf;
  printFmt(m, L3, {a.ROWD.span(1, n)});
  io.list(IUPRT, {});
  io.list(IUPRT, {feet ? " CALCULATED SEAWARDMOST SHORELINE POSITION (FT)"
                       : " CALCULATED SEAWARDMOST SHORELINE POSITION (M)"});
  for (int i = 1; i <= n; ++i) a.ROWF(i) = (a.YMAX(i) + m.sh.YR(i)) / unitf;
  printFmt(m, L3, {a.ROWF.span(1, n)});
  io.list(IUPRT, {});
  io.list(IUPRT, {feet ? " CALCULATED LANDWARDMOST SHORELINE POSITION (FT)"
                       : " CALCULATED LANDWARDMOST SHORELINE POSITION (M)"});
  for (int i = 1; i <= n; ++i) a.ROWF(i) = (a.YMIN(i) + m.sh.YR(i)) / unitf;
  printFmt(m, L3, {a.ROWF.span(1, n)});
  io.list(IUPRT, {});
  io.list(IUPRT, {" CALCULATED REPRESENTATIVE OFFSHORE CONTOUR", feet ? " POSITION (FT)" : " POSITION (M)"});
  for (int i = 1; i <= n; ++i)
    a.ROWF(i) = (m.sh.YOFF(i) + m.sh.YR(i)) / unitf;
  printFmt(m, L3, {a.ROWF.span(1, n)});
}

// The breakwater transmission statistics when the coefficient is computed (mean zero when
// nothing was evaluated).
void transmissionStatistics(Model& m) {
  if (m.scfg.IKTMET != 1) return;
  Files& io = m.io;
  RPTACC& a = m.acc;
  const int ndb = m.scfg.NDB;
  for (int k = 1; k <= ndb; ++k)
    a.KTAVG(k) = a.NKTEV > 0 ? a.KTSUM(k) / static_cast<float>(a.NKTEV) : 0.0f;
  io.list(IUPRT, {});
  io.list(IUPRT, {" DETACHED BREAKWATER KT STATISTICS: "});
  io.list(IUPRT, {" AVG KT VALUE(S)  = ", a.KTAVG.span(1, ndb)});
  io.list(IUPRT, {" MAX KT VALUE(S)  = ", a.KTMAX.span(1, ndb)});
  io.list(IUPRT, {" MIN KT VALUE(S)  = ", a.KTMIN.span(1, ndb)});
  io.list(IUPRT, {});
}

// The count of wave directions beyond 90 degrees, on the console and in the print-out.
void waveDirectionWarning(Model& m) {
  if (m.wav.NANG90 <= 0) return;
  Files& io = m.io;
  io.list(CONSOLE, {"WARNING: Wave Angle is greater than 90 deg         or less than -90 deg."});
  io.list(CONSOLE, {"Number of Occurrences : ", m.wav.NANG90});
  io.list(IUPRT, {"WARNING: Wave Angle is greater than 90 deg   or less than -90 deg."});
  io.list(IUPRT, {"Number of Occurrences : ", m.wav.NANG90});
}

// The volume change since the start, from the final shoreline, per cell and per unit length.
void volumeChangeTables(Model& m) {
  Files& io = m.io;
  RPTACC& a = m.acc;
  const int n = m.grid.N;
  const bool feet = m.cfg.UNITF < 0.5f;
  const float unitf = m.cfg.UNITF;
  const float uv3 = m.cfg.UNITV * m.cfg.UNITV * m.cfg.UNITV;
  a.DVCELL.fill(0.0f);
  a.DVLEN.fill(0.0f);
  volumeChange(m);
  io.list(IUPRT, {});
  io.list(IUPRT, {feet ? " CALCULATED VOLUME CHANGE (CY PER GRID CELL) " : " CALCULATED VOLUME CHANGE (M3 PER GRID CELL) "});
  for (int i = 1; i <= n; ++i) a.ROWF(i) = a.DVCELL(i) / uv3;  // DVCELL / UNITV**3
  printFmt(m, L3, {a.ROWF.span(1, n)});
  io.list(IUPRT, {});
  io.list(IUPRT, {feet ? " CALCULATED VOLUME CHANGE (CY PER LINEAR FT) " : " CALCULATED VOLUME CHANGE (M3 PER LINEAR M) "});
  for (int i = 1; i <= n; ++i) a.ROWF(i) = a.DVLEN(i) * unitf / uv3;  // DVLEN UNITF / UNITV**3
  printFmt(m, L3, {a.ROWF.span(1, n)});
}

}  // namespace

void BRKTAB(Model& m) {
  Files& io = m.io;
  RPTACC& a = m.acc;
  const int nw = m.grid.N + 1;
  const float c = static_cast<float>(m.rl.NTS);
  // means over the planned number of steps; a count of zero gives zero means
  for (int i = 1; i <= nw; ++i) {
    if (c > 0.0f) {
      a.HBSUM(i) = a.HBSUM(i) / c;
      a.ABSUM(i) = a.ABSUM(i) * 180.0f / m.pc.PI / c;  // degrees
      a.QBSUM(i) = a.QBSUM(i) / c;
    } else {
      a.HBSUM(i) = 0.0f;
      a.ABSUM(i) = 0.0f;
      a.QBSUM(i) = 0.0f;
    }
  }
  io.list(IUPRT, {});
  io.list(IUPRT, {});
  io.list(IUPRT, {" ********************"});
  io.list(IUPRT, {" OUTPUT OF UNDIFFRACTED BREAKING WAVE STATISITCS"});
  io.list(IUPRT, {" N.B. THESE VALUES ARE NOT SMOOTHED!"});
  const bool feet = m.cfg.UNITF < 0.5f;
  io.list(IUPRT, {feet ? " AVERAGE UNDIFFRACTED BREAKING WAVE HEIGHTS (FT)."
                       : " AVERAGE UNDIFFRACTED BREAKING WAVE HEIGHTS (M)."});
  printFmt(m, "(10F7.2)", {a.HBSUM.span(1, nw)});
  io.list(IUPRT, {});
  io.list(IUPRT, {" AVERAGE UNDIFFRACTED BREAKING WAVE ANGLE TO SHORELINE (DEG)"});
  printFmt(m, "(10F7.2)", {a.ABSUM.span(1, nw)});
  io.list(IUPRT, {});
  if (feet) {
    io.list(IUPRT, {" AVERAGE LONGSHORE TRANSPORT RATE BASED ON UNDIFFRACTED WAVES *100 (YARDS3/SEC)"});
    const float uv3 = m.cfg.UNITV * m.cfg.UNITV * m.cfg.UNITV;
    for (int i = 1; i <= nw; ++i) a.ROWF(i) = a.QBSUM(i) * 100.0f / uv3;
  } else {
    io.list(IUPRT, {" AVERAGE LONGSHORE TRANSPORT RATE BASED ON UNDIFFRACTED WAVES *100 (M3/SEC)"});
    for (int i = 1; i <= nw; ++i) a.ROWF(i) = a.QBSUM(i) * 100.0f;
  }
  printFmt(m, "(10F7.2)", {a.ROWF.span(1, nw)});
  io.list(IUPRT, {});
}

void FINOUT(Model& m) {
  meanAnnualTransports(m);
  meanAnnualBlocks(m);
  closingRows(m);
  lastStepWave(m);
  BRKSTAT(m);  // one more accumulation of the breaking statistics, their table when ITS = NTS
  lastStepTransport(m);
  shorelineTables(m);
  transmissionStatistics(m);
  waveDirectionWarning(m);
  volumeChangeTables(m);
}

}  // namespace tv
