// Checks of a run against its mirror image (see layout_gen.h), from the files both runs left:
//   - every printed value: the eight result files, the inlet-shoal volume files and every table
//     of the print-out that holds one value per cell or per wall, the mirrored position against
//     each value; transport and angles with their signs changed, the rightward and leftward
//     tables exchanged. Each difference is weighed against the table's response (its largest
//     change from the initial shoreline for positions, its largest magnitude otherwise) and
//     against one unit of its last printed digit;
//   - the budget report of each run: the whole grid as one budget cell must gain what the end
//     walls let in plus every placement less every removal, the inlet's own change included;
//     the imbalance is weighed against the largest gross transport volume of the run at any wall
//     (or against the volume placed and removed, when that is larger).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace layouts {

struct CheckResult {
  int values = 0;     // values compared
  int differing = 0;  // values that differ from the mirrored value
  int beyondUnit = 0; // of those, by more than one unit of the last printed digit
  double worstRelative = 0.0;  // largest difference over the table's response
  std::string where;           // the first differences, one a line
  double imbalance[2] = {0.0, 0.0};  // budget imbalance over the gross transport: run, mirror
  std::string budgetWhere;
  bool ok = true;  // both runs completed and both were read
};

namespace detail {

inline std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> v;
  std::istringstream in(text);
  std::string l;
  while (std::getline(in, l)) v.push_back(l);
  return v;
}

// One printed value: the text as printed and the number.
struct Field {
  std::string text;
  double v;
};

// One unit of the last printed digit of a field ("12.34" 0.01, "84602." 1, "1.2E+05" 1e4).
inline double unitOf(const std::string& t) {
  const std::size_t e = t.find_first_of("Ee");
  const std::string mant = e == std::string::npos ? t : t.substr(0, e);
  const int ex = e == std::string::npos ? 0 : std::atoi(t.c_str() + e + 1);
  const std::size_t dot = mant.find('.');
  int dec = 0;
  if (dot != std::string::npos) {
    std::size_t end = mant.find_last_of("0123456789");
    dec = end > dot ? static_cast<int>(end - dot) : 0;
  }
  return std::pow(10.0, ex - dec);
}

// A table of values, rows of positions.
struct Table {
  std::string name;
  std::vector<std::vector<Field>> rows;
};

// Cuts `line` from column `from` into fields of `width` columns.
inline bool cutFields(const std::string& line, std::size_t from, std::size_t width, std::vector<Field>& out) {
  for (std::size_t p = from; p + width <= line.size(); p += width) {
    const std::string t = line.substr(p, width);
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end == t.c_str()) return false;
    std::size_t a = t.find_first_not_of(' ');
    out.push_back({t.substr(a), v});
  }
  return true;
}

// A result file: its title lines, then rows of the date and fields of `width` columns.
inline bool readResult(const std::string& path, std::size_t width, std::size_t from, Table& t, std::size_t titles = 1) {
  const std::vector<std::string> ls = linesOf(slurp(path));
  if (ls.size() < titles) return false;
  for (std::size_t k = titles; k < ls.size(); ++k) {
    if (ls[k].empty()) continue;
    std::vector<Field> row;
    row.push_back({ls[k].substr(0, from), 0.0});  // the date or step, compared as text
    if (!cutFields(ls[k], from, width, row)) return false;
    t.rows.push_back(row);
  }
  return true;
}

// A line of the print-out that holds only numbers.
inline bool numeric(const std::string& l) {
  if (l.find_first_of("0123456789") == std::string::npos) return false;
  return l.find_first_not_of(" 0123456789.+-E") == std::string::npos;
}

