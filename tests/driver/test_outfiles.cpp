// Whole runs whose output files cannot be written: a full device under the print-out, a result
// file or the console ends the run as an I/O failure (exit status 2, one line on standard error
// naming the file and the reason), never as a completed run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>
#include <filesystem>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace {

using tvtest::readFile;
using tvtest::writeFile;

struct OutFiles : tvtest::RunFolder {
  OutFiles() : RunFolderOf("outfiles") {}
  // A ten-day run of the base configuration with one constant wave.
  std::string config() const { return tvtest::RunConfig("output files", "20000111", "24.0").text(); }
  // Runs in-process with standard error captured.
  int runCapturing(std::string& err) {
    ::testing::internal::CaptureStderr();
    const int rc = run(config(), std::vector<double>(20, 100.0), "1.0 8.0 15.0\n");
    err = ::testing::internal::GetCapturedStderr();
    return rc;
  }
};

TEST_F(OutFiles, AFullDeviceUnderAnOutputEndsTheRunAsAnIoFailure) {
  for (const char* name : {"run.out", "run.slo", "run.vcx"}) {
    SCOPED_TRACE(name);
    for (const auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(e.path());
    std::filesystem::create_symlink("/dev/full", name);
    std::string err;
    EXPECT_EQ(runCapturing(err), 2);
    EXPECT_EQ(console.find("Model run completed"), std::string::npos) << console;
    EXPECT_EQ(tvtest::lines(err).size(), 1u) << err;
    EXPECT_NE(err.find(std::string("file ") + name), std::string::npos) << err;
    EXPECT_NE(err.find("No space left on device"), std::string::npos) << err;
  }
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

}  // namespace
