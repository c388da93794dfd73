// Tests of the input set-up: run length, unit conversion, boundary movements, the set-up's
// error stops and warnings, and the set-up checks that keep unusable input out of the run.
// Each case writes a configuration file into a fresh directory and runs CHKINP on it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/model.h"
#include "common/stops.h"
#include "input/chkinp.h"
#include "tests/input/chkinp_fixture.h"

namespace tv {
namespace {

// ---------------------------------------------------------------------------------------------
// A plain beach: no structures, pinned beaches on both sides.

TEST_F(ChkinpFixture, PlainBeachSetUp) {
  // Runs the set-up with no extra configuration text, so each value checked below is a fixture
  // default. ASSERT ends the test if the set-up does not return OK, because every later check
  // reads the model that run leaves behind.
  ASSERT_EQ(run(""), RunResult::OK) << out;
  // mm is only a shorter name for the model the run filled.
  Model& mm = *m;
  // Both unit factors are 1 when no feet units are given, so lengths and volumes pass through
  // unchanged.
  EXPECT_EQ(mm.cfg.UNITF, 1.0f);
  EXPECT_EQ(mm.cfg.UNITV, 1.0f);
  // Eight steps a day follow from the default 3-hour DT: 24 / 3 = 8.
  EXPECT_EQ(mm.rl.STEPDAY, 8.0f);
  EXPECT_EQ(mm.rl.IDATE0, 20000101);
  EXPECT_EQ(mm.rl.IDATEN, 20010101);
  // Year, month and day come from splitting IDATE0 = 20000101 into 2000, 1 and 1.
  EXPECT_EQ(mm.rl.IYEAR, 2000);
  EXPECT_EQ(mm.rl.IMONTH, 1);
  EXPECT_EQ(mm.rl.DAY, 1.0f);
  // 2000 is a leap year, so the default one-year run has 366 days and 366 x 8 = 2928 steps.
  EXPECT_EQ(mm.rl.NDAYS, 366);
  EXPECT_EQ(mm.rl.NTS, 366 * 8);
  EXPECT_EQ(mm.grid.ISSTART, 1);
  EXPECT_EQ(mm.grid.N, 50);
  EXPECT_EQ(mm.clk.IS0, 1);
  // ASSERT inside the loop stops at the first cell that differs and reports its index, so one bad
  // cell does not flood the output with fifty failures.
  for (int i = 1; i <= 50; ++i) ASSERT_EQ(mm.grid.DX(i), 100.0f) << i;
  EXPECT_EQ(mm.grid.ISWLO, 1);
  EXPECT_EQ(mm.grid.ISWHI, 50);
  // With no structures given, every structure flag and count below is expected to stay 0.
  EXPECT_EQ(mm.scfg.ISWFLAG, 0);
  EXPECT_EQ(mm.ev.IBFFLAG, 0);
  EXPECT_EQ(mm.scfg.INDGFLAG, 0);
  EXPECT_EQ(mm.scfg.IDGFLAG, 0);
  EXPECT_EQ(mm.scfg.IDBFLAG, 0);
  EXPECT_EQ(mm.scfg.NDGS, 0);
  EXPECT_EQ(mm.scfg.NGRO, 0);
  // The lists hold exactly the two grid-end markers.
  EXPECT_EQ(tips(), (std::vector<int>{-1, -2}));
  EXPECT_EQ(sources(), (std::vector<int>{-1, -2}));
  EXPECT_EQ(mm.scfg.YDBT(1), 0.0f);
  EXPECT_EQ(mm.scfg.YDBT(2), 0.0f);
  EXPECT_EQ(mm.ds.NCOMP, 1);
  EXPECT_EQ(mm.scfg.IOVLP, 0);
  // Pinned beaches on both ends leave both boundary movements at zero.
  EXPECT_EQ(mm.bc.YMOVL, 0.0f);
  EXPECT_EQ(mm.bc.YMOVR, 0.0f);
  // The last cell holds the default closure depth 8 and berm height 1, the same defaults that
  // FeetInputIsConverted expects scaled by 0.3048.
  EXPECT_EQ(mm.cell.DCLOS(50), 8.0f);
  EXPECT_EQ(mm.cell.BERMHT(50), 1.0f);
  // Returning OK is not enough: the set-up must also write no error line to its output.
  EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
}

// ---------------------------------------------------------------------------------------------
// Run length in days and steps.

TEST_F(ChkinpFixture, RunLengthInDaysAndSteps) {
  // One row gives a run's start and end dates, DT as configuration text, and the day and step
  // counts it must produce.
  struct Case {
    int sims, sime;
    const char* dt;
    int ndays, nts;
  };
  // NDAYS counts the days from start to end, and NTS is NDAYS times 24/DT rounded to nearest. From
  // 15 March 1999 to 1 March 2000 is 366 - 14 = 352 days, and 352 x 8 = 2816. From 15 June 2001 to
  // 10 February 2003 is 365 + 240 = 605 days, with one 24-hour step a day.
  const Case cases[] = {
      {20000101, 20010101, "3", 366, 2928},  // the leap day of 2000 is counted
      {19990315, 20000301, "3", 352, 2816},
      {20000229, 20000301, "3", 1, 8},
      {19000101, 19010101, "3", 366, 2928},  // no century rule
      {20000100, 20010100, "3", 366, 2928},  // a day of 0 is accepted at both ends
      {20010615, 20030210, "24", 605, 605},  // end month before start month: S subtracted
      {20000101, 20000102, "7", 1, 3},       // 24/7 steps a day: NINT(3.4285715) = 3
      {20000101, 20000102, "16", 1, 2},      // NINT(1.5) = 2, halves away from zero
  };
  // SCOPED_TRACE tags any failure with the row's dates, so the failing row can be found among the
  // eight.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sims) + " -> " + std::to_string(c.sime));
    // Only SIMDATS, SIMDATE and DT are written, so every other key keeps its fixture default.
    ASSERT_EQ(run("SIMDATS: " + std::to_string(c.sims) + "\nSIMDATE: " + std::to_string(c.sime) +
                  "\nDT: " + c.dt + "\n"),
              RunResult::OK)
        << out;
    EXPECT_EQ(m->rl.NDAYS, c.ndays);
    EXPECT_EQ(m->rl.NTS, c.nts);
  }
}

// Equal start and end values too small to be dates are read as a step count. 1000 and 1000 give
// 1000 steps and no days, while equal dates such as 20000101 stop the run in StopsOfTheRules.
TEST_F(ChkinpFixture, StepCountRun) {
  ASSERT_EQ(run("SIMDATS: 1000\nSIMDATE: 1000\n"), RunResult::OK) << out;
  EXPECT_EQ(m->rl.NTS, 1000);
  EXPECT_EQ(m->rl.NDAYS, 0);
  // The expected month 10 and day 0 are the YYYYMMDD digits of 1000, and IDATEN keeps the raw
  // value 1000.
  EXPECT_EQ(m->rl.IMONTH, 10);
  EXPECT_EQ(m->rl.DAY, 0.0f);
  EXPECT_EQ(m->rl.IDATEN, 1000);
}

// ---------------------------------------------------------------------------------------------
// Units, spacing, adaptive-step defaults and boundary movements.

TEST_F(ChkinpFixture, FeetInputIsConverted) {
  // Feet units, a 100-ft spacing and a 20-ft fill over the whole grid. The second DX value, 7,
  // leaves every cell at the first value.
  ASSERT_EQ(run("TORUNITS: (ft)\nDX: 100 7\nYADD: 20\nBFDATS: 20000201\nBFDATE: 20000301\n"
                "IBFS: 1\nIBFE: 50\n"),
            RunResult::OK)
      << out;
  // 0.3048 converts feet to metres and 0.9144 converts yards to metres.
  EXPECT_EQ(m->cfg.UNITF, 0.3048f);
  EXPECT_EQ(m->cfg.UNITV, 0.9144f);
  // The comparison is exact, so the expected value is formed as the same single-precision product.
  for (int i = 1; i <= 50; ++i) ASSERT_EQ(m->grid.DX(i), 100.0f * 0.3048f) << i;
  // Defaults are converted as well: closure depth 8 and berm height 1 are taken as feet.
  EXPECT_EQ(m->cell.DCLOS(1), 8.0f * 0.3048f);
  EXPECT_EQ(m->cell.BERMHT(50), 1.0f * 0.3048f);
  // The dated fill sets the beach-fill flag, and its YADD of 20 ft is converted like every other
  // length.
  EXPECT_EQ(m->ev.IBFFLAG, 1);
  EXPECT_EQ(m->ev.YADD(1), 20.0f * 0.3048f);
}

TEST_F(ChkinpFixture, VariableSpacingLeavesDxForItsReader) {
  // A negative DX together with a DXFILE asks for variable spacing from a file in the test
  // directory.
  ASSERT_EQ(run("DX: -1.0 50\nDXFILE: " + dir + "/cells.dx\n"), RunResult::OK) << out;
  // The two DX values stay as given in the first two entries, -1 and 50, instead of being spread
  // over all cells.
  EXPECT_EQ(m->grid.DX(1), -1.0f);
  EXPECT_EQ(m->grid.DX(2), 50.0f);
}

TEST_F(ChkinpFixture, AdaptiveStepDefaults) {
  // With adaptive steps on and no bounds given, DTMIN defaults to 0.0001, DTMAX to DT, and
  // NSTABDTMIN to a number of steps.
  ASSERT_EQ(run("DT: 1\nDTADAPT: 1\n"), RunResult::OK) << out;
  EXPECT_EQ(m->cfg.DTMIN, 0.0001);
  EXPECT_EQ(m->cfg.DTMAX, 1.0f);
  EXPECT_EQ(m->cfg.NSTABDTMIN, 672.0f);  // 28 days of 24 steps
  // With adaptive steps off, the given DTMIN and NSTABDTMIN are kept and DTMAX stays 0.
  ASSERT_EQ(run("DT: 1\nDTADAPT: 0\nDTMIN: 0.5\nNSTABDTMIN: 3\n"), RunResult::OK) << out;
  EXPECT_EQ(m->cfg.DTMIN, 0.5);
  EXPECT_EQ(m->cfg.DTMAX, 0.0f);
  EXPECT_EQ(m->cfg.NSTABDTMIN, 3.0f);
  // DTMIN equal to DT is still a usable lower bound, also where the single-precision DT lies
  // below the double-precision DTMIN (0.7 as a single is 0.69999999).
  ASSERT_EQ(run("DT: 3\nDTADAPT: 1\nDTMIN: 3\n"), RunResult::OK) << out;
  // This passes although the float 0.7 lies below the double 0.7. DTMIN keeps the double 0.7, and
  // DTMAX takes DT's single-precision value.
  ASSERT_EQ(run("DT: 0.7\nDTADAPT: 1\nDTMIN: 0.7\n"), RunResult::OK) << out;
  EXPECT_EQ(m->cfg.DTMIN, 0.7);
  EXPECT_EQ(m->cfg.DTMAX, 0.7f);
}

// Volumes in cubic yards with feet units, on an inlet spanning cells 20 to 22, with bypass ranges
// on both sides and one dredging event.
TEST_F(ChkinpFixture, InletVolumesAndDredgingRatesInCubicMetres) {
  // Feet input: volumes in cubic yards become cubic metres (x 0.9144^3).
  ASSERT_EQ(run("TORUNITS: (ft)\nIINLS: 20\nIINLE: 22\nVVSE: 1000\nVVSAR: 40\nVVSAQR: 80\n"
                "IBYPL1: 15\nIBYPL2: 18\nIBYPR1: 24\nIBYPR2: 27\n"
                "VVSEQ: 1\nVVSFQ: 1\nVVSBQL: 1\nVVSBQR: 1\nVVSAQL: 1\n"
                "IMOR: 3\nIDREDS: 20000201\nIDREDE: 20000301\nDRDAY: 10\nDREDV: 2400\n"),
            RunResult::OK)
      << out;
  // The cubic-yard factor is built in single precision so that it compares exactly with the
  // converted volumes.
  const float yd3 = 0.9144f * 0.9144f * 0.9144f;
  EXPECT_EQ(m->inl.VVSE(1), 1000.0f * yd3);
  EXPECT_EQ(m->inl.VVSAR(1), 40.0f * yd3);
  EXPECT_EQ(m->inl.VVSAQR(1), 80.0f * yd3);
  // The factor 3 is the default DT in hours.
  EXPECT_EQ(m->ev.DREDRATE(1, 1), 30.0f * yd3);  // 2400 / 10 / 24 x 3 per step
}

// Covers each movement period in turn: per day, per run over a dated run, per step, and per run
// over a step-count run.
TEST_F(ChkinpFixture, BoundaryMovements) {
  // Moving shoreline, per day, feet: 10 ft a day over 4 steps a day.
  ASSERT_EQ(run("TORUNITS: (ft)\nDT: 6\nLBCTYPE: 3\nLMOVY: 10\nLMOVPER: 2\n"), RunResult::OK) << out;
  // DT 6 gives 24 / 6 = 4 steps a day, so 10 ft a day is 3.048 m / 4 = 0.762 m per step.
  EXPECT_EQ(m->bc.YMOVL, 10.0f * 0.3048f / 4.0f);
  // A moving-shoreline boundary adds nothing to the tips list beyond the two grid-end markers.
  EXPECT_EQ(tips(), (std::vector<int>{-1, -2}));
  // Per run, dated: spread over NDAYS x STEPDAY = 2928 steps.
  ASSERT_EQ(run("RBCTYPE: 3\nRMOVY: 29.28\nRMOVPER: 1\n"), RunResult::OK) << out;
  // 29.28 / 2928 = 0.01 per step.
  EXPECT_EQ(m->bc.YMOVR, 29.28f / 2928.0f);
  // Per step: not divided.
  ASSERT_EQ(run("RBCTYPE: 3\nRMOVY: -2\nRMOVPER: 3\n"), RunResult::OK) << out;
  EXPECT_EQ(m->bc.YMOVR, -2.0f);
  // Per run in a run given as a step count: spread over the NTS steps, never divided by zero.
  ASSERT_EQ(run("SIMDATS: 1000\nSIMDATE: 1000\nLBCTYPE: 3\nLMOVY: 10\nLMOVPER: 1\n"),
            RunResult::OK)
      << out;
  // The step-count run has NDAYS 0, so the per-run movement is divided by NTS = 1000 instead: 10 /
  // 1000 = 0.01 per step, in metres since no units are given.
  EXPECT_EQ(m->bc.YMOVL, 10.0f / 1000.0f);
  // The divisor runStepsForMovement returns for this run must be the step count, 1000, and not
  // zero.
  EXPECT_EQ(runStepsForMovement(*m), 1000.0f);
}

TEST_F(ChkinpFixture, BoundaryWarnings) {
  // Each side's notes, in that side's words; the value warned about is reset or kept.
  struct Note {
    // Each note pairs the configuration text that provokes it with the output lines it must print.
    const char* name;
    std::string extra;
    std::vector<std::string> lines;
  };
  // The groin cases set a groin-gated boundary with a groin on the end wall (51 on the right, 1 on
  // the left) but give no RGROINY or LGROINY, so the distance is zero.
  const std::vector<Note> notes = {
      {"right pinned beach with a rate", "RMOVY: 5\n",
       {" WARNING. \"PINNED-BEACH\" BOUNDARY CONDITION SPECIFIED", " ON RIGHT-HAND MODEL BOUNDARY AND A RATE OF SHORELINE",
        " CHANGE WAS ALSO SPECIFIED.  RATE OF SHORELINE CHANGE", " ON RIGHT-HAND BOUNDARY REASSIGNED TO ZERO."}},
      {"left pinned beach with a rate", "LMOVY: 5\n",
       {" WARNING. \"PINNED-BEACH\" BOUNDARY CONDITION SPECIFIED", " ON LEFT-HAND MODEL BOUNDARY AND A RATE OF SHORELINE",
        " CHANGE WAS ALSO SPECIFIED.  RATE OF SHORELINE CHANGE", " ON LEFT-HAND BOUNDARY REASSIGNED TO ZERO."}},
      {"right groin boundary at zero distance", "RBCTYPE: 1\n" + ndg(51, 50),
       {" WARNING. DISTANCE FROM GROIN TIP ON RIGHT-HAND BOUNDARY", " TO SHORELINE OUTSIDE GRID SPECIFIED AS ZERO. PLEASE",
        " VERIFY VALUE OF \"RGROINY\" IN YOUR .cfg FILE."}},
      {"left groin boundary at zero distance", "LBCTYPE: 1\n" + ndg(1, 50),
       {" WARNING. DISTANCE FROM GROIN TIP ON LEFT-HAND BOUNDARY", " TO SHORELINE OUTSIDE GRID SPECIFIED AS ZERO. PLEASE",
        " VERIFY VALUE OF \"LGROINY\" IN YOUR .cfg FILE."}},
  };
  for (const Note& n : notes) {
    SCOPED_TRACE(n.name);
    ASSERT_EQ(run(n.extra), RunResult::OK) << out;
    // Only the presence of the warning is checked, since each run still returns OK: warnings never
    // stop the set-up.
    EXPECT_NE(out.find(lines(n.lines)), std::string::npos) << out;
  }
  // m now holds the last note's run, the left groin boundary, whose zero distance is warned about
  // and kept at 0.
  EXPECT_EQ(m->bc.LGROINY, 0.0f);
  // With both rates given on the default pinned beaches, both are reassigned to zero.
  ASSERT_EQ(run("RMOVY: 5\nLMOVY: 5\n"), RunResult::OK) << out;
  EXPECT_EQ(m->bc.RMOVY, 0.0f);
  EXPECT_EQ(m->bc.LMOVY, 0.0f);
  ASSERT_EQ(run("LBCTYPE: 1\n" + ndg(1, 50)), RunResult::OK) << out;
  EXPECT_EQ(tips(), (std::vector<int>{-1, -2}));  // no diffracting groin on wall 1: marker put
  // Type 2 with LGROINY 10 ft converts the distance to metres. The final no-warning check covers
  // only this last run.
  ASSERT_EQ(run("LBCTYPE: 2\nLGROINY: 10\nTORUNITS: (ft)\n" + ndg(1, 50)), RunResult::OK) << out;
  EXPECT_EQ(m->bc.LGROINY, 10.0f * 0.3048f);
  EXPECT_EQ(out.find("WARNING"), std::string::npos) << out;
}

// ---------------------------------------------------------------------------------------------
// The set-up's error stops: each writes its lines and ends with ERRSTOP of the first.

struct StopCase {
  // The label handed to SCOPED_TRACE.
  const char* name;
  // Configuration text added on top of the fixture defaults.
  std::string extra;
  // The stop's output lines, checked by expectStopLines.
  std::vector<std::string> lines;
  // False only where extra brings its own WAVEID lines.
  bool waves = true;  // the fixture's one wave station
};

TEST_F(ChkinpFixture, StopsOfTheRules) {
  std::string prdates;
  // 501 print dates are one over the limit of 500. Exactly 500 passes in CapacityLimitsPass.
  for (int k = 1; k <= 501; ++k) prdates += "PRDATE: 20000601\n";
  // Dates are YYYYMMDD. Months must lie in 1 to 12 and days in 0 to the month's length, with 29
  // February only in leap years. Equal start and end values of 18000000 or more are taken as dates
  // and stop, while smaller equal values give a step count.
  const std::vector<StopCase> cases = {
      {"start month 13", "SIMDATS: 20001301\nSIMDATE: 20020101\n",
       {" ERROR. INCORRECT FORMAT ON SIMULATION START DATE.", " PLEASE CORRECT YOUR .cfg FILE.", " \"SIMDATS\" 20001301: MONTH 13 IS NOT IN MONTHS 1 TO 12"}},
      {"start month 0", "SIMDATS: 20000001\n",
       {" ERROR. INCORRECT FORMAT ON SIMULATION START DATE.", " PLEASE CORRECT YOUR .cfg FILE.", " \"SIMDATS\" 20000001: MONTH 0 IS NOT IN MONTHS 1 TO 12"}},
      {"start day 32", "SIMDATS: 20000132\n",
       {" ERROR. INCORRECT FORMAT ON SIMULATION START DATE.", " PLEASE CORRECT YOUR .cfg FILE.", " \"SIMDATS\" 20000132: DAY 32 IS NOT IN DAYS 0 TO 31 OF MONTH 1"}},
      // A day beyond its month's end is no date of the calendar (it was taken as 1 May).
      {"start 31 April", "SIMDATS: 20210431\nSIMDATE: 20220101\n",
       {" ERROR. INCORRECT FORMAT ON SIMULATION START DATE.", " PLEASE CORRECT YOUR .cfg FILE.", " \"SIMDATS\" 20210431: DAY 31 IS NOT IN DAYS 0 TO 30 OF MONTH 4"}},
      {"start 29 February of a common year", "SIMDATS: 20010229\nSIMDATE: 20020101\n",
       {" ERROR. INCORRECT FORMAT ON SIMULATION START DATE.", " PLEASE CORRECT YOUR .cfg FILE.", " \"SIMDATS\" 20010229: DAY 29 IS NOT IN DAYS 0 TO 28 OF MONTH 2"}},
      {"equal dates, 18000000 or more", "SIMDATS: 20000101\nSIMDATE: 20000101\n",
       {" ERROR. SIMULATION ENDING DATE MUST BE LATER THAN",
        " THE STARTING DATE. PLEASE CORRECT YOUR .cfg FILE."}},
      {"501 print dates", prdates,
       {" ERROR. TOO MANY INTERMEDIATE PRINT-OUTS REQUESTED.",
        " PLEASE CHANGE VALUE OF \"NOUT\" IN START FILE.", numLine(" MAXIMUM NUMBER IS ", 500),
        " \"NOUT\" COUNTS THE \"PRDATE\" LINES: 501 GIVEN"}},
      {"4001 cells", "NX: 4001\n",
       {" ERROR. TOO MANY SHORELINE CELLS.", " PLEASE CHANGE VALUE OF \"nx\" IN YOUR .spd FILE.",
        numLine(" MAXIMUM NUMBER IS ", 4000)}},
      {"left type 5", "LBCTYPE: 5\n",
       {" ERROR. INVALID BOUNDARY CONDITION SPECIFICATION ON",
        " LEFT-HAND MODEL BOUNDARY.  PLEASE CHANGE VALUEOF", " \"LBCTYPE\" IN YOUR .cfg FILE."}},
      {"right type -1", "RBCTYPE: -1\n",
       {" ERROR. INVALID BOUNDARY CONDITION SPECIFICATION ON",
        " RIGHT-HAND MODEL BOUNDARY.  PLEASE CHANGE VALUE OF", " \"RBCTYPE\" IN YOUR .cfg FILE."}},
      {"left period 4", "LBCTYPE: 3\nLMOVY: 1\nLMOVPER: 4\n",
       {" ERROR. INVALID BOUNDARY MOVEMENT PERIOD SPECIFICATION",
        " ON LEFT-HAND MODEL BOUNDARY.  PLEASE CHANGE VALUE OF", " \"LMOVPER\" IN YOUR .cfg FILE."}},
      {"right period 0", "RBCTYPE: 3\nRMOVY: 1\n",
       {" ERROR. INVALID BOUNDARY MOVEMENT PERIOD SPECIFICATION",
        " ON RIGHT-HAND MODEL BOUNDARY.  PLEASE CHANGE VALUE OF", " \"RMOVPER\" IN YOUR .cfg FILE."}},
      {"right groin boundary, no groins", "RBCTYPE: 1\n",
       {" ERROR. GATED BOUNDARY CONDITION SPECIFIED AT N+1,", "BUT NO GROIN SPECIFIED AT N+1"}},
      {"fill from cell 0", "BFDATS: 20000201\nBFDATE: 20000301\nIBFS: 0\nIBFE: 10\nYADD: 5\n",
       {" ERROR. BEACH FILL IS OUTSIDE CALCULATION GRID.", " PLEASE CORRECT YOUR .spd FILE.",
        " BEACH FILL NUMBER 1: \"IBFS\" CELL 0 IS NOT IN CELLS 1 TO 50"}},
      {"second fill past NX",
       "BFDATS: 20000201\nBFDATE: 20000301\nIBFS: 1\nIBFE: 2\nYADD: 5\n"
       "BFDATS: 20000201\nBFDATE: 20000301\nIBFS: 5\nIBFE: 52\nYADD: 5\n",
       {" ERROR. BEACH FILL IS OUTSIDE CALCULATION GRID.", " PLEASE CORRECT YOUR .spd FILE.",
        " BEACH FILL NUMBER 2: \"IBFE\" CELL 52 IS NOT IN CELLS 1 TO 50"}},
      {"fill reversed", "BFDATS: 20000201\nBFDATE: 20000301\nIBFS: 10\nIBFE: 5\nYADD: 5\n",
       {" START X-COORDINATE OF BEACH FILL IS .GT. END X-COORDINATE.",
        " PLEASE CORRECT YOUR .spd FILE."}},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    // ASSERT on the result ends the test at the first case that runs through instead of stopping,
    // so later cases cannot run against a model the stop never produced.
    ASSERT_EQ(run(c.extra, c.waves), RunResult::STOP) << out;
    expectStopLines(c.lines);
  }
}

// The largest counts the stops still allow: 500 print dates and 4000 cells.
TEST_F(ChkinpFixture, CapacityLimitsPass) {
  std::string prdates;
  for (int k = 1; k <= 500; ++k) prdates += "PRDATE: 20000601\n";
  ASSERT_EQ(run(prdates), RunResult::OK) << out;
  // NOUT counts the PRDATE lines, so 500 lines give exactly the maximum.
  EXPECT_EQ(m->cfg.NOUT, 500);
  ASSERT_EQ(run("NX: 4000\n"), RunResult::OK) << out;
  // Cell 4000 gets the default spacing, and ISWHI follows NX up to 4000.
  EXPECT_EQ(m->grid.DX(4000), 100.0f);
  EXPECT_EQ(m->grid.ISWHI, 4000);
}

// Set-up checks that keep unusable values out of the run.
TEST_F(ChkinpFixture, UnusableInputIsRefused) {
  // The second line shared by most stops in this list.
  const std::string fix = " PLEASE CORRECT YOUR .cfg FILE.";
  const std::string w = "WAVEID: ";
  // Builds one WAVEID line: wall number, the value 10.0, the record count (0 for a constant file,
  // above 0 for dated records), and a quoted path to file w<n>.dat in the test directory.
  auto wave = [&](int wall, int nrec, int n) {
    return w + std::to_string(wall) + " 10.0 " + std::to_string(nrec) + " '" + dir + "/w" +
           std::to_string(n) + ".dat'\n";
  };
  // Several cases locate the fault from the input. BERMHT 1 -1.5 with IBERMHTEND 10 gives -1.5
  // from cell 11 onward. DCLOS 8 0 with IDCLOSEND 20 and BERMHT 0 gives a profile height of 0 at
  // cell 21. DT 100 is longer than a one-day run of 24 hours. DT 0.0001 over 36525 days gives
  // about 8.8e9 steps, far more than an integer holds.
  const std::vector<StopCase> cases = {
      {"one cell", "NX: 1\n",
       {" ERROR. TOO FEW SHORELINE CELLS.", " PLEASE CHANGE VALUE OF \"nx\" IN YOUR .cfg FILE.",
        numLine(" MINIMUM NUMBER IS ", 2)}},
      {"no cells", "NX: 0\n",
       {" ERROR. TOO FEW SHORELINE CELLS.", " PLEASE CHANGE VALUE OF \"nx\" IN YOUR .cfg FILE.",
        numLine(" MINIMUM NUMBER IS ", 2)}},
      {"zero spacing", "DX: 0\n", {" ERROR. CELL SPACING \"DX\" MUST BE GREATER THAN ZERO.", fix}},
      {"negative spacing", "DX: -1.5\n",
       {" ERROR. CELL SPACING \"DX\" MUST BE GREATER THAN ZERO.", fix}},
      {"spacing file not named", "DX: -1\n",
       {" ERROR. VARIABLE CELL SPACING (\"DX\" = -1) WITHOUT A \"DXFILE\".",
        " PLEASE NAME THE CELL-SPACING FILE IN YOUR .cfg FILE."}},
      {"grain size 0", "D50: 0\n", {" ERROR. GRAIN SIZE \"D50\" MUST BE GREATER THAN ZERO.", fix}},
      // Values no beach has: the stop names the key, the range and the value given.
      {"breaker index 0", "GAMMA: 0\n",
       {" ERROR. BREAKER INDEX \"GAMMA\" MUST LIE BETWEEN 0.3 AND 1.5.", fix,
        " \"GAMMA\" GIVEN:" + tv::listItem(0.0f)}},
      {"breaker index 78 (for 0.78)", "GAMMA: 78\n",
       {" ERROR. BREAKER INDEX \"GAMMA\" MUST LIE BETWEEN 0.3 AND 1.5.", fix,
        " \"GAMMA\" GIVEN:" + tv::listItem(78.0f)}},
      {"negative berm height from cell 11", "BERMHT: 1 -1.5\nIBERMHTEND: 10\n",
       {" ERROR. BERM HEIGHT \"BERMHT\" MUST NOT BE NEGATIVE.", fix,
        " \"BERMHT\" GIVEN:" + tv::listItem(-1.5f) + " AT CELL" + tv::listItem(11)}},
      {"negative transmission coefficient", "TRANDB: 0.5\nTRANDB: -0.3\n",
       {" ERROR. TRANSMISSION COEFFICIENT \"TRANDB\" MUST LIE BETWEEN 0 AND 1.", fix,
        " \"TRANDB\" GIVEN:" + tv::listItem(-0.3f) + " LINE" + tv::listItem(2)}},
      {"no such transmission method",
       "DBI1: 12\nDBY1: 100\nDBDEP1: 3\nDBI2: 19\nDBY2: 100\nDBDEP2: 3\nKTMETDB: 9\n",
       {" ERROR. TRANSMISSION METHOD \"KTMETDB\" MUST BE 0, 1 OR 2.", fix, " \"KTMETDB\" LINE 1 GIVES 9"}},
      {"print date of 31 June", "PRDATE: 20000615\nPRDATE: 20000631\n",
       {" ERROR. A DATE OF THE RUN IS NOT A DAY OF THE CALENDAR.", fix,
        " \"PRDATE\" 20000631: DAY 31 IS NOT IN DAYS 0 TO 30 OF MONTH 6"}},
      {"fill end of 29 February 2001", "SIMDATE: 20020101\nBFDATS: 20010201\nBFDATE: 20010229\nIBFS: 5\nIBFE: 10\nYADD: 5\n",
       {" ERROR. A DATE OF THE RUN IS NOT A DAY OF THE CALENDAR.", fix,
        " \"BFDATE\" 20010229: DAY 29 IS NOT IN DAYS 0 TO 28 OF MONTH 2"}},
      {"bypass start in month 13", "BPDATS: 20001301\nBPDATE: 20010101\nIBPS: 5\nIBPE: 10\nQBP: 1\n",
       {" ERROR. A DATE OF THE RUN IS NOT A DAY OF THE CALENDAR.", fix,
        " \"BPDATS\" 20001301: MONTH 13 IS NOT IN MONTHS 1 TO 12"}},
      {"profile height 0 from cell 21", "DCLOS: 8 0\nIDCLOSEND: 20\nBERMHT: 0\n",
       {" ERROR. DEPTH OF CLOSURE PLUS BERM HEIGHT NOT ABOVE ZERO.",
        numLine(" AT CELL", 21),
        " PLEASE CORRECT \"DCLOS\" OR \"BERMHT\" IN YOUR .cfg FILE."}},
      {"profile height negative at cell 1", "DCLOS: -2\nBERMHT: 1\n",
       {" ERROR. DEPTH OF CLOSURE PLUS BERM HEIGHT NOT ABOVE ZERO.", numLine(" AT CELL", 1),
        " PLEASE CORRECT \"DCLOS\" OR \"BERMHT\" IN YOUR .cfg FILE."}},
      {"end month 13", "SIMDATE: 20011301\n",
       {" ERROR. INCORRECT FORMAT ON SIMULATION END DATE.", fix, " \"SIMDATE\" 20011301: MONTH 13 IS NOT IN MONTHS 1 TO 12"}},
      {"end month 0", "SIMDATE: 20010001\n",
       {" ERROR. INCORRECT FORMAT ON SIMULATION END DATE.", fix, " \"SIMDATE\" 20010001: MONTH 0 IS NOT IN MONTHS 1 TO 12"}},
      {"end day 32", "SIMDATE: 20010132\n",
       {" ERROR. INCORRECT FORMAT ON SIMULATION END DATE.", fix, " \"SIMDATE\" 20010132: DAY 32 IS NOT IN DAYS 0 TO 31 OF MONTH 1"}},
      {"end 30 February of a leap year", "SIMDATE: 20040230\n",
       {" ERROR. INCORRECT FORMAT ON SIMULATION END DATE.", fix, " \"SIMDATE\" 20040230: DAY 30 IS NOT IN DAYS 0 TO 29 OF MONTH 2"}},
      {"step-count start with a larger end", "SIMDATS: 1000\nSIMDATE: 5000\n",
       {" ERROR. INCORRECT FORMAT ON SIMULATION END DATE.", fix, " \"SIMDATE\" 5000: MONTH 50 IS NOT IN MONTHS 1 TO 12"}},
      {"31 February refused before it could put the end before the start", "SIMDATS: 20000231\nSIMDATE: 20000301\n",
       {" ERROR. INCORRECT FORMAT ON SIMULATION START DATE.", " PLEASE CORRECT YOUR .cfg FILE.", " \"SIMDATS\" 20000231: DAY 31 IS NOT IN DAYS 0 TO 29 OF MONTH 2"}},
      {"run shorter than a step", "SIMDATE: 20000102\nDT: 100\n",
       {" ERROR. SIMULATION SHORTER THAN ONE TIME STEP.",
        " PLEASE CORRECT \"SIMDATE\" OR \"DT\" IN YOUR .cfg FILE."}},
      {"more steps than an integer holds", "SIMDATE: 21000101\nDT: 0.0001\n",
       {" ERROR. TOO MANY TIME STEPS IN THE RUN.",
        " PLEASE CORRECT \"SIMDATE\" OR \"DT\" IN YOUR .cfg FILE."}},
      {"DTMIN above DT", "DTADAPT: 1\nDTMIN: 4\nDT: 3\n",
       {" ERROR. MINIMUM TIME STEP \"DTMIN\" IS LARGER THAN \"DT\".", fix}},
      {"no wave stations", "NUMWAVES: 0\n",
       {" ERROR. NUMBER OF WAVE STATIONS \"NUMWAVES\" MUST BE AT LEAST 1.", fix}},
      {"NUMWAVES above the WAVEID lines", "NUMWAVES: 2\n",
       {" ERROR. \"NUMWAVES\" DIFFERS FROM THE NUMBER OF \"WAVEID\" LINES.", fix}},
      {"mixed wave files", "NUMWAVES: 2\n" + wave(1, 0, 1) + wave(30, 365, 2),
       {" ERROR. CONSTANT AND DATED WAVE FILES CANNOT BE MIXED.",
        " GIVE EVERY \"WAVEID\" LINE A ZERO NUMBER OF RECORDS, OR",
        " EVERY ONE A NUMBER ABOVE ZERO, IN YOUR .cfg FILE."},
       false},
      {"station on wall 0", "NUMWAVES: 1\n" + wave(0, 0, 1),
       {" ERROR. WAVE STATION OUTSIDE CALCULATION GRID.",
        " PLEASE CHANGE \"WAVEID\" IN YOUR .cfg FILE.",
        " WAVE STATION NUMBER 1: \"WAVEID\" WALL 0 IS NOT IN WALLS 1 TO 51"},
       false},
      {"station on wall NX+2", "NUMWAVES: 2\n" + wave(1, 0, 1) + wave(52, 0, 2),
       {" ERROR. WAVE STATION OUTSIDE CALCULATION GRID.",
        " PLEASE CHANGE \"WAVEID\" IN YOUR .cfg FILE.",
        " WAVE STATION NUMBER 2: \"WAVEID\" WALL 52 IS NOT IN WALLS 1 TO 51"},
       false},
      // Stations in descending order are told so, with the lines and walls to swap.
      {"stations out of order", "NUMWAVES: 2\n" + wave(20, 0, 1) + wave(10, 0, 2),
       {" ERROR. WAVE STATIONS MUST STAND IN ASCENDING ORDER OF WALLS",
        " IN THE ORDER OF THEIR \"WAVEID\" LINES (THE LEFTMOST FIRST).", " PLEASE CHANGE IN YOUR .cfg FILE.",
        " \"WAVEID\" LINES 1 AND 2 GIVE WALLS 20 AND 10"},
       false},
      {"two stations on one wall", "NUMWAVES: 2\n" + wave(10, 0, 1) + wave(10, 0, 2),
       {" ERROR. WAVE STATIONS MUST STAND ON DIFFERENT WALLS",
        " IN ASCENDING ORDER OF THEIR \"WAVEID\" LINES.", " PLEASE CHANGE IN YOUR .cfg FILE.",
        " \"WAVEID\" LINES 1 AND 2 GIVE WALLS 10 AND 10"},
       false},
      {"regional contour without its file", "IREG: 1\n",
       {" ERROR. \"IREG\" = 1 OR 3 NEEDS A SECOND SHORELINE FILE.",
        " PLEASE NAME IT ON A \"REGFILE\" LINE IN YOUR .cfg FILE."}},
      {"offshore contour without its file", "IREG: 3\n",
       {" ERROR. \"IREG\" = 1 OR 3 NEEDS A SECOND SHORELINE FILE.",
        " PLEASE NAME IT ON A \"REGFILE\" LINE IN YOUR .cfg FILE."}},
      {"negative smoothing window", "WAVREGANG: 0\nIWAVREGSMOOTH: -3\n",
       {" ERROR. \"IWAVREGSMOOTH\" MUST NOT BE NEGATIVE.", fix}},
  };
  // Wave stations must lie on walls 1 to NX+1 = 51, stand in strictly ascending order of their
  // lines, and all be constant or all be dated.
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(run(c.extra, c.waves), RunResult::STOP) << out;
    expectStopLines(c.lines);
  }
}

