// Fixed-field records driven by layout strings such as "(I8,1X,16F14.0,4X,I8)". A layout is
// parsed once into a tree of fields and kept in a table that only grows; each write walks the
// tree, taking one item per data field, stopping at the first data field (or the final ')')
// once the items are used up, and reverting to the last top-level group while items remain.
#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/text_num.h"
#include "common/textio.h"

namespace tv {

namespace {

// One descriptor of a parsed layout, written rep times. SKIP and SCALE carry their leading number
// in w and keep rep at 1. GROUP holds its contents in kids, and LIT holds its text with doubled
// quotes already reduced. isData marks the kinds that each take one item.
struct Node {
  enum Kind { INT, FIX, EXP, ALPHA, LOGIC, SKIP, SLASH, LIT, SP, SCALE, GROUP };
  Kind kind;
  int rep = 1;
  int w = 0;      // width (ALPHA: -1 = the whole text); SKIP: count; SCALE: factor
  int d = 0;      // decimals (FIX, EXP) or minimum digits (INT)
  std::string lit;
  std::vector<Node> kids;
  bool isData() const {
    return kind == INT || kind == FIX || kind == EXP || kind == ALPHA || kind == LOGIC;
  }
};

// top holds the outermost list. revertAt indexes into it: for "(I8,(2F14.0),A)" top is [I8, GROUP,
// A] and revertAt is 1, so each record after the first restarts at the group. With no top-level
// group it stays 0, and the whole layout repeats.
struct Layout {
  std::vector<Node> top;
  std::size_t revertAt = 0;  // last top-level group, or 0
};

// The text is what the parser saw, trimmed and parenthesised, so for "1P,E14.4" columns count
// within "(1P,E14.4)", one more than in the caller's string; the column is 1-based.
[[noreturn]] void badLayout(std::string_view text, std::size_t at, const char* why) {
  throw std::logic_error("malformed layout \"" + std::string(text) + "\" at column " +
                         std::to_string(at + 1) + ": " + why);
}

class Parser {
 public:
  explicit Parser(std::string_view t) : t_(t) {}

  // A layout must open with '('. list consumes everything through the matching ')', and anything
  // but blanks after it is an error. The loop keeps the index of the last top-level group for
  // reversion.
  Layout parse() {
    Layout lay;
    skipBlanks();
    if (!peekIs('(')) badLayout(t_, p_, "expected '('");
    ++p_;
    lay.top = list(0);
    skipBlanks();
    if (p_ != t_.size()) badLayout(t_, p_, "text after the final ')'");
    for (std::size_t i = 0; i < lay.top.size(); ++i)
      if (lay.top[i].kind == Node::GROUP) lay.revertAt = i;
    return lay;
  }

