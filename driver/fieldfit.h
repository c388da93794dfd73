// Values that a result row cannot hold: a fixed field Fw.d writes a value too wide for it as a
// run of '*', which no reader of the result files can tell from a number. Before a row is
// written its values are checked against the range of their field; the first that does not fit
// ends the run with a message naming the file, the cell, wall or column and the value.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "common/model.h"

namespace tv {

// Open range of the values a field Fw.d writes in full, rounding to d decimals included.
struct FieldRange {
  double lo, hi;
};
FieldRange fieldRange(int w, int d);

// The fields of the result rows: F14.2 by cell, F16.0 by wall, F14.0 in the inlet files.
inline const FieldRange kCellField = fieldRange(14, 2);
inline const FieldRange kWallField = fieldRange(16, 0);
inline const FieldRange kInletField = fieldRange(14, 0);

// The file a row goes to, named only when the row does not fit: the check runs on every save
// step, and building the name there would allocate inside the time loop.
struct RowFile {
  std::string (*name)(const Model&, int);
  int arg;
};

// Stops the run (ERRSTOP after the message on the console and the print-out) when a value of v
// lies outside r; `what` names the place ("CELL", "WALL", "COLUMN"), numbered from 1.
void checkFits(Model& m, RowFile file, const char* what, std::span<const float> v, FieldRange r);
void checkFits(Model& m, RowFile file, const char* what, std::span<const double> v, FieldRange r);

constexpr const char* kResultMisfit = " ERROR. RESULT VALUE TOO LARGE FOR ITS FIELD.";

// A record of a print-out table, written with its layout when every number fits its field.
// Otherwise the run stops (ERRSTOP after the message on the console and the print-out, which
// name the print-out, the number's place in the record, its value and, in the time loop, the
// date), the record unwritten, so that in the print-out the message follows the table's title:
// a field of asterisks tells no reader what the value was.
void printFmt(Model& m, std::string_view layout, Items items);

constexpr const char* kPrintMisfit = " ERROR. PRINT-OUT VALUE TOO LARGE FOR ITS FIELD.";

}  // namespace tv
