// Periodic reports: the intermediate print with its rows in the mean-transport files, its due
// test, the extremes and the anniversary report with its console banner, against texts worked
// out by hand from the report layouts.
#include <gtest/gtest.h>

#include <vector>

#include "driver/reports.h"
#include "driver/resultfiles.h"
#include "tests/driver/report_model.h"

using tvtest::cols;
using tvtest::readFile;

namespace {

// Joins k copies of s, and gives an empty string for k of zero or less; the console banner checks
// build their repeating wave lines with it.
std::string rep(const std::string& s, int k) {
  std::string r;
  for (int i = 0; i < k; ++i) r += s;
  return r;
}

// Model with open print-out and result files, period sums set.
struct ReportFixture : tvtest::PrintoutModel {
  // Sets up four walls of period sums, one more than the three cells, and then runs volumeChange
  // so the volume-change rows the reports print already hold 50, 0 and -100 per cell and -50 in
  // all.
  ReportFixture() {
    openPrintout();
    openResults();
    // Each net value is left plus right (10.4 = -1.0 + 11.4, -20.6 = -30.0 + 9.4, 152.91 = -0.4 +
    // 153.31). The values are picked to test rounding to whole numbers: 10.4 gives "10.", -20.6
    // gives "-21.", 152.91 gives "153.", and -0.4 gives "-0." with its sign kept.
    const float net[4] = {10.4f, -20.6f, 0.0f, 152.91f};
    const float left[4] = {-1.0f, -30.0f, 0.0f, -0.4f};
    const float right[4] = {11.4f, 9.4f, 0.0f, 153.31f};
    // 200 is the largest gross, so the anniversary report leaves GROSSMAX at 200.
    const float gross[4] = {100.0f, 200.0f, 50.0f, 10.0f};
    for (int i = 1; i <= 4; ++i) {
      m->acc.PERNET(i) = net[i - 1];
      m->acc.PERLEFT(i) = left[i - 1];
      m->acc.PERRIGHT(i) = right[i - 1];
      m->acc.PERGROSS(i) = gross[i - 1];
    }
    tv::volumeChange(*m);
  }
};

}  // namespace

// PRDATE(1) = 5 is read as a step number and matches ITS = 5, which is short of NTS = 10, so the
// print is due, and KPR moves on from the first print date to the second.
TEST(ReportsTest, IntermediatePrintMetres) {
  ReportFixture f;
  tv::Model& m = *f.m;
  m.clk.ITS = 5;
  m.clk.IDATE = 20000101;
  m.clk.INXDATE = 20000102;
  m.cfg.NOUT = 1;
  m.cfg.PRDATE(1) = 5;
  m.rl.NTS = 10;
  ASSERT_TRUE(tv::printDue(m));
  tv::intermediatePrint(m);
  EXPECT_EQ(m.acc.KPR, 2);

  // Shoreline and volume rows are 11 wide with two decimals, one column per cell. Transport rows
  // are 7 wide with no decimals, one column per wall. Per linear metre is the cell value divided
  // by 10, so 50 becomes 5.00.
  const std::string shore = cols({"150.50", "250.00", "349.00"}, 11);
  // The heading date is INXDATE, the date after the step. FROM is the start of the report period
  // and TO is INXDATE.
  const std::string expect =
      "\n"
      "  SHORELINE POSITION (M) AFTER        5 TIME STEPS. DATE IS 20000102\n" +
      shore + "\n" +
      " MEAN ANNUALIZED NET TRANSPORT (M3) FROM 20000101 TO 20000102\n" + cols({"10.", "-21.", "0.", "153."}, 7) +
      "\n" + " MEAN ANNUALIZED TRANSPORT TO THE LEFT (M3) FROM 20000101 TO 20000102\n" +
      cols({"-1.", "-30.", "0.", "-0."}, 7) + "\n" +
      " MEAN ANNUALIZED TRANSPORT TO THE RIGHT (M3) FROM 20000101 TO 20000102\n" +
      cols({"11.", "9.", "0.", "153."}, 7) + "\n" + "  CALCULATED VOLUME CHANGE (M3 PER GRID CELL) \n" +
      cols({"50.00", "0.00", "-100.00"}, 11) + "\n" + "  CALCULATED VOLUME CHANGE (M3 PER LINEAR M) \n" +
      cols({"5.00", "0.00", "-10.00"}, 11) + "\n" +
      " CALCULATED TOTAL VOLUMETRIC CHANGE =    -5.0000E+01 (M3)\n" + "\n";
  EXPECT_EQ(f.printout(), expect);
  // The mean-transport files get a row from the print: INXDATE, then the same rounded values, but
  // 16 wide.
  EXPECT_EQ(readFile(f.dir + "/r.mqn"),
            "Mean Annual Net Transport Rate\n20000102" + cols({"10.", "-21.", "0.", "153."}, 16));
  EXPECT_EQ(readFile(f.dir + "/r.mql"),
            "Mean Annual Transport Rate to the Left\n20000102" + cols({"-1.", "-30.", "0.", "-0."}, 16));
  EXPECT_EQ(readFile(f.dir + "/r.mqr"),
            "Mean Annual Transport Rate to the Right\n20000102" + cols({"11.", "9.", "0.", "153."}, 16));
  // the period sums are not touched by the print
  EXPECT_EQ(m.acc.PERNET(4), 152.91f);
}

