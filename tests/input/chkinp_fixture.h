// Test fixture of the input set-up: writes a configuration of a plain 50-cell beach (metres,
// one constant wave station, pinned beaches) plus the lines of a case into a fresh directory,
// runs CHKINP on it with the console captured, and reads back the lists it built.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "common/model.h"
#include "common/stops.h"
#include "input/chkinp.h"

namespace tv {

enum class RunResult { OK, ZERO, STOP };

class ChkinpFixture : public ::testing::Test {
 protected:
  std::string dir;
  std::string out;
  std::unique_ptr<Model> m;

  void SetUp() override {
    char tmpl[] = "/tmp/chkinpXXXXXX";
    char* d = mkdtemp(tmpl);
    ASSERT_NE(d, nullptr);
    dir = d;
  }
  void TearDown() override {
    m.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // The base configuration, then the case's lines (single-value keys: the last line wins).
  std::string config(const std::string& extra, bool waves) const {
    std::string c =
        "TORVALE:\n"
        "TITLE: chkinp case\n"
        "INIFILE: " + dir + "/shore.ini\n"
        "PRFILE: " + dir + "/run.prt\n"
        "TORUNITS: (m)\n"
        "SIMDATS: 20000101\n"
        "SIMDATE: 20010101\n"
        "DT: 3\n"
        "DTSAVE: 24\n"
        "NX: 50\n"
        "DX: 100\n"
        "D50: 0.3\n"
        "DCLOS: 8\n"
        "BERMHT: 1\n"
        "K1: 0.5\n"
        "K2: 0.25\n";
    if (waves) c += "NUMWAVES: 1\nWAVEID: 1 10.0 0 '" + dir + "/wave1.dat'\n";
    return c + extra;
  }

  // The input files the configuration names in the folder (*.dat, *.ini) exist, empty: the
  // set-up opens them but never reads them.
  void touchInputs(const std::string& text) const {
    const std::string at = dir + "/";
    for (std::size_t p = text.find(at); p != std::string::npos; p = text.find(at, p + 1)) {
      const std::size_t e = text.find_first_of("'\" \n", p);
      const std::string name = text.substr(p, e - p);
      const std::string ext = name.substr(name.size() < 4 ? 0 : name.size() - 4);
      if (ext == ".dat" || ext == ".ini") std::ofstream(name, std::ios::app);
    }
  }
  // Runs CHKINP on the configuration; OK when it returned 1, ZERO when 0, STOP on RunStop.
  RunResult run(const std::string& extra, bool waves = true) {
    const std::string path = dir + "/case.cfg";
    {
      std::ofstream f(path);
      f << config(extra, waves);
    }
    touchInputs(config(extra, waves));
    m = std::make_unique<Model>();
    out.clear();
    m->io.captureConsole(&out);
    try {
      return CHKINP(*m, path) == 1 ? RunResult::OK : RunResult::ZERO;
    } catch (const RunStop&) {
      return RunResult::STOP;
    }
  }

  std::vector<int> tips() const {
    std::vector<int> v;
    for (int j = 1; j <= m->scfg.NTIP; ++j) v.push_back(m->scfg.IDBT(j));
    return v;
  }
  std::vector<int> sources() const {
    std::vector<int> v;
    for (int j = 1; j <= m->ds.NSRC; ++j) v.push_back(m->ds.ISRC(j));
    return v;
  }
  std::vector<int> groinSides() const {
    std::vector<int> v;
    for (int j = 1; j <= m->scfg.NDGS; ++j) v.push_back(m->scfg.IXDG(j));
    return v;
  }

  // Console records of the given texts: each after the record's leading blank.
  static std::string lines(const std::vector<std::string>& ls) {
    std::string s;
    for (const std::string& l : ls) s += " " + l + "\n";
    return s;
  }
  // A text followed by an integer item (12 columns).
  static std::string numLine(const std::string& text, int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%12d", n);
    return text + buf;
  }
  // The console ends with the lines and the ERRSTOP line of the first of them.
  void expectStopLines(const std::vector<std::string>& ls) {
    std::string want;
    for (const std::string& l : ls) want += " " + l + "\n";
    std::string last = "ERROR: " + ls.front().substr(0, 73);
    last.resize(80, ' ');
    want += last + "\n";
    ASSERT_GE(out.size(), want.size()) << out;
    EXPECT_EQ(out.substr(out.size() - want.size()), want) << out;
  }

  static std::string dg(int wall, double y, double d = 5.0) {
    return "IXDG: " + std::to_string(wall) + "\nYDG: " + std::to_string(y) +
           "\nDDG: " + std::to_string(d) + "\n";
  }
  static std::string ndg(int wall, double y) {
    return "IXNDG: " + std::to_string(wall) + "\nYNDG: " + std::to_string(y) + "\n";
  }
  static std::string bw(int i1, double y1, int i2, double y2) {
    return "DBI1: " + std::to_string(i1) + "\nDBY1: " + std::to_string(y1) +
           "\nDBDEP1: 3\nDBI2: " + std::to_string(i2) + "\nDBY2: " + std::to_string(y2) +
           "\nDBDEP2: 4\n";
  }
};

}  // namespace tv
