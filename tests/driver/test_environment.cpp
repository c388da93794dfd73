// Whole runs against the environment a batch program lives in: a console pipe that closes, an
// adaptive step held at its floor, notes written before the print-out is named, outputs that
// are links or have no full stop, an address-space limit, implausible water levels and tidal
// currents, null configuration values and settings outside their range.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "run_fixture.h"

using namespace tvtest;
namespace fs = std::filesystem;

namespace {

// ---- The program as a separate process ----

// Starts the built program on run.tor in `dir` with its standard output on `out` and standard
// error in err.txt; `memLimit` (bytes), when given, limits its address space. Returns the pid.
pid_t startProgram(const std::string& dir, int out, rlim_t memLimit = 0) {
  const pid_t p = ::fork();
  if (p == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(127);
    const int err = ::open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(err, 2);
    for (int k = 3; k < 1024; ++k) ::close(k);
    if (memLimit > 0) {
      struct rlimit lim {};
      lim.rlim_cur = lim.rlim_max = memLimit;
      ::setrlimit(RLIMIT_AS, &lim);
    }
    ::execl(TORVALE_BINARY, "torvale", "run.tor", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return p;
}

// The exit status of a started run, -signal when a signal ended it.
int finish(pid_t p) {
  int st = 0;
  ::waitpid(p, &st, 0);
  return WIFEXITED(st) ? WEXITSTATUS(st) : -WTERMSIG(st);
}

struct Process : ::testing::Test {
  std::string dir;
  void SetUp() override {
    dir = freshDir("env");
    writeFile(dir + "/shore.dat", shoreFile(turnedBeach()));
    writeFile(dir + "/waves.dat", "1.0 8.0 10.0\n");
  }
  void TearDown() override {
    if (std::getenv("TV_E2E_KEEP") == nullptr) fs::remove_all(dir);
  }
  std::string file(const std::string& name) const { return readFile(dir + "/" + name); }
  // The print-out and the eight result files of the run in the folder.
  std::map<std::string, std::string> outputs() const {
    std::map<std::string, std::string> f{{"run.out", file("run.out")}};
    for (const char* s : kResultSuffixes) f[s] = file(std::string("run.") + s);
    return f;
  }
  // Runs the program with its console in console.txt; returns the exit status.
  int runToFile() {
    const int fd = ::open((dir + "/console.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int rc = finish(startProgram(dir, fd));
    ::close(fd);
    return rc;
  }
};

// Ten days of 1/16-hour steps saved daily: long enough for the run to go on writing its console
// after its first lines have been read.
std::string pipedRun() { return RunConfig("piped", "20000111", "24.0").set("DT", "0.0625").text(); }

// A console whose reader goes away (`| head -3`, or a reader that closes at once) stops being
// written; the run finishes its files as with a console in a file, and its status is its own.
TEST_F(Process, AConsolePipeThatClosesLeavesTheRunToFinishItsFiles) {
  writeFile(dir + "/run.tor", pipedRun());
  ASSERT_EQ(runToFile(), 0) << file("console.txt");
  const auto reference = outputs();
  for (const bool readFirst : {false, true}) {
    SCOPED_TRACE(readFirst ? "closed after the start lines" : "closed at once");
    for (const char* s : kResultSuffixes) fs::remove(dir + "/run." + s);
    fs::remove(dir + "/run.out");
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t p = startProgram(dir, fds[1]);
    ::close(fds[1]);
    if (readFirst) {
      // As `head -3`: the first three lines, then the reader is gone.
      std::string seen;
      char c = 0;
      while (count(seen, "\n") < 3 && ::read(fds[0], &c, 1) == 1) seen += c;
      EXPECT_EQ(seen.rfind(" Torvale Model Execution", 0), 0u) << seen;
    }
    ::close(fds[0]);
    EXPECT_EQ(finish(p), 0);
    EXPECT_EQ(file("err.txt"), "");
    EXPECT_EQ(outputs(), reference);
  }
}

// Under any address-space limit the run either completes or ends as an internal error (exit
// status 3, with its message on standard error), never by a signal: the model too is made
// inside the program's error handling, and a failure with no memory left to raise its exception
// ends the same way. A limit too small for the program to be loaded at all fails before it runs
// (status 127, the loader's message).
TEST_F(Process, AnAddressSpaceLimitEndsTheRunAsAnInternalError) {
  if (tvtest::kSanitized) GTEST_SKIP() << "no address-space limit under the address sanitizer";
  writeFile(dir + "/run.tor", RunConfig("limited", "20000111", "24.0").text());
  bool internal = false, completed = false;
  // Fine steps where the program starts to load, make its model and run; coarse ones above.
  for (rlim_t kib = 4096; kib <= 512 * 1024; kib += kib < 16384 ? 64 : 32768) {
    SCOPED_TRACE(std::to_string(kib) + " KiB");
    const int fd = ::open((dir + "/console.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int rc = finish(startProgram(dir, fd, kib << 10));
    ::close(fd);
    const std::string err = file("err.txt");
    if (rc == 127) {
      EXPECT_EQ(file("console.txt"), "") << err;  // never started
      continue;
    }
    ASSERT_TRUE(rc == tv::EXIT_COMPLETED || rc == tv::EXIT_INTERNAL) << rc << "\n" << err;
    if (rc == tv::EXIT_INTERNAL) {
      internal = true;
      // bad_alloc, or no memory left even to raise it
      EXPECT_TRUE(err == "Torvale internal error: std::bad_alloc\n" || err == "Torvale internal error: out of memory\n")
          << err;
      EXPECT_EQ(lines(err).size(), 1u) << err;
    }
    completed = completed || rc == tv::EXIT_COMPLETED;
  }
  EXPECT_TRUE(internal);
  EXPECT_TRUE(completed);
}

// ---- Whole runs through runProgram ----

struct Env : RunFolder {
  Env() : RunFolder("env") {}
  int run(const std::string& config, const std::string& sub = ".") {
    return RunFolder::run(config, turnedBeach(), "1.0 8.0 10.0\n", sub);
  }
  int run(const RunConfig& cfg, const std::string& sub = ".") { return run(cfg.text(), sub); }
  // The files of a folder, by name.
  static std::vector<std::string> names(const std::string& folder) {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(folder)) n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
  }
  // The run stopped at set-up with this ERROR line, before the loop, naming what to fix.
  void expectStop(int rc, const std::string& error, const std::string& named) const {
    EXPECT_EQ(rc, tv::EXIT_STOPPED);
    EXPECT_NE(console.find(errLine(error)), std::string::npos) << console;
    EXPECT_NE(console.find(named), std::string::npos) << console;
    EXPECT_EQ(console.find("Time Simulation begins"), std::string::npos) << console;
  }
};

const char* const kReduction = " ACTION:  Commence adaptive time-step (DT) reduction!!!";

// STABMIN 0 asks for a smaller step on every step with waves. The first step halves DT down to
// DTMIN with its banner; the steps held there write it once more for their stretch, not on
// each of the 2400 steps of the day, with PRWARN T and F alike.
TEST_F(Env, AStepHeldAtItsFloorWritesTheReductionBannerOncePerStretch) {
  for (const char* prwarn : {"T", "F"}) {
    SCOPED_TRACE(prwarn);
    RunConfig c("held at the floor", "20000102", "24.0");
    c.add("DTADAPT", "1").add("STABMIN", "0").add("DTMIN", "0.01").add("PRWARN", prwarn);
    ASSERT_TRUE(ranToEnd(run(c))) << console;
    expectCompleted();
    EXPECT_NEAR(mp->cfg.DT, 0.01f, 1e-6f);
    EXPECT_EQ(mp->clk.ITS, 2400);  // the day in steps of DTMIN
    EXPECT_EQ(count(console, kReduction), 2) << console.substr(0, 4000);
    EXPECT_EQ(count(file("run.out"), kReduction), 2);
  }
}

// DTMIN must be above 0 (0 stands for 0.0001); one so small that the run would take more steps
// than the start-up allows stops at the reduction that would reach it, not a run without end.
TEST_F(Env, ADtminThatGivesARunWithoutEndIsRefused) {
  RunConfig c("floor", "20000102", "24.0");
  c.add("DTADAPT", "1").add("STABMIN", "0");
  for (const char* bad : {"-1", "1e-50"}) {
    SCOPED_TRACE(bad);
    expectStop(run(RunConfig(c).add("DTMIN", bad)), " ERROR. MINIMUM TIME STEP \"DTMIN\" MUST BE GREATER THAN ZERO.",
               "\"DTMIN\"");
  }
  const int rc = run(RunConfig(c).add("DTMIN", "1e-45"));
  EXPECT_EQ(rc, tv::EXIT_STOPPED);
  EXPECT_NE(console.find(errLine(" ERROR. TOO MANY TIME STEPS IN THE RUN.")), std::string::npos) << console;
  EXPECT_NE(file("run.out").find(" PLEASE RAISE \"DTMIN\" IN YOUR .cfg FILE."), std::string::npos);
  EXPECT_LE(mp->clk.ITS, 1);
}

// A note written before the PRFILE line goes to the print-out; no file appears that the
// configuration does not name, and a file of the old default name is left as it was.
TEST_F(Env, ANoteBeforeThePrintOutIsNamedGoesToThePrintOut) {
  writeFile("unit2.dat", "kept\n");
  // The inlet's lines before PRFILE: the note of its VVSAQL of 0 has no print-out to go to yet.
  std::string inlet = inletLines();
  inlet.replace(inlet.find("VVSAQL: 500.0"), 13, "VVSAQL: 0");
  std::string text = RunConfig("note first", "20000105", "24.0").text();
  text.insert(text.find('\n') + 1, inlet);
  ASSERT_TRUE(ranToEnd(run(text))) << console;
  const std::string note = "VVSAQL cannot = 0; resetting to 0.00001";
  EXPECT_NE(file("run.out").find(note), std::string::npos);
  EXPECT_LT(file("run.out").find(note), file("run.out").find(" RUN: "));  // as it was written
  EXPECT_EQ(file("unit2.dat"), "kept\n");
  std::vector<std::string> want = {"South.irv", "run.out", "run.tor", "shore.dat", "unit2.dat", "waves.dat"};
  for (const char* s : kResultSuffixes) want.push_back(std::string("run.") + s);
  std::sort(want.begin(), want.end());
  EXPECT_EQ(names(dir), want);
}

// PRTOUT: F no longer lets a run go without a print-out: the result files would have no name.
TEST_F(Env, PrtoutFalseWithoutAPrintOutStops) {
  RunConfig c("no print-out", "20000105", "24.0");
  c.kv.erase(c.kv.begin() + 4);  // PRFILE
  ASSERT_EQ(c.kv[4].first, "INIFILE");
  expectStop(run(c.add("PRTOUT", "F")), "PRTFILE filename omitted in config file", "PRTFILE");
  EXPECT_EQ(names(dir), (std::vector<std::string>{"run.tor", "shore.dat", "waves.dat"}));
}

// An output whose name is a link, to a file or dangling, is refused naming it: the link's
// target stays as it was and no dangling target is created.
TEST_F(Env, AnOutputThatIsALinkIsRefusedAndItsTargetKept) {
  struct Case {
    const char* name;
    const char* error;
  };
  const Case cases[] = {
      {"run.out", "Cannot not open prtfil file"},
      {"run.slo", "Cannot not open result file run.slo"},
      {"run.vcx", "Cannot not open result file run.vcx"},
      {"South.irv", "Cannot not open inlet file South.irv"},
  };
  fs::create_directories("outside");
  for (const Case& c : cases) {
    for (const bool dangling : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (dangling ? " dangling" : ""));
      fs::remove_all("case");
      fs::create_directories("case");
      fs::remove("outside/victim");
      if (!dangling) writeFile("outside/victim", "victim\n");
      fs::create_symlink("../outside/victim", fs::path("case") / c.name);
      expectStop(run(RunConfig("link", "20000105", "24.0").text() + inletLines(), "case"), c.error,
                 tv::Files::linkLine(c.name));
      if (dangling) EXPECT_FALSE(fs::exists("outside/victim"));
      else EXPECT_EQ(readFile("outside/victim"), "victim\n");
      EXPECT_FALSE(fs::exists("case/run.vcc"));
    }
  }
}

// A print-out linked to a result file that does not exist yet is a clash of two outputs, not
// an output of another run.
TEST_F(Env, APrintOutLinkedToAMissingResultFileClashes) {
  fs::create_symlink("run.slo", "run.out");
  expectStop(run(RunConfig("clash", "20000105", "24.0")), "Cannot not open result file run.slo", "ERROR");
  EXPECT_EQ(console.find("IN USE BY ANOTHER RUN"), std::string::npos) << console;
  EXPECT_FALSE(fs::exists("run.slo"));
}

// An inlet name is a plain file name: its file goes in the print-out's folder, never elsewhere.
TEST_F(Env, AnInletNameWithAFolderIsRefused) {
  for (const char* name : {"../outside/inl", "/tmp/inl", "sub/inl"}) {
    SCOPED_TRACE(name);
    std::string lines = inletLines();
    lines.replace(lines.find("INLNAME: South"), 14, std::string("INLNAME: ") + name);
    expectStop(run(RunConfig("inlet name", "20000105", "24.0").text() + lines),
               " ERROR. INLET NAME \"INLNAME\" HOLDS A FOLDER.",
               std::string(" INLET NUMBER 1: \"INLNAME\" ") + name + "\n");
  }
}

// A tidal-current record cut in two reads the next record's date as a current: the run stops
// naming the file, the line and the value, instead of moving the shoreline kilometres out.
TEST_F(Env, ACutTidalRecordStopsTheRun) {
  writeFile("tide.dat", "20000101 0000 0.2\n20000101 0600 -0.2\n20000101 1200\n20000101 1800 0.1\n20000102 0000 0.1\n");
  const int rc = run(RunConfig("cut tide", "20000103", "6.0").text() + "TIDEFILE: 5 4 tide.dat\n");
  expectStop(rc, " ERROR. TIDAL CURRENT BEYOND 10 M/S: NO COAST HAS IT.",
             tv::listFormat({" FILE tide.dat, LINE", 4, " CURRENT", 20000101.0f}));
}

// A null first item keeps no default in silence: the value cannot be read.
TEST_F(Env, ANullValueStopsNamingItsLine) {
  for (const char* value : {"K1: ,", "K1: /", "K1: 1*", "K1: \"", "K1: '", "DT: ,", "BERMHT: , 1.0", "D50: 2*0.3"}) {
    SCOPED_TRACE(value);
    const std::string line = value;
    const std::string key = line.substr(0, line.find(':'));
    std::string text = RunConfig("null", "20000105", "24.0").text();
    text.replace(text.find(key + ": "), text.find('\n', text.find(key + ": ")) - text.find(key + ": "), line);
    const int rc = run(text);
    if (line == "D50: 2*0.3") {  // a repeat count with its value is a value
      EXPECT_TRUE(ranToEnd(rc)) << console;
      continue;
    }
    expectStop(rc, tv::padTo("Invalid config data: " + tv::padTo(line, 52), 73), "Invalid config data: " + line);
  }
}

// Settings outside their range stop at set-up with a line naming the key, the value and the range.
TEST_F(Env, SettingsOutsideTheirRangeStop) {
  struct Case {
    std::string lines;
    const char* error;
    const char* named;
  };
  const std::string inlet = inletLines();
  auto event = [&](const char* imor, const char* s, const char* e) {
    return inlet + "IMOR: " + imor + "\nIDREDS: " + s + "\nIDREDE: " + e + "\nDRDAY: 2.0\nDREDV: 100.0\n";
  };
  const Case cases[] = {
      {event("0", "20000102", "20000103"), " ERROR. DREDGED RESERVOIR \"IMOR\" MUST BE 1 TO 6.",
       " DREDGING EVENT NUMBER 1: \"IMOR\" 0 IS NOT IN 1 TO 6\n"},
      {event("7", "20000102", "20000103"), " ERROR. DREDGED RESERVOIR \"IMOR\" MUST BE 1 TO 6.",
       " DREDGING EVENT NUMBER 1: \"IMOR\" 7 IS NOT IN 1 TO 6\n"},
      {event("3", "20001302", "20001303"), " ERROR. DREDGING START DATE \"IDREDS\" IS NO DATE.",
       " DREDGING EVENT NUMBER 1: \"IDREDS\" 20001302 IS NOT IN DATES YYYYMMDD (MONTH 1 TO 12, DAY 1 TO 31)\n"},
      {event("3", "20000102", "20000132"), " ERROR. DREDGING END DATE \"IDREDE\" IS NO DATE.",
       " DREDGING EVENT NUMBER 1: \"IDREDE\" 20000132 IS NOT IN DATES"},
      {event("3", "20000103", "20000102"), " ERROR. DREDGING END DATE \"IDREDE\" BEFORE ITS START DATE.",
       " DREDGING EVENT NUMBER 1: \"IDREDE\" 20000102 IS NOT IN DATES FROM \"IDREDS\" 20000103 ON\n"},
      {"IREG: 4001\n", " ERROR. \"IREG\" MUST BE 0, 1, 2 OR 3.", " \"IREG\" 4001 IS NOT IN 0 TO 3\n"},
      {"IREG: -1\n", " ERROR. \"IREG\" MUST BE 0, 1, 2 OR 3.", " \"IREG\" -1 IS NOT IN 0 TO 3\n"},
      {"ISMOOTH: 0\n", " ERROR. SMOOTHING WINDOW \"ISMOOTH\" OUT OF RANGE.", " \"ISMOOTH\" 0 IS NOT IN 1 TO 4000\n"},
      {"ISMOOTH: -5\n", " ERROR. SMOOTHING WINDOW \"ISMOOTH\" OUT OF RANGE.", " \"ISMOOTH\" -5 IS NOT IN 1 TO 4000\n"},
      {"ISMOOTH: 100000\n", " ERROR. SMOOTHING WINDOW \"ISMOOTH\" OUT OF RANGE.",
       " \"ISMOOTH\" 100000 IS NOT IN 1 TO 4000\n"},
      {"IKLEMV1: 25\nIKLEMV2: 3\n", " ERROR. KLEM BUDGET CELL OUTSIDE CALCULATION GRID.",
       " BUDGET CELL NUMBER 1: \"IKLEMV1\" CELL 25 IS NOT IN CELLS 1 TO 20\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    expectStop(run(RunConfig("range", "20000105", "24.0").text() + c.lines), c.error, c.named);
  }
  // The edges of the ranges run.
  for (const char* ok : {"IREG: 0\n", "IREG: 2\n", "ISMOOTH: 1\n", "ISMOOTH: 4000\n", "IKLEMV1: 20\nIKLEMV2: 3\n"}) {
    SCOPED_TRACE(ok);
    EXPECT_TRUE(ranToEnd(run(RunConfig("range", "20000105", "24.0").text() + ok))) << console;
  }
}

}  // namespace
