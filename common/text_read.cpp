// Reads: the free-format read of a run of targets (values separated by blanks or commas,
// null values, r*v repeats, a slash ending the read, quoted texts, lines spanned until the
// targets are filled) and the field reads (A), I8 and L7 of the configuration lines.
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/text_reader.h"
#include "common/textio.h"

namespace tv {

namespace textread {

// Yields the line starting at pos and moves pos past its '\n', dropping a trailing '\r'. "a\nb\n"
// yields "a" and "b", then false, with no extra empty line.
bool nextLineOf(std::string_view data, std::size_t& pos, std::string_view& line) {
  if (pos >= data.size()) return false;
  std::size_t nl = data.find('\n', pos);
  std::size_t end = nl == std::string_view::npos ? data.size() : nl;
  line = data.substr(pos, end - pos);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  pos = nl == std::string_view::npos ? data.size() : nl + 1;
  return true;
}

namespace {

inline bool isBlank(char c) { return c == ' ' || c == '\t'; }
// '/' is a separator so that a value stops right before it: "5/" reads 5 and then ends the read.
inline bool isSep(char c) { return c == ' ' || c == '\t' || c == ',' || c == '/'; }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

struct Ref {
  Target::Kind kind;
  void* p;
  int len;
};

// A target list, when set, takes precedence. Otherwise base is a plain array of t.kind indexed by
// k, and any kind other than I32, I16 and R8 is taken as float.
Ref targetAt(const TargetSeq& t, int k) {
  if (t.list) return Ref{t.list[k].kind, t.list[k].p, t.list[k].len};
  switch (t.kind) {
    case Target::I32: return Ref{t.kind, static_cast<std::int32_t*>(t.base) + k, 0};
    case Target::I16: return Ref{t.kind, static_cast<std::int16_t*>(t.base) + k, 0};
    case Target::R8: return Ref{t.kind, static_cast<double*>(t.base) + k, 0};
    default: return Ref{Target::R4, static_cast<float*>(t.base) + k, 0};
  }
}

// Integer: optional sign and digits, within [lo, hi].
bool parseInt(std::string_view s, std::int64_t lo, std::int64_t hi, std::int64_t& v) {
  std::size_t i = 0;
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  // An empty token, or a sign with no digits, is refused.
  if (i >= s.size()) return false;
  std::int64_t a = 0;
  for (; i < s.size(); ++i) {
    if (!isDigit(s[i])) return false;
    a = a * 10 + (s[i] - '0');
    // Accumulation stops above 10^10, long before int64 overflow, and the range test would reject
    // such a value anyway.
    if (a > 10000000000LL) return false;
  }
  v = neg ? -a : a;
  return v >= lo && v <= hi;
}

// Real: [sign] digits [. digits] | [sign] . digits, then optionally an exponent (E, e, D or d
// with an optional sign, or a sign alone) and digits. Builds the plain form for the conversion.
bool realSyntax(std::string_view s, std::string& plain, bool& neg) {
  // plain gets the unsigned value in from_chars syntax, and the sign is returned in neg.
  // "-2.5D+02" gives "2.5e+02" with neg true, and "1.5-3" gives "1.5e-3"; "1.5E" and "." are
  // refused.
  std::size_t i = 0;
  neg = false;
  plain.clear();
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  int nd = 0;
  while (i < s.size() && isDigit(s[i])) {
    plain.push_back(s[i++]);
    ++nd;
  }
  if (i < s.size() && s[i] == '.') {
    plain.push_back(s[i++]);
    while (i < s.size() && isDigit(s[i])) {
      plain.push_back(s[i++]);
      ++nd;
    }
  }
  if (nd == 0) return false;
  if (i == s.size()) return true;
  char c = s[i];
  if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
    ++i;
  } else if (c != '+' && c != '-') {
    return false;
  }
  // An exponent letter becomes 'e'; a bare sign starts the exponent itself.
  plain.push_back('e');
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain.push_back(s[i++]);
  int ne = 0;
  while (i < s.size() && isDigit(s[i])) {
    plain.push_back(s[i++]);
    ++ne;
  }
  return ne > 0 && i == s.size();
}

template <class T>
bool parseReal(std::string_view s, T& v) {
  std::string plain;
  bool neg = false;
  if (!realSyntax(s, plain, neg)) return false;
  T x{};
  const char* b = plain.data();
  const char* e = b + plain.size();
  auto r = std::from_chars(b, e, x, std::chars_format::general);
  // from_chars reports both overflow and underflow as out of range. strtod then gives a huge or
  // infinite value for the first and a value below 1 for the second, which tells them apart.
  if (r.ec == std::errc::result_out_of_range) {
    // Overflow is a bad value; an underflow reads as zero.
    double big = std::strtod(std::string(plain).c_str(), nullptr);
    if (std::fabs(big) >= 1.0) return false;
    x = T(0);
  } else if (r.ec != std::errc() || r.ptr != e) {
    return false;
  }
  if (!std::isfinite(x)) return false;
  v = neg ? -x : x;
  return true;
}

// Stores one value into a target; false for a bad value.
bool store(const Ref& t, std::string_view tok, bool quoted) {
  switch (t.kind) {
    // Texts take the token as it is, quoted or not, cut or blank-padded to the target length.
    case Target::TEXT: {
      auto* s = static_cast<std::string*>(t.p);
      *s = padTo(tok, t.len);
      return true;
    }
    case Target::I32: {
      std::int64_t v = 0;
      // A quoted token is never a number, so '5' read into an integer is a bad value.
      if (quoted || !parseInt(tok, INT32_MIN, INT32_MAX, v)) return false;
      *static_cast<std::int32_t*>(t.p) = static_cast<std::int32_t>(v);
      return true;
    }
    case Target::I16: {
      std::int64_t v = 0;
      if (quoted || !parseInt(tok, INT16_MIN, INT16_MAX, v)) return false;
      *static_cast<std::int16_t*>(t.p) = static_cast<std::int16_t>(v);
      return true;
    }
    case Target::R4: {
      float v = 0.0f;
      if (quoted || !parseReal(tok, v)) return false;
      *static_cast<float*>(t.p) = v;
      return true;
    }
    case Target::R8: {
      double v = 0.0;
      if (quoted || !parseReal(tok, v)) return false;
      *static_cast<double*>(t.p) = v;
      return true;
    }
    // Any other kind accepts the value and stores nothing.
    default:
      return true;
  }
}

}  // namespace

// Fills targets in order. It returns OK when all are filled or a '/' ends the read, END when lines
// run out first, and BAD at the first value that does not fit its target. filled counts targets
// handled, nulls included.
RdStat freeRead(LineSource& src, const TargetSeq& t, ReadInfo* info) {
  ReadInfo local;
  ReadInfo& inf = info ? *info : local;
  inf.bad.clear();
  inf.filled = 0;
  inf.firstNull = false;
  std::string_view line;
  // The first line is read before anything else, so empty input gives END even for a read with no
  // targets.
  if (!src.next(line)) return RdStat::END;
  if (t.n <= 0) return RdStat::OK;  // a read with no targets skips one line
  std::size_t pos = 0;
  bool afterComma = true;  // at the start of a read a comma gives a null value
  int k = 0;
  long repLeft = 0;        // copies of a repeat still to hand out
  bool repNull = false;
  bool repQuoted = false;
  std::string tok;
  // "1,,3" into three targets: 1 is stored, the first comma only ends it, the second comma gives
  // the second target a null, and 3 goes to the third. Blanks alone never make nulls.
  while (k < t.n) {
    // Pending repeat copies go out one per iteration; copies beyond the last target are dropped
    // when the loop ends.
    if (repLeft > 0) {
      if (!repNull && !store(targetAt(t, k), tok, repQuoted)) {
        inf.bad = tok;
        return RdStat::BAD;
      }
      --repLeft;
      inf.filled = ++k;
      continue;
    }
    while (pos < line.size() && isBlank(line[pos])) ++pos;
    // At the end of a line the read moves on to the next one, so targets may span several lines.
    if (pos >= line.size()) {
      if (!src.next(line)) return RdStat::END;
      pos = 0;
      continue;
    }
    char c = line[pos];
    if (c == ',') {
      ++pos;
      if (afterComma) {
        inf.firstNull = inf.firstNull || k == 0;
        inf.filled = ++k;  // null value: the target keeps its value
      } else {
        afterComma = true;
      }
      continue;
    }
    // The remaining targets keep their values, and the read counts as OK.
    if (c == '/') {
      inf.firstNull = inf.firstNull || k == 0;
      return RdStat::OK;
    }
    afterComma = false;
    // A repeat count: digits followed by '*'.
    long rep = 1;
    bool isRep = false;
    {
      std::size_t j = pos;
      while (j < line.size() && isDigit(line[j])) ++j;
      // "3*1.5" gives three targets 1.5, while "3*" followed by a separator or the line end gives
      // three nulls. Counts stop accumulating above 10^8. A count of 0 is a bad value, reported as
      // "0*".
      if (j > pos && j < line.size() && line[j] == '*') {
        isRep = true;
        rep = 0;
        for (std::size_t q = pos; q < j; ++q) {
          rep = rep * 10 + (line[q] - '0');
          if (rep > 100000000L) break;
        }
        if (rep == 0) {
          inf.bad = std::string(line.substr(pos, j + 1 - pos));
          return RdStat::BAD;
        }
        pos = j + 1;
        if (pos >= line.size() || isSep(line[pos])) {
          repLeft = rep;  // r* alone: r null values
          repNull = true;
          inf.firstNull = inf.firstNull || k == 0;
          continue;
        }
      }
    }
    // The value itself: quoted (possibly over several lines) or up to the next separator.
    tok.clear();
    bool quoted = false;
    c = line[pos];
    // A quoted value may continue on the next line, with no newline put between the parts; a
    // doubled quote stands for one.
    if (c == '\'' || c == '"') {
      quoted = true;
      const char q = c;
      ++pos;
      for (;;) {
        if (pos >= line.size()) {
          if (!src.next(line)) {
            inf.firstNull = inf.firstNull || k == 0;
            return RdStat::END;
          }
          pos = 0;
          continue;
        }
        char ch = line[pos++];
        if (ch == q) {
          if (pos < line.size() && line[pos] == q) {
            tok.push_back(q);
            ++pos;
            continue;
          }
          break;
        }
        tok.push_back(ch);
      }
    } else {
      std::size_t j = pos;
      while (j < line.size() && !isSep(line[j])) ++j;
      tok.assign(line.substr(pos, j - pos));
      pos = j;
    }
    // The repeat branch at the top of the loop stores the value once for each copy.
    if (isRep) {
      repLeft = rep;
      repNull = false;
      repQuoted = quoted;
      continue;
    }
    if (!store(targetAt(t, k), tok, quoted)) {
      // Quoted values are reported in single quotes, whatever quote they had.
      inf.bad = quoted ? "'" + tok + "'" : tok;
      return RdStat::BAD;
    }
    inf.filled = ++k;
  }
  return RdStat::OK;
}

}  // namespace textread

