// Start-up checks of the time steps: the wave-date pre-scan, the wave-event counter start, the
// interval checks, the per-step beach-fill advances (with the refusals of unusable fills) and
// the checks of the bypassing operations.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "driver/startchk.h"
#include "startup_fixture.h"

using namespace startup_test;

namespace {

struct StartchkTest : StartupFixture {
  // One dated wave station whose file holds the given records.
  void waveFile(const std::string& records, int nwrec) {
    writeFile(dir + "/w.dat", records);
    // The file is opened on the internal unit of station 1, while IUWAVE2 below holds the number
    // the messages show.
    ASSERT_TRUE(m.io.openIn(tv::unitWave2(1), dir + "/w.dat"));
    m.wav.NUMWAVES = 1;
    // NWREC is the record count WAVDT goes by; cases below set it above or below what the file
    // holds.
    m.wav.NWREC = nwrec;
    m.iof.IUWAVE2 = 201;  // the unit 200 + n as a user sees it
    m.iof.WAVEINFILE = dir + "/w.dat";
  }
  // The console line naming the wave file and the cause, before the ERROR line.
  std::string waveNote(const std::string& cause) const { return " \"WAVEID\" FILE " + dir + "/w.dat: " + cause + "\n"; }
  // Keeps STEPDAY = 24 / DT in step with DT, e.g. DT 0.25 gives 96 steps a day; DTDAY is later
  // expected as 1 / STEPDAY.
  void runDt(float dt) {
    m.cfg.DT = dt;
    m.rl.STEPDAY = 24.0f / dt;
  }
};

// ---- WAVDT ----

struct WavdtCase {
  // Text of the wave file: a date and an HHMM time, then three values per record.
  const char* records;
  float dtwave;         // expected when no stop
  const char* summary;  // ERRSTOP summary, or nullptr
  const char* cause = nullptr;  // the cause on the console line before it
};

class StartchkWavdtTest : public StartchkTest, public ::testing::WithParamInterface<WavdtCase> {};

TEST_P(StartchkWavdtTest, IntervalFromFirstTwoRecords) {
  const WavdtCase& c = GetParam();
  waveFile(c.records, 2);
  runDt(1.0f);
  if (c.summary) {
    EXPECT_THROW(tv::WAVDT(m), tv::RunStop);
    // A refused interval writes the note naming the file and cause, then the ERROR line, and
    // nothing else on the console.
    EXPECT_EQ(console, waveNote(c.cause) + errLine(c.summary));
  } else {
    tv::WAVDT(m);
    EXPECT_EQ(m.wav.DTWAVE, c.dtwave);
  }
}

// Intervals come from the dates and HHMM times of records 1 and 2: 0000 to 0100 is 1 h, 0000 to
// 0030 is 0.5 h. A change of month or year between them is refused, though only one hour passes.
INSTANTIATE_TEST_SUITE_P(
    StartchkWavdt, StartchkWavdtTest,
    ::testing::Values(
        WavdtCase{"20000101 0000 1 8 0\n20000101 0100 1 8 0\n", 1.0f, nullptr},
        // m = (200 - 2300) - 40 (2 - 23) = -1260 minutes, the day adds 1440
        WavdtCase{"20000105 2300 1 8 0\n20000106 0200 1 8 0\n", 3.0f, nullptr},
        WavdtCase{"20000101 0000 1 8 0\n20000101 0030 1 8 0\n", 0.5f, nullptr},
        WavdtCase{"20000131 2300 1 8 0\n20000201 0000 1 8 0\n", 0.0f,
                  "ERROR. Wave time step exceeds one month.", "RECORDS 1 AND 2 ARE DATED 20000131 AND 20000201"},
        WavdtCase{"19991231 2300 1 8 0\n20000101 0000 1 8 0\n", 0.0f,
                  "ERROR. Wave time step exceeds one year.", "RECORDS 1 AND 2 ARE DATED 19991231 AND 20000101"}),
    [](const ::testing::TestParamInfo<WavdtCase>& i) {
      const WavdtCase& c = i.param;
      return c.summary ? "Refused" + std::to_string(i.index) : "Every" + numName(c.dtwave) + "h";
    });

TEST_F(StartchkTest, WavdtRewindsTheFile) {
  // Three records three hours apart; the third one's date and time land in the pre-scan table.
  waveFile("20000101 0000 1 8 0\n20000101 0300 1.2 8 12\n20000101 0600 1 8 0\n", 3);
  runDt(1.0f);
  tv::WAVDT(m);
  EXPECT_EQ(m.wav.DTWAVE, 3.0f);
  EXPECT_EQ(m.wav.IWDATE(3), 20000101);
  EXPECT_EQ(m.wav.IWTIME(3), std::int16_t(600));
  std::int32_t d = 0;
  std::int16_t t = 0;
  // After WAVDT the next read yields record 1 again, 20000101 at 0000, so the file was rewound for
  // the run's own reading.
  ASSERT_EQ(m.io.read(tv::unitWave2(1), {d, t}), tv::RdStat::OK);
  EXPECT_EQ(d, 20000101);
  EXPECT_EQ(t, std::int16_t(0));
}

// A count of one dated record gives no interval: the stop says so, not that the interval
// exceeds a year.
TEST_F(StartchkTest, WavdtOneRecordStopsForItsCount) {
  // With NWREC 1 the stop is for the count itself, since no interval can be formed.
  waveFile("20000101 0000 1 8 0\n", 1);
  runDt(1.0f);
  EXPECT_THROW(tv::WAVDT(m), tv::RunStop);
  EXPECT_EQ(printout(), rec(" ERROR. ONE DATED WAVE RECORD GIVES NO TIME STEP IN WAVEFILE.") +
                            rec(" PLEASE GIVE \"WAVEID\" 2 RECORDS OR MORE, OR 0 FOR A CONSTANT CONDITION."));
  EXPECT_EQ(console, waveNote("A COUNT OF 1 DATED RECORD GIVES NO TIME BETWEEN RECORDS") +
                         errLine("ERROR. One dated wave record gives no wave time step."));
  // The date table is still sized for two entries, and the second is left 0.
  EXPECT_GE(m.wav.IWDATE.size(), 2);
  EXPECT_EQ(m.wav.IWDATE(2), 0);
}

TEST_F(StartchkTest, WavdtConstantConditionReadsNothing) {
  runDt(3.0f);
  m.wav.NWREC = 0;
  // With no dated records DTWAVE becomes DT, here 3 h, and no file is touched; none is opened in
  // this test.
  tv::WAVDT(m);
  EXPECT_EQ(m.wav.DTWAVE, 3.0f);
  // the event-date table still has entries for the warnings that print IWDATE(1)
  ASSERT_GE(m.wav.IWDATE.size(), 1);
  EXPECT_EQ(m.wav.IWDATE(1), 0);
}

TEST_F(StartchkTest, WavdtShortFileIsTextLayerStop) {
  waveFile("20000101 0000 1 8 0\n20000101 0100 1 8 0\n", 3);
  runDt(1.0f);
  // Three records are declared and two written, so the pre-scan runs out of text: the text layer's
  // IoFailure, not a RunStop.
  EXPECT_THROW(tv::WAVDT(m), tv::IoFailure);
}

TEST_F(StartchkTest, WavdtTooManyRecordsRefused) {
  // One record more than the 1000000 allowed; the stop comes before any reading, as the console
  // holds only the ERROR line and no file note.
  waveFile("20000101 0000 1 8 0\n", 1000001);
  runDt(1.0f);
  EXPECT_THROW(tv::WAVDT(m), tv::RunStop);
  EXPECT_EQ(console, errLine("ERROR. Too many dated wave records."));
  EXPECT_NE(printout().find("MAXIMUM NUMBER IS      1000000"), std::string::npos);
}

TEST_F(StartchkTest, WavdtNegativeRecordCountRefused) {
  runDt(1.0f);
  m.wav.NWREC = -5;
  EXPECT_THROW(tv::WAVDT(m), tv::RunStop);
  EXPECT_EQ(console, errLine("ERROR. Negative number of dated wave records."));
}

TEST_F(StartchkTest, WaveEventCounterStart) {
  waveFile("19990101 0000 1 8 0\n19990101 0000 1 8 0\n", 2);
  // The date table is filled by hand with three entries, overriding the two records declared
  // above; WAVDT is not called.
  m.wav.NWREC = 3;
  m.wav.IWDATE.resize(3);
  m.wav.IWDATE(1) = 19990101;
  m.wav.IWDATE(2) = 19990315;  // month and day of the start, the year is not compared
  m.wav.IWDATE(3) = 20000315;
  m.rl.IDATE0 = 20000315;
  // IWEVTSTART picks the first record whose month and day equal those of IDATE0: 0315 is matched
  // by record 2 (1999) before record 3 (2000), giving 2.
  tv::IWEVTSTART(m);
  EXPECT_EQ(m.clk.IWEVT, 2);
  // Reset by the test; with the start 0316 no record matches, and IWEVT is expected to stay 0.
  m.clk.IWEVT = 0;
  m.rl.IDATE0 = 20000316;
  tv::IWEVTSTART(m);
  EXPECT_EQ(m.clk.IWEVT, 0);
}

// ---- TSCHK ----

struct TschkCase {
  float dt, dtwave, dtsave;
  // Expected steps per save and per wave record when the case passes.
  int nsave, nwstep;
  const char* summary;
};

class StartchkTschkTest : public StartchkTest, public ::testing::WithParamInterface<TschkCase> {};

TEST_P(StartchkTschkTest, Intervals) {
  const TschkCase& c = GetParam();
  runDt(c.dt);
  m.cfg.UNITV = 1.0f;
  m.wav.DTWAVE = c.dtwave;
  m.cfg.DTSAVE = c.dtsave;
  if (c.summary) {
    EXPECT_THROW(tv::TSCHK(m), tv::RunStop);
    // the console names the two intervals compared, then the ERROR line
    const bool save = std::string(c.summary).find("DTSAVE") != std::string::npos;
    EXPECT_EQ(console, tv::listFormat({save ? "\"DTSAVE\" =" : "WAVE RECORD INTERVAL =", save ? c.dtsave : c.dtwave,
                                       " HOURS, \"DT\" =", c.dt, " HOURS"}) +
                           errLine(c.summary));
    return;
  }
  tv::TSCHK(m);
  // Each count is the interval over DT: 24 / 3 = 8 saves, 4.5 / 1.5 = 3 wave steps.
  EXPECT_EQ(m.clk.NSAVE, c.nsave);
  EXPECT_EQ(m.clk.NWSTEP, c.nwstep);
  // DTDAY is the fraction of a day per step, 1 / STEPDAY: 0.125 for DT 3 h.
  EXPECT_EQ(m.clk.DTDAY, 1.0f / (24.0f / c.dt));
  EXPECT_EQ(m.clk.DTV, 3600.0f * c.dt);  // metres: UNITV = 1
}

// Refusals: 10 / 3 is not a whole number of steps, a wave interval of 1 h is shorter than DT 3 h,
// and 3 / 2 = 1.5 is not whole.
INSTANTIATE_TEST_SUITE_P(
    StartchkTschk, StartchkTschkTest,
    ::testing::Values(
        TschkCase{3.0f, 3.0f, 24.0f, 8, 1, nullptr},
        TschkCase{1.5f, 4.5f, 3.0f, 2, 3, nullptr},
        TschkCase{0.25f, 1.0f, 24.0f, 96, 4, nullptr},
        TschkCase{1.0f, 1.0f, 1.0f, 1, 1, nullptr},
        TschkCase{3.0f, 3.0f, 10.0f, 0, 0, "ERROR. DTSAVE not a multiple of simulation time step."},
        TschkCase{3.0f, 1.0f, 24.0f, 0, 0, "ERROR. Simulation time step greater than wave time step"},
        TschkCase{2.0f, 3.0f, 24.0f, 0, 0,
                  "ERROR. Wave time step not a multiple of simulation time step"}),
    [](const ::testing::TestParamInfo<TschkCase>& i) {
      const TschkCase& c = i.param;
      return "Dt" + numName(c.dt) + "hWave" + numName(c.dtwave) + "hSave" + numName(c.dtsave) + "h";
    });

TEST_F(StartchkTest, DtsaveMessageInPrintout) {
  runDt(3.0f);
  m.wav.DTWAVE = 3.0f;
  m.cfg.DTSAVE = 10.0f;
  EXPECT_THROW(tv::TSCHK(m), tv::RunStop);
  // The print-out block of the DTSAVE stop names the .cfg file as the place to change.
  EXPECT_EQ(printout(), rec(" ERROR. DTSAVE MUST BE A MULTIPLE OF SIMULATION TIME STEP.") +
                            rec(" PLEASE  REVIEW AND REVISE YOUR .cfg FILE."));
}

// The water-level interval is checked only when transmission is computed by a method; its
// texts here say "FILES" and its summaries end without a full stop. The steps per record of
// both series are NINT(interval / DT), also when they are not used.
TEST_F(StartchkTest, WaterLevelIntervalChecks) {
  const std::string fix = " PLEASE REVIEW AND REVISE YOUR .cfg AND INPUT WATER LEVEL FILES AS APPROPRIATE.";
  struct Case {
    int iktmet;
    float dt, dtwl;
    const char* line;  // first print-out line of the stop, or nullptr
    const char* summary;
    int ndtwl, ndttide;  // expected when the checks pass
  };
  const Case cases[] = {
      {1, 2.0f, 1.0f, " ERROR. SIMULATION TIME STEP GREATER THAN TIME STEP IN WATER LEVEL FILE.",
       "ERROR. Simulation time step greater than water level time step", 0, 0},
      {1, 0.5f, 0.75f, " ERROR. TIME STEP IN WATER LEVEL FILE MUST BE A MULTIPLE OF SIMULATION TIME STEP.",
       "ERROR. Water level time step not a multiple of simulation time step", 0, 0},
      // not checked without the method; 0.75 / 0.5 = 1.5 goes to 2 (halves away from zero)
      {0, 0.5f, 0.75f, nullptr, nullptr, 2, 3},
      {1, 0.25f, 0.75f, nullptr, nullptr, 3, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.iktmet) + " " + std::to_string(c.dt) + " " + std::to_string(c.dtwl));
    // A fresh model per case, so each case's console text and print-out file start empty.
    auto fresh = std::make_unique<tv::Model>();
    std::string con;
    fresh->io.captureConsole(&con);
    // The file name takes the index of the case in the table, so no case writes over another's
    // print-out.
    const std::string out = dir + "/wl" + std::to_string(&c - cases) + ".out";
    ASSERT_TRUE(fresh->io.openOut(tv::IUPRT, out));
    fresh->cfg.DT = c.dt;
    fresh->rl.STEPDAY = 24.0f / c.dt;
    fresh->cfg.UNITV = 1.0f;
    fresh->wav.DTWAVE = 6.0f;  // a multiple of every DT of the table
    fresh->cfg.DTSAVE = 6.0f;
    fresh->scfg.IKTMET = c.iktmet;
    fresh->wl.DTWL = c.dtwl;
    // The tide interval gives NDTTIDE = 1.5 / DT: 3 at 0.5 h and 6 at 0.25 h.
    fresh->tc.DTTIDE = 1.5f;
    if (c.line) {
      EXPECT_THROW(tv::TSCHK(*fresh), tv::RunStop);
      fresh->io.flushAll();
      EXPECT_EQ(readFile(out), rec(c.line) + rec(fix));
      // the console names the two intervals before the ERROR line
      EXPECT_EQ(con, tv::listFormat({"WATER LEVEL INTERVAL =", c.dtwl, " HOURS, \"DT\" =", c.dt, " HOURS"}) +
                         errLine(c.summary));
    } else {
      tv::TSCHK(*fresh);
      EXPECT_EQ(fresh->wl.NDTWL, c.ndtwl);
      EXPECT_EQ(fresh->tc.NDTTIDE, c.ndttide);
    }
    fresh->io.closeAll();
  }
}