// The tables of the print-out with `n` or `n` + 1 values, ten to a line, under their heading
// line; a heading met again is numbered ("#2") so that tables pair by heading and order.
inline std::vector<Table> printoutTables(const std::string& path, int n) {
  const std::vector<std::string> ls = linesOf(slurp(path));
  std::vector<Table> out;
  std::map<std::string, int> seen;
  for (std::size_t k = 1; k < ls.size(); ++k) {
    if (!numeric(ls[k]) || numeric(ls[k - 1])) continue;
    const std::string& first = ls[k];
    if (first.size() % 10 != 0) continue;
    const std::size_t width = first.size() / 10;
    std::vector<Field> row;
    std::size_t j = k;
    bool good = true;
    for (; j < ls.size() && numeric(ls[j]); ++j) good = good && cutFields(ls[j], 0, width, row);
    const int count = static_cast<int>(row.size());
    if (!good || (count != n && count != n + 1)) continue;
    std::string head = ls[k - 1];
    head.erase(0, head.find_first_not_of(' '));
    head.erase(head.find_last_not_of(' ') + 1);
    Table t;
    t.name = "print-out \"" + head + "\"";
    const int again = ++seen[head];
    if (again > 1) t.name += " #" + std::to_string(again);
    t.rows.push_back(row);
    out.push_back(t);
    k = j;
  }
  return out;
}

// How a table's mirrored value stands to its own: the same, or negated (transport and angles).
inline bool signedByDirection(const std::string& name) {
  const bool transport = name.find("TRANSPORT") != std::string::npos && name.find("COEFFICIENT") == std::string::npos;
  return (transport && name.find("GROSS") == std::string::npos) || name.find("ANGLE") != std::string::npos;
}

// The heading of the mirrored table: left and right exchanged.
inline std::string mirroredName(std::string s) {
  const std::pair<std::string, std::string> pairs[] = {{"LEFT", "RIGHT"}, {"Left", "Right"}, {"mql", "mqr"}};
  for (const auto& p : pairs) {
    const std::size_t a = s.find(p.first), b = s.find(p.second);
    if (a != std::string::npos) s.replace(a, p.first.size(), p.second);
    else if (b != std::string::npos) s.replace(b, p.second.size(), p.first);
  }
  return s;
}

// Compares table `a` against the mirrored table `b`: the first field of a result row (its
// date) as text, the others by mirrored position; `initial` gives the response of positions.
inline void compareTables(const Table& a, const Table& b, bool negate, bool positions, bool hasDate,
                          const std::vector<double>* initial, CheckResult& r) {
  if (a.rows.size() != b.rows.size()) {
    ++r.differing, ++r.beyondUnit, r.worstRelative = std::max(r.worstRelative, 1.0);
    r.where += a.name + ": " + std::to_string(a.rows.size()) + " rows against " + std::to_string(b.rows.size()) + "\n";
    return;
  }
  const std::size_t skip = hasDate ? 1 : 0;
  double response = 0.0, unit = 0.0;
  for (const auto& row : a.rows)
    for (std::size_t k = skip; k < row.size(); ++k) {
      const std::size_t pos = k - skip;
      const double ref = positions && initial && pos < initial->size() ? (*initial)[pos] : 0.0;
      response = std::max(response, std::fabs(row[k].v - ref));
      unit = std::max(unit, unitOf(row[k].text));
    }
  response = std::max(response, unit);
  int shown = 0;
  for (std::size_t rr = 0; rr < a.rows.size(); ++rr) {
    const auto &ra = a.rows[rr], &rb = b.rows[rr];
    if (ra.size() != rb.size() || (hasDate && ra[0].text != rb[0].text)) {
      ++r.differing, ++r.beyondUnit, r.worstRelative = std::max(r.worstRelative, 1.0);
      r.where += a.name + " row " + std::to_string(rr + 1) + ": rows do not pair\n";
      continue;
    }
    const std::size_t m = ra.size() - skip;
    for (std::size_t k = 0; k < m; ++k) {
      const Field &fa = ra[skip + k], &fb = rb[skip + m - 1 - k];
      ++r.values;
      const double vb = negate ? -fb.v : fb.v;
      if (fa.v == vb) continue;
      const double d = std::fabs(fa.v - vb), u = std::max(unitOf(fa.text), unitOf(fb.text));
      ++r.differing;
      if (d > 1.0000001 * u) ++r.beyondUnit;
      r.worstRelative = std::max(r.worstRelative, d / response);
      if (shown++ < 2)
        r.where += a.name + " row " + std::to_string(rr + 1) + " position " + std::to_string(k + 1) + ": " + fa.text +
                   " against " + fb.text + "\n";
    }
  }
}

