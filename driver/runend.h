// Run end: total volume change and sign convention in the print-out, the console closing lines,
// and the closing of the print-out and the mean-annual-net result file.
//
// When to call: last in the end sequence, after FINOUT and the budget report, on the normal end
// and on the error stop. It returns; the caller then returns from the main program at once
// (exit status 0). The remaining files are closed when the program ends.
#pragma once
#include "common/model.h"

namespace tv {

void ENDRUN(Model& m);

}  // namespace tv
