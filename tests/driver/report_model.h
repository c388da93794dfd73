// A small hand-built model (three cells, four walls) for the tests of the result files, the
// reports, the banner and echo and the end-of-run tables, with a temporary directory for files,
// its print-out read back, and the columns of a printed line.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "common/model.h"
#include "driver/resultfiles.h"
#include "run_files.h"

namespace tvtest {

// Right-justifies a text in w columns.
inline std::string rj(const std::string& s, int w) {
  return s.size() >= static_cast<size_t>(w) ? s : std::string(w - s.size(), ' ') + s;
}

// Texts right-justified in w columns each, as one line.
inline std::string cols(const std::vector<std::string>& v, int w) {
  std::string s;
  for (const auto& x : v) s += rj(x, w);
  return s + "\n";
}

// Metric model: N = 3, DX = 10, 20, 10 m, profile height 8 + 2 m, regional contour 100, 200,
// 300 m, shoreline moved by +0.5, +0.00005 and -1.0 m from 50 m, dates in January 2000.
inline std::unique_ptr<tv::Model> smallModel() {
  auto m = std::make_unique<tv::Model>();
  m->cfg.IUNITS = 1;
  m->cfg.UNITF = 1.0f;
  m->cfg.UNITV = 1.0f;
  m->cfg.WAVUNITF = 1.0f;
  m->cfg.TORUNITS = "meters";
  m->cfg.WAVUNITS = "(m)   ";
  m->cfg.VOLUNIT = "M3";
  m->grid.N = m->grid.NX = 3;
  const float dx[4] = {10.0f, 20.0f, 10.0f, 10.0f};
  const double yr[3] = {100.0, 200.0, 300.0};
  const double y[3] = {50.5, 50.00005, 49.0};
  const double yw[3] = {10.25, -5.5, 0.125};
  const double yoff[3] = {300.0, 310.0, 320.0};
  for (int i = 1; i <= 4; ++i) {
    m->grid.DX(i) = dx[i - 1];
    m->cell.DCLOS(i) = 8.0f;
    m->cell.BERMHT(i) = 2.0f;
  }
  for (int i = 1; i <= 3; ++i) {
    m->sh.YR(i) = yr[i - 1];
    m->sh.YINIT(i) = 50.0;
    m->sh.Y(i) = y[i - 1];
    m->sh.YWORK(i) = yw[i - 1];
    m->sh.YOFF(i) = yoff[i - 1];
  }
  m->rl.IDATE0 = 20000101;
  m->rl.STEPDAY = 1.0f;
  m->acc.PERSTART = 20000101;
  m->clk.NSAVE = 2;
  return m;
}

// The small model with its print-out file, print.out, and its result files, <base>slo ..., in a
// fresh directory, removed with the model (whose files close first).
struct PrintoutModel {
  TempDir tmp{"reports"};
  std::string dir = tmp.path;
  std::unique_ptr<tv::Model> m = smallModel();
  void openPrintout() { m->io.openOut(tv::IUPRT, dir + "/print.out"); }
  // The result files named from `base` in the directory, open, with their row formats built.
  void openResults(const std::string& base = "r.") {
    m->iof.OUTBASE = dir + "/" + base;
    tv::openResultFiles(*m);
    tv::buildRowFormats(*m);
  }
  // A file of the directory, read back once every file is closed.
  std::string file(const std::string& name) {
    m->io.closeAll();
    return readFile(dir + "/" + name);
  }
  // The print-out, read back once every file is closed.
  std::string printout() { return file("print.out"); }
};

}  // namespace tvtest