 private:
  void skipBlanks() {
    while (p_ < t_.size() && (t_[p_] == ' ' || t_[p_] == '\t')) ++p_;
  }
  bool peekIs(char c) {
    skipBlanks();
    return p_ < t_.size() && t_[p_] == c;
  }
  bool peekDigit() {
    skipBlanks();
    return p_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[p_]));
  }
  // Blanks between digits are skipped, so "1 4" reads as 14. Values above 1000000 are refused
  // before they can overflow the int.
  int number() {
    skipBlanks();
    if (!peekDigit()) badLayout(t_, p_, "expected a number");
    long v = 0;
    while (p_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[p_])) || t_[p_] == ' ')) {
      if (t_[p_] != ' ') {
        v = v * 10 + (t_[p_] - '0');
        if (v > 1000000) badLayout(t_, p_, "number too large");
      }
      ++p_;
    }
    return static_cast<int>(v);
  }
  // Uppercased so descriptors are accepted in either case, e.g. "i8" as "I8".
  char upperAt() {
    skipBlanks();
    if (p_ >= t_.size()) badLayout(t_, p_, "unexpected end");
    return static_cast<char>(std::toupper(static_cast<unsigned char>(t_[p_])));
  }

  // Items up to and including the ')' that closes the current group.
  std::vector<Node> list(int depth) {
    std::vector<Node> out;
    for (;;) {
      skipBlanks();
      // Running out of text inside a list means some '(' was never closed.
      if (p_ >= t_.size()) badLayout(t_, p_, "missing ')'");
      char c = t_[p_];
      // Commas are optional separators: "I8 F14.0" parses like "I8,F14.0".
      if (c == ',') {
        ++p_;
        continue;
      }
      if (c == ')') {
        ++p_;
        return out;
      }
      if (c == '\'' || c == '"') {
        out.push_back(literal(c));
        continue;
      }
      // A leading count is read for every descriptor; X and P then take it as their own number
      // rather than as a repeat.
      int rep = 1;
      bool hasRep = false;
      if (std::isdigit(static_cast<unsigned char>(c))) {
        rep = number();
        hasRep = true;
      }
      char u = upperAt();
      Node n{};
      n.rep = rep;
      if (u == '(') {
        ++p_;
        // depth belongs to the list being read, so a group opened inside a list already deeper
        // than 20 is refused, which bounds the recursion here and in Writer::run.
        if (depth > 20) badLayout(t_, p_, "groups nested too deeply");
        n.kind = Node::GROUP;
        n.kids = list(depth + 1);
      } else if (u == '/') {
        ++p_;
        n.kind = Node::SLASH;
      } else if (u == 'X') {
        // "4X" gives w = 4 columns of blanks; a bare "X" gives one.
        ++p_;
        n.kind = Node::SKIP;
        n.w = rep;
        n.rep = 1;
      } else if (u == 'P') {
        if (!hasRep) badLayout(t_, p_, "P without a scale factor");
        ++p_;
        if (rep > 1) badLayout(t_, p_, "only 0P and 1P are supported");
        n.kind = Node::SCALE;
        n.w = rep;
        n.rep = 1;
        scale_ = rep;
      } else if (u == 'S') {
        ++p_;
        if (hasRep || upperAt() != 'P') badLayout(t_, p_, "only SP is supported");
        ++p_;
        n.kind = Node::SP;
      } else if (u == 'I') {
        ++p_;
        n.kind = Node::INT;
        n.w = number();
        n.d = 1;
        if (peekIs('.')) {
          ++p_;
          n.d = number();
          if (n.d > n.w) badLayout(t_, p_, "Iw.m with m > w");
        }
      } else if (u == 'F' || u == 'E') {
        ++p_;
        n.kind = u == 'F' ? Node::FIX : Node::EXP;
        if (u == 'F' && scale_ != 0) badLayout(t_, p_, "F after a scale factor");
        n.w = number();
        if (!peekIs('.')) badLayout(t_, p_, "expected '.d'");
        ++p_;
        n.d = number();
      } else if (u == 'L') {  // the logical field of the configuration reads
        ++p_;
        n.kind = Node::LOGIC;
        n.w = number();
      } else if (u == 'A') {
        ++p_;
        n.kind = Node::ALPHA;
        n.w = peekDigit() ? number() : -1;
      } else {
        badLayout(t_, p_, "descriptor not supported");
      }
      // The 1..200 width check covers numeric and logical fields only; A fields are exempt.
      if ((n.kind == Node::INT || n.kind == Node::FIX || n.kind == Node::EXP || n.kind == Node::LOGIC) &&
          (n.w < 1 || n.w > 200 || n.d > 200))
        badLayout(t_, p_, "field width out of range");
      // Only repeatable descriptors can reach this with rep 0, e.g. "0I8", because X and P reset
      // rep to 1.
      if (n.rep < 1) badLayout(t_, p_, "repeat count of zero");
      out.push_back(std::move(n));
    }
  }

  // Starts at the opening quote and consumes through the closing one. A doubled quote stands for
  // one, so 'it''s' yields it's.
  Node literal(char q) {
    ++p_;
    Node n{};
    n.kind = Node::LIT;
    for (;;) {
      if (p_ >= t_.size()) badLayout(t_, p_, "unterminated literal");
      char c = t_[p_++];
      if (c == q) {
        if (p_ < t_.size() && t_[p_] == q) {
          n.lit.push_back(q);
          ++p_;
          continue;
        }
        return n;
      }
      n.lit.push_back(c);
    }
  }

  std::string_view t_;
  std::size_t p_ = 0;
  int scale_ = 0;
};

