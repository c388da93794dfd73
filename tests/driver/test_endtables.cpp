// End-of-run tables, the breaking-statistics table and the run end, against texts worked out by
// hand from the end-of-run layouts; the closing rows of the result files; the stop before the
// result files are open.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "driver/endtables.h"
#include "driver/resultfiles.h"
#include "driver/runend.h"
#include "tests/driver/report_model.h"

using tvtest::cols;
using tvtest::rj;
using tvtest::readFile;

namespace {

// Builds a printout model with four walls and three cells whose run, breaking and extreme-position
// sums the end tables turn into means, so every expected number below can be traced from these
// arrays. Passing false leaves the result files unopened, as after a start-up stop. volumeChange
// runs last, after the accumulators are set, so the volume totals (DVSUM -50, cells 50, 0 and
// -100) are ready before any table call.
struct EndFixture : tvtest::PrintoutModel {
  std::string console;
  explicit EndFixture(bool withResults = true) {
    // The console is captured before anything is written, so each console line of the run lands in
    // the string.
    m->io.captureConsole(&console);
    openPrintout();
    // OUTBASE must be set before openResults, since the tests read the files back as dir +
    // "/r.<suffix>".
    m->iof.OUTBASE = dir + "/r.";
    if (withResults) openResults();
    tv::RPTACC& a = m->acc;
    // Net, left and right sums per wall, where left plus right equals net (wall 1: -10 + 110 =
    // 100). Each mean is RUN / NTS x 365.25, so wall 1 gives 100 / 4 x 365.25 = 9131.25.
    const float run[4] = {100.0f, -200.0f, 0.0f, 400.0f};
    const float left[4] = {-10.0f, -200.0f, 0.0f, 0.0f};
    const float right[4] = {110.0f, 0.0f, 0.0f, 400.0f};
    const float qnet[4] = {0.01f, -0.02f, 0.0f, 0.005f};
    // Sums over NTS steps: wall 1 averages 4 / 4 = 1.00 m, 0.4 / 4 = 0.1 rad = 5.73 degrees and
    // 0.004 / 4 x 100 = 0.10.
    const float hbsum[4] = {4.0f, 2.0f, 0.0f, 1.0f};
    const float absum[4] = {0.4f, -0.4f, 0.0f, 0.0f};
    const float qbsum[4] = {0.004f, -0.02f, 0.0f, 0.0f};
    for (int i = 1; i <= 4; ++i) {
      a.RUNNET(i) = run[i - 1];
      a.RUNLEFT(i) = left[i - 1];
      a.RUNRIGHT(i) = right[i - 1];
      m->tr.QNET(i) = qnet[i - 1];
      a.HBSUM(i) = hbsum[i - 1];
      a.ABSUM(i) = absum[i - 1];
      a.QBSUM(i) = qbsum[i - 1];
    }
    const float ymax[3] = {51.0f, 50.5f, 49.5f};
    const float ymin[3] = {50.0f, 49.75f, 48.25f};
    for (int i = 1; i <= 3; ++i) {
      a.YMAX(i) = ymax[i - 1];
      a.YMIN(i) = ymin[i - 1];
    }
    m->wav.HZ = 1.5f;
    m->wav.T = 8.0f;
    m->wp.ANGRAD = 0.0f;
    // ITS equal to NTS marks a run that reached its planned last step; INXDATE is the date the
    // tables and closing rows print.
    m->rl.NTS = 4;
    m->clk.ITS = 4;
    m->clk.INXDATE = 20000105;
    tv::volumeChange(*m);
  }
};

}  // namespace