// With IUNITS = 2, lengths are divided by UNITF and volumes by UNITV cubed. A GROSSMAX of 100001
// puts the transport rows of the print-out in thousands.
TEST(ReportsTest, IntermediatePrintFeetInThousandsAfterLargeGross) {
  ReportFixture f;
  tv::Model& m = *f.m;
  m.cfg.IUNITS = 2;
  m.cfg.UNITF = 0.3048f;
  m.cfg.UNITV = 0.9144f;
  m.acc.GROSSMAX = 100001.0f;
  // 152910 / 1000 prints as "153.". The fixture's 152.91 / 1000 = 0.153 prints as "0.", and -20.6
  // / 1000 prints as "-0.".
  m.acc.PERNET(1) = 152910.0f;
  m.clk.ITS = 3;
  // IDATE differs from the FROM date here, so FROM does not come from IDATE.
  m.clk.IDATE = 20000103;
  m.clk.INXDATE = 20000104;
  tv::intermediatePrint(m);
  const std::string out = f.printout();
  EXPECT_NE(out.find("  SHORELINE POSITION (FT) AFTER        3 TIME STEPS. DATE IS 20000104\n"), std::string::npos);
  // 152910 shown in thousands, the others too; the result row stays in full units
  EXPECT_NE(out.find(" MEAN ANNUALIZED NET TRANSPORT (YARDS3/1000) FROM 20000101 TO 20000104\n" +
                     cols({"153.", "-0.", "0.", "0."}, 7)),
            std::string::npos);
  EXPECT_NE(out.find(" MEAN ANNUALIZED TRANSPORT TO THE LEFT (YARDS3/1000) FROM 20000101 TO 20000104\n"),
            std::string::npos);
  // 50 m3 / 0.9144^3 = 65.40 yd3 and -100 m3 gives -130.80, the same rows as in the feet result
  // files.
  EXPECT_NE(out.find("  CALCULATED VOLUME CHANGE (CY PER GRID CELL) \n" + cols({"65.40", "0.00", "-130.80"}, 11)),
            std::string::npos);
  EXPECT_NE(out.find("  CALCULATED VOLUME CHANGE (CY PER LINEAR FT) \n" + cols({"1.99", "0.00", "-3.99"}, 11)),
            std::string::npos);
  // -50 m3 = -65.398 yd3
  EXPECT_NE(out.find(" CALCULATED TOTAL VOLUMETRIC CHANGE =    -6.5398E+01 (YARDS3)\n"), std::string::npos);
  EXPECT_EQ(readFile(f.dir + "/r.mqn"),
            "Mean Annual Net Transport Rate\n20000104" + cols({"152910.", "-21.", "0.", "153."}, 16));
}

TEST(ReportsTest, PrintDueOnlyForTheCurrentPrintDate) {
  auto m = tvtest::smallModel();
  m->rl.NTS = 100;
  m->cfg.NOUT = 2;
  m->cfg.PRDATE(1) = 20000105;
  m->cfg.PRDATE(2) = 20000103;
  struct Case {
    int kpr, its, idate;
    bool due;
  };
  // Each case sets KPR, ITS and IDATE on the same model. A print is due only while KPR is at most
  // NOUT, PRDATE(KPR) matches the date, and the step is not the last.
  const Case cases[] = {
      {1, 4, 20000105, true},    // met by the date
      {1, 4, 20000103, false},   // only PRDATE(KPR) is compared
      {2, 4, 20000103, true},    // second date after the first
      {3, 4, 20000103, false},   // past NOUT
      {1, 100, 20000105, false}, // never at the last step
  };
  for (const Case& c : cases) {
    m->acc.KPR = c.kpr;
    m->clk.ITS = c.its;
    m->clk.IDATE = c.idate;
    EXPECT_EQ(tv::printDue(*m), c.due) << c.kpr << " " << c.its << " " << c.idate;
  }
  m->cfg.PRDATE(1) = 7;  // a step number
  m->acc.KPR = 1;
  m->clk.ITS = 7;
  EXPECT_TRUE(tv::printDue(*m));
  // With no print dates, even a matching step is not due.
  m->cfg.NOUT = 0;
  EXPECT_FALSE(tv::printDue(*m));
}

