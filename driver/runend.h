// Run end: total volume change and sign convention in the print-out, the console closing lines,
// and the closing of the print-out and the mean-annual-net result file.
//
// When to call: last in the end sequence, after FINOUT and the budget report, on the normal end
// (completed: "Model run completed" on the console) and on the error stop (completed false: the
// stop's own closing line follows). The remaining files are closed when the program ends.
#pragma once
#include "common/model.h"

namespace tv {

void ENDRUN(Model& m, bool completed = true);

}  // namespace tv
