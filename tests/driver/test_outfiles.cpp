// Whole runs whose output files cannot be written: a full device under the print-out, a result
// file or the console ends the run as an I/O failure (exit status 2, one line on standard error
// naming the file and the reason), never as a completed run. An output that is one of the
// run's inputs, or one that cannot be opened, stops the run before any output is touched.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace {

using tvtest::readFile;
using tvtest::writeFile;

struct OutFiles : tvtest::RunFolder {
  OutFiles() : RunFolderOf("outfiles") {}
  // A ten-day run of the base configuration with one constant wave.
  std::string config(const std::string& wave = "waves.dat") const {
    return tvtest::RunConfig("output files", "20000111", "24.0").set("WAVEID", "1 10.0 0 " + wave).text();
  }
  // Runs in-process with standard error captured.
  int runCapturing(std::string& err, const std::string& extra = "", const std::string& wave = "waves.dat") {
    ::testing::internal::CaptureStderr();
    const int rc = run(config(wave) + extra, std::vector<double>(20, 100.0), "1.0 8.0 15.0\n");
    err = ::testing::internal::GetCapturedStderr();
    return rc;
  }
  // The exit status of a stop (no configuration on the command line).
  static int stopStatus() {
    tv::Model m;
    std::string con;
    m.io.captureConsole(&con);
    std::string prog = "torvale";
    char* argv[] = {prog.data(), nullptr};
    return tv::runProgram(1, argv, m);
  }
  // Every file of the folder but the configuration and the two inputs the fixture writes, with
  // its contents.
  std::map<std::string, std::string> others() const {
    std::map<std::string, std::string> f;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
      const std::string n = e.path().filename().string();
      if (n != "run.tor" && n != "shore.dat" && n != "waves.dat" && e.is_regular_file()) f[n] = readFile(n);
    }
    return f;
  }
};

// An output that can take no more (a file-size limit, as a full disk) ends the run as an I/O
// failure naming the file and the system's reason, on one line of standard error.
TEST_F(OutFiles, AnOutputThatCannotGrowEndsTheRunAsAnIoFailure) {
  writeFile("shore.dat", tvtest::shoreFile(std::vector<double>(20, 100.0)));
  writeFile("waves.dat", "1.0 8.0 15.0\n");
  writeFile("run.tor", config());
  // SIGXFSZ ignored: the write past the limit fails with EFBIG instead of ending the program.
  const std::string cmd = std::string("trap '' XFSZ; ulimit -f 8 && '") + TORVALE_BINARY +
                          "' run.tor >/dev/null 2>err.txt";
  const int st = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(st));
  EXPECT_EQ(WEXITSTATUS(st), 2);
  const std::string err = readFile("err.txt");
  EXPECT_EQ(tvtest::lines(err).size(), 1u) << err;
  EXPECT_NE(err.find("I/O error: cannot write file run."), std::string::npos) << err;
  EXPECT_NE(err.find("File too large"), std::string::npos) << err;
}

TEST_F(OutFiles, AFullConsoleEndsTheRunAsAnIoFailure) {
  writeFile("shore.dat", tvtest::shoreFile(std::vector<double>(20, 100.0)));
  writeFile("waves.dat", "1.0 8.0 15.0\n");
  writeFile("run.tor", config());
  const std::string cmd = std::string("'") + TORVALE_BINARY + "' run.tor >/dev/full 2>err.txt";
  const int st = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(st));
  EXPECT_EQ(WEXITSTATUS(st), 2);
  const std::string err = readFile("err.txt");
  EXPECT_EQ(tvtest::lines(err).size(), 1u) << err;
  EXPECT_NE(err.find("standard output"), std::string::npos) << err;
}

const std::string kInlet = tvtest::inletLines();

TEST_F(OutFiles, AnOutputThatIsAnInputStopsBeforeAnyOutputIsWritten) {
  struct Case {
    const char* what;
    std::string extra;   // lines after the base configuration
    const char* input;   // the input file, written before the run with kept contents
    std::string message;
    const char* wave = "waves.dat";
  };
  const std::string shore = tvtest::shoreFile(std::vector<double>(20, 100.0));
  const Case cases[] = {
      {"initial shoreline named as the shoreline result", "INIFILE: run.slo\n", "run.slo",
       "Cannot not open result file run.slo"},
      {"wave file named as the inlet file", kInlet, "South.irv", "Cannot not open inlet file South.irv",
       "South.irv"},
      {"print-out named before the shoreline it is", "PRFILE: old.dat\nINIFILE: old.dat\n", "old.dat",
       "Cannot not open prtfil file"},
      // A later fault of the set-up must not write the held print-out over the input.
      {"print-out named before the shoreline it is, then a bad line", "PRFILE: old.dat\nINIFILE: old.dat\nDT: x\n",
       "old.dat", "Cannot not open prtfil file"},
      {"print-out named before the cell-spacing file it is, then a bad line",
       "PRFILE: old.dat\nDXFILE: old.dat\nDT: x\n", "old.dat", "Cannot not open prtfil file"},
      {"print-out named as a result file", "PRFILE: run.qtr\n", nullptr, "Cannot not open result file run.qtr"},
      {"two inlets of one name", kInlet + "IINLS: 16\nIINLE: 18\nINLNAME: South\nIBYPL1: 12\nIBYPL2: 14\nIBYPR1: 19\nIBYPR2: 20" +
                                      kInlet.substr(kInlet.find("\nVVSE:")),
       nullptr, "Cannot not open inlet file South.irv"},
  };
  const int stop = stopStatus();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(e.path());
    writeFile("run.out", "old print-out\n");
    writeFile("run.qtr", "old results\n");
    if (c.input) writeFile(c.input, std::string(c.input) == "South.irv" ? "1.0 8.0 15.0\n" : shore);
    const auto before = others();
    std::string err;
    EXPECT_EQ(runCapturing(err, c.extra, c.wave), stop);
    EXPECT_NE(console.find("ERROR: " + c.message), std::string::npos) << console;
    EXPECT_EQ(others(), before);
  }
}

TEST_F(OutFiles, AnOutputThatCannotBeOpenedLeavesEveryOutputUntouched) {
  std::vector<std::string> blocks = {"directory"};
  if (::geteuid() != 0) blocks.push_back("read-only file");  // permissions bind every user but root
  for (const std::string& block : blocks) {
    SCOPED_TRACE(block);
    for (const auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(e.path());
    writeFile("run.out", "old print-out\n");
    writeFile("run.slo", "old results\n");
    if (block == "directory") {
      std::filesystem::create_directory("run.vcx");
    } else {
      writeFile("run.vcx", "old results\n");
      ::chmod("run.vcx", 0444);
    }
    const auto before = others();
    std::string err;
    EXPECT_EQ(runCapturing(err), 2);
    EXPECT_EQ(err, std::string("I/O error: cannot open file run.vcx for writing: ") +
                       (block == "directory" ? "Is a directory" : "Permission denied") + "\n");
    EXPECT_EQ(others(), before);
  }
}

}  // namespace
