// The text layer: every record the program writes or reads passes through here.
//  - free-format records (list-directed output): items laid out in fixed widths by type,
//    each record starting with one blank, wrapped at 80 columns;
//  - fixed-field records driven by layout strings such as "(I8, 121F14.2)" or "1P,E14.4",
//    parsed once and cached;
//  - free-format reads spanning lines, and the field reads (A), I8 and L7;
//  - the file table keyed by unit number (see units.h), including the console.
#pragma once
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// One value handed to a write. Texts, 32-bit and 16-bit integers, single and double reals,
// and runs of values (a span is the same as its elements handed one by one).
struct Item {
  enum Kind { TEXT, I32, I16, R4, R8, SPAN_I32, SPAN_R4, SPAN_R8 };
  Kind kind;
  std::string_view s{};
  std::int32_t i = 0;
  float f = 0.0f;
  double d = 0.0;
  std::span<const std::int32_t> si{};
  std::span<const float> sf{};
  std::span<const double> sd{};
  Item(const char* t) : kind(TEXT), s(t) {}
  Item(std::string_view t) : kind(TEXT), s(t) {}
  Item(const std::string& t) : kind(TEXT), s(t) {}
  Item(int v) : kind(I32), i(v) {}
  Item(char) = delete;  // a character is a text: pass "x", not 'x'

  Item(std::int16_t v) : kind(I16), i(v) {}  // the 16-bit record times hhmm
  Item(float v) : kind(R4), f(v) {}
  Item(double v) : kind(R8), d(v) {}
  Item(std::span<const std::int32_t> v) : kind(SPAN_I32), si(v) {}
  Item(std::span<const float> v) : kind(SPAN_R4), sf(v) {}
  Item(std::span<const double> v) : kind(SPAN_R8), sd(v) {}
  Item(std::span<std::int32_t> v) : kind(SPAN_I32), si(v) {}
  Item(std::span<float> v) : kind(SPAN_R4), sf(v) {}
  Item(std::span<double> v) : kind(SPAN_R8), sd(v) {}
};
using Items = std::initializer_list<Item>;

// Free-format record(s) for the items, each line ending in '\n'. No items: one empty line.
std::string listFormat(Items items);
// The single items alone, as they appear inside a free-format record.
std::string listItem(std::int32_t v);
std::string listItem16(std::int16_t v);
std::string listItem(float v);
std::string listItem(double v);

// Fixed-field record(s) for a layout, each line ending in '\n'. The layout is parsed once and
// cached; the enclosing parentheses may be omitted ("1P,E14.4" is "(1P,E14.4)").
std::string fixedFormat(std::string_view layout, Items items);
// The first number of a fixed-field record that its field cannot hold (written as asterisks):
// its place among the record's numbers, from 1 (0: every number fits), and its value.
struct FieldMisfit {
  int at = 0;
  double value = 0.0;
};
std::string fixedFormat(std::string_view layout, Items items, FieldMisfit* misfit);
// The same without the final line end: a layout written into a text, e.g. (I4) or (I2.2).
std::string fixedText(std::string_view layout, Items items);
// Parses (and caches) a layout without writing; false and the reason when it is malformed.
// fixedFormat throws std::logic_error for a malformed layout or an item of the wrong type.
bool layoutValid(std::string_view layout, std::string* why = nullptr);

// Status of a read.
enum class RdStat { OK, END, BAD };

// One target of a free-format read.
struct Target {
  enum Kind { I32, I16, R4, R8, TEXT, SKIPLINE };
  Kind kind;
  void* p;
  int len;  // text length for TEXT
  Target(std::int32_t& v) : kind(I32), p(&v), len(0) {}
  Target(std::int16_t& v) : kind(I16), p(&v), len(0) {}
  Target(float& v) : kind(R4), p(&v), len(0) {}
  Target(double& v) : kind(R8), p(&v), len(0) {}
  Target(std::string& v, int n) : kind(TEXT), p(&v), len(n) {}  // cut or blank-padded to n
};
using Targets = std::initializer_list<Target>;
// Text target of length n: Target(txt(s, 255)) reads as free-format character value.
inline Target txt(std::string& s, int n) { return Target(s, n); }

