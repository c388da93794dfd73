// Transport field, shoreline and report accumulators.
#pragma once
#include "common/array1.h"
#include "common/capacity.h"

namespace tv {

struct SHORE {
  Arr<double> Y{MAXWALL}, YR{MAXWALL}, YINIT{MAXWALL}, YWORK{MAXWALL}, YOFF{MAXWALL};
  Arr<float> THS{MAXWALL}, PSIB{MAXWALL};
};

struct TRANSP {
  Arr<float> QNET{MAXWALL}, QLEFT{MAXWALL}, QRIGHT{MAXWALL}, QGROSS{MAXWALL};
  Arr<float> QRATE{MAXWALL};
  Arr<float> ALPHA1{MAXWALL}, ALPHA2{MAXWALL};
  float AEQ = 0.0f;
  Arr<float> DLTZ{MAXWALL}, TANB{MAXWALL};
  Arr<float> DTDEP{MAXWALL}, UM{MAXWALL};
  Arr<double> YOLD{MAXWALL};
};

struct RPTACC {
  // period and run totals, mean annual rates, volume changes, fill and bypass volumes per cell
};

}  // namespace tv