// The parenthesised form of a layout: "1P,E14.4" becomes "(1P,E14.4)".
std::string normalised(std::string_view layout) {
  std::size_t a = 0, b = layout.size();
  while (a < b && (layout[a] == ' ' || layout[a] == '\t')) ++a;
  while (b > a && (layout[b - 1] == ' ' || layout[b - 1] == '\t')) --b;
  std::string_view core = layout.substr(a, b - a);
  // "(I8),(A)" closes its first '(' at index 3, before the end, so it is wrapped to "((I8),(A))".
  // "(I8,(A))" closes at its last character and is kept as it is.
  if (!core.empty() && core.front() == '(') {
    // Does the first '(' close at the very end? Literals may hold parentheses.
    int depth = 0;
    char q = 0;
    for (std::size_t i = 0; i < core.size(); ++i) {
      char c = core[i];
      // Inside a quote only the quote character matters. A doubled quote closes and at once
      // reopens, so the text stays inside.
      if (q) {
        if (c == q) q = 0;
        continue;
      }
      if (c == '\'' || c == '"') q = c;
      else if (c == '(') ++depth;
      else if (c == ')' && --depth == 0) {
        if (i + 1 == core.size()) return std::string(core);
        break;
      }
    }
  }
  std::string wrapped = "(";
  wrapped.append(core).append(")");
  return wrapped;
}

// The table of parsed layouts: entries are added once and never changed or removed.
const Layout& layoutFor(std::string_view text) {
  // Lookups and parses happen under one lock. The key is the caller's text, not the normalised
  // form, so "I8" and "(I8)" get separate entries. std::less<> lets find take the string_view
  // without building a string.
  static std::mutex mu;
  static std::map<std::string, std::unique_ptr<const Layout>, std::less<>> table;
  std::lock_guard<std::mutex> lock(mu);
  auto it = table.find(text);
  if (it != table.end()) return *it->second;
  // If parsing throws, nothing is added, so a bad layout is parsed and reported again on each
  // call.
  auto lay = std::make_unique<const Layout>(Parser(normalised(text)).parse());
  // The Layout lives on the heap and entries are never removed, so the returned reference stays
  // valid after the lock is released and after later insertions.
  const Layout& ref = *lay;
  table.emplace(std::string(text), std::move(lay));
  return ref;
}

// The items as one run of values, spans opened up.
class ItemCursor {
 public:
  // Each span element counts as one value, indexed by sub(); a scalar item is one value. Settling
  // here skips leading empty spans, so more() is false when only empty spans remain. item() and
  // sub() may be read only while more() is true.
  ItemCursor(const Item* b, const Item* e) : it_(b), end_(e) { settle(); }
  bool more() const { return it_ != end_; }
  std::size_t taken() const { return taken_; }
  const Item& item() const { return *it_; }
  std::size_t sub() const { return sub_; }
  // taken counts values, not items: a span of 16 reals followed by one integer ends with taken()
  // == 17.
  void advance() {
    ++taken_;
    if (isSpan(it_->kind)) {
      ++sub_;
    } else {
      ++it_;
      sub_ = 0;
    }
    settle();
  }

