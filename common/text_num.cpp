// Exact decimal digits of stored reals and the numeric item forms of the writers. Digits come
// from the exact decimal expansion of the binary value; rounding looks at the first dropped
// digit only, which with exact digits is "half away from zero".
#include "common/text_num.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace tv::textnum {

namespace {

void putBlanks(std::string& s, int n) {
  if (n > 0) s.append(static_cast<std::size_t>(n), ' ');
}

// Appends text right-justified in w columns (whole text when longer).
void rjust(std::string& s, const char* t, int len, int w) {
  putBlanks(s, w - len);
  s.append(t, static_cast<std::size_t>(len));
}

void stars(std::string& s, int w) {
  if (w > 0) s.append(static_cast<std::size_t>(w), '*');
}

// Infinity and NaN in a field of w columns: long form, short form, or asterisks.
void appendNonFinite(std::string& s, double x, int w, bool sp) {
  if (std::isnan(x)) {
    if (w >= 3) rjust(s, "NaN", 3, w);
    else stars(s, w);
    return;
  }
  const char* sign = x < 0 ? "-" : (sp ? "+" : "");
  std::string lng = std::string(sign) + "Infinity";
  std::string sht = std::string(sign) + "Inf";
  if (static_cast<int>(lng.size()) <= w) rjust(s, lng.data(), static_cast<int>(lng.size()), w);
  else if (static_cast<int>(sht.size()) <= w) rjust(s, sht.data(), static_cast<int>(sht.size()), w);
  else stars(s, w);
}

// Digit at decimal place p (10^p) of a rounded value.
inline char digitAt(const Dec& r, int p) {
  if (r.n == 0) return '0';
  int idx = r.e - p;
  return (idx >= 0 && idx < r.n) ? r.d[idx] : '0';
}

// Exponent text: "E+dd" / "E-dd" for |ex| <= 99 (at least `nd` digits), otherwise sign and
// three digits without the letter. Returns the length written into b, 0 when it cannot fit.
int exponentText(char* b, int ex, int nd) {
  int a = ex < 0 ? -ex : ex;
  int len = 0;
  if (nd <= 2 && a > 99) {
    if (a > 999) return 0;
    b[len++] = ex < 0 ? '-' : '+';
    b[len++] = static_cast<char>('0' + a / 100);
    b[len++] = static_cast<char>('0' + (a / 10) % 10);
    b[len++] = static_cast<char>('0' + a % 10);
    return len;
  }
  b[len++] = 'E';
  b[len++] = ex < 0 ? '-' : '+';
  char tmp[8];
  int k = 0;
  do {
    tmp[k++] = static_cast<char>('0' + a % 10);
    a /= 10;
  } while (a > 0);
  while (k < nd) tmp[k++] = '0';
  while (k > 0) b[len++] = tmp[--k];
  return len;
}

}  // namespace

void exactDigits(double x, Dec& out) {
  x = std::fabs(x);
  out.n = 0;
  out.e = 0;
  if (x == 0.0 || !std::isfinite(x)) return;
  // x = M * 2^e2 with M odd: the exact expansion has -e2 decimals when e2 < 0.
  int e2 = 0;
  double f = std::frexp(x, &e2);
  auto mant = static_cast<std::uint64_t>(std::ldexp(f, 53));
  int tz = std::countr_zero(mant);
  int ebin = e2 - 53 + tz;
  int e10 = static_cast<int>(std::floor(std::log10(x)));
  int sig = ebin >= 0 ? e10 + 1 : -ebin + e10 + 1;
  int prec = sig + 1;  // one spare digit in case the estimate of e10 is one low
  if (prec < 1) prec = 1;
  if (prec > Dec::CAP - 20) prec = Dec::CAP - 20;
  char buf[Dec::CAP + 40];
  auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, prec);
  const char* p = buf;
  const char* end = res.ptr;
  int n = 0;
  out.d[n++] = *p++;
  if (p < end && *p == '.') {
    ++p;
    while (p < end && *p != 'e') out.d[n++] = *p++;
  }
  int ex = 0;
  if (p < end && *p == 'e') {
    ++p;
    bool neg = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    while (p < end) ex = ex * 10 + (*p++ - '0');
    if (neg) ex = -ex;
  }
  while (n > 1 && out.d[n - 1] == '0') --n;
  out.n = n;
  out.e = ex;
}

void roundDigits(const Dec& src, int keep, Dec& out) {
  out.e = src.e;
  if (src.n == 0 || keep < 0) {
    out.n = 0;
    return;
  }
  if (keep == 0) {
    if (src.d[0] >= '5') {
      out.n = 1;
      out.d[0] = '1';
      out.e = src.e + 1;
    } else {
      out.n = 0;
    }
    return;
  }
  if (keep > Dec::CAP) keep = Dec::CAP;
  int have = keep < src.n ? keep : src.n;
  std::memcpy(out.d, src.d, static_cast<std::size_t>(have));
  for (int i = have; i < keep; ++i) out.d[i] = '0';
  out.n = keep;
  if (keep < src.n && src.d[keep] >= '5') {
    int i = keep - 1;
    while (i >= 0 && out.d[i] == '9') out.d[i--] = '0';
    if (i >= 0) {
      ++out.d[i];
    } else {
      out.d[0] = '1';
      out.e = src.e + 1;
    }
  }
}

void appendListInt(std::string& s, std::int64_t v, int width) {
  char b[32];
  auto r = std::to_chars(b, b + sizeof b, v);
  rjust(s, b, static_cast<int>(r.ptr - b), width);
}

