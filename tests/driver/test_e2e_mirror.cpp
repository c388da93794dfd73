// Whole runs and their mirror images: the same coast numbered from the other end (cells
// reversed, wave directions negated, every structure on the mirrored walls and cells) must give
// the mirrored result rows to the last printed digit, over every set-up of structures, a beach
// fill and an inlet with its receiving ranges. Nothing in the program may tell the two
// alongshore directions apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/layout_check.h"
#include "run_fixture.h"

using namespace tvtest;

namespace {

constexpr int kN = 30;  // cells of 50 m

// Walls, cells and wave directions of a run (mirror false) or of its mirror image: wall w
// mirrors wall N + 2 - w, cell i mirrors cell N + 1 - i.
struct Side {
  bool mirror;
  int wall(int w) const { return mirror ? kN + 2 - w : w; }
  int cell(int i) const { return mirror ? kN + 1 - i : i; }
  double deg(double d) const { return mirror ? -d : d; }
};

std::string num(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.4f", v);
  return b;
}

// Dated 6-hourly records from 1 January 2000 over `days` days whose direction swings every three
// days between +12 and -8 degrees (mirrored: -12 and +8), so that the transport runs both ways
// and unequally.
std::string swingingWaves(const Side& s, int days, double h) {
  static const int mdays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::string w;
  int mon = 1, day = 1;
  for (int d = 0; d < days; ++d) {
    for (int hh = 0; hh < 24; hh += 6) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "2000%02d%02d %02d00 %.2f 8.0 %.1f\n", mon, day, hh, h,
                    s.deg((d / 3) % 2 == 0 ? 12.0 : -8.0));
      w += buf;
    }
    if (++day > mdays[mon - 1]) day = 1, ++mon;
  }
  return w;
}

// 30 cells of 50 m, 6-hour steps, a result row a day, the swinging waves of `days` days.
RunConfig base(const std::string& title, const std::string& end, int days) {
  RunConfig c(title, end, "24.0");
  c.set("NX", std::to_string(kN)).set("DX", "50.0").set("WAVEID", "1 10.0 " + std::to_string(4 * days) + " waves.dat");
  return c;
}

// Groins on the walls `walls` (mapped and listed in ascending order), all of one kind.
RunConfig& groins(RunConfig& c, const Side& s, std::vector<int> walls, double y, double p) {
  for (int& w : walls) w = s.wall(w);
  std::sort(walls.begin(), walls.end());
  for (int w : walls) c.groin(w, y, p);
  return c;
}

// A detached breakwater from wall t1 (tip y1, depth d1) to wall t2 (tip y2, depth d2).
RunConfig& breakwater(RunConfig& c, const Side& s, int t1, double y1, double d1, int t2, double y2, double d2,
                      const char* trandb = "0.3") {
  if (s.mirror) std::swap(t1, t2), std::swap(y1, y2), std::swap(d1, d2);
  return c.add("DBI1", std::to_string(s.wall(t1))).add("DBY1", num(y1)).add("DBDEP1", num(d1))
      .add("DBI2", std::to_string(s.wall(t2))).add("DBY2", num(y2)).add("DBDEP2", num(d2)).add("TRANDB", trandb);
}

// A seawall over cells a..b from y1 at cell a to y2 at cell b.
RunConfig& seawall(RunConfig& c, const Side& s, int a, int b, double y1, double y2) {
  if (s.mirror) std::swap(a, b), std::swap(y1, y2);
  return c.add("ISWBEG", std::to_string(s.cell(a))).add("ISWEND", std::to_string(s.cell(b)))
      .add("SWY1", num(y1)).add("SWY2", num(y2));
}

