// The diffraction sweep of one KDGODA call: its set-up, the grid-end and attached-end markers,
// and the walk over the walls, which sorts every wall of the two passes into what it takes
// (a stop, a mark, an inlet wall, a groin, a coefficient to iterate) before any is computed.
#pragma once
#include "common/model.h"
#include "physics/kdgoda.h"
#include "physics/kdgoda_iter.h"
#include "physics/kdgoda_rays.h"

namespace tv {

// The set-up of one call, formed by the first stages and only read after the walk.
struct KdCall {
  const int N, NW, side, J, IS0, IW;
  const int JO;         // the source of the compartment's other side
  const float GAMMA, hp;
  float R = 0.0f;       // SMAX / CKD
  float HT = 0.0f;      // breaking height at the source
  int lo = 1, hi = 1;   // the source's reach
  int start = 1;        // start wall of the sweep
  int WL = -1;          // wall of the compartment's left source (side 2), -1 when none
  bool gridEnd = false;     // the right grid end is the source (side 2)
  bool beyondGroin = false; // the compartment beyond the source is the inside of a groin
  bool markFar = false;     // every wall of the reach is marked with coefficient 1
  bool attached = false;    // side 2 at an attached breakwater end, its walls marked
  bool groinPass = false;   // the coefficient is raised by the groin's pass
  float T = 0.0f;       // bypassed plus permeable share at a groin source
  bool gapOn = false;   // the gap correction applies
  bool gapPre = false;  // ITSET marks the walls the gap pre-pass proved clamped
  int wlo = 1, whi = 0;   // the walls the walk visits lie in wlo..whi
  float B = 0.0f;       // length of the structure beyond the source
  float ysrc = 0.0f;    // YSRC(J)
  float THTIP = 0.0f;   // tip direction of the sweep (999 marks a side without tip)
  float tanTip = 0.0f;  // tan THTIP, for the gap correction
  // The walk's last walls of its two passes and the walls vlo..vhi it visits; the far runs of
  // the passes (kdTails, physics/kdgoda_tail.h), walls t1lo..t1hi of pass 1 and t2lo..t2hi of
  // pass 2 (empty when lo > hi), which are not walked: proved clamped, they take tv1 and tv2;
  // in a call that computes no coefficient (tkeep) they keep the working coefficient (side 1)
  // or are combined as they stand (side 2).
  int last1 = 1, last2 = 1, vlo = 1, vhi = 0;
  int t1lo = 1, t1hi = 0, t2lo = 1, t2hi = 0;
  float tv1 = 0.0f, tv2 = 0.0f;
  bool tkeep = false;

  KdCall(const Model& m, const KDARGS& a)
      : N(m.grid.N), NW(m.grid.N + 1), side(a.MSIDE), J(a.JSRC), IS0(a.IS0), IW(m.ds.ISRC(a.JSRC)),
        JO(a.JOTHER > 0 ? a.JOTHER : a.MSIDE == 1 ? a.JSRC + 1 : a.JSRC - 1),
        GAMMA(m.cfg.GAMMA), hp(m.pc.PI / 2.0f) {}
  int wallOf(int e) const { return e == -2 ? NW : e; }
};

inline bool isGroinCode(int c) { return c == 1 || c == 3; }

// Whether the groin joined to a breakwater on wall i has had its full height this step, as
// compartment `slot` finds it: a groin with a chosen compartment (JGOWN) waits for that one.
inline int kdJoinedDone(const KDGWK& kw, int i, int slot) {
  const int own = kw.JGOWN(i);
  return own == 0 || own == slot ? kw.JGDONE(i) : 1;
}

// What a wall of the walk takes, in the order of its writes:
enum KdTake : int {
  kdZero = 0,        // no height (a stop)
  kdZeroBoth,        // no height and coefficient 0 (past a stop)
  kdResume,          // a joined groin past a stop: coefficient 1, once per step, and the pass resumes
  kdMarkedCombine,   // side 2: a marked wall, coefficient 1, combined
  kdTake0,           // an inlet wall: coefficient 0
  kdTake1,           // a groin source's own wall with the groin beyond: coefficient 1
  kdMark1,           // side 1: a marked wall, coefficient 1
  kdCopy,            // side 1 computing none: the working coefficient kept
  kdCombine,         // side 2 computing none: combined as it stands
  kdIterated,        // iterated, blended near the shore, corrected for the gap
};

// Set-up: the spreading ratio, the clearing of side 1, the near-shore weights, the breaking
// height at the source and the source's reach; at side 1 the compartment's wall range.
void kdSetUp(Model& m, KDARGS& a, KdCall& c);
// Grid-end and attached-end markers; true when the call ends there.
bool kdGridEndMarkers(Model& m, KDARGS& a, KdCall& c);
bool kdAttachedEndMarkers(Model& m, KDARGS& a, KdCall& c);
// The start wall, the walls' distances, the groin rules and the structure length of the gap.
void kdSweepSetUp(Model& m, const KDARGS& a, KdCall& c);
// The walk of both passes: the walls it does not iterate into m.kdw WALKW, WALKA, WALKP (their
// count returned), the walls to iterate into ITW, ITPOS, ITX, ITYS (their count in nit). The
// source's kept walk for its side is replayed while what it read is unchanged (kdgoda_plan.h).
int kdWalk(Model& m, const KDARGS& a, const KdCall& c, int& nit);
// The last walls of the walk's two passes: the compartment's range, within the reach the call
// is handed (past which every wall of a pass takes height 0 and nothing else).
inline int kdLastRight(const KDARGS& a) { return a.S1.IRIGHT < a.UHI ? a.S1.IRIGHT : a.UHI; }
inline int kdLastLeft(const KDARGS& a) { return a.S1.ILEFT > a.ULO ? a.S1.ILEFT : a.ULO; }
// Shoreline at wall i: the end cells at the end walls, else the mean of the two cells.
float kdShoreAt(const Model& m, const KdCall& c, int i);

}  // namespace tv
