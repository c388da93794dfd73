// Decimal digits of binary reals for the text layer: the exact decimal expansion of a stored
// value, rounded to a number of digits with exact halves going away from zero, and the item
// forms built on it (free-format widths, Fw.d, Ew.d, Iw.m). Used by the writers only.
#pragma once
#include <cstdint>
#include <string>

namespace tv::textnum {

// A positive value as digits d[0] d[1] ... d[n-1] (d[0] != '0' unless n == 0, which means zero),
// value = d[0].d[1]d[2]... x 10^e.
struct Dec {
  static constexpr int CAP = 820;
  int n = 0;
  int e = 0;
  char d[CAP];
};

// Exact decimal digits of |x| (x finite). Zero gives n = 0.
void exactDigits(double x, Dec& out);

// Rounds src to `keep` significant digits (half away from zero). The result holds exactly
// `keep` digits (zeros appended when src has fewer); a carry raises e. keep <= 0 gives zero,
// except that keep == 0 rounds up to one unit of the next higher place when the first digit
// is 5 or more (result n = 1, digit '1', e = src.e + 1).
void roundDigits(const Dec& src, int keep, Dec& out);

// Appends to s the item forms.
void appendListReal(std::string& s, double x, bool single);  // 15 or 24 columns
void appendListInt(std::string& s, std::int64_t v, int width);  // I12 / I7
// Fw.d; sp puts '+' before values >= 0.
void appendF(std::string& s, double x, int w, int d, bool sp);
// Ew.d with scale factor k (0 or 1): k = 1 gives one digit before the point.
void appendE(std::string& s, double x, int w, int d, int k, bool sp);
// Iw.m (m = minimum digits; 1 for plain Iw).
void appendI(std::string& s, std::int64_t v, int w, int m, bool sp);

}  // namespace tv::textnum
