// Tests of the structure rules of the input set-up: the merged groin list, the breakwater tip
// list with its grid-end markers, the exposed diffracting-groin sides, the diffraction-source
// list, the connection and overlap checks, and the capacities of the lists. Groins and
// breakwaters are refused at the very end of the set-up in this version, after every list has
// been built and checked, so an accepted structure case ends at that refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/input/chkinp_fixture.h"

namespace tv {
namespace {

struct ListCase {
  const char* name;
  std::string extra;
  std::vector<int> tips, sources;
  int ndgs, ncomp;
};

// The worked cases on a 50-cell grid (walls 1..51), all accepted by the checks.
TEST_F(ChkinpFixture, WorkedListsOnFiftyCells) {
  const std::vector<ListCase> cases = {
      {"one diffracting groin, pinned beaches", dg(10, 100), {-1, -2}, {-1, 10, 10, -2}, 2, 2},
      {"one breakwater", bw(20, 200, 30, 200), {-1, 20, 30, -2}, {-1, 20, 30, -2}, 0, 2},
      {"left groin boundary with a diffracting groin on wall 1", "LBCTYPE: 1\nLGROINY: 40\n" + dg(1, 100),
       {-2}, {1, -2}, 1, 1},
      {"right groin boundary with a diffracting groin on wall 51", "RBCTYPE: 2\nRGROINY: 40\n" + dg(51, 100),
       {-1}, {-1, 51}, 1, 1},
      {"breakwater joined to a diffracting groin at its first tip", bw(20, 200, 30, 200) + dg(20, 200),
       {-1, 20, 30, -2}, {-1, 20, 20, 20, 30, -2}, 2, 3},
      {"tip seaward of a shorter groin", bw(20, 200, 30, 200) + dg(30, 150),
       {-1, 20, 30, -2}, {-1, 20, 30, 30, 30, -2}, 2, 3},
      // The last tip is the last entry of the list (no right marker): the shorter-groin test
      // finds nothing after it.
      {"shorter groin at the last tip, diffracting groin on wall 51",
       "RBCTYPE: 1\nRGROINY: 40\n" + bw(20, 200, 30, 200) + dg(30, 150) + dg(51, 100),
       {-1, 20, 30}, {-1, 20, 30, 30, 30, 51}, 3, 3},
      // A breakwater ending on wall 51 against a non-diffracting groin there.
      {"breakwater ending on a non-diffracting groin at wall 51",
       "RBCTYPE: 1\nRGROINY: 40\n" + bw(20, 200, 51, 200) + ndg(51, 300),
       {-1, 20, 51, -2}, {-1, 20, 51, -2}, 0, 2},
      {"breakwater ending on a non-diffracting groin at wall 1",
       "LBCTYPE: 1\nLGROINY: 40\n" + bw(1, 200, 10, 200) + ndg(1, 300),
       {-1, 1, 10, -2}, {-1, 1, 10, -2}, 0, 2},
      {"breakwater joined to diffracting groins at both grid ends",
       "LBCTYPE: 1\nLGROINY: 40\nRBCTYPE: 1\nRGROINY: 40\n" + bw(1, 200, 51, 200) + dg(1, 200) +
           dg(51, 200),
       {1, 51}, {1, 1, 51, 51}, 2, 2},
      {"groins two walls apart", ndg(10, 50) + ndg(12, 50), {-1, -2}, {-1, -2}, 0, 1},
      {"groins on both grid-end walls", "LBCTYPE: 1\nLGROINY: 9\nRBCTYPE: 1\nRGROINY: 9\n" +
           ndg(1, 50) + ndg(51, 50), {-1, -2}, {-1, -2}, 0, 1},
      {"two breakwaters sharing a wall", bw(10, 200, 20, 200) + bw(20, 200, 30, 200),
       {-1, 10, 20, 20, 30, -2}, {-1, 10, 20, 20, 30, -2}, 0, 3},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(run(c.extra), RunResult::OK) << out;
    EXPECT_EQ(tips(), c.tips);
    EXPECT_EQ(sources(), c.sources);
    EXPECT_EQ(m->scfg.NDGS, c.ndgs);
    EXPECT_EQ(m->ds.NSRC, m->scfg.NTIP + m->scfg.NDGS);
    EXPECT_EQ(m->ds.NCOMP, c.ncomp);
    EXPECT_EQ(m->scfg.IOVLP, 0);
  }
}

TEST_F(ChkinpFixture, SourceValuesAndMergedGroinList) {
  // Breakwater 20..30 joined to the diffracting groin on wall 20; a non-diffracting groin on 40.
  ASSERT_EQ(run(bw(20, 200, 30, 180) + dg(20, 200, 6) + ndg(40, 70) + "PDG: 0.25\nPNDG: 0.5\n"),
            RunResult::OK)
      << out;
  const STRUCTCFG& s = m->scfg;
  const DIFFSRC& d = m->ds;
  EXPECT_EQ(s.INDGFLAG, 1);
  EXPECT_EQ(s.IDGFLAG, 1);
  EXPECT_EQ(s.IDBFLAG, 1);
  ASSERT_EQ(s.NGRO, 2);
  EXPECT_EQ(s.IXG(1), 20);
  EXPECT_EQ(s.YG(1), 200.0f);
  EXPECT_EQ(s.PG(1), 0.25f);
  EXPECT_EQ(s.IXG(2), 40);
  EXPECT_EQ(s.YG(2), 70.0f);
  EXPECT_EQ(s.PG(2), 0.5f);
  // Tip distances and depths in the tip list and the source list; markers carry zeros.
  ASSERT_EQ(d.NSRC, 6);
  const float ysrc[] = {0.0f, 200.0f, 200.0f, 200.0f, 180.0f, 0.0f};
  const float dsrc[] = {0.0f, 3.0f, 6.0f, 6.0f, 4.0f, 0.0f};
  for (int j = 1; j <= 6; ++j) {
    EXPECT_EQ(d.YSRC(j), ysrc[j - 1]) << j;
    EXPECT_EQ(d.DSRC(j), dsrc[j - 1]) << j;
  }
  EXPECT_EQ(groinSides(), (std::vector<int>{20, 20}));
  EXPECT_EQ(s.DDG(2), 6.0f);
}

TEST_F(ChkinpFixture, MergedGroinListPutsTheDiffractingGroinFirstOnAnEqualWall) {
  // Both kinds on wall 10 end the run at the separation rule, after the list is merged.
  ASSERT_EQ(run(ndg(10, 50) + dg(10, 70) + ndg(30, 90)), RunResult::STOP) << out;
  expectStopLines({" ERROR. GROINS MUST BE SEPARATED BY AT LEAST",
                   " TWO CALCULATION CELLS. PLEASE CHANGE.", " GROINS ON WALLS 10 AND 10 (\"IXNDG\" OR \"IXDG\")"});
  const STRUCTCFG& s = m->scfg;
  ASSERT_EQ(s.NGRO, 3);
  EXPECT_EQ(s.IXG(1), 10);
  EXPECT_EQ(s.YG(1), 70.0f);  // the diffracting groin
  EXPECT_EQ(s.IXG(2), 10);
  EXPECT_EQ(s.YG(2), 50.0f);
  EXPECT_EQ(s.IXG(3), 30);
  EXPECT_EQ(s.YG(3), 90.0f);
}

TEST_F(ChkinpFixture, FeetLengthsBeforeConnection) {
  // 100 ft groin and 100 ft tip distance compare equal once both are in metres.
  ASSERT_EQ(run("TORUNITS: (ft)\n" + bw(20, 100, 30, 100) + dg(20, 100, 10)), RunResult::OK) << out;
  EXPECT_EQ(m->ds.YSRC(2), 100.0f * 0.3048f);
  EXPECT_EQ(m->scfg.YDG(1), 100.0f * 0.3048f);
  EXPECT_EQ(m->scfg.DDG(1), 10.0f * 0.3048f);
  EXPECT_EQ(m->scfg.YDBT(2), 100.0f * 0.3048f);
  EXPECT_EQ(m->scfg.DBY1(1), 100.0f);  // the input list itself is not converted
}

TEST_F(ChkinpFixture, StructureRuleStops) {
  const std::vector<std::string> conn = {" ERROR. DETACHED BREAKWATER CAN ONLY",
                                         " CONNECT TO A GROIN AT THE GROIN TIP.",
                                         " PLEASE CONSULT YOUR MANUAL."};
  const std::vector<std::string> overlap = {" ERROR. DIFFRACTING STRUCTURES OVERLAP.",
                                            " PLEASE CONSULT YOUR MANUAL."};
  const std::vector<std::string> sep = {" ERROR. GROINS MUST BE SEPARATED BY AT LEAST",
                                        " TWO CALCULATION CELLS. PLEASE CHANGE."};
  const std::vector<std::string> edge = {" ERROR. GROIN NEXT TO GRID BOUNDARY. ",
                                         " MOVE GROIN OR GRID ONE STEP IN EITHER DIRECTION."};
  struct Case {
    const char* name;
    std::string extra;
    std::vector<std::string> lines;
  };
  // The line before the ERROR line names the structures and walls at fault.
  auto with = [](std::vector<std::string> ls, const std::string& added) {
    ls.push_back(added);
    return ls;
  };
  const std::string tip20 =
      " BREAKWATER TIP ON WALL 20 (\"DBI1\" OR \"DBI2\") MEETS THE DIFFRACTING GROIN THERE (\"IXDG\") AWAY FROM ITS TIP";
  const std::string order = " BREAKWATER TIPS ON WALLS 30 AND 20 (\"DBI1\", \"DBI2\") ARE NOT IN WALL ORDER";
  const std::vector<Case> cases = {
      {"groin 10 m longer than the tip distance", bw(20, 200, 30, 200) + dg(20, 210), with(conn, tip20)},
      {"shorter groin with both tips on its wall", bw(10, 200, 20, 200) + bw(20, 200, 30, 200) + dg(20, 150),
       with(conn, tip20)},
      {"diffracting groin between the tips", bw(20, 200, 30, 200) + dg(25, 100),
       with(overlap, " DIFFRACTING GROIN ON WALL 25 (\"IXDG\") IS IN THE LEE OF BREAKWATER NUMBER 1, WALLS 20 TO 30")},
      {"breakwater given right to left", bw(30, 200, 20, 200), with(overlap, order)},
      {"breakwaters overlapping", bw(10, 200, 30, 200) + bw(20, 200, 40, 200), with(overlap, order)},
      {"lone breakwater given right to left, no markers",
       "LBCTYPE: 1\nLGROINY: 40\nRBCTYPE: 1\nRGROINY: 40\n" + dg(1, 200) + dg(51, 200) +
           bw(30, 200, 20, 200),
       with(overlap, order)},
      {"groins on walls 10 and 11", ndg(10, 50) + dg(11, 50), with(sep, " GROINS ON WALLS 10 AND 11 (\"IXNDG\" OR \"IXDG\")")},
      {"two kinds of groin on one wall", ndg(10, 50) + dg(10, 50),
       with(sep, " GROINS ON WALLS 10 AND 10 (\"IXNDG\" OR \"IXDG\")")},
      {"groin on wall 2", ndg(2, 50),
       with(edge, " GROIN ON WALL 2 (\"IXNDG\" OR \"IXDG\"): USE WALL 1, 51 OR A WALL FROM 3 TO 49")},
      {"groin on wall 50", dg(50, 50),
       with(edge, " GROIN ON WALL 50 (\"IXNDG\" OR \"IXDG\"): USE WALL 1, 51 OR A WALL FROM 3 TO 49")},
      {"pinned beach and a groin on wall 1", ndg(1, 50),
       {" ERROR. BOTH \"PINNED-BEACH\" BOUNDARY CONDITION AND A",
        " GROIN ARE SPECIFIED ON THE LEFT-HAND MODEL BOUNDARY.",
        " NOT ALLOWED. PLEASE CHANGE YOUR .cfg FILE."}},
      {"pinned beach and a groin on wall 51", dg(51, 50),
       {" ERROR. BOTH \"PINNED-BEACH\" BOUNDARY CONDITION AND A",
        " GROIN ARE SPECIFIED ON THE RIGHT-HAND MODEL BOUNDARY.",
        " NOT ALLOWED. PLEASE CHANGE YOUR .cfg FILE."}},
      {"moving shoreline and a groin on wall 1", "LBCTYPE: 3\nLMOVPER: 3\n" + ndg(1, 50),
       {" ERROR. BOTH \"MOVING-SHORELINE\" BOUNDARY CONDITION AND",
        " A GROIN ARE SPECIFIED ON THE LEFT-HAND MODEL BOUNDARY.",
        " NOT ALLOWED. PLEASE CHANGE YOUR .cfg FILE."}},
      {"moving shoreline and a groin on wall 51", "RBCTYPE: 3\nRMOVPER: 3\n" + ndg(51, 50),
       {" ERROR. BOTH \"MOVING-SHORELINE\" BOUNDARY CONDITION AND",
        " A GROIN ARE SPECIFIED ON THE RIGHT-HAND MODEL  BOUNDARY.",
        " NOT ALLOWED. PLEASE CHANGE YOUR .cfg FILE."}},
      {"right groin boundary with the last groin inside", "RBCTYPE: 1\n" + ndg(30, 50),
       {" ERROR. GATED BOUNDARY CONDITION SPECIFIED AT N+1,", "BUT NO GROIN SPECIFIED AT N+1"}},
      // A groin boundary needs its groin at either end, as the mirrored coast does.
      {"left groin boundary with the first groin inside", "LBCTYPE: 1\n" + ndg(22, 50),
       {" ERROR. GATED BOUNDARY CONDITION SPECIFIED AT 1,", "BUT NO GROIN SPECIFIED AT 1"}},
      {"left groin boundary of type 2, no groins", "LBCTYPE: 2\n",
       {" ERROR. GATED BOUNDARY CONDITION SPECIFIED AT 1,", "BUT NO GROIN SPECIFIED AT 1"}},
      // The groin is named by its line: the first IXNDG line, last in wall order.
      {"non-diffracting groin on wall 52", "RBCTYPE: 1\n" + ndg(52, 50) + ndg(20, 50),
       {" ERROR. NON-DIFFRACTING GROIN OUTSIDE CALCULATION GRID.",
        " PLEASE CHANGE IN YOUR .spd FILE.",
        " NON-DIFFRACTING GROIN NUMBER 1: \"IXNDG\" WALL 52 IS NOT IN WALLS 1 TO 51"}},
      {"diffracting groin on wall 0", dg(30, 50) + dg(0, 50),
       {" ERROR. DIFFRACTING GROIN OUTSIDE CALCULATION", " GRID. PLEASE CHANGE IN YOUR .spd FILE.",
        " DIFFRACTING GROIN NUMBER 2: \"IXDG\" WALL 0 IS NOT IN WALLS 1 TO 51"}},
      {"breakwater on an open left end", bw(1, 200, 10, 200),
       {" ERROR. DETACHED BREAKWATER ENDING ON OPEN ", " LEFT-HAND BOUNDARY NOT ALLOWED. ",
        " PLEASE CHANGE IN YOUR .spd FILE."}},
      {"breakwater on wall 51 with no groins", bw(40, 200, 51, 200),
       {" ERROR. DETACHED BREAKWATER ENDING ON OPEN ", " RIGHT-HAND BOUNDARY NOT ALLOWED. ",
        " PLEASE CHANGE IN YOUR .spd FILE."}},
      {"breakwater not joined to the groin on wall 1",
       "LBCTYPE: 1\nLGROINY: 40\n" + bw(1, 200, 10, 200) + dg(1, 150),
       {" ERROR. DETACHED BREAKWATER AND DIFFRACTING  GROIN ON",
        " LEFT-HAND BOUNDARY MUST BE CONNECTED.  PLEASE CHANGE", " IN YOUR .spd FILE."}},
      {"breakwater not joined to the groin on wall 51",
       "RBCTYPE: 1\nRGROINY: 40\n" + bw(40, 200, 51, 200) + dg(51, 250),
       {" ERROR. DETACHED BREAKWATER AND DIFFRACTING GROIN ON",
        " RIGHT-HAND BOUNDARY MUST BE CONNECTED.  PLEASE CHANGE", " IN YOUR .spd FILE."}},
      {"breakwater tip on wall 0", bw(0, 200, 10, 200),
       {" ERROR. DETACHED BREAKWATER TIP OUTSIDE ",
        " CALCULATION GRID. PLEASE CHANGE IN YOUR .torFILE.",
        " BREAKWATER NUMBER 1: \"DBI1\" WALL 0 IS NOT IN WALLS 1 TO 51"}},
      {"breakwater tip on wall 52", bw(20, 200, 25, 200) + bw(40, 200, 52, 200),
       {" ERROR. DETACHED BREAKWATER TIP OUTSIDE ",
        " CALCULATION GRID. PLEASE CHANGE IN YOUR .torFILE.",
        " BREAKWATER NUMBER 2: \"DBI2\" WALL 52 IS NOT IN WALLS 1 TO 51"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(run(c.extra), RunResult::STOP) << out;
    expectStopLines(c.lines);
  }
}

// Capacities: 125 breakwaters fill the tip list to 252 entries; 250 interior diffracting groins
// give 500 exposed sides; with both markers the source list holds 752 entries.
TEST_F(ChkinpFixture, ListCapacities) {
  std::string groins, breakwaters;
  for (int k = 1; k <= 250; ++k) groins += dg(4 * k, 100);  // walls 4..1000
  for (int k = 0; k < 125; ++k) breakwaters += bw(1010 + 8 * k, 200, 1013 + 8 * k, 200);
  ASSERT_EQ(run("NX: 2100\n" + groins + breakwaters), RunResult::OK) << out;
  EXPECT_EQ(m->scfg.NTIP, 252);
  EXPECT_EQ(m->scfg.NDGS, 500);
  EXPECT_EQ(m->ds.NSRC, 752);
  EXPECT_EQ(m->ds.NCOMP, 376);
  EXPECT_EQ(m->ds.ISRC(1), -1);
  EXPECT_EQ(m->ds.ISRC(2), 4);
  EXPECT_EQ(m->ds.ISRC(3), 4);
  EXPECT_EQ(m->ds.ISRC(501), 1000);
  EXPECT_EQ(m->ds.ISRC(502), 1010);
  EXPECT_EQ(m->ds.ISRC(751), 1013 + 8 * 124);
  EXPECT_EQ(m->ds.ISRC(752), -2);
  EXPECT_EQ(m->scfg.IDBT(252), -2);

  struct Case {
    const char* name;
    std::string extra;
    std::vector<std::string> lines;
  };
  std::string bw126, dg251, ndg251;
  for (int k = 0; k < 126; ++k) bw126 += bw(10 + 8 * k, 200, 13 + 8 * k, 200);
  for (int k = 1; k <= 251; ++k) dg251 += dg(4 * k, 100);
  for (int k = 1; k <= 251; ++k) ndg251 += ndg(4 * k, 100);
  const std::vector<Case> cases = {
      {"126 breakwaters", "NX: 2100\n" + bw126,
       {" ERROR. TOO MANY DETACHED BREAKWATERS. PLEASE",
        " CHANGE VALUE OF \"NDB\" IN YOUR .spd FILE.", numLine(" MAXIMUM NUMBER IS ", 125),
        " \"NDB\" COUNTS THE \"DBI1\" LINES: 126 GIVEN"}},
      {"251 diffracting groins", "NX: 2100\n" + dg251,
       {" ERROR. TOO MANY DIFFRACTING GROINS. PLEASE CHANGE",
        " VALUE OF \"NDG\" IN YOUR .spd FILE.", numLine(" MAXIMUM NUMBER IS ", 250),
        " \"NDG\" COUNTS THE \"IXDG\" LINES: 251 GIVEN"}},
      {"251 non-diffracting groins", "NX: 2100\n" + ndg251,
       {" ERROR. TOO MANY NON-DIFFRACTING GROINS. PLEASE",
        " CHANGE VALUE OF \"NNDG\" IN YOUR .spd FILE.", numLine(" MAXIMUM NUMBER IS ", 250),
        " \"NNDG\" COUNTS THE \"IXNDG\" LINES: 251 GIVEN"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(run(c.extra), RunResult::STOP) << out;
    expectStopLines(c.lines);
  }
}

TEST_F(ChkinpFixture, ZeroTipDepthReturnsZero) {
  // Diffracting groins whose last depth is zero: CFGIN returns 0 and so does the set-up,
  // before any list is built.
  ASSERT_EQ(run("IXDG: 10\nYDG: 100\nDDG: 0\n"), RunResult::ZERO) << out;
  EXPECT_EQ(m->scfg.NTIP, 0);
  EXPECT_EQ(m->ds.NSRC, 0);
}

}  // namespace
}  // namespace tv