// ---- FILLSTEP ----

struct StartchkFillTest : StartchkTest {
  // Adds fill k, raising NBF to cover it and turning fills on; YADD holds the total advance, which
  // FILLSTEP turns into an advance per step.
  void fill(int k, int s, int e, float yadd) {
    m.ev.NBF = std::max(m.ev.NBF, k);
    m.ev.IBFFLAG = 1;
    m.ev.BFDATS(k) = s;
    m.ev.BFDATE(k) = e;
    m.ev.YADD(k) = yadd;
  }
};

TEST_F(StartchkFillTest, DatedFillCountsTheLeapDay) {
  runDt(1.0f);  // STEPDAY 24
  fill(1, 20000115, 20000315, 1440.0f);  // 31 + 29 days = 60 (2000 has 29 February), 1440 steps
  fill(2, 20001201, 20010201, 62.0f * 24.0f * 2.0f);  // across the year end: 62 days
  fill(3, 20000228, 20000301, 48.0f * 3.0f);  // 28 and 29 February: 2 days
  fill(4, 20010228, 20010301, 24.0f * 3.0f);  // 2001 has no 29 February: 1 day
  fill(5, 19991201, 20010301, 456.0f * 24.0f);  // 31 + 366 + 59 = 456 days
  tv::FILLSTEP(m);
  // Worked: 1440 spread over 60 days of 24 steps (1440 steps) gives 1 per step; fill 5, 456 x 24
  // over 456 days, also gives 1.
  EXPECT_EQ(m.ev.YADD(1), 1.0f);
  EXPECT_EQ(m.ev.YADD(2), 2.0f);
  EXPECT_EQ(m.ev.YADD(3), 3.0f);
  // A fill of 72 over 2001's single day of 24 steps gives 3, the same as fill 3 over two days of
  // 2000.
  EXPECT_EQ(m.ev.YADD(4), 3.0f);
  EXPECT_EQ(m.ev.YADD(5), 1.0f);
}

