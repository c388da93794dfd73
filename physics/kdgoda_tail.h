// The far walls of a sweep whose gap correction is proved clamped as one run: past them a pass
// takes a constant coefficient (exactly 1 or 0), so the walk, the pre-pass and the iteration
// end where the run begins and the run's walls only take that coefficient.
#pragma once
#include "common/model.h"
#include "physics/kdgoda.h"
#include "physics/kdgoda_sweep.h"

namespace tv {

// The last walls c.last1, c.last2 the walk visits in its two passes, the walls c.vlo..c.vhi it
// visits, and the runs c.t1lo..c.t1hi (pass 1) and c.t2lo..c.t2hi (pass 2) proved clamped, with
// their coefficients c.tv1, c.tv2 (empty runs when none is proved). Called by kdSweepSetUp after
// the gap's set-up; reads the walls' distances of the source, so they must be formed.
void kdTails(Model& m, const KDARGS& a, KdCall& c);

// The sign (+1, -1) of the gap correction proved clamped for every wall lo..hi of pass `pass`
// of the call, whatever coefficient its iteration reaches, with no near-shore blend on any of
// them; 0 when this is not proved. The shoreline tables must be formed (kdTails forms them).
int kdTailSign(const Model& m, const KDARGS& a, const KdCall& c, int lo, int hi, int pass);

}  // namespace tv
