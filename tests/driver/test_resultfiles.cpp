// Result files: names and title lines, the row layouts built from N, the volume change since the
// start and the rows of step 1 and of the save steps, checked against hand-worked texts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <span>
#include <vector>

#include "driver/resultfiles.h"
#include "tests/driver/report_model.h"

using tvtest::rj;
using tvtest::readFile;

namespace {

// The suffixes and titles pair up by index. Each result file starts with its title line.
const char* const kSuffix[8] = {"slo", "qtr", "off", "mqn", "mqr", "mql", "vcc", "vcx"};
const char* const kTitle[8] = {"Shoreline Position Output",
                               "Net Transport Rate",
                               "Calculated Offshore Contour",
                               "Mean Annual Net Transport Rate",
                               "Mean Annual Transport Rate to the Right",
                               "Mean Annual Transport Rate to the Left",
                               "Volume Change Per Cell",
                               "Volume Change Per Linear Distance Unit Alongshore"};

// row14 builds one row: the 8-digit date fills the I8 field, then each value is right-justified in
// 14 columns (F14.2). row16 builds the 16-column rows (F16.0) of the transport file.
std::string row14(const std::string& date, std::vector<std::string> v) {
  std::string s = date;
  for (auto& x : v) s += rj(x, 14);
  return s + "\n";
}
std::string row16(const std::string& date, std::vector<std::string> v) {
  std::string s = date;
  for (auto& x : v) s += rj(x, 16);
  return s + "\n";
}

}  // namespace

TEST(ResultFilesTest, NamesFromOutbaseAndTitleLines) {
  tvtest::PrintoutModel f;
  // The file names are the base with trailing blanks dropped, followed by each suffix. RESOPEN
  // marks the files as open.
  f.openResults("run1.   ");  // trailing blanks are dropped
  EXPECT_TRUE(f.m->acc.RESOPEN);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(f.file(std::string("run1.") + kSuffix[k]), std::string(kTitle[k]) + "\n") << kSuffix[k];
}

// A blank OUTBASE gives names that are just the suffixes, in the current folder. The test works
// inside a temporary folder, closes every file before reading it, and restores the former folder.
TEST(ResultFilesTest, BlankOutbaseGivesBareSuffixNames) {
  const tvtest::TempDir tmp("results");
  const std::string& dir = tmp.path;
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  auto m = tvtest::smallModel();
  m->iof.OUTBASE = "        ";
  tv::openResultFiles(*m);
  m->io.closeAll();
  std::filesystem::current_path(old);
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(readFile(dir + "/" + kSuffix[k]), std::string(kTitle[k]) + "\n") << kSuffix[k];
}

// N cells have N + 1 walls, so each layout repeats N + 1 columns. The count is right-justified in
// four places: "   4", " 121", "4001". FMTROW1 is for positions and volumes, and FMTROW2 is for
// transport.
TEST(ResultFilesTest, RowLayoutsCarryNPlusOne) {
  auto m = tvtest::smallModel();
  struct Case {
    int n;
    const char* f1;
    const char* f2;
  };
  const Case cases[] = {{120, "(I8, 121F14.2)", "(I8, 121F16.0)"},
                        {3, "(I8,   4F14.2)", "(I8,   4F16.0)"},
                        {4000, "(I8,4001F14.2)", "(I8,4001F16.0)"}};
  for (const Case& c : cases) {
    m->grid.N = c.n;
    tv::buildRowFormats(*m);
    EXPECT_EQ(m->acc.FMTROW1, c.f1);
    EXPECT_EQ(m->acc.FMTROW2, c.f2);
  }
}

TEST(ResultFilesTest, VolumeChangeSinceStart) {
  auto m = tvtest::smallModel();
  tv::volumeChange(*m);
  // cell 1: (8+2) x 10 x 0.5; cell 2 moved less than 1.0E-4 m; cell 3: 10 x 10 x -1
  EXPECT_EQ(m->acc.DVCELL(1), 50.0f);
  EXPECT_EQ(m->acc.DVCELL(2), 0.0f);
  EXPECT_EQ(m->acc.DVCELL(3), -100.0f);
  // DVLEN is DVCELL divided by the cell length of 10. DVSUM is 50 + 0 - 100 = -50.
  EXPECT_EQ(m->acc.DVLEN(1), 5.0f);
  EXPECT_EQ(m->acc.DVLEN(2), 0.0f);
  EXPECT_EQ(m->acc.DVLEN(3), -10.0f);
  EXPECT_EQ(m->acc.DVSUM, -50.0f);
  // a profile height that varies: DVSUM is the sum of the cells
  m->cell.DCLOS(3) = 3.0f;  // (3+2) x 10 x -1 = -50
  tv::volumeChange(*m);
  EXPECT_EQ(m->acc.DVCELL(3), -50.0f);
  // 50 + 0 - 50 = 0.
  EXPECT_EQ(m->acc.DVSUM, 0.0f);
}

