// Offshore wave input: the next record of every wave station, screened and spread over the
// cell walls by linear interpolation along the grid, with the alongshore height and angle
// adjustments, the regional turning of the directions and the deep-water steepness cap.
#include "input/wavin.h"

#include <cmath>
#include <cstdint>

#include "input/stations.h"

namespace tv {

namespace {

// Reads the next record of station n into the station scratch of the wave record.
void readStation(Model& m, int n) {
  WAVEREC& w = m.wav;
  float h = 0.0f, t = 0.0f, z = 0.0f;
  if (w.NWREC > 0) {
    // Dated records: read on, past every record dated before the start of the run.
    const int unit = unitWave2(n);
    std::int32_t date = 0;
    std::int16_t time = 0;
    do {
      m.io.readChecked(unit, {date, time, h, t, z}, "wave record: date, time, height, period, direction");
    } while (date < m.cfg.SIMDATS);
    w.IWSDATE(n) = date;
    w.IWSTIME(n) = time;
  } else {
    // One constant condition: the same record at every read.
    const int unit = unitWave1(n);
    m.io.rewind(unit);
    m.io.readChecked(unit, {h, t, z}, "wave record: height, period, direction");
  }
  // Calm, then missing, then offshore-directed; each made calm (0, 0.1, 0).
  if (h < 0.1f || t < 0.1f) {
    h = 0.0f; t = 0.1f; z = 0.0f;
  }
  if (h > 98.0f || t > 98.0f || std::isnan(h) || std::isnan(t) || std::isnan(z)) {
    h = 0.0f; t = 0.1f; z = 0.0f;
  }
  if (z > 90.0f || z < -90.0f) {
    w.NANG90 = w.NANG90 + 1;
    h = 0.0f; t = 0.1f; z = 0.0f;
  }
  w.HWS(n) = h;
  w.TWS(n) = t;
  w.ZWS(n) = z;
}

// Steepness warning to the print-out, written every time with PRWARN, else only the first time.
void steepnessWarning(Model& m, float H) {
  int& st = m.wav.IWARNST;
  if (m.cfg.IPRWARN != 1 && st != 0) return;
  m.io.list(IUPRT, {"WARNING. UNPHYSICAL DEEPWATER WAVE STEEPNESS."});
  m.io.list(IUPRT, {" WAVE HEIGHT REDUCED TO MATCH HZ/LZ = 0.142"});
  m.io.list(IUPRT, {" GIVING HZ = ", H / m.cfg.UNITF});
  m.io.list(IUPRT, {});
  if (st == 0)
    st = 1;
  else if (st == -1)
    st = 2;
}

}  // namespace

void WAVPAIRS(Model& m) {
  WAVEREC& w = m.wav;
  const int nst = w.NUMWAVES;
  const int nx = m.grid.NX;
  if (nst < 1 || nx < 1) return;
  StationSpread spread(m.grid, w.IWAVCELL, nst);
  for (int i = 1; i <= nx + 1; ++i) {
    const StationPair p = spread.at(i);
    w.IWSPA(i) = p.a;
    w.IWSPB(i) = p.b;
    w.WSPR(i) = p.r;
    w.WSPRA(i) = p.ra;
  }
}

void WAVIN(Model& m) {
  WAVEREC& w = m.wav;
  const GRID& g = m.grid;
  const CELLPAR& cp = m.cell;
  const int nst = w.NUMWAVES;
  const int nx = g.NX;
  if (nst < 1 || nx < 1) return;  // nothing to read or spread (rejected by the set-up checks)
  const int nw = nx + 1;

  for (int n = 1; n <= nst; ++n) readStation(m, n);

  // Station values spread over the walls: period, direction, depth and height. A single
  // station stands alone at every wall (weight 0): its values are formed once.
  const Arr<int>& sa = w.IWSPA;
  const Arr<int>& sb = w.IWSPB;
  const Arr<float>& sr = w.WSPR;
  const Arr<float>& sra = w.WSPRA;
  auto spread = [&](const Arr<float>& v, Arr<float>& at) {
    if (nst == 1) {
      const float one = v(1);
      for (int i = 1; i <= nw; ++i) at(i) = one;
    } else {
      for (int i = 1; i <= nw; ++i) at(i) = spreadValue(v, sa(i), sb(i), sra(i), sr(i));
    }
  };
  spread(w.TWS, w.TRF);
  spread(w.ZWS, w.ZRFPRTOUT);
  spread(w.WMDEP, w.DRF);
  spread(w.HWS, w.HRF);

  const float PI = m.pc.PI;
  const float rad = PI / 180.0f;  // degrees to radians
  const float deg = 180.0f / PI;  // radians to degrees

  // Direction turned by the regional orientation, kept within (-180, 180], then adjusted.
  Arr<float>& z = w.ZRF;
  for (int i = 1; i <= nw; ++i) z(i) = w.ZRFPRTOUT(i);
  if (m.cfg.IREG == 1) {
    for (int i = 1; i <= nw; ++i) {
      float zt = z(i) - g.ANGREG(i) * deg;
      if (zt > 180.0f) zt = zt - 360.0f;
      if (zt < -180.0f) zt = zt + 360.0f;
      z(i) = zt;
    }
  }
  for (int i = 1; i <= nw; ++i) z(i) = z(i) * cp.THETAAMP(i) * rad + cp.THETADEL(i);

  // Height in metres; deep-water steepness H / L0 capped at 0.142, L0 = 1.56 t^2, with its
  // warning in the order of the walls.
  const float unitf = m.cfg.WAVUNITF;
  Arr<float>& H = w.HRF;
  for (int i = 1; i <= nw; ++i) H(i) = cp.HAMP(i) * unitf * H(i);
  bool steep = false;
  for (int i = 1; i <= nw; ++i) steep |= H(i) / (1.56f * (w.TRF(i) * w.TRF(i))) > 0.142f;
  if (steep) {
    if (w.NSTEEP++ == 0) w.ISTEEPDATE = m.clk.IDATE;
    for (int i = 1; i <= nw; ++i) {
      const float L0 = 1.56f * (w.TRF(i) * w.TRF(i));
      if (H(i) / L0 > 0.142f) {
        H(i) = 0.142f * L0;
        steepnessWarning(m, H(i));
      }
    }
  }

  // The wave of the last wall stands for the step.
  w.HZ = H(nw);
  w.T = w.TRF(nw);
  w.ZZLAST = w.ZRF(nw) * deg;
  w.ZZREL = (w.ZRFPRTOUT(nw) * cp.THETAAMP(nw) * rad + cp.THETADEL(nw)) * deg;
}

}  // namespace tv
