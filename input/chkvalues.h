// Set-up refusals of values that have no physical meaning: transport coefficients below zero,
// permeabilities and inlet side factors outside 0..1, a negative threshold of the adaptive
// time step, a breaker index outside its physical range, a negative berm height or
// transmission coefficient, a transmission method that does not exist and a date whose day is
// not in its month; and the console warning of a grain size no beach has.
#pragma once
#include <string>
#include <string_view>

#include "common/model.h"

namespace tv {

// Dates from this value up are dates (yyyymmdd); below it a schedule value is a step number.
constexpr int DATE_MIN = 18000000;

// The line naming a date whose month is not 1..12 or whose day lies beyond its month's end (29
// February in every year divisible by 4, the run's calendar), with its key:
//   "SIMDATS" 20210431: DAY 31 IS NOT IN DAYS 0 TO 30 OF MONTH 4
// Empty when the date passes. Day 0 passes, read as the day before the 1st (the start of a run
// given as a number of steps, SIMDATS = SIMDATE below 18000000, is such a date).
std::string badDayLine(const Model& m, std::string_view key, int date);

// Stops the run (console lines, then ERRSTOP with the first) when K1 or K2 is below zero on a
// wall 1..NX+1, when a groin permeability PNDG or PDG or an inlet factor JBCL or JBCR lies
// outside 0..1, when STABMIN is below zero, when GAMMA lies outside 0.3..1.5, when BERMHT is
// negative on a cell, TRANDB negative or KTMETDB not 0, 1 or 2, or when a print, fill or
// bypassing date is not a day of its month; warns when D50 lies outside 0.06..64 mm. Runs after
// the structure lists are built.
void CHKVALUES(Model& m);

// Stops when a structure list has more lines of a companion key than of its first-line key
// (three "YNDG" lines for two "IXNDG" lines), naming both keys and their counts. Runs right
// after the configuration is read.
void COMPANIONCHK(Model& m);

}  // namespace tv
