// Set-up refusals of values that have no physical meaning. A negative transport coefficient
// turns the transport against the waves and the scheme swings without bound; a permeability
// outside 0..1 passes more sand than reaches the groin, or takes sand back; an inlet side
// factor outside 0..1 places the virtual shoreline beyond the groin tip or the beach, without
// bound (a factor of 1e38 puts infinities into the initial shoreline); a negative STABMIN
// halves DT down to DTMIN on every step with waves. A breaker index far from 0.78 (78 for
// 0.78), a berm below the water, a negative transmission coefficient or a method number that
// no method has would run to the end on a beach that does not exist, and a date such as
// 20210431 would be taken as 1 May; a grain size outside silt to cobbles is legal but almost
// surely a slip of the unit, and is named on the console.
#include "input/chkvalues.h"

#include <algorithm>
#include <string>

#include "common/capacity.h"
#include "common/stops.h"
#include "input/keywords.h"
#include "input/setupstops.h"

namespace tv {

namespace {

bool inUnit(float v) { return v >= 0.0f && v <= 1.0f; }  // false for a NaN too

// A coefficient per wall, refused below zero with the wall it is first found on.
void checkCoefficient(Model& m, const Arr<float>& k, const char* first, const char* fix) {
  const int top = std::min(m.grid.NX + 1, k.size());
  for (int i = 1; i <= top; ++i) {
    if (k(i) >= 0.0f) continue;
    m.io.list(CONSOLE, {first});
    m.io.list(CONSOLE, {" AT WALL", i});
    m.io.list(CONSOLE, {fix});
    ERRSTOP(m.io, first);
  }
}

// Console lines of a stop on one value, then the line naming the key and the value given, and
// ERRSTOP with the first line.
[[noreturn]] void valueStop(Model& m, std::initializer_list<std::string_view> lines, std::string_view key, float v,
                            std::string_view where = {}, int at = 0) {
  setupNote(m, lines);
  const std::string given = " \"" + std::string(key) + "\" GIVEN:";
  if (where.empty()) m.io.list(CONSOLE, {given, v});
  else m.io.list(CONSOLE, {given, v, where, at});
  ERRSTOP(m.io, *lines.begin());
}

// Profile and wave values: the breaker index, the berm height of every cell, the constant
// transmission coefficients and the transmission methods.
void checkProfileAndStructures(Model& m) {
  const float g = m.cfg.GAMMA;
  if (!(g >= 0.3f && g <= 1.5f))
    valueStop(m, {" ERROR. BREAKER INDEX \"GAMMA\" MUST LIE BETWEEN 0.3 AND 1.5.", " PLEASE CORRECT YOUR .cfg FILE."},
              "GAMMA", g);
  const int top = std::min(m.grid.NX, m.cell.BERMHT.size());
  for (int i = 1; i <= top; ++i)
    if (!(m.cell.BERMHT(i) >= 0.0f))
      valueStop(m, {" ERROR. BERM HEIGHT \"BERMHT\" MUST NOT BE NEGATIVE.",
                    " PLEASE CORRECT YOUR .cfg FILE."},
                "BERMHT", m.cell.BERMHT(i) / m.cfg.UNITF, " AT CELL", i);
  const STRUCTCFG& s = m.scfg;
  const int nkt = std::min(m.crd.OWNCNT[keywordRow("TRANDB")], std::min(MAXKT, s.KTDB.size()));
  for (int k = 1; k <= nkt; ++k)
    if (!(s.KTDB(k) >= 0.0f))
      valueStop(m, {" ERROR. TRANSMISSION COEFFICIENT \"TRANDB\" MUST LIE BETWEEN 0 AND 1.",
                    " PLEASE CORRECT YOUR .cfg FILE."},
                "TRANDB", s.KTDB(k), " LINE", k);
  const int nmet = std::min(m.crd.OWNCNT[keywordRow("KTMETDB")], std::min(MAXDBLIST, s.KTMETDB.size()));
  for (int k = 1; k <= nmet; ++k)
    if (s.KTMETDB(k) < 0 || s.KTMETDB(k) > 2)
      setupStopWith(m, {" ERROR. TRANSMISSION METHOD \"KTMETDB\" MUST BE 0, 1 OR 2.", " PLEASE CORRECT YOUR .cfg FILE."},
                    " \"KTMETDB\" LINE " + std::to_string(k) + " GIVES " + std::to_string(s.KTMETDB(k)));
}

// Every date of the print and event schedules (values from DATE_MIN up; lower ones are step
// numbers) must be a day of its month.
void checkScheduleDays(Model& m) {
  struct Dates {
    const char* key;
    const Arr<int>& v;
    int n;
  };
  const EVENTS& ev = m.ev;
  const Dates lists[] = {
      {"PRDATE", m.cfg.PRDATE, std::min(m.cfg.NOUT, MAXOUT)},
      {"BFDATS", ev.BFDATS, std::min(ev.NBF, MAXBF)},
      {"BFDATE", ev.BFDATE, std::min(ev.NBF, MAXBF)},
      {"BPDATS", ev.BPDATS, std::min(ev.NBP, MAXBP)},
      {"BPDATE", ev.BPDATE, std::min(ev.NBP, MAXBP)},
  };
  for (const Dates& d : lists) {
    for (int k = 1; k <= std::min(d.n, d.v.size()); ++k) {
      if (d.v(k) <= DATE_MIN) continue;
      const std::string why = badDayLine(m, d.key, d.v(k));
      if (!why.empty())
        setupStopWith(m, {" ERROR. A DATE OF THE RUN IS NOT A DAY OF THE CALENDAR.", " PLEASE CORRECT YOUR .cfg FILE."},
                      why);
    }
  }
}

// A grain size outside silt to cobbles, 0.06 to 64 mm: the run goes on, with the likely slip.
void grainSizeNote(Model& m) {
  const float d = m.cfg.D50;
  if (!(d > 0.0f) || (d >= 0.06f && d <= 64.0f)) return;
  m.io.list(CONSOLE, {"WARNING: \"D50\" =", d, " MM: NOT SILT TO COBBLES (0.06-64 MM)"});
  if (d > 64.0f)
    m.io.list(CONSOLE, {"         \"D50\" IS IN MILLIMETRES: A VALUE IN MICROMETRES IS 1000 TIMES TOO LARGE"});
  else
    m.io.list(CONSOLE, {"         \"D50\" IS IN MILLIMETRES: A VALUE IN METRES IS 1000 TIMES TOO SMALL"});
}

}  // namespace

std::string badDayLine(const Model& m, std::string_view key, int date) {
  const int y = date / 10000, mo = (date / 100) % 100, d = date % 100;
  std::string line = " \"" + std::string(key) + "\" " + std::to_string(date) + ": ";
  if (mo < 1 || mo > 12) return line + "MONTH " + std::to_string(mo) + " IS NOT IN MONTHS 1 TO 12";
  int len = static_cast<int>(m.pc.MONDAYS[mo]);
  if (mo == 2 && y % 4 == 0) len += 1;
  if (d >= 0 && d <= len) return {};
  return line + "DAY " + std::to_string(d) + " IS NOT IN DAYS 0 TO " + std::to_string(len) + " OF MONTH " +
         std::to_string(mo);
}

// A companion line beyond the structures of its list has gone to a structure the user did not
// mean (its own first line misspelt and skipped, say): the k-th line of a companion key goes to
// the k-th structure. Stops naming both keys and their counts.
void COMPANIONCHK(Model& m) {
  const auto& t = keywordTable();
  for (std::size_t row = 0; row < t.size(); ++row) {
    const KeyRow& r = t[row];
    if (r.first == nullptr) continue;
    const int lines = m.crd.OWNCNT[row];
    const int firstRow = keywordRow(r.first);
    const KeyRow& f = t[firstRow];
    const int firsts = f.count != nullptr ? f.count(m) : m.crd.OWNCNT[firstRow];
    if (lines <= firsts) continue;
    const std::string msg = " ERROR. MORE \"" + std::string(r.name) + "\" LINES (" + std::to_string(lines) +
                            ") THAN \"" + r.first + "\" LINES (" + std::to_string(firsts) + ").";
    m.io.list(CONSOLE, {msg});
    m.io.list(CONSOLE, {" EACH \"" + std::string(r.name) + "\" LINE GOES TO THE STRUCTURE OF ONE \"" + r.first +
                            "\" LINE, IN THEIR ORDER."});
    m.io.list(CONSOLE, {" PLEASE CORRECT YOUR .cfg FILE (A MISSPELT KEYWORD IS SKIPPED)."});
    ERRSTOP(m.io, msg);
  }
}

void CHKVALUES(Model& m) {
  checkCoefficient(m, m.cell.K1, " ERROR. TRANSPORT COEFFICIENT \"K1\" IS BELOW ZERO.",
                   " PLEASE CORRECT \"K1\" IN YOUR .cfg FILE.");
  checkCoefficient(m, m.cell.K2, " ERROR. TRANSPORT COEFFICIENT \"K2\" IS BELOW ZERO.",
                   " PLEASE CORRECT \"K2\" IN YOUR .cfg FILE.");

  // Groins in wall order, each named by the number of its line.
  const STRUCTCFG& s = m.scfg;
  for (int k = 1; k <= std::min(s.NNDG, MAXNDG); ++k)
    if (!inUnit(s.PNDG(k)))
      setupStopFor(m, {" ERROR. GROIN PERMEABILITY \"PNDG\" MUST LIE BETWEEN 0 AND 1.",
                       " PLEASE CORRECT YOUR .cfg FILE."}, " NON-DIFFRACTING GROIN NUMBER ", m.crd.INDNDG(k));
  for (int k = 1; k <= std::min(s.NDG, MAXDG); ++k)
    if (!inUnit(s.PDG(k)))
      setupStopFor(m, {" ERROR. GROIN PERMEABILITY \"PDG\" MUST LIE BETWEEN 0 AND 1.",
                       " PLEASE CORRECT YOUR .cfg FILE."}, " DIFFRACTING GROIN NUMBER ", m.crd.INDDG(k));

  const INLETS& in = m.inl;
  for (int j = 1; j <= std::min(in.NINL, MAXINL); ++j) {
    if (!inUnit(in.JBCL(j)))
      setupStopFor(m, {" ERROR. INLET SIDE FACTOR \"JBCL\" MUST LIE BETWEEN 0 AND 1.",
                       " PLEASE CORRECT YOUR .cfg FILE."}, " INLET NUMBER ", j);
    if (!inUnit(in.JBCR(j)))
      setupStopFor(m, {" ERROR. INLET SIDE FACTOR \"JBCR\" MUST LIE BETWEEN 0 AND 1.",
                       " PLEASE CORRECT YOUR .cfg FILE."}, " INLET NUMBER ", j);
  }

  if (!(m.cfg.STABMIN >= 0.0f))
    setupStop(m, {" ERROR. STABILITY LIMIT \"STABMIN\" IS BELOW ZERO.", " PLEASE CORRECT YOUR .cfg FILE."});
  checkProfileAndStructures(m);
  checkScheduleDays(m);
  grainSizeNote(m);
}

}  // namespace tv
