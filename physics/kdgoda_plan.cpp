// Kept walks of the diffraction sweep. What the walk decides for a wall depends on the call's
// set-up values (its key: start wall, source wall, reach, the last walls of its two passes,
// KTFLAG, the attached, far-mark, groin-beyond and grid-end flags, the number of groins), on the
// walls' structure codes, lee states and inlet cells (CWTYPE, IDBZ, INLCELL, walls wlo - 1 ..
// whi), on the attached-end marks (KDMARK, side 2), and past a stop on the joined groins' IGDB
// and JGDONE. The configuration (cells, groin walls IXG) is fixed over the run.
//
// Invariant of the replay: the copies SCW, SDB, SIC equal CWTYPE, IDBZ, INLCELL on the walls just
// compared, and WALKV is raised whenever a compare changes a copy. A walk is kept right after its
// walls were compared, under the version WALKV had then; a later call with the same key whose
// walls compare equal to the copies while WALKV has not moved therefore reads the very codes the
// kept walk read. The marks are followed as one block MKLO..MKHI (every side-1 call clears them
// all, an attached end sets one block), and a side-2 call replays only while the block is known;
// each groin looked up past a stop is checked against the IGDB and JGDONE the walk read. With all
// of these equal the walk would decide every wall as it did, so its decisions are replayed.
#include "physics/kdgoda_plan.h"

#include <algorithm>

namespace tv {

void kdCompareWalls(Model& m, int lo, int hi) {
  KDGWK& kw = m.kdw;
  const Arr<int>& CW = m.sst.CWTYPE;
  const Arr<int>& DB = m.sst.IDBZ;
  const Arr<int>& IC = m.sst.INLCELL;
  unsigned d = 0;
  for (int i = lo; i <= hi; ++i)
    d |= static_cast<unsigned>((CW(i) ^ kw.SCW(i)) | (DB(i) ^ kw.SDB(i)) | (IC(i) ^ kw.SIC(i)));
  if (d == 0) return;
  for (int i = lo; i <= hi; ++i) {
    kw.SCW(i) = CW(i);
    kw.SDB(i) = DB(i);
    kw.SIC(i) = IC(i);
  }
  ++kw.WALKV;
}

namespace {

// The groins the kept walk looked up still have the IGDB and JGDONE it read.
bool looksHold(const Model& m, int plan, int n, int slot) {
  const KDGWK& kw = m.kdw;
  for (int l = 1; l <= n; ++l) {
    const int w = kw.PLANL(4 * l - 3, plan), k = kw.PLANL(4 * l - 2, plan);
    const int gd = kw.PLANL(4 * l - 1, plan), jg = kw.PLANL(4 * l, plan);
    if (m.sst.IGDB(k) != gd || (jg >= 0 && kdJoinedDone(kw, w, slot) != jg)) return false;
  }
  return true;
}

}  // namespace

KdPlanUse kdPlanFor(Model& m, const KDARGS& a, const KdCall& c) {
  KdPlanUse u;
  KDGWK& kw = m.kdw;
  const int plan = 2 * c.J - 2 + c.side;
  if ((kw.NOSKIP & kdSkipPlan) != 0 || c.J < 1 || plan > kw.PLAN.size()) return u;
  // A listed pass compared every wall as it began (kdList), and no call changes them.
  if (!kw.LISTED) kdCompareWalls(m, std::max(1, c.vlo - 1), c.vhi);
  // Marks not known as one block: the walk is made anew and the kept one left for its key.
  if (c.side == 2 && !kw.MKEXACT) return u;
  WALKPLAN& k = u.key;
  k.V = kw.WALKV;
  k.start = c.start;
  k.IW = c.IW;
  k.lo = c.lo;
  k.hi = c.hi;
  k.ILEFT = c.last2;
  k.IRIGHT = c.last1;
  k.KTFLAG = a.KTFLAG;
  k.NGRO = m.scfg.NGRO;
  if (c.side == 2) {
    k.MKLO = kw.MKLO;
    k.MKHI = kw.MKHI;
  }
  k.flags = (c.attached ? 1u : 0u) | (c.markFar ? 2u : 0u) | (c.beyondGroin ? 4u : 0u) | (c.gridEnd ? 8u : 0u);
  const WALKPLAN& p = kw.PLAN(plan);
  k.nlook = p.nlook;
  u.plan = plan;
  u.replay = p == k && looksHold(m, plan, p.nlook, a.KTSLOT);
  u.keep = !u.replay;
  if (u.replay) ++kw.PLANUSE;
  return u;
}

void kdPlanLook(Model& m, KdPlanUse& u, int i, int k, int gd, int jg) {
  if (!u.keep) return;
  if (++u.nlook > kPlanLooks) return;
  KDGWK& kw = m.kdw;
  kw.PLANL(4 * u.nlook - 3, u.plan) = i;
  kw.PLANL(4 * u.nlook - 2, u.plan) = k;
  kw.PLANL(4 * u.nlook - 1, u.plan) = gd;
  kw.PLANL(4 * u.nlook, u.plan) = jg;
}

void kdPlanKeep(Model& m, const KdPlanUse& u) {
  if (!u.keep) return;
  WALKPLAN& p = m.kdw.PLAN(u.plan);
  if (u.nlook > kPlanLooks) {
    p.V = -1;  // more groins looked up than a kept walk holds: none kept
    return;
  }
  p = u.key;
  p.nlook = u.nlook;
}

}  // namespace tv