// Off-centre set-ups, so that the mirror image is a different run.
RunConfig singleGroin(const Side& s) {
  RunConfig c = base("single groin", "20000301", 60);
  return groins(c, s, {12}, 600.0, 0.0);
}
RunConfig groinField(const Side& s) {
  RunConfig c = base("groin field", "20000301", 60);
  return groins(c, s, {8, 14, 21}, 400.0, 0.0);
}
RunConfig permeableGroin(const Side& s) {
  RunConfig c = base("permeable groin", "20000301", 60);
  return groins(c, s, {12}, 160.0, 0.4);
}
RunConfig diffractingGroin(const Side& s) {
  return base("diffracting groin", "20000301", 60).diffGroin(s.wall(12), 400.0, 3.0, 0.0);
}
RunConfig detachedBreakwater(const Side& s) {
  RunConfig c = base("detached breakwater", "20001231", 365);
  return breakwater(c, s, 10, 180.0, 3.0, 19, 190.0, 3.5);
}
// A breakwater 15 m off the beach, within half a wave length of its tips' distance, so that the
// diffraction coefficients are blended towards 1 near both tips; over the days before the
// salient reaches the breakwater line.
RunConfig nearShoreBreakwater(const Side& s) {
  RunConfig c = base("near-shore breakwater", "20000301", 60);
  return breakwater(c, s, 10, 115.0, 3.0, 19, 115.0, 3.5);
}
// A breakwater over the bump, its line 1 m beyond the crest: the salient reaches the line within
// days and stays on it, so that walls beside cells on the line meet the gradient rules; over the
// two weeks before sand spills past the tips.
RunConfig breakwaterLineReached(const Side& s) {
  RunConfig c = base("breakwater line reached", "20000115", 14);
  return breakwater(c, s, 6, 105.0, 1.5, 13, 105.0, 1.5);
}
// A breakwater whose line slopes from 112 m to 118 m: the line at the cell centres is the same
// from either tip.
RunConfig slopedBreakwater(const Side& s) {
  RunConfig c = base("sloped breakwater", "20000301", 60);
  return breakwater(c, s, 14, 112.0, 3.0, 23, 118.0, 3.0);
}
// A breakwater 2 m off a straight beach: its lee's end cells reach the line within days, so that
// both ends are attached to the shoreline while the waves swing; over the days before the lee's
// shoreline, on the line for weeks, parts from its mirror image in the last printed digit.
RunConfig attachedBreakwater(const Side& s) {
  RunConfig c = base("attached breakwater", "20000121", 20);
  return breakwater(c, s, 10, 102.0, 1.0, 19, 102.0, 1.0);
}
// The same with a diffracting groin on its second tip reaching the line: the lee's waves reach
// the end wall of the grid on the groin's side in the shadow of the lee's other tip.
RunConfig attachedBreakwaterWithTipGroin(const Side& s) {
  RunConfig c = attachedBreakwater(s);
  return c.diffGroin(s.wall(19), 102.0, 1.0, 0.0);
}
// A breakwater over the bump, 4 m beyond its crest, with a diffracting groin on its second tip
// reaching the tip's distance: the salient reaches the line, and the groin beyond it takes the
// waves of the open compartment on the far side of the lee.
RunConfig breakwaterWithTipGroin(const Side& s) {
  RunConfig c = base("breakwater with a groin at a tip", "20000115", 14);
  breakwater(c, s, 6, 108.0, 2.0, 13, 108.0, 2.0);
  return c.diffGroin(s.wall(13), 108.0, 2.0, 0.0);
}
// Breakwaters 4 m off the beach, whose salient reaches their line behind the first tip, with a
// diffracting groin reaching the line on the second tip (the transmission behind the lee) or on
// the first tip (the groin's tip at the shoreline, the source of the lee's coefficients).
RunConfig tipGroinRun(const Side& s, int t1, int t2, int groinTip) {
  RunConfig c = base("breakwater with a groin on a tip", "20000115", 14);
  breakwater(c, s, t1, 104.0, 2.0, t2, 104.0, 2.5);
  return c.diffGroin(s.wall(groinTip == 1 ? t1 : t2), 104.0, groinTip == 1 ? 2.0 : 2.5, 0.0);
}
RunConfig groinOnSecondTip(const Side& s) { return tipGroinRun(s, 10, 19, 2); }
RunConfig groinOnFirstTip(const Side& s) { return tipGroinRun(s, 8, 16, 1); }
// A diffracting groin reaching 15 m beyond the beach, its tip as near the shoreline.
RunConfig nearShoreDiffractingGroin(const Side& s) {
  return base("near-shore diffracting groin", "20000301", 60).diffGroin(s.wall(12), 115.0, 1.5, 0.0);
}
// Two diffracting groins two walls apart, the closest spacing allowed: the wall between them is
// closed on both sides.
RunConfig closeDiffractingGroins(const Side& s) {
  RunConfig c = base("diffracting groins two walls apart", "20000301", 60);
  const int a = std::min(s.wall(12), s.wall(14)), b = std::max(s.wall(12), s.wall(14));
  return c.diffGroin(a, 300.0, 2.0, 0.0).diffGroin(b, 300.0, 2.0, 0.0);
}
// A permeable groin on the first wall, the shoreline beyond the grid 150 m behind its tip.
RunConfig groinAtAGridEnd(const Side& s) {
  RunConfig c = base("groin at a grid end", "20000301", 60);
  groins(c, s, {1}, 300.0, 0.3);
  return c.set(s.mirror ? "RBCTYPE" : "LBCTYPE", "1").set(s.mirror ? "RGROINY" : "LGROINY", "150.0");
}
// The same with a K1 of 0.8 on the groin's wall alone (mirrored: the last wall alone, the
// segment list naming it by a further value after a segment ending at the last cell).
RunConfig k1OfAGroinedEndWall(const Side& s) {
  RunConfig c = groinAtAGridEnd(s);
  c.set("K1", s.mirror ? "0.5 0.8" : "0.8 0.5");
  return c.add("IK1END", std::to_string(s.mirror ? kN : 1));
}
RunConfig seawallBesideLee(const Side& s) {
  RunConfig c = base("seawall beside a lee", "20000301", 60);
  breakwater(c, s, 10, 180.0, 3.0, 19, 190.0, 3.5);
  seawall(c, s, 3, 9, 99.0, 99.5);
  return seawall(c, s, 19, 26, 99.0, 99.0);
}
RunConfig seawallBesideGroin(const Side& s) {
  RunConfig c = base("seawall beside a diffracting groin", "20000301", 60).diffGroin(s.wall(12), 400.0, 3.0, 0.0);
  seawall(c, s, 6, 11, 99.0, 99.0);
  return seawall(c, s, 12, 18, 99.5, 99.0);
}
RunConfig beachFill(const Side& s) {
  RunConfig c = base("beach fill", "20000301", 60);
  const int a = std::min(s.cell(7), s.cell(11)), b = std::max(s.cell(7), s.cell(11));
  return c.set("BFDATS", "20000105").set("BFDATE", "20000110").set("IBFS", std::to_string(a))
      .set("IBFE", std::to_string(b)).set("YADD", "20.0");
}
// An inlet on cells first..last (11..13), bypass bars feeding cells 5..8 on the left and 16..18 on the right,
// the left bars fuller than the right ones.
RunConfig inletOn(const Side& s, int first, int last) {
  RunConfig c = base("inlet", "20000301", 60);
  struct Bars {
    int b1, b2;
    const char *vb, *vbq, *va, *vaq;
  } left{5, 8, "300.0", "1000.0", "200.0", "500.0"}, right{16, 18, "100.0", "1200.0", "50.0", "400.0"};
  if (s.mirror) std::swap(left, right);
  const auto cells = [&](int a, int b) { return std::make_pair(std::min(s.cell(a), s.cell(b)), std::max(s.cell(a), s.cell(b))); };
  const auto inl = cells(first, last), bl = cells(left.b1, left.b2), br = cells(right.b1, right.b2);
  c.add("IINLS", std::to_string(inl.first)).add("IINLE", std::to_string(inl.second)).add("INLNAME", "South");
  c.add("IBYPL1", std::to_string(bl.first)).add("IBYPL2", std::to_string(bl.second));
  c.add("IBYPR1", std::to_string(br.first)).add("IBYPR2", std::to_string(br.second));
  c.add("VVSE", "2000.0").add("VVSEQ", "5000.0").add("VVSF", "1000.0").add("VVSFQ", "3000.0");
  c.add("VVSBL", left.vb).add("VVSBQL", left.vbq).add("VVSBR", right.vb).add("VVSBQR", right.vbq);
  c.add("VVSAL", left.va).add("VVSAQL", left.vaq).add("VVSAR", right.va).add("VVSAQR", right.vaq);
  return c;
}

