// A hand-built model for the driver tests: a fresh temporary folder, the console captured, the
// print-out file open there and read back, and a metre grid.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/model.h"
#include "run_files.h"

namespace tvtest {

struct ModelFixture : ::testing::Test {
  std::unique_ptr<tv::Model> mp = std::make_unique<tv::Model>();
  tv::Model& m = *mp;
  std::string console;
  std::string dir;
  std::string prt;

  void SetUp() override {
    dir = freshDir("t");
    prt = dir + "/run.out";
    m.io.captureConsole(&console);
    ASSERT_TRUE(m.io.openOut(tv::IUPRT, prt));
  }
  void TearDown() override {
    m.io.closeAll();
    std::filesystem::remove_all(dir);
  }
  std::string printout() {
    m.io.flushAll();
    return readFile(prt);
  }
  // A metre grid of nx cells of spacing dx, set on the walls 1..lastDX.
  void metreGrid(int nx, float dx, int lastDX) {
    m.grid.NX = nx;
    m.grid.N = nx;
    m.cfg.IUNITS = 1;
    m.cfg.UNITF = 1.0f;
    m.cfg.UNITV = 1.0f;
    for (int i = 1; i <= lastDX; ++i) m.grid.DX(i) = dx;
  }
};

}  // namespace tvtest
