// Waves: station input, series, per-wall wave quantities and the diffraction records.
#pragma once
#include "common/array1.h"
#include "common/capacity.h"

namespace tv {

struct WAVEREC {
  int NUMWAVES = 0;
  Arr<int> IWAVCELL{MAXSTA};
  Arr<float> WMDEP{MAXSTA};
  Arr<int> NWREC{MAXSTA};
  Arr<float> HRF{MAXWALL}, TRF{MAXWALL}, ZRF{MAXWALL}, DRF{MAXWALL}, ZRFPRTOUT{MAXWALL};
  float HZ = 0.0f, T = 0.0f;
  int NANG90 = 0;
};

struct WLSERIES {
  Arr<float> WLEV;  // sized from the data
  float DTWL = 0.0f;
  int NDTWL = 0, IWLREC = 0;
};

struct TCSERIES {
  Arr2<float> VTIDE;  // walls x records 0..; sized from the data
  float DTTIDE = 0.0f;
  int NDTTIDE = 0, ITIDREC = 0;
};

struct WAVEPROP {
  Arr<float> KRF{MAXWALL}, CGRF{MAXWALL};
  float OMEGA = 0.0f, OMEGA2G = 0.0f;
};

struct WAVEBRK {
  Arr<float> HB{MAXWALL}, THB{MAXWALL}, CGB{MAXWALL};
  Arr<float> HBF{MAXWALL}, THBF{MAXWALL}, CGBF{MAXWALL};
};

struct DIFFSRC {
  int NSRC = 0;
  Arr<int> ISRC{MAXSRC};
  Arr<float> YSRC{MAXSRC}, DSRC{MAXSRC};
  int NCOMP = 0, NACT = 0;
  Arr<int> LCOMP{MAXCOMP};
  Arr<int> IJOIN{MAXWALL};
  Arr<int> SRCOFF{MAXSRC};
};

struct DIFFWK {
  Arr<float> HBD{MAXWALL}, THBD{MAXWALL}, TDIF{MAXWALL};
  Arr<int> IREGN{MAXWALL};
  Arr<float> WGTL{MAXWALL}, WGTR{MAXWALL};
};

}  // namespace tv