TEST(EndTablesTest, FinoutMetresWholeText) {
  EndFixture f;
  tv::Model& m = *f.m;
  // IKTMET 1 with NDB 2 turns on the KT block for two breakwaters; each mean is KTSUM / NKTEV,
  // e.g. 1.5 / 3 = 0.5.
  m.scfg.IKTMET = 1;
  m.scfg.NDB = 2;
  m.acc.NKTEV = 3;
  m.acc.KTSUM(1) = 1.5f;
  m.acc.KTSUM(2) = 1.2f;
  m.acc.KTMAX(1) = 0.6f;
  m.acc.KTMAX(2) = 0.5f;
  m.acc.KTMIN(1) = 0.4f;
  m.acc.KTMIN(2) = 0.3f;
  // Two waves beyond 90 degrees produce the warning, with its count, on both the printout and the
  // console.
  m.wav.NANG90 = 2;
  tv::FINOUT(m);

  // MEAN = RUN / 4 x 365.25: 9131.25, -18262.5, 0, 36525 (net); -913.125, -18262.5 (left);
  // 10044.375, 36525 (right)
  const std::string expect =
      "\n  MEAN NET ANNUAL TRANSPORT (M3/1000) \n" + cols({"9.", "-18.", "0.", "37."}, 7) +
      "\n  MEAN ANNUAL TRANSPORT TO THE LEFT (M3/1000) \n" + cols({"-1.", "-18.", "0.", "0."}, 7) +
      "\n  MEAN ANNUAL TRANSPORT TO THE RIGHT (M3/1000) \n" + cols({"10.", "0.", "0.", "37."}, 7) +
      "\n OUTPUT LAST TIMESTEP NO.       4 DATE IS 20000105\n\n" + "  OFFSHORE WAVE DATA INPUT:\n" +
      "   HZ =   1.500000     T =   8.000000        ZZ =  0.0000000E+00\n" + "\n" +
      // breaking statistics: sums over NTS = 4 (the final call adds a zero wave)
      "\n\n  ********************\n  OUTPUT OF UNDIFFRACTED BREAKING WAVE STATISITCS\n" +
      "  N.B. THESE VALUES ARE NOT SMOOTHED!\n  AVERAGE UNDIFFRACTED BREAKING WAVE HEIGHTS (M).\n" +
      cols({"1.00", "0.50", "0.00", "0.25"}, 7) + "\n" +
      "  AVERAGE UNDIFFRACTED BREAKING WAVE ANGLE TO SHORELINE (DEG)\n" +
      cols({"5.73", "-5.73", "0.00", "0.00"}, 7) + "\n" +
      "  AVERAGE LONGSHORE TRANSPORT RATE BASED ON UNDIFFRACTED WAVES *100 (M3/SEC)\n" +
      cols({"0.10", "-0.50", "0.00", "0.00"}, 7) + "\n" +
      "\n LONGSHORE TRANSPORT FOR LAST TIME STEP *100  (M3/SEC)\n" + cols({"1.00", "-2.00", "0.00", "0.50"}, 7) +
      "\n  CALCULATED FINAL SHORELINE POSITION (M)\n" + cols({"150.50", "250.00", "349.00"}, 11) +
      "\n  CALCULATED SEAWARDMOST SHORELINE POSITION (M)\n" + cols({"151.00", "250.50", "349.50"}, 11) +
      "\n  CALCULATED LANDWARDMOST SHORELINE POSITION (M)\n" + cols({"150.00", "249.75", "348.25"}, 11) +
      "\n  CALCULATED REPRESENTATIVE OFFSHORE CONTOUR POSITION (M)\n" + cols({"400.00", "510.00", "620.00"}, 11) +
      "\n  DETACHED BREAKWATER KT STATISTICS: \n" +
      "  AVG KT VALUE(S)  =   0.5000000      0.4000000    \n" +
      "  MAX KT VALUE(S)  =   0.6000000      0.5000000    \n" +
      "  MIN KT VALUE(S)  =   0.4000000      0.3000000    \n" + "\n" +
      " WARNING: Wave Angle is greater than 90 deg   or less than -90 deg.\n" +
      " Number of Occurrences :            2\n" + "\n  CALCULATED VOLUME CHANGE (M3 PER GRID CELL) \n" +
      cols({"50.00", "0.00", "-100.00"}, 11) + "\n  CALCULATED VOLUME CHANGE (M3 PER LINEAR M) \n" +
      cols({"5.00", "0.00", "-10.00"}, 11);
  EXPECT_EQ(f.printout(), expect);
  // The console copy of the warning has more spaces before "or" than the printout copy, so each
  // text is checked on its own.
  EXPECT_EQ(f.console,
            " WARNING: Wave Angle is greater than 90 deg         or less than -90 deg.\n"
            " Number of Occurrences :            2\n");

  // MEANNET keeps the unrounded 9131.25 although the table shows it in thousands as "9."; DVSUM is
  // 50 + 0 - 100.
  EXPECT_EQ(m.acc.MEANNET(1), 9131.25);
  EXPECT_EQ(m.acc.DVSUM, -50.0f);
  // Each mean file holds a heading, the date and one value per wall rounded to whole units in 16
  // columns, so -18262.5 appears as -18263.
  EXPECT_EQ(readFile(f.dir + "/r.mqn"),
            "Mean Annual Net Transport Rate\n20000105" + cols({"9131.", "-18263.", "0.", "36525."}, 16));
  EXPECT_EQ(readFile(f.dir + "/r.mql"),
            "Mean Annual Transport Rate to the Left\n20000105" + cols({"-913.", "-18263.", "0.", "0."}, 16));
  EXPECT_EQ(readFile(f.dir + "/r.mqr"),
            "Mean Annual Transport Rate to the Right\n20000105" + cols({"10044.", "0.", "0.", "36525."}, 16));
  // the last step was a save step (4 of NSAVE 2): no closing row in the other files
  EXPECT_EQ(readFile(f.dir + "/r.slo"), "Shoreline Position Output\n");
  EXPECT_EQ(readFile(f.dir + "/r.vcc"), "Volume Change Per Cell\n");
}