// Free-format read of a text seen as one line followed by end of file (a configuration value).
// *firstNull (when given) says whether the first target was given no value: a null value (a
// comma, r*), a slash or a quote that never closes stood first.
RdStat readText(std::string_view text, Targets targets, bool* firstNull = nullptr);
// A free-format read of n values from a text into p[0..n-1] (the text is one line then end of
// file): END when the text holds fewer, and *nread (when given) counts the values read;
// *firstNull as for readText.
RdStat readTextList(std::string_view text, float* p, int n, int* nread = nullptr, bool* firstNull = nullptr);
RdStat readTextList(std::string_view text, double* p, int n, int* nread = nullptr, bool* firstNull = nullptr);
RdStat readTextList(std::string_view text, std::int32_t* p, int n, int* nread = nullptr,
                    bool* firstNull = nullptr);

// Field reads.
std::string fieldA(std::string_view text, int n);        // (A) into n characters
RdStat readI8(std::string_view text, std::int32_t& v);   // (I8): first 8 columns
RdStat readL7(std::string_view text, bool& v);           // (L7)

// Text helpers: trailing blanks removed; text cut or blank-padded to n.
std::string trimRight(std::string_view s);
std::string padTo(std::string_view s, int n);
// The text with each control byte (a NUL, a line end, ...) written as \xNN, for messages.
std::string escapeText(std::string_view s);

class InFile;
class OutFile;

// The file table. Units are the numbers of units.h; CONSOLE is standard output.
class Files {
 public:
  Files();
  ~Files();
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;

  // Open for sequential reading. False when the file is missing (it is never created), cannot
  // be opened or is not a regular file. Opening a unit already open closes its first file.
  bool openIn(int unit, const std::string& name);
  // A text that later opens for reading by that name stand for the file (tests and fuzzing).
  void provide(const std::string& name, std::string_view text);
  // Outputs open and take writes but keep nothing (fuzzing: no files are written).
  void discardOutputs() { discard_ = true; }
  // Open for writing from the start: created when missing, locked, emptied at the open. A
  // unit closed is flushed at once and closed by closeAll, its lock held until then.
  bool openOut(int unit, const std::string& name);
  // openOut whose failure ends the run through the text layer (IoFailure naming the file).
  void openOutChecked(int unit, const std::string& name);
  // An output whose file is not touched yet: its writes are kept in memory until release()
  // opens the file (emptied) and writes them, or drop() forgets them. close and closeAll
  // release a held unit first. False from release when the file cannot be opened.
  void hold(int unit, const std::string& name);
  bool release(int unit);
  void drop(int unit);
  // True when a file of that name could be opened for writing, tested without creating or
  // emptying it (an existing file opens for writing; a new one's folder takes new files, the
  // folder of a dangling link's target for a link).
  bool writable(const std::string& name) const;

  // Exclusive locks of the outputs (flock, without waiting). Every output is opened on a
  // descriptor that holds its lock until closeAll, so that two runs never write one file.
  // claim takes an output before anything is written: an existing file is opened without being
  // emptied and locked; for a missing one the folder it would be created in is checked and a
  // descriptor set aside. lockClaimed creates a claimed missing file (empty) and locks it;
  // openOut then takes the claim over. Each returns 0 or the errno, EWOULDBLOCK when another
  // program holds the lock. dropClaims lets every claim not opened go.
  int claim(const std::string& name);
  int lockClaimed(const std::string& name);
  void dropClaims();
  // errno of the last openOut that failed (EWOULDBLOCK: the file is locked by another program).
  int openError() const { return openErr_; }
  // The console line of an output another program holds, and the message of an output that
  // cannot be opened, with the system's reason.
  static std::string inUseLine(const std::string& name);
  // The console line of an output whose name is a symbolic link: no output is written through
  // one (it could lead to any file), so such an output is refused.
  static std::string linkLine(const std::string& name);
  static std::string openFailure(const std::string& name, int err);