// Two breakwaters, the right one (mirrored: the left one) passed by a cell of its lee that lies
// seaward of its line: beyond the breakwater still in play the coast takes the undiffracted
// waves, the passed one leaving them as they are.
RunConfig passedEndBreakwater(const Side& s) {
  RunConfig c = base("passed breakwater beside a grid end", "20000111", 10);
  const auto first = [&] { breakwater(c, s, 6, 200.0, 2.8, 9, 200.0, 2.8); };
  const auto passed = [&] { breakwater(c, s, 17, 155.76, 1.93, 25, 152.78, 1.87); };
  if (s.mirror) passed(), first();  // listed from the left end
  else first(), passed();
  return c;
}

// Two breakwaters sharing wall 12, 5 m off a straight beach, whose lees transmit part of the
// waves (mirrored: listed from the left end): the open coast on either side takes the same
// wave from either end.
// The second lee (mirrored: the first) transmitting `t2`.
RunConfig adjoiningRun(const Side& s, const char* t2) {
  RunConfig c = base("adjoining breakwaters", "20000131", 30);
  const auto first = [&] { breakwater(c, s, 6, 105.0, 2.0, 12, 105.0, 2.0); };
  const auto second = [&] { breakwater(c, s, 12, 105.0, 2.0, 19, 105.0, 2.0, t2); };
  if (s.mirror) second(), first();  // listed from the left end
  else first(), second();
  return c;
}
RunConfig adjoiningBreakwaters(const Side& s) { return adjoiningRun(s, "0.3"); }
RunConfig adjoiningUnequalBreakwaters(const Side& s) { return adjoiningRun(s, "0.6"); }

