// The combination of a compartment's two diffraction coefficients into its breaking heights and
// shadow regions (KDCOMBINE), called by KDGODA at the right side.
#pragma once
#include "common/model.h"
#include "physics/kdgoda_rays.h"

namespace tv {

// What the combination of a compartment's walls reads from the right source's KDGODA call.
struct KDCOMB {
  int J = 1;            // the right source
  int JL = 0;           // the left source
  int WL = -1;          // wall of the left source, -1 when none
  int IS0 = 1;          // first wall
  int ILEFT = 1, IRIGHT = 1;  // the compartment's wall range
  int KTFLAG = 1;       // 1 the coefficients were computed, 0 the stored ones' complements are taken
  int KTFLAG1 = 0;      // the same for the left source's call
  bool gridEnd = false;       // the right grid end is the source
  bool groinSource = false;   // the source is a diffracting groin (its tip seaward of or at the
                              // shoreline, as the left source a joined groin is computed from)
  float KTC = 1.0f;     // the compartment's transmission value
  float THTIP = 0.0f;   // right tip direction (999: none)
  float THSV1 = -999.0f;      // left tip direction (-999: none)
  float DTIP = 0.0f, DPREV = 0.0f;  // right and left tip depths
  float ysrc = 0.0f, ysrcL = 0.0f;  // right and left tip distances
  float GAMMA = 0.78f, hp = 0.0f;
  TipCut cutR, cutL;    // THTIP and THSV1 as tests of the ray ratios
  // Runs of walls RLO..RHI (none when RLO > RHI) whose right coefficient is RKD (when RSET; else
  // KDS2 as it stands), to be combined as the listed walls are.
  int RLO[2] = {1, 1}, RHI[2] = {0, 0};
  float RKD[2] = {0.0f, 0.0f};
  bool RSET = true;
};

// Combines the walls WALLS(1..n) of the compartment, and those of c's runs (whose KDS2 it sets to
// the run's coefficient first where c.RSET): both coefficients (m.kdw KDS1, KDS2, or
// the complements of the stored KDSRC where the lee computes none) into the breaking height
// m.dw.HBD times the transmission, then the shadow regions (m.dw IREGN, TDIF) of the two
// sources from the rays of their walls' distances m.kdw.XW (J, and JL where WL >= 1), on the
// walls whose height is above 0.01 (the only ones BRKANG reads them on; every wall when
// m.kdw.NOSKIP has kdSkipRegions). Scratch: m.kdw REGW, RDY, RQ, LDY, LQ.
void KDCOMBINE(Model& m, const KDCOMB& c, const Arr<int>& WALLS, int n);

}  // namespace tv