TEST(EndTablesTest, FinoutFeetHeadingsAndUnits) {
  EndFixture f;
  tv::Model& m = *f.m;
  // Feet run: lengths divide by 0.3048 and volumes by 0.9144 cubed (0.764555), e.g. the 0.6096 m
  // wave prints as 2.000000.
  m.cfg.IUNITS = 2;
  m.cfg.UNITF = 0.3048f;
  m.cfg.UNITV = 0.9144f;
  m.cfg.WAVUNITF = 0.3048f;
  m.wav.HZ = 0.6096f;  // 2 ft
  // 152910 yd3 per year at wall 1: RUN = 152910 x 4 / 365.25 per step
  m.acc.RUNNET(1) = 1674.6064f;
  tv::FINOUT(m);
  const std::string out = f.printout();
  EXPECT_NE(out.find("\n  MEAN NET ANNUAL TRANSPORT (YARDS3/1000)\n" + rj("153.", 7)), std::string::npos);
  EXPECT_NE(out.find("\n  MEAN ANNUAL TRANSPORT TO THE LEFT (YARDS3/1000)\n"), std::string::npos);
  EXPECT_NE(out.find("\n  MEAN ANNUAL TRANSPORT TO THE RIGHT (YARDS3/1000)\n"), std::string::npos);
  EXPECT_NE(out.find("   HZ =   2.000000     T ="), std::string::npos);
  EXPECT_NE(out.find("  AVERAGE UNDIFFRACTED BREAKING WAVE HEIGHTS (FT).\n"), std::string::npos);
  // QBSUM / 4 x 100 / 0.764555: 0.13, -0.65
  EXPECT_NE(out.find("  AVERAGE LONGSHORE TRANSPORT RATE BASED ON UNDIFFRACTED WAVES *100 (YARDS3/SEC)\n" +
                     cols({"0.13", "-0.65", "0.00", "0.00"}, 7)),
            std::string::npos);
  // QNET x 100 / 0.764555: 1.31, -2.62, 0.00, 0.65
  EXPECT_NE(out.find("\n LONGSHORE TRANSPORT FOR LAST TIME STEP *100 (YARDS3/SEC)\n" +
                     cols({"1.31", "-2.62", "0.00", "0.65"}, 7)),
            std::string::npos);
  // 150.50 m / 0.3048 = 493.77 ft; the per-cell change 50 m3 / 0.764555 = 65.40 CY, and the 5 m3
  // per metre becomes 5 x 0.3048 / 0.764555 = 1.99 CY per foot.
  EXPECT_NE(out.find("\n  CALCULATED FINAL SHORELINE POSITION (FT)\n" + cols({"493.77", "820.21", "1145.01"}, 11)),
            std::string::npos);
  EXPECT_NE(out.find("\n  CALCULATED SEAWARDMOST SHORELINE POSITION (FT)\n"), std::string::npos);
  EXPECT_NE(out.find("\n  CALCULATED LANDWARDMOST SHORELINE POSITION (FT)\n"), std::string::npos);
  EXPECT_NE(out.find("\n  CALCULATED REPRESENTATIVE OFFSHORE CONTOUR POSITION (FT)\n"), std::string::npos);
  EXPECT_NE(out.find("\n  CALCULATED VOLUME CHANGE (CY PER GRID CELL) \n" + cols({"65.40", "0.00", "-130.80"}, 11) +
                     "\n  CALCULATED VOLUME CHANGE (CY PER LINEAR FT) \n" + cols({"1.99", "0.00", "-3.99"}, 11)),
            std::string::npos);
  // without a transmission method and without waves beyond 90 degrees: no blocks
  EXPECT_EQ(out.find("KT STATISTICS"), std::string::npos);
  // The fixture leaves IKTMET and NANG90 unset, so neither the KT block nor the angle warning
  // appears.
  EXPECT_EQ(out.find("WARNING"), std::string::npos);
  EXPECT_TRUE(f.console.empty());
}