// Each run sits just inside one of the refusals above and must pass.
TEST_F(ChkinpFixture, UsableInputNearTheRefusals) {
  // The same WAVEID builder as in UnusableInputIsRefused.
  auto wave = [&](int wall, int nrec, int n) {
    return "WAVEID: " + std::to_string(wall) + " 10.0 " + std::to_string(nrec) + " '" + dir +
           "/w" + std::to_string(n) + ".dat'\n";
  };
  // Stations on both grid-end walls (WAVIN places wall NX+1 one cell past XCELL(NX)).
  ASSERT_EQ(run("NUMWAVES: 2\n" + wave(1, 0, 1) + wave(51, 0, 2), false), RunResult::OK) << out;
  // Two stations of dated records.
  ASSERT_EQ(run("NUMWAVES: 2\n" + wave(5, 100, 1) + wave(40, 365, 2), false), RunResult::OK) << out;
  // IREG 1 passes once a REGFILE line names the second shoreline file.
  ASSERT_EQ(run("IREG: 1\nREGFILE: " + dir + "/reg.dat\n"), RunResult::OK) << out;
  ASSERT_EQ(run("WAVREGANG: 1\nIWAVREGSMOOTH: -3\n"), RunResult::OK) << out;  // window unused
  // 0 + 0.5 is above zero, so a zero closure depth alone passes.
  ASSERT_EQ(run("DCLOS: 0\nBERMHT: 0.5\n"), RunResult::OK) << out;
  // Day 0 of January 2001 is the last day of 2000, so the run from 1 January 2000 lasts 365 days.
  ASSERT_EQ(run("SIMDATE: 20010100\n"), RunResult::OK) << out;
  EXPECT_EQ(m->rl.NDAYS, 365);
}