 private:
  static bool isSpan(Item::Kind k) {
    return k == Item::SPAN_I32 || k == Item::SPAN_R4 || k == Item::SPAN_R8;
  }
  static std::size_t spanSize(const Item& x) {
    switch (x.kind) {
      case Item::SPAN_I32: return x.si.size();
      case Item::SPAN_R4: return x.sf.size();
      case Item::SPAN_R8: return x.sd.size();
      default: return 1;
    }
  }
  // Skips spans that are used up or empty.
  void settle() {
    while (it_ != end_ && isSpan(it_->kind) && sub_ >= spanSize(*it_)) {
      ++it_;
      sub_ = 0;
    }
  }
  const Item* it_;
  const Item* end_;
  std::size_t sub_ = 0;
  std::size_t taken_ = 0;
};

[[noreturn]] void badItem(const char* field, const char* what) {
  throw std::logic_error(std::string("item of the wrong type for an ") + field + " field: " + what);
}

struct Writer {
  ItemCursor cur;
  std::string out;
  bool sp = false;
  int scale = 0;
  FieldMisfit* misfit = nullptr;  // receives the first number written as asterisks
  int numbers = 0;                // numbers written so far

  // A number that did not fit its field of w columns, which then holds asterisks only.
  void noteFit(int w, double v) {
    ++numbers;
    if (!misfit || misfit->at != 0 || w <= 0 || out.size() < static_cast<std::size_t>(w)) return;
    if (out.find_first_not_of('*', out.size() - static_cast<std::size_t>(w)) != std::string::npos) return;
    misfit->at = numbers;
    misfit->value = v;
  }

  // Writes one data field from the next item.
  void field(const Node& n) {
    const Item& x = cur.item();
    std::size_t k = cur.sub();
    bool isInt = x.kind == Item::I32 || x.kind == Item::I16 || x.kind == Item::SPAN_I32;
    bool isReal = x.kind == Item::R4 || x.kind == Item::R8 || x.kind == Item::SPAN_R4 ||
                  x.kind == Item::SPAN_R8;
    auto intVal = [&]() -> std::int64_t { return x.kind == Item::SPAN_I32 ? x.si[k] : x.i; };
    auto realVal = [&]() -> double {
      switch (x.kind) {
        case Item::R4: return x.f;
        case Item::R8: return x.d;
        case Item::SPAN_R4: return x.sf[k];
        default: return x.sd[k];
      }
    };
    switch (n.kind) {
      case Node::INT:
        if (!isInt) badItem("I", isReal ? "a real" : "a text");
        textnum::appendI(out, intVal(), n.w, n.d, sp);
        noteFit(n.w, static_cast<double>(intVal()));
        break;
      case Node::FIX:
        if (!isReal) badItem("F", isInt ? "an integer" : "a text");
        textnum::appendF(out, realVal(), n.w, n.d, sp);
        noteFit(n.w, realVal());
        break;
      case Node::EXP:
        if (!isReal) badItem("E", isInt ? "an integer" : "a text");
        textnum::appendE(out, realVal(), n.w, n.d, scale, sp);
        noteFit(n.w, realVal());
        break;
      case Node::LOGIC:  // an integer item: nonzero is T
        if (!isInt) badItem("L", isReal ? "a real" : "a text");
        // The parser guarantees w >= 1, so the field is w-1 blanks followed by the letter.
        out.append(static_cast<std::size_t>(n.w - 1), ' ');
        out.push_back(intVal() != 0 ? 'T' : 'F');
        break;
      default: {  // ALPHA
        if (x.kind != Item::TEXT) badItem("A", "a number");
        std::string_view s = x.s;
        // A5 writes "ab" as "   ab" and "abcdefg" as "abcde"; plain A writes the text unchanged.
        if (n.w < 0) {
          out.append(s);
        } else if (static_cast<int>(s.size()) >= n.w) {
          out.append(s.substr(0, static_cast<std::size_t>(n.w)));
        } else {
          out.append(static_cast<std::size_t>(n.w) - s.size(), ' ');
          out.append(s);
        }
        break;
      }
    }
    cur.advance();
  }

