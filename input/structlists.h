// Structure rules of the input set-up and the lists built from them: the merged groin list,
// the tip list of the detached breakwaters with its grid-end markers, the exposed sides of the
// diffracting groins and the diffraction-source list. Also the set-up's message-and-stop helper.
#pragma once
#include <string>
#include <initializer_list>
#include <string_view>

#include "common/model.h"

namespace tv {

// Writes each line to the console as one free-format record, then ERRSTOP with the first.
[[noreturn]] void setupStop(Model& m, std::initializer_list<std::string_view> lines);
// The same, with a line " MAXIMUM NUMBER IS " followed by maxnum as an integer item, and then
// the added line when one is given (see countLine).
[[noreturn]] void setupStopMax(Model& m, std::initializer_list<std::string_view> lines, int maxnum,
                               std::string_view added = {});
// The same as setupStop, with the added line that names what to fix after the lines.
[[noreturn]] void setupStopWith(Model& m, std::initializer_list<std::string_view> lines, std::string_view added);
// The added line of a stop on a count: "<count>" COUNTS THE "<key>" LINES: n GIVEN.
std::string countLine(std::string_view count, std::string_view key, int given);
// The added line of an off-grid stop: the structure, its number (in the order of its lines),
// the keyword, the wall or cell it gives and the range it must lie in.
std::string offGridLine(std::string_view what, int k, std::string_view key, std::string_view unit, int at, int lo,
                        int hi);
// The same, with a last line naming the structure: `what` followed by its number k.
[[noreturn]] void setupStopFor(Model& m, std::initializer_list<std::string_view> lines, std::string_view what, int k);
// Writes the lines to the console (warnings; the run goes on).
void setupNote(Model& m, std::initializer_list<std::string_view> lines);

// Non-diffracting and diffracting groins: counts, walls, conversion to metres, NDGS, the merged
// list NGRO/IXG/YG/PG and its placement rules. Needs NX and UNITF.
void GROINLIST(Model& m);

// Detached breakwaters: count, the tip list IDBT/YDBT/DDBT (in metres), the ends on a grid end,
// the range of the first and last tip, and the starting KT. Runs after GROINLIST.
void DBTIPLIST(Model& m);

// Grid-end markers of the tip list: the left one (-1, 0, 0) goes first, moving the tips up;
// the right one (-2, 0, 0) goes last.
void putLeftMarker(Model& m);
void putRightMarker(Model& m);

// After the boundary steps: the exposed diffracting-groin sides, the diffraction-source list
// with its connection checks, the overlap check and NCOMP. rightMarker says whether the right
// grid-end marker stands last in the tip list.
void SRCLIST(Model& m, bool rightMarker);

}  // namespace tv