// The number ending the first (or `nth`) print-out line that starts with `label`; 0 if none.
inline double reportValue(const std::vector<std::string>& ls, const std::string& label, int nth = 1, bool* found = nullptr) {
  for (const std::string& l : ls)
    if (l.rfind(label, 0) == 0 && --nth == 0) {
      if (found) *found = true;
      return std::strtod(l.c_str() + label.size(), nullptr);
    }
  if (found) *found = false;
  return 0.0;
}

// Sum of the numbers ending every print-out line that starts with `label`.
inline double reportSum(const std::vector<std::string>& ls, const std::string& label) {
  double s = 0.0;
  for (const std::string& l : ls)
    if (l.rfind(label, 0) == 0) s += std::strtod(l.c_str() + label.size(), nullptr);
  return s;
}

// Budget imbalance of one run over its largest gross transport volume; -1 when the report is
// missing.
inline double budgetImbalance(const std::string& dir, int days, std::string& where) {
  const std::vector<std::string> ls = linesOf(slurp(dir + "/run.out"));
  bool found = false;
  const double dv = reportValue(ls, "     VOLUME CHANGE (M3):", 1, &found);
  if (!found) {
    where += dir + ": no budget report\n";
    return -1.0;
  }
  const double fill = reportSum(ls, "     BEACH FILL VOLUME PLACEMENT (M3):");
  const double exc = reportSum(ls, "     BEACH EXCAVATION VOLUME REMOVAL (M3):");
  const double src = reportSum(ls, "     BYPASS SOURCE VOLUME PLACEMENT (M3):");
  const double snk = reportSum(ls, "     BYPASS SINK VOLUME REMOVAL (M3):");
  const double dvin = reportSum(ls, "     INLET VOLUME CHANGE (M3):");
  const double placed = reportSum(ls, "     DREDGED VOLUME PLACEMENT (M3):");
  const double removed = reportSum(ls, "     DREDGED VOLUME REMOVAL (M3):");
  const double r1 = reportValue(ls, "         VOLUME TO RIGHT (M3):", 1);
  const double l1 = reportValue(ls, "         VOLUME TO LEFT  (M3):", 1);
  const double rn = reportValue(ls, "         VOLUME TO RIGHT (M3):", 2);
  const double ln = reportValue(ls, "         VOLUME TO LEFT (M3):", 1);
  const double sources = (r1 + l1) - (rn + ln) + fill + exc + src + snk + placed + removed;
  const double imbalance = dv + dvin - sources;
  // The gross volume through each wall over the run, from the last rows of the mean annual
  // rates to the right and to the left.
  Table right, left;
  double gross = 0.0;
  if (readResult(dir + "/run.mqr", 16, 8, right) && readResult(dir + "/run.mql", 16, 8, left) && !right.rows.empty() &&
      !left.rows.empty() && right.rows.back().size() == left.rows.back().size())
    for (std::size_t k = 1; k < right.rows.back().size(); ++k)
      gross = std::max(gross, (right.rows.back()[k].v - left.rows.back()[k].v) * days / 365.25);
  // The report sums its placements and removals in single precision, so a fill much larger than
  // the transport is only as exact as its own volume: the scale is the larger of the two.
  const double moved = std::fabs(fill) + std::fabs(exc) + std::fabs(src) + std::fabs(snk) + std::fabs(placed) + std::fabs(removed);
  const double scale = std::max({gross, moved, 1.0});
  char b[256];
  std::snprintf(b, sizeof b, "%s: change %.6g, inlet %.6g, walls %.6g, fills %.6g, bypassing %.6g, dredging %.6g, gross %.6g\n",
                dir.c_str(), dv, dvin, (r1 + l1) - (rn + ln), fill + exc, src + snk, placed + removed, gross);
  if (std::fabs(imbalance) / scale > 1e-5) where += b;
  return std::fabs(imbalance) / scale;
}

