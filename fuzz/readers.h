// The fixed set-up of the file-reader targets: 20 cells of 100 m in metres over ten days of
// 6-hour steps, one dated wave station, a water-level file and one tidal-current station, each
// input file named by the target (the file being fuzzed) or a plain valid one.
#pragma once
#include <string>

#include "harness.h"
#include "input/chkinp.h"

namespace tvfuzz {

inline const char* kShore =
    "shoreline\nmetres\nfrom the baseline\n\n"
    "100 100 100 100 100 100 100 100 100 100\n100 100 100 100 100 100 100 100 100 100\n";
inline const char* kWaves = "20000101 0000 1.0 8.0 10.0\n20000101 0600 1.2 8.0 12.0\n20000101 1200 0.8 7.0 5.0\n";
inline const char* kSeries = "20000101 0000 0.1\n20000101 0600 -0.1\n20000101 1200 0.1\n";

// The configuration with its shoreline, wave and series files; true when the set-up passed.
inline bool setUp(tv::Model& m, const std::string& shore, const std::string& waves, const std::string& series) {
  m.io.provide("shore.dat", shore);
  m.io.provide("waves.dat", waves);
  m.io.provide("series.dat", series);
  m.io.provide("run.tor",
               "TORVALE:\nTITLE: fuzz\nTORUNITS: (m)\nWAVUNITS: (m)\nPRFILE: run.out\nINIFILE: shore.dat\n"
               "SIMDATS: 20000101\nSIMDATE: 20000111\nDT: 6.0\nDTSAVE: 24.0\nNX: 20\nDX: 100.0\nD50: 0.3\n"
               "K1: 0.5\nK2: 0.25\nBERMHT: 1.0\nDCLOS: 8.0\nNUMWAVES: 1\nWAVEID: 1 10.0 3 waves.dat\n"
               "WLFILE: 3 series.dat\nTIDEFILE: 5 3 series.dat\n");
  return tv::CHKINP(m, "run.tor") == 1;
}

}  // namespace tvfuzz
