// Files and texts of the driver tests: a fresh temporary folder, a file written or read whole,
// a text cut into lines, the count of a text in another, and the console texts of a free-format
// record and of the error stop.
#pragma once
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace tvtest {

// Address sanitizer reserves far more address space than any limit a test could set: the tests
// of memory limits are skipped under it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// The suffixes of the eight result files, in their opening order.
inline const char* const kResultSuffixes[] = {"slo", "qtr", "off", "mqn", "mqr", "mql", "vcc", "vcx"};

// A fresh, empty folder under the temporary directory, named for the tag and this process.
inline std::string freshDir(const std::string& tag) {
  static int count = 0;
  auto dir = std::filesystem::temp_directory_path() /
             ("tv_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(++count));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

// A fresh folder (freshDir) that is removed with everything in it when the owner goes, whether
// the test passed, failed or stopped at an assertion; TV_E2E_KEEP=1 keeps it for a look.
struct TempDir {
  std::string path;
  explicit TempDir(const std::string& tag) : path(freshDir(tag)) {}
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    if (std::getenv("TV_E2E_KEEP") != nullptr) return;
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

inline std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

inline void writeFile(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
}

// The lines of a text without their line ends; a last line without one is kept as it is.
inline std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string l;
  while (std::getline(in, l)) out.push_back(l);
  return out;
}

// The lines of a text; a last line without its line end is marked "<no line end>".
inline std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (c == '\n') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur + "<no line end>");
  return out;
}

// How many times `needle` stands in `hay` (overlapping places counted).
inline int count(const std::string& hay, const std::string& needle) {
  int c = 0;
  for (std::size_t p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + 1)) ++c;
  return c;
}

// One free-format record of a text: the leading blank, the text, the line end.
inline std::string rec(const std::string& text) { return " " + text + "\n"; }

// A number as part of a test name: digits, '_' for the decimal point, "minus" for a sign
// (1.5 gives "1_5").
inline std::string numName(double v) {
  std::ostringstream o;
  o << v;
  std::string s;
  for (char c : o.str()) {
    if (c == '.') s += '_';
    else if (c == '-') s += "minus";
    else if (c != '+') s += c;
  }
  return s;
}

// The console line of ERRSTOP for a summary.
inline std::string errLine(const std::string& msg) {
  std::string l = "ERROR: " + msg.substr(0, 73);
  l.resize(80, ' ');
  return l + "\n";
}

}  // namespace tvtest
