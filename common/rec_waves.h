// Waves: station input, series, per-wall wave quantities and the diffraction records.
#pragma once
#include <cstdint>
#include "common/array1.h"
#include "common/capacity.h"

namespace tv {

struct WAVEREC {
  bool operator==(const WAVEREC&) const = default;
  int NUMWAVES = 0;
  Arr<int> IWAVCELL{MAXSTA};
  Arr<float> WMDEP{MAXSTA};
  int NWREC = 0;  // dated records named on the last WAVEID line; 0 = constant-condition files
  // Dates and times of the dated wave records as pre-scanned at start-up (sized then, at least 2).
  Arr<int> IWDATE{2};
  Arr<std::int16_t> IWTIME{2};
  float DTWAVE = 0.0f;  // wave interval, hours
  Arr<float> HRF{MAXWALL}, TRF{MAXWALL}, ZRF{MAXWALL}, DRF{MAXWALL}, ZRFPRTOUT{MAXWALL};
  float HZ = 0.0f, T = 0.0f;
  float ZZLAST = 0.0f, ZZREL = 0.0f;  // last-wall direction, degrees: turned / not turned
  int NANG90 = 0;
  int IWARNST = 0;  // steepness warning: 0 none yet, 1 written, -1 step line written, 2 written again
  int NSTEEP = 0;       // wave reads with a height reduced for steepness, for the run's summary
  int ISTEEPDATE = 0;   // date of the first of them
  // Spreading of the stations over walls 1..NX+1, found once at start-up (WAVPAIRS): the
  // stations IWSPA(i) and IWSPB(i) around wall i and their weights WSPRA(i) and WSPR(i).
  Arr<int> IWSPA{MAXWALL, 1}, IWSPB{MAXWALL, 1};
  Arr<float> WSPR{MAXWALL}, WSPRA{MAXWALL, 1.0f};
  // Station record just read by WAVIN.
  Arr<float> HWS{MAXSTA}, TWS{MAXSTA}, ZWS{MAXSTA};
  Arr<int> IWSDATE{MAXSTA};
  Arr<std::int16_t> IWSTIME{MAXSTA};
};

struct WLSERIES {
  bool operator==(const WLSERIES&) const = default;
  int NWLREC = 0;  // water-level records to read (WLFILE line)
  // Records 1..NWLREC, sized from the data by WLIN; WLEV(1) = 0 exists without a series, so
  // that the level in use, WLEV(IWLREC - 1) with IWLREC = 2, reads 0.
  Arr<int> IWLDATE{1};
  Arr<std::int16_t> IWLTIME{1};
  Arr<float> WLEV{1};  // metres
  float DTWL = 0.0f;
  int NDTWL = 0, IWLREC = 0;
};

// The water level of the record in use, WLEV(IWLREC - 1), in metres; 0 when no water levels
// were read (IWLREC = 2 with WLEV(1) = 0) or the pointer lies outside the series.
inline float WLINUSE(const WLSERIES& w) {
  const int k = w.IWLREC - 1;
  if (k < 1 || k > w.WLEV.size()) return 0.0f;
  return w.WLEV(k);
}

struct TCSERIES {
  bool operator==(const TCSERIES&) const = default;
  int NTIDE = 0, ITIDE = 0;  // tidal-current stations; 1 when tidal-current files are given
  Arr<int> TIDEPT{MAXSTA};   // wall of station n
  int NTIDREC = 0;           // records read from every station file
  // Date and time of record k as read from the last station's file (sized from the data).
  Arr<int> ITIDDATE;
  Arr<std::int16_t> ITIDTIME;
  Arr<float> TIDSTA{MAXSTA};  // station values of the record being read
  Arr2<float> VTIDE;  // walls x records 0..; sized from the data
  float DTTIDE = 0.0f;
  int NDTTIDE = 0, ITIDREC = 0;
};

struct WAVEPROP {
  bool operator==(const WAVEPROP&) const = default;
  Arr<float> KRF{MAXWALL}, CGRF{MAXWALL};
  float OMEGA = 0.0f, OMEGA2G = 0.0f;
  float ANGRAD = 0.0f;  // offshore direction (radians) of the latest step with wave action
};

struct WAVEBRK {
  bool operator==(const WAVEBRK&) const = default;
  Arr<float> HB{MAXWALL}, THB{MAXWALL}, CGB{MAXWALL}, KB{MAXWALL};
  Arr<float> HBF{MAXWALL}, THBF{MAXWALL}, CGBF{MAXWALL};
};

struct DIFFSRC {
  bool operator==(const DIFFSRC&) const = default;
  int NSRC = 0;
  Arr<int> ISRC{MAXSRC + 2};
  Arr<float> YSRC{MAXSRC + 2}, DSRC{MAXSRC + 2};
  int NCOMP = 0, NACT = 0;
  Arr<int> LCOMP{MAXCOMP};
  Arr<int> IJOIN{MAXWALL};
  Arr<int> SRCOFF{MAXSRC + 2};
  int NODIFF = 0;  // 1 when the source list holds only the two grid-end markers
};

struct DIFFWK {
  bool operator==(const DIFFWK&) const = default;
  Arr<float> HBD{MAXWALL}, THBD{MAXWALL}, TDIF{MAXWALL};
  Arr<int> IREGN{MAXWALL};
  Arr<float> WGTL{MAXWALL}, WGTR{MAXWALL};
  // WAVMIX sums of H2 and of H2 sin 2theta over the compartments, of single-precision terms:
  // in double, so that the sum does not depend on the order in which the compartments come.
  Arr<double> SH2{MAXWALL}, SS2{MAXWALL};
  Arr<float> THTIPW{MAXWALL};   // wave direction at the tip depth of the source on wall i
  Arr<float> LTIP{MAXSRC + 2};  // wave length 2 pi / k at the tip depth of source j
  // BRKANG's passes: the walls that carry a wave, their direction and wave number before
  // refraction, and the wave number at the breaking depth.
  Arr<int> BRW{MAXWALL};
  Arr<float> BRS{MAXWALL}, BRK{MAXWALL}, BRKB{MAXWALL};
};

// The walls lo..hi of a per-wall array that may hold other than its cleared value (empty when
// lo > hi), so that a clear need run over them only. The whole grid to begin with.
struct WALLHULL {
  bool operator==(const WALLHULL&) const = default;
  int lo = 1, hi = MAXWALL;
  void add(int a, int b) {
    lo = a < lo ? a : lo;
    hi = b > hi ? b : hi;
  }
  void reset() {
    lo = MAXWALL + 1;
    hi = 0;
  }
};

// The key of a kept walk of one (source, side): the call's values the walk's classification
// reads, and the version of the walls' arrays (KDGWK::WALKV) it was made at.
struct WALKPLAN {
  bool operator==(const WALKPLAN&) const = default;
  int V = -1;  // -1: no walk kept
  // ILEFT, IRIGHT: the last walls of the two passes (the wall range within the call's reach)
  int start = 0, IW = 0, lo = 0, hi = 0, ILEFT = 0, IRIGHT = 0, KTFLAG = 0, NGRO = 0;
  int MKLO = 1, MKHI = 0;  // side 2: the walls KDMARK holds 1 on (none when MKLO > MKHI)
  unsigned flags = 0;      // attached, markFar, beyondGroin, gridEnd
  int nlook = 0;           // the joined groins the walk looked up past a stop
};
constexpr int kPlanLooks = 8;  // looked-up groins a kept walk holds at most

// Private storage of KDGODA, kept from call to call and from step to step.
struct KDGWK {
  bool operator==(const KDGWK&) const = default;
  Arr<float> KDS1{MAXWALL}, KDS2{MAXWALL};  // side-1 coefficient; working / side-2 coefficient
  Arr<int> KDMARK{MAXWALL};                 // 1: wall an attached end marks to take 1 in the
                                            // side-2 sweep (set by side 2, cleared by side 1)
  Arr2<float> KDSRC;                        // (wall, source): coefficient of the last computing call
  Arr<int> JGDONE{MAXWALL};                 // groin wall joined to a breakwater given full height
  // Groin wall joined to a breakwater: the compartment chosen to give it full height this step,
  // 0 when the first compartment to reach it does (set by the diffraction pass).
  Arr<int> JGOWN{MAXWALL};
  // (wall, source): alongshore distance of the wall from the source's wall, formed once for the
  // walls XWLO..XWHI of the source (none when XWLO > XWHI) while its wall stays XWO.
  Arr2<float> XW;
  Arr<int> XWO{MAXSRC + 2}, XWLO{MAXSRC + 2}, XWHI{MAXSRC + 2};
  // One call's walk: the walls it does not iterate, with what each takes and its place in the
  // sweep's order (WALKW, WALKA, WALKP); the walls it iterates (wall, place, distance from the
  // source, shoreline) and the iteration's results (coefficient, last DY and ray angle, 1
  // converged); the walls it combines.
  Arr<int> WALKW{MAXWALL}, WALKA{MAXWALL}, WALKP{MAXWALL};
  Arr<int> ITW{MAXWALL}, ITPOS{MAXWALL}, ITOK{MAXWALL};
  Arr<float> ITX{MAXWALL}, ITYS{MAXWALL}, ITKD{MAXWALL}, ITDY{MAXWALL}, ITANG{MAXWALL};
  // The walls of the list whose gap correction is proved clamped before the iteration (ITSET +1
  // or -1, else 0) and the others, gathered to be iterated (their place in the list, distance,
  // shoreline and the iteration's results).
  Arr<int> ITSET{MAXWALL}, IQK{MAXWALL}, IQOK{MAXWALL};
  Arr<float> IQX{MAXWALL}, IQYS{MAXWALL}, IQKD{MAXWALL}, IQDY{MAXWALL}, IQANG{MAXWALL};
  Arr<int> COMBW{MAXWALL}, REGW{MAXWALL};
  Arr<float> RDY{MAXWALL}, RQ{MAXWALL}, LDY{MAXWALL}, LQ{MAXWALL};  // the combined walls' rays
  int BATCH = 0;  // walls iterated side by side (0: the default); no number depends on it
  // Walls where KDS1 or KDS2 may be other than 0, IREGN and TDIF other than 0 and -99 (m.dw),
  // WGTL and WGTR other than 1 (m.dw).
  WALLHULL KDH, RGH, WLH, WRH;
  // The walls of the groins joined to a breakwater (a diffracting groin listed with a tip), the
  // only walls past a stop that can take waves again; 1..NJG, listed at the start of each pass.
  Arr<int> JGW{MAXGRO};
  int NJG = 0;
  // The walls of the diffracting groins (structure code 1 or 3) and the walls whose lee state is
  // "on the line" (IDBZ -1), in order, 1..NGRW and 1..NLNW: listed by the diffraction pass for
  // its compartments and read while LISTED is set (the sweep scans the codes otherwise).
  Arr<int> GRW{MAXWALL}, LNW{MAXWALL};
  int NGRW = 0, NLNW = 0;
  bool LISTED = false;
  int LISTV = -1;  // WALKV when GRW and LNW were last listed (-1: never)
  // Kept walks, plan 2 J - 2 + side for source J: what the walk's place p takes (PLANT(p, plan)),
  // the key (PLAN), and each groin looked up past a stop (PLANL(4 l - 3 .. 4 l, plan): its wall,
  // its index, the IGDB and the JGDONE read, -1 when none was read).
  Arr2<std::int8_t> PLANT;
  Arr<WALKPLAN> PLAN;
  Arr2<int> PLANL;
  // m.sst CWTYPE, IDBZ, INLCELL as last compared on the walls a walk reads; WALKV is raised
  // whenever a compare finds any of them changed and takes the new values.
  Arr<int> SCW{MAXWALL}, SDB{MAXWALL}, SIC{MAXWALL};
  int WALKV = 0;
  // KDMARK holds 1 on MKLO..MKHI and 0 elsewhere while MKEXACT (the marks of more than one
  // block since the last clear are not followed).
  int MKLO = 1, MKHI = 0;
  bool MKEXACT = true;
  // PLANCHK 1: every call that replays a kept walk walks afresh as well and uses the fresh walk,
  // PLANDIFF counting the calls where the two differ; PLANUSE counts the replays.
  int PLANCHK = 0;
  long PLANUSE = 0, PLANDIFF = 0;
  long TAILW = 0;  // walls taken as far runs proved clamped (kdTails), counted
  // Shoreline bounds over runs of walls, for the proof that the far ends of a sweep take a
  // clamped coefficient (physics/kdgoda_tail.cpp): TYMN, TYMX (wall, level) the least and the
  // largest shoreline the sweep reads at the walls i .. i + 2**level - 1, TCMX the largest
  // position of the cells i .. i + 2**level - 1. Formed by the first call of a diffraction pass
  // that asks (TBUILT, cleared by kdList); TOK: they were formed (every shoreline finite) and
  // every cell width is positive.
  Arr2<float> TYMN, TYMX;
  Arr2<double> TCMX;
  bool TBUILT = false, TOK = false;
  // Work skipped because nothing reads its result, each skip turned off by its bit (tests
  // compare a run with and without it; no number read later depends on it): kdSkipRegions,
  // kdSkipGapClamp, kdSkipRange, kdSkipPlan, kdSkipZeroWalls, kdSkipTails.
  unsigned NOSKIP = 0;
};

// The bits of KDGWK::NOSKIP.
constexpr unsigned kdSkipRegions = 1u;   // shadow regions of combined walls that take no height
constexpr unsigned kdSkipGapClamp = 2u;  // the iteration of walls whose gap clamps the coefficient
constexpr unsigned kdSkipRange = 4u;     // copies and clears of a compartment beyond its own walls
constexpr unsigned kdSkipPlan = 8u;      // a new walk of a call whose kept walk still holds
constexpr unsigned kdSkipZeroWalls = 16u; // a compartment's walls that both its sides leave at height 0
constexpr unsigned kdSkipTails = 32u;     // the walk of a sweep's far walls proved clamped as a run

}  // namespace tv