// The values the run cannot use are checked once every rule of the set-up has passed: a
// configuration that fails both ends with the rule's message.
TEST_F(ChkinpFixture, RulesComeBeforeUnusableValues) {
  // Each pair joins a rule that stops with a value the run cannot use, and the rule's lines are
  // expected. For example, NX 1 alone stops with too few cells, but with LBCTYPE 5 added the
  // boundary message is printed instead.
  const std::vector<StopCase> cases = {
      {"one cell and a bad left boundary", "NX: 1\nLBCTYPE: 5\n",
       {" ERROR. INVALID BOUNDARY CONDITION SPECIFICATION ON",
        " LEFT-HAND MODEL BOUNDARY.  PLEASE CHANGE VALUEOF", " \"LBCTYPE\" IN YOUR .cfg FILE."}},
      {"zero spacing and groins too close", "DX: 0\n" + ndg(10, 50) + ndg(11, 50),
       {" ERROR. GROINS MUST BE SEPARATED BY AT LEAST", " TWO CALCULATION CELLS. PLEASE CHANGE.",
        " GROINS ON WALLS 10 AND 11 (\"IXNDG\" OR \"IXDG\")"}},
      {"DTMIN above DT and a bad start date", "DTADAPT: 1\nDTMIN: 4\nSIMDATS: 20001301\n",
       {" ERROR. INCORRECT FORMAT ON SIMULATION START DATE.", " PLEASE CORRECT YOUR .cfg FILE.", " \"SIMDATS\" 20001301: MONTH 13 IS NOT IN MONTHS 1 TO 12"}},
      {"grain size 0 and a reversed fill",
       "D50: 0\nBFDATS: 20000201\nBFDATE: 20000301\nIBFS: 10\nIBFE: 5\nYADD: 5\n",
       {" START X-COORDINATE OF BEACH FILL IS .GT. END X-COORDINATE.",
        " PLEASE CORRECT YOUR .spd FILE."}},
      {"run shorter than a step and a bad right boundary", "SIMDATE: 20000102\nDT: 100\nRBCTYPE: 7\n",
       {" ERROR. INVALID BOUNDARY CONDITION SPECIFICATION ON",
        " RIGHT-HAND MODEL BOUNDARY.  PLEASE CHANGE VALUE OF", " \"RBCTYPE\" IN YOUR .cfg FILE."}},
      {"no wave stations and a right groin boundary without a groin", "NUMWAVES: 0\nRBCTYPE: 1\n",
       {" ERROR. GATED BOUNDARY CONDITION SPECIFIED AT N+1,", "BUT NO GROIN SPECIFIED AT N+1"}},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(run(c.extra, c.waves), RunResult::STOP) << out;
    expectStopLines(c.lines);
  }
}

