// Print-out banner (with the console title box), the echo of the run set-up and the print of
// the initial shoreline.
//
// When to call (start-up): BANNER(m) then INECHO(m) after the wave pre-scan and the scaling of
// WMDEP to metres and before RELSTR (so distances are still from the baseline); INIPRT(m) after
// the boundary/structure/inlet preparation (shoreline relative to YR) and before buildRowFormats.
#pragma once
#include "common/model.h"

namespace tv {

void BANNER(Model& m);
void INECHO(Model& m);
void INIPRT(Model& m);

}  // namespace tv
