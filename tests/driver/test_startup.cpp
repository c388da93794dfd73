// The main program's command line: the title line, the argument-count and missing-file
// messages with exit status 1, and the 256-character file name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "driver/torvale.h"
#include "startup_fixture.h"

using namespace startup_test;

namespace {

// Each test gets a fresh directory, and console output is captured into a string; TearDown removes
// the directory and everything in it.
struct StartupArgs : ::testing::Test {
  std::unique_ptr<tv::Model> mp = std::make_unique<tv::Model>();
  std::string console;
  std::string dir;
  void SetUp() override {
    dir = freshDir("args");
    mp->io.captureConsole(&console);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // The program name goes first and a null pointer last, so argc is args.size() + 1; an empty list
  // gives argc 1, which means no argument.
  int run(std::vector<std::string> args) {
    std::vector<char*> argv;
    std::string prog = "torvale";
    argv.push_back(prog.data());
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return tv::runProgram(int(args.size()) + 1, argv.data(), *mp);
  }
  // 23 characters of title plus 57 blanks make an 80-character line.
  std::string title() { return rec(std::string("Torvale Model Execution") + std::string(57, ' ')); }
  bool dirEmpty() { return std::filesystem::is_empty(dir); }
};

TEST_F(StartupArgs, ArgumentCountOtherThanOne) {
  // Zero and two arguments give the same messages; the console is cleared on each pass so the
  // second check does not see the first one's output.
  for (auto args : {std::vector<std::string>{}, std::vector<std::string>{"a.cfg", "b.cfg"}}) {
    console.clear();
    EXPECT_EQ(run(args), 1);
    EXPECT_EQ(console, title() + rec("Please include a valid Torvale configuration file on the command line.") +
                           rec("Model run stopped: no configuration file on the command line"));
    EXPECT_TRUE(dirEmpty());  // no print-out, no default unit file
  }
}

TEST_F(StartupArgs, MissingConfigurationFile) {
  const std::string name = dir + "/nope.cfg";
  EXPECT_EQ(run({name}), 1);
  // The name as given, with no line of trailing blanks.
  EXPECT_EQ(console, title() + " --> Cannot find the input file= " + name + "\n" +
                         rec("Model run stopped: configuration file not found"));
  EXPECT_TRUE(dirEmpty());
}

TEST_F(StartupArgs, LongArgumentCutTo256Characters) {
  // The name is over 300 characters, so its first 256 stop inside the run of x's and drop ".cfg".
  const std::string name = dir + "/" + std::string(300, 'x') + ".cfg";
  EXPECT_EQ(run({name}), 1);
  EXPECT_EQ(console, title() + " --> Cannot find the input file= " + name.substr(0, 256) + "\n" +
                         rec("Model run stopped: configuration file not found"));
}

// A path that exists but is a directory gets the same not-found message.
TEST_F(StartupArgs, DirectoryIsNotAConfigurationFile) {
  EXPECT_EQ(run({dir}), 1);
  EXPECT_NE(console.find(" --> Cannot find the input file= " + dir), std::string::npos);
}

}  // namespace