TEST(EndTablesTest, ClosingRowsOnlyWhenTheLastStepWasNoSaveStep) {
  struct Case {
    int its, nts, nsave;
    bool closing;
  };
  // A closing row is expected only when ITS reaches NTS and ITS is not a multiple of NSAVE: 5 of 5
  // closes, 4 of 4 was already saved, and 3 of 5 stopped early.
  const Case cases[] = {
      {5, 5, 2, true},    // last step 5 is not a multiple of 2
      {4, 4, 2, false},   // last step was a save step
      {3, 5, 2, false},   // error stop before the last step
      {7, 5, 2, true},    // a step number past NTS (after a change of DT) is the last step too
  };
  for (const Case& c : cases) {
    EndFixture f;
    tv::Model& m = *f.m;
    m.clk.ITS = c.its;
    m.rl.NTS = c.nts;
    m.clk.NSAVE = c.nsave;
    // Each case gets its own date, so a row left over from another case could not match.
    m.clk.INXDATE = 20000101 + c.its;
    const std::string date = std::to_string(20000101 + c.its);
    tv::FINOUT(m);
    // Files are closed before reading so that every row written is on disk.
    m.io.closeAll();
    const std::string slo = readFile(f.dir + "/r.slo");
    const std::string vcc = readFile(f.dir + "/r.vcc");
    if (c.closing) {
      // Shoreline, volume, offshore and per-length rows use 14 columns; the transport file uses 16
      // and shows whole numbers, so rates below 0.5 print as "0.".
      EXPECT_EQ(slo, "Shoreline Position Output\n" + date + cols({"110.25", "194.50", "300.13"}, 14));
      EXPECT_EQ(vcc, "Volume Change Per Cell\n" + date + cols({"50.00", "0.00", "-100.00"}, 14));
      EXPECT_EQ(readFile(f.dir + "/r.qtr"), "Net Transport Rate\n" + date + cols({"0.", "0.", "0.", "0."}, 16));
      EXPECT_EQ(readFile(f.dir + "/r.off"),
                "Calculated Offshore Contour\n" + date + cols({"400.00", "510.00", "620.00"}, 14));
      EXPECT_EQ(readFile(f.dir + "/r.vcx"),
                "Volume Change Per Linear Distance Unit Alongshore\n" + date + cols({"5.00", "0.00", "-10.00"}, 14));
    } else {
      EXPECT_EQ(slo, "Shoreline Position Output\n");
      EXPECT_EQ(vcc, "Volume Change Per Cell\n");
    }
    // the mean files always close, over the planned NTS: 100 / 5 x 365.25 = 7305
    const std::string mean0 = c.nts == 5 ? "7305." : "9131.";
    // 31 + 8 + 16 covers the 30-character heading with its newline, the eight-digit date and the
    // first wall's value only. The divisor is NTS, not ITS, so the ITS 7 case still gives 100 / 5
    // x 365.25 = 7305.
    EXPECT_EQ(readFile(f.dir + "/r.mqn").substr(0, 31 + 8 + 16),
              "Mean Annual Net Transport Rate\n" + date + rj(mean0, 16));
  }
}

