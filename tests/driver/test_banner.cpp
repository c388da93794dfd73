// Banner, input echo and initial-shoreline print, against the texts of the print-out layouts.
#include <gtest/gtest.h>

#include <vector>

#include "driver/banner.h"
#include "tests/driver/report_model.h"

using tvtest::cols;

namespace {

// The small model of three cells with its print-out open, plus the values the echo prints; DX(1)
// of 100 m stands for the whole grid since no DX file is named. HAMP, THETAAMP, THETADEL, K1 and
// K2 are set on indexes 1 to 4, so every printed cell reads 1.00, 1.00, 0.00, 0.50 and 0.25.
struct EchoFixture : tvtest::PrintoutModel {
  EchoFixture() {
    openPrintout();
    m->cfg.TITLE = "Test run";
    m->cfg.DT = 0.125f;
    m->cfg.D50 = 0.25f;
    m->cfg.NWAVES = 1;
    m->grid.DX(1) = 100.0f;
    m->grid.ISSTART = 1;
    m->rl.NTS = 8760;
    m->wav.NUMWAVES = 2;
    m->wav.WMDEP(1) = 10.0f;
    m->wav.WMDEP(2) = 7.5f;
    for (int i = 1; i <= 4; ++i) {
      m->cell.HAMP(i) = 1.0f;
      m->cell.THETAAMP(i) = 1.0f;
      m->cell.THETADEL(i) = 0.0f;
      m->cell.K1(i) = 0.5f;
      m->cell.K2(i) = 0.25f;
    }
  }
};

// The seven parameter blocks for the fixture's values, three cells each.
std::string parameterBlocks(const std::string& dclos, const std::string& berm) {
  // Each block is its title line, the three cell values in 11 columns on one line, then a blank
  // line; only depth of closure and berm height differ between unit systems.
  return "  Wave Height Amplification Factor (HAMP or HCNGF) =\n" + cols({"1.00", "1.00", "1.00"}, 11) + "\n" +
         "  Wave Angle Amplification Factor (THETAAMP or ZCNGF) =\n" + cols({"1.00", "1.00", "1.00"}, 11) + "\n" +
         "  Wave Angle Incremental Adjustment Term (THETADEL or ZCNGA) =\n" + cols({"0.00", "0.00", "0.00"}, 11) +
         "\n" + "  Longshore Sediment Transport Coefficient (K1) =\n" + cols({"0.50", "0.50", "0.50"}, 11) + "\n" +
         "  Longshore Sediment Transport Coefficient 2 (K2) =\n" + cols({"0.25", "0.25", "0.25"}, 11) + "\n" +
         "  Depth of Closure (DCLOS) =\n" + cols({dclos, dclos, dclos}, 11) + "\n" +
         "  Average Berm Height (ABH) =\n" + cols({berm, berm, berm}, 11) + "\n";
}

}  // namespace

TEST(BannerTest, BannerPrintoutAndConsoleBox) {
  EchoFixture f;
  std::string console;
  f.m->io.captureConsole(&console);
  tv::BANNER(*f.m);
  const std::string out = f.printout();
  // The banner opens with a blank, a form feed and three line ends before the block letters start.
  EXPECT_EQ(out.substr(0, 5), " \f\n\n\n");
  const std::string tail =
      "\n\n"
      "                              +---------+\n"
      "                              | Torvale |\n"
      "                              +---------+\n"
      "                   Version 1.1 release 7, DEC 2018\n"
      "                          Torvale_v1p1r7.exe      \n"
      "\n\n\n";
  // Checked first so that out.size() - tail.size() cannot wrap round when the print-out is shorter
  // than the tail.
  ASSERT_GE(out.size(), tail.size());
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
  // the block letters between: asterisks and blanks only, within 80 columns
  const std::string letters = out.substr(5, out.size() - 5 - tail.size());
  EXPECT_FALSE(letters.empty());
  for (char ch : letters) EXPECT_TRUE(ch == '*' || ch == ' ' || ch == '\n');
  // The console gets its own narrower box, not the block letters of the print-out.
  EXPECT_EQ(console,
            "\n\n"
            " +-------------------------------------+\n"
            "               Torvale                  \n"
            " +-------------------------------------+\n"
            "     Version 1.1 release 7, DEC 2018    \n"
            "            Torvale_v1p1r7.exe          \n"
            "\n\n");
}

