// The calendar of the time loop: the step's date IDATE and the date one step later INXDATE over
// month ends, leap days (every year divisible by 4, 1900 included), year ends, steps that do
// not divide a day or whose length in days is inexact in binary, and the step-count run whose
// start "date" 1000 is month 10, day 0.
#include <gtest/gtest.h>

#include "driver/timeloop.h"
#include "loop_fixture.h"

using namespace loop_test;

namespace {

struct CalCase {
  int start;
  float dt;
  int step;
  int idate;
  int inxdate;
  int nyears;
};

struct CalendarTable : LoopFixture, ::testing::WithParamInterface<CalCase> {};
struct CalendarClock : LoopFixture {};

TEST_P(CalendarTable, DatesAfterSteps) {
  const CalCase c = GetParam();
  clock(c.start, c.dt);
  for (int s = 1; s <= c.step; ++s) tv::STEPCLOCK(m);
  EXPECT_EQ(m.clk.ITS, c.step);
  EXPECT_EQ(m.clk.IDATE, c.idate);
  EXPECT_EQ(m.clk.INXDATE, c.inxdate);
  EXPECT_EQ(m.clk.NYEARS, c.nyears);
}

INSTANTIATE_TEST_SUITE_P(
    Calendar, CalendarTable,
    ::testing::Values(
        // DT = 3 h from 1 January: steps 1..7 on the start day, INXDATE of step 7 the next day.
        CalCase{20010101, 3.0f, 1, 20010101, 20010101, 0}, CalCase{20010101, 3.0f, 7, 20010101, 20010102, 0},
        CalCase{20010101, 3.0f, 8, 20010102, 20010102, 0},
        // DT = 24 h: step 1 is the next day.
        CalCase{20010115, 24.0f, 1, 20010116, 20010117, 0},
        // Month end: 31 January then 1 February; INXDATE runs one step ahead over the end.
        CalCase{20010130, 24.0f, 1, 20010131, 20010201, 0}, CalCase{20010130, 24.0f, 2, 20010201, 20010202, 0},
        // 30-day month.
        CalCase{20010429, 24.0f, 2, 20010501, 20010502, 0},
        // Leap day in a year divisible by 4; INXDATE of the step before it is 29 February.
        CalCase{20040227, 24.0f, 1, 20040228, 20040229, 0}, CalCase{20040227, 24.0f, 2, 20040229, 20040301, 0},
        CalCase{20040227, 24.0f, 3, 20040301, 20040302, 0},
        // 1900 is divisible by 4: no century rule.
        CalCase{19000228, 24.0f, 1, 19000229, 19000301, 0},
        // Other years: 28 February is followed by 1 March.
        CalCase{20010227, 24.0f, 2, 20010301, 20010302, 0},
        // Steps of two days over the leap day (two days after 29 February is 2 March).
        CalCase{20040227, 48.0f, 1, 20040229, 20040302, 0}, CalCase{20040228, 48.0f, 1, 20040301, 20040303, 0},
        // Year end: 31 December with DT = 24 h gives 1 January and NYEARS = 1.
        CalCase{20011231, 24.0f, 1, 20020101, 20020102, 1}, CalCase{20011230, 24.0f, 1, 20011231, 20020101, 0},
        // DT = 1 h and 0.5 h, away from the day boundaries.
        CalCase{20010101, 1.0f, 12, 20010101, 20010101, 0}, CalCase{20010101, 1.0f, 36, 20010102, 20010102, 0},
        CalCase{20010331, 0.5f, 40, 20010331, 20010331, 0}, CalCase{20010331, 0.5f, 50, 20010401, 20010401, 0},
        // Step-count run, SIMDATS = SIMDATE = 1000: year 0, month 10, day 0, read as day 1; the
        // date one step later is the integer part of DAY + DTDAY, still 0 at step 1.
        CalCase{1000, 1.0f, 1, 1001, 1000, 0}, CalCase{1000, 1.0f, 30, 1001, 1001, 0},
        CalCase{1000, 1.0f, 50, 1002, 1002, 0}, CalCase{1000, 24.0f, 1, 1001, 1002, 0},
        // Day 31 of October in year 0, then November.
        CalCase{1000, 24.0f, 31, 1031, 1101, 0}, CalCase{1000, 24.0f, 32, 1101, 1102, 0}),
    [](const ::testing::TestParamInfo<CalCase>& i) {
      const CalCase& c = i.param;
      return "From" + std::to_string(c.start) + "Dt" + numName(c.dt) + "hStep" + std::to_string(c.step);
    });

// A step that does not divide a day (5 h) keeps the time of day over a month end: the calendar
// stays on the elapsed time.
TEST_F(CalendarClock, FiveHourStepKeepsTimeOfDayOverMonthEnd) {
  clock(20010130, 5.0f);
  for (int s = 1; s <= 9; ++s) tv::STEPCLOCK(m);
  EXPECT_EQ(m.clk.IDATE, 20010131);  // 45 h after 30 January 00:00: 31 January 21:00
  EXPECT_EQ(m.clk.INXDATE, 20010201);
  tv::STEPCLOCK(m);  // 50 h: 1 February 02:00
  EXPECT_EQ(m.clk.IDATE, 20010201);
  EXPECT_EQ(m.rl.DAYNO, 1);
  EXPECT_EQ(m.rl.DAYSEC, 2.0 * 3600.0);
  // After 33 steps (165 h) it is 5 February 21:00, and step 34 (170 h) is 6 February 02:00.
  for (int s = 11; s <= 33; ++s) tv::STEPCLOCK(m);
  EXPECT_EQ(m.clk.IDATE, 20010205);
  EXPECT_EQ(m.rl.DAYSEC, 21.0 * 3600.0);
  EXPECT_FLOAT_EQ(m.rl.DAY, 5.0f + 21.0f / 24.0f);
  tv::STEPCLOCK(m);
  EXPECT_EQ(m.clk.IDATE, 20010206);
}

// Steps whose sum in days is inexact in binary (1/24 of a day, 0.96 h, 0.2 h) still put every
// day boundary on the step that reaches it: a day after 1 January 00:00 is 2 January, a month
// is 1 February, 31 days and 23 hours is still 1 February.
struct InexactCase {
  float dt;
  int stepsPerDay;  // steps in 24 h
};
struct CalendarInexact : LoopFixture, ::testing::WithParamInterface<InexactCase> {};

TEST_P(CalendarInexact, DayBoundaryOnTheStepThatReachesIt) {
  const InexactCase c = GetParam();
  clock(20010101, c.dt);
  for (int day = 1; day <= 59; ++day) {
    for (int s = 1; s < c.stepsPerDay; ++s) tv::STEPCLOCK(m);
    const int before = m.clk.IDATE;
    tv::STEPCLOCK(m);
    // The step ending at midnight starts the next day: its date differs from the one before.
    ASSERT_NE(m.clk.IDATE, before) << "day " << day;
  }
  EXPECT_EQ(m.clk.IDATE, 20010301);  // 59 days after 1 January
  EXPECT_EQ(m.rl.DAYSEC, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Calendar, CalendarInexact,
                         ::testing::Values(InexactCase{1.0f, 24}, InexactCase{0.96f, 25}, InexactCase{0.2f, 120},
                                           InexactCase{4.8f, 5}),
                         [](const ::testing::TestParamInfo<InexactCase>& i) {
                           return "Steps" + std::to_string(i.param.stepsPerDay) + "PerDay";
                         });

// The anniversary flag is cleared once the calendar day changes.
TEST_F(CalendarClock, AnniversaryFlagClearedOnNextDay) {
  clock(20010101, 3.0f);
  for (int s = 1; s <= 7; ++s) {
    tv::STEPCLOCK(m);
    EXPECT_EQ(m.clk.IANNDONE, 1) << "step " << s;
  }
  tv::STEPCLOCK(m);
  EXPECT_EQ(m.clk.IANNDONE, 0);
}

// NEXTDATE works on copies and applies the leap rule; the time of day is kept.
TEST(CalendarNextDate, CopiesOnly) {
  tv::PHYSCON pc;
  EXPECT_EQ(tv::NEXTDATE(pc, 28, 43200.0, 2, 2004, 43200.0), 20040229);
  EXPECT_EQ(tv::NEXTDATE(pc, 28, 43200.0, 2, 2003, 43200.0), 20030301);
  EXPECT_EQ(tv::NEXTDATE(pc, 31, 43200.0, 12, 2003, 43200.0), 20040101);
  EXPECT_EQ(tv::NEXTDATE(pc, 31, 0.0, 1, 2003, 3.0 * 86400.0), 20030203);  // three days on
  // Steps of years: 48 months hold 1461 days; ten years from 2001 hold two leap days.
  EXPECT_EQ(tv::NEXTDATE(pc, 1, 0.0, 1, 2001, 1462.0 * 86400.0), 20050102);
  EXPECT_EQ(tv::NEXTDATE(pc, 1, 0.0, 3, 2003, 1461.0 * 86400.0), 20070301);
  EXPECT_EQ(tv::NEXTDATE(pc, 1, 0.0, 1, 2001, 3652.0 * 86400.0), 20110101);
  // An absurd step gives a valid date, and the calendar stops in the year 200000, whose dates
  // still fit an integer.
  const int far = tv::NEXTDATE(pc, 1, 0.0, 1, 2001, 1.0e30);
  EXPECT_GT(far / 10000, 2001);
  EXPECT_GE(far / 100 % 100, 1);
  EXPECT_LE(far / 100 % 100, 12);
  EXPECT_GE(far % 100, 1);
  EXPECT_LE(far % 100, 31);
  EXPECT_EQ(tv::NEXTDATE(pc, 1, 0.0, 1, 199999, 1.0e30), 2000000131);
}

// A step in seconds: whole seconds where the hours hold them to single precision.
TEST(CalendarNextDate, StepSeconds) {
  EXPECT_EQ(tv::stepSeconds(3.0f), 10800.0);
  EXPECT_EQ(tv::stepSeconds(0.96f), 3456.0);
  EXPECT_EQ(tv::stepSeconds(7.2f), 25920.0);
  EXPECT_EQ(tv::stepSeconds(3.0f / 32.0f), 337.5);  // a binary fraction stays exact
}

}  // namespace
