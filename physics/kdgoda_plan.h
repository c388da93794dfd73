// Kept walks of the diffraction sweep, one per (source, side): the walk's classification of the
// walls is kept with what it read, and replayed by a later call while all of that is unchanged.
#pragma once
#include "common/model.h"
#include "physics/kdgoda.h"
#include "physics/kdgoda_sweep.h"

namespace tv {

// One call's use of its kept walk.
struct KdPlanUse {
  int plan = 0;         // the (source, side) slot; 0 when no walk is kept for the call
  bool replay = false;  // the kept walk holds for this call
  bool keep = false;    // the walk made by this call is kept
  WALKPLAN key;         // the call's key
  int nlook = 0;        // groins looked up by the walk being made
};

// The walls lo..hi of CWTYPE, IDBZ and INLCELL against the copies the kept walks read; where any
// differs the copies take the walls' values and WALKV is raised.
void kdCompareWalls(Model& m, int lo, int hi);
// Compares the walls' arrays the walk reads (but in a listed pass, which compared them all), takes the call's key and decides whether the kept
// walk holds (replay) or the walk is made anew and kept (keep).
KdPlanUse kdPlanFor(Model& m, const KDARGS& a, const KdCall& c);
// A joined groin looked up past a stop at wall i (groin k, its IGDB gd, the JGDONE read or -1).
void kdPlanLook(Model& m, KdPlanUse& u, int i, int k, int gd, int jg);
// The walk just made is kept under the call's key.
void kdPlanKeep(Model& m, const KdPlanUse& u);

}  // namespace tv
