// Console warnings of set-ups that run but are almost surely slips: a groin tip or a detached
// breakwater landward of the initial shoreline, and a shoreline that at a save step lies behind
// the baseline or jumps between neighbouring cells far beyond their length. The run goes on.
#pragma once
#include "common/model.h"

namespace tv {

// After the shorelines are read: one warning for each groin whose tip, and each breakwater
// whose both tips, lie landward of the shoreline on every cell beside their walls.
void STRUCTNOTE(Model& m);
// At a save step: the first cell behind the baseline, and the first neighbour jump above three
// cell lengths across a wall without a groin, each warned about once per run.
void SHORENOTE(Model& m);

}  // namespace tv