// An oblique breakwater whose lee ends two cells from the right end (mirrored: the left end), its
// near tip close to the shoreline: the sand that passes the lee on the grid end's side reaches
// the end cell, and stays beside the lee from either end.
RunConfig breakwaterBesideAGridEnd(const Side& s) {
  RunConfig c = base("breakwater beside a grid end", "20000131", 30);
  return breakwater(c, s, 25, 130.0, 1.0, 29, 180.0, 2.2);
}

// A bypassing operation removing (q < 0) or placing sand on cells a..b from date `from` up to the
// day before `to`.
RunConfig& bypass(RunConfig& c, const Side& s, int a, int b, const char* from, const char* to, double q) {
  if (s.mirror) std::swap(a, b);
  return c.add("BPDATS", from).add("BPDATE", to).add("IBPS", std::to_string(s.cell(a)))
      .add("IBPE", std::to_string(s.cell(b))).add("QBP", num(q));
}

// A seawall on the bump's cells up to the left tip of a breakwater (mirrored: from its right
// tip), 0.1 m behind the bump's crest, and a removal of sand over the cell beside the tip and the
// lee's first two cells: the lee update recomputes the cell beside the tip with the removal and
// the tip's bypass, and leaves it behind its seawall line; the seawall then holds it there from
// either end, its neighbours sending it no more than the transport brings.
RunConfig seawallCellBesideLeeBehindItsLine(const Side& s) {
  RunConfig c = base("seawall cell beside a lee behind its line", "20000201", 31);
  breakwater(c, s, 10, 125.0, 2.0, 19, 130.0, 2.5);
  seawall(c, s, 5, 9, 101.4, 103.9);
  return bypass(c, s, 9, 11, "20000105", "20000125", -10.0);
}