// The small model's shoreline lies at 50.5 in cell 1 and 49 in cell 3. The first update therefore
// raises YMAX(1) to 50.5 and lowers YMIN(3) to 49. The second update moves cell 1 down to 49 and
// keeps its maximum, so the extremes only widen.
TEST(ReportsTest, ExtremesFollowTheShoreline) {
  auto m = tvtest::smallModel();
  for (int i = 1; i <= 3; ++i) m->acc.YMAX(i) = m->acc.YMIN(i) = 50.0f;
  tv::updateExtremes(*m);
  m->sh.Y(1) = 49.0;
  tv::updateExtremes(*m);
  EXPECT_EQ(m->acc.YMAX(1), 50.5f);
  EXPECT_EQ(m->acc.YMIN(1), 49.0f);
  EXPECT_EQ(m->acc.YMAX(3), 50.0f);
  EXPECT_EQ(m->acc.YMIN(3), 49.0f);
}

// The run starts on 29 February 2000 and has 5000 steps.
TEST(ReportsTest, AnniversaryDue) {
  auto m = tvtest::smallModel();
  m->rl.IDATE0 = 20000229;
  m->rl.NTS = 5000;
  struct Case {
    int idate, nyears, done, its;
    bool due;
  };
  // IANNDONE stops a second report on the same anniversary. It does not stop one at or past step
  // NTS: step 5001 with IANNDONE = 1 is still due.
  const Case cases[] = {
      {20010228, 1, 0, 100, false},  // a start on 29 February: no date matches in 2001
      {20040229, 4, 0, 1500, true},
      {20040229, 4, 1, 1501, false},  // already reported today
      {20030301, 3, 0, 5000, true},   // the last step, whatever the date
      {20030301, 3, 1, 5001, true},
  };
  for (const Case& c : cases) {
    m->clk.IDATE = c.idate;
    m->clk.NYEARS = c.nyears;
    m->clk.IANNDONE = c.done;
    m->clk.ITS = c.its;
    EXPECT_EQ(tv::anniversaryDue(*m), c.due) << c.idate;
  }
}

