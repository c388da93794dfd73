// Unit numbers of the file table. Wave and tidal-current files are keyed by role and station
// index, so that no two open files share a key however many stations a run has; the unit
// number a user sees (100+n, 200+n, 600+n) is kept as the file's name in the table.
#pragma once

namespace tv {

constexpr int CONSOLE = 0;
constexpr int IUCFG = 1;
constexpr int IUPRT = 2;
constexpr int IUWL = 3;
constexpr int IUSHORL = 4;
constexpr int IUSHORM = 5;
constexpr int IUDXDAT = 6;
constexpr int IUQTR = 8;
constexpr int IUOFF = 9;
constexpr int IUSLO = 10;
constexpr int IUMQN = 11;
constexpr int IUMQR = 12;
constexpr int IUMQL = 13;
constexpr int IUVCC = 14;
constexpr int IUVCX = 15;
constexpr int IUBYP = 16;
constexpr int IUINL0 = 20;  // inlet file of inlet j: 20 + j

// Role keys: the unit number a user sees = base + n, table key = role + n.
constexpr int KEY_WAVE1 = 1000000;  // constant-condition wave file of WAVEID line n (unit 100+n)
constexpr int KEY_WAVE2 = 2000000;  // dated wave file of WAVEID line n (unit 200+n)
constexpr int KEY_TIDE = 6000000;   // tidal-current file n (unit 600+n)
constexpr int KEY_INLET = 3000000;  // inlet file j (unit 20+j)
inline int unitWave1(int n) { return KEY_WAVE1 + n; }
inline int unitWave2(int n) { return KEY_WAVE2 + n; }
inline int unitTide(int n) { return KEY_TIDE + n; }
inline int unitInlet(int j) { return KEY_INLET + j; }
// The unit number a user sees for a table key (the print-out and the messages name it).
inline int userUnit(int key) {
  if (key >= KEY_TIDE) return 600 + (key - KEY_TIDE);
  if (key >= KEY_INLET) return 20 + (key - KEY_INLET);
  if (key >= KEY_WAVE2) return 200 + (key - KEY_WAVE2);
  if (key >= KEY_WAVE1) return 100 + (key - KEY_WAVE1);
  return key;
}

}  // namespace tv