TEST_F(StartchkFillTest, StepFillDividesByStepsApplied) {
  runDt(1.0f);
  fill(1, 1, 100, 99.0f);  // applied on steps 1..99
  tv::FILLSTEP(m);
  // 99 / 99 steps = 1, so the end step 100 takes no share.
  EXPECT_EQ(m.ev.YADD(1), 1.0f);
}

struct FillStopCase {
  int s1, e1, s2, e2;  // second fill unused when s2 = 0
  int dtadapt;
  const char* summary;
};

class StartchkFillStopTest : public StartchkFillTest, public ::testing::WithParamInterface<FillStopCase> {};

TEST_P(StartchkFillStopTest, Refused) {
  const FillStopCase& c = GetParam();
  runDt(1.0f);
  m.cfg.DTADAPT = c.dtadapt;
  fill(1, c.s1, c.e1, 10.0f);
  if (c.s2 != 0) fill(2, c.s2, c.e2, 10.0f);
  EXPECT_THROW(tv::FILLSTEP(m), tv::RunStop);
  EXPECT_EQ(console, errLine(c.summary));
}

// Dates are refused for month 13, month 00 or day 32. An end on or before its start is refused
// both as dates and as step numbers, and dates and step numbers may not share one list.
INSTANTIATE_TEST_SUITE_P(
    StartchkFill, StartchkFillStopTest,
    ::testing::Values(
        FillStopCase{20001315, 20001320, 0, 0, 0, "ERROR. Incorrect format on beach fill dates."},
        FillStopCase{20000115, 20000015, 0, 0, 0, "ERROR. Incorrect format on beach fill dates."},
        FillStopCase{20000115, 20000132, 0, 0, 0, "ERROR. Incorrect format on beach fill dates."},
        FillStopCase{20000115, 20000115, 0, 0, 0, "ERROR. Beach fill ends on or before its start."},
        FillStopCase{20000315, 20000115, 0, 0, 0, "ERROR. Beach fill ends on or before its start."},
        FillStopCase{5, 5, 0, 0, 0, "ERROR. Beach fill ends on or before its start."},
        FillStopCase{10, 5, 0, 0, 0, "ERROR. Beach fill ends on or before its start."},
        FillStopCase{20000115, 20000315, 5, 10, 0,
                     "ERROR. Beach fill list mixes dates and time step numbers."},
        FillStopCase{1, 100, 0, 0, 1, "ERROR. Beach fills by step number with adaptive time step."}),
    [](const ::testing::TestParamInfo<FillStopCase>& i) {
      const FillStopCase& c = i.param;
      std::string n = "Fill" + std::to_string(c.s1) + "To" + std::to_string(c.e1);
      if (c.s2 != 0) n += "And" + std::to_string(c.s2) + "To" + std::to_string(c.e2);
      // Names join the start and end of each fill, plus Adaptive, which keeps every case's name
      // distinct.
      return c.dtadapt ? n + "Adaptive" : n;
    });

