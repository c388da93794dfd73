// Per-unit benchmarks of the passes of a step, on the 4000-cell benchmark beach: each set-up is
// run for one day (its state is that of the last step) and one pass is then timed on that state
// over and over. A pass that moves the shoreline or the transport starts every repetition from
// the state the run left (restored outside the timed part).
//
//   torvale_units [--benchmark_filter=REGEX] [any other Google Benchmark option]
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "benchcases.h"
#include "common/model.h"
#include "common/wavtrn.h"
#include "driver/breakpass.h"
#include "driver/diffpass.h"
#include "driver/resultfiles.h"
#include "driver/torvale.h"
#include "physics/dblee.h"
#include "physics/kdgoda.h"
#include "physics/qstep.h"
#include "physics/smooth.h"

namespace {

namespace fs = std::filesystem;

fs::path workDir() {
  static const fs::path d = fs::temp_directory_path() / ("torvale-units-" + std::to_string(::getpid()));
  return d;
}

// The set-ups: the plain beach, the structure case, and the beaches with 200 diffracting groins
// and with 10 and 100 detached breakwaters, each for one day.
enum Setup { kPlain, kStruct, kGroins200, kBreakwaters10, kBreakwaters100 };
const char* setupName(Setup s) {
  switch (s) {
    case kPlain: return "plain";
    case kStruct: return "struct";
    case kGroins200: return "groins200";
    case kBreakwaters10: return "breakwaters10";
    case kBreakwaters100: return "breakwaters100";
  }
  return "";
}

// The model at the end of a one-day run of the set-up (made once, kept for every benchmark).
tv::Model& model(Setup s) {
  static std::map<Setup, std::unique_ptr<tv::Model>> models;
  static std::string console;
  auto& mp = models[s];
  if (mp) return *mp;
  const fs::path dir = workDir() / setupName(s);
  std::string cfg;
  if (s == kPlain || s == kStruct) {
    tvbench::writeBenchCases(dir.string());
    cfg = s == kPlain ? "startup.tor" : "struct-startup.tor";
  } else {
    cfg = tvbench::writeManyCase(dir.string(), s == kGroins200 ? "groins" : "breakwaters",
                                 s == kGroins200 ? 200 : s == kBreakwaters10 ? 10 : 100, "20010102");
  }
  const fs::path cwd0 = fs::current_path();
  fs::current_path(dir);
  mp = std::make_unique<tv::Model>();
  tv::Model& m = *mp;
  m.io.discardOutputs();
  console.clear();
  m.io.captureConsole(&console);
  std::string prog = "torvale";
  char* argv[] = {prog.data(), cfg.data(), nullptr};
  const int rc = tv::runProgram(2, argv, m);
  fs::current_path(cwd0);
  if (rc != tv::EXIT_COMPLETED && rc != tv::EXIT_UNSTABLE) {
    std::fprintf(stderr, "torvale_units: the %s set-up ended with status %d\n%s", setupName(s), rc, console.c_str());
    std::exit(1);
  }
  // The state of the last step, timed as a step before it (the last one also prints the
  // diffracted waves and the tables).
  m.clk.ITS = m.rl.NTS - 1;
  return m;
}

// What QSTEP and DBLEE change, to start each repetition from the same state.
struct Moved {
  tv::Arr<double> Y;
  tv::Arr<float> QNET;
  tv::INLETS inl;
  explicit Moved(const tv::Model& m) : Y(m.sh.Y), QNET(m.tr.QNET), inl(m.inl) {}
  void restore(tv::Model& m) const {
    m.sh.Y = Y;
    m.tr.QNET = QNET;
    m.inl = inl;
  }
};

void perWall(benchmark::State& st, const tv::Model& m) {
  st.SetItemsProcessed(st.iterations() * (m.grid.N + 1));
}

// A pass that changes none of its own inputs, run on the set-up's state over and over; items
// are walls.
template <class Pass>
void timePass(benchmark::State& st, Setup s, Pass pass) {
  tv::Model& m = model(s);
  for (auto _ : st) {
    pass(m);
    benchmark::ClobberMemory();
  }
  perWall(st, m);
}

// The reference wave and the undiffracted breaking wave at every wall.
void Breaking(benchmark::State& st, Setup s) {
  timePass(st, s, [](tv::Model& m) {
    tv::BRKDIRWK& bd = m.lw.BRKD;
    tv::REFWAVE(m);
    tv::BRKDIR(m.pc, m.wp.KRF, m.wav.HRF, m.wav.TRF, m.wav.ZRF, m.lw.CNRF, m.wb.KB, m.wb.HB, m.wb.THB, m.wb.CGB,
               m.sh.THS, m.cfg.GAMMA, 1, m.grid.N + 1, tv::BRKSCRATCH{bd.THETA, bd.SINE, bd.SPEED, bd.ALPHA});
  });
}

// One KDGODA call pair per active compartment (left source, then right source), each on the
// compartment's fresh working wave over the walls the pair visits, as the diffraction pass
// calls them; items are call pairs.
void KdgodaPairs(benchmark::State& st, Setup s) {
  tv::Model& m = model(s);
  const tv::DIFFSRC& ds = m.ds;
  int pairs = 0;
  if (ds.NODIFF == 0) tv::TIPPASS(m);
  for (auto _ : st) {
    pairs = 0;
    tv::TIPWAVE tw{m.wp.OMEGA2G, 0.0f, 0.0f, 0.0f};
    for (int i = 1; i <= m.grid.N + 1; ++i) m.kdw.JGDONE(i) = 0;
    tv::kdList(m);
    for (int p = 1; p <= ds.NCOMP && ds.NODIFF == 0; ++p) {
      const int slot = ds.LCOMP(p);
      if (m.scfg.KT(slot) <= 0.01f || ds.SRCOFF(slot) == 1) continue;
      ++pairs;
      tv::KDARGS a1 = tv::kdSideArgs(m, slot, 1, tw);
      int lo = 1, hi = m.grid.N + 1, ulo = 1, uhi = m.grid.N + 1;
      tv::compartmentWalls(m, slot, lo, hi);
      tv::kdCompartmentReach(m, a1, ulo, uhi);
      tv::compartmentStart(m, std::max(lo, ulo), std::min(hi, uhi));
      a1.ULO = ulo;
      a1.UHI = uhi;
      tv::KDGODA(m, a1);
      tv::KDARGS a2 = tv::kdSideArgs(m, slot, 2, tw);
      a2.S1 = a1.S1;
      a2.ULO = ulo;
      a2.UHI = uhi;
      tv::KDGODA(m, a2);
    }
    tv::kdUnlist(m);
    benchmark::DoNotOptimize(m.dw.HBD.data());
  }
  st.SetItemsProcessed(st.iterations() * pairs);
  st.counters["pairs"] = pairs;
}

// The whole diffraction and transmission pass (compartments, combination, smoothing,
// transmission).
void DiffPass(benchmark::State& st, Setup s) {
  timePass(st, s, [](tv::Model& m) { tv::DIFFPASS(m); });
}

// The transport and shoreline step.
void Qstep(benchmark::State& st, Setup s) {
  tv::Model& m = model(s);
  const Moved start(m);
  for (auto _ : st) {
    int is0 = m.clk.IS0;
    tv::QSTEP(m, is0, m.bc.LMOVE, m.bc.RMOVE);
    benchmark::DoNotOptimize(m.sh.Y.data());
    st.PauseTiming();
    start.restore(m);
    st.ResumeTiming();
  }
  perWall(st, m);
}

// The lee updates of the breakwaters, on the transport and shoreline of a step.
void Dblee(benchmark::State& st, Setup s) {
  tv::Model& m = model(s);
  const Moved start(m);
  int is0 = m.clk.IS0;
  tv::QSTEP(m, is0, m.bc.LMOVE, m.bc.RMOVE);
  const Moved after(m);
  const tv::STRUCTST& sst = m.sst;
  const int ndb = m.scfg.NDB;
  int runs = 0;
  for (auto _ : st) {
    // One call per run of adjoining lees, as the transport step makes them.
    runs = 0;
    for (int kb = 1; kb <= ndb; ++kb, ++runs) {
      const int i1 = sst.DBSEG(1, kb);
      int i2 = sst.DBSEG(2, kb);
      while (kb + 1 <= ndb && sst.DBSEG(1, kb + 1) == i2 + 1) i2 = sst.DBSEG(2, ++kb);
      tv::DBLEE(m, 1, i1, i2, m.lw.QST.QBYDB, m.lw.QST.DBWK);
    }
    benchmark::DoNotOptimize(m.sh.Y.data());
    st.PauseTiming();
    after.restore(m);
    st.ResumeTiming();
  }
  start.restore(m);
  st.counters["lees"] = runs;
}

// The representative offshore contour.
void Smooth(benchmark::State& st, Setup s) {
  timePass(st, s, [](tv::Model& m) { tv::SMOOTH(m); });
}

// One save step's rows of the five result files (formatted; the files keep nothing).
void ResultRows(benchmark::State& st, Setup s) {
  tv::Model& m = model(s);
  tv::openResultFiles(m);
  for (auto _ : st) tv::writeSaveRows(m);
  m.io.closeAll();
  perWall(st, m);
}

void registerAll() {
  const Setup all[] = {kPlain, kStruct, kGroins200, kBreakwaters10};
  const Setup structured[] = {kStruct, kGroins200, kBreakwaters10, kBreakwaters100};
  for (Setup s : all) benchmark::RegisterBenchmark((std::string("Breaking/") + setupName(s)).c_str(), Breaking, s);
  for (Setup s : structured)
    benchmark::RegisterBenchmark((std::string("KdgodaPairs/") + setupName(s)).c_str(), KdgodaPairs, s);
  for (Setup s : all) benchmark::RegisterBenchmark((std::string("DiffPass/") + setupName(s)).c_str(), DiffPass, s);
  benchmark::RegisterBenchmark("DiffPass/breakwaters100", DiffPass, kBreakwaters100);
  for (Setup s : all) benchmark::RegisterBenchmark((std::string("Qstep/") + setupName(s)).c_str(), Qstep, s);
  for (Setup s : {kStruct, kBreakwaters10})
    benchmark::RegisterBenchmark((std::string("Dblee/") + setupName(s)).c_str(), Dblee, s);
  benchmark::RegisterBenchmark("Smooth/plain", Smooth, kPlain);
  benchmark::RegisterBenchmark("ResultRows/plain", ResultRows, kPlain);
}

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(workDir(), ec);
  return 0;
}
