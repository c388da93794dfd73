// Stability check of the explicit shoreline scheme on every step with wave action, and the
// adaptive time step: DT is halved (down to the floor DTMIN) while the stability parameter
// exceeds STABMIN, and doubled (up to DTMAX) after NSTABDTMIN consecutive stable steps when the
// doubled step is still stable. Every quantity that depends on DT is then derived again.
#include "driver/stability.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "driver/timeloop.h"
#include "driver/wavepass.h"
#include "physics/stabpar.h"

namespace tv {

namespace {

// Largest stability parameter of a stable explicit step.
constexpr float STABLIMIT = 0.5f;

constexpr std::string_view kStars63 = "***************************************************************";
constexpr std::string_view kDash63 = "---------------------------------------------------------------";
constexpr std::string_view kBlank63 = "                                                               ";
constexpr std::string_view kBlank44 = "                                            ";
constexpr std::string_view kBlank40 = "                                        ";

// NINT of a single-precision quotient: nearest integer, halves away from zero.
int nint(float x) {
  if (!(x == x)) return 0;
  if (x >= 2.0e9f) return std::numeric_limits<int>::max();
  if (x <= -2.0e9f) return std::numeric_limits<int>::min();
  return static_cast<int>(std::lround(x));
}

// Steps per record of an interval: at least 1, so that every multiple-of test keeps working
// however far DT has grown.
int stepsPer(float interval, float dt) { return std::max(1, nint(interval / dt)); }

int eventDate(const Model& m) {
  const int k = m.clk.IWEVT;
  if (k < 1 || k > m.wav.NWREC || k > m.wav.IWDATE.size()) return 0;
  return m.wav.IWDATE(k);
}

std::int16_t eventTime(const Model& m) {
  const int k = m.clk.IWEVT;
  if (k < 1 || k > m.wav.NWREC || k > m.wav.IWTIME.size()) return 0;
  return m.wav.IWTIME(k);
}

float stabNow(Model& m) {
  float rs1 = 0.0f, rs2 = 0.0f;
  STABPAR(m, rs1, rs2);
  m.clk.RS1 = rs1;
  m.clk.RS2 = rs2;
  return rs1 + rs2;
}

void newDtLines(Model& m, int unit, float s) {
  m.io.list(unit, {kBlank40, "          ..................................NEW DT = ", m.cfg.DT, " ",
                   "          .................NEW STABILITY PARAMETER = ", s, kStars63, kBlank63});
}

void reductionBanner(Model& m, int unit, float s) {
  m.io.list(unit, {kBlank44, kStars63, " WARNING: Solution is unstable.......................          ",
                   "          Current simulation STABILITY PARAMETER is: ", s,
                   "          Current simulation date is:                ", m.clk.INXDATE,
                   "          Current wave event date is:           ", eventDate(m),
                   "          Current wave event hour is:            ", eventTime(m),
                   "          Current wave Height (HZ)is:            ", m.wav.HZ,
                   "          Current wave Period (T)is:             ", m.wav.T,
                   "          Current wave Direction(zzdeg) is:      ", m.wav.ZZREL,
                   " ACTION:  Commence adaptive time-step (DT) reduction!!!        ", kDash63});
}

void increaseNotice(Model& m, int unit, float s) {
  m.io.list(unit, {kBlank40, kStars63, " NOTICE: Computational efficiency can be improved...           ", kDash63,
                   " ACTION:  Commence adaptive time-step (DT) increase!!!         ",
                   "          Current simulation date is:                ", m.clk.INXDATE,
                   "          ..................................NEW DT = ", m.cfg.DT, " ",
                   "          .................NEW STABILITY PARAMETER = ", s, kStars63, kBlank63});
}

// A reduction that gives the run more steps than the start-up allows (a DTMIN so small that the
// run could not end) stops the run, on the console and in the print-out.
[[noreturn]] void stepLimitStop(Model& m) {
  const char* first = " ERROR. TOO MANY TIME STEPS IN THE RUN.";
  for (int unit : {CONSOLE, IUPRT}) {
    m.io.list(unit, {first});
    m.io.list(unit, {" AFTER THE TIME STEP WAS REDUCED TO", m.cfg.DT, " AT DATE", m.clk.INXDATE});
    m.io.list(unit, {" PLEASE RAISE \"DTMIN\" IN YOUR .cfg FILE."});
  }
  ERRSTOP(m.io, first);
}

// A step whose parameter stays above the limit after the adaptive step had its say is counted
// for the summary at the end of the run.
void noteUnstable(Model& m, float s) {
  LOOPWK& w = m.lw;
  if (!(s > STABLIMIT)) return;
  w.NUNSTAB += 1;
  if (w.NUNSTAB == 1 || s > w.SUNSTAB) {
    w.SUNSTAB = s;
    w.IDUNSTAB = m.clk.INXDATE;
  }
}

}  // namespace

void DTREDERIVE(Model& m, float dtOld) {
  RUNCFG& cfg = m.cfg;
  RUNLEN& rl = m.rl;
  SIMCLK& c = m.clk;
  const float dt = cfg.DT;
  const float stepdayOld = rl.STEPDAY;

  // Fill advances and the stable-step count keep their meaning in days.
  for (int k = 1; k <= MAXBF; ++k) m.ev.YADD(k) = m.ev.YADD(k) * stepdayOld;
  cfg.NSTABDTMIN = cfg.NSTABDTMIN / stepdayOld;
  rl.STEPDAY = 24.0f / dt;
  for (int k = 1; k <= MAXBF; ++k) m.ev.YADD(k) = m.ev.YADD(k) / rl.STEPDAY;
  cfg.NSTABDTMIN = cfg.NSTABDTMIN * rl.STEPDAY;

  // The calendar advance of this step is replaced by one of the new length, and so are the
  // elapsed hours, so that the renumbered steps cover the configured duration.
  CALSHIFT(m, stepSeconds(dt) - stepSeconds(dtOld));
  c.DTDAY = 1.0f / rl.STEPDAY;
  m.lw.HRSRUN += static_cast<double>(dt) - static_cast<double>(dtOld);
  c.THOURS = static_cast<float>(m.lw.HRSRUN);

  // Number of steps of the run: NDAYS days, or the configured steps of the starting DT.
  const LOOPWK& w = m.lw;
  float runSteps;  // the run's duration in steps of the new DT, unrounded
  if (w.RUNSTEPS > 0) {
    runSteps = static_cast<float>(w.RUNSTEPS) * w.DTSTART / dt;
  } else {
    runSteps = static_cast<float>(rl.NDAYS) * rl.STEPDAY;
  }
  if (!(runSteps < 2.0e9f)) stepLimitStop(m);
  rl.NTS = nint(runSteps);

  // The step is renumbered at once from the hours covered, so that the end test and the
  // save-step and last-step tests of this step see its place in the run of the new DT: the
  // nearest integer of the elapsed hours over the new DT, a half going to the lower number (a
  // doubling on a step off the grid of the new DT then ends the run half a step after its
  // duration, never before it); a number past the last step is the last step. A reduction that
  // finds DT at its floor keeps the number, which already counts steps of that DT.
  if (dt != dtOld) {
    double steps = m.lw.HRSRUN / static_cast<double>(dt);
    if (!(steps < 2.0e9)) steps = 2.0e9;
    c.ITS = std::max(1, static_cast<int>(std::ceil(steps - 0.5)));
  }
  if (rl.NTS >= 1 && c.ITS > rl.NTS) c.ITS = rl.NTS;

  // DTV = 3600 DT / UNITV**3
  const float uv = cfg.UNITV;
  c.DTV = 3600.0f * dt / (uv * uv * uv);

  c.NSAVE = stepsPer(cfg.DTSAVE, dt);
  c.NWSTEP = stepsPer(m.wav.DTWAVE, dt);
  m.wl.NDTWL = stepsPer(m.wl.DTWL, dt);
  m.tc.NDTTIDE = stepsPer(m.tc.DTTIDE, dt);

  // The wave of this step is held until the next wave record.
  if (c.NWSTEP != 1) HOLDWAVE(m);

  // Boundary movements per step of a moving-shoreline boundary.
  BOUNDCFG& bc = m.bc;
  auto perStep = [&](float mov, int per, float current) {
    const float total = mov * cfg.UNITF;
    switch (per) {
      case 1: return runSteps > 0.0f ? total / runSteps : 0.0f;
      case 2: return total / rl.STEPDAY;
      case 3: return total;
      default: return current;
    }
  };
  if (bc.LBCTYPE == 3) bc.YMOVL = perStep(bc.LMOVY, bc.LMOVPER, bc.YMOVL);
  if (bc.RBCTYPE == 3) bc.YMOVR = perStep(bc.RMOVY, bc.RMOVPER, bc.YMOVR);

  c.LDTCHG = true;
}

void STABCHK(Model& m) {
  RUNCFG& cfg = m.cfg;
  SIMCLK& c = m.clk;
  float s = stabNow(m);

  // A stability parameter that overflows (coefficients or waves far out of range) leaves no
  // step that could be stable: end the run rather than report an infinite parameter.
  if (!std::isfinite(s)) {
    const char* first = " ERROR. STABILITY PARAMETER NO LONGER A FINITE NUMBER.";
    for (int unit : {CONSOLE, IUPRT}) {
      m.io.list(unit, {first});
      m.io.list(unit, {" AT DATE", c.INXDATE});
      m.io.list(unit, {" PLEASE CORRECT THE INPUT VALUES IN YOUR .cfg FILE."});
    }
    ERRSTOP(m.io, first);
  }

  // The warning of an unstable step, on the console and in the print-out: every time with
  // PRWARN: T, the first time only with PRWARN: F.
  if (s > STABLIMIT && (cfg.IPRWARN == 1 || c.IWARN1)) {
    m.io.list(CONSOLE, {"WARNING!  Solution is unstable."});
    m.io.list(CONSOLE, {"Check printable output file for details."});
    m.io.list(IUPRT, {" WARNING!  CALCULATION SCHEME UNSTABLE."});
    m.io.list(IUPRT, {" STABILITY PARAMETER =", s});
    m.io.list(IUPRT, {" PLEASE CONSULT YOUR MANUAL."});
    m.io.list(IUPRT, {"date is", c.IDATE, " wave date is", eventDate(m), "hours is", eventTime(m)});
    m.io.list(IUPRT, {"hz is", m.wav.HZ, "zzdeg is", m.wav.ZZLAST, "t is", m.wav.T});
    c.IWARN1 = false;
  }
  if (cfg.DTADAPT != 1) return noteUnstable(m, s);

  c.LDTCHG = false;
  if (s > cfg.STABMIN) {
    // Reduction: halve DT until the step is stable or DT stands at its floor DTMIN (compared
    // in single precision, the precision DT is held in).
    const double dtmin = cfg.DTMIN > 0.0 ? cfg.DTMIN : 0.0001;
    const float floorDt = static_cast<float>(dtmin);
    const float dtOld = cfg.DT;
    // A step held at the floor writes the banner once per stretch of such steps (the first
    // stretch only with PRWARN: F), so that no setting writes it on every step.
    const bool held = cfg.DT <= floorDt;
    const bool banner = !held || (!m.lw.FLOORHELD && (cfg.IPRWARN == 1 || !m.lw.FLOORNOTED));
    if (held) {
      m.lw.FLOORHELD = true;
      m.lw.FLOORNOTED = m.lw.FLOORNOTED || banner;
    }
    if (banner) {
      reductionBanner(m, CONSOLE, s);
      reductionBanner(m, IUPRT, s);
    }
    for (;;) {
      if (cfg.DT <= floorDt) break;  // at the floor already: the step runs with DTMIN
      float nd = static_cast<float>(std::max(dtmin, 0.5 * static_cast<double>(cfg.DT)));
      if (nd > cfg.DT) nd = cfg.DT;
      cfg.DT = nd;
      s = stabNow(m);
      if (s <= cfg.STABMIN || cfg.DT <= floorDt) break;
    }
    m.lw.S = s;
    if (banner) {
      newDtLines(m, CONSOLE, s);
      newDtLines(m, IUPRT, s);
    }
    // Every reduction re-derives, also one that finds DT at its floor already.
    DTREDERIVE(m, dtOld);
    return noteUnstable(m, s);
  }

  cfg.NSTABOK = (s <= cfg.STABMAX) ? cfg.NSTABOK + 1 : 0;
  if (cfg.DTMAX > cfg.DT && static_cast<float>(cfg.NSTABOK) > cfg.NSTABDTMIN) {
    const float dtOld = cfg.DT;
    const float rs1 = c.RS1, rs2 = c.RS2;
    cfg.DT = std::min(cfg.DTMAX, 2.0f * cfg.DT);
    const float st = stabNow(m);
    if (st > cfg.STABMIN) {
      cfg.DT = dtOld;  // the doubled step would be unstable: keep DT, without a message
      c.RS1 = rs1;
      c.RS2 = rs2;
    } else {
      s = st;
      increaseNotice(m, CONSOLE, s);
      increaseNotice(m, IUPRT, s);
      DTREDERIVE(m, dtOld);
      m.lw.FLOORHELD = false;  // off the floor: a later stretch there has its banner again
    }
    cfg.NSTABOK = 0;
  }
  m.lw.S = s;
  noteUnstable(m, s);
}

void unstableSummary(Model& m) {
  const LOOPWK& w = m.lw;
  if (w.NUNSTAB == 0) return;
  for (int unit : {CONSOLE, IUPRT}) {
    m.io.list(unit, {" WARNING! THE EXPLICIT SCHEME WAS UNSTABLE IN", w.NUNSTAB, " TIME STEPS."});
    m.io.list(unit, {" LARGEST STABILITY PARAMETER =", w.SUNSTAB, " AT DATE", w.IDUNSTAB});
    m.io.list(unit, {" THE RESULTS ARE NOT TO BE TRUSTED."});
    if (m.cfg.DTADAPT == 1)
      m.io.list(unit, {" PLEASE USE A SMALLER DT OR DTMIN IN YOUR .cfg FILE."});
    else
      m.io.list(unit, {" PLEASE USE A SMALLER DT OR DTADAPT: 1 IN YOUR .cfg FILE."});
  }
}

}  // namespace tv
