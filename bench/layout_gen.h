// Random mixed layouts of a coast, each with its mirror image. A seed draws a beach (its cells,
// spacing, profile and shoreline), one or two wave stations with dated records, both kinds of
// lateral boundary and a mix of structures and operations: plain, permeable and diffracting
// groins, up to three detached breakwaters, seawalls, beach fills and excavations, bypassing
// operations and an inlet with dredging events. The time step is drawn small enough for the
// largest breaking wave the records can give, so that every step is stable.
//
// The mirror image is the same coast numbered from the other end: cell i becomes cell N+1-i,
// wall w becomes wall N+2-w, wave directions are negated, every structure and every cell or wall
// range is mirrored and the left and right keywords are exchanged. Both runs carry a budget
// report over the whole grid, with a flux arrow over the two end walls.
//
// The generator uses the standard library only, and its own mapping of the random stream to
// numbers, so that a seed gives the same layout on every platform.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace layouts {

// The files of one run: name and text.
struct RunFiles {
  std::vector<std::pair<std::string, std::string>> files;
};

// A layout and its mirror image, and a one-line description of what the layout holds.
struct LayoutCase {
  RunFiles run, mirror;
  std::string summary;
  int nx = 0, days = 0;
};

namespace detail {

// Draws of one seed.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : g_(seed * 0x9E3779B97F4A7C15ull + 12345u) {}
  double u() { return static_cast<double>(g_() >> 11) * (1.0 / 9007199254740992.0); }
  // An integer of a..b.
  int i(int a, int b) { return a + static_cast<int>(u() * (b - a + 1)); }
  // A value of lo..hi rounded to `dec` decimals.
  double r(double lo, double hi, int dec) {
    const double s = std::pow(10.0, dec);
    return std::round((lo + (hi - lo) * u()) * s) / s;
  }
  bool p(double prob) { return u() < prob; }

 private:
  std::mt19937_64 g_;
};

inline std::string f(double v, int dec) {
  char b[48];
  std::snprintf(b, sizeof b, "%.*f", dec, v);
  return b;
}
inline std::string n(int v) { return std::to_string(v); }

