// Set-up refusals of settings outside their range. Each of them passed in silence before and
// gave a run that looked right: an IMOR of 0 or 7 dredges no reservoir, a dredging date of
// month 13 or an end before the start never dredges, an IREG of 4001 uses no second file, an
// ISMOOTH of 0 or below gives an unsmoothed contour and one far beyond the grid a contour near
// zero; and an INLNAME with a folder writes its inlet file outside the print-out's folder.
#include "input/chkranges.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/capacity.h"
#include "input/setupstops.h"

namespace tv {

namespace {

// " <what> NUMBER k: "KEY" value IS NOT IN lo TO hi", or without the structure when what is
// empty.
std::string rangeLine(std::string_view what, int k, std::string_view key, int v, std::string_view range) {
  std::string line = " ";
  if (!what.empty()) line.append(what).append(" NUMBER ").append(std::to_string(k)).append(": ");
  line.append("\"").append(key).append("\" ").append(std::to_string(v)).append(" IS NOT IN ");
  return line.append(range);
}

std::string span(int lo, int hi) { return std::to_string(lo) + " TO " + std::to_string(hi); }

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A date yyyymmdd with a month 1 to 12 and a day 1 to 31.
bool isDate(int date) {
  if (date < 0) return false;
  const int month = date / 100 % 100, day = date % 100;
  return inRange(month, 1, 12) && inRange(day, 1, 31);
}

constexpr const char* kFix = " PLEASE CORRECT YOUR .cfg FILE.";
constexpr const char* kDateRange = "DATES YYYYMMDD (MONTH 1 TO 12, DAY 1 TO 31)";

void contourSettings(Model& m) {
  const RUNCFG& c = m.cfg;
  if (!inRange(c.IREG, 0, 3))
    setupStopWith(m, {" ERROR. \"IREG\" MUST BE 0, 1, 2 OR 3.", kFix}, rangeLine("", 0, "IREG", c.IREG, span(0, 3)));
  if (!inRange(c.ISMOOTH, 1, MAXCELL))
    setupStopWith(m, {" ERROR. SMOOTHING WINDOW \"ISMOOTH\" OUT OF RANGE.", kFix},
                  rangeLine("", 0, "ISMOOTH", c.ISMOOTH, span(1, MAXCELL)));
}

void dredgingEvents(Model& m) {
  const EVENTS& ev = m.ev;
  for (int j = 1; j <= std::min(ev.NDRED, MAXDRED); ++j) {
    if (!inRange(ev.IMORE(j), 1, 6))
      setupStopWith(m, {" ERROR. DREDGED RESERVOIR \"IMOR\" MUST BE 1 TO 6.", kFix},
                    rangeLine("DREDGING EVENT", j, "IMOR", ev.IMORE(j), span(1, 6)));
    const int s = ev.IDREDSE(j), e = ev.IDREDEE(j);
    if (s == 0) continue;  // no start date: the event never dredges
    if (!isDate(s))
      setupStopWith(m, {" ERROR. DREDGING START DATE \"IDREDS\" IS NO DATE.", kFix},
                    rangeLine("DREDGING EVENT", j, "IDREDS", s, kDateRange));
    if (!isDate(e))
      setupStopWith(m, {" ERROR. DREDGING END DATE \"IDREDE\" IS NO DATE.", kFix},
                    rangeLine("DREDGING EVENT", j, "IDREDE", e, kDateRange));
    if (e < s)
      setupStopWith(m, {" ERROR. DREDGING END DATE \"IDREDE\" BEFORE ITS START DATE.", kFix},
                    rangeLine("DREDGING EVENT", j, "IDREDE", e, "DATES FROM \"IDREDS\" " + std::to_string(s) + " ON"));
  }
}

void inletNames(Model& m) {
  const INLETS& in = m.inl;
  for (int j = 1; j <= std::min(in.NINL, MAXINL); ++j) {
    if (in.INLNAMED(j) != 1) continue;
    const std::string name = trimRight(in.INLNAME(j));
    if (name.find('/') == std::string::npos) continue;
    setupStopWith(m, {" ERROR. INLET NAME \"INLNAME\" HOLDS A FOLDER.",
                      " INLET FILES GO IN THE PRINT-OUT'S FOLDER: GIVE A PLAIN NAME IN YOUR .cfg FILE."},
                  " INLET NUMBER " + std::to_string(j) + ": \"INLNAME\" " + name);
  }
}

}  // namespace

void CHKRANGES(Model& m) {
  contourSettings(m);
  dredgingEvents(m);
  inletNames(m);
}

}  // namespace tv