// A permeable diffracting groin 150 m beyond the beach, a breakwater 3 m off the beach that a
// fill on its lee passes on the third day, and a second breakwater beyond it (mirrored: in the
// reverse order from the right end): the compartment beside the groin reaches over the passed
// breakwater to the second one, and the groin is the inside of a groin beyond its source whether
// it is the compartment's left or its right source.
RunConfig groinBesidePassedBreakwater(const Side& s) {
  RunConfig c = base("groin beside a passed breakwater", "20000201", 31).diffGroin(s.wall(4), 250.0, 3.0, 0.2);
  const auto passed = [&] { breakwater(c, s, 10, 103.0, 1.0, 15, 103.0, 1.0); };
  const auto far = [&] { breakwater(c, s, 20, 200.0, 3.0, 26, 200.0, 3.0); };
  if (s.mirror) far(), passed();  // listed from the left end
  else passed(), far();
  const int a = std::min(s.cell(10), s.cell(14)), b = std::max(s.cell(10), s.cell(14));
  return c.set("BFDATS", "20000103").set("BFDATE", "20000104").set("IBFS", std::to_string(a))
      .set("IBFE", std::to_string(b)).set("YADD", "10.0");
}

// Cells of unequal width (mirrored: in reverse order), from 40 m to 80 m in an irregular pattern;
// with `tenths`, each a few tenths of a metre more, widths whose sums in single precision
// depend on the order they are added in.
std::string cellWidths(const Side& s, bool tenths) {
  std::string w = "cell widths\nmirror test\nlength unit metres\n\n";
  for (int i = 1; i <= kN; ++i) {
    char b[16];
    std::snprintf(b, sizeof b, "%d.%d\n", 40 + 10 * ((s.cell(i) * 7) % 5), tenths ? (s.cell(i) * 3) % 10 : 0);
    w += b;
  }
  return w;
}

// A seawall sloping from 99 m to 102 m over the bump on cells of unequal width: the bump's
// erosion brings its cells onto the wall, whose line between its end cells is the same from
// either end.
RunConfig slopedSeawallOnUnequalCells(const Side& s) {
  RunConfig c = base("sloped seawall on unequal cells", "20000301", 60);
  c.set("DX", "-1.0").add("DXFILE", "dx.dat");
  return seawall(c, s, 4, 12, 99.0, 102.0);
}

RunConfig inlet(const Side& s) { return inletOn(s, 11, 13); }
// An inlet of one cell: the shoreline drawn across it at start-up and the waves at its two walls
// are taken alike from both sides.
RunConfig oneCellInlet(const Side& s) { return inletOn(s, 12, 12); }
// A groin on the first wall of the inlet only (mirrored: on its last wall), the side factors
// not given.
RunConfig inletWithAGroinOnOneSide(const Side& s) {
  RunConfig c = inletOn(s, 11, 13);
  return groins(c, s, {11}, 140.0, 0.0);
}
// The inlet on cells of unequal width: its working shoreline, drawn straight between the beach
// cells beside it, is the same from either end.
RunConfig inletOnUnequalCells(const Side& s) {
  RunConfig c = inlet(s);
  return c.set("DX", "-1.0").add("DXFILE", "dx.dat");
}

// Two wave stations on cells of unequal width, 1.0 m waves on wall 5 and 0.6 m on wall 24
// (mirrored: 0.6 m on wall 8 and 1.0 m on wall 27): every wall between them takes each
// station's wave weighted by its distance from the other one, the same from either end.
RunConfig twoStationsOnUnequalCells(const Side& s) {
  RunConfig c = base("two wave stations on unequal cells", "20000131", 30);
  c.set("DX", "-1.0").add("DXFILE", "dx.dat").set("NUMWAVES", "2");
  const std::string recs = " 10.0 " + std::to_string(4 * 30) + " ";
  const std::string one = std::to_string(s.wall(5)) + recs + "waves.dat";
  const std::string two = std::to_string(s.wall(24)) + recs + "waves2.dat";
  return c.set("WAVEID", s.mirror ? two : one).add("WAVEID", s.mirror ? one : two);
}