// ---------------------------------------------------------------------------------------------
// Budget cells must lie within cells 1..NX and flux-arrow walls within 1..NX+1 (NX = 50); a
// reversed budget cell is kept (it sums to nothing in the report).

TEST_F(ChkinpFixture, BudgetCellsAndFluxArrowsWithinTheGrid) {
  // Copies the two shared stop lines and appends the case's detail line, with the leading space
  // the other lines have.
  auto with = [](std::vector<std::string> ls, const std::string& added) {
    ls.push_back(" " + added);
    return ls;
  };
  // Budget-cell stops number the cell pair in the order of its IKLEMV1/IKLEMV2 lines.
  const std::vector<std::string> cellStop = {" ERROR. KLEM BUDGET CELL OUTSIDE CALCULATION GRID.",
                                             " PLEASE CHANGE \"IKLEMV1\" OR \"IKLEMV2\" IN YOUR .cfg FILE."};
  const std::vector<std::string> arrowStop = {" ERROR. KLEM FLUX ARROW OUTSIDE CALCULATION GRID.",
                                              " PLEASE CHANGE \"IKLEMQ1\" OR \"IKLEMQ2\" IN YOUR .cfg FILE."};
  // The second pair's bad end is reported as budget cell 2. A missing IKLEMQ2 is reported as wall
  // 0.
  const std::vector<StopCase> cases = {
      {"cell 0", "IKLEMV1: 0\nIKLEMV2: 5\n", with(cellStop, "BUDGET CELL NUMBER 1: \"IKLEMV1\" CELL 0 IS NOT IN CELLS 1 TO 50")},
      {"cell 51", "IKLEMV1: 45\nIKLEMV2: 51\n", with(cellStop, "BUDGET CELL NUMBER 1: \"IKLEMV2\" CELL 51 IS NOT IN CELLS 1 TO 50")},
      {"second budget cell", "IKLEMV1: 1\nIKLEMV2: 50\nIKLEMV1: 40\nIKLEMV2: 60\n",
       with(cellStop, "BUDGET CELL NUMBER 2: \"IKLEMV2\" CELL 60 IS NOT IN CELLS 1 TO 50")},
      {"wall 0", "IKLEMQ1: 0\nIKLEMQ2: 5\n", with(arrowStop, "FLUX ARROW NUMBER 1: \"IKLEMQ1\" WALL 0 IS NOT IN WALLS 1 TO 51")},
      {"wall 52", "IKLEMQ1: 5\nIKLEMQ2: 52\n", with(arrowStop, "FLUX ARROW NUMBER 1: \"IKLEMQ2\" WALL 52 IS NOT IN WALLS 1 TO 51")},
      {"no second wall", "IKLEMQ1: 5\n", with(arrowStop, "FLUX ARROW NUMBER 1: \"IKLEMQ2\" WALL 0 IS NOT IN WALLS 1 TO 51")},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(run(c.extra, c.waves), RunResult::STOP) << out;
    expectStopLines(c.lines);
  }
  // The grid's end cells 1 and 50 and its end walls 1 and 51 pass.
  ASSERT_EQ(run("IKLEMV1: 1\nIKLEMV2: 50\nIKLEMQ1: 1\nIKLEMQ2: 51\n"), RunResult::OK) << out;
  // The reversed pair 30 to 10 passes, and so does a second IKLEMV1 with no IKLEMV2 after it,
  // unlike a lone IKLEMQ1, which stops with wall 0.
  ASSERT_EQ(run("IKLEMV1: 30\nIKLEMV2: 10\nIKLEMV1: 7\n"), RunResult::OK) << out;
}

