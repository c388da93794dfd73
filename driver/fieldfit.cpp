// The range of a fixed field and the check of a row's values against it.
#include "driver/fieldfit.h"

#include <cstddef>

namespace tv {

namespace {

double tenTo(int e) {
  double p = 1.0;
  for (int k = 0; k < e; ++k) p *= 10.0;
  return p;
}

[[noreturn]] void misfitStop(Model& m, RowFile rf, const char* what, int at, double v) {
  const std::string file = rf.name(m, rf.arg);
  for (int unit : {CONSOLE, IUPRT}) {
    m.io.list(unit, {kResultMisfit});
    m.io.list(unit, {" FILE " + file});
    m.io.list(unit, {std::string(" ") + what, at, " VALUE", v});
    m.io.list(unit, {" AT DATE", m.clk.INXDATE});
    m.io.list(unit, {" PLEASE REDUCE DT OR CORRECT THE INPUT VALUES IN YOUR .cfg FILE."});
  }
  ERRSTOP(m.io, kResultMisfit);
}

template <class T>
void fits(Model& m, RowFile file, const char* what, std::span<const T> v, FieldRange r) {
  for (std::size_t k = 0; k < v.size(); ++k) {
    const double x = static_cast<double>(v[k]);
    if (!(x > r.lo && x < r.hi)) misfitStop(m, file, what, static_cast<int>(k) + 1, x);
  }
}

}  // namespace

void printFmt(Model& m, std::string_view layout, Items items) {
  FieldMisfit mis;
  if (m.io.fmtFits(IUPRT, layout, items, mis)) return;
  const std::string file = trimRight(m.io.name(IUPRT));
  for (int unit : {CONSOLE, IUPRT}) {
    m.io.list(unit, {kPrintMisfit});
    m.io.list(unit, {" FILE " + file});
    m.io.list(unit, {" VALUE NUMBER", mis.at, " OF ITS RECORD:", mis.value});
    if (m.clk.INXDATE != 0) m.io.list(unit, {" AT DATE", m.clk.INXDATE});  // in the time loop
    m.io.list(unit, {" PLEASE REDUCE DT OR CORRECT THE INPUT VALUES IN YOUR .cfg FILE."});
  }
  ERRSTOP(m.io, kPrintMisfit);
}

FieldRange fieldRange(int w, int d) {
  // w - d - 1 digits before the point, one fewer beside a minus sign; a value that rounds up to
  // the next power of ten needs one digit more.
  const double half = 0.5 / tenTo(d);
  return {-(tenTo(w - d - 2) - half), tenTo(w - d - 1) - half};
}

void checkFits(Model& m, RowFile file, const char* what, std::span<const float> v, FieldRange r) {
  fits(m, file, what, v, r);
}

void checkFits(Model& m, RowFile file, const char* what, std::span<const double> v, FieldRange r) {
  fits(m, file, what, v, r);
}

}  // namespace tv
