// The KLEM sediment-budget report: a hand-built model with budget cells, inlets and a flux arrow
// checked line by line against texts worked out from the report's layout; the thresholds of the
// optional blocks, the run length in years of 365.0 days, a report with flux arrows only, a run
// in feet, a blank inlet name, a reversed budget cell; a whole calm run with fills and
// bypassing operations whose volumes are exact, from the command line to the run end; and a
// whole run with waves, fills, an excavation, bypassing and a dredged inlet whose report closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "driver/klem.h"
#include "tests/driver/report_model.h"
#include "tests/driver/run_fixture.h"

using tvtest::rj;
using tvtest::readFile;
using tvtest::splitLines;

namespace {

std::string b(int n) { return std::string(static_cast<size_t>(n), ' '); }
std::string a(int n) { return std::string(static_cast<size_t>(n), '*'); }
// Free-format items: an integer in 12 columns; a single real in F form (11 columns and four
// blanks) or zero; a double real in F form (19 columns and five blanks) or zero.
std::string I(int v) { return rj(std::to_string(v), 12); }
std::string R4(const std::string& digits) { return rj(digits, 11) + b(4); }
std::string R8(const std::string& digits) { return rj(digits, 19) + b(5); }
const std::string Z4 = "  0.0000000E+00";
const std::string Z8 = "  0.000000000000000E+000";

// The lines of the header box and of the closing, as free-format records.
std::vector<std::string> header() {
  return {"", b(47), " " + a(63), " *" + b(25) + "KLEM OUTPUT" + b(25) + "*", " " + a(63), ""};
}
std::vector<std::string> closing() {
  return {"  SIGN CONVENTION:  EROSION (-), ACCRETION (+)", b(46), " " + a(63), ""};
}

void append(std::vector<std::string>& to, const std::vector<std::string>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

// Compares line by line and reports the first differences.
void expectLines(const std::vector<std::string>& exp, const std::vector<std::string>& act) {
  int shown = 0;
  for (size_t i = 0; i < exp.size() || i < act.size(); ++i) {
    const std::string e = i < exp.size() ? exp[i] : "<none>";
    const std::string g = i < act.size() ? act[i] : "<none>";
    if (e != g && shown++ < 8) ADD_FAILURE() << "line " << i + 1 << "\n  expected [" << e << "]\n  actual   [" << g << "]";
  }
}

// A model of 40 cells in metres with a run of 730 days (two years of 365.0 days), the print-out
// in a fresh directory.
struct KlemFixture : tvtest::PrintoutModel {
  explicit KlemFixture(bool feet = false) {
    m->grid.N = m->grid.NX = 40;
    m->rl.NDAYS = 730;
    m->rl.NTS = 730;
    m->rl.STEPDAY = 1.0f;
    if (feet) {
      m->cfg.IUNITS = 2;
      m->cfg.UNITF = 0.3048f;
      m->cfg.UNITV = 0.9144f;
      m->cfg.VOLUNIT = "CY";
    }
    openPrintout();
  }
  void inlet(int j, int s, int e, const std::string& name) {
    m->inl.NINL = std::max(m->inl.NINL, j);
    m->inl.IINLS(j) = s;
    m->inl.IINLE(j) = e;
    m->inl.INLNAME(j) = name;
  }
  std::vector<std::string> report() {
    tv::KLEMOUT(*m);
    return splitLines(printout());
  }
};

// ---------------------------------------------------------------------------------------------
// One budget cell (cells 18..30) with every optional block and four inlets: one inside it
// (20..25), one apart from it (35..38, blank name), one just after it (31..33) and one that it
// only partly holds (10..19); one flux arrow from wall 20 (left boundary of inlet 1 and right
// boundary of inlet 4) to wall 26 (right boundary of inlet 1). YRS = 730 / 365.0 = 2, so every
// rate is half its volume.

TEST(KlemReport, BudgetCellInletsAndFluxArrowLineByLine) {
  KlemFixture f;
  tv::Model& m = *f.m;
  m.klem.NVKLEM = 1;
  m.klem.IKLEMV1(1) = 18;
  m.klem.IKLEMV2(1) = 30;
  m.klem.NQKLEM = 1;
  m.klem.IKLEMQ1(1) = 20;
  m.klem.IKLEMQ2(1) = 26;
  tv::RPTACC& acc = m.acc;
  acc.DVCELL(17) = 7.0f;      // outside the budget cell
  acc.DVCELL(18) = 1000.5f;
  acc.DVCELL(30) = -250.25f;  // 750.25 in all
  acc.DVCELL(31) = 99999.0f;  // outside
  acc.VFILL(18) = 1200.0f;
  acc.VEXCAV(21) = -300.0f;
  acc.VBYSRC(22) = 4000.0f;
  acc.VBYSNK(23) = -0.5f;
  acc.RUNRIGHTD(20) = 1234.5;
  acc.RUNLEFTD(20) = -321.25;
  acc.MEANRIGHT(20) = 617.25;
  acc.MEANLEFT(20) = -160.625;
  acc.RUNLEFTD(26) = -50.0;
  acc.MEANLEFT(26) = -25.0;
  f.inlet(1, 20, 25, "Shark River");
  f.inlet(2, 35, 38, "");
  f.inlet(3, 31, 33, "North   ");
  f.inlet(4, 10, 19, "Old");
  tv::INLFLUX& x = m.ifx;
  x.VINLET(1) = 5000.0f;
  x.VOUTLET(1) = 3000.0f;
  x.DREDPL(1) = 200.0f;
  x.DREDRM(1) = -700.0f;  // DVINLET = 5000 - 3000 + 200 - 700 = 1500
  x.VPASSR(1) = 100.0f;
  x.VCAPR(1) = 20.0f;
  x.VOUTL(1) = -80.0f;
  x.VPASSL(1) = -60.0f;
  x.VCAPL(1) = -4.0f;
  x.VOUTR(1) = 30.0f;

  std::vector<std::string> exp = header();
  append(exp, {
      "  KLEM CELL " + I(1),
      "     TORVALE GRID CELL RANGE: ",
      "         STARTING GRID CELL:        " + I(18),
      "         ENDING   GRID CELL:        " + I(30),
      "     VOLUME CHANGE (M3):             " + b(5) + R8("750.250000000000"),
      "     AVG. VOLUME CHANGE RATE (M3/YR):" + b(5) + R8("375.125000000000"),
      "",
      "     BEACH FILL VOLUME PLACEMENT (M3):    " + R8("1200.00000000000"),
      "     AVG. BEACH FILL RATE (M3/YR):" + b(8) + R8("600.000000000000"),
      "",
      "     BEACH EXCAVATION VOLUME REMOVAL (M3):" + R8("-300.000000000000"),
      "     AVG. BEACH EXCAVATION RATE (M3/YR):  " + R8("-150.000000000000"),
      "",
      "     BYPASS SOURCE VOLUME PLACEMENT (M3): " + R8("4000.00000000000"),
      "     AVG. BYPASS SOURCE RATE (M3/YR):     " + R8("2000.00000000000"),
      "",
      "     BYPASS SINK VOLUME REMOVAL (M3):     " + R8("-0.500000000000000"),
      "     AVG. BYPASS SINK RATE (M3/YR):" + b(7) + R8("-0.250000000000000"),
      "",
      // inlet 1, inside the budget cell
      "     KLEM CELL INCLUDES INLET:            Shark River",
      "     VOLUME TRANSPORTED INTO INLET (M3):  " + R4("5000.000"),
      "     VOLUME TRANSPORTED FROM INLET (M3):  " + R4("3000.000"),
      "     DREDGED VOLUME PLACEMENT (M3):       " + R4("200.0000"),
      "     DREDGED VOLUME REMOVAL (M3): " + b(8) + R4("-700.0000"),
      "     INLET VOLUME CHANGE (M3):    " + b(8) + R4("1500.000"),
      "     AVG. DREDGED PLACEMENT RATE (M3/YR): " + R4("100.0000"),
      "     AVG. DREDGED REMOVAL RATE (M3/YR):   " + R4("-350.0000"),
      "     AVG. INLET VOL. CHANGE RATE (M3/YR): " + R4("750.0000"),
      "",
      // inlet 2 apart: nothing; inlet 3 just after the budget cell
      "     WARNING: KLEM CELL " + I(1),
      "     IS ADJACENT TO BOUNDARY OF INLET: North",
      "     INLET VOLUME CONTRIBUTION NOT INCLUDED IN CALCULATION",
      "",
      // inlet 4, partly inside
      "     WARNING: KLEM CELL " + I(1) + " ONLY CONTAINS PART OF INLET: Old",
      "     INLET VOLUME CONTRIBUTION NOT INCLUDED IN CALCULATION",
      "",
      // the flux arrow
      "  KLEM FLUX ARROW " + I(1),
      "     TORVALE GRID CELL RANGE: ",
      "         STARTING GRID CELL-WALL:   " + I(20),
      "         ENDING   GRID CELL-WALL:   " + I(26),
      "",
      "     TRANSPORT AT GRID CELL-WALL:   " + I(20),
      "         VOLUME TO RIGHT (M3):     " + b(7) + R4("1234.500"),
      "         VOLUME TO LEFT  (M3):     " + b(7) + R4("-321.2500"),
      "         AVG. RATE TO RIGHT (M3/YR):" + b(6) + R8("617.250000000000"),
      "         AVG. RATE TO LEFT  (M3/YR):" + b(6) + R8("-160.625000000000"),
      "",
      "     TRANSPORT AT GRID CELL-WALL:   " + I(26),
      "         VOLUME TO RIGHT (M3):     " + b(7) + Z4,
      "         VOLUME TO LEFT (M3):      " + b(7) + R4("-50.00000"),
      "         AVG. RATE TO RIGHT (M3/YR):" + b(6) + Z8,
      "         AVG. RATE TO LEFT  (M3/YR):" + b(6) + R8("-25.0000000000000"),
      "",
      // inlet 1: block L at wall 20, block R at wall 26
      "     KLEM FLUX ARROW ADJACENT TO INLET:   Shark River",
      "     TRANSPORT INTO OR OUT OF INLET AT CELL-WALL:" + I(20),
      "         VOL. INTO INLET LEFT TO RIGHT (M3):" + R4("120.0000"),
      "         VOL. FROM INLET RIGHT TO LEFT (M3):" + R4("80.00000"),
      "         AVG. RATE INTO INLET L TO R(M3/YR):" + R4("60.00000"),
      "         AVG. RATE FROM INLET R TO L(M3/YR):" + R4("40.00000"),
      "",
      "     KLEM FLUX ARROW ADJACENT TO INLET:   Shark River",
      "     TRANSPORT INTO OR OUT OF INLET AT CELL-WALL:" + I(26),
      "         VOL. INTO INLET RIGHT TO LEFT (M3):" + R4("64.00000"),
      "         VOL. FROM INLET LEFT TO RIGHT (M3):" + R4("30.00000"),
      "         AVG. RATE INTO INLET R TO L(M3/YR):" + R4("32.00000"),
      "         AVG. RATE FROM INLET L TO R(M3/YR):" + R4("15.00000"),
      "",
      // inlet 4: wall 20 is its right boundary; its totals are zero
      "     KLEM FLUX ARROW ADJACENT TO INLET:   Old",
      "     TRANSPORT INTO OR OUT OF INLET AT CELL-WALL:" + I(20),
      "         VOL. INTO INLET RIGHT TO LEFT (M3):" + Z4,
      "         VOL. FROM INLET LEFT TO RIGHT (M3):" + Z4,
      "         AVG. RATE INTO INLET R TO L(M3/YR):" + Z4,
      "         AVG. RATE FROM INLET L TO R(M3/YR):" + Z4,
      "",
  });
  append(exp, closing());
  expectLines(exp, f.report());
  EXPECT_EQ(m.klem.KLDV(1), 750.25);
  EXPECT_EQ(m.ifx.DVINLET(1), 1500.0f);
}

// ---------------------------------------------------------------------------------------------
// How a budget cell stands to an inlet of cells 20..25: contained, adjacent, partly contained or
// apart, the first case that applies.

TEST(KlemReport, BudgetCellAgainstInletOfCells20To25) {
  struct Case {
    int v1, v2;
    const char* kind;  // "in", "adj", "part", "none"
  };
  const Case cases[] = {{10, 19, "adj"},  {26, 40, "adj"},  {18, 30, "in"},   {20, 25, "in"},
                        {22, 40, "part"}, {25, 40, "part"}, {10, 20, "part"}, {10, 24, "part"},
                        {1, 18, "none"},  {27, 40, "none"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.v1) + ".." + std::to_string(c.v2));
    KlemFixture f;
    f.m->klem.NVKLEM = 1;
    f.m->klem.IKLEMV1(1) = c.v1;
    f.m->klem.IKLEMV2(1) = c.v2;
    f.inlet(1, 20, 25, "Pass");
    const std::vector<std::string> all = f.report();
    // After the six header lines, the seven lines of the budget cell's main block.
    ASSERT_GE(all.size(), 13u);
    const std::vector<std::string> rest(all.begin() + 13, all.end() - 4);
    const std::string kind = c.kind;
    if (kind == "in") {
      ASSERT_EQ(rest.size(), 10u);
      EXPECT_EQ(rest[0], "     KLEM CELL INCLUDES INLET:            Pass");
      EXPECT_EQ(rest[5], "     INLET VOLUME CHANGE (M3):    " + b(8) + Z4);
    } else if (kind == "adj") {
      expectLines({"     WARNING: KLEM CELL " + I(1), "     IS ADJACENT TO BOUNDARY OF INLET: Pass",
                   "     INLET VOLUME CONTRIBUTION NOT INCLUDED IN CALCULATION", ""},
                  rest);
    } else if (kind == "part") {
      expectLines({"     WARNING: KLEM CELL " + I(1) + " ONLY CONTAINS PART OF INLET: Pass",
                   "     INLET VOLUME CONTRIBUTION NOT INCLUDED IN CALCULATION", ""},
                  rest);
    } else {
      EXPECT_TRUE(rest.empty());
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The optional blocks: written only when the sum in m3 passes 0.01 (above for placements, below
// -0.01 for removals).

TEST(KlemReport, OptionalBlocksOnlyPastTheThreshold) {
  struct Case {
    const char* what;
    int which;  // 0 fill, 1 excavation, 2 bypass source, 3 bypass sink
    float value;
    bool written;
  };
  const Case cases[] = {
      {"fill 0.01", 0, 0.01f, false},    {"fill 0.02", 0, 0.02f, true},
      {"fill 0.005", 0, 0.005f, false},  {"excavation -0.005", 1, -0.005f, false},
      {"excavation -0.01", 1, -0.01f, false}, {"excavation -0.02", 1, -0.02f, true},
      {"source 0.01", 2, 0.01f, false},  {"source 0.02", 2, 0.02f, true},
      {"sink -0.01", 3, -0.01f, false},  {"sink -0.02", 3, -0.02f, true},
  };
  const char* heads[4] = {"     BEACH FILL VOLUME PLACEMENT (M3):    ",
                          "     BEACH EXCAVATION VOLUME REMOVAL (M3):",
                          "     BYPASS SOURCE VOLUME PLACEMENT (M3): ",
                          "     BYPASS SINK VOLUME REMOVAL (M3):     "};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KlemFixture f;
    f.m->klem.NVKLEM = 1;
    f.m->klem.IKLEMV1(1) = 5;
    f.m->klem.IKLEMV2(1) = 6;
    tv::RPTACC& acc = f.m->acc;
    tv::Arr<double>* arrs[4] = {&acc.VFILL, &acc.VEXCAV, &acc.VBYSRC, &acc.VBYSNK};
    (*arrs[c.which])(6) = c.value;
    const std::vector<std::string> all = f.report();
    // header 6 + main block 7 + (block 3) + closing 4
    ASSERT_EQ(all.size(), c.written ? 20u : 17u);
    if (c.written) {
      EXPECT_EQ(all[13].substr(0, std::string(heads[c.which]).size()), heads[c.which]);
      EXPECT_EQ(all[15], "");
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Run length in years of 365.0 days.

TEST(KlemReport, RunLengthInYearsOf365Days) {
  auto m = tvtest::smallModel();
  m->rl.NDAYS = 730;
  EXPECT_EQ(tv::KLEMYEARS(*m), 2.0f);
  m->rl.NDAYS = 365;
  EXPECT_EQ(tv::KLEMYEARS(*m), 1.0f);
  m->rl.NDAYS = 1461;  // four years and a leap day: not 4 as with 365.25 days
  EXPECT_EQ(tv::KLEMYEARS(*m), 1461.0f / 365.0f);
  EXPECT_NE(tv::KLEMYEARS(*m), 4.0f);
  // A run given as a number of steps: NTS / STEPDAY / 365.0.
  m->rl.NDAYS = 0;
  m->rl.NTS = 2920;
  m->rl.STEPDAY = 8.0f;
  EXPECT_EQ(tv::KLEMYEARS(*m), 1.0f);
  m->rl.NTS = 0;
  EXPECT_EQ(tv::KLEMYEARS(*m), 0.0f);
}

// Without a run length the rates are written as zero, never as a division by zero.
TEST(KlemReport, NoRunLengthGivesZeroRates) {
  KlemFixture f;
  f.m->rl.NDAYS = 0;
  f.m->rl.NTS = 0;
  f.m->klem.NVKLEM = 1;
  f.m->klem.IKLEMV1(1) = 1;
  f.m->klem.IKLEMV2(1) = 1;
  f.m->acc.DVCELL(1) = 10.0f;
  const std::vector<std::string> all = f.report();
  ASSERT_GE(all.size(), 12u);
  EXPECT_EQ(all[10], "     VOLUME CHANGE (M3):             " + b(5) + R8("10.0000000000000"));
  EXPECT_EQ(all[11], "     AVG. VOLUME CHANGE RATE (M3/YR):" + b(5) + Z8);
}

// ---------------------------------------------------------------------------------------------
// Flux arrows without budget cells: header, arrow blocks, closing; the inlet volume change is
// not computed.

TEST(KlemReport, FluxArrowsOnly) {
  KlemFixture f;
  tv::Model& m = *f.m;
  m.klem.NQKLEM = 2;
  m.klem.IKLEMQ1(1) = 1;
  m.klem.IKLEMQ2(1) = 41;
  m.klem.IKLEMQ1(2) = 5;
  m.klem.IKLEMQ2(2) = 5;
  m.acc.RUNRIGHTD(41) = 2.5;
  m.acc.MEANRIGHT(41) = 1.25;
  f.inlet(1, 30, 32, "Far");
  m.ifx.VINLET(1) = 9.0f;
  std::vector<std::string> exp = header();
  auto wall = [&](int w, bool second, const std::string& right, const std::string& mright) {
    append(exp, {"     TRANSPORT AT GRID CELL-WALL:   " + I(w),
                 "         VOLUME TO RIGHT (M3):     " + b(7) + right,
                 second ? "         VOLUME TO LEFT (M3):      " + b(7) + Z4
                        : "         VOLUME TO LEFT  (M3):     " + b(7) + Z4,
                 "         AVG. RATE TO RIGHT (M3/YR):" + b(6) + mright,
                 "         AVG. RATE TO LEFT  (M3/YR):" + b(6) + Z8, ""});
  };
  append(exp, {"  KLEM FLUX ARROW " + I(1), "     TORVALE GRID CELL RANGE: ",
               "         STARTING GRID CELL-WALL:   " + I(1), "         ENDING   GRID CELL-WALL:   " + I(41),
               ""});
  wall(1, false, Z4, Z8);
  wall(41, true, R4("2.500000"), R8("1.25000000000000"));
  append(exp, {"  KLEM FLUX ARROW " + I(2), "     TORVALE GRID CELL RANGE: ",
               "         STARTING GRID CELL-WALL:   " + I(5), "         ENDING   GRID CELL-WALL:   " + I(5),
               ""});
  wall(5, false, Z4, Z8);
  wall(5, true, Z4, Z8);
  append(exp, closing());
  expectLines(exp, f.report());
  EXPECT_EQ(m.ifx.DVINLET(1), 0.0f);
}

// An arrow whose walls are the first cell of an inlet and the wall after its last writes block
// L for the first and block R for the second; an arrow with both walls on the inlet's left
// boundary writes block L twice.
TEST(KlemReport, FluxArrowBlocksAtBothInletBoundaries) {
  for (const int q2 : {26, 20}) {
    SCOPED_TRACE(q2);
    KlemFixture f;
    f.m->klem.NQKLEM = 1;
    f.m->klem.IKLEMQ1(1) = 20;
    f.m->klem.IKLEMQ2(1) = q2;
    f.inlet(1, 20, 25, "Pass");
    const std::vector<std::string> all = f.report();
    std::vector<std::string> heads;
    for (const auto& l : all)
      if (l.find("VOL. INTO INLET") != std::string::npos) heads.push_back(l.substr(0, 42));
    const std::string L = "         VOL. INTO INLET LEFT TO RIGHT (M3)";
    const std::string R = "         VOL. INTO INLET RIGHT TO LEFT (M3)";
    EXPECT_EQ(heads, (std::vector<std::string>{L.substr(0, 42), (q2 == 26 ? R : L).substr(0, 42)}));
  }
}

// ---------------------------------------------------------------------------------------------
// A run in feet: a volume change of 1000 cubic yards held in cubic metres prints as 1000 to
// single-precision accuracy, labelled CY; rates in CY/YR.

TEST(KlemReport, FeetRunInCubicYards) {
  KlemFixture f(true);
  const float u3 = 0.9144f * 0.9144f * 0.9144f;
  f.m->klem.NVKLEM = 1;
  f.m->klem.IKLEMV1(1) = 3;
  f.m->klem.IKLEMV2(1) = 3;
  f.m->acc.DVCELL(3) = 1000.0f * u3;
  f.inlet(1, 3, 3, "");
  f.m->ifx.VINLET(1) = 500.0f * u3;
  const std::vector<std::string> all = f.report();
  ASSERT_GE(all.size(), 24u);
  const std::string head = "     VOLUME CHANGE (CY):             " + b(5);
  ASSERT_EQ(all[10].substr(0, head.size()), head);
  ASSERT_EQ(all[10].size(), head.size() + 24);
  EXPECT_NEAR(std::atof(all[10].c_str() + head.size()), 1000.0, 1000.0 * 1.2e-7);
  const std::string rate = "     AVG. VOLUME CHANGE RATE (CY/YR):" + b(5);
  ASSERT_EQ(all[11].substr(0, rate.size()), rate);
  EXPECT_NEAR(std::atof(all[11].c_str() + rate.size()), 500.0, 500.0 * 1.2e-7);
  // The inlet block with a blank name: nothing after the title and its single blank.
  EXPECT_EQ(all[13], "     KLEM CELL INCLUDES INLET:            ");
  const std::string into = "     VOLUME TRANSPORTED INTO INLET (CY):  ";
  ASSERT_EQ(all[14].substr(0, into.size()), into);
  EXPECT_NEAR(std::atof(all[14].c_str() + into.size()), 500.0, 500.0 * 1.2e-7);
  EXPECT_EQ(all[19].substr(0, 42), "     AVG. DREDGED PLACEMENT RATE (CY/YR): ");
}

// A reversed budget cell (last cell below the first) sums nothing but is written all the same.
TEST(KlemReport, ReversedBudgetCellWritesZeros) {
  KlemFixture f;
  f.m->klem.NVKLEM = 1;
  f.m->klem.IKLEMV1(1) = 9;
  f.m->klem.IKLEMV2(1) = 4;
  for (int i = 1; i <= 40; ++i) {
    f.m->acc.DVCELL(i) = 5.0f;
    f.m->acc.VFILL(i) = 5.0f;
  }
  std::vector<std::string> exp = header();
  append(exp, {"  KLEM CELL " + I(1), "     TORVALE GRID CELL RANGE: ",
               "         STARTING GRID CELL:        " + I(9), "         ENDING   GRID CELL:        " + I(4),
               "     VOLUME CHANGE (M3):             " + b(5) + Z8,
               "     AVG. VOLUME CHANGE RATE (M3/YR):" + b(5) + Z8, ""});
  append(exp, closing());
  expectLines(exp, f.report());
}

// ---------------------------------------------------------------------------------------------
// A whole run of two years (730 days, so YRS = 2) on a calm beach of four cells of 100 m with a
// profile height of 8 + 1 m. Volumes per cell worked out from the events:
//   bypass source on cells 2..3, 90 m3/h over 200 m = 0.45 m3/h/m, 1 to 28 February (28 steps of
//     24 h): 24 x 0.45 x 100 = 1080 m3 a step, 30240 m3 per cell;
//   bypass sink on cell 4, -45 m3/h over 100 m, 1 to 10 May: -1080 a step, -10800 m3;
//   fill on cell 1, 5 m over 1 to 10 June (0.5 m a step): 100 x 0.5 x 9 = 450 a step, 4500 m3;
//   excavation on cell 4, -2 m over 1 to 4 July: -450 a step, -1800 m3.
// The calm beach moves only by these, so the volume changes are 4500, 30240, 30240 and -12600.
// Budget cells 1..2 and 3..4 and a reversed one (4..2); a flux arrow from wall 1 to wall 5
// (no transport on a calm beach).

TEST(KlemWholeRun, CalmRunWithFillsAndBypassing) {
  namespace fs = std::filesystem;
  const tvtest::TempDir tmp("klem");
  const fs::path dir = tmp.path;
  auto write = [&](const char* name, const std::string& text) {
    std::ofstream(dir / name) << text;
  };
  write("run.tor",
        "TORVALE:\n"
        "TITLE: Calm beach with fills and bypassing, budget report\n"
        "TORUNITS: (m)\nWAVUNITS: (m)\nPRFILE: run.out\nINIFILE: shore.dat\n"
        "SIMDATS: 20010101\nSIMDATE: 20030101\nDT: 24.0\nDTSAVE: 8760.0\n"
        "NX: 4\nDX: 100.0\nX0: 0.0\nAZIMUTH: 0.0\nISMOOTH: 1\nD50: 0.3\nK1: 0.5\nK2: 0.25\n"
        "BERMHT: 1.0\nDCLOS: 8.0\nNUMWAVES: 1\nWAVEID: 1 10.0 0 calm.dat\n"
        "BPDATS: 20010201\nBPDATE: 20010301\nIBPS: 2\nIBPE: 3\nQBP: 90.0\n"
        "BPDATS: 20010501\nBPDATE: 20010511\nIBPS: 4\nIBPE: 4\nQBP: -45.0\n"
        "BFDATS: 20010601\nBFDATE: 20010611\nIBFS: 1\nIBFE: 1\nYADD: 5.0\n"
        "BFDATS: 20010701\nBFDATE: 20010705\nIBFS: 4\nIBFE: 4\nYADD: -2.0\n"
        "IKLEMV1: 1\nIKLEMV2: 2\nIKLEMV1: 3\nIKLEMV2: 4\nIKLEMV1: 4\nIKLEMV2: 2\n"
        "IKLEMQ1: 1\nIKLEMQ2: 5\n");
  write("shore.dat", "Calm test beach\n4 cells of 100 m\nstraight\nvalues\n  100.0  110.0  120.0  130.0\n");
  write("calm.dat", "0.0 8.0 0.0\n");

  auto m = std::make_unique<tv::Model>();
  std::string console;
  const int rc = tvtest::runInFolder(*m, dir.string(), console);
  ASSERT_EQ(rc, 0) << console;

  const std::vector<std::string> out = splitLines(readFile((dir / "run.out").string()));
  const std::string title = " *" + b(25) + "KLEM OUTPUT" + b(25) + "*";
  size_t at = 0;
  while (at < out.size() && out[at] != title) ++at;
  ASSERT_LT(at, out.size()) << "no budget report";
  ASSERT_GE(at, 5u);
  // From the per-length volume-change table of the end-of-run tables on.
  const std::vector<std::string> got(out.begin() + static_cast<long>(at - 5), out.end());

  std::vector<std::string> exp = {"  CALCULATED VOLUME CHANGE (M3 PER LINEAR M) ",
                                  "      45.00     302.40     302.40    -126.00"};
  append(exp, header());
  auto cell = [&](int k, int v1, int v2, const std::string& dv, const std::string& rate) {
    append(exp, {"  KLEM CELL " + I(k), "     TORVALE GRID CELL RANGE: ",
                 "         STARTING GRID CELL:        " + I(v1),
                 "         ENDING   GRID CELL:        " + I(v2),
                 "     VOLUME CHANGE (M3):             " + b(5) + dv,
                 "     AVG. VOLUME CHANGE RATE (M3/YR):" + b(5) + rate, ""});
  };
  cell(1, 1, 2, R8("34740.0000000000"), R8("17370.0000000000"));
  append(exp, {"     BEACH FILL VOLUME PLACEMENT (M3):    " + R8("4500.00000000000"),
               "     AVG. BEACH FILL RATE (M3/YR):" + b(8) + R8("2250.00000000000"), "",
               "     BYPASS SOURCE VOLUME PLACEMENT (M3): " + R8("30240.0000000000"),
               "     AVG. BYPASS SOURCE RATE (M3/YR):     " + R8("15120.0000000000"), ""});
  cell(2, 3, 4, R8("17640.0000000000"), R8("8820.00000000000"));
  append(exp, {"     BEACH EXCAVATION VOLUME REMOVAL (M3):" + R8("-1800.00000000000"),
               "     AVG. BEACH EXCAVATION RATE (M3/YR):  " + R8("-900.000000000000"), "",
               "     BYPASS SOURCE VOLUME PLACEMENT (M3): " + R8("30240.0000000000"),
               "     AVG. BYPASS SOURCE RATE (M3/YR):     " + R8("15120.0000000000"), "",
               "     BYPASS SINK VOLUME REMOVAL (M3):     " + R8("-10800.0000000000"),
               "     AVG. BYPASS SINK RATE (M3/YR):" + b(7) + R8("-5400.00000000000"), ""});
  cell(3, 4, 2, Z8, Z8);
  append(exp, {"  KLEM FLUX ARROW " + I(1), "     TORVALE GRID CELL RANGE: ",
               "         STARTING GRID CELL-WALL:   " + I(1),
               "         ENDING   GRID CELL-WALL:   " + I(5), ""});
  for (const int w : {1, 5})
    append(exp, {"     TRANSPORT AT GRID CELL-WALL:   " + I(w),
                 "         VOLUME TO RIGHT (M3):     " + b(7) + Z4,
                 w == 1 ? "         VOLUME TO LEFT  (M3):     " + b(7) + Z4
                        : "         VOLUME TO LEFT (M3):      " + b(7) + Z4,
                 "         AVG. RATE TO RIGHT (M3/YR):" + b(6) + Z8,
                 "         AVG. RATE TO LEFT  (M3/YR):" + b(6) + Z8, ""});
  append(exp, closing());
  // The run end follows: total 4500 + 30240 + 30240 - 12600 = 52380 m3, and its own sign line.
  append(exp, {"", " CALCULATED TOTAL VOLUMETRIC CHANGE =    +5.2380E+04 (M3)",
               "  SIGN CONVENTION:  EROSION (-), ACCRETION (+)"});
  expectLines(exp, got);
}

// ---------------------------------------------------------------------------------------------
// A month of 6-hour steps under waves that swing between 12 degrees from the left and 8 from the
// right, on 20 cells of 100 m with a profile of 8 + 1 m, with an inlet on cells 9..11 and every
// kind of placement and removal. By hand:
//   fill on cells 2..3, 4 m over 5 and 6 January (8 steps of 0.5 m): 2 x 100 x 4 x 9 = 7200 m3;
//   excavation on cell 18, -1 m over 10 January (4 steps): -900 m3;
//   bypass source on cells 16..17, 20 m3/h over 15 to 19 January (20 steps of 120 m3): 2400 m3;
//   bypass sink on cell 4, -10 m3/h over the same days: -1200 m3;
//   dredged placement on the ebb shoal, -600 m3 over 3 days (10 to 12 January): 600 m3;
//   dredged removal from the flood shoal, 400 m3 over 4 days (20 to 23 January): -400 m3.
// The report must close: the budget cell over the whole grid gains, with the inlet inside it,
// what the end walls let in plus all placements less all removals; the inlet gains what came in
// less what went out plus the placement less the removal, as the reservoirs really did; and the
// flux arrow over the inlet shows the same inflow and outflow split by side.

// The number at the end of the print-out line that begins with `label` (after the record's
// leading blank); NaN when there is none.
double reportValue(const std::vector<std::string>& out, const std::string& label, int nth = 1) {
  for (const std::string& l : out)
    if (l.rfind(" " + label, 0) == 0 && --nth == 0) return std::stod(l.substr(label.size() + 1));
  return std::nan("");
}

struct KlemWavesRun : tvtest::RunFolder {
  KlemWavesRun() : RunFolderOf("klemw") {}
};

TEST_F(KlemWavesRun, BudgetClosesWithWavesFillsBypassingAndAnInlet) {
  tvtest::RunConfig cfg("budget with waves", "20000201", "24.0");
  cfg.set("WAVEID", "1 10.0 32 waves.dat");
  cfg.add("BFDATS", "20000105").add("BFDATE", "20000107").add("IBFS", "2").add("IBFE", "3").add("YADD", "4.0");
  cfg.add("BFDATS", "20000110").add("BFDATE", "20000111").add("IBFS", "18").add("IBFE", "18").add("YADD", "-1.0");
  cfg.add("BPDATS", "20000115").add("BPDATE", "20000120").add("IBPS", "16").add("IBPE", "17").add("QBP", "20.0");
  cfg.add("BPDATS", "20000115").add("BPDATE", "20000120").add("IBPS", "4").add("IBPE", "4").add("QBP", "-10.0");
  cfg.add("IINLS", "9").add("IINLE", "11").add("INLNAME", "Gap");
  cfg.add("IBYPL1", "5").add("IBYPL2", "7").add("IBYPR1", "13").add("IBYPR2", "15");
  const std::vector<std::pair<std::string, float>> start = {
      {"VVSE", 2000.0f}, {"VVSF", 1000.0f}, {"VVSBL", 100.0f}, {"VVSBR", 100.0f}, {"VVSAL", 100.0f}, {"VVSAR", 100.0f}};
  for (const auto& v : start) cfg.add(v.first, std::to_string(v.second));
  cfg.add("VVSEQ", "5000.0").add("VVSFQ", "3000.0").add("VVSBQL", "1000.0").add("VVSBQR", "1000.0");
  cfg.add("VVSAQL", "500.0").add("VVSAQR", "500.0");
  cfg.add("IMOR", "3").add("IDREDS", "20000110").add("IDREDE", "20000112").add("DRDAY", "3.0").add("DREDV", "-600.0");
  cfg.add("IMOR", "4").add("IDREDS", "20000120").add("IDREDE", "20000123").add("DRDAY", "4.0").add("DREDV", "400.0");
  cfg.add("IKLEMV1", "1").add("IKLEMV2", "20").add("IKLEMQ1", "1").add("IKLEMQ2", "21");
  cfg.add("IKLEMQ1", "9").add("IKLEMQ2", "12");
  ASSERT_EQ(run(cfg, tvtest::turnedBeach(), tvtest::swingingWaves()), 0);
  expectCompleted();
  const tv::Model& m = *mp;
  const std::vector<std::string> out = splitLines(file("run.out"));
  auto val = [&](const std::string& label, int nth = 1) {
    const double v = reportValue(out, label, nth);
    EXPECT_FALSE(std::isnan(v)) << "no line " << label << " (" << nth << ")";
    return v;
  };

  // The placements and removals, by hand.
  const double fill = val("    BEACH FILL VOLUME PLACEMENT (M3):    ");
  const double exc = val("    BEACH EXCAVATION VOLUME REMOVAL (M3):");
  const double src = val("    BYPASS SOURCE VOLUME PLACEMENT (M3): ");
  const double snk = val("    BYPASS SINK VOLUME REMOVAL (M3):     ");
  const double placed = val("    DREDGED VOLUME PLACEMENT (M3):       ");
  const double removed = val("    DREDGED VOLUME REMOVAL (M3): " + b(8));
  EXPECT_NEAR(fill, 7200.0, 1e-6);
  EXPECT_NEAR(exc, -900.0, 1e-6);
  EXPECT_NEAR(src, 2400.0, 1e-6);
  EXPECT_NEAR(snk, -1200.0, 1e-6);
  EXPECT_NEAR(placed, 600.0, 1e-3);
  EXPECT_NEAR(removed, -400.0, 1e-3);
  // YRS = 31 / 365.0: the rates are the volumes over that many years.
  const double yrs = 31.0 / 365.0;
  EXPECT_NEAR(val("    AVG. DREDGED PLACEMENT RATE (M3/YR): "), 600.0 / yrs, 1e-2);
  EXPECT_NEAR(val("    AVG. DREDGED REMOVAL RATE (M3/YR):   "), -400.0 / yrs, 1e-2);

  // The inlet's own budget, and the reservoirs' real change.
  const double into = val("    VOLUME TRANSPORTED INTO INLET (M3):  ");
  const double from = val("    VOLUME TRANSPORTED FROM INLET (M3):  ");
  const double dvin = val("    INLET VOLUME CHANGE (M3):    " + b(8));
  ASSERT_GT(into, 1000.0);
  EXPECT_NEAR(dvin, into - from + placed + removed, 1e-6 * into);
  double res = 0.0;
  for (float v : {m.inl.VVSE(1), m.inl.VVSF(1), m.inl.VVSBL(1), m.inl.VVSBR(1), m.inl.VVSAL(1), m.inl.VVSAR(1)})
    res += v;
  for (const auto& v : start) res -= v.second;
  EXPECT_NEAR(dvin, res, 1e-5 * into);

  // The flux arrow over the inlet: block L at wall 9, block R at wall 12, signed by direction.
  const double inL = val("        VOL. INTO INLET LEFT TO RIGHT (M3):");
  const double outL = val("        VOL. FROM INLET RIGHT TO LEFT (M3):");
  const double inR = val("        VOL. INTO INLET RIGHT TO LEFT (M3):");
  const double outR = val("        VOL. FROM INLET LEFT TO RIGHT (M3):");
  EXPECT_GT(inL, 0.0);
  EXPECT_LT(inR, 0.0);
  EXPECT_LT(outL, 0.0);
  EXPECT_GT(outR, 0.0);
  EXPECT_NEAR(into, inL - inR, 1e-6 * into);
  EXPECT_NEAR(from, outR - outL, 1e-6 * into);

  // The whole grid: beach and inlet gain what the end walls let in plus every placement less
  // every removal.
  const double dv = val("    VOLUME CHANGE (M3):             " + b(5));
  const double r1 = val("        VOLUME TO RIGHT (M3):     " + b(7), 1);
  const double l1 = val("        VOLUME TO LEFT  (M3):     " + b(7), 1);
  const double r21 = val("        VOLUME TO RIGHT (M3):     " + b(7), 2);
  const double l21 = val("        VOLUME TO LEFT (M3):      " + b(7), 1);
  const double gross = r1 - l1;
  ASSERT_GT(gross, 1000.0);
  EXPECT_NEAR(dv + dvin, (r1 + l1) - (r21 + l21) + fill + exc + src + snk + placed + removed, 1e-5 * gross)
      << "beach " << dv << ", inlet " << dvin << ", wall 1 " << r1 + l1 << ", wall 21 " << r21 + l21;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Half a year of calm 15-minute steps (17,472 of them) with the left boundary advancing 0.013 m
// a step: the boundary wall takes the same volume every step, 17 m x (8 + 1) m x 0.013 m, which a
// single-precision total rounds the same way thousands of times. The report over the whole grid
// must close from its own printed totals, and wall 1 must show what the end cell gained, to
// 1e-5 of it.
struct KlemLongRun : tvtest::RunFolder {
  KlemLongRun() : RunFolderOf("kleml") {}
};

TEST_F(KlemLongRun, BudgetClosesOverThousandsOfStepsWithAMovingBoundary) {
  tvtest::RunConfig cfg("moving boundary budget", "20000701", "24.0");
  cfg.set("DT", "0.25").set("DX", "17.0").set("K2", "0.0");
  cfg.add("LBCTYPE", "3").add("LMOVY", "0.013").add("LMOVPER", "3");
  cfg.add("IKLEMV1", "1").add("IKLEMV2", "20").add("IKLEMQ1", "1").add("IKLEMQ2", "21");
  ASSERT_TRUE(tvtest::ranToEnd(run(cfg, std::vector<double>(20, 100.0), "0.0 8.0 0.0\n")));
  expectCompleted();
  const std::vector<std::string> out = splitLines(file("run.out"));
  auto val = [&](const std::string& label, int nth = 1) {
    const double v = reportValue(out, label, nth);
    EXPECT_FALSE(std::isnan(v)) << "no line " << label << " (" << nth << ")";
    return v;
  };
  const double dv = val("    VOLUME CHANGE (M3):             " + b(5));
  const double r1 = val("        VOLUME TO RIGHT (M3):     " + b(7), 1);
  const double l1 = val("        VOLUME TO LEFT  (M3):     " + b(7), 1);
  const double r21 = val("        VOLUME TO RIGHT (M3):     " + b(7), 2);
  const double l21 = val("        VOLUME TO LEFT (M3):      " + b(7), 1);
  const double gross = std::max(r1 - l1, r21 - l21);
  const double moved = 17.0 * 9.0 * 0.013 * 17472;  // 34,751.8 m3
  EXPECT_NEAR(dv, moved, 1e-5 * moved);
  EXPECT_NEAR(r1 + l1, moved, 1e-5 * moved);
  EXPECT_NEAR(dv, (r1 + l1) - (r21 + l21), 1e-5 * gross)
      << "beach " << dv << ", wall 1 " << r1 + l1 << ", wall 21 " << r21 + l21;
}

// A fill of 13.7 m on cells 8 to 12 and a placement of 3.7 m3 an hour on cells 3 to 5, both over
// the 80 days from 5 January to 25 March, on a calm beach with 15-minute steps: each adds a like
// volume every step (7,680 of them), and the report books what they placed, by hand
// 5 x 17 m x 13.7 m x (8 + 1) m = 10,480.5 m3 and 3.7 x 24 x 80 = 7,104 m3, which is the beach's
// gain.
TEST_F(KlemLongRun, FillAndBypassingOverThousandsOfStepsBookWhatTheyPlaced) {
  tvtest::RunConfig cfg("long fill and bypassing", "20000401", "24.0");
  cfg.set("DT", "0.25").set("DX", "17.0").set("K2", "0.0");
  cfg.add("BFDATS", "20000105").add("BFDATE", "20000325").add("IBFS", "8").add("IBFE", "12").add("YADD", "13.7");
  cfg.add("BPDATS", "20000105").add("BPDATE", "20000325").add("IBPS", "3").add("IBPE", "5").add("QBP", "3.7");
  cfg.add("IKLEMV1", "1").add("IKLEMV2", "20").add("IKLEMQ1", "1").add("IKLEMQ2", "21");
  ASSERT_TRUE(tvtest::ranToEnd(run(cfg, std::vector<double>(20, 100.0), "0.0 8.0 0.0\n")));
  expectCompleted();
  const std::vector<std::string> out = splitLines(file("run.out"));
  auto val = [&](const std::string& label) {
    const double v = reportValue(out, label);
    EXPECT_FALSE(std::isnan(v)) << "no line " << label;
    return v;
  };
  const double fill = 5 * 17.0 * 13.7 * 9.0, placed = 3.7 * 24 * 80;
  EXPECT_NEAR(val("    BEACH FILL VOLUME PLACEMENT (M3):    "), fill, 1e-6 * fill);
  EXPECT_NEAR(val("    BYPASS SOURCE VOLUME PLACEMENT (M3): "), placed, 1e-6 * placed);
  EXPECT_NEAR(val("    VOLUME CHANGE (M3):             " + b(5)), fill + placed, 1e-5 * (fill + placed));
}