// With WAVUNITF 1 and metres, only the METRIC UNITS line precedes the grid line. NUMWAVES of 2
// gives NWFIL = 2 and one WMDEP line per wave file. The expected text shows DT 0.125 as 0.13 and
// D50 0.25 as 0.3.
TEST(BannerTest, EchoWithoutStructuresMetres) {
  EchoFixture f;
  tv::INECHO(*f.m);
  const std::string expect =
      "  RUN       Test run" + std::string(56, ' ') + "\n" + "\n\n" + "  METRIC UNITS\n" + "\n" +
      " DX =  100.0    DT =    0.13    ISSTART =  1    NX =       3    NTS =   8760\n" +
      " NWAVES =  1    NWFIL =    2   D50 =    0.3\n" + "    WMDEP  =   10.0\n" + "    WMDEP  =    7.5\n" + "\n" +
      parameterBlocks("8.00", "2.00");
  EXPECT_EQ(f.printout(), expect);
}

TEST(BannerTest, EchoStructuresFillsAndFeet) {
  EchoFixture f;
  tv::Model& m = *f.m;
  m.cfg.IUNITS = 2;
  m.cfg.UNITF = 0.3048f;
  // WAVUNITF 1 in American units adds the line saying wave heights are in meters;
  // UnitLinesByUnitSystem shows it gone at 0.3048.
  m.cfg.WAVUNITF = 1.0f;
  // A named DX file makes the grid line read DX = VARIES.
  m.iof.DXFILE = "dx.dat";
  m.rl.NTS = 24;
  m.cfg.DT = 1.0f;
  m.wav.NUMWAVES = 1;
  m.wav.WMDEP(1) = 3.048f;
  m.scfg.NGRO = 2;
  m.scfg.IXG(1) = 2;
  m.scfg.IXG(2) = 3;
  m.scfg.YG(1) = 30.48f;
  m.scfg.YG(2) = 60.96f;
  m.scfg.PG(1) = 0.0f;
  m.scfg.PG(2) = 0.5f;
  m.scfg.NDB = 1;
  m.scfg.NTIP = 4;
  // Tips marked -1 and -2 at the ends are left out of the echo, which lists only the tips on walls
  // 2 and 3.
  const int idbt[4] = {-1, 2, 3, -2};
  const float ydbt[4] = {0.0f, 91.44f, 91.44f, 0.0f};
  for (int k = 1; k <= 4; ++k) {
    m.scfg.IDBT(k) = idbt[k - 1];
    m.scfg.YDBT(k) = ydbt[k - 1];
  }
  // IKTMET of 1 prints VARIABLE in place of a list of transmission coefficients.
  m.scfg.IKTMET = 1;
  m.ev.IBFFLAG = 1;
  m.ev.NBF = 1;
  m.ev.BFDATS(1) = 20000101;
  m.ev.BFDATE(1) = 20000201;
  m.ev.IBFS(1) = 1;
  m.ev.IBFE(1) = 2;
  for (int i = 1; i <= 4; ++i) {
    m.cell.DCLOS(i) = 3.048f;
    m.cell.BERMHT(i) = 0.6096f;
  }
  tv::INECHO(m);
  const std::string expect =
      "  RUN       Test run" + std::string(56, ' ') + "\n" + "\n\n" + "  AMERICAN CUSTOMARY UNITS\n" +
      "  Wave heights input and reported in meters\n" +
      "  Median Grain Size (D50) input and reported in     millimeters\n" + "\n" +
      "  GROIN X-COORDINATES\n" + cols({"2", "3"}, 7) + "  DISTANCE TO GROIN TIPS FROM X-AXIS\n" +
      cols({"100.00", "200.00"}, 11) + "  GROIN PERMEABILITIES\n" + cols({"0.00", "0.50"}, 11) + "\n" +
      "  X-COORDINATES OF DETACHED BREAKWATER TIPS\n" + cols({"2", "3"}, 7) +
      "  DISTANCE TO BREAKWATER TIPS FROM X-AXIS\n" + cols({"300.00", "300.00"}, 11) +
      "  DETACHED BREAKWATER TRANSMISSION COEFFICIENTS\n" + "  VARIABLE\n" + "\n" +
      "  DATES OR TIME STEPS WHEN FILLS START\n" + cols({"20000101"}, 10) +
      "  DATES OR TIME STEPS WHEN FILLS END\n" + cols({"20000201"}, 10) + "  CELL INDEX WHERE FILLS START\n" +
      cols({"1"}, 7) + "  CELL INDEX WHERE FILLS END\n" + cols({"2"}, 7) + "\n" +
      " DX = VARIES    DT =    1.00    ISSTART =  1    NX =       3    NTS =     24\n" +
      " NWAVES =  1    NWFIL =    1   D50 =    0.3\n" + "    WMDEP  =   10.0\n" + "\n" +
      parameterBlocks("10.00", "2.00");
  EXPECT_EQ(f.printout(), expect);
}

