// Small helpers for the start-up tests: a fresh temporary folder, a model with its console
// captured and its print-out file open, files written by hand, and the print-out read back.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "common/model.h"

namespace startup_test {

inline std::string freshDir(const std::string& tag) {
  static int count = 0;
  auto dir = std::filesystem::temp_directory_path() /
             ("tv_startup_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(++count));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

inline void writeFile(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
}

inline std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// One free-format record of a text: the leading blank, the text, the line end.
inline std::string rec(const std::string& text) { return " " + text + "\n"; }

// The console line of ERRSTOP for a summary.
inline std::string errLine(const std::string& msg) {
  std::string l = "ERROR: " + msg.substr(0, 73);
  l.resize(80, ' ');
  return l + "\n";
}

struct StartupFixture : ::testing::Test {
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
    for (int i = 1; i <= nx; ++i) m.grid.DX(i) = dx;
  }
};

}  // namespace startup_test
