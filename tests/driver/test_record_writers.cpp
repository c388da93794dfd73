// The records table of docs/architecture.md holds: a structure case (a detached breakwater with
// its transmission computed from a water-level series, a groin, a diffracting groin, a seawall,
// the adaptive step)
// is started and its first steps are run part by part, each record of the model compared before
// and after every part. A part that changes a record whose row does not name it as a writer
// fails. The same steps run through TIMESTEP on a twin model must end with every record equal,
// so that the parts below stay the parts of a step, in their order.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/model.h"
#include "driver/breakpass.h"
#include "driver/diffpass.h"
#include "driver/geometry.h"
#include "driver/groinpass.h"
#include "driver/reports.h"
#include "driver/resultfiles.h"
#include "driver/stability.h"
#include "driver/startup.h"
#include "driver/timeloop.h"
#include "driver/transmission.h"
#include "driver/wavepass.h"
#include "run_fixture.h"

namespace {

using tv::Model;

// One record of the model: its member name, a copy of it, and the test of the copy against the
// model's record.
struct Record {
  std::string name;
  std::function<std::function<bool(const Model&)>(const Model&)> snap;
};

template <auto P>
Record rec(const char* name) {
  return {name, [](const Model& m) {
            auto copy = std::make_shared<std::remove_cvref_t<decltype(m.*P)>>(m.*P);
            return std::function<bool(const Model&)>([copy](const Model& now) { return *copy == now.*P; });
          }};
}

const std::vector<Record>& records() {
  static const std::vector<Record> r = {
      rec<&Model::cfg>("cfg"), rec<&Model::iof>("iof"),   rec<&Model::grid>("grid"), rec<&Model::cell>("cell"),
      rec<&Model::scfg>("scfg"), rec<&Model::bc>("bc"),   rec<&Model::ev>("ev"),     rec<&Model::inl>("inl"),
      rec<&Model::wav>("wav"),   rec<&Model::wl>("wl"),   rec<&Model::tc>("tc"),     rec<&Model::rl>("rl"),
      rec<&Model::klem>("klem"), rec<&Model::sh>("sh"),   rec<&Model::sst>("sst"),   rec<&Model::wp>("wp"),
      rec<&Model::wb>("wb"),     rec<&Model::ds>("ds"),   rec<&Model::dw>("dw"),     rec<&Model::kdw>("kdw"),
      rec<&Model::tr>("tr"),     rec<&Model::ifx>("ifx"), rec<&Model::acc>("acc"),   rec<&Model::pc>("pc"),
      rec<&Model::clk>("clk"),   rec<&Model::crd>("crd"), rec<&Model::lw>("lw")};
  return r;
}

// The records table of the architecture note: for each model member, the routines its row
// names as writers.
std::map<std::string, std::set<std::string>> writersTable() {
  const std::string doc = tvtest::readFile(TORVALE_SOURCE_DIR "/docs/architecture.md");
  std::map<std::string, std::set<std::string>> t;
  const std::size_t at = doc.find("\n## Records\n");
  if (at == std::string::npos) return t;
  std::istringstream in(doc.substr(at));
  std::string line;
  const std::regex member(R"(\(`(\w+)`\))"), name("`(\\w+)`");
  while (std::getline(in, line)) {
    if (line.rfind("| `", 0) != 0) continue;
    // | record (`member`) | holds | written by | read by |
    std::vector<std::string> cells;
    std::stringstream cs(line.substr(1));
    for (std::string c; std::getline(cs, c, '|');) cells.push_back(c);
    if (cells.size() < 3) continue;
    std::set<std::string> writers;
    for (std::sregex_iterator w(cells[2].begin(), cells[2].end(), name), e; w != e; ++w) writers.insert((*w)[1]);
    for (std::sregex_iterator r(cells[0].begin(), cells[0].end(), member), e; r != e; ++r) t[(*r)[1]] = writers;
  }
  return t;
}

// The parts of a step with wave action, in the order of TIMESTEP, WAVEPASS and BRKPASS, each under
// the name the records table uses for it. The case below has waves at every wall on every step,
// transmission computed by a method and groins, so that every part runs.
struct Part {
  const char* name;
  std::function<void(Model&)> run;
};
const std::vector<Part>& stepParts() {
  static const std::vector<Part> p = {
      {"STEPCLOCK", tv::STEPCLOCK},
      {"STEPSCHED", tv::STEPSCHED},
      {"WAVESEL", [](Model& m) { ASSERT_EQ(tv::WAVESEL(m), 1); }},
      {"WORKSHORE", tv::WORKSHORE},
      {"STEPWAVE", [](Model& m) { ASSERT_FALSE(tv::ISCALM(m)); tv::STEPWAVE(m); }},
      {"KTSTEP", tv::KTSTEP},
      {"SHOREGEOM", tv::SHOREGEOM},
      {"UNDIFFBRK", [](Model& m) { ASSERT_EQ(tv::UNDIFFBRK(m), 1); ASSERT_EQ(m.lw.WAVES, 1); }},
      {"BRKSTAT", [](Model& m) { ASSERT_LT(m.clk.ITS, m.rl.NTS); tv::BRKSTAT(m); }},
      {"DIFFPASS", [](Model& m) { ASSERT_EQ(tv::DIFFPASS(m), 1); }},
      {"CGBFCALC", tv::CGBFCALC},
      {"GROINPASS", tv::GROINPASS},
      {"STABCHK", tv::STABCHK},
      {"SHORESTEP", tv::SHORESTEP},
      {"ACCUMQ", tv::ACCUMQ},
      {"stepResults", tv::stepResults},
      {"stepReports", tv::stepReports},
  };
  return p;
}

constexpr int kSteps = 6;

struct RecordWriters : tvtest::RunFolder {
  RecordWriters() : RunFolderOf("writers") {}
  // The case laid out in the folder `sub` and started there on the model: every start-up
  // routine, up to the time loop's entry.
  void start(Model& m, const std::string& sub) {
    namespace fs = std::filesystem;
    fs::create_directories(sub);
    fs::current_path(fs::path(dir) / sub);
    tvtest::RunConfig c("record writers", "20000201", "12.0");
    c.set("NX", "30").set("DX", "50.0");
    c.add("DBI1", "13").add("DBY1", "130.0").add("DBDEP1", "2.0");
    c.add("DBI2", "19").add("DBY2", "130.0").add("DBDEP2", "2.0");
    c.add("KTMETDB", "2").add("HDB", "2.5").add("BDB", "5.0").add("SSDB", "0.5").add("SHSDB", "0.5");
    c.add("WLFILE", "4 wl.dat").add("DTADAPT", "1");
    c.groin(5, 160.0, 0.0).diffGroin(26, 170.0, 2.0, 0.0);
    c.add("ISWBEG", "8").add("ISWEND", "10").add("SWY1", "99.0").add("SWY2", "99.0");
    tvtest::writeFile("wl.dat", "20000101 0000 0.0\n20000101 0600 0.5\n20000101 1200 0.0\n20000101 1800 0.5\n");
    tvtest::writeFile("shore.dat", tvtest::shoreFile(std::vector<double>(30, 100.0)));
    tvtest::writeFile("waves.dat", "2.0 8.0 10.0\n");
    tvtest::writeFile("run.tor", c.text());
    m.io.captureConsole(&console);
    std::string prog = "torvale", arg = "run.tor";
    char* argv[] = {prog.data(), arg.data(), nullptr};
    tv::STARTRUN(2, argv, m);
    tv::LOOPINIT(m);
    fs::current_path(dir);
  }
};

TEST_F(RecordWriters, EachPartOfAStepChangesOnlyTheRecordsItsRowsName) {
  const auto table = writersTable();
  for (const Record& r : records()) EXPECT_TRUE(table.count(r.name)) << "no row of the records table for `" << r.name << "`";

  auto twin = std::make_unique<Model>();
  start(*mp, "parts");
  start(*twin, "whole");
  Model& m = *mp;
  ASSERT_EQ(m.IERR, 0) << console;
  ASSERT_EQ(m.scfg.IKTMET, 1);
  ASSERT_GT(m.scfg.NGRO, 0);
  ASSERT_GT(m.rl.NTS, kSteps);

  std::set<std::pair<std::string, std::string>> seen;
  for (int step = 1; step <= kSteps; ++step) {
    std::filesystem::current_path(std::filesystem::path(dir) / "parts");
    for (const Part& p : stepParts()) {
      std::vector<std::function<bool(const Model&)>> before;
      for (const Record& r : records()) before.push_back(r.snap(m));
      p.run(m);
      ASSERT_FALSE(HasFatalFailure()) << p.name << " on step " << step;
      ASSERT_EQ(m.IERR, 0) << p.name << " on step " << step;
      for (std::size_t k = 0; k < records().size(); ++k) {
        if (before[k](m)) continue;
        const std::string& rn = records()[k].name;
        seen.insert({p.name, rn});
        const auto row = table.find(rn);
        EXPECT_TRUE(row != table.end() && row->second.count(p.name))
            << p.name << " changed the record `" << rn << "` on step " << step
            << ", which the records table of docs/architecture.md does not list as written by it";
      }
    }
    m.clk.IWV = 1;  // as the time loop sets it after every step
    std::filesystem::current_path(std::filesystem::path(dir) / "whole");
    ASSERT_EQ(tv::TIMESTEP(*twin), 1);
    twin->clk.IWV = 1;
    for (const Record& r : records())
      EXPECT_TRUE(r.snap(m)(*twin)) << "the parts and TIMESTEP differ in `" << r.name << "` after step " << step;
  }
  std::filesystem::current_path(dir);
  // The case reaches the writers that matter here: the tip bypass handed to the lee update
  // (QSTEP's scratch), the transmission (KTSTEP into STRUCTST and RPTACC), the adaptive step.
  EXPECT_TRUE(seen.count({"SHORESTEP", "lw"}));
  EXPECT_TRUE(seen.count({"KTSTEP", "sst"}));
  EXPECT_TRUE(seen.count({"KTSTEP", "acc"}));
  EXPECT_TRUE(seen.count({"STABCHK", "lw"}));
}

}  // namespace