TEST_F(StartchkFillTest, DatedFillsAllowedWithAdaptiveStep) {
  runDt(1.0f);
  m.cfg.DTADAPT = 1;
  fill(1, 20000115, 20000315, 1440.0f);
  tv::FILLSTEP(m);
  // Dated fills pass with DTADAPT 1; only step-number fills are refused with it.
  EXPECT_EQ(m.ev.YADD(1), 1.0f);
}

TEST_F(StartchkFillTest, FillDateMessageInPrintout) {
  runDt(1.0f);
  fill(1, 20001315, 20001320, 1.0f);
  EXPECT_THROW(tv::FILLSTEP(m), tv::RunStop);
  EXPECT_EQ(printout(), rec(" ERROR. INCORRECT FORMAT ON BEACH FILL DATES.") +
                            rec(" PLEASE CORRECT YOUR .spd FILE."));
}

// ---- BYPCHK ----

struct StartchkBypTest : StartchkTest {
  void SetUp() override {
    StartchkTest::SetUp();
    // Ten cells of 50, a one-year dated run, and NTS 100, against which step-number operations are
    // compared.
    grid(10, 50.0f);
    m.rl.IDATE0 = 20000101;
    m.rl.IDATEN = 20010101;
    m.rl.NTS = 100;
  }
  // Sets bypassing operation k: start and end, placement cells IBPS to IBPE, and rate QBP; NBP
  // grows to include k.
  void op(int k, int s, int e, int i1, int i2, double q) {
    m.ev.NBP = std::max(m.ev.NBP, k);
    m.ev.BPDATS(k) = s;
    m.ev.BPDATE(k) = e;
    m.ev.IBPS(k) = i1;
    m.ev.IBPE(k) = i2;
    m.ev.QBP(k) = q;
  }
  std::string warnText(const char* a, const char* b) { return rec(a) + rec(b) + "\n"; }
};

