// Small hand-built models for the time-loop tests: a metre grid, a print-out file in a fresh
// temporary folder, the console captured, and the clock set for a start date and step.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "common/model.h"

namespace loop_test {

inline std::string freshDir(const std::string& tag) {
  static int count = 0;
  auto dir = std::filesystem::temp_directory_path() /
             ("tv_loop_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(++count));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

inline std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

inline void writeFile(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
}

inline int count(const std::string& hay, const std::string& needle) {
  int c = 0;
  for (std::size_t p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + 1)) ++c;
  return c;
}

struct LoopFixture : ::testing::Test {
  std::unique_ptr<tv::Model> mp = std::make_unique<tv::Model>();
  tv::Model& m = *mp;
  std::string console;
  std::string dir;
  std::string prt;

  void SetUp() override {
    dir = freshDir("t");
    prt = dir + "/run.out";
    m.io.captureConsole(&console);
    m.io.setDefaultDir(dir);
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
  // A metre grid of nx cells of spacing dx.
  void grid(int nx, float dx) {
    m.grid.NX = nx;
    m.grid.N = nx;
    m.cfg.IUNITS = 1;
    m.cfg.UNITF = 1.0f;
    m.cfg.UNITV = 1.0f;
    for (int i = 1; i <= nx + 1; ++i) m.grid.DX(i) = dx;
  }
  // The clock before the loop for a start date yyyymmdd (day 0 allowed) and a step of dt hours.
  void clock(int start, float dt) {
    m.cfg.DT = dt;
    m.rl.STEPDAY = 24.0f / dt;
    m.clk.DTDAY = 1.0f / m.rl.STEPDAY;
    m.rl.IDATE0 = start;
    m.rl.IYEAR = start / 10000;
    m.rl.IMONTH = start / 100 - 100 * m.rl.IYEAR;
    m.rl.DAY = static_cast<float>(start - 10000 * m.rl.IYEAR - 100 * m.rl.IMONTH);
    m.clk.ITS = 0;
    m.clk.IANNDONE = 1;
  }
};

}  // namespace loop_test
