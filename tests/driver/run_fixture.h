// Whole runs of the program for the driver tests: a configuration built from keyword lines, its
// shoreline file, a run of "torvale run.tor" through runProgram with the console captured, each
// in a fresh temporary folder, and the rows of the result files read back.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/model.h"
#include "driver/torvale.h"
#include "run_files.h"

namespace tvtest {

// An initial-shoreline file: four header lines, then the positions ten to a line.
inline std::string shoreFile(const std::vector<double>& y) {
  std::string s = "shoreline\nmetres\nfrom the baseline\n\n";
  char buf[32];
  for (std::size_t i = 0; i < y.size(); ++i) {
    std::snprintf(buf, sizeof buf, "%10.4f", y[i]);
    s += buf;
    if (i % 10 == 9 || i + 1 == y.size()) s += "\n";
  }
  return s;
}

// A beach of 20 cells turned toward the waves at its left end and nearly straight at its right
// end: 110, 120, ..., 180 m, then 180.5, 181, ..., 186 m from the baseline.
inline std::vector<double> turnedBeach() {
  std::vector<double> y(20);
  for (int i = 0; i < 20; ++i) y[i] = i < 8 ? 100.0 + 10.0 * (i + 1) : 180.0 + 0.5 * (i - 7);
  return y;
}

// Daily wave records of 1 m and 8 s from 1 January to 1 February 2000 (32 records) whose
// direction swings every three days between 12 degrees and -8 degrees, so that the transport
// runs both ways along a beach.
inline std::string swingingWaves() {
  std::string w;
  for (int d = 1; d <= 32; ++d) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "2000%02d%02d 0000 1.0 8.0 %s\n", d <= 31 ? 1 : 2, d <= 31 ? d : 1,
                  (d / 3) % 2 == 0 ? "12.0" : "-8.0");
    w += buf;
  }
  return w;
}

// One row of a result file: the date and the value fields as printed and as numbers.
struct Row {
  int date = 0;
  std::vector<std::string> text;
  std::vector<double> v;
};

// Rows of a result file after its title line, cut into the date (8 columns) and fields of
// `width` columns.
inline std::vector<Row> readRows(const std::string& path, std::size_t width) {
  std::istringstream in(readFile(path));
  std::string line;
  std::vector<Row> rows;
  std::getline(in, line);  // title
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    Row r;
    r.date = std::stoi(line.substr(0, 8));
    for (std::size_t p = 8; p + width <= line.size(); p += width) {
      r.text.push_back(line.substr(p, width));
      r.v.push_back(std::stod(line.substr(p, width)));
    }
    rows.push_back(r);
  }
  return rows;
}

// A configuration as ordered keyword lines: 20 cells of 100 m from the start of 2000, 6-hour
// steps, D50 0.3 mm, profile 8 + 1 m, one constant wave file at wall 1 in 10 m depth.
struct RunConfig {
  std::vector<std::pair<std::string, std::string>> kv;
  RunConfig(const std::string& title, const std::string& simdate, const std::string& dtsave)
      : kv{{"TORVALE", ""},       {"TITLE", title},         {"TORUNITS", "(m)"}, {"WAVUNITS", "(m)"},
           {"PRFILE", "run.out"}, {"INIFILE", "shore.dat"}, {"SIMDATS", "20000101"},
           {"SIMDATE", simdate},  {"DT", "6.0"},            {"DTSAVE", dtsave},
           {"NX", "20"},          {"DX", "100.0"},          {"X0", "0.0"},
           {"AZIMUTH", "0.0"},    {"D50", "0.3"},           {"K1", "0.5"},
           {"K2", "0.25"},        {"BERMHT", "1.0"},        {"DCLOS", "8.0"},
           {"NUMWAVES", "1"},     {"WAVEID", "1 10.0 0 waves.dat"}} {}
  // Replaces a key's value, or appends the key.
  RunConfig& set(const std::string& k, const std::string& v) {
    for (auto& l : kv)
      if (l.first == k) {
        l.second = v;
        return *this;
      }
    return add(k, v);
  }
  // Appends a key (repeated keys make lists).
  RunConfig& add(const std::string& k, const std::string& v) {
    kv.emplace_back(k, v);
    return *this;
  }
  // A diffracting groin on a wall: its tip position, tip depth and permeability.
  RunConfig& diffGroin(int wall, double y, double depth, double p) {
    return add("IXDG", std::to_string(wall))
        .add("YDG", std::to_string(y))
        .add("DDG", std::to_string(depth))
        .add("PDG", std::to_string(p));
  }
  // A non-diffracting groin on a wall: its tip position and permeability.
  RunConfig& groin(int wall, double y, double p) {
    return add("IXNDG", std::to_string(wall)).add("YNDG", std::to_string(y)).add("PNDG", std::to_string(p));
  }
  std::string text() const {
    std::string s;
    for (const auto& l : kv) s += l.first + ": " + l.second + "\n";
    return s;
  }
};

// Configuration lines of one inlet on cells 9 to 11 named South, with its bypass bars on cells
// 5 to 7 and 13 to 15 and its six reservoirs.
inline std::string inletLines() {
  return "IINLS: 9\nIINLE: 11\nINLNAME: South\nIBYPL1: 5\nIBYPL2: 7\nIBYPR1: 13\nIBYPR2: 15\nVVSE: 2000.0\nVVSEQ: 5000.0\nVVSF: 1000.0\nVVSFQ: 3000.0\n"
         "VVSBL: 100.0\nVVSBQL: 1000.0\nVVSBR: 100.0\nVVSBQR: 1000.0\nVVSAL: 100.0\nVVSAQL: 500.0\n"
         "VVSAR: 100.0\nVVSAQR: 500.0\n";
}

