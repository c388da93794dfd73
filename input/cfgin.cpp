// CFGIN, the configuration reader. Sets the unit numbers and the defaults, reads the keyword
// file line by line (keyword before the first colon, value after it), stores each value as the
// keyword table says, opens the files that the lines name, and after the last line sorts the
// groin lists, checks the required keys, expands the alongshore parameters onto the grid
// points, decodes the unit keys, checks the run dates and steps and the list capacities.
#include "input/cfgin.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <filesystem>
#include <type_traits>
#include <vector>

#include "common/infile.h"
#include "common/outlocks.h"
#include "input/keywords.h"
#include "input/openfail.h"
#include "input/textcase.h"

namespace tv {

namespace {

// "Invalid config data: " and the start of the line: the stop of every unreadable value.
[[noreturn]] void invalidLine(Model& m) {
  CFGRD& w = m.crd;
  w.ERRMSG = padTo("Invalid config data: " + padTo(w.CFGLINE, 255).substr(0, 52), 73);
  ERRSTOP(m.io, w.ERRMSG);
}

// The console line before the stop of a companion line that has no element to go to yet.
void needsBefore(Model& m, std::string_view key, std::string_view lead, std::string_view where = "BEFORE IT") {
  const bool an = std::string_view("AEIOU").find(lead[0]) != std::string_view::npos;
  std::string line = "\"";
  line.append(key).append("\" NEEDS ").append(an ? "AN" : "A").append(" \"").append(lead).append("\" LINE ");
  m.io.list(CONSOLE, {line.append(where)});
}

// A stop whose message goes through the 73-character message buffer.
[[noreturn]] void stopWith(Model& m, std::string_view msg) {
  m.crd.ERRMSG = padTo(msg, 73);
  ERRSTOP(m.io, m.crd.ERRMSG);
}

// A note that does not stop the run: one record on the console and one in the print-out.
void note(Model& m, std::string_view text) {
  m.crd.ERRMSG = padTo(text, 73);
  m.io.list(CONSOLE, {m.crd.ERRMSG});
  m.io.list(IUPRT, {m.crd.ERRMSG});
}

// The console warning of a line whose keyword field is one word (letters, digits, underscores,
// trailing blanks aside) that is no keyword. Fields holding blanks or other characters are
// remarks and pass in silence here; a keyword followed by so many blanks that its field is
// longer than 15 characters is warned about by formSlip.
void unknownKeyword(Model& m, int lineNo, const std::string& field) {
  const std::string word = trimRight(field);
  if (word.empty()) return;
  std::string upper = word;
  for (char& c : upper) {
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return;
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  if (keywordRow(upper) >= 0) return;  // a keyword in a field over 15 characters: matches nothing
  std::string n = listItem(lineNo);
  n.erase(0, n.find_first_not_of(' '));
  m.io.list(CONSOLE, {"WARNING: line " + n + ": " + word + " is not a keyword; line skipped"});
}

// The console warning of a line whose first word, after any blanks or tabs, is a keyword but
// which the reader skips for its form: blanks or tabs before the keyword, "=" in place of the
// colon, no colon at all, or other text between the keyword and its colon. The first word is
// a run of letters, digits and underscores ended by a blank, a tab, "=", ":" or the line's end;
// lines that begin any other way are remarks and pass in silence.
void formSlip(Model& m, int lineNo, const std::string& line) {
  const std::size_t b = line.find_first_not_of(" \t");
  if (b == std::string::npos) return;
  std::size_t e = b;
  while (e < line.size() && (std::isalnum(static_cast<unsigned char>(line[e])) || line[e] == '_')) ++e;
  if (e == b || (e < line.size() && std::string_view(" \t=:").find(line[e]) == std::string_view::npos)) return;
  const std::string word = line.substr(b, e - b);
  std::string upper = word;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (keywordRow(upper) < 0) return;
  const std::size_t next = line.find_first_not_of(" \t", e);
  const char after = next == std::string::npos ? '\0' : line[next];
  const char* cause = "has other text before its colon";
  if (b > 0) cause = "has blanks or tabs before it";
  else if (after == '=') cause = "has = in place of a colon";
  else if (line.find(':') == std::string::npos) cause = "has no colon after it";
  else if (after == ':') cause = "has too many blanks before its colon";
  std::string n = listItem(lineNo);
  n.erase(0, n.find_first_not_of(' '));
  m.io.list(CONSOLE, {"WARNING: line " + n + ": keyword " + word + " " + cause + "; line skipped"});
}

// Quote rule of file and inlet names: an opening double quote is dropped and the first double
// quote after it becomes a blank; the name is kept up to its last non-blank character.
std::string quoteRule(std::string name) {
  name = padTo(name, 255);
  if (name[0] == '"') {
    name = name.substr(1) + " ";
    std::size_t q = name.find('"');
    if (q != std::string::npos) name[q] = ' ';
  }
  return trimRight(name);
}

// An input named after the print-out that is the print-out's file stops at once, with the
// print-out forgotten: held until the outputs are checked, it would otherwise be written over
// the input by any later stop of the set-up.
void printIsNot(Model& m, std::string_view key, const std::string& name) {
  if (!m.io.isOpen(IUPRT) || !Files::sameFile(m.io.name(IUPRT), name)) return;
  m.io.drop(IUPRT);
  openFailNote(m, key, name, "is also the print-out file (\"PRFILE\")");
  ERRSTOP(m.io, "Cannot not open prtfil file");
}

// Opens an input file on its key; a failure stops with the file's message, after the line
// naming the keyword, the file and the cause. A free-record line passes the cause of a name
// cut at a slash (see slashCause).
void openInput(Model& m, std::string_view kw, int key, const std::string& name, const char* fail,
               const std::string& cut = "") {
  if (name.empty() || !m.io.openIn(key, name)) {
    std::string why = name.empty() ? std::string() : InFile::openFailure(name);
    if (!cut.empty()) why.append(why.empty() ? "" : "; ").append(cut);
    openFailNote(m, kw, name, why);
    ERRSTOP(m.io, fail);
  }
  m.crd.INPUTS.push_back(name);
  printIsNot(m, kw, name);
}

// True when the file is the configuration file or one of the inputs named so far.
bool isInput(const Model& m, const std::string& name) {
  bool clash = Files::sameFile(name, m.iof.CFGFILE) || Files::sameFile(name, m.iof.DXFILE);
  for (const std::string& in : m.crd.INPUTS) clash = clash || Files::sameFile(name, in);
  return clash;
}

// The print-out file: never the configuration file or an input. It is held, not opened, until
// every output of the run is known to be safe to write (see driver/outcheck.h); what the set-up
// writes to it meanwhile is kept.
void openPrint(Model& m, const std::string& name, const char* fail) {
  // A link is refused by the checks of the outputs, after those of the clashes between them.
  if (name.empty() || isInput(m, name) || (!isLink(name) && !m.io.writable(name))) {
    std::string why = "is an input file of the run";
    if (Files::sameFile(name, m.iof.CFGFILE)) why = "is the configuration file";
    else if (!isInput(m, name)) why = writeFailure(name);
    openFailNote(m, "PRFILE", name, why);
    ERRSTOP(m.io, fail);
  }
  m.io.hold(IUPRT, name);
  // The result files sit beside the print-out: their base is its name up to and including the
  // last full stop of the file name (run.out gives run.slo, run_K0.10.out run_K0.10.slo), or the
  // whole name and a full stop when the file name has none (run gives run.slo), so that print-out
  // names that differ before their last full stop never share result files.
  const std::size_t slash = name.rfind('/');
  const std::size_t from = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot >= from) m.iof.OUTBASE = name.substr(0, dot + 1);
  else m.iof.OUTBASE = name + ".";
}

// Current count of the key `lead` (its record count, or its own count).
int leadCount(Model& m, const char* lead) {
  int row = keywordRow(lead);
  const KeyRow& r = keywordTable()[row];
  if (r.rule == KRule::OWN) return m.crd.OWNCNT[row];
  return r.count(m);
}

// Reads one value of the row's form into x; an unreadable value stops the run.
template <class T>
void readValue(Model& m, const KeyRow& r, T& x) {
  const std::string& v = m.crd.CFGVAL;
  RdStat st = RdStat::OK;
  bool null = false;  // a null first item (",", "/", "1*", an open quote) reads no value
  if constexpr (std::is_same_v<T, bool>) {
    st = readL7(v, x);
  } else if constexpr (std::is_same_v<T, int>) {
    st = r.form == KForm::I8 ? readI8(v, x) : readText(v, {Target(x)}, &null);
  } else {
    st = readText(v, {Target(x)}, &null);
  }
  if (st == RdStat::BAD || null || (st == RdStat::END && r.form != KForm::FREE)) invalidLine(m);
}

// Value of a number for the row's post action.
template <class T>
double asDouble(const T& x) {
  if constexpr (std::is_arithmetic_v<T>) return static_cast<double>(x);
  else return 0.0;
}

// Stores one value read in the row's form at element k (0 for a single variable).
template <class T>
void takeValue(Model& m, const KeyRow& r, T& x, double& v) {
  if constexpr (std::is_same_v<T, std::string>) {
    x = fieldA(m.crd.CFGVAL, r.textLen);
    if (r.quote) x = quoteRule(x);
  } else {
    readValue(m, r, x);
    if constexpr (std::is_same_v<T, float>) {
      if (r.zeroNote && x == 0.0f) {
        note(m, r.zeroNote);
        x = 0.00001f;
      }
    }
    v = asDouble(x);
  }
}

// One line of a keyword handled by its table row.
void applyRow(Model& m, int row) {
  const KeyRow& r = keywordTable()[row];
  CFGRD& w = m.crd;
  if (r.rule == KRule::HANDLER) {
    r.handler(m, r);
    return;
  }
  if (r.form == KForm::NONE) return;
  if (r.rule == KRule::DISCARD) {
    if (r.form == KForm::I8) {
      int x = 0;
      readValue(m, r, x);
    } else {
      float x = 0.0f;
      readValue(m, r, x);
    }
    return;
  }
  if (r.rule == KRule::LIST) {
    RdStat st = RdStat::OK;
    bool null = false;
    int nread = 0;
    if (auto* a = std::get_if<ArrF>(&r.target)) st = readTextList(w.CFGVAL, (*a)(m).data(), r.cap, &nread, &null);
    else if (auto* b = std::get_if<ArrI>(&r.target))
      st = readTextList(w.CFGVAL, (*b)(m).data(), r.cap, &nread, &null);
    if (st == RdStat::BAD || null) invalidLine(m);
    if (r.post) r.post(m, nread, 0.0);  // a list line: the number of values it held
    return;
  }

  // The element the line goes to.
  int k = 0;
  switch (r.rule) {
    case KRule::FIRST: k = 1; break;
    case KRule::APPEND: k = r.count(m) + 1; break;
    case KRule::APPEND_PRE: k = ++r.count(m); break;
    case KRule::OWN: k = ++w.OWNCNT[row]; break;
    case KRule::AT:
      k = leadCount(m, r.lead);
      if (k < 1) {  // no line of the leading key yet: no element to go to
        needsBefore(m, r.name, r.lead);
        invalidLine(m);
      }
      break;
    default: k = 0; break;
  }

  double v = 0.0;
  std::string name;
  std::visit(
      [&](auto ref) {
        using R = decltype(ref);
        if constexpr (std::is_same_v<R, std::monostate>) {
        } else if constexpr (std::is_same_v<R, RefI> || std::is_same_v<R, RefF> || std::is_same_v<R, RefD> ||
                             std::is_same_v<R, RefB> || std::is_same_v<R, RefS>) {
          auto x = ref(m);
          takeValue(m, r, x, v);
          ref(m) = x;
          if constexpr (std::is_same_v<R, RefS>) name = trimRight(x);
        } else {
          auto& a = ref(m);
          bool inside = k >= 1 && k <= r.cap;
          using T = std::remove_reference_t<decltype(a(1))>;
          T x = inside ? a(k) : T{};
          takeValue(m, r, x, v);
          if (inside) a(k) = x;
        }
      },
      r.target);
  if (r.rule == KRule::APPEND) r.count(m) = k;

  switch (r.open) {
    case KOpen::NOTE:
      m.io.list(CONSOLE, {r.con, name});
      printIsNot(m, r.name, name);
      break;
    case KOpen::IN:
      m.io.list(CONSOLE, {r.con, name});
      openInput(m, r.name, r.unit, name, r.fail);
      break;
    case KOpen::PRINT: openPrint(m, name, r.fail); break;
    default: break;
  }
  if (r.post) r.post(m, k, v);
}

// Start values of the reader's targets.
void setDefaults(Model& m) {
  m.crd = CFGRD{};
  IOFILES& f = m.iof;
  f.IUWAVE1 = 100;
  f.IUWAVE2 = 200;
  f.IUTIDE = 600;
  f.INIFILE.clear();
  f.REGFILE.clear();
  f.WAVEINFILE.clear();
  f.PRFILE.clear();
  f.DXFILE.clear();
  RUNCFG& c = m.cfg;
  c.TITLE = std::string(64, ' ');
  c.IUNITS = 2;
  c.TORUNITS = "(ft)  ";
  c.WAVUNITS = "(m)   ";
  c.WAVUNITF = 0.0f;
  c.SIMDATS = 0;
  c.SIMDATE = 0;
  m.wav.NUMWAVES = 0;
  m.grid.NX = 0;
  m.grid.DX.fill(0.0f);
  m.grid.X0 = 0.0f;
  m.grid.AZIMUTH = 0.0f;
  c.DT = 0.0f;
  c.DTSAVE = 0.0f;
  c.D50 = 0.0f;
  c.GAMMA = 0.78f;
  c.WAVREGANG = 0;
  c.IWAVREGSMOOTH = 0;
  m.cell.BERMHT.fill(0.0f);
  m.cell.DCLOS.fill(0.0f);
  c.KTIDE = 1.0f;
  c.IEXPAND = 0;
  c.NWAVES = 1;
  c.ISMOOTH = 11;
  c.NSUB = 1;
  m.cell.HAMP.fill(1.0f);
  m.cell.THETAAMP.fill(1.0f);
  m.cell.THETADEL.fill(0.0f);
  m.bc.LBCTYPE = 0;
  m.bc.RBCTYPE = 0;
  m.bc.LGROINY = 0.0f;
  m.bc.RGROINY = 0.0f;
  c.PRTOUT = true;
  c.PRWARN = true;
  c.IPRWARN = 1;
  c.NOUT = 0;
  m.scfg.NNDG = 0;
  m.scfg.NDG = 0;
  m.scfg.NDB = 0;
  m.scfg.NSW = 0;
  m.ev.NBF = 0;
  m.ev.NBP = 0;
  m.inl.NINL = 0;
  m.ev.NDRED = 0;
  m.tc.NTIDE = 0;
  m.scfg.IDB1 = 0;
  m.scfg.IKTMET = 0;
  m.inl.INLETF = 0;
  m.inl.IDREDGE = 0;
  m.grid.ISWLO = 0;
  m.grid.ISWHI = 0;
  // The adaptive-step values and the budget pairs.
  c.DTADAPT = 0;
  c.DTMIN = 0.0;
  c.DTMAX = 0.0f;
  c.NSTABOK = 0;
  c.NSTABDTMIN = 0.0f;
  c.STABMIN = 0.5f;
  c.STABMAX = 0.5f;
  m.klem.NVKLEM = 0;
  m.klem.NQKLEM = 0;
  m.klem.IKLEMV1.fill(0);
  m.klem.IKLEMV2.fill(0);
  m.klem.IKLEMQ1.fill(0);
  m.klem.IKLEMQ2.fill(0);
}

// Selection sort of a groin list by wall, carrying the order index; then the companions are
// permuted by that index.
void sortGroins(int n, Arr<int>& wall, Arr<int>& ind, std::initializer_list<Arr<float>*> companions) {
  for (int i = 1; i <= n - 1; ++i) {
    int best = i;
    for (int j = i + 1; j <= n; ++j)
      if (wall(j) < wall(best)) best = j;
    if (best != i) {
      std::swap(wall(i), wall(best));
      std::swap(ind(i), ind(best));
    }
  }
  std::vector<float> old(static_cast<std::size_t>(std::max(n, 0)) + 1);
  for (Arr<float>* c : companions) {
    for (int k = 1; k <= n; ++k) old[k] = (*c)(k);
    for (int k = 1; k <= n; ++k) (*c)(k) = old[ind(k)];
  }
}

// The seven alongshore parameters and their segment lists.
struct AlongParam {
  const char* name;
  Arr<float> CFGRD::*seg;
  Arr<int> CFGRD::*end;
  Arr<int> CFGRD::*beg;
  Arr<float> CELLPAR::*p;
  bool CFGRD::*seen;  // nullptr: the segment values are always placed
  bool degrees;       // values in degrees, placed in radians
  int CFGRD::*given;  // per-wall parameters: the number of values given; nullptr for cells
};
const AlongParam kAlong[] = {
    {"K1", &CFGRD::K1SEG, &CFGRD::IK1END, &CFGRD::IK1BEG, &CELLPAR::K1, nullptr, false, &CFGRD::NK1SEG},
    {"K2", &CFGRD::K2SEG, &CFGRD::IK2END, &CFGRD::IK2BEG, &CELLPAR::K2, nullptr, false, &CFGRD::NK2SEG},
    {"HAMP", &CFGRD::HAMPSEG, &CFGRD::IHAMPEND, &CFGRD::IHAMPBEG, &CELLPAR::HAMP, &CFGRD::HAMPSEEN, false,
     &CFGRD::NHAMPSEG},
    {"THETAAMP", &CFGRD::THETAAMPSEG, &CFGRD::ITHETAAMPEND, &CFGRD::ITHETAAMPBEG, &CELLPAR::THETAAMP,
     &CFGRD::THETAAMPSEEN, false, &CFGRD::NTHETAAMPSEG},
    {"THETADEL", &CFGRD::THETADELSEG, &CFGRD::ITHETADELEND, &CFGRD::ITHETADELBEG, &CELLPAR::THETADEL, nullptr,
     true, &CFGRD::NTHETADELSEG},
    {"BERMHT", &CFGRD::BERMHTSEG, &CFGRD::IBERMHTEND, &CFGRD::IBERMHTBEG, &CELLPAR::BERMHT, nullptr, false, nullptr},
    {"DCLOS", &CFGRD::DCLOSSEG, &CFGRD::IDCLOSEND, &CFGRD::IDCLOSBEG, &CELLPAR::DCLOS, nullptr, false, nullptr},
};

// Expands one parameter from its piecewise-constant segments onto the points 1..NX+1 (never
// beyond the arrays, whatever the end points say). A segment ending at the last cell NX runs on
// to point NX+1, except that a per-wall parameter given a further value places that value on
// the last wall NX+1 alone, so that either end wall can have a segment of its own.
void expand(Model& m, const AlongParam& a) {
  CFGRD& w = m.crd;
  Arr<float>& seg = w.*(a.seg);
  Arr<int>& end = w.*(a.end);
  Arr<int>& beg = w.*(a.beg);
  Arr<float>& p = m.cell.*(a.p);
  const int n = m.grid.NX;
  if (n < 0 || n >= INT_MAX) return;  // N + 1 < 1: nothing to place
  const int top = std::min(n + 1, std::min(p.size(), MAXWALL));
  const int kmax = std::min(n + 1, MAXSEG);
  const bool place = a.seen == nullptr || w.*(a.seen);
  auto fill = [&](int lo, int hi, float s) {
    if (!place) return;
    float val = a.degrees ? s * 0.017453294f : s;  // degrees to radians
    for (int i = std::max(lo, 1); i <= std::min(hi, top); ++i) p(i) = val;
  };
  const int given = a.given ? w.*(a.given) : 0;
  beg(1) = 1;
  for (int k = 1; k <= kmax; ++k) {
    int e = end(k);
    if (e == 0 || (e == n && k >= given)) {
      if (k == 1) note(m, std::string("No I") + a.name + "END specified. " + a.name + " is constant alongshore");
      fill(beg(k), top, seg(k));
      return;
    }
    fill(beg(k), e, seg(k));
    if (k + 1 > kmax) return;
    beg(k + 1) = e == INT_MAX ? INT_MAX : e + 1;
  }
}

enum class UnitKey { FEET, METRES, NEITHER };

// Decodes a unit key in place: left-justified, lower case, "ft" in columns 2-3 or "m" in 2.
UnitKey decodeUnits(std::string& u) {
  u = padTo(u, 6);
  LJUST(u, 6);
  LOWCASE(u, 6);
  if (u.substr(1, 2) == "ft") return UnitKey::FEET;
  if (u[1] == 'm') return UnitKey::METRES;
  return UnitKey::NEITHER;
}

// Capacities that no later check tests: the run stops here when a file gives more.
void checkCapacities(Model& m) {
  struct Cap {
    int n, max;
    const char* msg;
  };
  const Cap caps[] = {
      {m.scfg.NSW, MAXSW, " ERROR. TOO MANY SEAWALLS."},
      {m.ev.NBF, MAXBF, " ERROR. TOO MANY BEACH FILLS."},
      {m.inl.NINL, MAXINL, " ERROR. TOO MANY INLETS."},
      {m.ev.NDRED, MAXDRED, " ERROR. TOO MANY DREDGING EVENTS."},
      {m.crd.NWAVEID, MAXSTA, " ERROR. TOO MANY WAVE STATIONS."},
      {m.tc.NTIDE, MAXSTA, " ERROR. TOO MANY TIDAL CURRENT STATIONS."},
      {m.klem.NVKLEM, MAXKLEM, " ERROR. TOO MANY KLEM BUDGET CELLS."},
      {m.klem.NQKLEM, MAXKLEM, " ERROR. TOO MANY KLEM FLUX ARROWS."},
      {m.crd.OWNCNT[keywordRow("TRANDB")], MAXKT, " ERROR. TOO MANY TRANSMISSION COEFFICIENTS."},
  };
  for (const Cap& c : caps) {
    if (c.n <= c.max) continue;
    m.io.list(CONSOLE, {c.msg});
    m.io.list(CONSOLE, {" MAXIMUM NUMBER IS ", c.max});
    ERRSTOP(m.io, c.msg);
  }
}

}  // namespace

// ---- Handlers of the free-record and dredging rows ----

void cfgWaveId(Model& m, const KeyRow&) {
  CFGRD& w = m.crd;
  int n = w.NWAVEID + 1;
  bool inside = n <= MAXSTA;
  int cell = inside ? m.wav.IWAVCELL(n) : 0;
  float dep = inside ? m.wav.WMDEP(n) : 0.0f;
  int nrec = m.wav.NWREC;
  std::string name = m.iof.WAVEINFILE;
  if (readText(w.CFGVAL, {Target(cell), Target(dep), Target(nrec), txt(name, 255)}) != RdStat::OK)
    m.io.ioFail(IUCFG, "WAVEID line not readable as wall, depth, records, file: " + trimRight(w.CFGVAL));
  w.NWAVEID = n;
  if (inside) {
    m.wav.IWAVCELL(n) = cell;
    m.wav.WMDEP(n) = dep;
  }
  m.wav.NWREC = nrec;
  name = quoteRule(name);
  m.iof.WAVEINFILE = name;
  m.io.list(CONSOLE, {"Opening Wave Input File: ", name});
  int key = 0;
  if (nrec == 0) {
    key = unitWave1(n);
    m.iof.IUWAVE1 = 100 + n;
  } else {
    key = unitWave2(n);
    m.iof.IUWAVE2 = 200 + n;
  }
  openInput(m, "WAVEID", key, name, "Cannot not open wave file", slashCause(m.crd.CFGVAL, name));
}

void cfgWlFile(Model& m, const KeyRow&) {
  CFGRD& w = m.crd;
  int nrec = m.wl.NWLREC;
  std::string name = m.iof.WLFILE;
  if (readText(w.CFGVAL, {Target(nrec), txt(name, 255)}) != RdStat::OK)
    m.io.ioFail(IUCFG, "WLFILE line not readable as records, file: " + trimRight(w.CFGVAL));
  m.wl.NWLREC = nrec;
  name = quoteRule(name);
  m.iof.WLFILE = name;
  m.io.list(CONSOLE, {"Opening Water Level Input File: ", name});
  openInput(m, "WLFILE", IUWL, name, "Cannot not open water level file", slashCause(m.crd.CFGVAL, name));
}

void cfgTideFile(Model& m, const KeyRow&) {
  CFGRD& w = m.crd;
  int n = ++m.tc.NTIDE;
  m.tc.ITIDE = 1;
  bool inside = n >= 1 && n <= MAXSTA;
  int pt = inside ? m.tc.TIDEPT(n) : 0;
  int nrec = m.tc.NTIDREC;
  std::string name = m.iof.TIDEFILE;
  if (readText(w.CFGVAL, {Target(pt), Target(nrec), txt(name, 255)}) != RdStat::OK)
    m.io.ioFail(IUCFG, "TIDEFILE line not readable as wall, records, file: " + trimRight(w.CFGVAL));
  if (inside) m.tc.TIDEPT(n) = pt;
  m.tc.NTIDREC = nrec;
  name = quoteRule(name);
  m.iof.TIDEFILE = name;
  m.io.list(CONSOLE, {"Opening Tidal Current Input File: ", name});
  m.iof.IUTIDE = 600 + n;
  openInput(m, "TIDEFILE", unitTide(n), name, "Cannot not open tidal current file", slashCause(m.crd.CFGVAL, name));
}

void cfgImor(Model& m, const KeyRow& r) {
  int v = 0;
  readValue(m, r, v);
  int k = m.inl.NINL;
  if (k < 1) {  // no inlet to dredge yet
    needsBefore(m, "IMOR", "IINLS");
    invalidLine(m);
  }
  int j = ++m.ev.NDRED;
  m.inl.IDREDGE = 1;
  m.crd.DREDINL = k;
  if (k <= MAXINL) m.ev.NDRINL(k) = j;
  if (k <= MAXINL && j <= MAXDRED) {
    m.ev.DRINL(j) = k;
    m.ev.IMORE(j) = v;
  }
}

void cfgDredge(Model& m, const KeyRow& r) {
  CFGRD& w = m.crd;
  // The event is the latest one, and it must belong to the latest inlet.
  int j = m.ev.NDRED;
  if (j < 1 || w.DREDINL != m.inl.NINL) {
    needsBefore(m, r.name, "IMOR", j < 1 ? "BEFORE IT" : "AFTER THE LATEST \"IINLS\" LINE");
    invalidLine(m);
  }
  bool inside = j <= MAXDRED && m.inl.NINL <= MAXINL;
  if (r.form == KForm::FREE) {  // DREDV
    float v = 0.0f;
    readValue(m, r, v);
    // No duration to spread the volume over.
    if (!w.DRDAYSEEN) needsBefore(m, "DREDV", "DRDAY");
    else if (!(w.DRDAY > 0.0f)) m.io.list(CONSOLE, {"\"DRDAY\" BEFORE \"DREDV\" MUST BE GREATER THAN ZERO"});
    if (!w.DRDAYSEEN || !(w.DRDAY > 0.0f)) invalidLine(m);
    float rate = v / w.DRDAY / 24.0f * m.cfg.DT;  // DREDRATE = DREDV / DRDAY / 24 x DT
    if (!std::isfinite(rate)) {  // a duration so short (or a volume so large) that the rate overflows
      m.io.list(CONSOLE, {"\"DRDAY\" TOO SMALL FOR \"DREDV\": THE DREDGING RATE IS NOT FINITE"});
      invalidLine(m);
    }
    if (inside) m.ev.DREDRATEE(j) = rate;
    return;
  }
  int v = 0;
  readValue(m, r, v);
  if (!inside) return;
  if (std::string_view(r.name) == "IDREDS") m.ev.IDREDSE(j) = v;
  else m.ev.IDREDEE(j) = v;
}

// ---- The reader ----

int CFGIN(Model& m, const std::string& cfgfile) {
  setDefaults(m);
  CFGRD& w = m.crd;
  const std::string cfgName = trimRight(padTo(cfgfile, 255));
  m.iof.CFGFILE = cfgName;
  if (cfgName.empty()) ERRSTOP(m.io, "Specify a config file");
  if (!m.io.openIn(IUCFG, cfgName)) {
    m.io.list(CONSOLE, {"CONFIGURATION FILE " + cfgName + ": " + InFile::openFailure(cfgName)});
    ERRSTOP(m.io, "Cannot not open config file");
  }
  m.io.list(CONSOLE, {"Reading CONFIGFILE: ", cfgName});

  std::string line;
  for (int lineNo = 1;; ++lineNo) {
    RdStat st = m.io.readLine(IUCFG, line);
    if (st == RdStat::END) break;
    if (st != RdStat::OK) ERRSTOP(m.io, "Specify a config file");
    w.CFGLINE = fieldA(line, 255);

    // Keyword: the text before the first colon, at most 15 characters, any case.
    std::size_t colon = w.CFGLINE.find(':');
    std::string field = colon == std::string::npos ? std::string() : w.CFGLINE.substr(0, colon);
    w.CFGKEY = padTo(field.substr(0, std::min<std::size_t>(field.size(), 15)), 15);
    UPCASE(w.CFGKEY, 15);
    std::string key = field.size() <= 15 ? trimRight(w.CFGKEY) : std::string();
    if (key == "TORVALE") w.TORVALESEEN = true;

    // A single word before the colon that names no keyword is a misspelt keyword far more
    // often than a remark: the line is still skipped, with a warning.
    const bool matched = !key.empty() && keywordRow(key) >= 0;
    if (colon != std::string::npos && !matched) unknownKeyword(m, lineNo, field);
    if (!matched) formSlip(m, lineNo, trimRight(w.CFGLINE));

    // Value: everything after the first colon, left-justified; a blank value is skipped.
    w.CFGVAL = padTo(colon == std::string::npos ? w.CFGLINE : w.CFGLINE.substr(colon + 1), 255);
    LJUST(w.CFGVAL, 255);
    if (trimRight(w.CFGVAL).empty()) continue;

    int row = key.empty() ? -1 : keywordRow(key);
    if (row >= 0) applyRow(m, row);
  }

  // The configuration file is done.
  m.io.close(IUCFG);
  // Sorting: the groins in wall order, with their companions.
  sortGroins(std::min(m.scfg.NNDG, MAXNDG), m.scfg.IXNDG, w.INDNDG, {&m.scfg.YNDG, &m.scfg.PNDG});
  sortGroins(std::min(m.scfg.NDG, MAXDG), m.scfg.IXDG, w.INDDG, {&m.scfg.YDG, &m.scfg.DDG, &m.scfg.PDG});
  // Required keys: the program keyword and the two input files.
  if (!w.TORVALESEEN) ERRSTOP(m.io, "Configuration file not targeted for Torvale");
  if (m.iof.INIFILE.empty() || m.iof.INIFILE[0] == ' ')
    stopWith(m, "Initial Shoreline filename omitted in config file");
  // The two messages keep their old names of the keys; the line before names the keyword.
  if (m.iof.WAVEINFILE.empty() || m.iof.WAVEINFILE[0] == ' ') {
    m.io.list(CONSOLE, {"NO WAVE FILE: GIVE EACH WAVE STATION A \"WAVEID\" LINE ENDING IN ITS FILE NAME"});
    stopWith(m, "WAVEINFILE filename omitted in config file");
  }
  // Diffracting groins need their tip depth.
  if (w.IXDGSEEN && w.LASTDDG == 0.0f) {
    m.io.list(CONSOLE, {"Diffracting groin depth file DDG omitted or set to  zero in config file"});
    return 0;
  }
  // Alongshore parameters onto the grid points.
  for (const AlongParam& a : kAlong) expand(m, a);
  // Print-out file and warning mode. Every run needs its print-out, PRTOUT: F too: the result
  // files are named after it, and no output is written under a name of its own.
  if (m.iof.PRFILE.empty() || m.iof.PRFILE[0] == ' ') {
    m.io.list(CONSOLE, {"NO PRINT-OUT FILE: NAME IT ON A \"PRFILE\" LINE"});
    stopWith(m, "PRTFILE filename omitted in config file");
  }
  m.cfg.IPRWARN = m.cfg.PRWARN ? 1 : 0;
  // Unit keys of the lengths and of the wave input.
  switch (decodeUnits(m.cfg.TORUNITS)) {
    case UnitKey::FEET: m.cfg.IUNITS = 2; m.cfg.VOLUNIT = "CY"; break;
    case UnitKey::METRES: m.cfg.IUNITS = 1; m.cfg.VOLUNIT = "M3"; break;
    default: stopWith(m, "TORUNITS must be (ft) or (m)");
  }
  switch (decodeUnits(m.cfg.WAVUNITS)) {
    case UnitKey::FEET: m.cfg.WAVUNITF = 0.3048f; break;
    case UnitKey::METRES: m.cfg.WAVUNITF = 1.0f; break;
    default: stopWith(m, "WAVUNITS must be (ft) or (m)");
  }
  // Run dates and steps.
  if (m.cfg.SIMDATE < m.cfg.SIMDATS) stopWith(m, "SIMDATE must be >= SIMDATS");
  if (!(m.cfg.DT > 0.0f)) {
    m.io.list(CONSOLE, {"\"DT\" GIVEN:", m.cfg.DT, " HOURS"});
    stopWith(m, "DT must be > 0.");
  }
  if (!(m.cfg.DTSAVE > 0.0f)) {
    m.io.list(CONSOLE, {"\"DTSAVE\" GIVEN:", m.cfg.DTSAVE, " HOURS"});
    stopWith(m, "DTSAVE must be > 0.");
  }
  // Lists whose capacity no later check tests.
  checkCapacities(m);
  return 1;
}

}  // namespace tv
