// Small hand-built models for the time-loop tests: a metre grid, a print-out file in a fresh
// temporary folder, the console captured, and the clock set for a start date and step.
#pragma once
#include "model_fixture.h"

namespace loop_test {

using tvtest::count;
using tvtest::freshDir;
using tvtest::numName;
using tvtest::readFile;
using tvtest::writeFile;

struct LoopFixture : tvtest::ModelFixture {
  // A metre grid of nx cells of spacing dx (walls 1..nx+1).
  void grid(int nx, float dx) { metreGrid(nx, dx, nx + 1); }
  // The clock before the loop for a start date yyyymmdd (day 0 allowed) and a step of dt hours.
  void clock(int start, float dt) {
    m.cfg.DT = dt;
    m.rl.STEPDAY = 24.0f / dt;
    m.clk.DTDAY = 1.0f / m.rl.STEPDAY;
    m.rl.IDATE0 = start;
    m.rl.IYEAR = start / 10000;
    m.rl.IMONTH = start / 100 - 100 * m.rl.IYEAR;
    m.rl.DAYNO = start - 10000 * m.rl.IYEAR - 100 * m.rl.IMONTH;
    m.rl.DAYSEC = 0.0;
    m.rl.DAY = static_cast<float>(m.rl.DAYNO);
    m.clk.ITS = 0;
    m.clk.IANNDONE = 1;
  }
};

}  // namespace loop_test