// The exit status of a run that went through to its end: 0, or 4 when some of its steps were
// unstable (for runs that test other properties than the stability of the scheme).
inline ::testing::AssertionResult ranToEnd(int rc) {
  if (rc == tv::EXIT_COMPLETED || rc == tv::EXIT_UNSTABLE) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "exit status " << rc;
}

// The built program run as a script runs it, on `args` in the folder `dir` (its console and
// standard error into console.txt there): the exit status (-1 when it did not exit), the
// console and the print-out run.out.
struct ProgramRun {
  int status = -1;
  std::string console, printout;
};
inline ProgramRun runBinary(const std::string& dir, const std::string& args) {
  const std::string cmd = "cd '" + dir + "' && '" TORVALE_BINARY "' " + args + " > console.txt 2>&1";
  const int raw = std::system(cmd.c_str());
  ProgramRun r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.console = readFile(dir + "/console.txt");
  r.printout = readFile(dir + "/run.out");
  return r;
}

// Runs "torvale <config>" through runProgram on the model, in the current folder; returns the
// exit status.
inline int runProgramOn(tv::Model& m, const std::string& config = "run.tor") {
  std::string prog = "torvale", arg = config;
  char* argv[] = {prog.data(), arg.data(), nullptr};
  return tv::runProgram(2, argv, m);
}

// Runs "torvale run.tor" on the model in the folder `where`, with its console captured, and
// comes back to the current folder; returns the exit status.
inline int runInFolder(tv::Model& m, const std::string& where, std::string& console) {
  const std::filesystem::path cwd0 = std::filesystem::current_path();
  std::filesystem::current_path(where);
  m.io.captureConsole(&console);
  const int rc = runProgramOn(m);
  std::filesystem::current_path(cwd0);
  return rc;
}

// A fresh run folder, made the current folder for the test and removed after it
// (TV_E2E_KEEP=1 keeps it for a look at the files); each run takes a fresh model. `Base` is the
// test class: ::testing::Test, or ::testing::TestWithParam<...> for a table of runs.
template <class Base = ::testing::Test>
struct RunFolderOf : Base {
  std::unique_ptr<tv::Model> mp = std::make_unique<tv::Model>();
  std::string console;
  std::string dir;
  std::filesystem::path cwd0;
  // Applied to each fresh model before its run (working settings a test varies).
  std::function<void(tv::Model&)> prepare;

  explicit RunFolderOf(std::string tag) : tag_(std::move(tag)) {}
  void SetUp() override {
    dir = freshDir(tag_);
    cwd0 = std::filesystem::current_path();
    std::filesystem::current_path(dir);
  }
  void TearDown() override {
    std::filesystem::current_path(cwd0);
    if (std::getenv("TV_E2E_KEEP") == nullptr) std::filesystem::remove_all(dir);
  }
  // Writes the shoreline, the wave file and the configuration run.tor into the folder `sub`
  // (created) and runs it there on a fresh model with its console captured; returns the exit
  // status, back in the run folder.
  int run(const std::string& config, const std::vector<double>& shore, const std::string& waves,
          const std::string& sub = ".") {
    std::filesystem::create_directories(sub);
    std::filesystem::current_path(std::filesystem::path(dir) / sub);
    mp = std::make_unique<tv::Model>();
    if (prepare) prepare(*mp);
    console.clear();
    mp->io.captureConsole(&console);
    writeFile("shore.dat", shoreFile(shore));
    writeFile("waves.dat", waves);
    writeFile("run.tor", config);
    const int rc = runProgramOn(*mp);
    std::filesystem::current_path(dir);
    return rc;
  }
  int run(const RunConfig& cfg, const std::vector<double>& shore, const std::string& waves,
          const std::string& sub = ".") {
    return run(cfg.text(), shore, waves, sub);
  }
  std::string file(const std::string& name, const std::string& sub = ".") const {
    return readFile((std::filesystem::path(dir) / sub / name).string());
  }
  // Rows of the result file run.<suffix>: 16 columns a field in the files by wall, 14 by cell.
  std::vector<Row> rows(const std::string& suffix, const std::string& sub = ".") const {
    const bool wall = suffix == "qtr" || suffix == "mqn" || suffix == "mqr" || suffix == "mql";
    return readRows((std::filesystem::path(dir) / sub / ("run." + suffix)).string(), wall ? 16 : 14);
  }
  // Sand volume gained by cells a..b since the start (m3): DX (Y - YINIT) (DCLOS + BERMHT)
  // summed over the cells, on cells `dx` wide and a profile `height` high (by default those of
  // RunConfig: 100 m, 8 + 1 m).
  double volume(int a, int b, double dx = 100.0, double height = 9.0) const {
    double v = 0.0;
    for (int i = a; i <= b; ++i) v += dx * (mp->sh.Y(i) - mp->sh.YINIT(i)) * height;
    return v;
  }
  // The run went through the loop to its normal end.
  void expectCompleted() const {
    EXPECT_NE(console.find("Time Simulation begins ..."), std::string::npos) << console;
    EXPECT_NE(console.find(rec("Model run completed")), std::string::npos) << console;
    EXPECT_EQ(console.find("ERROR"), std::string::npos) << console;
  }

 private:
  std::string tag_;
};

using RunFolder = RunFolderOf<>;

}  // namespace tvtest
