// Result files: the eight tables named after the print-out file (shoreline, net transport rate,
// offshore contour, the three mean-transport files, volume change per cell and per length),
// their row layouts, the per-step volume change since the start and the rows of a step.
// The inlet-shoal volume files (.irv) are declared in driver/inletfiles.h, included here.
//
// When to call (the start-up and time-loop owners):
//   start-up, after STINIT and test point 4, once every start-up check has passed
//     (openOutputs, driver/outcheck.h) ............ openResultFiles(m)
//   start-up, after INIPRT ........................ buildRowFormats(m)
//   wave pass of step 1, right after YWORK := Y and before the straight line across the
//     inlets and the smoothing ..................... writeFirstRows(m)
//   every step, on every path (calm, skipped, wave action), after the step's physics and
//     before the reports ........................... stepResults(m)
//   inlet preparation (driver/inletfiles.h) ........ openInletFiles(m), writeInletHeaders(m)
//   breaking pass, right after QSTEP on a save step with inlets: IRVDUE, so that stepResults
//     writes the inlet rows (writeInletRows) after the step's finite check
// The reports and the end-of-run tables use writeRateRow, writeSaveRows and volumeChange.
#pragma once
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "common/model.h"
#include "driver/inletfiles.h"

namespace tv {

// The result file k (0 to NRESULT - 1, in opening order): trimmed OUTBASE + suffix.
constexpr int NRESULT = 8;
std::string resultFileName(const Model& m, int k);

// Opens .slo .qtr .off .mqn .mqr .mql .vcc .vcx (in that order) on their units, named
// trimmed OUTBASE + suffix, writes each title line with "(A)", and sets m.acc.RESOPEN.
void openResultFiles(Model& m);

// Writes N+1 with "(I4)" into characters 5-8 of FMTROW1 "(I8,    F14.2)" and FMTROW2
// "(I8,    F16.0)" (m.acc.FMTROW1/FMTROW2).
void buildRowFormats(Model& m);

// True when ITS is a multiple of NSAVE (never when NSAVE < 1).
bool isSaveStep(const Model& m);

// Volume change of cell i since the start, (DCLOS + BERMHT) DX (Y - YINIT), in single
// precision. The result rows and tables show a cell that moved less than 1.0E-4 m as unchanged
// (tiny false); the sediment budget counts every move (tiny true), so that it balances.
float cellVolumeChange(const Model& m, int i, bool tiny);

// DVCELL, DVLEN (cells 1..N) and DVSUM from Y - YINIT.
void volumeChange(Model& m);

// One row each to .slo, .qtr, .off, .vcc, .vcx, in that order, dated INXDATE.
void writeSaveRows(Model& m);

// The first rows, at step 1 (same contents as a save row).
void writeFirstRows(Model& m);

// Ends the run with an error message when a shoreline position, transport, volume or total
// about to be reported is not a finite number, the inlets' values included.
void resultsFinite(Model& m);

// True when every value is a finite number. A value is NaN or infinite when all its exponent
// bits are set. The exponent bits, with the sign cleared, plus one unit of the exponent's lowest
// bit carry into the sign bit exactly when they are all set; the sums are or-ed together, so
// that one pass of integer and, add and or decides with no branch and no compare, and the loop
// vectorises for both widths.
template <class T>
bool allFinite(std::span<const T> v) {
  static_assert(std::is_same_v<T, float> || std::is_same_v<T, double>);
  using U = std::conditional_t<std::is_same_v<T, float>, std::uint32_t, std::uint64_t>;
  constexpr int mant = std::is_same_v<T, float> ? 23 : 52;
  constexpr U expo = static_cast<U>(std::is_same_v<T, float> ? 0x7f800000u : 0x7ff0000000000000u);
  constexpr U one = U{1} << mant;
  U bad = 0;
  for (T x : v) bad |= static_cast<U>((std::bit_cast<U>(x) & expo) + one);
  return (bad >> (8 * sizeof(U) - 1)) == 0;
}
template <class T>
bool allFinite(std::span<T> v) {
  return allFinite(std::span<const T>(v));
}

// The error stop of resultsFinite: the message on the console and the print-out, then ERRSTOP.
constexpr const char* kResultNonFinite = " ERROR. SHORELINE OR TRANSPORT NO LONGER A FINITE NUMBER.";
constexpr const char* kInletNonFinite = " ERROR. INLET SHOAL VOLUME OR TRANSPORT NO LONGER A FINITE NUMBER.";
[[noreturn]] void nonFiniteStop(Model& m, const char* first = kResultNonFinite);

// Every step: volumeChange, resultsFinite, then writeSaveRows when isSaveStep and the inlet rows
// when the step owes them; nothing of a step whose values are not all finite is written.
void stepResults(Model& m);

// One FMTROW2 row (date INXDATE, values of walls 1..N+1) to a mean-transport file unit.
void writeRateRow(Model& m, int unit, std::span<const float> v);
void writeRateRow(Model& m, int unit, std::span<const double> v);

// Inlet-shoal volume files (.irv): openInletFiles, writeInletHeaders, writeInletRows in
// driver/inletfiles.h.

}  // namespace tv
