// Beach fills and bypassing operations: the shoreline advance of the active fills of a step and
// the source/sink rates of the active bypassing operations, with the volumes they place or remove.
#pragma once
#include "common/model.h"

namespace tv {

// Applies every fill i with BFDATS(i) <= IDSTEP < BFDATE(i) and IBFE(i) >= IBFS(i): Y(j) +=
// YADD(i) on cells IBFS..IBFE, volumes into m.acc.VFILL / VEXCAV.
// YADD(i) must hold the advance PER STEP APPLIED: the configured total divided by the number of
// steps on which the fill is active, which is FILLNSTEPS(s, e) = e - s for a fill given by step
// numbers (the end step is not applied, like the end day of a dated fill) and days x STEPDAY for
// a dated fill (end day not counted). Use FILLPERSTEP for the step-number case.
void FILLAPP(Model& m, int IDSTEP);

// Adds QBP(i)/3600/NWAVES to QRATE of the beach cells (not inlet cells) of every active
// operation (same window rule as the fills). QBP must already be the rate in cubic metres per
// hour per metre of placement reach. QRATE is not cleared here.
void QQAPP(Model& m, int IDSTEP);

// Books the step's volume DT*QBP*DX of every active operation into m.acc.VBYSRC / VBYSNK, on
// the cells QQAPP gave a rate. Called once the step has applied the rates, with the DT it
// applied them with; a step that applies none (waves from behind the coast) books none.
void QQBOOK(Model& m, int IDSTEP);

// Number of steps a fill given by step numbers s..e is applied on: e - s (0 or less: never).
int FILLNSTEPS(int s, int e);

// Advance per step of a fill given by step numbers with total advance TOTAL: TOTAL / (e - s),
// or 0 when e <= s (such a fill is never applied).
float FILLPERSTEP(float TOTAL, int s, int e);

}  // namespace tv