// An early stop (ITS 3 below NTS 5) skips the breaking table, yet the means still divide by NTS:
// -200 and 400 give -14610 and 29220, shown as "-15." and "29.".
TEST(EndTablesTest, ErrorStopAtStepThreeSkipsTheBreakingTable) {
  EndFixture f;
  tv::Model& m = *f.m;
  m.clk.ITS = 3;
  m.rl.NTS = 5;
  tv::FINOUT(m);
  const std::string out = f.printout();
  EXPECT_NE(out.find("\n OUTPUT LAST TIMESTEP NO.       3 DATE IS 20000105\n\n"), std::string::npos);
  EXPECT_EQ(out.find("UNDIFFRACTED"), std::string::npos);
  // 100 / 5 x 365.25 = 7305, shown in thousands as 7.
  EXPECT_NE(out.find("  MEAN NET ANNUAL TRANSPORT (M3/1000) \n" + cols({"7.", "-15.", "0.", "29."}, 7)),
            std::string::npos);
}

TEST(EndTablesTest, StopBeforeResultFilesAreOpen) {
  // a start-up stop: no result files, ITS = 0; with NTS = 0 the means are zero, not NaN
  for (int nts : {0, 100}) {
    EndFixture f(false);
    tv::Model& m = *f.m;
    m.clk.ITS = 0;
    m.clk.INXDATE = 0;
    m.rl.NTS = nts;
    m.rl.STEPDAY = 0.0f;
    for (int i = 1; i <= 4; ++i) {
      m.acc.RUNNET(i) = m.acc.RUNLEFT(i) = m.acc.RUNRIGHT(i) = 0.0f;
      // The breaking sums are zeroed only for NTS 0, the one case where the table appears and must
      // show zeros.
      if (nts == 0) m.acc.HBSUM(i) = m.acc.ABSUM(i) = m.acc.QBSUM(i) = 0.0f;
    }
    m.scfg.IKTMET = 1;
    // NKTEV is left at its default, so the KT mean has no evaluations to divide and must print as
    // zero.
    m.scfg.NDB = 1;  // no coefficient evaluated: the mean is zero
    tv::FINOUT(m);
    const std::string out = f.printout();
    EXPECT_EQ(out.find("NaN"), std::string::npos);
    EXPECT_NE(out.find("  MEAN NET ANNUAL TRANSPORT (M3/1000) \n" + cols({"0.", "0.", "0.", "0."}, 7)),
              std::string::npos);
    EXPECT_NE(out.find("\n OUTPUT LAST TIMESTEP NO.       0 DATE IS 20000101\n\n"), std::string::npos);
    EXPECT_NE(out.find("  AVG KT VALUE(S)  =   0.0000000E+00\n"), std::string::npos);
    EXPECT_EQ(m.acc.MEANNET(1), 0.0);
    if (nts == 0) {
      EXPECT_NE(out.find("  AVERAGE UNDIFFRACTED BREAKING WAVE HEIGHTS (M).\n" + cols({"0.00", "0.00", "0.00", "0.00"}, 7)),
                std::string::npos);
    } else {
      EXPECT_EQ(out.find("UNDIFFRACTED"), std::string::npos);
    }
    // no closing rows anywhere: neither result files nor default unit files
    for (const char* sfx : {"slo", "qtr", "off", "mqn", "mqr", "mql", "vcc", "vcx"})
      EXPECT_FALSE(std::filesystem::exists(f.dir + "/r." + sfx)) << sfx;
    // The check also covers unitN.dat names, so that writing to a unit that was never opened would
    // show up here as a created file.
    for (int u : {8, 9, 10, 11, 12, 13, 14, 15})
      EXPECT_FALSE(std::filesystem::exists(f.dir + "/unit" + std::to_string(u) + ".dat")) << u;
  }
}

