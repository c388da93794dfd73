// Transmission coefficient of a detached breakwater from the incident wave at the structure: the
// wave of the breakwater's wall is carried to the water depth at the structure and one of three
// formulas is evaluated (submerged crest; crest freeboard and width; through plus over the
// structure). Out-of-range results are clamped with warnings on steps that begin a water-level
// record, and nothing at or above 1 is kept (a structure never amplifies the waves); a
// submerged-crest formula asked for an emerged crest ends the run, with its reason in the
// print-out and on the console.
#include "physics/ktcalc.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/stops.h"
#include "common/wavtrn.h"

namespace tv {

namespace {

// The stop of the submerged-crest method on a crest at or above the water: the method's line,
// then the breakwater, the date, the water level, the depth and the crest height (in the run's
// length unit), what to change, and the ERROR line.
[[noreturn]] void emergedCrestStop(Model& m, int kdb, float depth, float crest) {
  Files& io = m.io;
  const float u = m.cfg.UNITF;
  std::string unit = " ";
  unit += trimRight(m.cfg.TORUNITS);
  const std::string where = " DETACHED BREAKWATER NUMBER " + std::to_string(kdb) + " ON " + std::to_string(m.clk.IDATE) +
                            " (TIME STEP " + std::to_string(m.clk.ITS) + "):";
  for (int unitNo : {IUPRT, CONSOLE}) {
    io.list(unitNo, {" ERROR! SEABROOK & HALL ONLY APPLICABLE FOR SUBMERGED BREAKWATER"});
    io.list(unitNo, {where});
    io.list(unitNo, {" WATER LEVEL", WLINUSE(m) / u, unit, ", DEPTH AT THE STRUCTURE", depth / u, unit});
    io.list(unitNo, {" CREST HEIGHT \"HDB\"", crest / u, unit, " IS AT OR ABOVE THE WATER"});
    io.list(unitNo, {" PLEASE USE \"KTMETDB\" 0 OR 2 FOR THIS BREAKWATER, OR CORRECT \"HDB\"."});
  }
  ERRSTOP(io, "Submerged-crest transmission method on an emerged breakwater crest");
}

}  // namespace

void KTCALC(Model& m, int ITS, float DEPDB, float T, int KTMETDB, float HDB, float D50DB, float ATDB,
            float BDB, float SSDB, float KBW, float HRF, float ZRF, float CGBW, float THS, float& KT, int KDB) {
  Files& io = m.io;
  const int nd = m.wl.NDTWL > 0 ? m.wl.NDTWL : 1;
  const bool warn = ((ITS - 1) % nd) == 0;
  auto warning = [&](const char* text) {
    if (warn) io.list(IUPRT, {text});
  };

  // d = WLEV + DEPDB; L0 = T**2 g / (2 pi)
  const float d = WLINUSE(m) + DEPDB;
  const float L0 = T * T * 9.806f / 6.283186f;
  const float Rc = HDB - d;  // freeboard, negative when the crest is submerged

  if (KTMETDB == 1 && Rc >= 0.0f) emergedCrestStop(m, KDB, d, HDB);

  // No water over the bed at the structure: nothing is transmitted (the floor of method 2).
  if (!(d > 0.0f)) {
    KT = (KTMETDB == 2) ? 0.075f : 0.0f;
    return;
  }

  float k = 0.0f, Hi = 0.0f, th = 0.0f, cg = 0.0f;
  WAVTRN(m.pc, m.wp, KBW, HRF, ZRF, CGBW, THS, d, k, Hi, th, cg);
  // No incident wave at the structure: the coefficient in force stays.
  if (!(Hi > 0.0f) || !std::isfinite(Hi) || !(k > 0.0f) || !std::isfinite(k)) return;
  const float L = 6.283186f / k;
  const float B = BDB;
  const float rcH = Rc / Hi;
  const float bH = B / Hi;

  float kt = 0.0f;
  if (KTMETDB == 1) {
    const float arc = std::fabs(Rc);
    // KT = 1 - exp(-0.65 |Rc|/Hi - 1.09 Hi/B) - 0.047 |Rc| B / (L D50) + 0.067 |Rc| Hi / (B D50)
    kt = 1.0f - std::exp(-0.65f * arc / Hi - 1.09f * Hi / B) - 0.047f * arc * B / (L * D50DB) +
         0.067f * arc * Hi / (B * D50DB);
    if (kt < 0.0f) {
      warning(" !!WARNING-COMPUTED KT LESS THAN 0, SET TO 0");
      kt = 0.0f;
    }
    // r1 = |Rc| B / (L D50), r2 = |Rc| Hi / (B D50)
    const float r1 = arc * B / (L * D50DB);
    const float r2 = arc * Hi / (B * D50DB);
    if (r1 < 0.0f || r2 < 0.0f) warning(" !!WARNING-INPUT VALUES OUTSIDE VARIABLE RANGE");
    if (r1 > 7.08f || r2 > 2.14f) warning(" !!WARNING-INPUT VALUES OUTSIDE VARIABLE RANGE");
  } else if (KTMETDB == 2) {
    // xi = SSDB / sqrt(Hi / L0)
    const float xi = SSDB / std::sqrt(Hi / L0);
    // K1 = -0.4 Rc/Hi + 0.64 (B/Hi)**(-0.31) (1 - exp(-0.5 xi))
    const float k1 = -0.4f * rcH + 0.64f * std::pow(bH, -0.31f) * (1.0f - std::exp(-0.5f * xi));
    // K2 = -0.35 Rc/Hi + 0.51 (B/Hi)**(-0.65) (1 - exp(-0.41 xi))
    const float k2 = -0.35f * rcH + 0.51f * std::pow(bH, -0.65f) * (1.0f - std::exp(-0.41f * xi));
    if (bH < 8.0f) {
      kt = k1;
    } else if (bH > 12.0f) {
      kt = k2;
    } else {
      // KT = (1 - q) K1 + q K2, q = (B/Hi - 8) / 4
      const float q = (bH - 8.0f) * 0.25f;
      kt = (1.0f - q) * k1 + q * k2;
    }
    if (kt > 0.8f) warning(" !!WARNING-KT OUTSIDE STATED LIMIT OF 0.8");
    if (kt < 0.075f) warning(" !!WARNING-KT OUTSIDE STATED LIMIT OF 0.075");
    kt = std::max(0.075f, std::min(kt, 0.8f));
  } else {
    const float A = ATDB, D = D50DB;
    // Kth = 1 / ((Hi/D)**0.982 exp(2.35 A / (L0 HDB) + 0.433) + 1)
    float kth = 1.0f / (std::pow(Hi / D, 0.982f) * std::exp(2.35f * A / (L0 * HDB) + 0.433f) + 1.0f);
    float kov = 0.0f;
    if (rcH < 0.0f) {
      // Kov = 1 / (exp(0.631 Rc/Hi - 0.646 + 0.00137 A/D**2) + 1)
      kov = 1.0f / (std::exp(0.631f * rcH - 0.646f + 0.00137f * A / (D * D)) + 1.0f);
      kth = 0.1f;
    } else if (rcH <= 2.0f) {
      // Kov = 1 / (exp(0.465 - 17.4 / (A / (HDB D)) + 0.00118 / (Hi/L0) + 12.7 Rc / sqrt(L0 Hi)) + 1)
      kov = 1.0f / (std::exp(0.465f - 17.4f / (A / (HDB * D)) + 0.00118f / (Hi / L0) +
                             12.7f * Rc / std::sqrt(L0 * Hi)) +
                    1.0f);
    }
    // KT = sqrt(Kth**2 + Kov**2)
    kt = std::sqrt(kth * kth + kov * kov);
  }
  if (!std::isfinite(kt)) return;  // the coefficient in force stays
  // A structure never amplifies the waves, and a coefficient of exactly 1.0 would read as an
  // open stretch in the compartment list: whatever the method gives at or above 1 is held at
  // 0.99 (a value above 1 with the clamp warning).
  if (kt > 1.0f) warning(" !!WARNING-COMPUTED KT GREATER THAN 1, SET TO 0.99");
  if (kt >= 1.0f) kt = 0.99f;
  KT = kt;
}

}  // namespace tv
