// Set-up checks of seawall and inlet cells: seawalls off the grid, reversed inlets, inlets
// without a beach cell beside them, equilibrium volumes not above zero and receiving ranges off
// the grid stop the run; the unset receiving range and inlets one cell in from the ends run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chkinp_fixture.h"

namespace {

using tv::RunResult;

struct SwinlchkTest : tv::ChkinpFixture {};

const std::string kEq = "VVSEQ: 10\nVVSFQ: 10\nVVSBQL: 10\nVVSBQR: 10\nVVSAQL: 10\nVVSAQR: 10\n";

struct Case {
  const char* name;
  std::string extra;
  std::vector<std::string> lines;
};

TEST_F(SwinlchkTest, CellsOffTheGridAreRefused) {
  const std::vector<std::string> sw = {" ERROR. SEAWALL IS OUTSIDE CALCULATION GRID.",
                                       " PLEASE CHANGE \"ISWBEG\" OR \"ISWEND\" IN YOUR .cfg FILE."};
  const std::vector<std::string> edge = {" ERROR. INLET MUST HAVE A BEACH CELL ON EITHER SIDE",
                                         " INSIDE THE CALCULATION GRID.",
                                         " PLEASE CHANGE \"IINLS\" OR \"IINLE\" IN YOUR .cfg FILE."};
  const std::vector<std::string> byp = {" ERROR. INLET BYPASS CELLS ARE OUTSIDE CALCULATION GRID.",
                                        " PLEASE CHANGE \"IBYPL1\", \"IBYPL2\", \"IBYPR1\" OR \"IBYPR2\"",
                                        " IN YOUR .cfg FILE."};
  const std::vector<Case> cases = {
      {"seawall past the last cell", "ISWBEG: 45\nISWEND: 51\nSWY1: 50\nSWY2: 50\n", sw},
      {"seawall end not given", "ISWBEG: 45\nSWY1: 50\nSWY2: 50\n", sw},
      {"reversed inlet", "IINLS: 22\nIINLE: 20\n" + kEq,
       {" ERROR. LAST CELL OF INLET IS BEFORE ITS FIRST CELL.",
        " PLEASE CHANGE \"IINLS\" OR \"IINLE\" IN YOUR .cfg FILE."}},
      {"inlet at cell 1", "IINLS: 1\nIINLE: 3\n" + kEq, edge},
      {"inlet at cell N", "IINLS: 48\nIINLE: 50\n" + kEq, edge},
      {"equilibrium volume not given", "IINLS: 20\nIINLE: 22\nVVSEQ: 10\n",
       {" ERROR. EQUILIBRIUM SHOAL VOLUMES MUST BE GREATER THAN ZERO.",
        " PLEASE CORRECT \"VVSEQ\", \"VVSFQ\", \"VVSBQL\", \"VVSBQR\",",
        " \"VVSAQL\" AND \"VVSAQR\" IN YOUR .cfg FILE."}},
      {"right range past the grid", "IINLS: 20\nIINLE: 22\nIBYPR1: 48\nIBYPR2: 51\n" + kEq, byp},
      {"left range from cell 0", "IINLS: 20\nIINLE: 22\nIBYPL1: 0\nIBYPL2: 5\n" + kEq, byp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(run(c.extra), RunResult::STOP) << out;
    expectStopLines(c.lines);
  }
}

TEST_F(SwinlchkTest, UsableSeawallsAndInletsRun) {
  ASSERT_EQ(run("ISWBEG: 1\nISWEND: 50\nSWY1: 50\nSWY2: 50\nISWBEG: 7\nISWEND: 7\nSWY1: 60\nSWY2: 61\n"),
            RunResult::OK)
      << out;
  EXPECT_EQ(m->scfg.ISWFLAG, 1);
  // an inlet one cell in from either end, receiving ranges unset (0..0) and on the grid
  ASSERT_EQ(run("IINLS: 2\nIINLE: 4\nIBYPR1: 5\nIBYPR2: 9\nIINLS: 40\nIINLE: 49\n" + kEq + kEq),
            RunResult::OK)
      << out;
  // a zero equilibrium volume is replaced by 0.00001 with its note and runs
  ASSERT_EQ(run("IINLS: 20\nIINLE: 22\n" + kEq + "VVSEQ: 0\n"), RunResult::OK) << out;
  EXPECT_NE(out.find(" VVSEQ cannot = 0; resetting to 0.00001"), std::string::npos) << out;
}

}  // namespace
