// The main program: initial values, the command line, the order of the start-up steps from the
// input set-up to "Time Simulation begins ...", the tests of the error flag IERR, the time loop
// and the end sequence shared by the normal end and the error stop.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "driver/banner.h"
#include "driver/endtables.h"
#include "driver/interrupt.h"
#include "driver/klem.h"
#include "driver/outcheck.h"
#include "driver/prepare.h"
#include "driver/resultfiles.h"
#include "driver/runend.h"
#include "driver/shorein.h"
#include "driver/shorenotes.h"
#include "driver/stability.h"
#include "driver/startchk.h"
#include "driver/startup.h"
#include "driver/timeloop.h"
#include "driver/torvale.h"
#include "driver/wavereach.h"
#include "input/chkinp.h"
#include "input/series.h"
#include "input/wavin.h"

namespace tv {

namespace {

constexpr int CFGNAMELEN = 256;

// True when a file (not a directory) of that name exists.
bool fileExists(const std::string& name) {
  if (name.empty()) return false;
  std::error_code ec;
  const auto st = std::filesystem::status(name, ec);
  if (ec) return false;
  return std::filesystem::exists(st) && !std::filesystem::is_directory(st);
}

// A test point of the error flag: true when the run must take the error stop.
bool errorSet(const Model& m) { return m.IERR == 1; }

// The time loop. An I/O failure inside it is written to the print-out as well, followed by the
// end-of-run output up to the step it ended, before the failure ends the run; when the
// print-out itself cannot take them, the failure alone ends it.
void loopOrFailure(Model& m) {
  try {
    TIMELOOP(m);
  } catch (const IoFailure& e) {
    try {
      m.io.list(IUPRT, {std::string(" ") + e.what()});
      m.io.list(IUPRT, {" EXECUTION STOPPED DURING TIME STEP", m.clk.ITS});
      RUNENDSEQ(m, false);
    } catch (const IoFailure&) {
    } catch (const RunStop&) {
    }
    throw;
  }
}

// The answers to --help and --version, after the console title: true when the argument asked
// for one (the program then ends with exit status 0).
bool commandLineAnswer(Model& m, std::string_view arg) {
  if (arg == "--version") {
    m.io.list(CONSOLE, {"Torvale Version 1.1 release 7, DEC 2018"});
    return true;
  }
  if (arg != "--help") return false;
  for (const char* line : {"Usage: torvale CONFIGURATION-FILE", "       torvale --help | --version", "",
                           "Runs the shoreline model on the configuration file (keyword: value lines);",
                           "the print-out and the result files are written where its PRFILE line names.",
                           "The last console line of a run is \"Model run completed\" (exit status 0, or 4",
                           "when some steps were unstable) or \"Model run stopped: \" and why (exit status",
                           "1 for a stop, 2 for an input or output failure, 3 for an internal error)."})
    if (*line == '\0') m.io.list(CONSOLE, {});
    else m.io.list(CONSOLE, {line});
  return true;
}

}  // namespace

void INITVAL(Model& m) {
  m.pc.GRAV = 9.806f;
  m.pc.PI = 3.141593f;
  const float dispc[10] = {0.0f,     0.66667f, 0.35555f, 0.16084f, 0.06320f,
                           0.02174f, 0.00654f, 0.00171f, 0.00039f, 0.00011f};
  for (int k = 1; k <= 9; ++k) m.pc.DISPC[k] = dispc[k];
  const float mondays[13] = {0.0f,  31.0f, 28.0f, 31.0f, 30.0f, 31.0f, 30.0f,
                             31.0f, 31.0f, 30.0f, 31.0f, 30.0f, 31.0f};
  for (int k = 1; k <= 12; ++k) m.pc.MONDAYS[k] = mondays[k];
  m.sst.SLIM.fill(99999.0);
  m.sst.YSW.fill(0.0);
  m.acc.KPR = 1;
  m.clk.IWARN1 = true;
  m.IERR = 0;
  m.clk.ITS = 0;
  m.clk.THOURS = 0.0f;
  m.clk.NYEARS = 0;
  m.clk.IWEVT = 0;
  m.clk.LDTCHG = false;
  m.cfg.NSTABOK = 0;
  m.acc.NKTEV = 0;
  m.wav.IWARNST = 0;
  m.wav.NANG90 = 0;
  m.ds.NODIFF = 0;
}

void RUNENDSEQ(Model& m, bool completed) {
  FINOUT(m);
  // Budget report when budget cells or flux arrows are configured.
  if (m.klem.NVKLEM > 0 || m.klem.NQKLEM > 0) KLEMOUT(m);
  if (completed) unstableSummary(m);
  ENDRUN(m, completed);
}

void RUNERRSTOP(Model& m) {
  m.io.list(IUPRT, {" EXECUTION STOPPED DURING TIME STEP", m.clk.ITS});
  // A stop before the result files are open skips their closing rows (FINOUT tests RESOPEN).
  RUNENDSEQ(m, false);
  // The end-of-run output is complete; the run still ended early.
  const int sig = interruptSignal();
  if (sig != 0) STOPRUN("interrupted by signal " + std::to_string(sig));
  if (m.clk.ITS == 0) STOPRUN("an error at start-up (see the print-out)");
  STOPRUN("an error in time step " + std::to_string(m.clk.ITS) + " (see the print-out)");
}

bool STARTRUN(int argc, char** argv, Model& m) {
  // Initial values.
  INITVAL(m);

  // Console title.
  const std::string contitle = padTo("Torvale Model Execution", 80);
  m.io.list(CONSOLE, {contitle});

  // Command line: --help and --version answer and end the program; otherwise exactly one
  // argument, naming a file that exists.
  if (argc == 2 && argv != nullptr && argv[1] != nullptr && commandLineAnswer(m, argv[1])) return false;
  if (argc != 2) {
    m.io.list(CONSOLE, {"Please include a valid Torvale configuration ", "file on the command line."});
    STOPRUN("no configuration file on the command line");
  }
  std::string arg = (argv != nullptr && argv[1] != nullptr) ? std::string(argv[1]) : std::string();
  if (arg.size() > CFGNAMELEN) arg.resize(CFGNAMELEN);
  const std::string cfgfile = padTo(arg, CFGNAMELEN);
  m.iof.CFGFILE = cfgfile;
  if (!fileExists(trimRight(cfgfile))) {
    m.io.fmt(CONSOLE, "(' --> Cannot find the input file= ',A)", {trimRight(cfgfile)});
    STOPRUN("configuration file not found");
  }

  // Input set-up. Until the time loop, a stop copies its console lines into the print-out.
  m.io.keepConsoleFor(IUPRT);
  if (CHKINP(m, cfgfile) != 1) STOPRUN("the configuration error above");
  checkOutputs(m);  // before the first output file is opened

  // Cell spacing, cell walls, shorelines, regional orientation.
  if (m.grid.DX(1) == -1.0f) DXIN(m);
  XCELLPOS(m);
  SHOIN(m);
  REGANG(m);
  STRUCTNOTE(m);

  // Water levels, read only when breakwater transmission is computed by a method; without
  // them the level in use is that of record IWLREC - 1 = 1, which stays 0.
  if (m.scfg.IKTMET == 1) {
    if (WLIN(m) == 0) STOPRUN("the water level error above");
  } else {
    m.wl.IWLREC = 2;
  }
  if (errorSet(m)) RUNERRSTOP(m);  // test point 1

  // Tidal currents, then the check of the number of tidal-current points against N+1.
  if (m.tc.ITIDE == 1) {
    if (TCIN(m) == 0) STOPRUN("the tidal current error above");
    TIDEPTCHK(m);
  }
  if (errorSet(m)) RUNERRSTOP(m);  // test point 2

  // Breakwater cross-sections, wave pre-scan, station depths and the stations around
  // every wall, breakwater depths.
  if (m.scfg.NDB > 0 && m.scfg.IKTMET == 1) DBAREA(m);
  WAVDT(m);
  WAVPAIRS(m);
  for (int i = 1; i <= m.wav.WMDEP.size(); ++i) m.wav.WMDEP(i) = m.wav.WMDEP(i) * m.cfg.UNITF;
  DBDEPTH(m);
  m.acc.PERSTART = m.rl.IDATE0;

  if (errorSet(m)) RUNERRSTOP(m);  // test point 3

  // Banner and echo, relative structure positions (the result files are opened after the
  // start-up checks).
  BANNER(m);
  INECHO(m);
  RELSTR(m);

  // Boundaries, structures, shoreline, seawalls, profile parameter, diffraction sources.
  BCPREP(m);

  // Initial shoreline print, ALPHA1 and NODIFF, result-row layouts, wave-event counter.
  m.clk.IS0 = 1;
  INIPRT(m);
  ALPHANODIFF(m);
  buildRowFormats(m);
  IWEVTSTART(m);

  // Time-step checks with the fills, bypassing operations, first structure states.
  TSCHK(m);
  WAVEREACH(m);
  BYPCHK(m);
  STINIT(m);

  // Into the loop.
  m.io.list(CONSOLE, {"Time Simulation begins ..."});
  m.clk.IWV = 1;

  if (interruptStop(m) || errorSet(m)) RUNERRSTOP(m);  // test point 4

  // Every start-up check has passed: the result and inlet files are created or emptied now.
  openOutputs(m);
  m.io.stopKeepingConsole();
  m.clk.ITS = 0;
  return true;
}

void runMain(int argc, char** argv, Model& m) {
  if (!STARTRUN(argc, argv, m)) return;  // the command line was answered
  loopOrFailure(m);
  if (errorSet(m)) return RUNERRSTOP(m);
  RUNENDSEQ(m, true);
}

}  // namespace tv