TEST(ResultFilesTest, FirstRowAndSaveStepRows) {
  tvtest::PrintoutModel f;
  auto& m = f.m;
  f.openResults();
  // 1.5 and -2.5 round away from zero to "2." and "-3.". 1234567 still fits its 16 columns.
  const float q[4] = {1.5f, -2.5f, 0.0f, 1234567.0f};

  // step 1: first rows before anything changed (QNETYR and the volume change still zero)
  m->clk.ITS = 1;
  m->clk.INXDATE = 20000102;
  tv::writeFirstRows(*m);
  // QNETYR is set only after the first rows, so step 1 shows zeros and the save rows show q.
  for (int i = 1; i <= 4; ++i) m->acc.QNETYR(i) = q[i - 1];
  // steps 1 to 5 with NSAVE = 2: save rows at steps 2 and 4 only
  for (int its = 1; its <= 5; ++its) {
    m->clk.ITS = its;
    m->clk.INXDATE = 20000101 + its;
    tv::stepResults(*m);
  }

  // The shoreline and contour do not change over these steps, so every row repeats them. Rows are
  // dated INXDATE: step 1 gives 20000102, and the save steps 2 and 4 give 20000103 and 20000105.
  const std::string slo = row14("20000102", {"110.25", "194.50", "300.13"});  // 300.125 rounds up
  EXPECT_EQ(f.file("r.slo"), "Shoreline Position Output\n" + slo +
                                       row14("20000103", {"110.25", "194.50", "300.13"}) +
                                       row14("20000105", {"110.25", "194.50", "300.13"}));
  EXPECT_EQ(f.file("r.qtr"), "Net Transport Rate\n" + row16("20000102", {"0.", "0.", "0.", "0."}) +
                                       row16("20000103", {"2.", "-3.", "0.", "1234567."}) +
                                       row16("20000105", {"2.", "-3.", "0.", "1234567."}));
  EXPECT_EQ(f.file("r.off"), "Calculated Offshore Contour\n" +
                                       row14("20000102", {"400.00", "510.00", "620.00"}) +
                                       row14("20000103", {"400.00", "510.00", "620.00"}) +
                                       row14("20000105", {"400.00", "510.00", "620.00"}));
  EXPECT_EQ(f.file("r.vcc"), "Volume Change Per Cell\n" + row14("20000102", {"0.00", "0.00", "0.00"}) +
                                       row14("20000103", {"50.00", "0.00", "-100.00"}) +
                                       row14("20000105", {"50.00", "0.00", "-100.00"}));
  EXPECT_EQ(f.file("r.vcx"), "Volume Change Per Linear Distance Unit Alongshore\n" +
                                       row14("20000102", {"0.00", "0.00", "0.00"}) +
                                       row14("20000103", {"5.00", "0.00", "-10.00"}) +
                                       row14("20000105", {"5.00", "0.00", "-10.00"}));
  // the mean-transport files get no rows from the steps
  EXPECT_EQ(f.file("r.mqn"), "Mean Annual Net Transport Rate\n");
}

// NSAVE is set before the files open. Step 1 is then a save step as well, so it gets both the zero
// first row and a save row, on the same date.
TEST(ResultFilesTest, SaveEveryStepGivesTwoRowsAtStepOne) {
  tvtest::PrintoutModel f;
  auto& m = f.m;
  m->clk.NSAVE = 1;
  f.openResults();
  m->clk.ITS = 1;
  m->clk.INXDATE = 20000102;
  tv::writeFirstRows(*m);
  tv::stepResults(*m);
  EXPECT_EQ(f.file("r.vcc"), "Volume Change Per Cell\n" + row14("20000102", {"0.00", "0.00", "0.00"}) +
                                       row14("20000102", {"50.00", "0.00", "-100.00"}));
}

TEST(ResultFilesTest, FeetRowsInCubicYards) {
  tvtest::PrintoutModel f;
  auto& m = f.m;
  m->cfg.IUNITS = 2;
  m->cfg.UNITF = 0.3048f;
  m->cfg.UNITV = 0.9144f;
  f.openResults("f.");
  m->clk.ITS = 2;
  m->clk.INXDATE = 20000103;
  tv::stepResults(*m);
  // 50 / 0.9144^3 = 65.3975, -100 / 0.764555 = -130.795; 5 x 0.3048 / 0.764555 = 1.9933
  EXPECT_EQ(f.file("f.vcc"), "Volume Change Per Cell\n" + row14("20000103", {"65.40", "0.00", "-130.80"}));
  EXPECT_EQ(f.file("f.vcx"), "Volume Change Per Linear Distance Unit Alongshore\n" +
                                       row14("20000103", {"1.99", "0.00", "-3.99"}));
  // shoreline (100 + 10.25) / 0.3048 = 361.71; contour 400 / 0.3048 = 1312.34
  EXPECT_EQ(f.file("f.slo"), "Shoreline Position Output\n" +
                                       row14("20000103", {"361.71", "638.12", "984.66"}));
  EXPECT_EQ(f.file("f.off"), "Calculated Offshore Contour\n" +
                                       row14("20000103", {"1312.34", "1673.23", "2034.12"}));
}

// The finite test sees NaN and both infinities in either precision wherever they stand, and
// passes the largest finite values, the subnormals and negative zero.
template <class T>
void expectFiniteTest() {
  const T finite[] = {T(0), -T(0), std::numeric_limits<T>::max(), std::numeric_limits<T>::lowest(),
                      std::numeric_limits<T>::denorm_min(), T(-1.5)};
  // -0, the largest finite values and the smallest subnormal must all pass as finite.
  std::vector<T> v(finite, finite + std::size(finite));
  EXPECT_TRUE(tv::allFinite(std::span<const T>(v)));
  // Each bad value is put in turn at every position of a fresh copy, so only one value is
  // non-finite at a time. A check that skipped the first or last element would fail here.
  for (T bad : {std::numeric_limits<T>::quiet_NaN(), -std::numeric_limits<T>::quiet_NaN(),
                std::numeric_limits<T>::infinity(), -std::numeric_limits<T>::infinity()}) {
    for (std::size_t at = 0; at < v.size(); ++at) {
      std::vector<T> w = v;
      w[at] = bad;
      EXPECT_FALSE(tv::allFinite(std::span<const T>(w))) << at;
    }
  }
}

// The same cases run for float and for double.
TEST(ResultFilesTest, FiniteTestOfFloatAndDoubleValues) {
  expectFiniteTest<float>();
  expectFiniteTest<double>();
}