namespace {

// A text seen as one line followed by the end of the file.
struct OneLine : textread::LineSource {
  // Strips one trailing '\n', then one '\r'. next yields the whole text once and then reports no
  // more lines, so a read needing more values than the text holds ends with END.
  explicit OneLine(std::string_view t) : data(t) {
    if (!data.empty() && data.back() == '\n') data.remove_suffix(1);
    if (!data.empty() && data.back() == '\r') data.remove_suffix(1);
  }
  bool next(std::string_view& line) override {
    if (given) return false;
    given = true;
    line = data;
    return true;
  }
  std::string_view data;
  bool given = false;
};

// Reads up to n values of one kind into the array p. nread gets the count handled even when the
// read ends with END or BAD.
template <class T>
RdStat listFromText(std::string_view text, T* p, int n, Target::Kind kind, int* nread, bool* firstNull) {
  OneLine src(text);
  textread::TargetSeq seq;
  seq.kind = kind;
  seq.base = p;
  seq.n = n;
  textread::ReadInfo info;
  RdStat st = textread::freeRead(src, seq, &info);
  if (nread) *nread = info.filled;
  if (firstNull) *firstNull = info.firstNull;
  return st;
}

}  // namespace

RdStat readText(std::string_view text, Targets targets, bool* firstNull) {
  OneLine src(text);
  textread::TargetSeq seq;
  seq.list = targets.begin();
  seq.n = static_cast<int>(targets.size());
  textread::ReadInfo info;
  const RdStat st = textread::freeRead(src, seq, &info);
  if (firstNull) *firstNull = info.firstNull;
  return st;
}

