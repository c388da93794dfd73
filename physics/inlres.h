// Inlet shoal reservoirs: one step of the chain flood shoal / ebb shoal / bypass bar /
// attachment bar for the sand arriving at one edge of one inlet, the triangular weights that
// spread the attachment-bar output over the receiving beach, and the dredging events of an
// inlet inside their date windows.
#pragma once
#include "common/model.h"

namespace tv {

// One reservoir step for sand arriving at inlet KINL from the left (IDIR = +1) or from the
// right (IDIR = -1). QIN is the transport at the inlet edge (m3/s, signed) and is returned as
// IDIR x QIN; DTS is the step in seconds; QOUT is the attachment-bar output (m3/s).
// Reads m.tr.DTDEP (cells), m.grid.DX, m.grid.N; changes the inlet's volumes (m.inl), the rates
// and run totals of m.ifx, m.ifx.WTRI and m.sh.Y of the receiving beach cells. Receiving cells
// outside 1..N are skipped. Fill ratios are taken in [0, 1], so a reservoir at or above its
// equilibrium volume passes on all it receives and spills its excess: every reservoir the call
// passes sand through ends it within [0, its equilibrium volume], and no sand is made or lost.
void INLRES(Model& m, int IDIR, float& QIN, int KINL, float DTS, float& QOUT);

// The attachment-bar output Qo (m3/s) of the latest INLRES call for inlet k and direction IDIR
// placed on the shoreline Y: 90 % over the receiving range by the weights WTRI of that call,
// 10 % in the beach cell beside the inlet (an advance from that cell's own DTDEP / DX). INLRES
// places on m.sh.Y; a second call puts the same placement on another copy of the shoreline.
void INLPLACE(Model& m, int k, int IDIR, float Qo, Arr<double>& Y);

// The state of an inlet that both of its edges share: the ebb and flood shoals, the run totals
// into and out of the inlet and the rates of the last call from ebb to flood shoal.
struct SHOALST {
  float E = 0.0f, F = 0.0f, VIN = 0.0f, VOUT = 0.0f, QCE = 0.0f, QFE = 0.0f;
};
SHOALST shoalState(const Model& m, int k);
void setShoalState(Model& m, int k, const SHOALST& s);

// Sand reaching both edges of inlet k in one step: each edge is taken from the same state s0 of
// the shared shoals (the left edge's call ended in `left`, the right edge's call in the current
// state), and the inlet ends with both calls' changes added, so that neither edge goes first.
void joinEdges(Model& m, int k, const SHOALST& s0, const SHOALST& left);

// Triangular weights WTRI(IB1..IB2) over a range of NB = IB2 - IB1 + 1 cells, adding up to 1
// over the range; only entries inside 1..N are stored.
void TRIWGT(Model& m, int IB1, int IB2, int NB);

// Dredging of inlet k at the step's date m.clk.IDATE: every event j = 1..NDRINL(k) of the inlet
// with IDREDS(k,j) != 0 and IDREDS <= IDATE <= IDREDE works on the reservoir that IMOR(k,j)
// names (1 VVSAL, 2 VVSBL, 3 VVSE, 4 VVSF, 5 VVSBR, 6 VVSAR; any other code moves nothing). A
// positive DREDRATE(k,j) is a removal: it takes at most what the reservoir holds, and the volume
// taken is added to the removals DREDRM as a negative number. A negative rate is a placement: the
// reservoir gains -DREDRATE, and the placements DREDPL count it as a positive number.
void DREDINL(Model& m, int k);

}  // namespace tv