void appendListReal(std::string& s, double x, bool single) {
  const int sig = single ? 7 : 15;      // significant digits of the F form
  const int edig = single ? 8 : 16;     // significant digits of the E form
  const int fw = single ? 11 : 19;      // F form width, then fpad blanks
  const int fpad = single ? 4 : 5;
  const int ew = single ? 15 : 24;      // item width
  const int xd = single ? 2 : 3;        // exponent digits
  if (!std::isfinite(x)) {
    appendNonFinite(s, x, ew, false);
    return;
  }
  char b[64];
  int len = 0;
  if (x == 0.0) {
    b[len++] = '0';
    b[len++] = '.';
    for (int i = 1; i < edig; ++i) b[len++] = '0';
    len += exponentText(b + len, 0, xd);
    rjust(s, b, len, ew);
    return;
  }
  Dec D, R;
  exactDigits(x, D);
  roundDigits(D, sig, R);
  if (x < 0) b[len++] = '-';
  if (R.e >= -1 && R.e <= sig - 1) {
    // F form: s digits before the point, sig - s after it.
    if (R.e < 0) {
      b[len++] = '0';
      b[len++] = '.';
      for (int i = 0; i < sig; ++i) b[len++] = R.d[i];
    } else {
      for (int i = 0; i <= R.e; ++i) b[len++] = R.d[i];
      b[len++] = '.';
      for (int i = R.e + 1; i < sig; ++i) b[len++] = R.d[i];
    }
    rjust(s, b, len, fw);
    putBlanks(s, fpad);
    return;
  }
  roundDigits(D, edig, R);
  b[len++] = R.d[0];
  b[len++] = '.';
  for (int i = 1; i < edig; ++i) b[len++] = R.d[i];
  len += exponentText(b + len, R.e, xd);
  rjust(s, b, len, ew);
}

void appendF(std::string& s, double x, int w, int d, bool sp) {
  if (w <= 0) return;
  if (!std::isfinite(x)) {
    appendNonFinite(s, x, w, sp);
    return;
  }
  if (d < 0) d = 0;
  if (w + d + 4 > 480) {  // no layout comes near this
    stars(s, w);
    return;
  }
  Dec D, R;
  exactDigits(x, D);
  if (D.n > 0 && D.e + 1 > w) {
    stars(s, w);
    return;
  }
  if (D.n > 0) roundDigits(D, D.e + 1 + d, R);
  else R.n = 0;
  bool neg = x < 0.0;  // a negative value that rounds to zero keeps its sign; -0.0 is not < 0
  char b[512];
  int len = 0;
  if (neg) b[len++] = '-';
  else if (sp) b[len++] = '+';
  int top = (R.n > 0 && R.e > 0) ? R.e : 0;
  int intStart = len;
  for (int p = top; p >= 0; --p) b[len++] = digitAt(R, p);
  bool zeroInt = (top == 0 && b[intStart] == '0');
  b[len++] = '.';
  for (int p = -1; p >= -d; --p) b[len++] = digitAt(R, p);
  if (len > w) {
    if (zeroInt && len - 1 == w) {
      std::memmove(b + intStart, b + intStart + 1, static_cast<std::size_t>(len - intStart - 1));
      --len;
    } else {
      stars(s, w);
      return;
    }
  }
  rjust(s, b, len, w);
}

void appendE(std::string& s, double x, int w, int d, int k, bool sp) {
  if (w <= 0) return;
  if (!std::isfinite(x)) {
    appendNonFinite(s, x, w, sp);
    return;
  }
  if (d < 0) d = 0;
  if (w + d + 8 > 480) {
    stars(s, w);
    return;
  }
  int sigd = k >= 1 ? d + 1 : d;  // kP with k = 1: one digit before the point
  Dec D, R;
  exactDigits(x, D);
  if (D.n > 0) roundDigits(D, sigd, R);
  else R.n = 0;
  bool neg = x < 0.0;
  char b[512];
  int len = 0;
  if (neg) b[len++] = '-';
  else if (sp) b[len++] = '+';
  int ex = 0;
  if (k >= 1) {
    b[len++] = R.n > 0 ? R.d[0] : '0';
    b[len++] = '.';
    for (int i = 1; i < sigd; ++i) b[len++] = R.n > 0 ? R.d[i] : '0';
    ex = R.n > 0 ? R.e : 0;
  } else {
    b[len++] = '0';
    b[len++] = '.';
    for (int i = 0; i < sigd; ++i) b[len++] = R.n > 0 ? R.d[i] : '0';
    ex = R.n > 0 ? R.e + 1 : 0;
  }
  int xl = exponentText(b + len, ex, 2);
  if (xl == 0 || len + xl > w) {
    stars(s, w);
    return;
  }
  len += xl;
  rjust(s, b, len, w);
}

void appendI(std::string& s, std::int64_t v, int w, int m, bool sp) {
  if (w <= 0) return;
  std::uint64_t a = v < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(v)
                          : static_cast<std::uint64_t>(v);
  char dig[32];
  int nd = 0;
  if (!(a == 0 && m == 0)) {
    do {
      dig[nd++] = static_cast<char>('0' + a % 10);
      a /= 10;
    } while (a > 0);
  }
  if (m > 24) m = 24;
  while (nd < m) dig[nd++] = '0';
  char b[40];
  int len = 0;
  if (v < 0) b[len++] = '-';
  else if (sp) b[len++] = '+';
  while (nd > 0) b[len++] = dig[--nd];
  if (len > w) {
    stars(s, w);
    return;
  }
  rjust(s, b, len, w);
}

}  // namespace tv::textnum
