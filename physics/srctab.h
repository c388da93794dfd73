// Diffraction-source table and compartments: completes the source list with its grid-end
// entries, merges coinciding sources where two structures meet, gives each compartment its
// transmission value, counts the compartments that receive waves and fixes their order.
#pragma once
#include "common/model.h"

namespace tv {

// Called once at start-up. In: m.grid.N; m.ds.NSRC, ISRC, YSRC, DSRC (as the set-up builds them);
// m.scfg.KTDB(1..NDB) the breakwater coefficients in tip order. Out: completed m.ds list, m.ds.NCOMP,
// NACT, LCOMP(1..NCOMP), IJOIN (set where sources merged; cleared elsewhere is the caller's job),
// and m.scfg.KT(1..NCOMP) the compartment values (+1 open, -1 groin, KT for a lee).
void SRCTAB(Model& m);

}  // namespace tv
