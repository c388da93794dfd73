// Inlets at start-up and their shoal-volume files: the edge positions and the straight shoreline
// across an inlet (no structure, a groin on an edge wall, edges given, one-cell inlets, the
// warning beside another structure), the file names, the two header lines and the rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "driver/inletfiles.h"
#include "startup_fixture.h"

using namespace startup_test;

namespace {

struct InletGeo : StartupFixture {
  // 20 cells of 10 m, shoreline 100 + i, one inlet on cells a..b.
  void setUpInlet(int a, int b) {
    grid(20, 10.0f);
    for (int i = 1; i <= 20; ++i) m.sh.Y(i) = 100.0 + i;
    m.inl.INLETF = 1;
    m.inl.NINL = 1;
    m.inl.IINLS(1) = a;
    m.inl.IINLE(1) = b;
  }
};

TEST_F(InletGeo, NoStructuresEdgesFromTheBeachCellsBeside) {
  setUpInlet(8, 11);
  m.inl.JBCL(1) = 0.3f;
  m.inl.JBCR(1) = 0.7f;
  tv::INLGEO(m);
  EXPECT_EQ(m.inl.JBCL(1), 1.0f);
  EXPECT_EQ(m.inl.JBCR(1), 1.0f);
  EXPECT_EQ(m.inl.YINLL(1), 107.0f);
  EXPECT_EQ(m.inl.YINLR(1), 112.0f);
  // straight from YINLL at cell a to YINLR at cell b, in thirds of 5 m, ending on YINLR itself
  EXPECT_EQ(m.sh.Y(8), 107.0);
  EXPECT_DOUBLE_EQ(m.sh.Y(9), 107.0 + 5.0 / 3.0);
  EXPECT_DOUBLE_EQ(m.sh.Y(10), 112.0 - 5.0 / 3.0);
  EXPECT_EQ(m.sh.Y(11), 112.0);
  EXPECT_EQ(m.sh.Y(7), 107.0);
  EXPECT_EQ(m.sh.Y(12), 112.0);
  EXPECT_EQ(printout(), "");
}

// A non-diffracting groin of configured length 130 m on one edge wall alone, its side factor
// not given (0) and then 0.5: that edge lies at G - (G - Y) x factor, Y the shoreline of the
// inlet cell at the groin (Y(8) = 108 on the left, Y(11) = 111 on the right), on either side;
// the other edge is the beach cell beside the inlet.
TEST_F(InletGeo, GroinOnOneEdgeWallTakesItsFactor) {
  for (const bool left : {true, false}) {
    const int wall = left ? 8 : 12;
    for (const float factor : {0.0f, 0.5f}) {
      setUpInlet(8, 11);
      m.inl.YINLL(1) = m.inl.YINLR(1) = 0.0f;
      m.inl.JBCL(1) = m.inl.JBCR(1) = 0.0f;
      (left ? m.inl.JBCL(1) : m.inl.JBCR(1)) = factor;
      m.scfg.NNDG = 1;
      m.scfg.IXNDG(1) = wall;
      m.scfg.YNDG0(1) = 130.0f;
      m.sst.CWTYPE(wall) = -1;
      tv::INLGEO(m);
      const float atGroin = factor == 0.0f ? 130.0f : left ? 119.0f : 120.5f;  // 130 - 22/2, 130 - 19/2
      EXPECT_EQ(m.inl.YINLL(1), left ? atGroin : 107.0f) << "left " << left << ", factor " << factor;
      EXPECT_EQ(m.inl.YINLR(1), left ? 112.0f : atGroin) << "left " << left << ", factor " << factor;
      m.sst.CWTYPE(wall) = 0;
    }
  }
}

TEST_F(InletGeo, DiffractingGroinOnTheRightWallUsesTheInletsLastCell) {
  setUpInlet(8, 11);
  m.inl.JBCR(1) = 1.0f;
  m.scfg.NGRO = 1;
  m.scfg.IXG(1) = 12;
  m.scfg.YG0(1) = 150.0f;
  m.sst.CWTYPE(12) = 1;
  tv::INLGEO(m);
  EXPECT_EQ(m.inl.YINLR(1), 111.0f);  // G - (G - Y(b)) x 1
}

TEST_F(InletGeo, GivenLeftEdgeKeepsUnsetRightEdgeAtZero) {
  setUpInlet(8, 10);
  m.inl.YINLL(1) = 90.0f;
  tv::INLGEO(m);
  EXPECT_EQ(m.inl.YINLR(1), 0.0f);
  EXPECT_DOUBLE_EQ(m.sh.Y(8), 90.0);
  EXPECT_DOUBLE_EQ(m.sh.Y(9), 45.0);
  EXPECT_DOUBLE_EQ(m.sh.Y(10), 0.0);
}

TEST_F(InletGeo, OneCellInletTakesTheMeanOfItsEdges) {
  setUpInlet(9, 9);
  tv::INLGEO(m);
  EXPECT_EQ(m.sh.Y(9), 109.0);  // (108 + 110) / 2
  EXPECT_EQ(m.inl.YINLR(1), 110.0f);
}

TEST_F(InletGeo, EdgeBesideAnotherStructureWarns) {
  setUpInlet(8, 11);
  m.sst.CWTYPE(8) = 2;  // the wall beside a diffracting groin
  tv::INLGEO(m);
  EXPECT_EQ(m.inl.YINLL(1), 107.0f);
  EXPECT_EQ(printout(), rec("WARNING: Unstructured inlet is next to groin") +
                            rec("Setting virtual shoreline equal to shoreline at inlet "));
}

struct InletFileTest : StartupFixture {
  std::filesystem::path cwd0;
  void SetUp() override {
    StartupFixture::SetUp();
    cwd0 = std::filesystem::current_path();
    std::filesystem::current_path(dir);
  }
  void TearDown() override {
    std::filesystem::current_path(cwd0);
    StartupFixture::TearDown();
  }
};

TEST_F(InletFileTest, NamesHeadersAndRows) {
  grid(20, 10.0f);
  m.inl.INLETF = 1;
  m.inl.NINL = 12;
  m.inl.INLNAME(2) = "North";
  m.inl.INLNAMED(2) = 1;
  tv::openInletFiles(m);
  tv::writeInletHeaders(m);
  EXPECT_EQ(m.inl.INLNAME(1), "Inlet1");
  EXPECT_EQ(m.inl.INLNAME(12), "Inlet12");

  // one row of inlet 2: volumes of 1000 m3 and a rate of 0.1 m3/s (3155760 m3 a year)
  m.clk.ITS = 5;
  m.clk.INXDATE = 20000102;
  m.inl.VVSE(2) = 1000.0f;
  m.inl.VVSAR(2) = 250.0f;
  m.ifx.R_Qout(2) = 0.1f;
  m.ifx.L_Qout(2) = -0.05f;
  tv::writeInletRows(m);
  m.io.closeAll();

  for (const char* n : {"Inlet1.irv", "Inlet3.irv", "Inlet9.irv", "Inlet10.irv", "Inlet12.irv"})
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / n)) << n;
  const std::string cols =
      "      DT        L_Qout         L_Qie      L_Attach         L_Qba      L_Bypass         L_Qeb"
      "           Ebb           Qfe         Flood           Qce         R_Qeb      R_Bypass"
      "         R_Qba      R_Attach         R_Qie        R_Qout       DATE";
  ASSERT_EQ(cols.size(), 243u);
  const std::string zero = "            0.";  // F14.0 of zero
  std::string row = "       5 ";
  row += "     -1577880.";  // L_Qout: -0.05 x 31557600
  row += zero + zero + zero + zero + zero;
  row += "         1000.";  // Ebb
  row += zero + zero + zero + zero + zero + zero;
  row += "          250.";  // R_Attach
  row += zero;
  row += "      3155760.";  // R_Qout
  row += "    20000102";
  ASSERT_EQ(row.size(), 245u);
  EXPECT_EQ(readFile(dir + "/North.irv"), " Inlet Shoal Volumes for North\n" + cols + "\n" + row + "\n");
  EXPECT_EQ(readFile(dir + "/Inlet12.irv").substr(0, 33), " Inlet Shoal Volumes for Inlet12\n");
}

}  // namespace
