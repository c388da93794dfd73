// Set-up checks of seawall and inlet cells: seawalls off the grid, reversed inlets, inlets
// without a beach cell beside them, equilibrium volumes not above zero, negative initial shoal
// volumes, receiving ranges that are missing, empty, off the grid or overlapping an inlet, and
// breakwater lees that meet an inlet's walls stop the run; inlets one cell in from the ends, with
// both ranges, and lees one cell short of an inlet run.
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
  const std::vector<std::string> none = {" ERROR. INLET NEEDS CELLS RECEIVING ITS BYPASSED SAND ON BOTH SIDES.",
                                         " PLEASE GIVE \"IBYPL1\", \"IBYPL2\", \"IBYPR1\" AND \"IBYPR2\"",
                                         " IN YOUR .cfg FILE."};
  const std::vector<std::string> over = {" ERROR. INLET BYPASS CELLS OVERLAP THE CELLS OF THE INLET.",
                                         " PLEASE CHANGE \"IBYPL1\", \"IBYPL2\", \"IBYPR1\" OR \"IBYPR2\"",
                                         " IN YOUR .cfg FILE."};
  const std::string inl = "IINLS: 20\nIINLE: 22\n" + kEq;
  const std::string left = "IBYPL1: 15\nIBYPL2: 18\n", right = "IBYPR1: 24\nIBYPR2: 27\n";
  auto bw = [](const char* w1, const char* w2) {
    return std::string("DBI1: ") + w1 + "\nDBY1: 100\nDBDEP1: 3\nDBI2: " + w2 + "\nDBY2: 100\nDBDEP2: 3\n";
  };
  const std::vector<std::string> lee = {" ERROR. DETACHED BREAKWATER LEE MEETS THE WALLS OF AN INLET.",
                                        " PLEASE CHANGE \"DBI1\" OR \"DBI2\", OR \"IINLS\" OR \"IINLE\"",
                                        " IN YOUR .cfg FILE.", " BREAKWATER NUMBER            1"};
  // The off-grid stops end with the line naming the structure, its keyword and the cell.
  auto with = [](std::vector<std::string> ls, const std::string& added) {
    ls.push_back(" " + added);
    return ls;
  };
  const std::vector<Case> cases = {
      {"seawall past the last cell", "ISWBEG: 45\nISWEND: 51\nSWY1: 50\nSWY2: 50\n",
       with(sw, "SEAWALL NUMBER 1: \"ISWEND\" CELL 51 IS NOT IN CELLS 1 TO 50")},
      {"second seawall end not given", "ISWBEG: 1\nISWEND: 2\nISWBEG: 45\nSWY1: 50\nSWY2: 50\n",
       with(sw, "SEAWALL NUMBER 2: \"ISWEND\" CELL 0 IS NOT IN CELLS 1 TO 50")},
      {"reversed inlet", "IINLS: 22\nIINLE: 20\n" + kEq,
       {" ERROR. LAST CELL OF INLET IS BEFORE ITS FIRST CELL.",
        " PLEASE CHANGE \"IINLS\" OR \"IINLE\" IN YOUR .cfg FILE."}},
      {"inlet at cell 1", "IINLS: 1\nIINLE: 3\n" + kEq, edge},
      {"inlet at cell N", "IINLS: 48\nIINLE: 50\n" + kEq, edge},
      {"equilibrium volume not given", "IINLS: 20\nIINLE: 22\nVVSEQ: 10\n",
       {" ERROR. EQUILIBRIUM SHOAL VOLUMES MUST BE GREATER THAN ZERO.",
        " PLEASE CORRECT \"VVSEQ\", \"VVSFQ\", \"VVSBQL\", \"VVSBQR\",",
        " \"VVSAQL\" AND \"VVSAQR\" IN YOUR .cfg FILE."}},
      {"right range past the grid", inl + left + "IBYPR1: 48\nIBYPR2: 51\n",
       with(byp, "INLET NUMBER 1: \"IBYPR2\" CELL 51 IS NOT IN CELLS 1 TO 50")},
      {"left range from cell 0", inl + right + "IBYPL1: 0\nIBYPL2: 5\n",
       with(byp, "INLET NUMBER 1: \"IBYPL1\" CELL 0 IS NOT IN CELLS 1 TO 50")},
      {"no receiving ranges", inl, none},
      {"right range missing", inl + left, none},
      {"left range missing", inl + right, none},
      {"empty left range", inl + right + "IBYPL1: 18\nIBYPL2: 15\n", none},
      {"left range reaching the inlet's first cell", inl + right + "IBYPL1: 16\nIBYPL2: 20\n", over},
      {"right range inside the inlet", inl + left + "IBYPR1: 21\nIBYPR2: 21\n", over},
      {"right range over the whole inlet", inl + left + "IBYPR1: 19\nIBYPR2: 23\n", over},
      {"right range on the cells of a second inlet",
       inl + left + right + "IINLS: 26\nIINLE: 28\nIBYPL1: 24\nIBYPL2: 25\nIBYPR1: 30\nIBYPR2: 33\n" + kEq,
       {" ERROR. INLET BYPASS CELLS OVERLAP THE CELLS OF ANOTHER INLET.",
        " PLEASE CHANGE \"IBYPL1\", \"IBYPL2\", \"IBYPR1\" OR \"IBYPR2\"", " IN YOUR .cfg FILE."}},
      {"left range of a second inlet on the first one's cells",
       inl + left + right + "IINLS: 30\nIINLE: 32\nIBYPL1: 22\nIBYPL2: 27\nIBYPR1: 34\nIBYPR2: 36\n" + kEq,
       {" ERROR. INLET BYPASS CELLS OVERLAP THE CELLS OF ANOTHER INLET.",
        " PLEASE CHANGE \"IBYPL1\", \"IBYPL2\", \"IBYPR1\" OR \"IBYPR2\"", " IN YOUR .cfg FILE."}},
      {"breakwater tip on the inlet's right edge wall", inl + left + right + bw("23", "26"), lee},
      {"breakwater tip on the inlet's left edge wall", inl + left + right + bw("16", "20"), lee},
      {"breakwater over the whole inlet", inl + left + right + bw("18", "25"), lee},
      {"negative initial ebb shoal", inl + left + right + "VVSE: -5\n",
       {" ERROR. INITIAL SHOAL VOLUMES MUST NOT BE NEGATIVE.",
        " PLEASE CORRECT \"VVSE\", \"VVSF\", \"VVSBL\", \"VVSBR\",",
        " \"VVSAL\" AND \"VVSAR\" IN YOUR .cfg FILE."}},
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
  // an inlet one cell in from either end, with one-cell ranges beside it and ranges that end
  // at the grid ends and right next to the inlet
  ASSERT_EQ(run("IINLS: 2\nIINLE: 4\nIBYPL1: 1\nIBYPL2: 1\nIBYPR1: 5\nIBYPR2: 9\n"
                "IINLS: 40\nIINLE: 49\nIBYPL1: 30\nIBYPL2: 39\nIBYPR1: 50\nIBYPR2: 50\n" + kEq + kEq),
            RunResult::OK)
      << out;
  // breakwaters whose lees end one cell short of the inlet on either side
  ASSERT_EQ(run("IINLS: 20\nIINLE: 22\nIBYPL1: 15\nIBYPL2: 18\nIBYPR1: 24\nIBYPR2: 27\n" + kEq +
                "DBI1: 12\nDBY1: 100\nDBDEP1: 3\nDBI2: 19\nDBY2: 100\nDBDEP2: 3\n"
                "DBI1: 24\nDBY1: 100\nDBDEP1: 3\nDBI2: 30\nDBY2: 100\nDBDEP2: 3\n"),
            RunResult::OK)
      << out;
  // a zero equilibrium volume is replaced by 0.00001 with its note and runs (the inlet's own
  // VVSEQ line: a second one would go to an inlet that does not exist)
  ASSERT_EQ(run("IINLS: 20\nIINLE: 22\nIBYPL1: 15\nIBYPL2: 18\nIBYPR1: 24\nIBYPR2: 27\nVVSEQ: 0\n" +
                kEq.substr(kEq.find("VVSFQ"))),
            RunResult::OK)
      << out;
  EXPECT_NE(out.find(" VVSEQ cannot = 0; resetting to 0.00001"), std::string::npos) << out;
}

}  // namespace