// One groin on a straight beach of unequal cells under 3 m waves, with the adaptive time step:
// the largest wave energy is met on many walls alike, each between two cells of its own width,
// and the step is halved and doubled by the same stability parameter from either end.
RunConfig adaptiveStepOnUnequalCells(const Side& s) {
  RunConfig c = base("adaptive step on unequal cells", "20000301", 60);
  c.set("DX", "-1.0").add("DXFILE", "dx.dat");
  c.set("DTADAPT", "1").set("DTMIN", "0.375").set("DTMAX", "6.0").set("NSTABDTMIN", "1.0");
  c.set("STABMIN", "0.4").set("STABMAX", "0.2");
  return groins(c, s, {12}, 300.0, 0.0);
}

// Two breakwaters 300 m off the beach with an open gap of four cells between them, on cells
// whose widths are not whole metres, at hourly steps: the length of each breakwater, seen from
// the tip beside the gap, is the same from either end.
RunConfig breakwaterGapOnUnequalCells(const Side& s) {
  RunConfig c = base("breakwaters with a gap on unequal cells", "20000131", 30);
  c.set("DX", "-1.0").add("DXFILE", "dx.dat").set("DT", "1.0");
  const auto first = [&] { breakwater(c, s, 3, 400.0, 6.0, 10, 410.0, 6.2); };
  const auto second = [&] { breakwater(c, s, 14, 420.0, 6.4, 21, 430.0, 6.6); };
  if (s.mirror) second(), first();  // listed from the left end
  else first(), second();
  return c;
}

// A bypassing operation placing 400 m3 an hour on cells 8..14 for two weeks, on cells whose
// widths are not whole metres: the rate per metre is the same from either end.
RunConfig bypassOnUnequalCells(const Side& s) {
  RunConfig c = base("bypassing on unequal cells", "20000131", 30);
  c.set("DX", "-1.0").add("DXFILE", "dx.dat");
  return bypass(c, s, 8, 14, "20000105", "20000119", 400.0);
}

// Three breakwaters 100 m off a straight beach (mirrored: listed from the left end), and a
// bypassing operation of thousands of cubic metres an hour on cells c1..c2 for `days` days
// from 3 January: the lee's end cell the sand is placed on runs past its breakwater line by
// more than 100 m a day, while sand leaves it over both walls.
struct Lee {
  int t1;
  double y1, d1;
  int t2;
  double y2, d2;
};
RunConfig bypassPastALee(const Side& s, const char* dt, std::array<Lee, 3> lees, int c1, int c2, const char* to,
                         double q) {
  RunConfig c = base("bypassing past a lee", "20000121", 20);
  c.set("DT", dt);
  if (s.mirror) std::reverse(lees.begin(), lees.end());
  for (const Lee& l : lees) breakwater(c, s, l.t1, l.y1, l.d1, l.t2, l.y2, l.d2);
  return bypass(c, s, c1, c2, "20000103", to, q);
}
// 3000 m3 an hour for two days on the last cell of the middle lee, beside its second tip.
RunConfig bypassOnALeeEndCell(const Side& s) {
  return bypassPastALee(s, "6.0", {{{4, 200, 3, 9, 200, 3}, {12, 200, 3, 18, 205, 3.2}, {22, 210, 3.4, 27, 210, 3.4}}},
                        17, 17, "20000105", 3000.0);
}
// 8000 m3 an hour for four days on the last cell of a long lee 20 to 25 m off the beach and the
// cell beyond its tip, at 2-hour steps on cells of unequal width.
RunConfig bypassOverALeeTip(const Side& s) {
  RunConfig c = bypassPastALee(s, "2.0", {{{3, 130, 2, 8, 130, 2}, {10, 120, 1.5, 20, 125, 1.8}, {23, 130, 2, 28, 140, 2.4}}},
                               19, 20, "20000107", 8000.0);
  return c.set("DX", "-1.0").add("DXFILE", "dx.dat");
}

struct Layout {
  const char* name;
  RunConfig (*config)(const Side&);
  int days;
  bool straight = false;  // a straight beach in place of the bump
  int spike = 0;          // a straight beach with this cell at 157 m
  int unequal = 0;        // cells of unequal width from dx.dat: 1 whole metres, 2 with tenths
  double second = 0.0;    // height of the waves of a second station (waves2.dat), 0 for none
  double height = 1.0;    // height of the waves of the first station
};

