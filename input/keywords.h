// The keyword table of the configuration file: one row per keyword with its value form, the
// record field it stores into, and how repeated lines are counted. The reader CFGIN works
// through a row generically; only the free-record and dredging rows carry a handler of their own.
#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/model.h"

namespace tv {

// How a value is read from the value part of the line.
enum class KForm : unsigned char {
  NONE,    // nothing is read (TORVALE)
  TEXT,    // field form (A) into textLen characters, then the quote rule when `quote`
  I8,      // integer field: first 8 columns
  L7,      // logical field: first 7 columns
  FREE,    // one free-format value of the target's type
  LIST,    // free-format values filling a list from its first element
  RECORD,  // a free-format record of mixed items, read without a status (handler)
};

// Where the value goes and how repeated lines count.
enum class KRule : unsigned char {
  LAST,        // single variable, last line wins
  LIST,        // list filled from element 1 by each line
  FIRST,       // element 1 of a list, last line wins
  APPEND,      // element count+1; the count rises after a valid value
  APPEND_PRE,  // element count+1; the count rises as the keyword is recognised
  OWN,         // own count of the key's lines: the k-th line gives element k
  AT,          // element at the current count of the leading key `lead`
  DISCARD,     // read, checked, then dropped
  HANDLER,     // the row's handler does everything
};

// What a text row does with its name once stored.
enum class KOpen : unsigned char {
  NO,     // nothing
  NOTE,   // console line only
  IN,     // console line, then open for reading on `unit`
  PRINT,  // the print-out file: open for writing, then OUTBASE
};

using RefI = int& (*)(Model&);
using RefF = float& (*)(Model&);
using RefD = double& (*)(Model&);
using RefB = bool& (*)(Model&);
using RefS = std::string& (*)(Model&);
using ArrI = Arr<int>& (*)(Model&);
using ArrF = Arr<float>& (*)(Model&);
using ArrD = Arr<double>& (*)(Model&);
using ArrS = Arr<std::string>& (*)(Model&);
using KTarget = std::variant<std::monostate, RefI, RefF, RefD, RefB, RefS, ArrI, ArrF, ArrD, ArrS>;

struct KeyRow;
using KHandler = void (*)(Model&, const KeyRow&);
// After a value is taken: element k, value v (a list line: k the number of values it held).
using KPost = void (*)(Model&, int k, double v);

struct KeyRow {
  const char* name = "";
  KForm form = KForm::NONE;
  KRule rule = KRule::DISCARD;
  KTarget target{};
  int cap = 0;                  // list capacity: elements 1..cap are written, later ones dropped
  RefI count = nullptr;         // APPEND, APPEND_PRE: the count that the key raises
  const char* lead = nullptr;   // AT: the key whose count gives the element
  const char* first = nullptr;  // OWN companion of a structure list: the list's first-line key
  int textLen = 0;              // TEXT: characters of the variable
  bool quote = false;           // TEXT: quote rule, stored without trailing blanks
  KOpen open = KOpen::NO;
  int unit = 0;                 // KOpen::IN: unit to open
  const char* con = nullptr;    // console text before the name
  const char* fail = nullptr;   // open failure message
  const char* zeroNote = nullptr;  // a value of 0.0 is replaced by 0.00001 with this note
  KPost post = nullptr;
  KHandler handler = nullptr;
};

// Handlers of the rows that the generic path does not cover (defined with the reader).
void cfgWaveId(Model& m, const KeyRow& r);    // WAVEID: station, depth, records, file
void cfgWlFile(Model& m, const KeyRow& r);    // WLFILE: records, file
void cfgTideFile(Model& m, const KeyRow& r);  // TIDEFILE: station, records, file
void cfgImor(Model& m, const KeyRow& r);      // IMOR: opens a dredging event
void cfgDredge(Model& m, const KeyRow& r);    // IDREDS, IDREDE, DREDV: the latest event

// The 134 keywords, in the order of their tables.
const std::vector<KeyRow>& keywordTable();
// Row index of a keyword (upper case, no trailing blanks), -1 when it is none.
int keywordRow(std::string_view key);

}  // namespace tv
