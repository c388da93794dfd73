// Shoreline update in the lee of a detached breakwater (or a run of adjoining ones): the sand
// that bypasses the tips is placed in the lee within the room below the breakwater line, the
// rest passes the lee onto the beach beyond it; the transport inside the lee is cut so that no
// cell is pushed past its breakwater line; the cells whose wall transports changed are updated
// again from the shoreline at the start of the step.
#pragma once
#include "common/model.h"

namespace tv {

// One lee run, cells I1..I2 (tip walls I1 and I2+1), after UPDSW. Reads m.tr.DTDEP, QRATE, YOLD,
// m.grid.DX, N, m.sst.CWTYPE, SLIM, INLCELL and the tip bypass QBYDB per wall that QSTEP's wall
// rules took off the tip walls; changes m.tr.QNET and m.sh.Y in place, with DBWK as scratch. The
// lee and its tip walls lie clear of the inlet walls (a set-up check); the spreading of the rests
// stops before an inlet wall and inlet cells are not moved.
void DBLEE(Model& m, int IS0, int I1, int I2, const Arr<float>& QBYDB, Arr<float>& DBWK);

}  // namespace tv
