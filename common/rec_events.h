// Events (fills, bypassing, dredging), inlets and the budget configuration.
#pragma once
#include <string>
#include "common/array1.h"
#include "common/capacity.h"

namespace tv {

struct EVENTS {
  bool operator==(const EVENTS&) const = default;
  int IBFFLAG = 0;  // 1 when beach fills exist
  int NBF = 0;
  Arr<int> BFDATS{MAXBF}, BFDATE{MAXBF}, IBFS{MAXBF}, IBFE{MAXBF};
  Arr<float> YADD{MAXBF};
  int NBP = 0;
  Arr<int> BPDATS{MAXBP}, BPDATE{MAXBP}, IBPS{MAXBP}, IBPE{MAXBP};
  Arr<double> QBP{MAXBP};  // rate; m3 per hour per metre of placement after start-up
  // Dredging events, numbered across all inlets in file order. Each event belongs to one inlet
  // (DRINL), so the inlet-by-event table is held per event: IMOR(k, j), IDREDS(k, j),
  // IDREDE(k, j) and DREDRATE(k, j) of inlet k and event j read 0 unless event j is inlet k's
  // (a write to such an element is dropped). NDRINL(k): number of inlet k's last event.
  int NDRED = 0;
  Arr<int> NDRINL{MAXINL};
  Arr<int> DRINL{MAXDRED};
  Arr<int> IMORE{MAXDRED}, IDREDSE{MAXDRED}, IDREDEE{MAXDRED};  // per event
  Arr<float> DREDRATEE{MAXDRED};                                // per event, volume per step
  int& IMOR(int k, int j) { return cell(IMORE, k, j, dumI_); }
  int& IDREDS(int k, int j) { return cell(IDREDSE, k, j, dumI_); }
  int& IDREDE(int k, int j) { return cell(IDREDEE, k, j, dumI_); }
  float& DREDRATE(int k, int j) { return cell(DREDRATEE, k, j, dumF_); }
  int IMOR(int k, int j) const { return own(k, j) ? IMORE(j) : 0; }
  int IDREDS(int k, int j) const { return own(k, j) ? IDREDSE(j) : 0; }
  int IDREDE(int k, int j) const { return own(k, j) ? IDREDEE(j) : 0; }
  float DREDRATE(int k, int j) const { return own(k, j) ? DREDRATEE(j) : 0.0f; }

 private:
  bool own(int k, int j) const { return j >= 1 && j <= MAXDRED && k >= 1 && DRINL(j) == k; }
  template <class T>
  T& cell(Arr<T>& a, int k, int j, T& dummy) {
    if (own(k, j)) return a(j);
    dummy = T{};
    return dummy;
  }
  int dumI_ = 0;
  float dumF_ = 0.0f;
};

struct INLETS {
  bool operator==(const INLETS&) const = default;
  int NINL = 0, INLETF = 0, IDREDGE = 0;
  Arr<int> IINLS{MAXINL}, IINLE{MAXINL}, IBYPL1{MAXINL}, IBYPL2{MAXINL}, IBYPR1{MAXINL}, IBYPR2{MAXINL};
  Arr<std::string> INLNAME{MAXINL};  // blank-free name, "" when none
  Arr<int> INLNAMED{MAXINL};         // 1 when the inlet's name was configured
  Arr<float> VVSE{MAXINL}, VVSF{MAXINL}, VVSBL{MAXINL}, VVSBR{MAXINL}, VVSAL{MAXINL}, VVSAR{MAXINL};
  Arr<float> VVSEQ{MAXINL}, VVSFQ{MAXINL}, VVSBQL{MAXINL}, VVSBQR{MAXINL}, VVSAQL{MAXINL}, VVSAQR{MAXINL};
  Arr<float> YINLL{MAXINL}, YINLR{MAXINL};
  Arr<float> JBCL{MAXINL}, JBCR{MAXINL};
};

struct INLFLUX {
  bool operator==(const INLFLUX&) const = default;
  // Rates of the latest reservoir call per inlet (m3/s): sand passed straight to the ebb shoal
  // (R_ for sand arriving from the left, L_ from the right), sand captured, captured sand sent
  // to the ebb shoal, flood-shoal overflow, ebb-shoal, bypass-bar and attachment-bar outputs.
  Arr<float> R_Qie{MAXINL}, L_Qie{MAXINL}, QCAPR{MAXINL}, QCAPL{MAXINL}, Qce{MAXINL}, Qfe{MAXINL};
  Arr<float> R_Qeb{MAXINL}, L_Qeb{MAXINL}, R_Qba{MAXINL}, L_Qba{MAXINL}, R_Qout{MAXINL}, L_Qout{MAXINL};
  Arr<float> WTRI{MAXCELL};  // triangular weights of the attachment-bar output, per cell
  // Run totals per inlet (m3): all sand that entered, all attachment-bar output, the output to
  // the left and right beach, the inflow passed / captured from the right (L) and from the left
  // (R), the dredged placements and removals; DVINLET the inlet's volume change (budget report).
  Arr<float> VINLET{MAXINL}, VOUTLET{MAXINL}, VOUTL{MAXINL}, VOUTR{MAXINL};
  Arr<float> VPASSL{MAXINL}, VCAPL{MAXINL}, VPASSR{MAXINL}, VCAPR{MAXINL};
  Arr<float> DREDPL{MAXINL}, DREDRM{MAXINL}, DVINLET{MAXINL};
};

struct KLEMCFG {
  bool operator==(const KLEMCFG&) const = default;
  int NVKLEM = 0, NQKLEM = 0;
  Arr<int> IKLEMV1{MAXKLEM}, IKLEMV2{MAXKLEM}, IKLEMQ1{MAXKLEM}, IKLEMQ2{MAXKLEM};
  // Sums per budget cell (m3), filled by the budget report: volume change, fill, excavation,
  // bypass source, bypass sink.
  Arr<double> KLDV{MAXKLEM}, KLFILL{MAXKLEM}, KLEXC{MAXKLEM}, KLBSRC{MAXKLEM}, KLBSNK{MAXKLEM};
};

}  // namespace tv