  // The console text since the last write to `unit` is kept from here on, so that a stop can
  // copy its explanation and ERROR line into that unit (the print-out) as the console showed
  // them. writeKept writes the kept text, with an extra line when given, to the unit when it is
  // open or held, and ends the keeping, as stopKeepingConsole does.
  void keepConsoleFor(int unit);
  void stopKeepingConsole();
  void writeKept(std::string_view extra = {});
  // True when both names exist and are the same file (links and other spellings included).
  static bool sameFile(const std::string& a, const std::string& b);
  // Writes, flushes and closes are checked: a failure throws IoFailure naming the file and the
  // system's reason. closeAll closes every file before it reports the first failure.
  void close(int unit);      // nothing when the unit is not open
  void rewind(int unit);     // next read starts at line 1
  bool isOpen(int unit) const;
  std::string name(int unit) const;  // name it was opened with ("" when not open)
  void flushAll();
  void closeAll();

  // Writes. A write to a unit that is not open is kept and written when the unit opens (held
  // or opened for writing); what is kept for a unit that never opens is dropped by closeAll.
  // A failed write throws IoFailure.
  void put(int unit, std::string_view text);               // raw text (whole lines)
  void list(int unit, Items items) { put(unit, listFormat(items)); }
  void fmt(int unit, std::string_view layout, Items items) { put(unit, fixedFormat(layout, items)); }
  // fmt when every number fits its field; otherwise nothing is written and false is returned
  // with the first number that does not fit in `misfit`.
  bool fmtFits(int unit, std::string_view layout, Items items, FieldMisfit& misfit) {
    std::string text = fixedFormat(layout, items, &misfit);
    if (misfit.at != 0) return false;
    put(unit, text);
    return true;
  }

  // Reads. The status-returning forms leave the decision to the caller; the checked forms
  // throw IoFailure (naming the file, the line and what was expected) on anything but OK.
  RdStat readLine(int unit, std::string& line);            // one whole line, CR LF tolerated
  RdStat read(int unit, Targets targets);                  // free-format, from the next line
  RdStat readList(int unit, float* p, int n);              // n single reals, free-format
  RdStat readList(int unit, double* p, int n);             // n double reals, free-format
  void readChecked(int unit, Targets targets, std::string_view what);
  void skipChecked(int unit, std::string_view what);       // a read with no targets (header line)
  int lineNo(int unit) const;                              // lines consumed so far

  // Tests: send console output to a string instead of standard output.
  void captureConsole(std::string* sink) { capture_ = sink; }

  // Ends the run through the text layer: throws IoFailure with one line naming the unit's
  // file, its line number and what failed (with the offending text or the end of file when
  // the unit's last read met one).
  [[noreturn]] void ioFail(int unit, const std::string& what);

 private:
  std::string describe(int unit) const;
  int takeClaim(const std::string& path);  // the claim's locked descriptor, or -1
  struct Claim {
    int fd = -1;
    bool locked = false;  // false: a descriptor set aside for a file still missing
  };
  std::map<std::string, Claim> claims_;  // by path
  std::vector<std::unique_ptr<OutFile>> spent_;  // outputs closed by the run, locked to the end
  int openErr_ = 0;
  int keepFor_ = -1;  // unit for which the console text is kept (-1: none)
  std::string kept_;
  std::map<int, std::unique_ptr<InFile>> in_;
  std::map<int, std::unique_ptr<OutFile>> out_;
  std::map<int, std::string> early_;  // writes to units not open yet
  std::map<int, std::pair<std::string, std::string>> held_;  // name and writes of held units
  std::map<std::string, std::string> mem_;       // texts given by provide(), by file name
  std::string* capture_ = nullptr;
  bool consoleGone_ = false;  // standard output's reader has gone: the console is written no more
  bool discard_ = false;
};

}  // namespace tv
