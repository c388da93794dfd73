// Structures: configuration, boundaries and per-step states.
#pragma once
#include "common/array1.h"
#include "common/capacity.h"

namespace tv {

struct STRUCTCFG {
  bool operator==(const STRUCTCFG&) const = default;
  int NNDG = 0;
  Arr<int> IXNDG{MAXNDG};
  Arr<float> YNDG{MAXNDG}, PNDG{MAXNDG};
  int NDG = 0;
  Arr<int> IXDG{MAXDGSIDE};
  Arr<float> YDG{MAXDGSIDE}, DDG{MAXDGSIDE}, PDG{MAXDGSIDE};
  int NGRO = 0;
  Arr<int> IXG{MAXGRO};
  Arr<float> YG{MAXGRO}, PG{MAXGRO};
  int NDB = 0;
  Arr<int> DBI1{MAXDBLIST}, DBI2{MAXDBLIST};
  Arr<float> DBY1{MAXDBLIST}, DBY2{MAXDBLIST}, DBDEP1{MAXDBLIST}, DBDEP2{MAXDBLIST};
  Arr<float> KTDB{MAXKT};  // transmission coefficient per breakwater, as read (TRANDB)
  Arr<float> KT{MAXKT};    // transmission coefficient per compartment, from SRCTAB on
  int IKTMET = 0, IDB1 = 0;
  // Breakwater transmission by a method, per breakwater as read (KTMETDB lines and companions).
  Arr<int> KTMETDB{MAXDBLIST};
  Arr<float> HDB{MAXDBLIST}, BDB{MAXDBLIST}, SSDB{MAXDBLIST}, SHSDB{MAXDBLIST};
  Arr<float> D50DB{MAXDBLIST}, PDB{MAXDBLIST};
  int INDGFLAG = 0, IDGFLAG = 0, IDBFLAG = 0;  // 1 when that kind of structure is given
  int NDGS = 0;   // exposed diffracting-groin sides held in IXDG, YDG, DDG after the set-up
  int IOVLP = 0;  // diffracting structures overlap
  int ISWFLAG = 0;  // 1 when seawalls are given
  int NTIP = 0;
  Arr<int> IDBT{MAXTIP};
  Arr<float> YDBT{MAXTIP}, DDBT{MAXTIP};
  int NSW = 0;
  Arr<int> ISWBEG{MAXSW}, ISWEND{MAXSW};
  Arr<float> SWY1{MAXSW}, SWY2{MAXSW};
  // Start-up copies and derived breakwater values.
  Arr<float> YG0{MAXGRO}, YNDG0{MAXNDG};  // groin lengths from the baseline, before RELSTR
  Arr<float> DEPDB{MAXDBLIST}, ATDB{MAXDBLIST};  // breakwater depth, cross-section area
};

struct BOUNDCFG {
  bool operator==(const BOUNDCFG&) const = default;
  int LBCTYPE = 0, RBCTYPE = 0;  // 0 pinned, 1 groin, 2 groin with zero angle, 3 moving
  float LMOVY = 0.0f, RMOVY = 0.0f;
  int LMOVPER = 0, RMOVPER = 0;  // 1 per run, 2 per day, 3 per step
  float LGROINY = 0.0f, RGROINY = 0.0f;
  float YMOVL = 0.0f, YMOVR = 0.0f;  // movements per step
  int LMOVE = 0, RMOVE = 0;  // 1: the boundary cell moves by YMOVL (YMOVR); 0: a groin stands there
};

struct STRUCTST {
  bool operator==(const STRUCTST&) const = default;
  Arr<int> CWTYPE{MAXWALL}, IDBZ{MAXWALL};
  // Walls 2..N whose wave of the step is the one transmitted through a breakwater reached by the
  // shoreline: set and cleared by DBTRANS alone, read by QSTEP's gradient differences.
  Arr<int> IDIFF{MAXWALL};
  Arr<double> YSW{MAXCELL};      // seawall floor, -9999 = none
  Arr<double> SLIM{MAXCELL};     // breakwater ceiling, 99999.0 = none
  Arr<float> PASSG{MAXGRO};
  Arr<int> INLCELL{MAXWALL};
  Arr<int> INLWALL{MAXWALL};  // the walls between two inlet cells, 1..NINLW, listed at start-up
  int NINLW = 0;
  Arr<int> WALLSTR{MAXWALL};
  Arr<double> SLIM0{MAXCELL};
  Arr<int> IGDB{MAXGRO};  // groin joined to a breakwater: 0 none, 1 first tip, 2 second tip, 3 both
  // Detached-breakwater start-up values: the lee (first cell, last cell, groin connection 0/1/2)
  // as DBSEG(1..3, k) and the middle wall per breakwater.
  Arr2<int> DBSEG = [] { Arr2<int> a; a.resize(1, 3, 1, MAXDBLIST, 0); return a; }();
  Arr<int> DBMID{MAXDBLIST};
  // Transmission computed by a method: wave number and group velocity handed to KTCALC, the
  // deep-water group velocity of the step, and the count of computations per breakwater.
  Arr<float> KBW{MAXDBLIST}, CGBW{MAXDBLIST};
  float CGZ = 0.0f;
  Arr<int> KTNCALC{MAXDBLIST};
};

}  // namespace tv
