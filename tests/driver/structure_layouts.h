// The table of structure set-ups of the whole-run tests: groins, breakwaters, diffracting
// groins, seawalls beside them, a submerged breakwater with a computed coefficient, on 30 cells
// of 50 m under 1 m (or 2 m) waves for 20 days; shared by the structure runs and the guard of
// the batched diffraction iteration.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace tvtest::structures {

constexpr int kN = 30;          // cells of 50 m; wall w mirrors wall 32 - w, cell i cell 31 - i
constexpr double kDX = 50.0;
constexpr double kShore = 100.0;
inline const char* const kLevels = "20000101 0000 0.0\n20000101 0600 0.0\n";  // still water, a record a step
// 30 cells of 50 m, 6-hour steps for 20 days, a result row a day.
inline RunConfig base(const std::string& title) {
  RunConfig c(title, "20000121", "24.0");
  c.set("NX", std::to_string(kN)).set("DX", "50.0");
  return c;
}

inline RunConfig& breakwater(RunConfig& c, int w1, int w2, double y, double depth) {
  return c.add("DBI1", std::to_string(w1)).add("DBY1", std::to_string(y)).add("DBDEP1", std::to_string(depth))
      .add("DBI2", std::to_string(w2)).add("DBY2", std::to_string(y)).add("DBDEP2", std::to_string(depth));
}

inline RunConfig& seawall(RunConfig& c, int a, int b, double y) {
  return c.add("ISWBEG", std::to_string(a)).add("ISWEND", std::to_string(b))
      .add("SWY1", std::to_string(y)).add("SWY2", std::to_string(y));
}

// Waves of height h and period 8 s: one constant record from `deg` degrees, or 6-hourly dated
// records alternating between +deg and -deg for the 20 days.
inline std::string constantWave(double h, double deg) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f 8.0 %.1f\n", h, deg);
  return buf;
}
inline std::string alternatingWave(double h, double deg) {
  std::string s;
  char buf[64];
  for (int r = 0; r < 80; ++r) {
    std::snprintf(buf, sizeof buf, "200001%02d %02d00 %.2f 8.0 %.1f\n", 1 + r / 4, 6 * (r % 4), h,
                  r % 2 == 0 ? deg : -deg);
    s += buf;
  }
  return s;
}

struct Layout {
  const char* name;
  RunConfig (*config)();
  std::vector<int> tightGroins;  // impermeable groin walls reaching beyond the surf zone
  double waveHeight = 1.0;
  bool mirror = false;           // mirror-symmetric about the grid centre
  // Steps of 6 hours keep the explicit update stable under 1 m waves on 50 m cells; the
  // diffusivity grows as H**2.5, so 2 m waves take steps of 1.5 hours (the program warns
  // "Solution is unstable." at 6 hours, and the shoreline then saw-tooths on its own).
  const char* dt() const { return waveHeight > 1.0 ? "1.5" : "6.0"; }
  int steps() const { return waveHeight > 1.0 ? 320 : 80; }
  std::vector<double> (*shore)() = nullptr;  // the initial shoreline, straight at kShore if none
};

inline RunConfig singleGroin() { return base("single groin").groin(16, 600.0, 0.0); }
inline RunConfig groinField() { return base("groin field").groin(10, 400.0, 0.0).groin(16, 400.0, 0.0).groin(22, 400.0, 0.0); }
inline RunConfig oneBreakwater() {
  RunConfig c = base("breakwater");
  return breakwater(c, 12, 20, 180.0, 3.0).add("TRANDB", "0.3");
}
inline RunConfig diffractingGroin() { return base("diffracting groin").diffGroin(16, 400.0, 3.0, 0.0); }
inline RunConfig seawallBesideLee() {
  RunConfig c = oneBreakwater();
  seawall(c, 5, 11, 99.0);
  return seawall(c, 20, 26, 99.0);
}
inline RunConfig seawallBesideGroin() {
  RunConfig c = diffractingGroin();
  seawall(c, 10, 15, 99.0);
  return seawall(c, 16, 21, 99.0);
}
// Crest 4 m under water: the through-plus-over formula gives a coefficient above 1 under 0.5 m
// waves.
inline RunConfig submergedBreakwater() {
  RunConfig c = base("submerged breakwater");
  breakwater(c, 12, 20, 250.0, 6.0);
  return c.add("KTMETDB", "0").add("HDB", "2.0").add("BDB", "5.0").add("SSDB", "0.5").add("SHSDB", "0.5")
      .add("D50DB", "1.0").add("WLFILE", "2 wl.dat");
}
// A breakwater on the shoreline (its lee on the line from the start) and a diffracting groin
// far to its right: the passes of the compartments left of the breakwater stop at its line.
inline RunConfig attachedBreakwaterFarGroin() {
  RunConfig c = base("attached breakwater, far groin");
  breakwater(c, 6, 12, kShore, 3.0).add("TRANDB", "0.3");
  return c.diffGroin(24, 400.0, 3.0, 0.0);
}
// A breakwater 80 m out under 2 m waves, whose left tip is bypassed, with an impermeable groin
// one cell right of its lee: the rest passing the lee to the right is spread up to the groin.
inline RunConfig breakwaterBesideGroin() {
  RunConfig c = base("breakwater beside a groin");
  breakwater(c, 8, 14, 180.0, 3.0).add("TRANDB", "0.3");
  return c.groin(15, 600.0, 0.0);
}

inline const Layout kLayouts[] = {
    {"SingleGroin", singleGroin, {16}, 1.0, true},
    {"GroinField", groinField, {10, 16, 22}, 1.0, true},
    {"Breakwater", oneBreakwater, {}, 1.0, true},
    {"DiffractingGroin", diffractingGroin, {}, 1.0, true},
    {"SeawallBesideLee", seawallBesideLee, {}, 1.0, true},
    {"SeawallBesideDiffractingGroin", seawallBesideGroin, {}, 1.0, true},
    // Under 2 m waves the transport beside the seawalls is large enough to dig out a cell
    // beside a seawall, a lee's tip wall or the groin's wall if any of them mishandled it.
    {"SeawallBesideLeeHighWaves", seawallBesideLee, {}, 2.0, false},
    {"SeawallBesideDiffractingGroinHighWaves", seawallBesideGroin, {}, 2.0, false},
    {"SubmergedBreakwaterMethod0", submergedBreakwater, {}, 0.5, false},  // levels need steps of 6 h or less
    {"AttachedBreakwaterFarGroin", attachedBreakwaterFarGroin, {}, 1.0, false},
    {"BreakwaterBesideGroin", breakwaterBesideGroin, {15}, 2.0, false},
};

}  // namespace tvtest::structures