// Adds `d` days to the date yyyymmdd (29 February in years divisible by 4).
inline int addDays(int date, int d) {
  int y = date / 10000, m = date / 100 % 100, day = date % 100;
  for (int k = 0; k < d; ++k) {
    static const int md[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int len = md[m - 1] + (m == 2 && y % 4 == 0 ? 1 : 0);
    if (++day > len) {
      day = 1;
      if (++m > 12) m = 1, ++y;
    }
  }
  return y * 10000 + m * 100 + day;
}

// A cell or wall file: four header lines, then the values ten to a line.
inline std::string cellFile(const std::string& what, const std::vector<double>& v, int dec) {
  std::string s = what + "\nrandom layout\nlength unit metres\n\n";
  for (std::size_t k = 0; k < v.size(); ++k) {
    char b[32];
    std::snprintf(b, sizeof b, "%10.*f", dec, v[k]);
    s += b;
    if (k % 10 == 9 || k + 1 == v.size()) s += "\n";
  }
  return s;
}

// Walls and cells taken by the structures drawn so far, so that they keep apart.
struct Occupancy {
  std::vector<char> used;  // by wall 1..N+1
  explicit Occupancy(int walls) : used(static_cast<std::size_t>(walls) + 2, 0) {}
  bool free(int a, int b, int margin) const {
    for (int w = std::max(1, a - margin); w <= std::min(static_cast<int>(used.size()) - 2, b + margin); ++w)
      if (used[static_cast<std::size_t>(w)]) return false;
    return true;
  }
  void take(int a, int b) {
    for (int w = a; w <= b; ++w) used[static_cast<std::size_t>(w)] = 1;
  }
};

// One wave record: height, period, direction.
struct Wave {
  double h, t, z;
};

// The layout in the numbering of the run; mirrored when written.
struct Layout {
  int nx = 0;
  bool variableDx = false;
  double dx = 0;
  std::vector<double> dxs, y, reg;
  int ireg = 0, ismooth = 11;
  double k1 = 0, k2 = 0, bermht = 0;
  std::vector<double> dclos;  // one value, or two with dclosEnd
  int dclosEnd = 0;
  double dt = 0, dtsave = 0;
  int start = 0, days = 0, prdate = 0, waveStep = 0;
  std::vector<int> stationWall;
  std::vector<std::vector<Wave>> records;  // per station
  int ltype = 0, rtype = 0;
  double lgroiny = 0, rgroiny = 0, lmovy = 0, rmovy = 0;
  int lmovper = 0, rmovper = 0;
  struct Groin {
    int wall;
    double y, p, depth;  // depth 0: non-diffracting
  };
  std::vector<Groin> groins;
  struct Breakwater {
    int w1, w2;
    double y1, y2, d1, d2, tran;
  };
  std::vector<Breakwater> breakwaters;
  struct Seawall {
    int c1, c2;
    double y1, y2;
  };
  std::vector<Seawall> seawalls;
  struct Fill {
    int from, to, c1, c2;
    double yadd;
  };
  std::vector<Fill> fills;
  struct Bypass {
    int from, to, c1, c2;
    double q;
  };
  std::vector<Bypass> bypasses;
  bool inlet = false;
  int i1 = 0, i2 = 0, bl1 = 0, bl2 = 0, br1 = 0, br2 = 0;
  double vse = 0, vseq = 0, vsf = 0, vsfq = 0, vbl = 0, vblq = 0, vbr = 0, vbrq = 0, val = 0, valq = 0,
         var = 0, varq = 0;
  struct Dredge {
    int imor, from, to;
    double drday, dredv;
  };
  std::vector<Dredge> dredges;
};

// Equilibrium-profile depth at `dist` from the shoreline for a 0.3 mm sand.
inline double profileDepth(double dist) { return std::max(0.3, 0.12 * std::pow(dist, 2.0 / 3.0)); }

// The wave records of one station: segments of a few records whose direction swings between
// the two sides of the normal, some calm records between them.
inline std::vector<Wave> drawRecords(Draw& d, int count, double hmax) {
  std::vector<Wave> w;
  while (static_cast<int>(w.size()) < count) {
    const int len = d.i(2, 12);
    const bool calm = d.p(0.08);
    const double h = calm ? 0.0 : d.r(0.3, hmax, 2), t = d.r(5.0, 10.0, 1), z = d.r(-25.0, 25.0, 1);
    for (int k = 0; k < len && static_cast<int>(w.size()) < count; ++k)
      w.push_back({h, t, z});
  }
  return w;
}

// The longest time step of the list that divides the wave interval and keeps the stability
// parameter of the largest breaking wave below 0.45, with both terms at their worst: the
// breaking height 1.6 times the largest offshore height, its alongshore change over two walls as
// large as itself (a structure's shadow edge), the narrowest cell and the lowest profile.
inline double stableStep(double hmax, double k1, double k2, double dxMin, double height, double dclosMin, int waveStep) {
  const double hb = 1.6 * hmax, cg = std::sqrt(9.806 * hb / 0.78);
  const double a = 0.12, tanb = std::pow(a, 1.5) / std::sqrt(dclosMin);
  static const double steps[] = {6.0, 3.0, 1.5, 1.0, 0.75, 0.5, 0.25, 0.125, 0.0625};
  for (double dt : steps) {
    if (std::fmod(static_cast<double>(waveStep), dt) != 0.0) continue;
    const double F = 3600.0 * dt / (dxMin * dxMin * height);
    const double rs1 = 2.0 * hb * hb * (k1 / 37.79317) * cg * F;
    const double rs2 = hb * hb * (k2 / (18.896585 * tanb)) * cg * F * hb / (2.0 * dxMin);
    if (rs1 + rs2 <= 0.45) return dt;
  }
  return 0.0625;
}

// The grid, profile, shoreline, run length, waves and boundaries.
inline void drawBeach(Draw& d, Layout& L) {
  L.nx = d.i(24, 72);
  L.variableDx = d.p(0.25);
  L.dx = d.r(15.0, 50.0, 0);
  double dxMin = L.dx;
  if (L.variableDx) {
    for (int i = 1; i <= L.nx; ++i) L.dxs.push_back(d.r(0.7 * L.dx, 1.3 * L.dx, 1));
    dxMin = *std::min_element(L.dxs.begin(), L.dxs.end());
  }
  const double base = d.r(90.0, 130.0, 1), tilt = d.r(-0.3, 0.3, 2);
  const double bump = d.r(-6.0, 12.0, 1), at = d.r(0.2, 0.8, 2) * L.nx, wid = d.r(2.0, 8.0, 1);
  for (int i = 1; i <= L.nx; ++i) {
    const double c = (i - at) / wid;
    L.y.push_back(std::round((base + tilt * i + bump * std::exp(-c * c) + d.r(-0.3, 0.3, 2)) * 100.0) / 100.0);
  }
  L.ireg = d.p(0.3) ? 3 : 0;
  if (L.ireg == 3) {
    const double off = d.r(250.0, 400.0, 1), t2 = d.r(-0.2, 0.2, 3);
    for (int i = 1; i <= L.nx; ++i) L.reg.push_back(std::round((base + off + t2 * i) * 100.0) / 100.0);
  }
  if (d.p(0.3)) L.ismooth = d.i(3, 9);
  L.k1 = d.r(0.2, 0.7, 2);
  L.k2 = d.p(0.3) ? 0.0 : d.r(0.1, 0.6, 2);
  L.bermht = d.r(1.0, 2.0, 1);
  L.dclos.push_back(d.r(6.0, 9.0, 1));
  if (d.p(0.2)) {
    L.dclos.push_back(d.r(6.0, 10.0, 1));
    L.dclosEnd = d.i(L.nx / 3, 2 * L.nx / 3);
  }
  static const int starts[] = {20000101, 20000220, 20010601, 20031215};
  L.start = starts[d.i(0, 3)];
  L.days = d.i(4, 20);
  L.waveStep = d.p(0.5) ? 3 : 6;
  const double hmax = d.r(0.6, 1.6, 2);
  const int stations = d.p(0.3) ? 2 : 1;
  const int count = L.days * 24 / L.waveStep + 1;
  if (stations == 1) {
    L.stationWall = {1};
  } else {
    const int w1 = d.i(1, L.nx / 3), w2 = d.i(2 * L.nx / 3, L.nx + 1);
    L.stationWall = {w1, w2};
  }
  // A second station sees the same sea: the same periods and calm records (the program takes
  // the period and the calm test of a step from one wall), its own heights and directions.
  L.records.push_back(drawRecords(d, count, hmax));
  double hTop = hmax;
  if (stations == 2) {
    const double scale = d.r(0.5, 1.5, 2), turn = d.r(-8.0, 8.0, 1);
    std::vector<Wave> w = L.records[0];
    for (Wave& x : w) {
      x.h = std::round(x.h * scale * 100.0) / 100.0;
      x.z = std::round((x.z + turn) * 10.0) / 10.0;
    }
    L.records.push_back(w);
    hTop = std::max(hmax, hmax * scale);
  }
  const double dmin = *std::min_element(L.dclos.begin(), L.dclos.end());
  L.dt = stableStep(hTop, L.k1, L.k2, dxMin, dmin + L.bermht, dmin, L.waveStep);
  L.dtsave = 24.0;
  L.prdate = d.p(0.5) ? addDays(L.start, d.i(1, L.days - 1)) : 0;
  L.ltype = d.p(0.6) ? 0 : (d.p(0.7) ? 1 : 3);
  L.rtype = d.p(0.6) ? 0 : (d.p(0.7) ? 1 : 3);
  L.lgroiny = d.r(10.0, 80.0, 1);
  L.rgroiny = d.r(10.0, 80.0, 1);
  L.lmovy = d.r(-0.02, 0.02, 3);
  L.rmovy = d.r(-0.02, 0.02, 3);
  L.lmovper = L.rmovper = 3;
}

// Groins and breakwaters, clear of each other and of the grid ends (end groins apart).
inline void drawStructures(Draw& d, Layout& L, Occupancy& occ) {
  const int nw = L.nx + 1;
  const auto shoreAt = [&](int wall) { return L.y[static_cast<std::size_t>(std::min(std::max(wall, 1), L.nx) - 1)]; };
  if (L.ltype == 1) {
    L.groins.push_back({1, shoreAt(1) + d.r(20.0, 100.0, 1), d.p(0.5) ? 0.0 : d.r(0.0, 0.4, 2), 0.0});
    occ.take(1, 2);
  }
  if (L.rtype == 1) {
    L.groins.push_back({nw, shoreAt(nw) + d.r(20.0, 100.0, 1), d.p(0.5) ? 0.0 : d.r(0.0, 0.4, 2), 0.0});
    occ.take(nw - 1, nw);
  }
  const int nbw = d.i(0, 3);
  for (int k = 0; k < nbw; ++k)
    for (int tries = 0; tries < 20; ++tries) {
      const int len = d.i(2, std::max(3, L.nx / 5)), w1 = d.i(3, nw - 2 - len), w2 = w1 + len;
      if (!occ.free(w1, w2, 2)) continue;
      const double off1 = d.r(3.0, 250.0, 1), off2 = d.p(0.6) ? off1 : d.r(3.0, 250.0, 1);
      const double y1 = shoreAt(w1) + off1, y2 = shoreAt(w2) + off2;
      L.breakwaters.push_back({w1, w2, y1, y2, std::round(profileDepth(off1) * 100) / 100,
                               std::round(profileDepth(off2) * 100) / 100, d.r(0.0, 0.6, 2)});
      occ.take(w1, w2);
      // A diffracting groin joined to a tip now and then.
      if (d.p(0.15)) {
        const bool first = d.p(0.5);
        L.groins.push_back({first ? w1 : w2, first ? y1 : y2, 0.0, first ? L.breakwaters.back().d1 : L.breakwaters.back().d2});
      }
      break;
    }
  const int ng = d.i(0, 4);
  for (int k = 0; k < ng; ++k)
    for (int tries = 0; tries < 20; ++tries) {
      const int w = d.i(3, nw - 2);
      if (!occ.free(w, w, 2)) continue;
      const double len = d.r(15.0, 150.0, 1);
      const bool diffracting = d.p(0.4);
      const double p = d.p(0.5) ? 0.0 : d.r(0.05, 0.5, 2);
      L.groins.push_back({w, shoreAt(w) + len, p, diffracting ? std::round(profileDepth(len) * 100) / 100 : 0.0});
      occ.take(w, w);
      break;
    }
}

// Seawalls, fills, excavations, bypassing and the inlet with its dredging.
inline void drawWorks(Draw& d, Layout& L, Occupancy& occ) {
  const int n = L.nx;
  if (d.p(0.4)) {
    for (int tries = 0; tries < 20; ++tries) {
      const int len = d.i(2, 4), i1 = d.i(6, n - 5 - len), i2 = i1 + len - 1;
      const int bl = d.i(2, 5), br = d.i(2, 5), gl = d.i(1, 3), gr = d.i(1, 3);
      if (i1 - gl - bl < 2 || i2 + gr + br > n - 1) continue;
      if (!occ.free(i1 - gl - bl, i2 + 1 + gr + br, 1)) continue;
      L.inlet = true;
      L.i1 = i1, L.i2 = i2;
      L.bl2 = i1 - gl, L.bl1 = L.bl2 - bl + 1, L.br1 = i2 + gr, L.br2 = L.br1 + br - 1;
      L.vseq = d.r(5000, 40000, 0), L.vse = std::round(L.vseq * d.r(0.2, 0.9, 2));
      L.vsfq = d.r(3000, 20000, 0), L.vsf = std::round(L.vsfq * d.r(0.2, 0.9, 2));
      L.vblq = d.r(1000, 8000, 0), L.vbl = std::round(L.vblq * d.r(0.1, 0.9, 2));
      L.vbrq = d.r(1000, 8000, 0), L.vbr = std::round(L.vbrq * d.r(0.1, 0.9, 2));
      L.valq = d.r(500, 5000, 0), L.val = std::round(L.valq * d.r(0.1, 0.9, 2));
      L.varq = d.r(500, 5000, 0), L.var = std::round(L.varq * d.r(0.1, 0.9, 2));
      const int nd = d.i(0, 2);
      for (int k = 0; k < nd; ++k) {
        const int from = addDays(L.start, d.i(0, L.days - 2)), to = addDays(from, d.i(0, 3));
        L.dredges.push_back({d.i(1, 6), from, to, d.r(1.0, 5.0, 1), d.p(0.7) ? d.r(100, 2000, 0) : -d.r(100, 1000, 0)});
      }
      occ.take(L.i1, L.i2 + 1);
      break;
    }
  }
  // Seawalls and the operations may meet structures and the inlet's ranges: that is the point.
  const int nsw = d.i(0, 2);
  for (int k = 0; k < nsw; ++k) {
    const int len = d.i(2, n / 4), c1 = d.i(1, n - len), c2 = c1 + len - 1;
    double lo = 1e9;
    for (int i = c1; i <= c2; ++i) lo = std::min(lo, L.y[static_cast<std::size_t>(i - 1)]);
    const double y1 = lo - d.r(0.0, 4.0, 1), y2 = lo - d.r(0.0, 4.0, 1);
    // Seawalls keep apart: over a cell held by two, which one holds would depend on the order
    // of their lines, and that order is reversed in the mirror image.
    bool apart = true;
    for (const auto& w : L.seawalls) apart = apart && (c2 < w.c1 - 1 || c1 > w.c2 + 1);
    if (apart) L.seawalls.push_back({c1, c2, y1, y2});
  }
  const int nf = d.i(0, 3);
  for (int k = 0; k < nf; ++k) {
    const int len = d.i(1, 6), c1 = d.i(1, n - len + 1), from = addDays(L.start, d.i(0, L.days - 1));
    L.fills.push_back({from, addDays(from, d.i(1, 4)), c1, c1 + len - 1, d.p(0.7) ? d.r(2.0, 20.0, 1) : -d.r(1.0, 8.0, 1)});
  }
  const int nb = d.i(0, 2);
  for (int k = 0; k < nb; ++k) {
    const int len = d.i(1, 5), c1 = d.i(1, n - len + 1), from = addDays(L.start, d.i(0, L.days - 1));
    L.bypasses.push_back({from, addDays(from, d.i(1, 3)), c1, c1 + len - 1, d.p(0.7) ? d.r(2.0, 50.0, 1) : -d.r(0.2, 5.0, 1)});
  }
}

// Maps the layout's numbering to the side written: the run itself or its mirror image.
struct Side {
  bool mirror;
  int n;
  int cell(int i) const { return mirror ? n + 1 - i : i; }
  int wall(int w) const { return mirror ? n + 2 - w : w; }
  // A range of cells or walls, in ascending order on this side.
  std::pair<int, int> cells(int a, int b) const { return std::minmax(cell(a), cell(b)); }
  std::pair<int, int> walls(int a, int b) const { return std::minmax(wall(a), wall(b)); }
  template <class T>
  std::vector<T> byCell(const std::vector<T>& v) const {
    std::vector<T> r(v);
    if (mirror) std::reverse(r.begin(), r.end());
    return r;
  }
};

struct Config {
  std::string text;
  Config& kv(const std::string& k, const std::string& v) {
    text += k + ": " + v + "\n";
    return *this;
  }
};

inline std::string waveFile(const Layout& L, const Side& s, int station) {
  std::string t;
  int date = L.start, hour = 0;
  for (const Wave& w : L.records[static_cast<std::size_t>(station)]) {
    char b[96];
    std::snprintf(b, sizeof b, "%d %02d00 %.2f %.1f %.1f\n", date, hour, w.h, w.t, s.mirror ? -w.z : w.z);
    t += b;
    if ((hour += L.waveStep) >= 24) hour -= 24, date = addDays(date, 1);
  }
  return t;
}

inline void writeGrid(const Layout& L, const Side& s, Config& c, RunFiles& out) {
  c.kv("NX", n(L.nx));
  if (L.variableDx) {
    c.kv("DX", "-1.0").kv("DXFILE", "dx.dat");
    out.files.push_back({"dx.dat", cellFile("cell spacing", s.byCell(L.dxs), 1)});
  } else {
    c.kv("DX", f(L.dx, 1));
  }
  c.kv("X0", "0.0").kv("AZIMUTH", "0.0").kv("ISMOOTH", n(L.ismooth)).kv("IREG", n(L.ireg));
  if (L.ireg == 3) {
    c.kv("REGFILE", "contour.dat");
    out.files.push_back({"contour.dat", cellFile("fixed offshore contour", s.byCell(L.reg), 2)});
  }
  c.kv("D50", "0.3").kv("K1", f(L.k1, 2)).kv("K2", f(L.k2, 2)).kv("BERMHT", f(L.bermht, 1));
  if (L.dclos.size() == 1) {
    c.kv("DCLOS", f(L.dclos[0], 1));
  } else {
    const double a = s.mirror ? L.dclos[1] : L.dclos[0], b = s.mirror ? L.dclos[0] : L.dclos[1];
    c.kv("DCLOS", f(a, 1) + " " + f(b, 1)).kv("IDCLOSEND", n(s.mirror ? L.nx - L.dclosEnd : L.dclosEnd));
  }
  out.files.push_back({"shore.dat", cellFile("initial shoreline", s.byCell(L.y), 2)});
}

inline void writeWaves(const Layout& L, const Side& s, Config& c, RunFiles& out) {
  const int ns = static_cast<int>(L.stationWall.size());
  c.kv("NUMWAVES", n(ns));
  const int count = static_cast<int>(L.records[0].size());
  for (int k = 0; k < ns; ++k) {
    const int st = s.mirror ? ns - 1 - k : k;  // ascending walls on this side
    const std::string name = "waves" + n(k + 1) + ".dat";
    c.kv("WAVEID", n(s.wall(L.stationWall[static_cast<std::size_t>(st)])) + " 10.0 " + n(count) + " " + name);
    out.files.push_back({name, waveFile(L, s, st)});
  }
}

inline void writeBoundaries(const Layout& L, const Side& s, Config& c) {
  struct End {
    int type;
    double groiny, movy;
    int movper;
  } left{L.ltype, L.lgroiny, L.lmovy, L.lmovper}, right{L.rtype, L.rgroiny, L.rmovy, L.rmovper};
  if (s.mirror) std::swap(left, right);
  c.kv("LBCTYPE", n(left.type)).kv("RBCTYPE", n(right.type));
  if (left.type == 1) c.kv("LGROINY", f(left.groiny, 1));
  if (right.type == 1) c.kv("RGROINY", f(right.groiny, 1));
  if (left.type == 3) c.kv("LMOVY", f(left.movy, 3)).kv("LMOVPER", n(left.movper));
  if (right.type == 3) c.kv("RMOVY", f(right.movy, 3)).kv("RMOVPER", n(right.movper));
}

inline void writeStructures(const Layout& L, const Side& s, Config& c) {
  std::vector<Layout::Groin> g(L.groins);
  for (auto& x : g) x.wall = s.wall(x.wall);
  std::sort(g.begin(), g.end(), [](const Layout::Groin& a, const Layout::Groin& b) { return a.wall < b.wall; });
  for (const auto& x : g)
    if (x.depth == 0.0) c.kv("IXNDG", n(x.wall)).kv("YNDG", f(x.y, 1)).kv("PNDG", f(x.p, 2));
  for (const auto& x : g)
    if (x.depth != 0.0) c.kv("IXDG", n(x.wall)).kv("YDG", f(x.y, 1)).kv("DDG", f(x.depth, 2)).kv("PDG", f(x.p, 2));
  std::vector<Layout::Breakwater> bw(L.breakwaters);
  for (auto& b : bw)
    if (s.mirror) {
      const Layout::Breakwater o = b;
      b = {s.wall(o.w2), s.wall(o.w1), o.y2, o.y1, o.d2, o.d1, o.tran};
    }
  std::sort(bw.begin(), bw.end(), [](const auto& a, const auto& b) { return a.w1 < b.w1; });
  for (const auto& b : bw)
    c.kv("DBI1", n(b.w1)).kv("DBY1", f(b.y1, 1)).kv("DBDEP1", f(b.d1, 2)).kv("DBI2", n(b.w2)).kv("DBY2", f(b.y2, 1))
        .kv("DBDEP2", f(b.d2, 2)).kv("TRANDB", f(b.tran, 2));
  std::vector<Layout::Seawall> sw(L.seawalls);
  for (auto& w : sw)
    if (s.mirror) w = {s.cell(w.c2), s.cell(w.c1), w.y2, w.y1};
  std::sort(sw.begin(), sw.end(), [](const auto& a, const auto& b) { return a.c1 < b.c1; });
  for (const auto& w : sw) c.kv("ISWBEG", n(w.c1)).kv("ISWEND", n(w.c2)).kv("SWY1", f(w.y1, 1)).kv("SWY2", f(w.y2, 1));
}

inline void writeOperations(const Layout& L, const Side& s, Config& c) {
  for (const auto& x : L.fills) {
    const auto r = s.cells(x.c1, x.c2);
    c.kv("BFDATS", n(x.from)).kv("BFDATE", n(x.to)).kv("IBFS", n(r.first)).kv("IBFE", n(r.second)).kv("YADD", f(x.yadd, 1));
  }
  for (const auto& x : L.bypasses) {
    const auto r = s.cells(x.c1, x.c2);
    c.kv("BPDATS", n(x.from)).kv("BPDATE", n(x.to)).kv("IBPS", n(r.first)).kv("IBPE", n(r.second)).kv("QBP", f(x.q, 1));
  }
  if (!L.inlet) return;
  const auto in = s.cells(L.i1, L.i2);
  auto bl = s.cells(L.bl1, L.bl2), br = s.cells(L.br1, L.br2);
  double vbl = L.vbl, vblq = L.vblq, vbr = L.vbr, vbrq = L.vbrq, val = L.val, valq = L.valq, var = L.var, varq = L.varq;
  if (s.mirror) std::swap(bl, br), std::swap(vbl, vbr), std::swap(vblq, vbrq), std::swap(val, var), std::swap(valq, varq);
  c.kv("IINLS", n(in.first)).kv("IINLE", n(in.second)).kv("INLNAME", "Pass");
  c.kv("IBYPL1", n(bl.first)).kv("IBYPL2", n(bl.second)).kv("IBYPR1", n(br.first)).kv("IBYPR2", n(br.second));
  c.kv("VVSE", f(L.vse, 0)).kv("VVSEQ", f(L.vseq, 0)).kv("VVSF", f(L.vsf, 0)).kv("VVSFQ", f(L.vsfq, 0));
  c.kv("VVSBL", f(vbl, 0)).kv("VVSBQL", f(vblq, 0)).kv("VVSBR", f(vbr, 0)).kv("VVSBQR", f(vbrq, 0));
  c.kv("VVSAL", f(val, 0)).kv("VVSAQL", f(valq, 0)).kv("VVSAR", f(var, 0)).kv("VVSAQR", f(varq, 0));
  // The reservoirs by IMOR: 1 and 6 the attachment bars, 2 and 5 the bypass bars (left and
  // right), 3 the ebb shoal, 4 the flood shoal.
  for (const auto& e : L.dredges)
    c.kv("IMOR", n(s.mirror && e.imor != 3 && e.imor != 4 ? 7 - e.imor : e.imor)).kv("IDREDS", n(e.from)).kv("IDREDE", n(e.to))
        .kv("DRDAY", f(e.drday, 1)).kv("DREDV", f(e.dredv, 0));
}

inline RunFiles write(const Layout& L, bool mirror) {
  const Side s{mirror, L.nx};
  RunFiles out;
  Config c;
  c.kv("TORVALE", "").kv("TITLE", "random layout").kv("TORUNITS", "(m)").kv("WAVUNITS", "(m)");
  c.kv("PRFILE", "run.out").kv("INIFILE", "shore.dat");
  c.kv("SIMDATS", n(L.start)).kv("SIMDATE", n(addDays(L.start, L.days)));
  c.kv("DT", f(L.dt, 4)).kv("DTSAVE", f(L.dtsave, 1));
  if (L.prdate) c.kv("PRDATE", n(L.prdate));
  writeGrid(L, s, c, out);
  writeWaves(L, s, c, out);
  writeBoundaries(L, s, c);
  writeStructures(L, s, c);
  writeOperations(L, s, c);
  c.kv("IKLEMV1", "1").kv("IKLEMV2", n(L.nx)).kv("IKLEMQ1", "1").kv("IKLEMQ2", n(L.nx + 1));
  out.files.insert(out.files.begin(), {"run.tor", c.text});
  return out;
}

inline std::string describe(const Layout& L) {
  int diff = 0, perm = 0;
  for (const auto& g : L.groins) diff += g.depth != 0.0, perm += g.p > 0.0;
  std::string s = "N " + n(L.nx) + (L.variableDx ? " DX -1" : " DX " + f(L.dx, 0)) + " DT " + f(L.dt, 4) + " days " +
                  n(L.days) + " IREG " + n(L.ireg) + " stations " + n(static_cast<int>(L.stationWall.size())) +
                  " LBC " + n(L.ltype) + " RBC " + n(L.rtype);
  s += " groins " + n(static_cast<int>(L.groins.size())) + " (diffracting " + n(diff) + ", permeable " + n(perm) + ")";
  s += " breakwaters " + n(static_cast<int>(L.breakwaters.size())) + " seawalls " + n(static_cast<int>(L.seawalls.size()));
  s += " fills " + n(static_cast<int>(L.fills.size())) + " bypasses " + n(static_cast<int>(L.bypasses.size()));
  if (L.inlet) s += " inlet, dredging " + n(static_cast<int>(L.dredges.size()));
  return s;
}

}  // namespace detail

