// Tests of the configuration reader CFGIN, its keyword table and the text routines: small
// configuration files written to a fresh temporary directory, console output captured.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/model.h"
#include "input/cfgin.h"
#include "input/keywords.h"
#include "input/textcase.h"
#include "tests/driver/run_files.h"

namespace fs = std::filesystem;
using tv::padTo;
using tvtest::readFile;

namespace {

using Lines = std::vector<std::string>;

// Each test starts with a fresh temporary directory holding the empty inputs ini.dat and wave.dat,
// the configuration path run.tor, and a new Model whose console output goes into con. Tests that
// loop over cases call fresh() before each run, so no case sees another's model state or console
// text.
class CfginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/cfginXXXXXX";
    // mkdtemp fills in the XXXXXX of tmpl itself, so dir is copied from tmpl only after the call
    // has succeeded. A failed ASSERT here ends SetUp early.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    cfg = dir + "/run.tor";
    // base() names these two files, and the reader never creates an input (see the none.dat case
    // in StopMessages), so they must exist before any run.
    touch({"ini.dat", "wave.dat"});
    fresh();
  }
  // Empty input files of those names (inputs are never created by the reader).
  void touch(std::initializer_list<const char*> names) const {
    // Append mode opens without truncating, so a file a test has already filled keeps its
    // contents. The temporary stream closes at the end of the statement.
    for (const char* n : names) std::ofstream(p(n), std::ios::app);
  }
  void TearDown() override {
    // The model, and whatever files it holds open, is released before the directory is removed.
    m.reset();
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    fs::remove_all(dir, ec);
  }
  void fresh() {
    // A new model each time, and con emptied, because captureConsole appends the console output to
    // the string it is given.
    m = std::make_unique<tv::Model>();
    con.clear();
    m->io.captureConsole(&con);
  }
  std::string p(const std::string& name) const { return dir + "/" + name; }
  // A configuration that passes every check of the reader.
  Lines base() const {
    return {"TORVALE:",
            "INIFILE: " + p("ini.dat"),
            "WAVEID: 1 10.0 0 '" + p("wave.dat") + "'",
            "PRFILE: " + p("out.prt"),
            "SIMDATS: 20000101",
            "SIMDATE: 20000201",
            "DT: 3",
            "DTSAVE: 24",
            "NX: 30"};
  }
  void write(const Lines& lines) {
    // Binary mode with trunc replaces the file, and each line ends in exactly one "\n".
    std::ofstream f(cfg, std::ios::binary | std::ios::trunc);
    for (const auto& l : lines) f << l << "\n";
  }
  // Runs CFGIN on the lines; returns its result, or -1 when the run stopped.
  int run(const Lines& lines) {
    write(lines);
    // Only RunStop becomes -1. Any other exception, such as IoFailure, passes through to the test,
    // which is why FreeRecordLinesFailInTheIoLayer calls CFGIN directly.
    try {
      return tv::CFGIN(*m, cfg);
    } catch (const tv::RunStop&) {
      return -1;
    }
  }
  // The extra lines go after the base ones. For a single-value key this means the added line is
  // read last, as RunControlAndGridKeys shows with its two SIMDATS lines.
  Lines plus(Lines extra) const {
    Lines l = base();
    l.insert(l.end(), extra.begin(), extra.end());
    return l;
  }
  // rfind(key + ":", 0) == 0 is a starts-with test, so without("DT") drops "DT: 3" but keeps
  // "DTSAVE: 24".
  Lines without(const std::string& key) const {
    Lines out;
    for (const auto& l : base())
      if (l.rfind(key + ":", 0) != 0) out.push_back(l);
    return out;
  }
  // The last console line without its newline, assuming the console ends with '\n'. Example: for "
  // A\nERROR: B\n", end is 11 and the previous '\n' is at 2, so substr(3, 8) gives "ERROR: B".
  std::string lastLine() const {
    if (con.empty()) return "";
    std::size_t end = con.size() - 1;
    std::size_t start = con.rfind('\n', end - 1);
    return con.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
  }

  std::string dir, cfg, con;
  std::unique_ptr<tv::Model> m;
};

// One field of the model after a read: its expression as the table names it, its value and the
// value it must hold, both as doubles (the wanted value first rounded to the field's own type).
struct Field {
  const char* name;
  // A captureless lambda that reads the field from the model. Because it captures nothing it
  // converts to this plain function pointer.
  double (*get)(const tv::Model&);
  double want;
};
#define FIELD(expr, want)                                                                      \
  Field {                                                                                      \
    #expr, [](const tv::Model& m) { return static_cast<double>(m.expr); },                     \
        static_cast<double>(static_cast<std::decay_t<decltype(std::declval<const tv::Model&>().expr)>>(want)) \
  }

void expectFields(const tv::Model& m, std::initializer_list<Field> fields) {
  // Every field is checked even after a failure, each tagged with its expression.
  for (const Field& f : fields) EXPECT_EQ(f.get(m), f.want) << f.name;
}

// The console line of ERRSTOP: "ERROR: " and the first 73 characters, 80 columns.
std::string errLine(const std::string& msg) { return "ERROR: " + padTo(msg.substr(0, std::min<std::size_t>(msg.size(), 73)), 73); }
// "Invalid config data: " is 21 characters, and the line is padded or cut to 52, so the message
// fills exactly the 73 columns that errLine keeps.
std::string invalidLine(const std::string& line) { return errLine("Invalid config data: " + padTo(line, 52).substr(0, 52)); }
// A free-format record of one 73-character note.
std::string noteRec(const std::string& t) { return std::string(" ").append(padTo(t, 73)).append("\n"); }

}  // namespace

// Only the nine required lines are given, so everything else here is a default. With no TORUNITS
// line the units are feet (IUNITS 2, volume in CY). OUTBASE keeps the print-out name up to its
// last full stop. NWREC 0 comes from the third field of WAVEID. The configuration file is closed
// again after reading, while the shoreline unit stays open.
TEST_F(CfginTest, BaseConfigurationPassesWithDefaults) {
  ASSERT_EQ(run(base()), 1) << con;
  EXPECT_EQ(m->cfg.SIMDATS, 20000101);
  EXPECT_EQ(m->cfg.SIMDATE, 20000201);
  EXPECT_EQ(m->cfg.DT, 3.0f);
  EXPECT_EQ(m->grid.NX, 30);
  EXPECT_EQ(m->cfg.IUNITS, 2);
  EXPECT_EQ(m->cfg.VOLUNIT, "CY");
  EXPECT_EQ(m->cfg.WAVUNITF, 1.0f);
  EXPECT_EQ(m->cfg.GAMMA, 0.78f);
  EXPECT_EQ(m->cfg.ISMOOTH, 11);
  EXPECT_EQ(m->cfg.STABMIN, 0.5f);
  EXPECT_EQ(m->cfg.IPRWARN, 1);
  EXPECT_EQ(m->iof.INIFILE, p("ini.dat"));
  EXPECT_EQ(m->iof.OUTBASE, p("out."));
  EXPECT_EQ(m->wav.IWAVCELL(1), 1);
  EXPECT_EQ(m->wav.WMDEP(1), 10.0f);
  EXPECT_EQ(m->wav.NWREC, 0);
  EXPECT_EQ(m->iof.IUWAVE1, 101);
  EXPECT_TRUE(m->io.isOpen(tv::unitWave1(1)));
  EXPECT_TRUE(m->io.isOpen(tv::IUSHORL));
  EXPECT_FALSE(m->io.isOpen(tv::IUCFG));
}

