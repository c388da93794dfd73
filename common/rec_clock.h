// Clock, step control and physical constants.
#pragma once
#include "common/array1.h"

namespace tv {

struct PHYSCON {
  bool operator==(const PHYSCON&) const = default;
  float GRAV = 9.806f;
  float PI = 3.141593f;    // 3.14159298, one unit in the last place above the nearest single to pi
  // DISPC[1..9], the dispersion approximation
  float DISPC[10] = {0.0f, 0.66667f, 0.35555f, 0.16084f, 0.06320f, 0.02174f,
                     0.00654f, 0.00171f, 0.00039f, 0.00011f};
  float MONDAYS[13] = {0.0f, 31.0f, 28.0f, 31.0f, 30.0f, 31.0f, 30.0f, 31.0f, 31.0f, 30.0f, 31.0f, 30.0f, 31.0f};
};

struct SIMCLK {
  bool operator==(const SIMCLK&) const = default;
  int IDATE = 0, INXDATE = 0, ITS = 0, NSAVE = 0, NWSTEP = 0, IWEVT = 0;
  int IANNDONE = 0;
  int IS0 = 0;  // first wall of the transport step
  int NYEARS = 0;  // passages of the calendar from December into January
  float RS1 = 0.0f, RS2 = 0.0f;
  float THOURS = 0.0f;
  float DTDAY = 0.0f;   // length of a step in days, 1/STEPDAY
  float DTV = 0.0f;     // 3600 DT / UNITV**3: step seconds per report-volume unit
  int IWV = 0;          // wave-pass counter of the step
  bool LDTCHG = false;  // DT changed by the adaptive step (the step was renumbered from THOURS)
  int IDSTEP = 0;       // schedule clock of fills / bypassing: IDATE or ITS
  int IDSTEPBP = 0;     // schedule clock of the bypassing operations of the step
  int IANNDAY = 0;      // day of the month held while IANNDONE is 1
  bool IWARN1 = true;   // the unstable-scheme block has not been printed yet
  bool ICYCLE1 = true;  // the wave-event cycling block has not been printed yet
};

}  // namespace tv