const Layout kLayouts[] = {
    {"SingleGroin", singleGroin, 60},
    {"GroinField", groinField, 60},
    {"PermeableGroin", permeableGroin, 60},
    {"DiffractingGroin", diffractingGroin, 60},
    {"DetachedBreakwater", detachedBreakwater, 365},
    {"NearShoreBreakwater", nearShoreBreakwater, 60},
    {"BreakwaterLineReached", breakwaterLineReached, 14},
    {"SlopedBreakwater", slopedBreakwater, 60},
    {"AttachedBreakwater", attachedBreakwater, 20, true},
    {"AttachedBreakwaterWithTipGroin", attachedBreakwaterWithTipGroin, 20, true},
    {"BreakwaterWithTipGroin", breakwaterWithTipGroin, 14},
    {"GroinOnSecondTipReached", groinOnSecondTip, 14},
    {"GroinOnFirstTipReached", groinOnFirstTip, 14},
    {"NearShoreDiffractingGroin", nearShoreDiffractingGroin, 60},
    {"CloseDiffractingGroins", closeDiffractingGroins, 60},
    {"GroinAtAGridEnd", groinAtAGridEnd, 60},
    {"K1OfAGroinedEndWall", k1OfAGroinedEndWall, 60},
    {"SeawallBesideLee", seawallBesideLee, 60},
    {"SeawallBesideDiffractingGroin", seawallBesideGroin, 60},
    {"BeachFill", beachFill, 60},
    {"Inlet", inlet, 60},
    {"PassedEndBreakwater", passedEndBreakwater, 10, true, 17},
    {"BreakwaterBesideAGridEnd", breakwaterBesideAGridEnd, 30, true},
    {"AdjoiningBreakwaters", adjoiningBreakwaters, 30, true},
    {"AdjoiningUnequalBreakwaters", adjoiningUnequalBreakwaters, 30, true},
    {"SlopedSeawallOnUnequalCells", slopedSeawallOnUnequalCells, 60, false, 0, true},
    {"SeawallCellBesideLeeBehindItsLine", seawallCellBesideLeeBehindItsLine, 31},
    {"GroinBesidePassedBreakwater", groinBesidePassedBreakwater, 31, true},
    {"InletOnUnequalCells", inletOnUnequalCells, 60, false, 0, true},
    {"OneCellInlet", oneCellInlet, 60},
    {"InletWithAGroinOnOneSide", inletWithAGroinOnOneSide, 60},
    {"TwoStationsOnUnequalCells", twoStationsOnUnequalCells, 30, false, 0, true, 0.6},
    {"AdaptiveStepOnUnequalCells", adaptiveStepOnUnequalCells, 60, true, 0, 1, 0.0, 3.0},
    {"BreakwaterGapOnUnequalCells", breakwaterGapOnUnequalCells, 30, true, 0, 2},
    {"BypassOnUnequalCells", bypassOnUnequalCells, 30, false, 0, 2},
    {"BypassOnALeeEndCell", bypassOnALeeEndCell, 20, true},
    {"BypassOverALeeTip", bypassOverALeeTip, 20, false, 0, 2},
};

// A beach 100 m off the baseline with a gentle bump left of the centre (mirrored: right of it),
// or straight, with one cell far out when asked.
std::vector<double> beach(const Side& s, bool straight, int spike = 0) {
  std::vector<double> y(kN, 100.0);
  if (spike > 0) y[s.cell(spike) - 1] = 157.0;
  for (int i = 1; i <= kN && !straight; ++i) {
    const double c = (s.cell(i) - 9.0) / 4.0;
    y[i - 1] = 100.0 + 4.0 * std::exp(-c * c);
  }
  return y;
}

struct MirrorImage : RunFolderOf<::testing::TestWithParam<const Layout*>> {
  MirrorImage() : RunFolderOf("e2e_mirror_image") {}