TEST_F(CfginTest, ConsoleLinesInFileOrder) {
  fs::create_directory(p("in"));
  touch({"in/ini.dat", "in/reg.dat", "in/w.dat", "in/wl.dat", "in/td.dat", "in/byp.dat"});
  // One line of each file kind, in the order the console must echo them. The in/ directory holds
  // every input except dx.dat.
  Lines l = {"TORVALE:",
             "TITLE: Test run one",
             "INIFILE: " + p("in/ini.dat"),
             "REGFILE: " + p("in/reg.dat"),
             "WAVEID: 5 10.0 0 '" + p("in/w.dat") + "'",
             "WLFILE: 10 '" + p("in/wl.dat") + "'",
             "TIDEFILE: 3 10 '" + p("in/td.dat") + "'",
             "BYPFILE: " + p("in/byp.dat"),
             "DXFILE: " + p("in/dx.dat"),
             "PRFILE: " + p("in/out.prt"),
             "SIMDATS: 20000101", "SIMDATE: 20000101", "DT: 1", "DTSAVE: 1", "NX: 10", "K1: 0.5"};
  // dx.dat never exists, yet the run passes. The reader prints the variable-grid name and leaves
  // IUDXDAT closed, as checked below.
  ASSERT_EQ(run(l), 1) << con;
  std::string want = " Reading CONFIGFILE: " + cfg + "\n" +
                     " Simulation Title: Test run one\n" +
                     " Reading Initial Shoreline: " + p("in/ini.dat") + "\n" +
                     " Reading Regional Shoreline: " + p("in/reg.dat") + "\n" +
                     " Opening Wave Input File: " + p("in/w.dat") + "\n" +
                     " Opening Water Level Input File: " + p("in/wl.dat") + "\n" +
                     " Opening Tidal Current Input File: " + p("in/td.dat") + "\n" +
                     " Opening Non-uniform Bypass Event Input File: " + p("in/byp.dat") + "\n" +
                     " Reading Variable Grid Cell Spacing File: " + p("in/dx.dat") + "\n";
  // Each of these seven parameters has no I...END line in the file: K1 is given as one value and
  // the rest keep their defaults. Each gets a note record, in this order.
  for (const char* n : {"K1", "K2", "HAMP", "THETAAMP", "THETADEL", "BERMHT", "DCLOS"})
    want += noteRec(std::string("No I") + n + "END specified. " + n + " is constant alongshore");
  // " Opening Non-uniform Bypass Event Input File: " is 46 characters. The expected text is built
  // as one record per line, which holds only while the temporary path leaves the line within 80
  // columns.
  ASSERT_LE(p("in/byp.dat").size() + 46, 80u);  // each line fits one record
  EXPECT_EQ(con, want);
  // The notes also go to the print-out file.
  m->io.close(tv::IUPRT);
  std::string prt = readFile(p("in/out.prt"));
  EXPECT_NE(prt.find(noteRec("No IK1END specified. K1 is constant alongshore")), std::string::npos);
  EXPECT_NE(prt.find(noteRec("No IDCLOSEND specified. DCLOS is constant alongshore")), std::string::npos);
  EXPECT_FALSE(m->io.isOpen(tv::IUDXDAT));
  // "TIDEFILE: 3 10 ..." gives one tide station at point 3, and "WLFILE: 10" gives a record count
  // of 10.
  EXPECT_EQ(m->tc.NTIDE, 1);
  EXPECT_EQ(m->tc.ITIDE, 1);
  EXPECT_EQ(m->tc.TIDEPT(1), 3);
  EXPECT_EQ(m->wl.NWLREC, 10);
}

// Stops of the reader: the last console line is the 80-column ERROR: line.
TEST_F(CfginTest, StopMessages) {
  struct Case {
    const char* what;
    Lines lines;
    std::string msg;
  };
  // A file in a directory that does not exist, so every open of it fails whatever its kind.
  const std::string missingDir = p("nodir/x.dat");
  // The cases cover the identifier check, then the missing required names, then unit, date and
  // step checks, then failing opens. The lower-case identifier with blanks before its colon is
  // accepted: its case stops at the next check, the missing INIFILE. With no DT line at all, DT
  // fails the same "> 0" check as DT: 0. The unquoted wave name stops because, with no earlier
  // WAVEID line, no name has been read.
  std::vector<Case> cases = {
      {"no identifying line", without("TORVALE"), "Configuration file not targeted for Torvale"},
      {"identifier after a blank", [&] { Lines l = without("TORVALE"); l.push_back(" TORVALE:"); return l; }(),
       "Configuration file not targeted for Torvale"},
      {"only the identifier", {"TORVALE:"}, "Initial Shoreline filename omitted in config file"},
      {"identifier lower case, blanks before colon", {"torvale   :  anything"},
       "Initial Shoreline filename omitted in config file"},
      {"no WAVEID", without("WAVEID"), "WAVEINFILE filename omitted in config file"},
      {"no PRFILE", without("PRFILE"), "PRTFILE filename omitted in config file"},
      {"ft without parentheses", plus({"TORUNITS: ft"}), "TORUNITS must be (ft) or (m)"},
      {"wave unit km", plus({"WAVUNITS: (km)"}), "WAVUNITS must be (ft) or (m)"},
      {"end before start", plus({"SIMDATE: 19991231"}), "SIMDATE must be >= SIMDATS"},
      {"zero DT", plus({"DT: 0"}), "DT must be > 0."},
      {"negative DTSAVE", plus({"DTSAVE: -1"}), "DTSAVE must be > 0."},
      {"no DT at all", without("DT"), "DT must be > 0."},
      {"initial shoreline in a missing directory", plus({"INIFILE: " + missingDir}),
       "Cannot not open initial shoreline file"},
      {"regional shoreline", plus({"REGFILE: " + missingDir}), "Cannot not open regional shoreline file"},
      {"wave file", plus({"WAVEID: 2 10 365 '" + missingDir + "'"}), "Cannot not open wave file"},
      {"unquoted wave name cut at the slash", [&] { Lines l = without("WAVEID"); l.push_back("WAVEID: 2 10 0 " + p("w2.dat")); return l; }(),
       "Cannot not open wave file"},
      {"water level file", plus({"WLFILE: 5 '" + missingDir + "'"}), "Cannot not open water level file"},
      {"tidal current file", plus({"TIDEFILE: 1 5 '" + missingDir + "'"}), "Cannot not open tidal current file"},
      {"print-out file", plus({"PRFILE: " + missingDir}), "Cannot not open prtfil file"},
      {"bypass event file", plus({"BYPFILE: " + missingDir}), "Cannot not open bypass event file"},
      // A missing input is never created; anything but a regular file is refused at the open.
      {"missing initial shoreline file", plus({"INIFILE: " + p("none.dat")}), "Cannot not open initial shoreline file"},
      {"wave file that is a directory", plus({"WAVEID: 2 10 0 '" + dir + "'"}), "Cannot not open wave file"},
      {"water level file that is a device", plus({"WLFILE: 5 /dev/zero"}), "Cannot not open water level file"},
  };
  for (const Case& c : cases) {
    fresh();
    // -1 means RunStop. The console must then end with the 80-column ERROR line of the case's
    // message.
    EXPECT_EQ(run(c.lines), -1) << c.what;
    EXPECT_EQ(lastLine(), errLine(c.msg)) << c.what;
    EXPECT_EQ(lastLine().size(), 80u) << c.what;
  }
  // The failed open of a missing input must not have created it.
  EXPECT_FALSE(fs::exists(p("none.dat")));
}

// Every open failure names, on the console line before its ERROR line, the keyword, the file
// and the cause: the system's reason, "not a regular file", or the clash with the print-out.
TEST_F(CfginTest, OpenStopsNameTheFileAndCause) {
  // A directory, a named pipe and a symbolic link to itself give three opens that fail for
  // different reasons. The self-link makes the system report too many levels of symbolic links.
  fs::create_directory(p("folder"));
  ASSERT_EQ(mkfifo(p("fifo").c_str(), 0600), 0);
  fs::create_symlink(p("loop"), p("loop"));
  struct Case {
    Lines lines;
    std::string added;  // the console line before the ERROR line, after its leading blank
    const char* msg;
  };
  const std::string none = p("none.dat");
  // The last console line before ERROR names the keyword and the cause. An unquoted "/dev/null" is
  // empty before its first slash, hence "GIVES NO FILE NAME". The unquoted "folder/w.dat" becomes
  // "folder", which is looked up relative to the working directory rather than dir, so it is not
  // found. A missing print-out folder is also named. A print-out name that is the configuration
  // file or an input is refused. When DXFILE repeats the print-out name, the fault is reported on
  // the DXFILE line.
  const std::vector<Case> cases = {
      {plus({"INIFILE: " + none}), "\"INIFILE\" FILE " + none + ": No such file or directory",
       "Cannot not open initial shoreline file"},
      {plus({"REGFILE: " + p("folder")}), "\"REGFILE\" FILE " + p("folder") + ": not a regular file",
       "Cannot not open regional shoreline file"},
      {plus({"WAVEID: 2 10 0 '" + p("fifo") + "'"}), "\"WAVEID\" FILE " + p("fifo") + ": not a regular file",
       "Cannot not open wave file"},
      {plus({"WLFILE: 5 '/dev/null'"}), "\"WLFILE\" FILE /dev/null: not a regular file",
       "Cannot not open water level file"},
      // An unquoted name on a free-record line ends at its first slash.
      {plus({"WLFILE: 5 /dev/null"}), "\"WLFILE\" GIVES NO FILE NAME: a file name holding / must be in quotes",
       "Cannot not open water level file"},
      {plus({"WAVEID: 2 10 0 folder/w.dat"}),
       "\"WAVEID\" FILE folder: No such file or directory; a file name holding / must be in quotes",
       "Cannot not open wave file"},
      {plus({"TIDEFILE: 1 5 '" + p("loop") + "'"}),
       "\"TIDEFILE\" FILE " + p("loop") + ": Too many levels of symbolic links", "Cannot not open tidal current file"},
      {plus({"BYPFILE: " + p("nodir/b.dat")}), "\"BYPFILE\" FILE " + p("nodir/b.dat") + ": No such file or directory",
       "Cannot not open bypass event file"},
      {plus({"PRFILE: " + p("nodir/x.prt")}),
       "\"PRFILE\" FILE " + p("nodir/x.prt") + ": No such file or directory (folder " + p("nodir") + ")",
       "Cannot not open prtfil file"},
      {plus({"PRFILE: " + cfg}), "\"PRFILE\" FILE " + cfg + ": is the configuration file", "Cannot not open prtfil file"},
      {plus({"PRFILE: " + p("ini.dat")}), "\"PRFILE\" FILE " + p("ini.dat") + ": is an input file of the run",
       "Cannot not open prtfil file"},
      {plus({"PRFILE: " + p("old.dat"), "DXFILE: " + p("old.dat")}),
       "\"DXFILE\" FILE " + p("old.dat") + ": is also the print-out file (\"PRFILE\")", "Cannot not open prtfil file"},
  };
  // old.dat exists, so in the DXFILE case the name is really shared rather than missing.
  touch({"old.dat"});
  for (const Case& c : cases) {
    fresh();
    EXPECT_EQ(run(c.lines), -1) << c.added;
    // The added line with its leading blank, then the ERROR line, matched at the very end of the
    // console.
    const std::string tail = " " + c.added + "\n" + errLine(c.msg) + "\n";
    ASSERT_GE(con.size(), tail.size()) << con;
    EXPECT_EQ(con.substr(con.size() - tail.size()), tail) << con;
  }
  // The configuration file itself.
  fresh();
  // Calling CFGIN directly, because the configuration path itself is the directory and run() would
  // first write a file there.
  EXPECT_THROW(tv::CFGIN(*m, p("folder")), tv::RunStop);
  EXPECT_NE(con.find(" CONFIGURATION FILE " + p("folder") + ": not a regular file\n" +
                     errLine("Cannot not open config file")),
            std::string::npos)
      << con;
}