// The kinds of content that `generate` can leave out of a layout, to find which of them makes a
// layout's mirror image or budget fail.
inline const char* const kKinds[] = {"groins",   "dgroins", "breakwaters", "seawalls", "fills",    "bypassing",
                                     "inlet",    "dredging", "k2",         "spacing",  "stations", "boundaries",
                                     "ireg"};

namespace detail {

// Leaves out of the layout the kinds named in `without` (a list of kKinds separated by commas);
// the rest of the layout stays as drawn.
inline void leaveOut(Layout& L, const std::string& without) {
  const auto has = [&](const char* k) { return ("," + without + ",").find("," + std::string(k) + ",") != std::string::npos; };
  const auto dropGroins = [&](bool diffracting) {
    std::vector<Layout::Groin> kept;
    for (const auto& g : L.groins) {
      const bool end = g.wall == 1 || g.wall == L.nx + 1;
      if ((g.depth != 0.0) != diffracting || (end && !diffracting)) kept.push_back(g);
    }
    L.groins = kept;
  };
  if (has("groins")) dropGroins(false);
  if (has("dgroins")) dropGroins(true);
  if (has("breakwaters")) L.breakwaters.clear();
  if (has("seawalls")) L.seawalls.clear();
  if (has("fills")) L.fills.clear();
  if (has("bypassing")) L.bypasses.clear();
  if (has("inlet")) L.inlet = false;
  if (has("dredging")) L.dredges.clear();
  if (has("k2")) L.k2 = 0.0;
  if (has("spacing") && L.variableDx) {
    L.variableDx = false;
    double sum = 0.0;
    for (double x : L.dxs) sum += x;
    L.dx = std::round(sum / L.nx);
  }
  if (has("stations")) L.stationWall.resize(1), L.records.resize(1), L.stationWall[0] = 1;
  if (has("boundaries")) {
    std::vector<Layout::Groin> kept;
    for (const auto& g : L.groins)
      if (g.depth != 0.0 || (g.wall != 1 && g.wall != L.nx + 1)) kept.push_back(g);
    L.groins = kept;
    L.ltype = L.rtype = 0;
  }
  if (has("ireg")) L.ireg = 0;
}

}  // namespace detail

// The layout of a seed, with its mirror image; `without` leaves kinds of content out.
inline LayoutCase generate(std::uint64_t seed, const std::string& without = "") {
  detail::Draw d(seed);
  detail::Layout L;
  detail::drawBeach(d, L);
  detail::Occupancy occ(L.nx + 1);
  detail::drawStructures(d, L, occ);
  detail::drawWorks(d, L, occ);
  detail::leaveOut(L, without);
  LayoutCase c;
  c.run = detail::write(L, false);
  c.mirror = detail::write(L, true);
  c.summary = detail::describe(L);
  c.nx = L.nx;
  c.days = L.days;
  return c;
}

}  // namespace layouts
