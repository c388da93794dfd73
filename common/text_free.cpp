// Free-format records: one blank, then the items without separators, each number in the fixed
// width of its type; a record that cannot take the next item ends and a new one begins, so no
// line passes column 80 unless a single item is longer than a fresh record can hold.
#include <string>

#include "common/text_num.h"
#include "common/textio.h"

namespace tv {

namespace {

constexpr int RECORD_COLUMNS = 80;

// Builds the records, tracking the columns of the current one.
struct ListWriter {
  std::string out;
  int col = 0;  // columns of the current record; 0 = no record open

  // Makes room for an item of len columns (len > 0), opening or ending records as needed.
  void room(int len) {
    if (col == 0) {
      out.push_back(' ');
      col = 1;
    } else if (col + len > RECORD_COLUMNS && col > 1) {
      out += "\n ";
      col = 1;
    }
  }
  void text(std::string_view t) {
    if (t.empty()) return;
    room(static_cast<int>(t.size()));
    out.append(t);
    col += static_cast<int>(t.size());
  }
  void i32(std::int64_t v) {
    room(12);
    textnum::appendListInt(out, v, 12);
    col += 12;
  }
  void i16(std::int64_t v) {
    room(7);
    textnum::appendListInt(out, v, 7);
    col += 7;
  }
  void r4(float v) {
    room(15);
    textnum::appendListReal(out, v, true);
    col += 15;
  }
  void r8(double v) {
    room(24);
    textnum::appendListReal(out, v, false);
    col += 24;
  }
};

}  // namespace

std::string listFormat(Items items) {
  ListWriter w;
  if (items.size() == 0) return "\n";
  std::size_t est = 2;
  for (const Item& it : items) {
    switch (it.kind) {
      case Item::TEXT: est += it.s.size(); break;
      case Item::SPAN_I32: est += 13 * it.si.size(); break;
      case Item::SPAN_R4: est += 16 * it.sf.size(); break;
      case Item::SPAN_R8: est += 25 * it.sd.size(); break;
      default: est += 25; break;
    }
  }
  w.out.reserve(est + est / 60 + 2);
  for (const Item& it : items) {
    switch (it.kind) {
      case Item::TEXT: w.text(it.s); break;
      case Item::I32: w.i32(it.i); break;
      case Item::I16: w.i16(it.i); break;
      case Item::R4: w.r4(it.f); break;
      case Item::R8: w.r8(it.d); break;
      case Item::SPAN_I32:
        for (std::int32_t v : it.si) w.i32(v);
        break;
      case Item::SPAN_R4:
        for (float v : it.sf) w.r4(v);
        break;
      case Item::SPAN_R8:
        for (double v : it.sd) w.r8(v);
        break;
    }
  }
  if (w.col == 0) w.out.push_back(' ');  // only empty texts: a line holding one blank
  w.out.push_back('\n');
  return w.out;
}

std::string listItem(std::int32_t v) {
  std::string s;
  textnum::appendListInt(s, v, 12);
  return s;
}

std::string listItem16(std::int16_t v) {
  std::string s;
  textnum::appendListInt(s, v, 7);
  return s;
}

std::string listItem(float v) {
  std::string s;
  textnum::appendListReal(s, v, true);
  return s;
}

std::string listItem(double v) {
  std::string s;
  textnum::appendListReal(s, v, false);
  return s;
}

std::string trimRight(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return std::string(s.substr(0, n));
}

std::string padTo(std::string_view s, int n) {
  if (n <= 0) return std::string();
  std::string r(s.substr(0, static_cast<std::size_t>(n)));
  r.resize(static_cast<std::size_t>(n), ' ');
  return r;
}

std::string escapeText(std::string_view s) {
  static const char hex[] = "0123456789abcdef";
  std::string r;
  r.reserve(s.size());
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) {
      r += "\\x";
      r += hex[u >> 4];
      r += hex[u & 15];
    } else {
      r += c;
    }
  }
  return r;
}

}  // namespace tv