TEST(ReportsTest, AnniversaryReportMetres) {
  ReportFixture f;
  tv::Model& m = *f.m;
  std::string console;
  m.io.captureConsole(&console);
  m.clk.ITS = 366;
  m.clk.IDATE = 20001231;
  m.clk.INXDATE = 20010101;
  m.clk.IANNDONE = 0;
  // THBF is given in radians and printed in degrees. ZRFPRTOUT is printed as given. All four
  // arrays have one value per wall.
  const float thbf[4] = {0.1f, -0.2f, 0.0f, 0.5f};
  const float zrf[4] = {10.0f, -5.5f, 0.0f, 12.25f};
  const float hbf[4] = {1.0f, 1.25f, 0.5f, 2.0f};
  const float hrf[4] = {1.5f, 2.0f, 2.5f, 3.0f};
  for (int i = 1; i <= 4; ++i) {
    m.wb.THBF(i) = thbf[i - 1];
    m.wav.ZRFPRTOUT(i) = zrf[i - 1];
    m.wb.HBF(i) = hbf[i - 1];
    m.wav.HRF(i) = hrf[i - 1];
  }
  tv::anniversaryReport(m);

  // One year lies between 20000101 and 20010101. The shoreline change is the position less its
  // start: 0.50, 0.00 and -1.00. The transport rows are the period volumes themselves, not
  // annualized ones, after a line of 20 stars.
  const std::string expect =
      "\n SHORELINE POSITION meters AFTER   1 YEARS  =     366 TIME STEPS.  DATE IS 20010101\n" +
      cols({"150.50", "250.00", "349.00"}, 11) +
      "\n SHORELINE CHANGE meters AFTER   1 YEARS  =     366 TIME STEPS.  DATE IS 20010101\n" +
      cols({"0.50", "0.00", "-1.00"}, 11) +
      // 0.1 rad = 5.7296 deg, -0.2 rad = -11.4592 deg, 0.5 rad = 28.6479 deg
      "\n BREAKING WAVE ANGLE TO X-AXIS (Deg). DATE IS 20010101\n" +
      cols({"5.73", "-11.46", "0.00", "28.65"}, 7) +
      "\n OFFSHORE WAVE ANGLE TO X-AXIS (Deg). DATE IS 20010101\n" + cols({"10.00", "-5.50", "0.00", "12.25"}, 7) +
      "\n BREAKING WAVE HEIGHT (m)    DATE IS 20010101\n" + cols({"1.00", "1.25", "0.50", "2.00"}, 7) +
      "\n OFFSHORE WAVE HEIGHT (m)    DATE IS 20010101\n" + cols({"1.50", "2.00", "2.50", "3.00"}, 7) + "\n\n" +
      " " + std::string(20, '*') + "\n" + " GROSS TRANSPORT VOLUME (M3) FROM 20000101 TO 20010101\n" +
      cols({"100.", "200.", "50.", "10."}, 7) + "\n" + " NET TRANSPORT VOLUME (M3) FROM 20000101 TO 20010101\n" +
      cols({"10.", "-21.", "0.", "153."}, 7) + "\n" + " TRANSPORT VOLUME TO THE LEFT (M3) FROM 20000101 TO 20010101\n" +
      cols({"-1.", "-30.", "0.", "-0."}, 7) + "\n" +
      " TRANSPORT VOLUME TO THE RIGHT (M3) FROM 20000101 TO 20010101\n" + cols({"11.", "9.", "0.", "153."}, 7);
  EXPECT_EQ(f.printout(), expect);

  // The three wave lines are built from repeating pieces. waveA is 1 + 9 × 6 + 8 = 63 characters,
  // waveB is 7 × 6 + 6 + 7 × 2 + 1 = 63, and waveC is 12 + 9 × 5 + 6 = 63. The size checks catch a
  // wrong repeat count before the whole-console comparison does.
  const std::string waveA = "-" + rep(".,_,.~``~", 6) + ".,_,.~``";
  const std::string waveB = rep(")`~-.,_", 6) + ")`~-.," + rep(")`~-.,_", 2) + ")";
  const std::string waveC = "``~-.,_,.~``" + rep("~.,_,.~``", 5) + "~.,_,.";
  ASSERT_EQ(waveA.size(), 63u);
  ASSERT_EQ(waveB.size(), 63u);
  ASSERT_EQ(waveC.size(), 63u);
  const std::string stars(63, '*');
  // The banner is two wave lines and stars, then the year and step line, then a line of 47 blanks,
  // then stars and two wave lines, in that order.
  EXPECT_EQ(console, " " + waveA + "\n " + waveB + "\n " + stars + "\n" +
                         "\n CALCULATED   1 YEARS  =     366 TIME STEPS.  DATE IS 20010101\n" +
                         std::string(47, ' ') + "\n " + stars + "\n " + waveB + "\n " + waveC + "\n");

  EXPECT_EQ(readFile(f.dir + "/r.mqn"),
            "Mean Annual Net Transport Rate\n20010101" + cols({"10.", "-21.", "0.", "153."}, 16));
  EXPECT_EQ(readFile(f.dir + "/r.mql"),
            "Mean Annual Transport Rate to the Left\n20010101" + cols({"-1.", "-30.", "0.", "-0."}, 16));
  EXPECT_EQ(readFile(f.dir + "/r.mqr"),
            "Mean Annual Transport Rate to the Right\n20010101" + cols({"11.", "9.", "0.", "153."}, 16));

  // the report period starts anew
  EXPECT_EQ(m.clk.IANNDONE, 1);
  // The new period starts at INXDATE.
  EXPECT_EQ(m.acc.PERSTART, 20010101);
  // GROSSMAX takes the largest period gross (200) before the gross sums are zeroed. DY(3) keeps
  // cell 3's shoreline change of -1.
  EXPECT_EQ(m.acc.GROSSMAX, 200.0f);
  EXPECT_EQ(m.acc.DY(3), -1.0f);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(m.acc.PERNET(i), 0.0f);
    EXPECT_EQ(m.acc.PERLEFT(i), 0.0f);
    EXPECT_EQ(m.acc.PERRIGHT(i), 0.0f);
    EXPECT_EQ(m.acc.PERGROSS(i), 0.0f);
  }
}