TEST_F(CfginTest, ConfigFileNameFaults) {
  try {
    // A name of blanks only. FAIL() marks the test failed and returns if CFGIN comes back without
    // stopping.
    tv::CFGIN(*m, "   ");
    FAIL();
  } catch (const tv::RunStop&) {
  }
  EXPECT_EQ(lastLine(), errLine("Specify a config file"));
  fresh();
  try {
    tv::CFGIN(*m, p("absent.tor"));
    FAIL();
  } catch (const tv::RunStop&) {
  }
  EXPECT_EQ(lastLine(), errLine("Cannot not open config file"));
  // Trying to open a configuration file that is missing must not create it.
  EXPECT_FALSE(fs::exists(p("absent.tor")));
}

// Unreadable values stop with "Invalid config data: " and the start of the line.
TEST_F(CfginTest, InvalidConfigData) {
  const std::vector<std::string> bad = {
      "SIMDATS: 2000.101",
      "PRWARN: yes",
      "PRTOUT: 1",
      "PRDATE: abc",
      "DT: three hours",
      "NX: 10.5",
      "DX: 50 x",
      "IK1END: 10 2.5",
      "Y0: north",
      "IDBN: ?",
      "IXNDG: 1a",
      "DTMIN: 1e",
      // companions with no element yet
      "ISWEND: 20",
      "IKLEMV2: 9",
      "IKLEMQ2: 9",
      "D50DB: 0.3",
      "PDB: 0.4",
      "INLNAME: Pass",
      "JBCL: 0.5",
      "JBCR: 0.5",
      "IMOR: 3",
      // this long line is cut at 52 characters of the message
      "GAMMA: bad-value-followed-by-a-long-remark-that-runs-well-past-column-fifty-two",
  };
  // Each bad line stops the run, and the ERROR line repeats the bad line cut to 52 characters.
  for (const std::string& b : bad) {
    fresh();
    EXPECT_EQ(run(plus({b})), -1) << b;
    EXPECT_EQ(lastLine(), invalidLine(b)) << b;
  }
}

// A companion line with no element to go to, and a dredging volume with no usable duration,
// stop at that line; the console line before the ERROR line names the keyword to write first,
// or the duration's fault.
TEST_F(CfginTest, CompanionStopsNameWhatComesFirst) {
  struct Case {
    Lines lines;
    const char* added;
  };
  // The cases follow the dredging rules: IDREDS and IDREDE need an IMOR line after the latest
  // IINLS, and DREDV needs an earlier positive DRDAY. The rate is DREDV / DRDAY / 24 times DT (3).
  // 100 / 1e-38 gives about 1.25e39 at the end, past the float limit of about 3.4e38. In the
  // second overflow case, 3e38 / 0.5 is already 6e38 at the first division, although 7.5e37 would
  // be the final rate.
  const std::vector<Case> cases = {
      {{"IINLS: 5", "IDREDS: 20000101"}, "\"IDREDS\" NEEDS AN \"IMOR\" LINE BEFORE IT"},
      {{"IINLS: 5", "IMOR: 3", "IINLS: 9", "IDREDE: 20000105"},
       "\"IDREDE\" NEEDS AN \"IMOR\" LINE AFTER THE LATEST \"IINLS\" LINE"},
      {{"IINLS: 5", "IMOR: 3", "DREDV: 100"}, "\"DREDV\" NEEDS A \"DRDAY\" LINE BEFORE IT"},
      {{"IINLS: 5", "IMOR: 3", "DRDAY: 0", "DREDV: 100"}, "\"DRDAY\" BEFORE \"DREDV\" MUST BE GREATER THAN ZERO"},
      {{"IINLS: 5", "IMOR: 3", "DRDAY: -4", "DREDV: 100"}, "\"DRDAY\" BEFORE \"DREDV\" MUST BE GREATER THAN ZERO"},
      // 100 / 1e-38 / 24 x 3 is past the largest single-precision number.
      {{"IINLS: 5", "IMOR: 3", "DRDAY: 1e-38", "DREDV: 100"},
       "\"DRDAY\" TOO SMALL FOR \"DREDV\": THE DREDGING RATE IS NOT FINITE"},
      {{"IINLS: 5", "IMOR: 3", "DRDAY: 0.5", "DREDV: 3e38"},
       "\"DRDAY\" TOO SMALL FOR \"DREDV\": THE DREDGING RATE IS NOT FINITE"},
      {{"IMOR: 3"}, "\"IMOR\" NEEDS AN \"IINLS\" LINE BEFORE IT"},
      {{"IKLEMV2: 9"}, "\"IKLEMV2\" NEEDS AN \"IKLEMV1\" LINE BEFORE IT"},
      {{"IKLEMQ2: 9"}, "\"IKLEMQ2\" NEEDS AN \"IKLEMQ1\" LINE BEFORE IT"},
      {{"ISWEND: 20"}, "\"ISWEND\" NEEDS AN \"ISWBEG\" LINE BEFORE IT"},
      {{"PDB: 0.4"}, "\"PDB\" NEEDS A \"KTMETDB\" LINE BEFORE IT"},
      {{"JBCR: 0.5"}, "\"JBCR\" NEEDS AN \"IINLS\" LINE BEFORE IT"},
  };
  for (const Case& c : cases) {
    fresh();
    EXPECT_EQ(run(plus(c.lines)), -1) << c.added;
    std::string tail = " ";
    // The console must end with the companion's explanation line and then the invalid-data ERROR
    // line of the case's last line.
    tail.append(c.added).append("\n").append(invalidLine(c.lines.back())).append("\n");
    ASSERT_GE(con.size(), tail.size()) << con;
    EXPECT_EQ(con.substr(con.size() - tail.size()), tail) << con;
  }
  // A short duration that still gives a finite rate is taken.
  fresh();
  // 100 / 1e-30 / 24 times 3 is about 1.25e31, finite in single precision, so this dredging event
  // is stored.
  ASSERT_EQ(run(plus({"IINLS: 5", "IMOR: 3", "DRDAY: 1e-30", "DREDV: 100"})), 1) << con;
  // The wanted value is the same float expression, computed in the same order.
  EXPECT_FLOAT_EQ(m->ev.DREDRATEE(1), 100.0f / 1e-30f / 24.0f * 3.0f);
}

TEST_F(CfginTest, LinesThatAreSkipped) {
  // A file whose name holds a colon, for the INIFILE line below.
  touch({"C:ini.dat"});
  Lines l = plus({"This line has no colon",
                  "A remark: not a keyword",
                  "DT:        ",
                  "TITLE           : sixteen characters before the colon",
                  "  NX: 99",
                  "title: lower case title",
                  "INIFILE: " + p("C:ini.dat")});
  ASSERT_EQ(run(l), 1) << con;
  EXPECT_EQ(m->cfg.DT, 3.0f);  // blank value kept the earlier one
  EXPECT_EQ(m->grid.NX, 30);   // keyword not in column 1
  EXPECT_EQ(tv::trimRight(m->cfg.TITLE), "lower case title");
  EXPECT_EQ(con.find("sixteen"), std::string::npos);
  // Only the first colon on the line separates key from value, so the colon inside the file name
  // stays in the name.
  EXPECT_EQ(m->iof.INIFILE, p("C:ini.dat"));  // only the first colon separates
  EXPECT_EQ(m->io.name(tv::IUSHORL), p("C:ini.dat"));
  // Remarks and blank values pass in silence; the indented keyword and the over-long keyword
  // field are the two slips warned about.
  EXPECT_EQ(tvtest::count(con, "WARNING"), 2) << con;
  EXPECT_EQ(tvtest::count(con, " WARNING: line 13: keyword TITLE "), 1) << con;
  EXPECT_EQ(tvtest::count(con, " WARNING: line 14: keyword NX "), 1) << con;
}

