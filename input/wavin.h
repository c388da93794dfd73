// Offshore wave input: reads the next record of every wave station, screens calm, missing and
// offshore-directed values, spreads the stations over the cell walls with the alongshore
// height and angle adjustments and caps waves too steep for deep water.
#pragma once
#include "common/model.h"

namespace tv {

// Reads the next wave record of every station (constant-condition files are rewound before
// each read; dated files read on, skipping records dated before SIMDATS) and fills, for walls
// 1..NX+1, m.wav.HRF, TRF, ZRF, DRF, ZRFPRTOUT, and the last-wall values m.wav.T, HZ, ZZLAST,
// ZZREL; updates m.wav.NANG90 and the steepness-warning state m.wav.IWARNST. Reads the grid
// (NX, XCELL, ANGREG, DX), CELLPAR (HAMP, THETAAMP, THETADEL), RUNCFG (WAVUNITF, UNITF, IREG,
// IPRWARN, SIMDATS) and PHYSCON (PI). A bad value or end of a wave file throws IoFailure.
void WAVIN(Model& m);

// The stations around every wall 1..NX+1 and their weights (IWSPA, IWSPB, WSPR of m.wav), from
// the station walls IWAVCELL and the grid positions; once at start-up, before the first WAVIN.
void WAVPAIRS(Model& m);

}  // namespace tv
