// Values with no physical meaning are refused at set-up, as a script sees it: the built program
// run on a small case in a fresh folder exits 1 with the check's console lines and its ERROR
// line, and writes no table into the print-out; the limits themselves run to the end.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "run_fixture.h"

using namespace tvtest;

namespace {

// A free-format record of a text and an integer item (12 columns).
std::string numRec(const std::string& text, int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%12d", n);
  return " " + text + buf;
}

struct RefusedCase {
  const char* name;
  std::string config;
  std::vector<std::string> lines;  // the console's last lines, before the ERROR line
  std::string error;               // the ERRSTOP message
};

std::string base() { return RunConfig("refused values", "20000103", "24.0").text(); }
std::string with(const std::string& extra) { return base() + extra; }
std::string groins(double p1, double p2) {
  RunConfig c("refused values", "20000103", "24.0");
  return c.groin(15, 150.0, p1).groin(8, 150.0, p2).text();
}

std::vector<RefusedCase> refused() {
  const std::string k1 = " ERROR. TRANSPORT COEFFICIENT \"K1\" IS BELOW ZERO.";
  const std::string k2 = " ERROR. TRANSPORT COEFFICIENT \"K2\" IS BELOW ZERO.";
  const std::string pndg = " ERROR. GROIN PERMEABILITY \"PNDG\" MUST LIE BETWEEN 0 AND 1.";
  const std::string pdg = " ERROR. GROIN PERMEABILITY \"PDG\" MUST LIE BETWEEN 0 AND 1.";
  const std::string jbcl = " ERROR. INLET SIDE FACTOR \"JBCL\" MUST LIE BETWEEN 0 AND 1.";
  const std::string jbcr = " ERROR. INLET SIDE FACTOR \"JBCR\" MUST LIE BETWEEN 0 AND 1.";
  const std::string stab = " ERROR. STABILITY LIMIT \"STABMIN\" IS BELOW ZERO.";
  const std::string fix = "  PLEASE CORRECT YOUR .cfg FILE.";
  RunConfig dg("refused values", "20000103", "24.0");
  dg.diffGroin(10, 150.0, 3.0, 1.01);
  return {
      {"K1Negative", with("K1: -1\n"), {" " + k1, numRec(" AT WALL", 1), "  PLEASE CORRECT \"K1\" IN YOUR .cfg FILE."}, k1},
      {"K1SecondSegmentNegative", with("K1: 0.5 -0.1\nIK1END: 10\n"),
       {" " + k1, numRec(" AT WALL", 11), "  PLEASE CORRECT \"K1\" IN YOUR .cfg FILE."}, k1},
      {"K2Negative", with("K2: -0.25\n"), {" " + k2, numRec(" AT WALL", 1), "  PLEASE CORRECT \"K2\" IN YOUR .cfg FILE."}, k2},
      // The groins are named by their lines: the second line's groin stands first by wall.
      {"PndgAboveOne", groins(1.5, 0.0), {" " + pndg, fix, numRec(" NON-DIFFRACTING GROIN NUMBER ", 1)}, pndg},
      {"PndgBelowZero", groins(0.5, -0.1), {" " + pndg, fix, numRec(" NON-DIFFRACTING GROIN NUMBER ", 2)}, pndg},
      {"PdgAboveOne", dg.text(), {" " + pdg, fix, numRec(" DIFFRACTING GROIN NUMBER ", 1)}, pdg},
      {"JbclHuge", with(inletLines() + "JBCL: 1e38\n"), {" " + jbcl, fix, numRec(" INLET NUMBER ", 1)}, jbcl},
      {"JbcrHugeNegative", with(inletLines() + "JBCR: -1e38\n"), {" " + jbcr, fix, numRec(" INLET NUMBER ", 1)}, jbcr},
      {"StabminNegative", with("DTADAPT: 1\nSTABMIN: -0.1\n"), {" " + stab, fix}, stab},
      {"DrdayTooSmall", with(inletLines() + "IMOR: 3\nIDREDS: 20000101\nIDREDE: 20000102\nDRDAY: 1e-38\nDREDV: 100\n"),
       {" \"DRDAY\" TOO SMALL FOR \"DREDV\": THE DREDGING RATE IS NOT FINITE"},
       "Invalid config data: DREDV: 100"},
  };
}

ProgramRun runCase(const std::string& name, const std::string& config) {
  const tvtest::TempDir tmp("refused_" + name);
  writeFile(tmp.path + "/run.tor", config);
  writeFile(tmp.path + "/shore.dat", shoreFile(std::vector<double>(20, 100.0)));
  writeFile(tmp.path + "/waves.dat", "1.0 8.0 10.0\n");
  return runBinary(tmp.path, "run.tor");
}

struct RefusedValue : ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedValue, StopsAtSetUp) {
  const RefusedCase& c = GetParam();
  const ProgramRun r = runCase(c.name, c.config);
  EXPECT_EQ(r.status, 1) << r.console;
  std::string tail;
  for (const std::string& l : c.lines) tail += l + "\n";
  tail += errLine(c.error) + rec("Model run stopped: the error above");
  ASSERT_GE(r.console.size(), tail.size()) << r.console;
  EXPECT_EQ(r.console.substr(r.console.size() - tail.size()), tail) << r.console;
  // Stopped at set-up: the print-out holds the reader's notes only, no shoreline table and no
  // number that is not finite.
  EXPECT_EQ(r.printout.find("SHORELINE"), std::string::npos) << r.printout;
  EXPECT_EQ(r.printout.find("Infinity"), std::string::npos) << r.printout;
  EXPECT_EQ(r.printout.find("NaN"), std::string::npos) << r.printout;
}

INSTANTIATE_TEST_SUITE_P(SetUp, RefusedValue, ::testing::ValuesIn(refused()),
                         [](const ::testing::TestParamInfo<RefusedCase>& i) { return std::string(i.param.name); });

// The limits of each range are values with a meaning: the run goes to its end.
TEST(RefusedValueLimits, RunToTheEnd) {
  RunConfig dg("refused values", "20000103", "24.0");
  dg.diffGroin(10, 150.0, 3.0, 1.0).groin(15, 150.0, 0.0);
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"K1K2Zero", with("K1: 0\nK2: 0\n")},
      {"PermeabilityLimits", dg.text()},
      {"InletFactorLimits", with(inletLines() + "JBCL: 0\nJBCR: 1\n")},
      {"StabminZero", with("STABMIN: 0\n")},
  };
  for (const auto& [name, config] : cases) {
    const ProgramRun r = runCase(name, config);
    EXPECT_EQ(r.status, 0) << name << r.console;
    EXPECT_NE(r.console.find(" Model run completed\n"), std::string::npos) << name << r.console;
  }
}

}  // namespace