TEST_F(StartchkBypTest, RatePerUnitLength) {
  op(1, 20000201, 20000301, 5, 7, 150.0);
  tv::BYPCHK(m);
  // 150 placed over cells 5 to 7, three cells of 50 and so 150 long, gives 1 per unit length; both
  // dates lie inside the run, so no warning.
  EXPECT_EQ(m.ev.QBP(1), 1.0);
  EXPECT_EQ(printout(), "");
}

TEST_F(StartchkBypTest, RateInFeetConvertedToCubicMetres) {
  m.cfg.IUNITS = 2;
  m.cfg.UNITF = 0.3048f;
  m.cfg.UNITV = 0.9144f;
  op(1, 20000201, 20000301, 5, 7, 150.0);
  tv::BYPCHK(m);
  const float u3 = 0.9144f * 0.9144f * 0.9144f;
  // Worked: the volume is multiplied by UNITV cubed and divided by the 150 the three cells span.
  EXPECT_DOUBLE_EQ(m.ev.QBP(1), 150.0 * double(u3) / 150.0);
}

TEST_F(StartchkBypTest, TooManyOperations) {
  // One operation over the 250 allowed; the console line gives the count from the data.
  m.ev.NBP = 251;
  EXPECT_THROW(tv::BYPCHK(m), tv::RunStop);
  EXPECT_EQ(printout(), rec(" ERROR. TOO MANY BYPASSING OPERATIONS.") +
                            rec(" PLEASE CHANGE VALUE OF \"NBP\" IN YOUR SPATIAL DOMAIN FILE.") +
                            "  MAXIMUM NUMBER IS          250\n\n");
  EXPECT_EQ(console, "  \"NBP\" COUNTS THE \"BPDATS\" LINES: 251 GIVEN\n" + errLine("ERROR. Too many bypassing operations."));
}

