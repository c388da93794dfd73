// Structure rules of the input set-up: checks the groins and detached breakwaters against the
// capacities and placement rules, converts their lengths and depths to metres, and builds the
// merged groin list, the breakwater tip list (with markers for open grid ends), the exposed
// diffracting-groin sides and the diffraction-source list in wall order.
#include "input/structlists.h"

#include <string>

#include "common/capacity.h"
#include "common/stops.h"
#include "common/units.h"
#include "input/setupstops.h"

namespace tv {

namespace {
constexpr int EXHAUSTED = 9999;    // key of a list whose entries are all taken
constexpr int RIGHT_MARKER_KEY = 9998;  // the right grid-end marker sorts after every wall
}  // namespace

void GROINLIST(Model& m) {
  STRUCTCFG& s = m.scfg;
  const int nx = m.grid.NX;
  const float unitf = m.cfg.UNITF;

  // Non-diffracting groins.
  if (s.NNDG > 0) {
    s.INDGFLAG = 1;
    if (s.NNDG > MAXNDG)
      setupStopMax(m, {" ERROR. TOO MANY NON-DIFFRACTING GROINS. PLEASE",
                       " CHANGE VALUE OF \"NNDG\" IN YOUR .spd FILE."}, MAXNDG,
                   countLine("NNDG", "IXNDG", s.NNDG));
    if (s.IXNDG(1) < 1 || s.IXNDG(s.NNDG) > nx + 1) {
      const int k = s.IXNDG(1) < 1 ? 1 : s.NNDG;  // in wall order; named by its line
      setupStopWith(m, {" ERROR. NON-DIFFRACTING GROIN OUTSIDE CALCULATION GRID.",
                        " PLEASE CHANGE IN YOUR .spd FILE."},
                    offGridLine("NON-DIFFRACTING GROIN", m.crd.INDNDG(k), "IXNDG", "WALL", s.IXNDG(k), 1, nx + 1));
    }
    for (int k = 1; k <= s.NNDG; ++k) s.YNDG(k) = s.YNDG(k) * unitf;
  } else {
    s.INDGFLAG = 0;
  }

  // Diffracting groins: a groin on a grid-end wall exposes one side, any other two.
  if (s.NDG > 0) {
    s.IDGFLAG = 1;
    if (s.NDG > MAXDG)
      setupStopMax(m, {" ERROR. TOO MANY DIFFRACTING GROINS. PLEASE CHANGE",
                       " VALUE OF \"NDG\" IN YOUR .spd FILE."}, MAXDG,
                   countLine("NDG", "IXDG", s.NDG));
    if (s.IXDG(1) < 1 || s.IXDG(s.NDG) > nx + 1) {
      const int k = s.IXDG(1) < 1 ? 1 : s.NDG;
      setupStopWith(m, {" ERROR. DIFFRACTING GROIN OUTSIDE CALCULATION",
                        " GRID. PLEASE CHANGE IN YOUR .spd FILE."},
                    offGridLine("DIFFRACTING GROIN", m.crd.INDDG(k), "IXDG", "WALL", s.IXDG(k), 1, nx + 1));
    }
    s.NDGS = 2 * s.NDG;
    if (s.IXDG(1) == 1) s.NDGS -= 1;
    if (s.IXDG(s.NDG) == nx + 1) s.NDGS -= 1;
    for (int k = 1; k <= s.NDG; ++k) {
      s.YDG(k) = s.YDG(k) * unitf;
      s.DDG(k) = s.DDG(k) * unitf;
      // The tip depth feeds the wave at the tip and the diffraction law; below 0 it has none.
      if (!(s.DDG(k) >= 0.0f))
        setupStopFor(m, {" ERROR. DIFFRACTING GROIN TIP DEPTH IS NEGATIVE.",
                         " PLEASE CHANGE \"DDG\" IN YOUR .spd FILE."}, " DIFFRACTING GROIN NUMBER ", k);
    }
  } else {
    s.IDGFLAG = 0;
    s.NDGS = 0;
  }

  // Merged list in wall order; on an equal wall the diffracting groin first.
  s.NGRO = s.NNDG + s.NDG;
  int p = 1, q = 1;
  for (int j = 1; j <= s.NGRO; ++j) {
    const int wp = p <= s.NNDG ? s.IXNDG(p) : EXHAUSTED;
    const int wq = q <= s.NDG ? s.IXDG(q) : EXHAUSTED;
    if (wp < wq) {
      s.IXG(j) = s.IXNDG(p);
      s.YG(j) = s.YNDG(p);
      s.PG(j) = s.PNDG(p);
      ++p;
    } else {
      s.IXG(j) = s.IXDG(q);
      s.YG(j) = s.YDG(q);
      s.PG(j) = s.PDG(q);
      ++q;
    }
  }

  // Placement: on a grid-end wall but not one wall inside it; two cells apart at least.
  if (s.NGRO > 0) {
    if (s.IXG(1) == 2 || s.IXG(s.NGRO) == nx)
      setupStopWith(m, {" ERROR. GROIN NEXT TO GRID BOUNDARY. ",
                        " MOVE GROIN OR GRID ONE STEP IN EITHER DIRECTION."},
                    " GROIN ON WALL " + std::to_string(s.IXG(1) == 2 ? 2 : nx) + " (\"IXNDG\" OR \"IXDG\"): USE WALL 1, " +
                        std::to_string(nx + 1) + " OR A WALL FROM 3 TO " + std::to_string(nx - 1));
    for (int j = 2; j <= s.NGRO; ++j)
      if (s.IXG(j) - s.IXG(j - 1) < 2)
        setupStopWith(m, {" ERROR. GROINS MUST BE SEPARATED BY AT LEAST",
                          " TWO CALCULATION CELLS. PLEASE CHANGE."},
                      " GROINS ON WALLS " + std::to_string(s.IXG(j - 1)) + " AND " + std::to_string(s.IXG(j)) +
                          " (\"IXNDG\" OR \"IXDG\")");
  }
}

void DBTIPLIST(Model& m) {
  STRUCTCFG& s = m.scfg;
  const int nx = m.grid.NX;
  const float unitf = m.cfg.UNITF;

  if (s.NDB <= 0) {
    s.IDBFLAG = 0;
    s.NTIP = 0;
    return;
  }
  s.IDBFLAG = 1;
  if (s.NDB > MAXDB)
    setupStopMax(m, {" ERROR. TOO MANY DETACHED BREAKWATERS. PLEASE",
                     " CHANGE VALUE OF \"NDB\" IN YOUR .spd FILE."}, MAXDB,
                 countLine("NDB", "DBI1", s.NDB));
  s.NTIP = 2 * s.NDB;
  for (int k = 1; k <= s.NDB; ++k) {
    s.IDBT(2 * k - 1) = s.DBI1(k);
    s.YDBT(2 * k - 1) = s.DBY1(k) * unitf;
    s.DDBT(2 * k - 1) = s.DBDEP1(k) * unitf;
    s.IDBT(2 * k) = s.DBI2(k);
    s.YDBT(2 * k) = s.DBY2(k) * unitf;
    s.DDBT(2 * k) = s.DBDEP2(k) * unitf;
  }
  const int last = s.NTIP;
  for (int k = 1; k <= s.NDB; ++k) {
    if (!(s.DDBT(2 * k - 1) >= 0.0f) || !(s.DDBT(2 * k) >= 0.0f))
      setupStopFor(m, {" ERROR. DETACHED BREAKWATER TIP DEPTH IS NEGATIVE.",
                       " PLEASE CHANGE \"DBDEP1\" OR \"DBDEP2\" IN YOUR .spd FILE."}, " BREAKWATER NUMBER ", k);
    if (s.DBI1(k) == s.DBI2(k))
      setupStopFor(m, {" ERROR. DETACHED BREAKWATER WITH BOTH TIPS ON ONE WALL.",
                       " PLEASE CHANGE \"DBI1\" OR \"DBI2\" IN YOUR .spd FILE."}, " BREAKWATER NUMBER ", k);
  }

  // A breakwater ending on a grid end needs a groin there, joined at its tip when diffracting.
  if (s.IDBT(1) == 1) {
    if (!(s.NGRO > 0 && s.IXG(1) == 1))
      setupStop(m, {" ERROR. DETACHED BREAKWATER ENDING ON OPEN ",
                    " LEFT-HAND BOUNDARY NOT ALLOWED. ",
                    " PLEASE CHANGE IN YOUR .spd FILE."});
    if (s.NDG > 0 && s.IXDG(1) == 1 && !(s.YDBT(1) == s.YDG(1)))
      setupStop(m, {" ERROR. DETACHED BREAKWATER AND DIFFRACTING  GROIN ON",
                    " LEFT-HAND BOUNDARY MUST BE CONNECTED.  PLEASE CHANGE",
                    " IN YOUR .spd FILE."});
  }
  if (s.IDBT(last) == nx + 1) {
    if (!(s.NGRO > 0 && s.IXG(s.NGRO) == nx + 1))
      setupStop(m, {" ERROR. DETACHED BREAKWATER ENDING ON OPEN ",
                    " RIGHT-HAND BOUNDARY NOT ALLOWED. ",
                    " PLEASE CHANGE IN YOUR .spd FILE."});
    // The groin there may be non-diffracting: then there is no groin tip to join.
    if (s.NDG > 0 && s.IXDG(s.NDG) == nx + 1 && !(s.YDBT(last) == s.YDG(s.NDG)))
      setupStop(m, {" ERROR. DETACHED BREAKWATER AND DIFFRACTING GROIN ON",
                    " RIGHT-HAND BOUNDARY MUST BE CONNECTED.  PLEASE CHANGE",
                    " IN YOUR .spd FILE."});
  }
  if (s.IDBT(1) < 1 || s.IDBT(last) > nx + 1) {
    const bool left = s.IDBT(1) < 1;
    setupStopWith(m, {" ERROR. DETACHED BREAKWATER TIP OUTSIDE ",
                      " CALCULATION GRID. PLEASE CHANGE IN YOUR .torFILE."},
                  offGridLine("BREAKWATER", left ? 1 : s.NDB, left ? "DBI1" : "DBI2", "WALL",
                              left ? s.IDBT(1) : s.IDBT(last), 1, nx + 1));
  }
  if (s.IKTMET == 1) {
    for (int k = 1; k <= s.NDB; ++k) s.KTDB(k) = 0.5f;  // starting value before the first computation
  } else {
    // A configured coefficient at or above 1 would amplify the waves behind the breakwater (or,
    // at exactly 1, read as an open stretch): it is held at 0.99.
    for (int k = 1; k <= s.NDB; ++k) {
      if (!(s.KTDB(k) >= 1.0f)) continue;
      setupNote(m, {" WARNING. TRANSMISSION COEFFICIENT OF DETACHED BREAKWATER",
                    " AT OR ABOVE 1, SET TO 0.99."});
      m.io.list(CONSOLE, {" BREAKWATER NUMBER ", k});
      s.KTDB(k) = 0.99f;
    }
  }
}

void putLeftMarker(Model& m) {
  STRUCTCFG& s = m.scfg;
  for (int j = s.NTIP; j >= 1; --j) {
    s.IDBT(j + 1) = s.IDBT(j);
    s.YDBT(j + 1) = s.YDBT(j);
    s.DDBT(j + 1) = s.DDBT(j);
  }
  s.IDBT(1) = -1;
  s.YDBT(1) = 0.0f;
  s.DDBT(1) = 0.0f;
  s.NTIP += 1;
}

void putRightMarker(Model& m) {
  STRUCTCFG& s = m.scfg;
  s.NTIP += 1;
  s.IDBT(s.NTIP) = -2;
  s.YDBT(s.NTIP) = 0.0f;
  s.DDBT(s.NTIP) = 0.0f;
}

void SRCLIST(Model& m, bool rightMarker) {
  STRUCTCFG& s = m.scfg;
  DIFFSRC& d = m.ds;
  const int nx = m.grid.NX;

  // Exposed sides: an interior groin stands twice in the list, a grid-end groin once.
  if (s.NDGS > 0) {
    for (int k = s.NDG; k >= 1; --k) {
      if (s.IXDG(k) == 1 || s.IXDG(k) == nx + 1) continue;
      for (int j = s.NDGS - 1; j >= k; --j) {
        s.IXDG(j + 1) = s.IXDG(j);
        s.YDG(j + 1) = s.YDG(j);
        s.DDG(j + 1) = s.DDG(j);
      }
    }
  }

  // Sources: tips and groin sides merged in wall order, the tip first on an equal wall.
  d.NSRC = s.NTIP + s.NDGS;
  int a = 1, t = 1;
  for (int j = 1; j <= d.NSRC; ++j) {
    const int ka = a <= s.NDGS ? s.IXDG(a) : EXHAUSTED;
    int kt = EXHAUSTED;
    if (t <= s.NTIP) kt = (rightMarker && t == s.NTIP) ? RIGHT_MARKER_KEY : s.IDBT(t);
    if (ka < kt) {
      d.ISRC(j) = s.IXDG(a);
      d.YSRC(j) = s.YDG(a);
      d.DSRC(j) = s.DDG(a);
      ++a;
      continue;
    }
    const int w = s.IDBT(t);
    d.ISRC(j) = w;
    d.YSRC(j) = s.YDBT(t);
    d.DSRC(j) = s.DDBT(t);
    ++t;
    if (a <= s.NDGS && s.IXDG(a) == w) {
      // A tip on a diffracting groin's wall must sit at the groin tip, or lie seaward of a
      // shorter groin without a second tip on the same wall.
      const float ytip = s.YDBT(t - 1);
      bool bad = false;
      if (s.YDG(a) == ytip) bad = false;
      else if (s.YDG(a) > ytip) bad = true;
      else bad = (t <= s.NTIP && s.IDBT(t) == w);
      if (bad)
        setupStopWith(m, {" ERROR. DETACHED BREAKWATER CAN ONLY",
                          " CONNECT TO A GROIN AT THE GROIN TIP.",
                          " PLEASE CONSULT YOUR MANUAL."},
                      " BREAKWATER TIP ON WALL " + std::to_string(w) +
                          " (\"DBI1\" OR \"DBI2\") MEETS THE DIFFRACTING GROIN THERE (\"IXDG\") AWAY FROM ITS TIP");
    }
  }
  if (rightMarker && s.NTIP > 0) {
    s.IDBT(s.NTIP) = -2;
    d.ISRC(d.NSRC) = -2;
  }

  // Overlap: tips out of wall order (the final right marker excepted), or a groin side strictly
  // between the two tips of a breakwater. A lone breakwater given right to left is caught too.
  // The first overlap found is named on the line before the ERROR line.
  int overlap = 0;
  std::string which;
  const int lastOrdered = rightMarker ? s.NTIP - 1 : s.NTIP;
  if (s.NTIP >= 2)
    for (int j = 2; j <= lastOrdered; ++j)
      if (s.IDBT(j) < s.IDBT(j - 1) && overlap++ == 0)
        which = " BREAKWATER TIPS ON WALLS " + std::to_string(s.IDBT(j - 1)) + " AND " + std::to_string(s.IDBT(j)) +
                " (\"DBI1\", \"DBI2\") ARE NOT IN WALL ORDER";
  if (s.NDB > 0 && s.NDG > 0)
    for (int k = 1; k <= s.NDB; ++k)
      for (int g = 1; g <= s.NDGS; ++g)
        if (s.IXDG(g) > s.DBI1(k) && s.IXDG(g) < s.DBI2(k) && overlap++ == 0)
          which = " DIFFRACTING GROIN ON WALL " + std::to_string(s.IXDG(g)) + " (\"IXDG\") IS IN THE LEE OF BREAKWATER NUMBER " +
                  std::to_string(k) + ", WALLS " + std::to_string(s.DBI1(k)) + " TO " + std::to_string(s.DBI2(k));
  if (overlap > 0) s.IOVLP = 1;
  if (s.IOVLP == 1) {
    if (which.empty()) setupStop(m, {" ERROR. DIFFRACTING STRUCTURES OVERLAP.", " PLEASE CONSULT YOUR MANUAL."});
    setupStopWith(m, {" ERROR. DIFFRACTING STRUCTURES OVERLAP.", " PLEASE CONSULT YOUR MANUAL."}, which);
  }

  d.NCOMP = d.NSRC / 2;
}

}  // namespace tv
