// The print-out banner with the console title box, the echo of the run set-up (units,
// structures, fills, grid, waves and the alongshore parameters) and the initial shoreline.
#include "driver/banner.h"

#include <string>

#include "driver/fieldfit.h"

namespace tv {

namespace {

// The program's name in block letters.
const char* const kLetters[] = {
    "   *****   ***   ****   *   *   ***   *      *****",
    "     *    *   *  *   *  *   *  *   *  *      *    ",
    "     *    *   *  ****   *   *  *****  *      **** ",
    "     *    *   *  *  *    * *   *   *  *      *    ",
    "     *     ***   *   *    *    *   *  *****  *****",
};

// True for an empty string as well, since find_first_not_of finds nothing there; INECHO uses it to
// tell a run without a DX file name from one with a file of varying cell widths.
bool allBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

}  // namespace

// The block-letter name and the boxed title go to the print file, then a shorter box to the
// console; nothing but the model's file handles is used.
void BANNER(Model& m) {
  Files& io = m.io;
  // A form feed, so the print-out of the run starts on a fresh page.
  io.list(IUPRT, {"\f"});
  io.list(IUPRT, {});
  io.list(IUPRT, {});
  for (const char* line : kLetters) io.list(IUPRT, {line});
  io.list(IUPRT, {});
  io.list(IUPRT, {});
  io.list(IUPRT, {"                             +---------+"});
  io.list(IUPRT, {"                             | Torvale |"});
  io.list(IUPRT, {"                             +---------+"});
  io.list(IUPRT, {"                  Version 1.1 release 7, DEC 2018"});
  io.list(IUPRT, {"                         Torvale_v1p1r7.exe      "});
  io.list(IUPRT, {});
  io.list(IUPRT, {});
  io.list(IUPRT, {});

  io.list(CONSOLE, {});
  io.list(CONSOLE, {});
  io.list(CONSOLE, {"+-------------------------------------+"});
  io.list(CONSOLE, {"              Torvale                  "});
  io.list(CONSOLE, {"+-------------------------------------+"});
  io.list(CONSOLE, {"    Version 1.1 release 7, DEC 2018    "});
  io.list(CONSOLE, {"           Torvale_v1p1r7.exe          "});
  io.list(CONSOLE, {});
  io.list(CONSOLE, {});
}

// Distances are divided by UNITF so they are echoed in the input units; ROWF is the scratch row
// for every converted list and must hold at least max(NGRO, tip count, NX) entries.
void INECHO(Model& m) {
  Files& io = m.io;
  const RUNCFG& c = m.cfg;
  const STRUCTCFG& s = m.scfg;
  const float unitf = c.UNITF;
  Arr<float>& row = m.acc.ROWF;

  io.fmt(IUPRT, "(1X,A4,1X,A70)", {" RUN: ", padTo(c.TITLE, 64)});
  io.list(IUPRT, {});
  io.list(IUPRT, {});
  // Any IUNITS other than 1 is reported as customary units; the metres line for wave heights
  // appears only when WAVUNITF is exactly 1.
  if (c.IUNITS == 1) {
    io.list(IUPRT, {" METRIC UNITS"});
  } else {
    io.list(IUPRT, {" AMERICAN CUSTOMARY UNITS"});
    if (c.WAVUNITF == 1.0f) io.list(IUPRT, {" Wave heights input and reported in meters"});
    io.list(IUPRT, {" Median Grain Size (D50) input and reported in     millimeters"});
  }
  io.list(IUPRT, {});

  if (s.NGRO > 0) {
    io.list(IUPRT, {" GROIN X-COORDINATES"});
    printFmt(m, "(10I7)", {s.IXG.span(1, s.NGRO)});
    io.list(IUPRT, {" DISTANCE TO GROIN TIPS FROM X-AXIS"});
    for (int k = 1; k <= s.NGRO; ++k) row(k) = s.YG(k) / unitf;
    printFmt(m, "((10F11.2))", {row.span(1, s.NGRO)});
    io.list(IUPRT, {" GROIN PERMEABILITIES"});
    printFmt(m, "((10F11.2))", {s.PG.span(1, s.NGRO)});
    io.list(IUPRT, {});
  }

  if (s.NDB > 0) {
    // the grid-end markers -1 and -2 of the tip list are not printed
    const int first = (s.NTIP >= 1 && s.IDBT(1) == -1) ? 2 : 1;
    const int last = (s.NTIP >= 1 && s.IDBT(s.NTIP) == -2) ? s.NTIP - 1 : s.NTIP;
    io.list(IUPRT, {" X-COORDINATES OF DETACHED BREAKWATER TIPS"});
    printFmt(m, "(10I7)", {s.IDBT.span(first, last)});
    io.list(IUPRT, {" DISTANCE TO BREAKWATER TIPS FROM X-AXIS"});
    // k2 renumbers the kept tips from 1, so the converted distances line up with the printed tip
    // coordinates.
    int k2 = 0;
    for (int k = first; k <= last; ++k) row(++k2) = s.YDBT(k) / unitf;
    printFmt(m, "((10F11.2))", {row.span(1, k2)});
    io.list(IUPRT, {" DETACHED BREAKWATER TRANSMISSION COEFFICIENTS"});
    // With IKTMET 1 only the word VARIABLE stands in place of the KTDB list.
    if (s.IKTMET == 1)
      io.list(IUPRT, {" VARIABLE"});
    else
      printFmt(m, "((10F11.2))", {s.KTDB.span(1, s.NDB)});
    io.list(IUPRT, {});
  }

  // Each fill has a start and end date or step and a start and end cell, NBF entries per list.
  if (m.ev.IBFFLAG == 1) {
    const EVENTS& e = m.ev;
    io.list(IUPRT, {" DATES OR TIME STEPS WHEN FILLS START"});
    printFmt(m, "(10I10)", {e.BFDATS.span(1, e.NBF)});
    io.list(IUPRT, {" DATES OR TIME STEPS WHEN FILLS END"});
    printFmt(m, "(10I10)", {e.BFDATE.span(1, e.NBF)});
    io.list(IUPRT, {" CELL INDEX WHERE FILLS START"});
    printFmt(m, "(10I7)", {e.IBFS.span(1, e.NBF)});
    io.list(IUPRT, {" CELL INDEX WHERE FILLS END"});
    printFmt(m, "(10I7)", {e.IBFE.span(1, e.NBF)});
    io.list(IUPRT, {});
  }

  // With no DX file the grid is uniform and DX(1) stands for every cell; otherwise no single width
  // is printed.
  if (allBlank(m.iof.DXFILE))
    io.fmt(IUPRT, "(A,F7.1,A,F8.2,A,I3,A,I8,A,I7)",
           {" DX =", m.grid.DX(1) / unitf, "    DT =", c.DT, "    ISSTART =", m.grid.ISSTART, "    NX =",
            m.grid.NX, "    NTS =", m.rl.NTS});
  else
    io.fmt(IUPRT, "(A,F8.2,A,I3,A,I8,A,I7)",
           {" DX = VARIES    DT =", c.DT, "    ISSTART =", m.grid.ISSTART, "    NX =", m.grid.NX, "    NTS =",
            m.rl.NTS});
  io.fmt(IUPRT, "(A,I3,A,I5,A,F7.1)",
         {" NWAVES =", c.NWAVES, "    NWFIL =", m.wav.NUMWAVES, "   D50 =", c.D50});
  // The count is bounded by the size of WMDEP as well as by NUMWAVES, so at most the stored depths
  // are printed.
  for (int k = 1; k <= m.wav.NUMWAVES && k <= m.wav.WMDEP.size(); ++k)
    io.fmt(IUPRT, "(A,F6.1)", {"    WMDEP  = ", m.wav.WMDEP(k) / unitf});
  io.list(IUPRT, {});

  const int nx = m.grid.NX;
  const CELLPAR& p = m.cell;
  // Each block is a heading, the values ten to a row and a blank line.
  auto block = [&](const char* heading, std::span<const float> v) {
    io.list(IUPRT, {heading});
    printFmt(m, "((10F11.2))", {v});
    io.list(IUPRT, {});
  };
  block(" Wave Height Amplification Factor (HAMP or HCNGF) =", p.HAMP.span(1, nx));
  block(" Wave Angle Amplification Factor (THETAAMP or ZCNGF) =", p.THETAAMP.span(1, nx));
  // THETADEL is held in radians and printed in degrees; 0.0174533 rad prints as 1.00.
  for (int i = 1; i <= nx; ++i) row(i) = p.THETADEL(i) * 180.0f / m.pc.PI;  // degrees
  block(" Wave Angle Incremental Adjustment Term (THETADEL or ZCNGA) =", row.span(1, nx));
  block(" Longshore Sediment Transport Coefficient (K1) =", p.K1.span(1, nx));
  block(" Longshore Sediment Transport Coefficient 2 (K2) =", p.K2.span(1, nx));
  for (int i = 1; i <= nx; ++i) row(i) = p.DCLOS(i) / unitf;
  block(" Depth of Closure (DCLOS) =", row.span(1, nx));
  for (int i = 1; i <= nx; ++i) row(i) = p.BERMHT(i) / unitf;
  block(" Average Berm Height (ABH) =", row.span(1, nx));
}

// The absolute shoreline is the baseline offset YR plus the position Y, summed in double before
// the division by UNITF; a UNITF below 0.5 selects the feet heading.
void INIPRT(Model& m) {
  const int n = m.grid.N;
  m.io.list(IUPRT, {m.cfg.UNITF < 0.5f ? " INITIAL SHORELINE POSITION (FT)" : " INITIAL SHORELINE POSITION (M)"});
  for (int i = 1; i <= n; ++i)
    m.acc.ROWD(i) = (static_cast<double>(m.sh.YR(i)) + m.sh.Y(i)) / m.cfg.UNITF;
  printFmt(m, "((10F11.2))", {m.acc.ROWD.span(1, n)});
}

}  // namespace tv