TEST_F(StartchkBypTest, PlacementOutsideGridOrReversed) {
  struct C { int i1, i2; const char* summary; const char* first; const char* added; };
  // Cell 0 and cell 11 lie outside cells 1 to 10 and add a console line naming the cell; start 7
  // after end 5 adds none.
  for (C c : {C{0, 3, "ERROR. Bypassed material placed outside calculation grid.",
                " ERROR. BYPASSED MATERIAL IS PLACED OUTSIDE ",
                "  BYPASSING OPERATION NUMBER 1: \"IBPS\" CELL 0 IS NOT IN CELLS 1 TO 10\n"},
              C{5, 11, "ERROR. Bypassed material placed outside calculation grid.",
                " ERROR. BYPASSED MATERIAL IS PLACED OUTSIDE ",
                "  BYPASSING OPERATION NUMBER 1: \"IBPE\" CELL 11 IS NOT IN CELLS 1 TO 10\n"},
              C{7, 5, "ERROR. Bypass start coordinate is greater than end coordinate.",
                " ERROR. START X-COORDINATE OF PLACEMENT OF ", ""}}) {
    SCOPED_TRACE(c.summary);
    // The console is cleared per case; the print-out is only searched, as it keeps the earlier
    // cases' blocks.
    console.clear();
    op(1, 20000201, 20000301, c.i1, c.i2, 1.0);
    EXPECT_THROW(tv::BYPCHK(m), tv::RunStop);
    EXPECT_EQ(console, c.added + errLine(c.summary));
    EXPECT_NE(printout().find(rec(c.first)), std::string::npos);
  }
}

