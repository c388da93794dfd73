// Shoreline and cell-spacing readers: the ten-values-per-line layout, the too-few-values
// messages on console and print-out, unit conversion, the second shoreline file by IREG, the
// cell-wall positions and the regional orientation with its smoothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "driver/shorein.h"
#include "startup_fixture.h"

using namespace startup_test;

namespace {

// Four header lines go before the data of each file written below; a file with only three of them
// throws IoFailure before any value is read.
const std::string HDR = "header 1\nheader 2\n\nheader 4\n";

struct ShoreinTest : StartupFixture {
  // Writes the initial shoreline behind HDR and opens it on IUSHORL; the second file is written
  // and opened on IUSHORM only when reg is given, so cases without it leave that unit closed.
  void shoreFiles(const std::string& ini, const std::string* reg = nullptr) {
    writeFile(dir + "/ini.dat", HDR + ini);
    ASSERT_TRUE(m.io.openIn(tv::IUSHORL, dir + "/ini.dat"));
    if (reg) {
      writeFile(dir + "/reg.dat", HDR + *reg);
      ASSERT_TRUE(m.io.openIn(tv::IUSHORM, dir + "/reg.dat"));
    }
  }
};

TEST_F(ShoreinTest, TenValuesPerReadLineEndsDiscarded) {
  grid(11, 10.0f);
  // Twelve values on the first line: the last two are ignored, the next read starts on line 2.
  shoreFiles("1 2 3 4 5 6 7 8 9 10 11 12\n13\n");
  tv::SHOIN(m);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(m.sh.Y(i), double(i));
  EXPECT_EQ(m.sh.Y(11), 13.0);
  EXPECT_EQ(m.sh.YR(1), 0.0f);
}

TEST_F(ShoreinTest, ShortLineContinuesOnNextLine) {
  grid(11, 10.0f);
  // Six values, then the read takes four more from the next line and drops "11".
  shoreFiles("1 2 3 4 5 6\n7,8,9,10,11\n12\n");
  tv::SHOIN(m);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(m.sh.Y(i), double(i));
  EXPECT_EQ(m.sh.Y(11), 12.0);
}

TEST_F(ShoreinTest, TooFewShorelineValues) {
  grid(11, 10.0f);
  // One full line of ten for NX = 11: the stop names value 11 as the first one missing.
  shoreFiles("1 2 3 4 5 6 7 8 9 10\n");
  EXPECT_THROW(tv::SHOIN(m), tv::RunStop);
  const std::string block = rec(" ERROR FOUND IN \"SHOIN\".") +
                            rec(" FILE \"SHORL\" CONTAINS TOO FEW VALUES") +
                            rec(" THE FILE ENDS BEFORE VALUE 11 OF THE 11 NEEDED (\"NX\" = 11, TEN TO A LINE)") +
                            rec(" PLEASE CHANGE IN DATA FILE(S)");
  // The console gets the block, a blank line and the one-line ERROR summary; the print-out gets
  // the block alone.
  EXPECT_EQ(console, block + "\n" + errLine("INITIAL SHORELINE FILE CONTAINS TOO FEW VALUES"));
  EXPECT_EQ(printout(), block);
}

TEST_F(ShoreinTest, TooFewRegionalValuesNamesSecondFile) {
  grid(11, 10.0f);
  m.cfg.IREG = 1;
  const std::string reg = "1 2 3 4 5 6 7 8 9 10\n";  // the second read of this file fails
  // The shoreline file holds all 11 values, so only the second file falls short, and its name
  // SHORM appears in the stop.
  shoreFiles("1 2 3 4 5 6 7 8 9 10\n11\n", &reg);
  EXPECT_THROW(tv::SHOIN(m), tv::RunStop);
  const std::string block = rec(" ERROR FOUND IN \"SHOIN\".") +
                            rec(" FILE \"SHORM\" CONTAINS TOO FEW VALUES") +
                            rec(" THE FILE ENDS BEFORE VALUE 11 OF THE 11 NEEDED (\"NX\" = 11, TEN TO A LINE)") +
                            rec(" PLEASE CHANGE IN DATA FILE(S)");
  EXPECT_EQ(console, block + "\n" + errLine("REGIONAL CONTOUR FILE CONTAINS TOO FEW VALUES"));
  EXPECT_EQ(printout(), block);
}

TEST_F(ShoreinTest, FirstFailingReadDecidesTheMessage) {
  grid(11, 10.0f);
  m.cfg.IREG = 3;
  const std::string reg = "1 2 3\n";  // short too, but the shoreline read comes first
  shoreFiles("1 2 3\n", &reg);
  EXPECT_THROW(tv::SHOIN(m), tv::RunStop);
  // Both files are short, yet only SHORL is named: the stop comes from the first failing read, and
  // the second file is never read.
  EXPECT_NE(console.find("FILE \"SHORL\""), std::string::npos);
  EXPECT_EQ(console.find("SHORM"), std::string::npos);
}

TEST_F(ShoreinTest, RegionalContourInFeet) {
  grid(2, 10.0f);
  m.cfg.IUNITS = 2;
  m.cfg.UNITF = 0.3048f;
  m.cfg.IREG = 1;
  const std::string reg = "5 6\n";
  shoreFiles("10 20\n", &reg);
  tv::SHOIN(m);
  // Y is compared in double, as 10 times the widened float factor, while YR is compared in float;
  // this split lets EXPECT_EQ match exactly. With IREG 1, YOFF stays 0.
  EXPECT_EQ(m.sh.Y(1), 10.0 * double(0.3048f));
  EXPECT_EQ(m.sh.Y(2), 20.0 * double(0.3048f));
  EXPECT_EQ(m.sh.YR(1), 5.0f * 0.3048f);
  EXPECT_EQ(m.sh.YR(2), 6.0f * 0.3048f);
  EXPECT_EQ(m.sh.YOFF(1), 0.0f);
}

TEST_F(ShoreinTest, OffshoreContourWithIreg3) {
  grid(3, 10.0f);
  m.cfg.IUNITS = 2;
  m.cfg.UNITF = 0.3048f;
  m.cfg.IREG = 3;
  const std::string reg = "100 200 300\n";
  shoreFiles("10 20 30\n", &reg);
  tv::SHOIN(m);
  for (int i = 1; i <= 3; ++i) {
    // With IREG 3 the second file fills YOFF instead of YR, converted the same way; for i = 2 the
    // expected value is 200 x 0.3048.
    EXPECT_EQ(m.sh.YR(i), 0.0f);
    EXPECT_EQ(m.sh.YOFF(i), 100.0f * i * 0.3048f);
  }
}

TEST_F(ShoreinTest, Ireg2NeverReadsSecondFile) {
  grid(3, 10.0f);
  m.cfg.IREG = 2;
  shoreFiles("1 2 3\n");  // unit 5 not open
  tv::SHOIN(m);
  tv::REGANG(m);
  // The loop runs to NX + 1 = 4: the contour and the regional angle of every wall stay 0 when IREG
  // is 2.
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(m.sh.YR(i), 0.0f);
    EXPECT_EQ(m.grid.ANGREG(i), 0.0f);
  }
}

