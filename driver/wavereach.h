// The start-up look at the wave records a run will read: that every station's file reaches the
// end of the run, and whether most of them travel offshore or are missing.
#pragma once
#include "common/model.h"

namespace tv {

// For each wave station: stops the run (console lines naming the file, its last record's date
// and the end date; print-out lines; ERRSTOP) when its dated file ends before the last wave
// read of the run, and warns on the console when more than half of the records the run reads
// travel offshore or are missing. Needs NWSTEP (after TSCHK); rewinds every wave file.
void WAVEREACH(Model& m);

}  // namespace tv
