// Whole runs of the program whose input files are not plain files of records: a FIFO, a
// device, a missing file. Each runs as its own process under a time limit, so that a read
// that would block or never end fails the test instead of hanging it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

#include "run_fixture.h"

namespace {

using tvtest::readFile;
using tvtest::writeFile;

struct InFiles : tvtest::RunFolder {
  InFiles() : RunFolderOf("infiles") {}
  // The base files, with the configuration's lines changed by `extra`.
  void prepare(const std::string& extra, int nx = 20, const std::string& wave = "waves.dat") {
    writeFile("shore.dat", tvtest::shoreFile(std::vector<double>(nx, 100.0)));
    writeFile("waves.dat", "1.0 8.0 15.0\n");
    writeFile("run.tor",
              tvtest::RunConfig("input files", "20000111", "24.0").set("WAVEID", "1 10.0 0 " + wave).text() + extra);
  }
  // Runs the program on `config` in the run folder under a time limit (and, when given, a
  // limit on its memory in KiB); returns the exit status, 124 when the limit ended it.
  int runLimited(const std::string& config, int seconds, long memKiB = 0) {
    std::string cmd = "cd '" + dir + "' && ";
    if (memKiB > 0) cmd += "ulimit -v " + std::to_string(memKiB) + " && ";
    cmd += "timeout -s KILL " + std::to_string(seconds) + " '" + TORVALE_BINARY + "' " + config +
           " >console.txt 2>err.txt";
    const int st = std::system(cmd.c_str());
    if (WIFSIGNALED(st)) return 128 + WTERMSIG(st);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  std::string consoleText() const { return readFile(dir + "/console.txt"); }
};

TEST_F(InFiles, OnlyRegularFilesOpenForReading) {
  prepare("");
  const int stopStatus = runLimited("none.tor", 20);  // the stop of a missing configuration
  ASSERT_NE(consoleText().find("Cannot find the input file"), std::string::npos) << consoleText();
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"WAVEID: 1 10.0 0 fifo\n", "Cannot not open wave file"},
      {"INIFILE: /dev/zero\n", "Cannot not open initial shoreline file"},
      {"INIFILE: absent.dat\n", "Cannot not open initial shoreline file"},
      {"TIDEFILE: 5 3 fifo\n", "Cannot not open tidal current file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    prepare(c.line);
    EXPECT_EQ(runLimited("run.tor", 20), stopStatus);
    EXPECT_NE(consoleText().find(std::string("ERROR: ") + c.message), std::string::npos) << consoleText();
  }
  // The configuration itself.
  EXPECT_EQ(runLimited("fifo", 20), stopStatus);
  EXPECT_NE(consoleText().find("ERROR: Cannot not open config file"), std::string::npos) << consoleText();
  EXPECT_FALSE(std::filesystem::exists("absent.dat"));  // never created
}

TEST_F(InFiles, ReadingMemoryFollowsTheDataNotTheFile) {
  if (tvtest::kSanitized) GTEST_SKIP() << "no memory limit under the address sanitizer";
  const long limitKiB = 512 * 1024;  // far below the 2 GB of the file and the 1.6 GB of the count
  // A sparse file of 2 GB without a line end: one runaway line, refused at its first 4 MiB.
  prepare("", 20, "sparse.dat");
  writeFile("sparse.dat", "");
  std::filesystem::resize_file("sparse.dat", 2LL << 30);
  EXPECT_EQ(runLimited("run.tor", 60, limitKiB), 2);
  const std::string err = readFile("err.txt");
  EXPECT_NE(err.find("sparse.dat"), std::string::npos) << err;
  EXPECT_NE(err.find("line longer than"), std::string::npos) << err;
  std::filesystem::remove("sparse.dat");

  // A tidal-current count of 100000 records on 4000 cells, over a file of 3 records: the end
  // of the file is met before the series takes more than a few records' room.
  prepare("NX: 4000\nTIDEFILE: 5 100000 tide.dat\n", 4000);
  writeFile("tide.dat", "20000101 0000 0.1\n20000101 0600 -0.1\n20000101 1200 0.1\n");
  EXPECT_EQ(runLimited("run.tor", 60, limitKiB), 2);
  const std::string err2 = readFile("err.txt");
  EXPECT_NE(err2.find("tide.dat"), std::string::npos) << err2;
  EXPECT_NE(err2.find("end of file after line 3"), std::string::npos) << err2;
}

}  // namespace