TEST_F(ShoreinTest, UnreadableValueIsTextLayerStop) {
  grid(3, 10.0f);
  shoreFiles("1 x 3\n");
  // A value that cannot be read as a number raises the text layer's IoFailure, not the RunStop of
  // the too-few-values check.
  EXPECT_THROW(tv::SHOIN(m), tv::IoFailure);
}

TEST_F(ShoreinTest, ShortHeaderIsTextLayerStop) {
  grid(3, 10.0f);
  writeFile(dir + "/ini.dat", "h1\nh2\nh3\n");
  ASSERT_TRUE(m.io.openIn(tv::IUSHORL, dir + "/ini.dat"));
  EXPECT_THROW(tv::SHOIN(m), tv::IoFailure);
}

// ---- DXIN and the cell walls ----

struct ShoreinDxTest : StartupFixture {
  // Only the path is set here: DXIN opens DXFILE itself, so the test opens no unit.
  void dxFile(const std::string& values) {
    writeFile(dir + "/dx.dat", HDR + values);
    m.iof.DXFILE = dir + "/dx.dat";
  }
};

TEST_F(ShoreinDxTest, ReadsFeetAndCopiesLastCell) {
  grid(3, -1.0f);
  m.cfg.IUNITS = 2;
  m.cfg.UNITF = 0.3048f;
  dxFile("10 20 30\n");
  tv::DXIN(m);
  EXPECT_EQ(m.grid.DX(1), 10.0f * 0.3048f);
  EXPECT_EQ(m.grid.DX(2), 20.0f * 0.3048f);
  EXPECT_EQ(m.grid.DX(3), 30.0f * 0.3048f);
  // DX(NX + 1) copies the last cell's spacing, so wall 4 has a spacing too.
  EXPECT_EQ(m.grid.DX(4), m.grid.DX(3));
}

