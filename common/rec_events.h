// Events (fills, bypassing, dredging), inlets and the budget configuration.
#pragma once
#include <string>
#include "common/array1.h"
#include "common/capacity.h"

namespace tv {

struct EVENTS {
  int NBF = 0;
  Arr<int> BFDATS{MAXBF}, BFDATE{MAXBF}, IBFS{MAXBF}, IBFE{MAXBF};
  Arr<float> YADD{MAXBF};
  int NBP = 0;
  Arr<int> BPDATS{MAXBP}, BPDATE{MAXBP}, IBPS{MAXBP}, IBPE{MAXBP};
  Arr<float> QBP{MAXBP};
  int NDRED = 0;
  Arr<int> IMOR{MAXDRED}, IDREDS{MAXDRED}, IDREDE{MAXDRED};
  Arr<float> DREDRATE{MAXDRED};
};

struct INLETS {
  int NINL = 0, INLETF = 0, IDREDGE = 0;
  Arr<int> IINLS{MAXINL}, IINLE{MAXINL}, IBYPL1{MAXINL}, IBYPL2{MAXINL}, IBYPR1{MAXINL}, IBYPR2{MAXINL};
  std::string INLNAME[MAXINL + 1];
  Arr<float> VVSE{MAXINL}, VVSF{MAXINL}, VVSBL{MAXINL}, VVSBR{MAXINL}, VVSAL{MAXINL}, VVSAR{MAXINL};
  Arr<float> VVSEQ{MAXINL}, VVSFQ{MAXINL}, VVSBQL{MAXINL}, VVSBQR{MAXINL}, VVSAQL{MAXINL}, VVSAQR{MAXINL};
  Arr<float> YINLL{MAXINL}, YINLR{MAXINL};
  Arr<int> JBCL{MAXINL}, JBCR{MAXINL};
};

struct INLFLUX {
  // filled with the inlets
};

struct KLEMCFG {
  int NVKLEM = 0, NQKLEM = 0;
  Arr<int> IKLEMV1{MAXKLEM}, IKLEMV2{MAXKLEM}, IKLEMQ1{MAXKLEM}, IKLEMQ2{MAXKLEM};
};

}  // namespace tv
