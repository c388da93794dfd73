// Run configuration, files and run length.
#pragma once
#include <string>
#include "common/array1.h"
#include "common/capacity.h"

namespace tv {

struct RUNCFG {
  bool operator==(const RUNCFG&) const = default;
  std::string TITLE = std::string(64, ' ');
  std::string TORUNITS = "(ft)  ", WAVUNITS = "(m)   ";
  int IUNITS = 2;             // 1 metres, 2 feet
  std::string VOLUNIT = "CY"; // "CY" or "M3"
  float UNITF = 0.3048f, UNITV = 0.9144f, WAVUNITF = 0.0f;
  int SIMDATS = 0, SIMDATE = 0;
  float DT = 0.0f, DTSAVE = 0.0f;
  bool PRTOUT = true, PRWARN = true;
  int IPRWARN = 1;
  int NOUT = 0;
  Arr<int> PRDATE{MAXOUT};
  int IREG = 0, WAVREGANG = 0, IWAVREGSMOOTH = 0, ISMOOTH = 11;
  float GAMMA = 0.78f, D50 = 0.0f, KTIDE = 1.0f;
  int NWAVES = 1, NSUB = 1, IEXPAND = 0;
  // adaptive time step
  int DTADAPT = 0;
  double DTMIN = 0.0;
  float DTMAX = 0.0f, NSTABDTMIN = 0.0f, STABMIN = 0.5f, STABMAX = 0.5f;
  int NSTABOK = 0;
};

struct IOFILES {
  bool operator==(const IOFILES&) const = default;
  std::string CFGFILE;
  // File names as configured, without trailing blanks ("" when not given).
  std::string INIFILE, REGFILE, WAVEINFILE, PRFILE, DXFILE, WLFILE, BYPFILE, TIDEFILE;
  std::string OUTBASE;  // PRFILE up to and including the last full stop of its file name
  // Unit numbers, as a user sees them, of the last wave file of each kind and of the last
  // tidal-current file (100+n, 200+n, 600+n); the file-table keys are unitWave1(n),
  // unitWave2(n), unitTide(n).
  int IUWAVE1 = 100, IUWAVE2 = 200, IUTIDE = 600;
};

struct RUNLEN {
  bool operator==(const RUNLEN&) const = default;
  float STEPDAY = 0.0f;  // 24/DT
  int IDATE0 = 0, IDATEN = 0, NDAYS = 0, NTS = 0;
  int IYEAR = 0, IMONTH = 0;  // year and month of the calendar (before the loop: the start date's)
  // The day counter: the whole day of the month DAYNO (before the loop the start date's day,
  // possibly 0, which reads as the first day) and the seconds DAYSEC (0 <= DAYSEC < 86400)
  // elapsed in it. DAY is its single-precision image DAYNO + DAYSEC / 86400.
  float DAY = 0.0f;
  int DAYNO = 0;
  double DAYSEC = 0.0;
};

}  // namespace tv