// Whether the run went to its end with every step stable; if not, why.
inline bool completed(const std::string& dir, std::string& why) {
  const std::string c = slurp(dir + "/console.txt");
  if (c.find("Model run completed") == std::string::npos) why = dir + ": the run did not complete\n";
  else if (c.find("Solution is unstable") != std::string::npos) why = dir + ": unstable steps\n";
  return why.empty();
}

}  // namespace detail

// Checks the runs left in the folders `a` (the layout) and `b` (its mirror image) of `n` cells,
// `days` long; each folder holds its console in console.txt.
inline CheckResult check(const std::string& a, const std::string& b, int n, int days) {
  using namespace detail;
  CheckResult r;
  for (const std::string& d : {a, b})
    if (std::string why; !completed(d, why)) {
      r.ok = false;
      r.where += why;
    }
  if (!r.ok) return r;
  // The initial shoreline and contour, from which the tables of positions measure their response.
  const auto firstRow = [&](const char* sfx) {
    Table t;
    std::vector<double> v;
    if (readResult(a + "/run." + sfx, 14, 8, t) && !t.rows.empty())
      for (std::size_t k = 1; k < t.rows[0].size(); ++k) v.push_back(t.rows[0][k].v);
    return v;
  };
  const std::vector<double> yInit = firstRow("slo"), offInit = firstRow("off");
  struct File {
    const char *sfx, *mirror;
    bool wall, negate, positions;
  };
  const File files[] = {{"slo", "slo", false, false, true},  {"off", "off", false, false, true},
                        {"vcc", "vcc", false, false, false}, {"vcx", "vcx", false, false, false},
                        {"qtr", "qtr", true, true, false},   {"mqn", "mqn", true, true, false},
                        {"mqr", "mql", true, true, false},   {"mql", "mqr", true, true, false}};
  for (const File& f : files) {
    Table ta, tb;
    ta.name = std::string("run.") + f.sfx;
    if (!readResult(a + "/run." + f.sfx, f.wall ? 16 : 14, 8, ta) || !readResult(b + "/run." + f.mirror, f.wall ? 16 : 14, 8, tb)) {
      r.ok = false;
      r.where += ta.name + ": cannot be read\n";
      continue;
    }
    std::vector<double> init;
    if (f.positions && !ta.rows.empty())
      for (std::size_t k = 1; k < ta.rows[0].size(); ++k) init.push_back(ta.rows[0][k].v);
    compareTables(ta, tb, f.negate, f.positions, true, &init, r);
  }
  // The inlet-shoal volume file (a title and a column line): the left side's columns against
  // the right side's.
  Table ia, ib;
  ia.name = "Pass.irv";
  if (readResult(a + "/Pass.irv", 14, 8, ia, 2) && readResult(b + "/Pass.irv", 14, 8, ib, 2))
    compareTables(ia, ib, false, false, true, nullptr, r);
  const std::vector<Table> pa = printoutTables(a + "/run.out", n), pb = printoutTables(b + "/run.out", n);
  std::map<std::string, const Table*> byName;
  for (const Table& t : pb) byName[t.name] = &t;
  for (const Table& t : pa) {
    const auto it = byName.find(mirroredName(t.name));
    if (it == byName.end()) {
      ++r.differing, ++r.beyondUnit, r.worstRelative = std::max(r.worstRelative, 1.0);
      r.where += t.name + ": no such table in the mirror image\n";
      continue;
    }
    const bool shore = t.name.find("SHORELINE POSITION") != std::string::npos;
    const bool contour = t.name.find("CONTOUR POSITION") != std::string::npos;
    compareTables(t, *it->second, signedByDirection(t.name), shore || contour, false, contour ? &offInit : &yInit, r);
  }
  if (pa.size() != pb.size()) {
    ++r.differing, ++r.beyondUnit;
    r.where += "print-out: " + std::to_string(pa.size()) + " tables against " + std::to_string(pb.size()) + "\n";
  }
  r.imbalance[0] = budgetImbalance(a, days, r.budgetWhere);
  r.imbalance[1] = budgetImbalance(b, days, r.budgetWhere);
  if (r.imbalance[0] < 0 || r.imbalance[1] < 0) r.ok = false;
  return r;
}

}  // namespace layouts