// A keyword line that the reader skips for its form warns once, naming its line, the keyword as
// written and the slip; the value is not taken. Remarks, whatever their first character, and
// words that only begin like a keyword stay silent.
TEST_F(CfginTest, KeywordSlipsWarn) {
  struct Case {
    const char* line;
    const char* warning;  // nullptr: no warning
  };
  // "DT" plus 14 blanks fills the 16-column field before the colon. That is one more than the
  // longest keyword allows (see TableHasEveryKeywordOnce), whereas "dt :" passes. A line that
  // begins with "#" or "!", a word that only starts like a keyword ("K1.5", "DT-value"), and "DT:"
  // with no value give no warning.
  const Case cases[] = {
      {"TRANDB= 0.3", "keyword TRANDB has = in place of a colon"},
      {"TRANDB = 0.3", "keyword TRANDB has = in place of a colon"},
      {"K1 0.5", "keyword K1 has no colon after it"},
      {"k1", "keyword k1 has no colon after it"},
      {"  YNDG: 212.0", "keyword YNDG has blanks or tabs before it"},
      {"\tK1: 0.5", "keyword K1 has blanks or tabs before it"},
      {" \t TORVALE:", "keyword TORVALE has blanks or tabs before it"},
      {"DT              : 5", "keyword DT has too many blanks before its colon"},  // field of 16
      {"K1 = 0.5: old value", "keyword K1 has = in place of a colon"},
      {"K1 is 0.5: see the survey", "keyword K1 has other text before its colon"},
      {"# K1: 0.5", nullptr},
      {"! DT = 6", nullptr},
      {"K1.5 was the old value", nullptr},
      {"DT-value: six", nullptr},
      {"Remark without a colon", nullptr},
      {"K1: 0.5", nullptr},
      {"dt :  3", nullptr},
      {"DT:", nullptr},
  };
  for (const Case& c : cases) {
    fresh();
    ASSERT_EQ(run(plus({c.line})), 1) << c.line << con;
    const std::string line10 = " WARNING: line 10: ";
    if (c.warning) {
      EXPECT_EQ(tvtest::count(con, line10 + c.warning + "; line skipped\n"), 1) << c.line << con;
      EXPECT_EQ(tvtest::count(con, "WARNING"), 1) << c.line << con;
      // A skipped line must leave its target untouched: K1 unset, DT still the base 3, and no
      // TRANDB line counted for the TRANDB row.
      EXPECT_EQ(m->crd.K1SEG(1), 0.0f) << c.line;  // the value is not taken
      EXPECT_EQ(m->cfg.DT, 3.0f) << c.line;
      EXPECT_EQ(m->crd.OWNCNT[tv::keywordRow("TRANDB")], 0) << c.line;
    } else {
      EXPECT_EQ(con.find("WARNING"), std::string::npos) << c.line << con;
    }
  }
}

// A single word before the colon that is no keyword is skipped with one console warning naming
// its line; the reading goes on and the keyword it resembles keeps its value.
TEST_F(CfginTest, UnknownKeywordsWarn) {
  // These lines are 10 to 15. Unknown words are named as written, in their own case and without
  // the blanks before the colon. "NOTE:" warns even though its value is blank, unlike a known key
  // such as "DT:".
  Lines l = plus({"DCLOSE: 8.0",      // line 10
                  "KK1: 0.5",         // 11
                  "torunit: (m)",     // 12: any case, named as written
                  "Note_2 : check",   // 13: trailing blanks before the colon
                  "NOTE:",            // 14: blank value
                  "DCLOS: 6.0"});     // 15: the keyword itself
  ASSERT_EQ(run(l), 1) << con;
  const char* warned[][2] = {{"10", "DCLOSE"}, {"11", "KK1"}, {"12", "torunit"}, {"13", "Note_2"}, {"14", "NOTE"}};
  for (const auto& w : warned) {
    const std::string line = std::string(" WARNING: line ") + w[0] + ": " + w[1] + " is not a keyword; line skipped\n";
    EXPECT_EQ(tvtest::count(con, line), 1) << line << con;
  }
  EXPECT_EQ(tvtest::count(con, "WARNING"), 5) << con;
  // The unknown "torunit" line changes nothing, so the units stay at the feet default.
  EXPECT_EQ(m->cfg.TORUNITS.substr(0, 4), "(ft)");  // the default: feet
  EXPECT_EQ(m->cell.DCLOS(1), 6.0f);
  EXPECT_EQ(m->crd.K1SEG(1), 0.0f);
}

TEST_F(CfginTest, QuoteRuleAndOutbase) {
  // A folder whose name holds a full stop, for the a.b case.
  fs::create_directory(p("a.b"));
  struct Case {
    std::string value, name, outbase;
  };
  // In the first case the quotes go and the words after the closing quote stay, with a blank left
  // where that quote was: hence two blanks before "more words". The OUTBASE column shows that the
  // cut is at the last full stop of the file name only, and that a name without one gets a full
  // stop added.
  std::vector<Case> cases = {
      {"\"" + p("x y.prt") + "\" more words", p("x y.prt") + "  more words", p("x y.")},
      {"\"" + p("open quote.prt"), p("open quote.prt"), p("open quote.")},
      {p("a.b/out.prt"), p("a.b/out.prt"), p("a.b/out.")},  // a full stop of the folder is not the file's
      {p("run_K0.10.out"), p("run_K0.10.out"), p("run_K0.10.")},  // the file name's last full stop
      {p("noext"), p("noext"), p("noext.")},  // the last print-out name decides, a full stop added
  };
  for (const Case& c : cases) {
    fresh();
    ASSERT_EQ(run(plus({"PRFILE: " + c.value})), 1) << con;
    EXPECT_EQ(m->iof.PRFILE, c.name);
    EXPECT_EQ(m->iof.OUTBASE, c.outbase) << c.value;
    EXPECT_EQ(tv::trimRight(m->io.name(tv::IUPRT)), c.name);  // held until the outputs are checked
  }
  fresh();
  // Base's out.prt is removed, so noext is the only print-out line. OUTBASE comes out the same as
  // in the case above, where noext followed out.prt.
  Lines l = without("PRFILE");
  l.push_back("PRFILE: " + p("noext"));
  ASSERT_EQ(run(l), 1) << con;
  EXPECT_EQ(m->iof.OUTBASE, p("noext."));  // no full stop in the file name: the name and one
}

TEST_F(CfginTest, PrintFileNeverOverwritesAnInput) {
  {
    // ini.dat gets content so that a truncating open would show up as a changed file.
    std::ofstream f(p("ini.dat"));
    f << "header\n";
  }
  // The configuration file and both inputs are each tried as the print-out name.
  for (const std::string& target : {cfg, p("ini.dat"), p("wave.dat")}) {
    fresh();
    Lines l = base();
    l.push_back("PRFILE: " + target);
    write(l);
    // Contents are read before the run so the test can check they are unchanged afterwards.
    std::string before = readFile(target);
    try {
      tv::CFGIN(*m, cfg);
      // ADD_FAILURE does not end the test, so the remaining targets are still checked.
      ADD_FAILURE() << target;
    } catch (const tv::RunStop&) {
    }
    EXPECT_EQ(lastLine(), errLine("Cannot not open prtfil file")) << target;
    EXPECT_EQ(readFile(target), before) << target;
  }
}

TEST_F(CfginTest, FieldAndLogicalValues) {
  struct Case {
    std::string line;
    int simdats;
    bool prwarn;
  };
  // SIMDATS is read from its first 8 columns only, so the trailing 99 is dropped. A seven-digit
  // date is taken as given. The logical accepts T, t, .TRUE., F and .false..
  std::vector<Case> cases = {
      {"SIMDATS: 2000010199", 20000101, true},  // first 8 columns
      {"PRWARN: T", 20000101, true},
      {"PRWARN: t", 20000101, true},
      {"PRWARN: .TRUE.", 20000101, true},
      {"PRWARN: F", 20000101, false},
      {"PRWARN: .false.", 20000101, false},
      {"SIMDATS: 1999123", 1999123, true},
  };
  for (const Case& c : cases) {
    fresh();
    ASSERT_EQ(run(plus({c.line})), 1) << c.line << con;
    EXPECT_EQ(m->cfg.SIMDATS, c.simdats) << c.line;
    EXPECT_EQ(m->cfg.PRWARN, c.prwarn) << c.line;
    // IPRWARN mirrors PRWARN as 1 or 0.
    EXPECT_EQ(m->cfg.IPRWARN, c.prwarn ? 1 : 0) << c.line;
  }
}