TEST_F(ShoreinDxTest, MissingFileStopsAndIsNotCreated) {
  grid(3, -1.0f);
  m.iof.DXFILE = dir + "/none.dat";
  EXPECT_THROW(tv::DXIN(m), tv::RunStop);
  EXPECT_NE(console.find(" \"DXFILE\" FILE " + dir + "/none.dat: No such file or directory\nERROR: Cannot not open DXFILE file " +
                         dir + "/none.dat"),
            std::string::npos)
      << console;
  // The failed open leaves no file behind, so the empty file written next is the only one at that
  // path.
  EXPECT_FALSE(std::filesystem::exists(dir + "/none.dat"));
  // An empty file has no header lines: the text layer's stop.
  tvtest::writeFile(dir + "/none.dat", "");
  EXPECT_THROW(tv::DXIN(m), tv::IoFailure);
}

TEST_F(ShoreinDxTest, TooFewValues) {
  grid(11, -1.0f);
  // Ten values for NX = 11, as in TooFewShorelineValues; the DXIN block ends with "FILE" where
  // SHOIN says "FILE(S)".
  dxFile("1 2 3 4 5 6 7 8 9 10\n");
  EXPECT_THROW(tv::DXIN(m), tv::RunStop);
  const std::string block = rec(" ERROR FOUND IN \"DXIN\".") +
                            rec(" FILE \"DXDAT\" CONTAINS TOO FEW VALUES") +
                            rec(" THE FILE ENDS BEFORE VALUE 11 OF THE 11 NEEDED (\"NX\" = 11, TEN TO A LINE)") +
                            rec(" PLEASE CHANGE IN DATA FILE");
  EXPECT_EQ(console, block + "\n" + errLine("VARIABLE DX FILE CONTAINS TOO FEW VALUES"));
  EXPECT_EQ(printout(), block);
}

TEST_F(ShoreinDxTest, SpacingNotAboveZeroRefused) {
  for (const char* bad : {"10 0 30\n", "10 -5 30\n"}) {
    SCOPED_TRACE(bad);
    console.clear();
    grid(3, -1.0f);
    dxFile(bad);
    EXPECT_THROW(tv::DXIN(m), tv::RunStop);
    // the set-up's style: " ERROR. ..." lines, then ERRSTOP with the first of them
    const std::string first = " ERROR. CELL SPACING NOT ABOVE ZERO IN FILE \"DXDAT\".";
    // Cell 2 holds the bad spacing in both inputs. Unlike the too-few-values stops, no blank line
    // separates the block from the ERRSTOP line, and the print-out only has to contain the block.
    const std::string block = rec(first) + "  AT CELL           2\n" + rec(" PLEASE CHANGE IN DATA FILE");
    EXPECT_EQ(console, block + errLine(first));
    EXPECT_NE(printout().find(block), std::string::npos);
  }
}

TEST_F(ShoreinDxTest, CellWallPositionsIncludeLastWall) {
  grid(3, 0.0f);
  m.grid.X0 = 100.0f;
  m.grid.DX(1) = 10.0f;
  m.grid.DX(2) = 20.0f;
  m.grid.DX(3) = 30.0f;
  tv::XCELLPOS(m);
  // Worked: XCELL(i) = X0 plus DX(1) to DX(i), so 100 + 10 = 110, + 20 = 130, + 30 = 160. The last
  // wall lies a further 30, the last cell's spacing, at 190.
  EXPECT_EQ(m.grid.XCELL(1), 110.0f);
  EXPECT_EQ(m.grid.XCELL(2), 130.0f);
  EXPECT_EQ(m.grid.XCELL(3), 160.0f);
  EXPECT_EQ(m.grid.XCELL(4), 190.0f);  // wall NX+1 has a position of its own
}