// ---------------------------------------------------------------------------------------------
// Every kind of structure and series passes the set-up on a valid configuration, and the rules
// of a structure still stop a wrong one.

TEST_F(ChkinpFixture, EachStructureAndSeriesPassesTheSetUp) {
  // The one rule case: groins on walls 10 and 11 are one cell apart, fewer than the two cells
  // required.
  const std::vector<StopCase> cases = {
      {"groins too close", "IXNDG: 10\nYNDG: 50\nIXNDG: 11\nYNDG: 50\n",
       {" ERROR. GROINS MUST BE SEPARATED BY AT LEAST", " TWO CALCULATION CELLS. PLEASE CHANGE.",
        " GROINS ON WALLS 10 AND 11 (\"IXNDG\" OR \"IXDG\")"}},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(run(c.extra, c.waves), RunResult::STOP) << out;
    expectStopLines(c.lines);
  }
  // A water-level file without a transmission method is opened and not read: the run goes on.
  ASSERT_EQ(run("WLFILE: 10 '" + dir + "/wl.dat'\n"), RunResult::OK) << out;
  // Tidal currents: the set-up lets them through to their reader.
  ASSERT_EQ(run("TIDEFILE: 1 10 '" + dir + "/tc.dat'\n"), RunResult::OK) << out;
  // Diffracting groins, alone and beside a non-diffracting one.
  ASSERT_EQ(run("IXDG: 10\nYDG: 50\nDDG: 2\n"), RunResult::OK) << out;
  // The non-diffracting groin on wall 5 and the diffracting one on wall 10 are five walls apart,
  // enough for the spacing rule.
  ASSERT_EQ(run("IXNDG: 5\nYNDG: 50\nIXDG: 10\nYDG: 50\nDDG: 2\n"), RunResult::OK) << out;
  // Non-diffracting groins: two groins inside the grid run.
  ASSERT_EQ(run("IXNDG: 10\nYNDG: 50\nPNDG: 0.2\nIXNDG: 20\nYNDG: 50\n"), RunResult::OK) << out;
  // Beach fills: a fill over the whole grid runs.
  ASSERT_EQ(run("BFDATS: 20000201\nBFDATE: 20000301\nIBFS: 1\nIBFE: 50\nYADD: 5\n"),
            RunResult::OK)
      << out;
  // Detached breakwaters, with a constant or a computed transmission coefficient.
  ASSERT_EQ(run(bw(20, 200, 30, 200)), RunResult::OK) << out;
  // KTMETDB 2 selects a computed coefficient, given here with HDB and BDB. Method 9 stops in
  // UnusableInputIsRefused.
  ASSERT_EQ(run(bw(20, 200, 30, 200) + "KTMETDB: 2\nHDB: 2\nBDB: 5\n"), RunResult::OK) << out;
  // Budget cells and flux arrows: cells 5..9 and walls 5 and 9 run.
  ASSERT_EQ(run("IKLEMV1: 5\nIKLEMV2: 9\nIKLEMQ1: 5\nIKLEMQ2: 9\n"), RunResult::OK) << out;
}

}  // namespace
}  // namespace tv