TEST_F(StartchkBypTest, DatedWarnings) {
  op(1, 19991201, 20000201, 1, 1, 1.0);  // starts before
  op(2, 20000601, 20010601, 1, 1, 1.0);  // ends after
  op(3, 20010201, 20010301, 1, 1, 1.0);  // starts after, ends after
  tv::BYPCHK(m);
  // Operation 1 starts before 20000101, 2 ends after 20010101, and 3 lies wholly after the run,
  // giving both its warnings in the order start, end.
  EXPECT_EQ(printout(),
            warnText(" WARNING. BYPASS OPERATION STARTS BEFORE THE", " SIMULATION HAS STARTED.") +
                warnText(" WARNING. BYPASS OPERATION ENDS AFTER THE", " SIMULATION HAS ENDED.") +
                warnText(" WARNING. BYPASS OPERATION STARTS AFTER THE", " SIMULATION HAS ENDED.") +
                warnText(" WARNING. BYPASS OPERATION ENDS AFTER THE", " SIMULATION HAS ENDED."));
}

TEST_F(StartchkBypTest, StepScheduleComparedWithStepsOfTheRun) {
  // Steps are compared with 1 to NTS = 100, so an end of 100 stays inside.
  op(1, 1, 100, 1, 1, 1.0);   // within steps 1..NTS: no warning
  op(2, 50, 150, 1, 1, 1.0);  // ends after the last step
  tv::BYPCHK(m);
  EXPECT_EQ(printout(),
            warnText(" WARNING. BYPASS OPERATION ENDS AFTER THE", " SIMULATION HAS ENDED."));
}

TEST_F(StartchkBypTest, StepScheduleRefusedWithAdaptiveStep) {
  m.cfg.DTADAPT = 1;
  op(1, 1, 100, 1, 1, 1.0);
  EXPECT_THROW(tv::BYPCHK(m), tv::RunStop);
  EXPECT_EQ(console, errLine("ERROR. Bypassing by step number with adaptive time step."));
}

TEST_F(StartchkBypTest, MixedScheduleRunsByFirstStartValue) {
  // the first start value makes the whole list dated: steps 5..10 are compared with the dates
  op(1, 20000201, 20000301, 1, 1, 1.0);
  op(2, 5, 10, 2, 2, 50.0);
  tv::BYPCHK(m);
  EXPECT_EQ(printout(),
            warnText(" WARNING. BYPASS OPERATION STARTS BEFORE THE", " SIMULATION HAS STARTED.") +
                warnText(" WARNING. BYPASS OPERATION ENDS BEFORE THE", " SIMULATION HAS STARTED."));
  // QBP(2) is 50 over one cell of 50, so the rate is still converted; unlike the beach fills, the
  // mixed list is not refused.
  EXPECT_EQ(m.ev.QBP(2), 1.0);
  EXPECT_EQ(console, "");
}

}  // namespace