// ---- REGANG ----

struct RegangCase {
  int wavregang;
  int ismooth;
  std::vector<int> stations;               // IWAVCELL for WAVREGANG 2
  std::vector<std::pair<int, int>> blocks;  // walls averaged together
  // IWAVREGSMOOTH expected after REGANG, which cuts a value above NX down to NX (15 to 10).
  int ismoothAfter;
};

class ShoreinRegangTest : public StartupFixture, public ::testing::WithParamInterface<RegangCase> {};

TEST_P(ShoreinRegangTest, BlocksOfTheSmoothing) {
  const RegangCase& c = GetParam();
  grid(10, 10.0f);
  // YR(i) = i squared makes neighbour differences 2i - 1, so every wall gets its own raw angle.
  for (int i = 1; i <= 10; ++i) m.sh.YR(i) = float(i * i);
  m.cfg.WAVREGANG = c.wavregang;
  m.cfg.IWAVREGSMOOTH = c.ismooth;
  for (size_t k = 0; k < c.stations.size(); ++k) m.wav.IWAVCELL(int(k) + 1) = c.stations[k];
  m.wav.NUMWAVES = int(c.stations.size());
  tv::REGANG(m);

  // raw: wall 1 from cells 1, 2; wall i from cells i-1, i; uniform spacing 10
  std::vector<float> raw(12);
  raw[1] = std::atan((4.0f - 1.0f) / 10.0f);
  // Wall i takes the difference of cells i - 1 and i over the spacing 10: for wall 5, atan((25 -
  // 16) / 10) = atan(0.9).
  for (int i = 2; i <= 10; ++i) raw[i] = std::atan(float(i * i - (i - 1) * (i - 1)) / 10.0f);
  std::vector<float> want = raw;
  // Each listed block of walls is replaced by its mean raw angle; walls in no block keep the raw
  // value.
  for (auto [lo, hi] : c.blocks) {
    float s = 0.0f;
    for (int i = lo; i <= hi; ++i) s += raw[i];
    for (int i = lo; i <= hi; ++i) want[i] = s / float(hi - lo + 1);
  }
  for (int i = 1; i <= 10; ++i) EXPECT_FLOAT_EQ(m.grid.ANGREG(i), want[i]) << "wall " << i;
  EXPECT_EQ(m.grid.ANGREG(11), m.grid.ANGREG(10));
  EXPECT_EQ(m.cfg.IWAVREGSMOOTH, c.ismoothAfter);
}

// With NX = 10 and IWAVREGSMOOTH 3, only three whole blocks fit, so wall 10 stays raw; 0 takes all
// ten walls at once, and WAVREGANG 2 splits at the midpoint of the station cells.
INSTANTIATE_TEST_SUITE_P(
    ShoreinRegang, ShoreinRegangTest,
    ::testing::Values(
        RegangCase{0, 3, {}, {{1, 3}, {4, 6}, {7, 9}}, 3},  // wall 10 keeps its raw value
        RegangCase{0, 0, {}, {{1, 10}}, 0},                 // 0 = one block of NX walls
        RegangCase{1, 4, {}, {{1, 10}}, 4},
        RegangCase{0, 1, {}, {}, 1},                        // blocks of one wall: raw values
        RegangCase{0, 15, {}, {{1, 10}}, 10},               // cut to NX and stored back
        RegangCase{2, 0, {3, 8}, {{1, 5}, {6, 10}}, 0},      // midpoint (3+8)/2 = 5
        RegangCase{2, 0, {4}, {{1, 10}}, 0},                // one station: one block
        RegangCase{7, 0, {}, {}, 0}),                       // no smoothing
    [](const ::testing::TestParamInfo<RegangCase>& i) {
      const RegangCase& c = i.param;
      // The name joins mode, block value and station count; each case of the table gives a
      // different name, as gtest requires of parameter names.
      return "Wavregang" + std::to_string(c.wavregang) + "Ismooth" + std::to_string(c.ismooth) + "Stations" +
             std::to_string(c.stations.size());
    });

}  // namespace