// Here GROSSMAX is not preset. The thousands rows come with a period gross of 250000, which the
// report keeps as GROSSMAX afterwards.
TEST(ReportsTest, AnniversaryReportThousandsAndShortRun) {
  ReportFixture f;
  tv::Model& m = *f.m;
  std::string console;
  m.io.captureConsole(&console);
  m.cfg.IUNITS = 2;
  m.cfg.UNITF = 0.3048f;
  m.cfg.UNITV = 0.9144f;
  // TORUNITS is printed as it stands, trailing blanks included, before " AFTER".
  m.cfg.TORUNITS = "feet  ";
  m.acc.PERGROSS(2) = 250000.0f;
  m.acc.PERNET(1) = 250000.0f;
  m.clk.ITS = 48;
  m.rl.NTS = 48;
  // ITS equals NTS, so this is the last step, and 20000101 to 20000103 counts as 0 years.
  m.clk.INXDATE = 20000103;  // shorter than a year: 0 years
  tv::anniversaryReport(m);
  const std::string out = f.printout();
  EXPECT_NE(out.find("\n SHORELINE POSITION feet   AFTER   0 YEARS  =      48 TIME STEPS.  DATE IS 20000103\n"),
            std::string::npos);
  // Gross divided by 1000 gives 0.1, 250, 0.05 and 0.01, which print as "0.", "250.", "0." and
  // "0.".
  EXPECT_NE(out.find(" GROSS TRANSPORT VOLUME (YARDS3/1000) FROM 20000101 TO 20000103\n" +
                     cols({"0.", "250.", "0.", "0."}, 7)),
            std::string::npos);
  EXPECT_NE(out.find(" NET TRANSPORT VOLUME (YARDS3/1000) FROM 20000101 TO 20000103\n" +
                     cols({"250.", "-0.", "0.", "0."}, 7)),
            std::string::npos);
  EXPECT_NE(out.find(" TRANSPORT VOLUME TO THE LEFT (YARDS3/1000) FROM 20000101 TO 20000103\n"), std::string::npos);
  EXPECT_NE(out.find(" TRANSPORT VOLUME TO THE RIGHT (YARDS3/1000) FROM 20000101 TO 20000103\n"), std::string::npos);
  EXPECT_NE(console.find("\n CALCULATED   0 YEARS  =      48 TIME STEPS.  DATE IS 20000103\n"), std::string::npos);
  // full units in the result file: 250000 and -20.6 back from thousands
  EXPECT_EQ(readFile(f.dir + "/r.mqn"),
            "Mean Annual Net Transport Rate\n20000103" + cols({"250000.", "-21.", "0.", "153."}, 16));
  EXPECT_EQ(m.acc.GROSSMAX, 250000.0f);
}

// stepReports runs the extremes update, the due print and the due anniversary report in that
// order.
TEST(ReportsTest, StepReportsOrder) {
  // print due and last step: the print comes before the anniversary report, KPR advances
  ReportFixture f;
  tv::Model& m = *f.m;
  std::string console;
  m.io.captureConsole(&console);
  m.cfg.NOUT = 1;
  m.cfg.PRDATE(1) = 9;
  m.rl.NTS = 10;
  m.clk.ITS = 9;
  m.clk.IDATE = 20000110;
  m.clk.INXDATE = 20000111;
  // IANNDONE = 1 with step 9 short of NTS = 10 keeps the anniversary report off on the first call,
  // so the console stays empty.
  m.clk.IANNDONE = 1;
  for (int i = 1; i <= 3; ++i) m.acc.YMAX(i) = m.acc.YMIN(i) = 50.0f;
  tv::stepReports(m);
  // After the print, KPR = 2 is past NOUT = 1, so step 10 gets no second print, only the last-step
  // anniversary report.
  EXPECT_EQ(m.acc.KPR, 2);
  EXPECT_TRUE(console.empty());
  EXPECT_EQ(m.acc.YMAX(1), 50.5f);
  m.clk.ITS = 10;
  tv::stepReports(m);
  EXPECT_FALSE(console.empty());
  const std::string out = f.printout();
  EXPECT_LT(out.find("  SHORELINE POSITION (M) AFTER        9"), out.find(" SHORELINE POSITION meters AFTER"));
}
