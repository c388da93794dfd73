// Diffraction-source table and compartments. A compartment is the stretch between two
// consecutive sources; going along the list the stretches alternate between open stretches and
// structure stretches (the zero width of a groin between its two sides, or a breakwater's lee).
// The walk completes the list at the grid ends, merges coinciding sources where two structure
// edges meet, gives every compartment its transmission value (+1 open, -1 groin, the
// breakwater's coefficient for its lee), counts the compartments that receive waves and puts the
// partly transmitting lees last in the order of treatment. Runs once at start-up.
#include "physics/srctab.h"

#include <vector>

namespace tv {

namespace {

void removeEntry(DIFFSRC& ds, int j) {
  for (int k = j; k < ds.NSRC; ++k) {
    ds.ISRC(k) = ds.ISRC(k + 1);
    ds.YSRC(k) = ds.YSRC(k + 1);
    ds.DSRC(k) = ds.DSRC(k + 1);
  }
  ds.NSRC -= 1;
}

void copyEntry(DIFFSRC& ds, int from, int to) {
  ds.ISRC(to) = ds.ISRC(from);
  ds.YSRC(to) = ds.YSRC(from);
  ds.DSRC(to) = ds.DSRC(from);
}

bool coincide(const DIFFSRC& ds, int j) {
  return ds.ISRC(j) == ds.ISRC(j - 1) && ds.YSRC(j) == ds.YSRC(j - 1);
}

}  // namespace

void SRCTAB(Model& m) {
  DIFFSRC& ds = m.ds;
  const int N = m.grid.N;
  Arr<float>& KT = m.scfg.KT;
  auto markJoin = [&](int w) {
    if (w >= 1 && w <= ds.IJOIN.size()) ds.IJOIN(w) = 1;
  };

  // A list without entries stands for a beach without structures.
  if (ds.NSRC < 2) {
    ds.NSRC = 2;
    ds.ISRC(1) = -1; ds.YSRC(1) = 0.0f; ds.DSRC(1) = 0.0f;
    ds.ISRC(2) = -2; ds.YSRC(2) = 0.0f; ds.DSRC(2) = 0.0f;
  }

  std::vector<float> comp(static_cast<std::size_t>(ds.NSRC) + 3, 0.0f);  // built apart from KT
  auto put = [&](int c, float v) {
    if (c >= static_cast<int>(comp.size())) comp.resize(static_cast<std::size_t>(c) + 1, 0.0f);
    comp[static_cast<std::size_t>(c)] = v;
  };

  // 1. Left end: a list that begins at wall 1 (a diffracting groin on the boundary wall) gets a
  // copy of its first entry ahead of it, so that the first compartment is a groin of zero width.
  int s;
  if (ds.ISRC(1) <= 0) {
    s = -1;
  } else {
    for (int j = ds.NSRC; j >= 1; --j) copyEntry(ds, j, j + 1);
    ds.NSRC += 1;
    s = +1;
  }

  // 2. Walk. s is the kind of the stretch ending at entry j: -1 open, +1 structure.
  int c = 1, b = 1;
  int j = 2;
  while (j < ds.NSRC) {
    if (coincide(ds, j)) {
      if (s == +1) {  // the zero-width stretch inside a groin
        put(c, -1.0f);
        ++c;
        s = -1;
        ++j;
      } else {  // two structure edges meet across a zero-width open stretch: merge them
        markJoin(ds.ISRC(j));
        removeEntry(ds, j);
        s = +1;
      }
    } else {
      if (s == -1) {
        put(c, 1.0f);
      } else {
        put(c, m.scfg.KTDB(b));
        ++b;
      }
      ++c;
      s = -s;
      ++j;
    }
  }

  // 3. Right end.
  if (ds.NSRC >= 2 && coincide(ds, ds.NSRC)) {
    removeEntry(ds, ds.NSRC);
    --c;
    s = +1;
    if (ds.ISRC(ds.NSRC) == N + 1) markJoin(N + 1);
  }
  if (ds.ISRC(ds.NSRC) == N + 1) {
    // A structure on the last wall: a groin compartment of zero width closes the list.
    copyEntry(ds, ds.NSRC, ds.NSRC + 1);
    ds.NSRC += 1;
    put(c + 1, -1.0f);
    if (s == -1) put(c, 1.0f);
    ++c;
  } else {
    put(c, 1.0f);  // the open stretch up to the right grid end
  }
  ds.NCOMP = c;

  // 4. Compartment values and the count of compartments that receive waves.
  ds.NACT = 0;
  for (int k = 1; k <= ds.NCOMP; ++k) {
    KT(k) = comp[static_cast<std::size_t>(k)];
    if (KT(k) > 0.01f) ++ds.NACT;
  }

  // 5. Order of treatment: partly transmitting lees (0.01 < KT < 0.999) moved to the end, so
  // that every compartment they border is treated first.
  for (int k = 1; k <= ds.NCOMP; ++k) ds.LCOMP(k) = k;
  int p = 1, mfree = ds.NCOMP;
  while (p < mfree) {
    const int k = ds.LCOMP(p);
    if (KT(k) > 0.01f && KT(k) < 0.999f) {
      for (int q = p; q < ds.NCOMP; ++q) ds.LCOMP(q) = ds.LCOMP(q + 1);
      ds.LCOMP(ds.NCOMP) = k;
      --mfree;
    } else {
      ++p;
    }
  }

  // Within a run of adjoining lees (consecutive compartments in the tail), the lees that
  // transmit more go first: at a joint the one transmitting more stores its coefficients and
  // the other takes their complement, so the order follows the values, not the numbering.
  for (int q = mfree; q <= ds.NCOMP; ++q) {
    int e = q;
    while (e < ds.NCOMP && ds.LCOMP(e + 1) == ds.LCOMP(e) + 1) ++e;
    for (int a = q + 1; a <= e; ++a) {
      const int k = ds.LCOMP(a);
      int b = a;
      for (; b > q && KT(ds.LCOMP(b - 1)) < KT(k); --b) ds.LCOMP(b) = ds.LCOMP(b - 1);
      ds.LCOMP(b) = k;
    }
    q = e;
  }
}

}  // namespace tv
