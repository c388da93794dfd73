// Set-up refusals of values that have no physical meaning. A negative transport coefficient
// turns the transport against the waves and the scheme swings without bound; a permeability
// outside 0..1 passes more sand than reaches the groin, or takes sand back; an inlet side
// factor outside 0..1 places the virtual shoreline beyond the groin tip or the beach, without
// bound (a factor of 1e38 puts infinities into the initial shoreline); and a negative STABMIN
// halves DT down to DTMIN on every step with waves.
#include "input/chkvalues.h"

#include <algorithm>

#include "common/capacity.h"
#include "input/setupstops.h"

namespace tv {

namespace {

bool inUnit(float v) { return v >= 0.0f && v <= 1.0f; }  // false for a NaN too

// A coefficient per wall, refused below zero with the wall it is first found on.
void checkCoefficient(Model& m, const Arr<float>& k, const char* first, const char* fix) {
  const int top = std::min(m.grid.NX + 1, k.size());
  for (int i = 1; i <= top; ++i) {
    if (k(i) >= 0.0f) continue;
    m.io.list(CONSOLE, {first});
    m.io.list(CONSOLE, {" AT WALL", i});
    m.io.list(CONSOLE, {fix});
    ERRSTOP(m.io, first);
  }
}

}  // namespace

void CHKVALUES(Model& m) {
  checkCoefficient(m, m.cell.K1, " ERROR. TRANSPORT COEFFICIENT \"K1\" IS BELOW ZERO.",
                   " PLEASE CORRECT \"K1\" IN YOUR .cfg FILE.");
  checkCoefficient(m, m.cell.K2, " ERROR. TRANSPORT COEFFICIENT \"K2\" IS BELOW ZERO.",
                   " PLEASE CORRECT \"K2\" IN YOUR .cfg FILE.");

  // Groins in wall order, each named by the number of its line.
  const STRUCTCFG& s = m.scfg;
  for (int k = 1; k <= std::min(s.NNDG, MAXNDG); ++k)
    if (!inUnit(s.PNDG(k)))
      setupStopFor(m, {" ERROR. GROIN PERMEABILITY \"PNDG\" MUST LIE BETWEEN 0 AND 1.",
                       " PLEASE CORRECT YOUR .cfg FILE."}, " NON-DIFFRACTING GROIN NUMBER ", m.crd.INDNDG(k));
  for (int k = 1; k <= std::min(s.NDG, MAXDG); ++k)
    if (!inUnit(s.PDG(k)))
      setupStopFor(m, {" ERROR. GROIN PERMEABILITY \"PDG\" MUST LIE BETWEEN 0 AND 1.",
                       " PLEASE CORRECT YOUR .cfg FILE."}, " DIFFRACTING GROIN NUMBER ", m.crd.INDDG(k));

  const INLETS& in = m.inl;
  for (int j = 1; j <= std::min(in.NINL, MAXINL); ++j) {
    if (!inUnit(in.JBCL(j)))
      setupStopFor(m, {" ERROR. INLET SIDE FACTOR \"JBCL\" MUST LIE BETWEEN 0 AND 1.",
                       " PLEASE CORRECT YOUR .cfg FILE."}, " INLET NUMBER ", j);
    if (!inUnit(in.JBCR(j)))
      setupStopFor(m, {" ERROR. INLET SIDE FACTOR \"JBCR\" MUST LIE BETWEEN 0 AND 1.",
                       " PLEASE CORRECT YOUR .cfg FILE."}, " INLET NUMBER ", j);
  }

  if (!(m.cfg.STABMIN >= 0.0f))
    setupStop(m, {" ERROR. STABILITY LIMIT \"STABMIN\" IS BELOW ZERO.", " PLEASE CORRECT YOUR .cfg FILE."});
}

}  // namespace tv