  // Works through nodes[from..]; true when it stopped at a data field for want of items.
  bool run(const std::vector<Node>& nodes, std::size_t from) {
    // Each node runs rep times, so "2(I8,A)" runs its group twice. Literals, blanks, slashes and
    // settings are still written after the items run out, up to the next data field, so "(I8,'
    // end')" with one item also writes " end".
    for (std::size_t i = from; i < nodes.size(); ++i) {
      const Node& n = nodes[i];
      for (int r = 0; r < n.rep; ++r) {
        switch (n.kind) {
          case Node::GROUP:
            // A stop inside a group stops every enclosing level at once.
            if (run(n.kids, 0)) return true;
            break;
          case Node::LIT: out.append(n.lit); break;
          case Node::SKIP: out.append(static_cast<std::size_t>(n.w), ' '); break;
          case Node::SLASH: out.push_back('\n'); break;
          // sp and scale belong to the Writer, so they keep applying across groups and after
          // reversion.
          case Node::SP: sp = true; break;
          case Node::SCALE: scale = n.w; break;
          default:
            if (!cur.more()) return true;
            field(n);
            break;
        }
      }
    }
    return false;
  }
};

// This is only a capacity hint. Each text counts its length plus two and each number 12 or 16
// columns; wider fields just let the string grow.
std::size_t estimateSize(Items items) {
  std::size_t est = 16;
  for (const Item& it : items) {
    switch (it.kind) {
      case Item::TEXT: est += it.s.size() + 2; break;
      case Item::SPAN_I32: est += 12 * it.si.size(); break;
      case Item::SPAN_R4: est += 16 * it.sf.size(); break;
      case Item::SPAN_R8: est += 16 * it.sd.size(); break;
      default: est += 16; break;
    }
  }
  return est;
}

}  // namespace

std::string fixedFormat(std::string_view layout, Items items) { return fixedFormat(layout, items, nullptr); }

std::string fixedFormat(std::string_view layout, Items items, FieldMisfit* misfit) {
  const Layout& lay = layoutFor(layout);
  // Every call starts with sign printing off and scale 0, whatever an earlier call set.
  Writer w{ItemCursor(items.begin(), items.end()), {}, false, 0};
  w.misfit = misfit;
  // Reset so that at == 0 means no field overflowed in this call.
  if (misfit) *misfit = FieldMisfit{};
  w.out.reserve(estimateSize(items) + 64);
  std::size_t from = 0;
  // "(I8)" with items 1, 2, 3: each pass writes one field and reaches the final ')' with items
  // left, so a newline is added and the next pass starts at index 0. After the third pass the
  // result is "       1\n       2\n       3\n". With no items, "('x',I8)" writes "x" and stops at
  // I8.
  for (;;) {
    std::size_t before = w.cur.taken();
    if (w.run(lay.top, from)) break;  // stopped at a data field
    if (!w.cur.more()) break;         // final ')' with the items used up
    // A pass that takes nothing while items remain, such as "('x')" with one item, would repeat
    // forever.
    if (w.cur.taken() == before)
      throw std::logic_error("layout \"" + std::string(layout) + "\" takes no items, but items remain");
    w.out.push_back('\n');  // reversion: the line ends, the work resumes at the last group
    from = lay.revertAt;
  }
  w.out.push_back('\n');
  return std::move(w.out);
}

// Only the final newline is dropped; newlines from slashes or reversion stay.
std::string fixedText(std::string_view layout, Items items) {
  std::string s = fixedFormat(layout, items);
  if (!s.empty() && s.back() == '\n') s.pop_back();
  return s;
}

// A layout that passes is also cached, so later formatting with it skips parsing. why receives the
// same message that fixedFormat would throw.
bool layoutValid(std::string_view layout, std::string* why) {
  try {
    layoutFor(layout);
    return true;
  } catch (const std::logic_error& e) {
    if (why) *why = e.what();
    return false;
  }
}

}  // namespace tv
