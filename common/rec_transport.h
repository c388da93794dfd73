// Transport field, shoreline and report accumulators.
#pragma once
#include <string>
#include "common/array1.h"
#include "common/capacity.h"

namespace tv {

struct SHORE {
  bool operator==(const SHORE&) const = default;
  Arr<double> Y{MAXWALL}, YINIT{MAXWALL}, YWORK{MAXWALL};
  Arr<float> YR{MAXWALL}, YOFF{MAXWALL};  // regional contour, representative offshore contour
  Arr<float> THS{MAXWALL}, PSIB{MAXWALL};
  Arr<float> SMWK{MAXWALL};  // working values of SMOOTH
};

struct TRANSP {
  bool operator==(const TRANSP&) const = default;
  Arr<float> QNET{MAXWALL}, QLEFT{MAXWALL}, QRIGHT{MAXWALL}, QGROSS{MAXWALL};
  Arr<double> QRATE{MAXWALL};  // source/sink rate per cell, m3/s per m
  Arr<float> ALPHA1{MAXWALL}, ALPHA2{MAXWALL};
  float AEQ = 0.0f;
  Arr<float> DLTZ{MAXWALL};
  Arr<float> TANB{MAXWALL};  // mean profile slope at each wall, out to the wall's depth of closure
  Arr<float> DTDEP{MAXWALL}, UM{MAXWALL};
  Arr<double> YOLD{MAXWALL};  // shoreline at the start of the step, with the inlet placements of the step
  Arr<float> DU{MAXWALL};   // QSTEP working array: gradient difference
  Arr<float> DXG{MAXWALL};  // QSTEP working array: half the distance the gradient difference spans
  // Per cell, the part of a bypassing removal (m3/s over the cell) that a seawall-held cell could
  // not take in the step's shoreline update; the step gives it back to the booked removals.
  Arr<float> QSNKREST{MAXWALL};
};

struct RPTACC {
  bool operator==(const RPTACC&) const = default;
  // period and run totals, mean annual rates, volume changes, fill and bypass volumes per cell
  // Volumes per cell (m3) placed by fills / removed by excavations, placed / removed by bypassing,
  // summed in double precision: an operation adds a like volume every step of its window.
  Arr<double> VFILL{MAXWALL}, VEXCAV{MAXWALL}, VBYSRC{MAXWALL}, VBYSNK{MAXWALL};
  // Transport volumes per wall in the report unit (m3 or yd3), single precision: the report
  // period since PERSTART (cleared by each anniversary report) and the whole run.
  Arr<float> PERNET{MAXWALL}, PERLEFT{MAXWALL}, PERRIGHT{MAXWALL}, PERGROSS{MAXWALL};
  Arr<float> RUNNET{MAXWALL}, RUNLEFT{MAXWALL}, RUNRIGHT{MAXWALL};
  // The same run totals to the left and to the right summed in double precision, for the budget
  // report: a single-precision total that takes a like volume every step (a moving boundary)
  // rounds the same way thousands of times and drifts from the sand the shoreline moved.
  Arr<double> RUNLEFTD{MAXWALL}, RUNRIGHTD{MAXWALL};
  Arr<float> QNETYR{MAXWALL};  // QNET x 31557600 / UNITV**3 of the latest step with waves
  Arr<double> MEANNET{MAXWALL}, MEANLEFT{MAXWALL}, MEANRIGHT{MAXWALL};  // end of run, per year
  // Volume change since the start, per cell: m3, m3/m; DVSUM their sum in m3.
  Arr<float> DVCELL{MAXWALL}, DVLEN{MAXWALL};
  float DVSUM = 0.0f;
  // Seawardmost / landwardmost shoreline (m, relative to YR) and the change at a report.
  Arr<float> YMAX{MAXWALL}, YMIN{MAXWALL}, DY{MAXWALL};
  int KPR = 1;         // next print date
  int PERSTART = 0;    // start date of the report period
  float GROSSMAX = 0.0f;
  std::string FMTROW1 = "(I8,    F14.2)", FMTROW2 = "(I8,    F16.0)";  // result-row layouts
  bool RESOPEN = false;  // the eight result files are open
  // Breakwater transmission statistics per breakwater (sum, max, min, end-of-run mean).
  Arr<float> KTSUM{MAXDB}, KTMAX{MAXDB}, KTMIN{MAXDB}, KTAVG{MAXDB};
  int NKTEV = 0;
  // Undiffracted breaking statistics per wall: sums, overwritten by their means at the table.
  Arr<float> HBSUM{MAXWALL}, ABSUM{MAXWALL}, QBSUM{MAXWALL};
  // Row scratch of the report writers (sized once): a save step's rows are all built, and
  // checked, before the first is written (ROWD .slo, ROWF .off, ROWF2 .vcc, ROWF3 .vcx; IRVROW
  // the 16 values of each inlet's .irv row, inlet j at 16 (j - 1) + 1).
  Arr<float> ROWF{MAXWALL}, ROWF2{MAXWALL}, ROWF3{MAXWALL};
  Arr<double> ROWD{MAXWALL};
  Arr<float> IRVROW{16 * MAXINL};
  // The step owes its .irv rows (a save step with waves): written with the step's other rows,
  // after their finite check.
  bool IRVDUE = false;
};

}  // namespace tv