TEST(BannerTest, UnitLinesByUnitSystem) {
  struct Case {
    int iunits;
    float wavunitf;
    const char* lines;
  };
  const Case cases[] = {
      {2, 0.3048f,
       "  AMERICAN CUSTOMARY UNITS\n  Median Grain Size (D50) input and reported in     millimeters\n\n"},
      {1, 0.3048f, "  METRIC UNITS\n\n"},  // metres: no wave-height line whatever the wave unit
  };
  for (const Case& c : cases) {
    EchoFixture f;
    f.m->cfg.IUNITS = c.iunits;
    f.m->cfg.WAVUNITF = c.wavunitf;
    tv::INECHO(*f.m);
    const std::string out = f.printout();
    const std::string head = "  RUN       Test run" + std::string(56, ' ') + "\n\n\n";
    // Compares the text from the end of the title and its two blank lines up to " DX =", the five
    // extra characters, so a stray line before the grid line fails the test.
    EXPECT_EQ(out.substr(head.size(), std::string(c.lines).size() + 5), std::string(c.lines) + " DX =");
  }
}

// Tips given as plain wall numbers are all echoed, and IKTMET of 0 prints the fixed coefficient
// KTDB, one value for the one breakwater.
TEST(BannerTest, BreakwaterTipsWithoutMarkersAndFixedCoefficients) {
  EchoFixture f;
  tv::Model& m = *f.m;
  m.scfg.NDB = 1;
  m.scfg.NTIP = 2;
  m.scfg.IDBT(1) = 1;
  m.scfg.IDBT(2) = 3;
  m.scfg.YDBT(1) = 40.0f;
  m.scfg.YDBT(2) = 45.0f;
  m.scfg.IKTMET = 0;
  m.scfg.KTDB(1) = 0.35f;
  tv::INECHO(m);
  const std::string out = f.printout();
  EXPECT_NE(out.find("  X-COORDINATES OF DETACHED BREAKWATER TIPS\n" + cols({"1", "3"}, 7) +
                     "  DISTANCE TO BREAKWATER TIPS FROM X-AXIS\n" + cols({"40.00", "45.00"}, 11) +
                     "  DETACHED BREAKWATER TRANSMISSION COEFFICIENTS\n" + cols({"0.35"}, 11) + "\n DX ="),
            std::string::npos);
}

// With 25 cells each parameter block breaks after every ten values: lines of 10, 10 and 5, then
// the blank line before the next block.
TEST(BannerTest, ParameterBlocksWrapAtTenValues) {
  EchoFixture f;
  tv::Model& m = *f.m;
  m.grid.NX = m.grid.N = 25;
  for (int i = 1; i <= 26; ++i) m.cell.HAMP(i) = 1.5f;
  tv::INECHO(m);
  const std::string out = f.printout();
  std::vector<std::string> ten(10, "1.50"), five(5, "1.50");
  EXPECT_NE(out.find("  Wave Height Amplification Factor (HAMP or HCNGF) =\n" + cols(ten, 11) + cols(ten, 11) +
                     cols(five, 11) + "\n  Wave Angle"),
            std::string::npos);
}

// The printed position is YR + Y: 100 + 50.5 = 150.50, 200 + 50.00005 = 250.00 (the shift is below
// two decimals), 300 + 49 = 349.00; YOFF does not enter.
TEST(BannerTest, InitialShoreline) {
  EchoFixture f;
  tv::INIPRT(*f.m);
  EXPECT_EQ(f.printout(), "  INITIAL SHORELINE POSITION (M)\n" + cols({"150.50", "250.00", "349.00"}, 11));
  EchoFixture g;
  // Only UNITF changes while IUNITS stays 1, and the heading still switches to (FT).
  g.m->cfg.UNITF = 0.3048f;
  tv::INIPRT(*g.m);
  // 150.5 / 0.3048 = 493.77, 250.00005 / 0.3048 = 820.21, 349 / 0.3048 = 1145.01
  EXPECT_EQ(g.printout(), "  INITIAL SHORELINE POSITION (FT)\n" + cols({"493.77", "820.21", "1145.01"}, 11));
}
