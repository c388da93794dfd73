// Random-wave diffraction coefficient behind a structure tip (KDGODA) and the directional
// spreading parameter of its Kd law (SMAXD). One call treats one side of a compartment: the
// left source (MSIDE 1) stores its coefficients, the right source (MSIDE 2) combines both into
// the compartment's breaking heights and sorts the walls into shadow regions.
#pragma once
#include "common/model.h"

namespace tv {

// What the left source's call of a compartment hands to the right source's call: the
// compartment's wall range between the nearest diffracting groins, the neighbour's transmission
// value on the left, and the left tip direction (-999 when the left side passes the waves
// undiffracted). The left coefficients themselves are in m.kdw.KDS1.
struct KDSIDE1 {
  int ILEFT = 1, IRIGHT = 1;
  float KTR = 1.0f;
  float THSV1 = -999.0f;
  float HOTHER = -1.0f;  // working height at the right source's wall before side 1 (-1: none)
};

// Values the diffraction pass hands to one KDGODA call (in) and gets back (out).
struct KDARGS {
  int MSIDE = 1;     // in: 1 left source of the compartment, 2 right source
  int JSRC = 1;      // in: index of the source in the table
  int JOTHER = 0;    // in: the source of the compartment's other side (0: the next entry of the
                     //     table, the previous one at side 2)
  int KTSLOT = 1;    // in: the compartment being treated
  int IS0 = 1;       // in: first wall
  int KTFLAG = 1;    // in: 1 compute coefficients, 0 take the complement of the stored ones
  float THTIP = 0.0f;  // in/out: wave direction at the tip (rad); 999 marks a side 2 without tip
  float DTIP = 0.0f;   // in: tip depth DSRC(JSRC) (m)
  float DPREV = 0.0f;  // in: tip depth of the compartment's left source (side 2)
  float SMAX = 0.0f, CKD = 0.0f;  // in/out: spreading parameter and divisor (SMAXD)
  float KTC = 1.0f;    // in: KT(KTSLOT)
  float KTL = 1.0f;    // in: neighbour's transmission value on this source's side
  float BYPG = 0.0f;   // in: groin bypassing fraction at a groin source
  int BATCH = 0;       // in: walls iterated side by side (0: the default)
  int ULO = 1, UHI = MAXWALL;  // in: the walls the compartment's calls visit (kdCompartmentReach):
                               //     each pass of the sweep ends at them
  KDSIDE1 S1;          // out (side 1), in (side 2)
};

// SMAX and CKD of the Kd law for the tip depth DTIP (reads m.wp.OMEGA, m.pc GRAV and PI).
void SMAXD(const Model& m, float DTIP, float& SMAX, float& CKD);

// Sizes the per-source coefficient store KDSRC for m.ds.NSRC sources and N+1 walls; called once
// at start-up after the source table is complete (KDGODA sizes it itself if it was not).
void KDSIZE(Model& m);

// The reach lo..hi of source J at side 1 (from its wall to the wall of JO, the compartment's
// right source) or side 2 (from the wall of JO, its left source, to its own), within the grid's
// walls.
void kdReach(const Model& m, int side, int J, int JO, int& lo, int& hi);
// The wall range ILEFT..IRIGHT of the compartment whose left source is J and right source JO:
// the nearest diffracting-groin walls at or before the start of the left source's reach and at
// or beyond its end (the grid's ends when there is none).
void kdCompartmentRange(const Model& m, int J, int JO, int& ILEFT, int& IRIGHT);

// The walls of the groins joined to a breakwater (m.kdw JGW, NJG), of the diffracting groins
// (GRW, NGRW) and on a breakwater line (LNW, NLNW), with LISTED set; called by the diffraction
// pass before its compartments, with the structure codes and lee states of the step, which no
// call changes: it compares them on every wall with the kept walks' copies (kdCompareWalls) and
// lists the groin and line walls anew only when a copy moved. kdUnlist clears LISTED after the
// last compartment.
void kdList(Model& m);
void kdUnlist(Model& m);
// The walls ULO..UHI that the two calls of a compartment must visit, from the arguments a1 of
// its left side (its right source is a1.JOTHER): the walls of the two sources and every wall
// that either side can leave with a height or a coefficient other than its cleared one. Every
// other wall of the compartment lies past a breakwater-line stop of both sides' sweeps, with no
// joined groin beyond the stop that could take waves again, so both sides give it height 0 and
// nothing else, or only side 2 does and side 1 leaves it unchanged (a left side that computes no
// coefficient takes the cleared 0); it then adds nothing to the combined wave.
void kdCompartmentReach(const Model& m, const KDARGS& a1, int& ULO, int& UHI);

// Whether the sweeps of the compartment between sources J1 and J2 reach the groin joined to a
// breakwater on wall g past a breakwater-line stop: in pass 2 (from the right, a groin on a
// first tip) or pass 1 (from the left, one on a second tip), g is the compartment's range end
// and a line stops the sweep between the compartment and g. 1 when they do, 0 when they do
// not, -1 when a groin between them, or a left side starting beyond the right one, leaves it to
// the sweeps themselves.
int kdJoinedReach(const Model& m, int J1, int J2, int g, int pass);

// One side of a compartment. What it reads and writes of m.dw HBD, THBD lies in the compartment's
// walls ILEFT..IRIGHT and the walls next to its two sources, and within a.ULO..a.UHI
// (diffractCompartments copies them);
// the walls outside ILEFT..IRIGHT take no height from it (BRKANG and the diffraction pass clear
// them). Reads m.ds (ISRC, YSRC, NSRC, NCOMP, IJOIN), m.scfg (KT per
// compartment, IXG, NGRO), m.sst (CWTYPE, IDBZ, SLIM, INLCELL, IGDB), m.sh.Y, m.grid.DX,
// m.cfg.GAMMA, m.dw (THTIPW, LTIP). Writes m.dw (HBD, TDIF, IREGN, WGTL, WGTR), m.kdw, and the
// out fields of a. Sets m.IERR = 1 (after its two print-out lines) when the iteration fails; the
// walls before the failing one in the sweep's order are then done, the rest are not.
void KDGODA(Model& m, KDARGS& a);

}  // namespace tv