TEST(EndTablesTest, BreakingTableMeansOverNts) {
  EndFixture f;
  tv::Model& m = *f.m;
  // BRKTAB writes the mean back into HBSUM, which is why HBSUM reads 0.4 after the call.
  m.rl.NTS = 100;  // sums of 40 wave steps divided by 100
  for (int i = 1; i <= 4; ++i) m.acc.HBSUM(i) = 40.0f;
  tv::BRKTAB(m);
  EXPECT_EQ(m.acc.HBSUM(1), 0.4f);
  const std::string out = f.printout();
  EXPECT_NE(out.find("  AVERAGE UNDIFFRACTED BREAKING WAVE HEIGHTS (M).\n" + cols({"0.40", "0.40", "0.40", "0.40"}, 7)),
            std::string::npos);
}

TEST(EndTablesTest, RunEndLinesAndClosing) {
  struct Case {
    int iunits;
    float unitv;
    float dvsum;
    const char* line;
  };
  // The total prints with a sign and a four-digit mantissa in the unit chosen by IUNITS; feet runs
  // divide by UNITV cubed, so 764.5549 m3 / 0.764555 prints as +1.0000E+03 and 12345.6 rounds to
  // +1.2346E+04.
  const Case cases[] = {
      {1, 1.0f, -50.0f, " CALCULATED TOTAL VOLUMETRIC CHANGE =    -5.0000E+01 (M3)\n"},
      {1, 1.0f, 12345.6f, " CALCULATED TOTAL VOLUMETRIC CHANGE =    +1.2346E+04 (M3)\n"},
      {2, 0.9144f, 0.0f, " CALCULATED TOTAL VOLUMETRIC CHANGE =    +0.0000E+00 (YARDS3)\n"},
      // 764.554858 m3 = 1000 yd3
      {2, 0.9144f, 764.5549f, " CALCULATED TOTAL VOLUMETRIC CHANGE =    +1.0000E+03 (YARDS3)\n"},
  };
  for (const Case& c : cases) {
    EndFixture f;
    tv::Model& m = *f.m;
    m.cfg.IUNITS = c.iunits;
    m.cfg.UNITV = c.unitv;
    m.acc.DVSUM = c.dvsum;
    tv::ENDRUN(m);
    // ENDRUN closes the printout and the mean-net file but leaves the shoreline file open.
    EXPECT_FALSE(m.io.isOpen(tv::IUPRT));
    EXPECT_FALSE(m.io.isOpen(tv::IUMQN));
    EXPECT_TRUE(m.io.isOpen(tv::IUSLO));  // the others close at the program's end
    EXPECT_EQ(readFile(f.dir + "/print.out"),
              std::string("\n") + c.line + "  SIGN CONVENTION:  EROSION (-), ACCRETION (+)\n");
    EXPECT_EQ(f.console, " <<<Simulation finished>>>\n Model run completed\n");
    m.io.closeAll();
  }
  // after a start-up stop the mean-net file was never opened: closing it does nothing
  EndFixture g(false);
  g.m->acc.DVSUM = 0.0f;
  tv::ENDRUN(*g.m);
  EXPECT_FALSE(std::filesystem::exists(g.dir + "/r.mqn"));
}