  // Values of result file `sfx` of run "a" that differ from the mirrored values of `mirrorSfx`
  // of run "b" (by cell: cell i against cell N+1-i; by wall: wall w against the negated wall
  // N+2-w), row by row as printed; the first few are described in `where`.
  int differing(const std::string& sfx, const std::string& mirrorSfx, bool byWall, std::string& where) const {
    const auto a = rows(sfx, "a"), b = rows(mirrorSfx, "b");
    if (a.size() != b.size() || a.empty()) {
      where += sfx + ": " + std::to_string(a.size()) + " rows against " + std::to_string(b.size()) + "\n";
      return 1;
    }
    int bad = 0;
    for (std::size_t r = 0; r < a.size(); ++r) {
      const std::size_t n = a[r].v.size();
      if (b[r].v.size() != n || a[r].date != b[r].date) {
        ++bad;
        continue;
      }
      for (std::size_t k = 0; k < n; ++k) {
        const double va = a[r].v[k], vb = b[r].v[n - 1 - k];
        if (byWall ? va == -vb : va == vb) continue;
        if (++bad <= 3)
          where += sfx + " row " + std::to_string(a[r].date) + (byWall ? " wall " : " cell ") + std::to_string(k + 1) +
                   ": " + a[r].text[k] + " against " + b[r].text[n - 1 - k] + "\n";
      }
    }
    return bad;
  }

  // Values of the print-out's mean undiffracted transport of run "a" that differ from the
  // negated values of run "b" at the mirrored walls, the end walls included.
  int differingUndiffractedTransport(std::string& where) const {
    const auto table = [](const char* sub) {
      for (const auto& t : layouts::detail::printoutTables(std::string(sub) + "/run.out", kN))
        if (t.name.find("BASED ON UNDIFFRACTED WAVES") != std::string::npos && t.rows.size() == 1) return t.rows[0];
      return std::vector<layouts::detail::Field>{};
    };
    const auto a = table("a"), b = table("b");
    if (a.size() != std::size_t{kN + 1} || b.size() != a.size()) {
      where += "undiffracted transport table: " + std::to_string(a.size()) + " values against " +
               std::to_string(b.size()) + "\n";
      return 1;
    }
    int bad = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
      if (a[k].v == -b[a.size() - 1 - k].v) continue;
      if (++bad <= 3)
        where += "undiffracted transport wall " + std::to_string(k + 1) + ": " + a[k].text + " against " +
                 b[a.size() - 1 - k].text + "\n";
    }
    return bad;
  }
};

TEST_P(MirrorImage, GivesTheMirroredResultRows) {
  const Layout& l = *GetParam();
  for (const Side s : {Side{false}, Side{true}}) {
    const std::string sub = s.mirror ? "b" : "a";
    if (l.unequal) {
      std::filesystem::create_directories(sub);
      writeFile(sub + "/dx.dat", cellWidths(s, l.unequal == 2));
    }
    if (l.second > 0.0) {
      std::filesystem::create_directories(sub);
      writeFile(sub + "/waves2.dat", swingingWaves(s, l.days, l.second));
    }
    ASSERT_EQ(run(l.config(s), beach(s, l.straight, l.spike), swingingWaves(s, l.days, l.height), sub), 0) << sub;
    expectCompleted();
  }
  std::string where;
  int bad = 0;
  for (const char* sfx : {"slo", "off", "vcc", "vcx"}) bad += differing(sfx, sfx, false, where);
  for (const char* sfx : {"qtr", "mqn"}) bad += differing(sfx, sfx, true, where);
  bad += differing("mqr", "mql", true, where);
  bad += differing("mql", "mqr", true, where);
  bad += differingUndiffractedTransport(where);
  EXPECT_EQ(bad, 0) << where;
}

std::vector<const Layout*> allLayouts() {
  std::vector<const Layout*> v;
  for (const Layout& l : kLayouts) v.push_back(&l);
  return v;
}

INSTANTIATE_TEST_SUITE_P(Table, MirrorImage, ::testing::ValuesIn(allLayouts()),
                         [](const ::testing::TestParamInfo<const Layout*>& p) { return std::string(p.param->name); });

}  // namespace
