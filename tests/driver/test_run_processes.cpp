// The built program as separate processes: its console read while it runs with the console
// redirected to a file, a second run on the outputs of a running one, an interrupted run, and
// runs under a descriptor limit. Each in a fresh folder.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "driver/interrupt.h"
#include "run_fixture.h"

namespace {

namespace fs = std::filesystem;
using tvtest::readFile;
using tvtest::writeFile;

// Ten years of steps of 1/64 h on the fixture's 20 cells under one constant wave, saved daily:
// a run that goes on far longer than any test waits for it.
std::string longRun(const std::string& prfile = "run.out") {
  return tvtest::RunConfig("long run", "20100101", "24.0").set("DT", "0.015625").set("PRFILE", prfile).text();
}

struct Processes : ::testing::Test {
  std::string dir;
  std::vector<pid_t> running;
  void SetUp() override {
    dir = tvtest::freshDir("procs");
    writeFile(dir + "/shore.dat", tvtest::shoreFile(std::vector<double>(20, 100.0)));
    writeFile(dir + "/waves.dat", "1.0 8.0 10.0\n");
  }
  void TearDown() override {
    for (pid_t p : running) {
      ::kill(p, SIGKILL);
      ::waitpid(p, nullptr, 0);
    }
    if (std::getenv("TV_E2E_KEEP") == nullptr) fs::remove_all(dir);
  }
  // Starts "torvale <config>" in the folder with its console (and standard error) in `console`,
  // with no other descriptor open and at most `files` of them when given.
  pid_t start(const std::string& config, const std::string& console, int files = 0) {
    const pid_t p = ::fork();
    if (p == 0) {
      if (::chdir(dir.c_str()) != 0) ::_exit(127);
      const int fd = ::open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(fd, 1);
      ::dup2(fd, 2);
      for (int k = 3; k < 1024; ++k) ::close(k);
      if (files > 0) {
        struct rlimit lim {};
        ::getrlimit(RLIMIT_NOFILE, &lim);
        lim.rlim_cur = static_cast<rlim_t>(files);
        ::setrlimit(RLIMIT_NOFILE, &lim);
      }
      ::execl(TORVALE_BINARY, "torvale", config.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    running.push_back(p);
    return p;
  }
  // The exit status of a started run, -signal when a signal ended it.
  int finish(pid_t p) {
    int st = 0;
    ::waitpid(p, &st, 0);
    std::erase(running, p);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -WTERMSIG(st);
  }
  // True when the run is still going.
  bool alive(pid_t p) {
    int st = 0;
    return ::waitpid(p, &st, WNOHANG) == 0;
  }
  // Waits (at most 20 s) until the condition holds.
  static bool waitFor(const std::function<bool()>& ok) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!ok()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  std::string file(const std::string& name) const { return readFile(dir + "/" + name); }
  // A run started on the long case, its console in console.txt, seen in its time loop.
  pid_t startLong() {
    writeFile(dir + "/run.tor", longRun());
    const pid_t a = start("run.tor", "console.txt");
    // The console shows the start of the loop while the run goes on: its lines are written
    // through at once, though standard output is a file.
    EXPECT_TRUE(waitFor([&] { return file("console.txt").find(" Time Simulation begins ...\n") != std::string::npos; }));
    EXPECT_TRUE(alive(a));
    return a;
  }
  // Each row of a result file whole: after the title line, lines of one length, the last ended.
  void expectWholeRows(const std::string& name) const {
    const std::string text = file(name);
    ASSERT_FALSE(text.empty()) << name;
    EXPECT_EQ(text.back(), '\n') << name;
    EXPECT_EQ(text.find('\0'), std::string::npos) << name;
    const auto rows = tvtest::lines(text);
    ASSERT_GE(rows.size(), 2u) << name;
    for (std::size_t k = 2; k < rows.size(); ++k) EXPECT_EQ(rows[k].size(), rows[1].size()) << name << " row " << k;
  }
};

TEST_F(Processes, TheConsoleOfARedirectedRunShowsEachLineAsItIsWritten) {
  const pid_t a = startLong();  // checks the console while the run goes on
  const std::string con = file("console.txt");
  EXPECT_EQ(con.rfind(" Torvale Model Execution", 0), 0u) << con;
  EXPECT_EQ(con.find("Model run completed"), std::string::npos);
  ::kill(a, SIGKILL);
  finish(a);
}

TEST_F(Processes, AnInterruptedRunEndsAtTheEndOfAStepWithWholeRows) {
  const pid_t a = startLong();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ::kill(a, SIGTERM);
  EXPECT_EQ(finish(a), 1);
  const std::string con = file("console.txt");
  EXPECT_NE(con.find(tv::listFormat({" RUN INTERRUPTED BY SIGNAL", SIGTERM})), std::string::npos) << con;
  // An interrupted run never says it completed: its last console line says it stopped, and why.
  EXPECT_EQ(con.find("Model run completed"), std::string::npos) << con;
  const std::string last = " Model run stopped: interrupted by signal " + std::to_string(SIGTERM) + "\n";
  ASSERT_GE(con.size(), last.size());
  EXPECT_EQ(con.substr(con.size() - last.size()), last) << con;
  const std::string print = file("run.out");
  EXPECT_NE(print.find(tv::listFormat({" RUN INTERRUPTED BY SIGNAL", SIGTERM})), std::string::npos);
  EXPECT_NE(print.find(" EXECUTION STOPPED DURING TIME STEP"), std::string::npos);
  EXPECT_NE(print.find(" SIGN CONVENTION:  EROSION (-), ACCRETION (+)\n"), std::string::npos);  // the end-of-run output
  for (const char* s : tvtest::kResultSuffixes) expectWholeRows(std::string("run.") + s);
}

// The first interrupt only asks the loop to stop; a second ends the program at once, by the
// signal's own action.
TEST(Interrupts, ASecondSignalEndsTheProgramAtOnce) {
  const pid_t p = ::fork();
  if (p == 0) {
    tv::catchInterrupts();
    ::raise(SIGINT);
    if (tv::interruptSignal() != SIGINT) ::_exit(2);
    ::raise(SIGINT);
    ::_exit(0);  // not reached when the second signal ends the program
  }
  int st = 0;
  ::waitpid(p, &st, 0);
  ASSERT_TRUE(WIFSIGNALED(st)) << (WIFEXITED(st) ? WEXITSTATUS(st) : -1);
  EXPECT_EQ(WTERMSIG(st), SIGINT);
}

// A second run on the outputs of a running one stops at once with exit status 1 and a console
// line naming the file, and creates nothing: neither with another print-out over the same result
// files nor with the same print-out.
TEST_F(Processes, ASecondRunOnTheOutputsOfARunningOneStopsAtOnce) {
  const pid_t a = startLong();
  struct Second {
    std::string prfile, held;
  };
  for (const Second& s : {Second{"run.prt", "run.slo"}, Second{"run.out", "run.out"}}) {
    SCOPED_TRACE(s.prfile);
    writeFile(dir + "/second.tor", longRun(s.prfile));
    const int rc = finish(start("second.tor", "second.txt"));
    EXPECT_EQ(rc, 1);
    const std::string con = file("second.txt");
    EXPECT_NE(con.find(tv::listFormat({tv::Files::inUseLine(s.held)})), std::string::npos) << con;
    EXPECT_NE(con.find(tvtest::errLine("Output file in use by another run")), std::string::npos) << con;
    EXPECT_EQ(con.find("Time Simulation begins"), std::string::npos) << con;
  }
  EXPECT_FALSE(fs::exists(dir + "/run.prt"));
  EXPECT_TRUE(alive(a));
  ::kill(a, SIGTERM);
  EXPECT_EQ(finish(a), 1);
  for (const char* s : tvtest::kResultSuffixes) expectWholeRows(std::string("run.") + s);
}

// Under a descriptor limit too small for the outputs, the run ends before any of them is
// written, with the system's reason; under any limit, a run that fails leaves every earlier
// result file as it was.
TEST_F(Processes, ADescriptorLimitIsFoundBeforeAnyResultIsWritten) {
  writeFile(dir + "/run.tor", tvtest::RunConfig("limit", "20000111", "24.0").text());
  ASSERT_EQ(finish(start("run.tor", "console.txt")), 0);
  std::map<std::string, std::string> before;
  for (const char* s : tvtest::kResultSuffixes) before[s] = file(std::string("run.") + s);
  bool limited = false;
  for (int n = 4; n <= 64; ++n) {
    const int rc = finish(start("run.tor", "limit.txt", n));
    if (rc == 0) break;
    const std::string con = file("limit.txt");
    limited = limited || (con.find("for writing: Too many open files\n") != std::string::npos &&
                          con.find("I/O error: cannot open file run.") != std::string::npos);
    for (const char* s : tvtest::kResultSuffixes) EXPECT_EQ(file(std::string("run.") + s), before[s]) << n << " " << s << con;
  }
  EXPECT_TRUE(limited);
}

}  // namespace