TEST_F(CfginTest, UnitKeys) {
  struct Case {
    std::string tor, wav;
    int iunits;
    const char* vol;
    float wavunitf;
  };
  // Case and leading blanks do not matter, and "(metres)" counts as metres. WAVUNITS is
  // independent of TORUNITS: a wave file in feet gives the feet-to-metres factor 0.3048, and one
  // in metres gives 1.
  std::vector<Case> cases = {
      {"(FT)", "(ft)", 2, "CY", 0.3048f},
      {"   (ft)", "(M)", 2, "CY", 1.0f},
      {"(m)", "(m)", 1, "M3", 1.0f},
      {"(metres)", "(ft)", 1, "M3", 0.3048f},
  };
  for (const Case& c : cases) {
    fresh();
    ASSERT_EQ(run(plus({"TORUNITS: " + c.tor, "WAVUNITS: " + c.wav})), 1) << c.tor << con;
    EXPECT_EQ(m->cfg.IUNITS, c.iunits) << c.tor;
    EXPECT_EQ(m->cfg.VOLUNIT, c.vol) << c.tor;
    EXPECT_EQ(m->cfg.WAVUNITF, c.wavunitf) << c.wav;
  }
}

TEST_F(CfginTest, RunControlAndGridKeys) {
  // Repeated single keys keep the last value. PRDATE lines build a list in file order, unsorted.
  // DX takes comma-separated values into successive elements and leaves the next one 0.
  ASSERT_EQ(run(plus({"SIMDATS: 20000115", "SIMDATS: 20000201", "PRDATE: 20000110", "PRDATE: 20000120",
                      "PRDATE: 20000105", "DX: -1.0, 50", "AZIMUTH: 30", "DTADAPT: 1", "DTMIN: 0.25",
                      "NSTABDTMIN: 2.5", "KTIDE: 0.5", "Y0: 12.5", "GAMMA: 0.6", "IREG: 3"})),
            1)
      << con;
  expectFields(*m, {
      FIELD(cfg.SIMDATS, 20000201),  // SIMDATE equal to SIMDATS passes
      FIELD(cfg.NOUT, 3),
      FIELD(cfg.PRDATE(1), 20000110),
      FIELD(cfg.PRDATE(2), 20000120),
      FIELD(cfg.PRDATE(3), 20000105),
      FIELD(grid.DX(1), -1.0),
      FIELD(grid.DX(2), 50.0),
      FIELD(grid.DX(3), 0.0),
      FIELD(grid.AZIM90, -60.0),
      FIELD(cfg.DTADAPT, 1),
      FIELD(cfg.DTMIN, 0.25),
      FIELD(cfg.NSTABDTMIN, 2.5),
      FIELD(cfg.KTIDE, 0.5),
      FIELD(cfg.GAMMA, 0.6),
      FIELD(cfg.IREG, 3),
  });
}

TEST_F(CfginTest, WaveAndTideStations) {
  touch({"dated.dat", "t1.dat", "t2.dat", "t3.dat", "a b.dat"});
  // With base's WAVEID line this makes two stations. The dated file, with 365 records, goes to a
  // unitWave2 slot and base's constant file, with 0 records, to a unitWave1 slot, each by station
  // number. NTIDREC takes the last TIDEFILE line's record count.
  ASSERT_EQ(run(plus({"WAVEID: 7 12.5 365 '" + p("dated.dat") + "'", "TIDEFILE: 2 100 '" + p("t1.dat") + "'",
                      "TIDEFILE: 9 100 '" + p("t2.dat") + "'", "TIDEFILE: 20 48 '" + p("t3.dat") + "'"})),
            1)
      << con;
  expectFields(*m, {
      FIELD(crd.NWAVEID, 2),
      FIELD(wav.NWREC, 365),
      FIELD(iof.IUWAVE1, 101),
      FIELD(iof.IUWAVE2, 202),
      FIELD(wav.IWAVCELL(2), 7),
      FIELD(wav.WMDEP(2), 12.5),
      FIELD(tc.NTIDE, 3),
      FIELD(tc.NTIDREC, 48),
      FIELD(iof.IUTIDE, 603),
      FIELD(tc.TIDEPT(2), 9),
  });
  EXPECT_EQ(m->io.name(tv::unitWave1(1)), p("wave.dat"));
  EXPECT_EQ(m->io.name(tv::unitWave2(2)), p("dated.dat"));
  // WAVEINFILE holds the last wave file named.
  EXPECT_EQ(m->iof.WAVEINFILE, p("dated.dat"));
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(m->io.isOpen(tv::unitTide(n)));
  EXPECT_EQ(m->io.name(tv::unitTide(3)), p("t3.dat"));
  // A quoted name keeps its blanks and slashes.
  fresh();
  // Commas may separate the fields, and double quotes serve like single ones.
  ASSERT_EQ(run(plus({"WAVEID: 3, 8.0, 0, \"" + p("a b.dat") + "\""})), 1) << con;
  EXPECT_EQ(m->io.name(tv::unitWave1(2)), p("a b.dat"));
  EXPECT_EQ(m->wav.WMDEP(2), 8.0f);
  // An unquoted name ends at its first slash: here at once, so the name read before stays.
  fresh();
  // The path starts with a slash, so the unquoted name is empty. Station 2's slot keeps the name
  // read before it, from base's line, and w2.dat is neither opened nor created.
  ASSERT_EQ(run(plus({"WAVEID: 2 10 0 " + p("w2.dat")})), 1) << con;
  EXPECT_EQ(m->io.name(tv::unitWave1(2)), p("wave.dat"));
  EXPECT_FALSE(fs::exists(p("w2.dat")));
}

TEST_F(CfginTest, FreeRecordLinesFailInTheIoLayer) {
  // Too few fields, or a word where a number belongs, on a free-record line: the failure comes
  // from the I/O layer as IoFailure, not from the reader's own stop.
  for (const std::string& bad : {std::string("WAVEID: 1 10.0"), std::string("WAVEID: 1 deep 0 'w.dat'"),
                                 std::string("WLFILE: many 'wl.dat'"), std::string("TIDEFILE: 3")}) {
    fresh();
    Lines l = base();
    l.insert(l.begin() + 2, bad);  // line 3 of the file
    write(l);
    try {
      tv::CFGIN(*m, cfg);
      ADD_FAILURE() << bad;
    } catch (const tv::IoFailure& e) {
      std::string what = e.what();
      EXPECT_NE(what.find(cfg), std::string::npos) << what;
      EXPECT_NE(what.find("line 3"), std::string::npos) << what;
    } catch (const tv::RunStop&) {
      ADD_FAILURE() << "stopped instead of failing: " << bad;
    }
  }
}

// Existing inputs are opened without being rewritten, and the later of two PRFILE lines decides
// both the print-out and OUTBASE.
TEST_F(CfginTest, ReopenedAndExistingFiles) {
  {
    std::ofstream f(p("keep.dat"));
    f << "1 2 3\n";
  }
  ASSERT_EQ(run(plus({"INIFILE: " + p("keep.dat"), "PRFILE: " + p("second.prt")})), 1) << con;
  EXPECT_EQ(m->io.name(tv::IUSHORL), p("keep.dat"));
  EXPECT_EQ(readFile(p("keep.dat")), "1 2 3\n");
  EXPECT_EQ(m->io.name(tv::IUPRT), p("second.prt"));
  EXPECT_EQ(m->iof.OUTBASE, p("second."));
}

// Expansion of the alongshore parameters onto points 1..NX+1.
TEST_F(CfginTest, AlongshoreExpansion) {
  struct Case {
    const char* what;
    int nx;
    Lines lines;
    std::vector<std::pair<int, float>> runs;  // (last point, value) in order from point 1
  };
  // Each run lists the last point it covers and its value, from point 1 up to NX+1. The segment
  // ends come from the IK1END line. A later K1 line overwrites values from element 1 on and keeps
  // the rest. An end beyond NX puts the first value everywhere, and a negative end the last. A
  // single K1 value with no IK1END line fills every point.
  std::vector<Case> cases = {
      {"one value", 30, {"K1: 0.7"}, {{31, 0.7f}}},
      {"two values, end 100", 150, {"K1: 0.1 0.2", "IK1END: 100"}, {{100, 0.1f}, {151, 0.2f}}},
      {"ends 100 and NX", 150, {"K1: 0.1 0.2", "IK1END: 100 150"}, {{100, 0.1f}, {151, 0.2f}}},
      {"three segments", 30, {"K1: 1 2 3", "IK1END: 10 20"}, {{10, 1.0f}, {20, 2.0f}, {31, 3.0f}}},
      {"ends not increasing", 30, {"K1: 1 2 3 4", "IK1END: 20 5 3"}, {{3, 1.0f}, {31, 4.0f}}},
      {"end beyond NX", 30, {"K1: 1 2", "IK1END: 50"}, {{31, 1.0f}}},
      {"negative end", 30, {"K1: 1 2", "IK1END: -5"}, {{31, 2.0f}}},
      {"a line replaces from element 1", 30, {"K1: 1 2 3", "IK1END: 10 20", "K1: 5"},
       {{10, 5.0f}, {20, 2.0f}, {31, 3.0f}}},
      // Either end wall can have a segment of its own: a value after a segment ending at NX
      // goes to the last wall alone.
      {"first wall alone", 30, {"K1: 0.8 0.5", "IK1END: 1"}, {{1, 0.8f}, {31, 0.5f}}},
      {"last wall alone", 30, {"K1: 0.5 0.8", "IK1END: 30"}, {{30, 0.5f}, {31, 0.8f}}},
      {"last wall after two segments", 30, {"K1: 1 2 3", "IK1END: 10 30"}, {{10, 1.0f}, {30, 2.0f}, {31, 3.0f}}},
      {"values given by the longest line", 30, {"K1: 1 2", "IK1END: 30", "K1: 5"}, {{30, 5.0f}, {31, 2.0f}}},
  };
  for (const Case& c : cases) {
    fresh();
    Lines l = plus(c.lines);
    l.push_back("NX: " + std::to_string(c.nx));
    ASSERT_EQ(run(l), 1) << c.what << con;
    int i = 1;
    // i carries over from run to run, so each run must begin where the previous one ended.
    for (auto [lastPoint, v] : c.runs)
      for (; i <= lastPoint; ++i) EXPECT_EQ(m->cell.K1(i), v) << c.what << " point " << i;
    // The runs together must end exactly at NX+1.
    EXPECT_EQ(i, c.nx + 2);
    EXPECT_EQ(m->cell.K1(c.nx + 2), 0.0f) << c.what;  // nothing past NX+1
    bool noted = con.find("No IK1END specified. K1 is constant alongshore") != std::string::npos;
    // Only the case with no IK1END line prints the constant-alongshore note. The other single-run
    // cases do have an IK1END line.
    EXPECT_EQ(noted, c.runs.size() == 1 && std::string(c.what) == "one value") << c.what;
  }
  // A cell parameter's segment ending at the last cell NX is its last, whatever follows.
  fresh();
  // Unlike K1's "last wall alone" case, where point 31 took 0.8, BERMHT's second value never
  // appears.
  ASSERT_EQ(run(plus({"BERMHT: 2 3", "IBERMHTEND: 30"})), 1) << con;
  for (int i = 1; i <= 31; ++i) EXPECT_EQ(m->cell.BERMHT(i), 2.0f) << i;
}

