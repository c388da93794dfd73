// Working storage of the configuration reader CFGIN: the current line, the segment lists of
// the seven alongshore parameters, the groin sort indexes, the counts of the companion keys
// and the flags it keeps while reading. It lives for the run but only CFGIN uses it.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "common/array1.h"
#include "common/capacity.h"

namespace tv {

constexpr int NCFGKEYS = 134;  // keywords of the configuration file

struct CFGRD {
  bool operator==(const CFGRD&) const = default;
  std::string CFGLINE, CFGKEY, CFGVAL, ERRMSG;
  // Segment lists: values, end points (from the keyword lines) and start points (expansion).
  Arr<float> K1SEG{MAXSEG}, K2SEG{MAXSEG}, HAMPSEG{MAXSEG}, THETAAMPSEG{MAXSEG},
      THETADELSEG{MAXSEG}, BERMHTSEG{MAXSEG}, DCLOSSEG{MAXSEG};
  Arr<int> IK1END{MAXSEG}, IK2END{MAXSEG}, IHAMPEND{MAXSEG}, ITHETAAMPEND{MAXSEG},
      ITHETADELEND{MAXSEG}, IBERMHTEND{MAXSEG}, IDCLOSEND{MAXSEG};
  Arr<int> IK1BEG{MAXSEG}, IK2BEG{MAXSEG}, IHAMPBEG{MAXSEG}, ITHETAAMPBEG{MAXSEG},
      ITHETADELBEG{MAXSEG}, IBERMHTBEG{MAXSEG}, IDCLOSBEG{MAXSEG};
  bool HAMPSEEN = false, THETAAMPSEEN = false;  // a HAMP / THETAAMP line was read
  // Values given for each per-wall parameter: the most values any of its lines held.
  int NK1SEG = 0, NK2SEG = 0, NHAMPSEG = 0, NTHETAAMPSEG = 0, NTHETADELSEG = 0;
  Arr<int> INDNDG{MAXNDG}, INDDG{MAXDG};         // order index of the two groin sorts
  bool TORVALESEEN = false;  // the identifying keyword was seen
  bool IXDGSEEN = false;     // at least one IXDG line was stored
  float LASTDDG = 0.0f;      // last DDG value read
  std::array<int, NCFGKEYS> OWNCNT{};  // own count of each companion key, by table row
  int NWAVEID = 0;           // WAVEID lines read so far
  float DRDAY = 0.0f;        // dredging duration held for the next DREDV line
  bool DRDAYSEEN = false;
  int DREDINL = 0;           // inlet count when the latest dredging event was opened
  std::vector<std::string> INPUTS;  // names of the files opened for input so far
};

}  // namespace tv
