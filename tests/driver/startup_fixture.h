// Small helpers for the start-up tests: a fresh temporary folder, a model with its console
// captured and its print-out file open, files written by hand, and the print-out read back.
#pragma once
#include "model_fixture.h"

namespace startup_test {

using tvtest::errLine;
using tvtest::freshDir;
using tvtest::numName;
using tvtest::readFile;
using tvtest::rec;
using tvtest::writeFile;

struct StartupFixture : tvtest::ModelFixture {
  // A metre grid of nx cells of spacing dx (cells 1..nx).
  void grid(int nx, float dx) { metreGrid(nx, dx, nx); }
};

}  // namespace startup_test