TEST_F(CfginTest, ExpansionDefaultsAndDegrees) {
  // THETADEL is given in degrees. BERMHT has a segment end at 5. HAMP and THETAAMP are not given
  // at all.
  ASSERT_EQ(run(plus({"THETADEL: 10", "BERMHT: 2 3", "IBERMHTEND: 5", "DCLOS: 8"})), 1) << con;
  // The wanted value uses the same float factor for degrees to radians, so exact equality holds.
  const float rad = 10.0f * 0.017453294f;
  for (int i = 1; i <= 31; ++i) {
    EXPECT_EQ(m->cell.HAMP(i), 1.0f);
    EXPECT_EQ(m->cell.THETAAMP(i), 1.0f);
    EXPECT_EQ(m->cell.THETADEL(i), rad);
    EXPECT_EQ(m->cell.BERMHT(i), i <= 5 ? 2.0f : 3.0f);
    EXPECT_EQ(m->cell.DCLOS(i), 8.0f);
  }
  // Defaults count as constant and get the note. BERMHT has an IBERMHTEND line, so it gets none.
  EXPECT_NE(con.find(noteRec("No IHAMPEND specified. HAMP is constant alongshore")), std::string::npos);
  EXPECT_NE(con.find(noteRec("No ITHETAAMPEND specified. THETAAMP is constant alongshore")), std::string::npos);
  EXPECT_EQ(con.find("No IBERMHTEND"), std::string::npos);
}

TEST_F(CfginTest, ExpansionStaysWithinTheArrays) {
  // NX exceeds the arrays, and one end lies far past NX. Expansion stops at MAXWALL without
  // writing beyond it.
  Lines l = plus({"NX: 6000", "K1: 1 2", "IK1END: 3000 99999999", "HAMP: 0.5"});
  ASSERT_EQ(run(l), 1) << con;  // the cell capacity is the set-up's to report
  EXPECT_EQ(m->cell.K1(3000), 1.0f);
  EXPECT_EQ(m->cell.K1(3001), 2.0f);
  EXPECT_EQ(m->cell.K1(tv::MAXWALL), 2.0f);
  EXPECT_EQ(m->cell.HAMP(tv::MAXWALL), 0.5f);
  fresh();
  // With a negative NX nothing is expanded and no note is printed.
  ASSERT_EQ(run(plus({"NX: -1", "K1: 3"})), 1) << con;
  EXPECT_EQ(m->cell.K1(1), 0.0f);
  EXPECT_EQ(con.find("No IK1END"), std::string::npos);
}

TEST_F(CfginTest, GroinsSortedWithCompanions) {
  // Each YNDG, PNDG, YDG and DDG attaches to the latest IXNDG or IXDG line. Sorting by wall index
  // then moves them along with it: 40 and 12 become 12 and 40, carrying 60 and 0.2 to the first
  // slot.
  ASSERT_EQ(run(plus({"IXNDG: 40", "YNDG: 100", "PNDG: 0.1", "IXNDG: 12", "YNDG: 60", "PNDG: 0.2", "IXDG: 30",
                      "YDG: 5", "DDG: 3", "IXDG: 10", "YDG: 7", "DDG: 4", "IXDG: 20"})),
            1)
      << con;
  expectFields(*m, {
      FIELD(scfg.NNDG, 2),
      FIELD(scfg.IXNDG(1), 12),
      FIELD(scfg.IXNDG(2), 40),
      FIELD(scfg.YNDG(1), 60.0),
      FIELD(scfg.YNDG(2), 100.0),
      FIELD(scfg.PNDG(1), 0.2),
      // the third diffracting groin in file order has no YDG/DDG: it keeps 0.0
      FIELD(scfg.NDG, 3),
      FIELD(scfg.IXDG(1), 10),
      FIELD(scfg.IXDG(2), 20),
      FIELD(scfg.IXDG(3), 30),
      FIELD(scfg.YDG(1), 7.0),
      FIELD(scfg.YDG(2), 0.0),
      FIELD(scfg.YDG(3), 5.0),
      FIELD(scfg.DDG(1), 4.0),
      FIELD(scfg.DDG(3), 3.0),
  });
}

TEST_F(CfginTest, LastDiffractingGroinDepthDecides) {
  const std::string line = "Diffracting groin depth file DDG omitted or set to  zero in config file";
  // DDG attaches to the latest IXDG, and a later DDG for the same groin replaces an earlier one.
  // The run returns 0 with the note as the last line when the last groin's depth is zero or
  // missing, as the third case shows once 5 replaces 0.
  for (const Lines& l : {Lines{"IXDG: 10", "DDG: 10.0", "IXDG: 20", "DDG: 0.0"}, Lines{"IXDG: 10"},
                         Lines{"IXDG: 10", "DDG: 0", "DDG: 5"}}) {
    fresh();
    int rc = run(plus(l));
    // The zero cases are the lone IXDG line and the list ending in DDG: 0.0.
    bool zero = l.size() == 1 || l.back() == "DDG: 0.0";
    EXPECT_EQ(rc, zero ? 0 : 1) << l.back();
    EXPECT_EQ(lastLine() == " " + line, zero) << l.back();
  }
}

TEST_F(CfginTest, BreakwaterKeys) {
  // Two DBI1 lines make two breakwaters. The KTMETDB lines form three entries of their own: PDB
  // goes to the first and D50DB to the second, so the third's D50DB stays 0. Of TRANDB and
  // KTMETDB, whichever comes last decides IKTMET.
  ASSERT_EQ(run(plus({"DBI1: 10", "DBI2: 15", "DBY1: 100", "KTMETDB: 1", "PDB: 0.4", "DBI1: 20", "KTMETDB: 2",
                      "D50DB: 0.5", "KTMETDB: 2", "HDB: 3", "TRANDB: 0.3"})),
            1)
      << con;
  expectFields(*m, {
      FIELD(scfg.NDB, 2),
      FIELD(scfg.DBI2(1), 15),
      FIELD(scfg.PDB(1), 0.4),
      FIELD(scfg.D50DB(2), 0.5),
      FIELD(scfg.D50DB(3), 0.0),
      FIELD(scfg.KTMETDB(3), 2),
      FIELD(scfg.HDB(1), 3.0),
      FIELD(scfg.KTDB(1), 0.3),
      FIELD(scfg.IKTMET, 0),  // the TRANDB line came last
  });
  fresh();
  ASSERT_EQ(run(plus({"DBI1: 10", "TRANDB: 0.3", "KTMETDB: 2"})), 1);
  EXPECT_EQ(m->scfg.IKTMET, 1);
}

