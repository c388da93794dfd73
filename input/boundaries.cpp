// The lateral boundaries of the set-up: one routine checks a side, from the side's record of
// configured values, groins on its end wall and messages (each side keeps its own spellings).
#include "input/boundaries.h"

#include "input/chkinp.h"
#include "input/setupstops.h"
#include "input/structlists.h"

namespace tv {

namespace {

// The console lines of one side's checks and notes.
struct BoundaryTexts {
  const char* pinnedGroin;    // pinned beach and a groin on the end wall
  const char* pinnedRate[2];  // pinned beach with a rate of shoreline change
  const char* pinnedReset;
  const char* tipDistance;    // groin boundary with a zero distance to the shoreline outside
  const char* tipKey;
  const char* movingGroin;    // moving shoreline and a groin on the end wall
  const char* period;         // movement period outside 1..3
  const char* periodKey;
  const char* invalid[2];     // a type that is none of 0..3
  const char* noGroin[2];     // groin boundary and no groin on the end wall
};

constexpr BoundaryTexts kLeftTexts = {
    " GROIN ARE SPECIFIED ON THE LEFT-HAND MODEL BOUNDARY.",
    {" ON LEFT-HAND MODEL BOUNDARY AND A RATE OF SHORELINE", " CHANGE WAS ALSO SPECIFIED.  RATE OF SHORELINE CHANGE"},
    " ON LEFT-HAND BOUNDARY REASSIGNED TO ZERO.",
    " WARNING. DISTANCE FROM GROIN TIP ON LEFT-HAND BOUNDARY",
    " VERIFY VALUE OF \"LGROINY\" IN YOUR .cfg FILE.",
    " A GROIN ARE SPECIFIED ON THE LEFT-HAND MODEL BOUNDARY.",
    " ON LEFT-HAND MODEL BOUNDARY.  PLEASE CHANGE VALUE OF",
    " \"LMOVPER\" IN YOUR .cfg FILE.",
    {" LEFT-HAND MODEL BOUNDARY.  PLEASE CHANGE VALUEOF", " \"LBCTYPE\" IN YOUR .cfg FILE."},
    {" ERROR. GATED BOUNDARY CONDITION SPECIFIED AT 1,", "BUT NO GROIN SPECIFIED AT 1"},
};

constexpr BoundaryTexts kRightTexts = {
    " GROIN ARE SPECIFIED ON THE RIGHT-HAND MODEL BOUNDARY.",
    {" ON RIGHT-HAND MODEL BOUNDARY AND A RATE OF SHORELINE", " CHANGE WAS ALSO SPECIFIED.  RATE OF SHORELINE CHANGE"},
    " ON RIGHT-HAND BOUNDARY REASSIGNED TO ZERO.",
    " WARNING. DISTANCE FROM GROIN TIP ON RIGHT-HAND BOUNDARY",
    " VERIFY VALUE OF \"RGROINY\" IN YOUR .cfg FILE.",
    " A GROIN ARE SPECIFIED ON THE RIGHT-HAND MODEL  BOUNDARY.",
    " ON RIGHT-HAND MODEL BOUNDARY.  PLEASE CHANGE VALUE OF",
    " \"RMOVPER\" IN YOUR .cfg FILE.",
    {" RIGHT-HAND MODEL BOUNDARY.  PLEASE CHANGE VALUE OF", " \"RBCTYPE\" IN YOUR .cfg FILE."},
    {" ERROR. GATED BOUNDARY CONDITION SPECIFIED AT N+1,", "BUT NO GROIN SPECIFIED AT N+1"},
};

// One lateral boundary: its configured values (the movement, the groin-tip distance and the
// movement per step are written back), the groins on its end wall (wall 1 or NX+1), its marker
// and its messages.
struct BoundarySide {
  int type;
  float& movy;
  int movper;
  float& groiny;
  float& ymov;
  bool groinOnWall, diffGroinOnWall;
  void (*putMarker)(Model&);
  const BoundaryTexts& t;
};

// Checks one side; returns true when its marker was put.
bool boundarySide(Model& m, const BoundarySide& b, float runsteps) {
  const BoundaryTexts& t = b.t;
  switch (b.type) {
    case 0:  // pinned beach
      if (b.groinOnWall)
        setupStop(m, {" ERROR. BOTH \"PINNED-BEACH\" BOUNDARY CONDITION AND A", t.pinnedGroin,
                      " NOT ALLOWED. PLEASE CHANGE YOUR .cfg FILE."});
      b.putMarker(m);
      if (b.movy != 0.0f) {
        setupNote(m, {" WARNING. \"PINNED-BEACH\" BOUNDARY CONDITION SPECIFIED", t.pinnedRate[0], t.pinnedRate[1],
                      t.pinnedReset});
        b.movy = 0.0f;
      }
      return true;
    case 1:
    case 2:  // groin boundaries: the groin on the end wall holds the shoreline, at either end
      if (!b.groinOnWall) setupStop(m, {t.noGroin[0], t.noGroin[1]});
      if (b.groiny == 0.0f)
        setupNote(m, {t.tipDistance, " TO SHORELINE OUTSIDE GRID SPECIFIED AS ZERO. PLEASE", t.tipKey});
      b.groiny = b.groiny * m.cfg.UNITF;
      if (b.diffGroinOnWall) return false;
      b.putMarker(m);
      return true;
    case 3:  // moving shoreline
      if (b.groinOnWall)
        setupStop(m, {" ERROR. BOTH \"MOVING-SHORELINE\" BOUNDARY CONDITION AND", t.movingGroin,
                      " NOT ALLOWED. PLEASE CHANGE YOUR .cfg FILE."});
      b.putMarker(m);
      if (b.movper < 1 || b.movper > 3)
        setupStop(m, {" ERROR. INVALID BOUNDARY MOVEMENT PERIOD SPECIFICATION", t.period, t.periodKey});
      b.ymov = boundaryMovePerStep(m, b.movy, b.movper, runsteps);
      return true;
    default:
      setupStop(m, {" ERROR. INVALID BOUNDARY CONDITION SPECIFICATION ON", t.invalid[0], t.invalid[1]});
  }
}

}  // namespace

bool lateralBoundaries(Model& m, float runsteps) {
  const STRUCTCFG& s = m.scfg;
  BOUNDCFG& bc = m.bc;
  const int nx = m.grid.NX;
  const BoundarySide left{bc.LBCTYPE,
                          bc.LMOVY,
                          bc.LMOVPER,
                          bc.LGROINY,
                          bc.YMOVL,
                          s.NGRO > 0 && s.IXG(1) == 1,
                          s.NDG > 0 && s.IXDG(1) == 1,
                          putLeftMarker,
                          kLeftTexts};
  const BoundarySide right{bc.RBCTYPE,
                           bc.RMOVY,
                           bc.RMOVPER,
                           bc.RGROINY,
                           bc.YMOVR,
                           s.NGRO > 0 && s.IXG(s.NGRO) == nx + 1,
                           s.NDG > 0 && s.IXDG(s.NDG) == nx + 1,
                           putRightMarker,
                           kRightTexts};
  boundarySide(m, left, runsteps);
  return boundarySide(m, right, runsteps);
}

}  // namespace tv
