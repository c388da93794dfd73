// The set-up's messages: the console lines of a refused input, then ERRSTOP with the first, and
// the added lines that name what to fix (a count, a place off the grid, the structure).
#pragma once
#include <initializer_list>
#include <string>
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

}  // namespace tv