// Each single-value and companion keyword lands in its own field (one distinct value per key).
TEST_F(CfginTest, EveryKeywordReachesItsField) {
  struct Case {
    const char* line;
    Field field;
  };
  // QQDATE and IQQS land in the BPDATE and IBPS arrays. KTMETDB: 0 sets PDB(1) to 1.0, and a
  // single THETAAMP reaches the last point 31.
  const std::vector<Case> cases = {
      {"DTMAX: 6.5", FIELD(cfg.DTMAX, 6.5)},
      {"STABMIN: 0.25", FIELD(cfg.STABMIN, 0.25)},
      {"STABMAX: 0.75", FIELD(cfg.STABMAX, 0.75)},
      {"X0: 100.5", FIELD(grid.X0, 100.5)},
      {"ISMOOTH: 7", FIELD(cfg.ISMOOTH, 7)},
      {"WAVREGANG: 2", FIELD(cfg.WAVREGANG, 2)},
      {"IWAVREGSMOOTH: 5", FIELD(cfg.IWAVREGSMOOTH, 5)},
      {"D50: 0.25", FIELD(cfg.D50, 0.25)},
      {"NUMWAVES: 3", FIELD(wav.NUMWAVES, 3)},
      {"DTWL: 1.5", FIELD(wl.DTWL, 1.5)},
      {"LBCTYPE: 1", FIELD(bc.LBCTYPE, 1)},
      {"LMOVY: 2.5", FIELD(bc.LMOVY, 2.5)},
      {"LMOVPER: 2", FIELD(bc.LMOVPER, 2)},
      {"LGROINY: 40", FIELD(bc.LGROINY, 40)},
      {"RBCTYPE: 3", FIELD(bc.RBCTYPE, 3)},
      {"RMOVY: -1.5", FIELD(bc.RMOVY, -1.5)},
      {"RMOVPER: 3", FIELD(bc.RMOVPER, 3)},
      {"RGROINY: 60", FIELD(bc.RGROINY, 60)},
      {"IDB1: 4", FIELD(scfg.IDB1, 4)},
      {"DBY1: 11", FIELD(scfg.DBY1(1), 11)},
      {"DBDEP1: 12", FIELD(scfg.DBDEP1(1), 12)},
      {"DBY2: 13", FIELD(scfg.DBY2(1), 13)},
      {"DBDEP2: 14", FIELD(scfg.DBDEP2(1), 14)},
      {"BDB: 15", FIELD(scfg.BDB(1), 15)},
      {"SSDB: 16", FIELD(scfg.SSDB(1), 16)},
      {"SHSDB: 17", FIELD(scfg.SHSDB(1), 17)},
      {"SWY2: 18", FIELD(scfg.SWY2(1), 18)},
      {"BFDATE: 19", FIELD(ev.BFDATE(1), 19)},
      {"IBFS: 20", FIELD(ev.IBFS(1), 20)},
      {"BPDATE: 21", FIELD(ev.BPDATE(1), 21)},
      {"IBPS: 22", FIELD(ev.IBPS(1), 22)},
      {"QQDATE: 23", FIELD(ev.BPDATE(1), 23)},
      {"IQQS: 24", FIELD(ev.IBPS(1), 24)},
      {"IINLE: 25", FIELD(inl.IINLE(1), 25)},
      {"IBYPL1: 26", FIELD(inl.IBYPL1(1), 26)},
      {"IBYPL2: 27", FIELD(inl.IBYPL2(1), 27)},
      {"IBYPR1: 28", FIELD(inl.IBYPR1(1), 28)},
      {"IBYPR2: 29", FIELD(inl.IBYPR2(1), 29)},
      {"VVSF: 30", FIELD(inl.VVSF(1), 30)},
      {"VVSBL: 31", FIELD(inl.VVSBL(1), 31)},
      {"VVSBR: 32", FIELD(inl.VVSBR(1), 32)},
      {"VVSAL: 33", FIELD(inl.VVSAL(1), 33)},
      {"VVSAR: 34", FIELD(inl.VVSAR(1), 34)},
      {"VVSFQ: 35", FIELD(inl.VVSFQ(1), 35)},
      {"VVSBQL: 36", FIELD(inl.VVSBQL(1), 36)},
      {"VVSBQR: 37", FIELD(inl.VVSBQR(1), 37)},
      {"VVSAQL: 38", FIELD(inl.VVSAQL(1), 38)},
      {"YINLL: 39", FIELD(inl.YINLL(1), 39)},
      {"YINLR: 40", FIELD(inl.YINLR(1), 40)},
      {"JBCR: 0.75", FIELD(inl.JBCR(1), 0.75)},
      // a method code of 0 (or 1) sets the breakwater's PDB to 1.0
      {"KTMETDB: 0", FIELD(scfg.PDB(1), 1.0)},
      // a THETAAMP line is placed like the other parameters
      {"THETAAMP: 0.5", FIELD(cell.THETAAMP(31), 0.5)},
  };
  for (const Case& c : cases) {
    fresh();
    // Companions of inlets and seawalls need their leading line first.
    ASSERT_EQ(run(plus({"IINLS: 5", "ISWBEG: 3", c.line})), 1) << c.line << con;
    expectFields(*m, {c.field});
  }
}

TEST_F(CfginTest, SeawallsFillsBypassingAndBudget) {
  // A second ISWEND after the same ISWBEG replaces the first (35, then 36). BPDATS counts two
  // events. The expected values show QQDATS, IQQE and QBP landing in element 1 of the bypass
  // arrays rather than following the latest BPDATS. IKLEMV1/V2 and IKLEMQ1/Q2 lines make pairs.
  ASSERT_EQ(run(plus({"ISWBEG: 10", "ISWEND: 20", "ISWBEG: 30", "ISWEND: 35", "ISWEND: 36", "SWY1: 5",
                      "BFDATS: 20000105", "BFDATE: 20000110", "IBFS: 3", "IBFE: 6", "YADD: 2.5", "BPDATS: 5",
                      "BPDATS: 8", "QBP: 150", "QQDATS: 2", "IQQE: 9", "IKLEMV1: 5", "IKLEMV2: 9", "IKLEMV1: 10",
                      "IKLEMV2: 14", "IKLEMQ1: 4", "IKLEMQ2: 7"})),
            1)
      << con;
  expectFields(*m, {
      FIELD(scfg.NSW, 2),
      FIELD(scfg.ISWBEG(1), 10),
      FIELD(scfg.ISWEND(1), 20),
      FIELD(scfg.ISWBEG(2), 30),
      FIELD(scfg.ISWEND(2), 36),
      FIELD(scfg.SWY1(1), 5.0),
      FIELD(ev.NBF, 1),
      FIELD(ev.IBFE(1), 6),
      FIELD(ev.YADD(1), 2.5),
      FIELD(ev.NBP, 2),
      FIELD(ev.BPDATS(1), 2),
      FIELD(ev.BPDATS(2), 8),
      FIELD(ev.IBPE(1), 9),
      FIELD(ev.QBP(1), 150.0),
      FIELD(klem.NVKLEM, 2),
      FIELD(klem.IKLEMV1(2), 10),
      FIELD(klem.IKLEMV2(2), 14),
      FIELD(klem.NQKLEM, 1),
      FIELD(klem.IKLEMQ2(1), 7),
  });
}

TEST_F(CfginTest, InletsAndDredging) {
  // Two inlets. The first has a quoted name, zero volumes and one dredging event; the second has
  // only an IMOR and an IDREDS line.
  Lines l = plus({"IINLS: 5", "IINLE: 7", "INLNAME: \"Old Pass\"", "VVSE: 100", "VVSEQ: 0", "JBCL: 0.5", "IMOR: 3",
                  "IDREDS: 20000101", "IDREDE: 20000110", "DRDAY: 10", "DREDV: 2400", "IINLS: 20", "IMOR: 4",
                  "IDREDS: 20000201", "VVSAQR: 0"});
  ASSERT_EQ(run(l), 1) << con;
  // The zero VVSEQ and VVSAQR become 0.00001 with a note. Dredging arrays are indexed by inlet,
  // then event, and NDRINL maps each event to its inlet: 2400 / 10 / 24 times 3 = 30.
  expectFields(*m, {
      FIELD(inl.NINL, 2),
      FIELD(inl.INLETF, 1),
      FIELD(inl.IDREDGE, 1),
      FIELD(inl.INLNAMED(1), 1),
      FIELD(inl.INLNAMED(2), 0),
      FIELD(inl.JBCL(1), 0.5),
      FIELD(inl.VVSEQ(1), 0.00001),
      FIELD(inl.VVSAQR(1), 0.00001),
      FIELD(ev.NDRED, 2),
      FIELD(ev.NDRINL(1), 1),
      FIELD(ev.NDRINL(2), 2),
      FIELD(ev.IMOR(1, 1), 3),
      FIELD(ev.IDREDS(1, 1), 20000101),
      FIELD(ev.IDREDE(1, 1), 20000110),
      FIELD(ev.DREDRATE(1, 1), 30.0),  // 2400 / 10 / 24 x 3
      FIELD(ev.IMOR(2, 2), 4),
      FIELD(ev.IDREDS(2, 2), 20000201),
      FIELD(ev.IDREDS(2, 1), 0),  // event 1 is inlet 1's
      FIELD(ev.IMOR(1, 2), 0),
  });
  EXPECT_EQ(m->inl.INLNAME(1), "Old Pass");
  EXPECT_NE(con.find(noteRec("VVSEQ cannot = 0; resetting to 0.00001")), std::string::npos);
  EXPECT_NE(con.find(noteRec("VVSAQR cannot = 0; resetting to 0.00001")), std::string::npos);
  m->io.close(tv::IUPRT);
  EXPECT_NE(readFile(p("out.prt")).find(noteRec("VVSEQ cannot = 0; resetting to 0.00001")), std::string::npos);
}