RdStat readTextList(std::string_view text, float* p, int n, int* nread, bool* firstNull) {
  return listFromText(text, p, n, Target::R4, nread, firstNull);
}
RdStat readTextList(std::string_view text, double* p, int n, int* nread, bool* firstNull) {
  return listFromText(text, p, n, Target::R8, nread, firstNull);
}
RdStat readTextList(std::string_view text, std::int32_t* p, int n, int* nread, bool* firstNull) {
  return listFromText(text, p, n, Target::I32, nread, firstNull);
}

std::string fieldA(std::string_view text, int n) { return padTo(text, n); }

// Only the first 8 columns count, and blanks anywhere in them are dropped: " 1 2" reads as 12, and
// an all-blank field reads as 0. A lone sign or any other character gives BAD and leaves v
// unchanged.
RdStat readI8(std::string_view text, std::int32_t& v) {
  std::string_view f = text.substr(0, text.size() < 8 ? text.size() : 8);
  std::string s;
  for (char c : f)
    if (c != ' ') s.push_back(c);
  if (s.empty()) {
    v = 0;
    return RdStat::OK;
  }
  std::size_t i = 0;
  bool neg = false;
  if (s[i] == '+' || s[i] == '-') neg = s[i++] == '-';
  if (i >= s.size()) return RdStat::BAD;
  std::int32_t a = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return RdStat::BAD;
    a = a * 10 + (s[i] - '0');  // at most 8 digits: no overflow
  }
  v = neg ? -a : a;
  return RdStat::OK;
}

// Only the first 7 columns count. Leading blanks, an optional '.', then T or F in either case
// decide, and the rest is ignored, so ".TRUE." and "t" read as true. An empty or all-blank field
// gives BAD.
RdStat readL7(std::string_view text, bool& v) {
  std::string_view f = text.substr(0, text.size() < 7 ? text.size() : 7);
  std::size_t i = 0;
  while (i < f.size() && f[i] == ' ') ++i;
  if (i < f.size() && f[i] == '.') ++i;
  if (i >= f.size()) return RdStat::BAD;
  char c = static_cast<char>(std::toupper(static_cast<unsigned char>(f[i])));
  if (c == 'T') v = true;
  else if (c == 'F') v = false;
  else return RdStat::BAD;
  return RdStat::OK;
}

}  // namespace tv
