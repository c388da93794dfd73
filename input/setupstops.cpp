// The set-up's messages: each line of a refused input on the console as one free-format
// record, then ERRSTOP with the first; warnings that let the run go on.
#include "input/setupstops.h"

#include "common/stops.h"

namespace tv {

void setupNote(Model& m, std::initializer_list<std::string_view> lines) {
  // Each line goes out as its own one-item free-format record, so a message of n lines makes n
  // console records.
  for (std::string_view l : lines) m.io.list(CONSOLE, {l});
}

void setupStop(Model& m, std::initializer_list<std::string_view> lines) {
  setupNote(m, lines);
  // The list must not be empty: its first line is read unconditionally and handed again to
  // ERRSTOP.
  ERRSTOP(m.io, *lines.begin());
}

void setupStopFor(Model& m, std::initializer_list<std::string_view> lines, std::string_view what, int k) {
  setupNote(m, lines);
  // The structure label and its number share one record, a text item then an integer item, after
  // all message lines.
  m.io.list(CONSOLE, {what, k});
  ERRSTOP(m.io, *lines.begin());
}

void setupStopWith(Model& m, std::initializer_list<std::string_view> lines, std::string_view added) {
  setupNote(m, lines);
  m.io.list(CONSOLE, {added});
  ERRSTOP(m.io, *lines.begin());
}

std::string countLine(std::string_view count, std::string_view key, int given) {
  // Example: countLine("NDB", "DBI1", 12) gives ` "NDB" COUNTS THE "DBI1" LINES: 12 GIVEN`.
  std::string line = " \"";
  line.append(count).append("\" COUNTS THE \"").append(key).append("\" LINES: ");
  return line.append(std::to_string(given)).append(" GIVEN");
}

std::string offGridLine(std::string_view what, int k, std::string_view key, std::string_view unit, int at, int lo,
                        int hi) {
  // Example: offGridLine("SEAWALL", 2, "ISWBEG", "CELL", 0, 1, 40) gives ` SEAWALL NUMBER 2:
  // "ISWBEG" CELL 0 IS NOT IN CELLS 1 TO 40`; the plural is the unit with S appended.
  std::string line = " ";
  line.append(what).append(" NUMBER ").append(std::to_string(k)).append(": \"").append(key).append("\" ");
  line.append(unit).append(" ").append(std::to_string(at)).append(" IS NOT IN ").append(unit).append("S ");
  return line.append(std::to_string(lo)).append(" TO ").append(std::to_string(hi));
}

void setupStopMax(Model& m, std::initializer_list<std::string_view> lines, int maxnum, std::string_view added) {
  setupNote(m, lines);
  m.io.list(CONSOLE, {" MAXIMUM NUMBER IS ", maxnum});
  // An empty added line, the default, writes no extra record.
  if (!added.empty()) m.io.list(CONSOLE, {added});
  ERRSTOP(m.io, *lines.begin());
}

}  // namespace tv