TEST_F(CfginTest, DredgingRateUsesTheStepKnownThen) {
  Lines l = {"TORVALE:", "IINLS: 5", "IMOR: 3", "DRDAY: 10", "DREDV: 2400"};
  Lines b = base();
  // DT: 3 now comes after DREDV, so the rate is computed while DT is still 0, giving 0.
  l.insert(l.end(), b.begin() + 1, b.end());  // DT comes after the DREDV line
  ASSERT_EQ(run(l), 1) << con;
  EXPECT_EQ(m->ev.DREDRATE(1, 1), 0.0f);
}

// Lists never written past their capacity; counts go on counting.
TEST_F(CfginTest, CheckedListsCountPastCapacity) {
  Lines l = base();
  // One PRDATE line past MAXOUT. The IXNDG values descend, and two lines go past MAXNDG.
  for (int i = 1; i <= tv::MAXOUT + 1; ++i) l.push_back("PRDATE: " + std::to_string(20000100 + i));
  for (int i = 1; i <= tv::MAXNDG + 2; ++i) {
    l.push_back("IXNDG: " + std::to_string(1000 - i));
    l.push_back("YNDG: " + std::to_string(i));
  }
  for (int i = 1; i <= tv::MAXBP + 1; ++i) l.push_back("BPDATS: " + std::to_string(i));
  // Each breakwater line carries its KTMETDB and PDB companions, and one more set of them is added
  // than MAXDBLIST allows.
  for (int i = 1; i <= tv::MAXDBLIST + 1; ++i) {
    l.push_back("DBI1: " + std::to_string(i));
    l.push_back("KTMETDB: 1");
    l.push_back("PDB: 0.5");
  }
  // The reader still returns 1: these lists keep counting but store nothing beyond their capacity.
  ASSERT_EQ(run(l), 1) << lastLine();
  EXPECT_EQ(m->cfg.NOUT, tv::MAXOUT + 1);
  EXPECT_EQ(m->cfg.PRDATE(tv::MAXOUT), 20000100 + tv::MAXOUT);
  EXPECT_EQ(m->scfg.NNDG, tv::MAXNDG + 2);
  // Only the first MAXNDG lines are stored, and their smallest wall is 1000 - MAXNDG. The sort
  // brings it to slot 1 together with its YNDG, the value MAXNDG.
  EXPECT_EQ(m->scfg.IXNDG(1), 1000 - tv::MAXNDG);  // sorted over the stored entries
  EXPECT_EQ(m->scfg.YNDG(1), static_cast<float>(tv::MAXNDG));
  EXPECT_EQ(m->ev.NBP, tv::MAXBP + 1);
  EXPECT_EQ(m->scfg.NDB, tv::MAXDBLIST + 1);
}

TEST_F(CfginTest, UncheckedListsStopAfterTheReadersChecks) {
  struct Case {
    const char* what;
    Lines lead;  // written once
    std::string line;
    int count;
    int max;
    std::string msg;
  };
  const std::string wave = "WAVEID: 2 10 0 '" + p("wave.dat") + "'";
  // Each line is repeated one past the capacity. For wave stations that is MAXSTA lines plus
  // base's one. max is the number the message line prints.
  std::vector<Case> cases = {
      {"seawalls", {}, "ISWBEG: 4", tv::MAXSW + 1, 4000, " ERROR. TOO MANY SEAWALLS."},
      {"beach fills", {}, "BFDATS: 4", tv::MAXBF + 1, 250, " ERROR. TOO MANY BEACH FILLS."},
      {"inlets", {}, "IINLS: 4", tv::MAXINL + 1, 250, " ERROR. TOO MANY INLETS."},
      {"dredging events", {"IINLS: 4"}, "IMOR: 3", tv::MAXDRED + 1, 25000, " ERROR. TOO MANY DREDGING EVENTS."},
      {"wave stations", {}, wave, tv::MAXSTA, 4001, " ERROR. TOO MANY WAVE STATIONS."},
      {"budget cells", {}, "IKLEMV1: 4", tv::MAXKLEM + 1, 500, " ERROR. TOO MANY KLEM BUDGET CELLS."},
      {"flux arrows", {}, "IKLEMQ1: 4", tv::MAXKLEM + 1, 500, " ERROR. TOO MANY KLEM FLUX ARROWS."},
      {"transmission coefficients", {}, "TRANDB: 0.5", tv::MAXKT + 1, 1000,
       " ERROR. TOO MANY TRANSMISSION COEFFICIENTS."},
  };
  for (const Case& c : cases) {
    fresh();
    Lines l = plus(c.lead);
    for (int i = 0; i < c.count; ++i) {
      l.push_back(c.line);
      // Each ISWBEG gets an ISWEND, so the only fault left is the seawall count.
      if (c.line == "ISWBEG: 4") l.push_back("ISWEND: 8");  // the companion of the latest one
    }
    EXPECT_EQ(run(l), -1) << c.what;
    // The message line, then the maximum as a list-formatted line, then the ERROR line of the same
    // message.
    std::string want = " " + c.msg + "\n" + tv::listFormat({" MAXIMUM NUMBER IS ", c.max}) + errLine(c.msg) + "\n";
    ASSERT_GE(con.size(), want.size()) << c.what;
    EXPECT_EQ(con.substr(con.size() - want.size()), want) << c.what;
  }
  // The reader's own checks come after the others of the file.
  fresh();
  Lines l = plus({"DT: 0"});
  // One fill past MAXBF, alongside DT: 0. The DT stop must be the one that wins.
  for (int i = 0; i <= tv::MAXBF; ++i) l.push_back("BFDATS: 4");
  EXPECT_EQ(run(l), -1);
  EXPECT_EQ(lastLine(), errLine("DT must be > 0."));
}

TEST_F(CfginTest, TideStationCapacity) {
  touch({"tide.dat"});
  Lines l = base();
  // MAXSTA + 1 TIDEFILE lines, one more than the stations allow.
  for (int i = 0; i <= tv::MAXSTA; ++i) l.push_back("TIDEFILE: 3 10 '" + p("tide.dat") + "'");
  EXPECT_EQ(run(l), -1);
  EXPECT_EQ(lastLine(), errLine(" ERROR. TOO MANY TIDAL CURRENT STATIONS."));
  // The count includes the station that did not fit.
  EXPECT_EQ(m->tc.NTIDE, tv::MAXSTA + 1);
}

TEST(CfginKeywords, TableHasEveryKeywordOnce) {
  const auto& t = tv::keywordTable();
  // keywordRow must return each row's own index, so no name appears twice. Names stay within 15
  // characters, one less than the 16-column field warned about in KeywordSlipsWarn. A row with the
  // AT rule must name a lead that is itself a keyword.
  ASSERT_EQ(t.size(), 134u);
  for (std::size_t i = 0; i < t.size(); ++i) {
    EXPECT_EQ(tv::keywordRow(t[i].name), static_cast<int>(i)) << t[i].name;
    EXPECT_LE(std::string(t[i].name).size(), 15u);
    if (t[i].rule == tv::KRule::AT) {
      EXPECT_GE(tv::keywordRow(t[i].lead), 0) << t[i].name;
    }
  }
  EXPECT_EQ(tv::keywordRow("NOSUCHKEY"), -1);
}

TEST(CfginText, JustifyAndCase) {
  std::string s = "   ab c  ";
  // Only the first n characters are justified. Blanks move behind the text inside that span.
  tv::LJUST(s, 9);
  EXPECT_EQ(s, "ab c     ");
  s = "  xy";
  // "  x" becomes "x  ", and the "y" after it stays in place.
  tv::LJUST(s, 3);  // only the first three characters
  EXPECT_EQ(s, "x  y");
  s = "    ";
  tv::LJUST(s, 4);
  EXPECT_EQ(s, "    ");
  s = "  q";
  // A length of 0 leaves the string unchanged.
  tv::LJUST(s, 0);
  EXPECT_EQ(s, "  q");
  s = "aBz:{}09";
  // Only letters change case: ':', '{', '}' and digits stay.
  tv::UPCASE(s, 8);
  EXPECT_EQ(s, "ABZ:{}09");
  tv::LOWCASE(s, 2);
  EXPECT_EQ(s, "abZ:{}09");
  // A negative length changes nothing.
  tv::UPCASE(s, -1);
  EXPECT_EQ(s, "abZ:{}09");
}

TEST(CfginErrstop, LongMessageIsCutToEightyColumns) {
  auto m = std::make_unique<tv::Model>();
  std::string con;
  m->io.captureConsole(&con);
  std::string msg(100, 'x');
  // The letters cycle a to z, so the cut after 73 characters falls at a letter that can be
  // checked.
  for (int i = 0; i < 100; ++i) msg[i] = static_cast<char>('a' + i % 26);
  EXPECT_THROW(tv::ERRSTOP(m->io, msg), tv::RunStop);
  // "ERROR: " plus 73 characters makes the 80-column line, with nothing after it.
  EXPECT_EQ(con, "ERROR: " + msg.substr(0, 73) + "\n");
}
