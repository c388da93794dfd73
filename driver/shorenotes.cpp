// Console warnings of set-ups that run but are almost surely slips. A groin whose tip lies
// landward of the shoreline holds no sand and casts no shadow, and a breakwater behind the
// shoreline has no lee: both run in silence to the end, usually over a tip position measured
// from the shoreline rather than from the baseline. A shoreline behind the baseline, or one that
// jumps between two cells by several cell lengths, is far outside what the one-line scheme
// describes; each is named once per run, at the first save step that shows it.
#include "driver/shorenotes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tv {

namespace {

// True when y lies landward of (or on) the shoreline on every cell beside wall w.
bool landwardAtWall(const Model& m, int w, float y) {
  const int n = m.grid.NX;
  bool any = false, landward = true;
  for (int i : {w - 1, w}) {
    if (i < 1 || i > n) continue;
    any = true;
    landward = landward && static_cast<double>(y) <= m.sh.Y(i);
  }
  return any && landward;
}

void tipNote(Model& m, const std::string& what, const char* key, int line, int wall) {
  m.io.list(CONSOLE, {"WARNING: " + what + " NUMBER " + std::to_string(line) + " (\"" + key + "\" " +
                          std::to_string(wall) + ") LIES LANDWARD OF THE SHORELINE"});
  m.io.list(CONSOLE, {"         AND HAS NO EFFECT; TIP POSITIONS ARE MEASURED FROM THE BASELINE"});
}

// True when a groin stands on wall w.
bool groinOnWall(const Model& m, int w) {
  const STRUCTCFG& s = m.scfg;
  for (int k = 1; k <= std::min(s.NGRO, s.IXG.size()); ++k)
    if (s.IXG(k) == w) return true;
  return false;
}

}  // namespace

void STRUCTNOTE(Model& m) {
  const STRUCTCFG& s = m.scfg;
  const int nx = m.grid.NX;
  for (int k = 1; k <= std::min(s.NNDG, s.IXNDG.size()); ++k)
    if (s.IXNDG(k) >= 1 && s.IXNDG(k) <= nx + 1 && landwardAtWall(m, s.IXNDG(k), s.YNDG(k)))
      tipNote(m, "NON-DIFFRACTING GROIN", "IXNDG", m.crd.INDNDG(k), s.IXNDG(k));
  for (int k = 1; k <= std::min(s.NDG, s.IXDG.size()); ++k)
    if (s.IXDG(k) >= 1 && s.IXDG(k) <= nx + 1 && landwardAtWall(m, s.IXDG(k), s.YDG(k)))
      tipNote(m, "DIFFRACTING GROIN", "IXDG", m.crd.INDDG(k), s.IXDG(k));
  const float unitf = m.cfg.UNITF;
  for (int k = 1; k <= std::min(s.NDB, s.DBI1.size()); ++k) {
    const int w1 = s.DBI1(k), w2 = s.DBI2(k);
    if (w1 < 1 || w1 > nx + 1 || w2 < 1 || w2 > nx + 1) continue;
    if (landwardAtWall(m, w1, s.DBY1(k) * unitf) && landwardAtWall(m, w2, s.DBY2(k) * unitf))
      tipNote(m, "DETACHED BREAKWATER", "DBI1", k, w1);
  }
}

void SHORENOTE(Model& m) {
  LOOPWK& w = m.lw;
  if (w.BEHINDNOTED && w.JUMPNOTED) return;
  const int n = m.grid.NX;
  const Arr<double>& y = m.sh.Y;
  const float unitf = m.cfg.UNITF;
  std::string unit = " ";
  unit += trimRight(m.cfg.TORUNITS);
  for (int i = 1; i <= n && !w.BEHINDNOTED; ++i) {
    if (!(y(i) < 0.0)) continue;
    w.BEHINDNOTED = true;
    m.io.list(CONSOLE, {"WARNING: ON " + std::to_string(m.clk.INXDATE) + " THE SHORELINE OF CELL " + std::to_string(i) +
                            " LIES BEHIND THE BASELINE:"});
    m.io.list(CONSOLE, {"         Y =", static_cast<float>(y(i) / unitf), unit});
  }
  for (int i = 1; i < n && !w.JUMPNOTED; ++i) {
    const double jump = std::fabs(y(i + 1) - y(i));
    const double cells = 0.5 * (static_cast<double>(m.grid.DX(i)) + static_cast<double>(m.grid.DX(i + 1)));
    if (!(jump > 3.0 * cells) || groinOnWall(m, i + 1)) continue;
    w.JUMPNOTED = true;
    m.io.list(CONSOLE, {"WARNING: ON " + std::to_string(m.clk.INXDATE) + " THE SHORELINE JUMPS BETWEEN CELLS " +
                            std::to_string(i) + " AND " + std::to_string(i + 1) + " BY"});
    m.io.list(CONSOLE, {"        ", static_cast<float>(jump / unitf), unit, ", OVER THREE CELL LENGTHS"});
  }
}

}  // namespace tv
