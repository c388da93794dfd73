// The keyword table of the configuration file: for each of the 134 keywords its value form,
// the record field it sets and the way repeated lines are counted. Rows are data; the reader
// CFGIN applies them.
#include "input/keywords.h"

#include <cstring>
#include <initializer_list>

namespace tv {

namespace {

// Accessors of record fields, as plain function pointers.
#define RI(e) (+[](Model& m) -> int& { return (e); })
// The unary plus turns each capture-free lambda into a plain function pointer, so it fits the
// pointer types of the row's target variant; since the lambda returns a reference, the reader
// writes the field in place on whichever Model it is given.
#define RF(e) (+[](Model& m) -> float& { return (e); })
#define RD(e) (+[](Model& m) -> double& { return (e); })
#define RB(e) (+[](Model& m) -> bool& { return (e); })
#define RS(e) (+[](Model& m) -> std::string& { return (e); })
// The array accessors hand over the whole list; the row's rule and count decide which element a
// line writes.
#define AI(e) (+[](Model& m) -> Arr<int>& { return (e); })
#define AF(e) (+[](Model& m) -> Arr<float>& { return (e); })
#define AD(e) (+[](Model& m) -> Arr<double>& { return (e); })
#define AS(e) (+[](Model& m) -> Arr<std::string>& { return (e); })

// The base of every builder below: a single variable where the last line wins, with no capacity
// and no count. The other builders start from it and override only the rule and their own fields.
KeyRow last(const char* n, KForm f, KTarget t) {
  KeyRow r;
  r.name = n; r.form = f; r.rule = KRule::LAST; r.target = t;
  return r;
}
// The capacity of 1 means only element 1 of the list is written. The QQ rows below use it to write
// element 1 of the same arrays as BPDATS, BPDATE, IBPS and IBPE, without raising NBP.
KeyRow first(const char* n, KForm f, KTarget t) {
  KeyRow r = last(n, f, t);
  r.rule = KRule::FIRST; r.cap = 1;
  return r;
}
// Each line of a LIST row fills the list again from element 1, up to cap values.
KeyRow list(const char* n, KTarget t, int cap) {
  KeyRow r = last(n, KForm::LIST, t);
  r.rule = KRule::LIST; r.cap = cap;
  return r;
}
// With pre, the count rises as soon as the keyword is recognised, so a line whose value fails
// still counts. Without it, the count rises only after a valid value.
KeyRow append(const char* n, KForm f, KTarget t, int cap, RefI count, bool pre = false) {
  KeyRow r = last(n, f, t);
  r.rule = pre ? KRule::APPEND_PRE : KRule::APPEND; r.cap = cap; r.count = count;
  return r;
}
// Each OWN key counts its own lines, so the k-th YNDG line gives element k whatever the lines of
// other keys.
KeyRow own(const char* n, KForm f, KTarget t, int cap) {
  KeyRow r = last(n, f, t);
  r.rule = KRule::OWN; r.cap = cap;
  return r;
}
// The element written is the current count of the lead key, so the line must follow the lead line
// it belongs to.
KeyRow at(const char* n, KForm f, KTarget t, int cap, const char* lead) {
  KeyRow r = last(n, f, t);
  r.rule = KRule::AT; r.cap = cap; r.lead = lead;
  return r;
}
// A discarded row has no target: the value is read and checked, then dropped (TORVALE, Y0, IDBN).
KeyRow discard(const char* n, KForm f) {
  KeyRow r;
  r.name = n; r.form = f; r.rule = KRule::DISCARD;
  return r;
}
// The handler does all the work; the row carries no target.
KeyRow handler(const char* n, KForm f, KHandler h) {
  KeyRow r;
  r.name = n; r.form = f; r.rule = KRule::HANDLER; r.handler = h;
  return r;
}
// A text value of len characters (no quote rule), with an optional console note.
KeyRow text(const char* n, int len, RefS t, const char* con = nullptr) {
  KeyRow r = last(n, KForm::TEXT, t);
  r.textLen = len;
  if (con) { r.open = KOpen::NOTE; r.con = con; }
  return r;
}
// A file name (255 characters, quote rule) and what the line does with it.
KeyRow file(const char* n, RefS t, KOpen open, int unit, const char* con, const char* fail) {
  KeyRow r = last(n, KForm::TEXT, t);
  r.textLen = 255; r.quote = true; r.open = open; r.unit = unit; r.con = con; r.fail = fail;
  return r;
}
// The row is taken by value, so the builder call it wraps is left unchanged.
KeyRow with(KeyRow r, KPost p) { r.post = p; return r; }
// A list line of n values: the values given are the most that any line held.
void given(int& count, int n) { count = n > count ? n : count; }
// Only the six inlet Q rows below carry this note.
KeyRow zeroNote(KeyRow r, const char* note) { r.zeroNote = note; return r; }

// The companions of each structure list, counted by their own lines: the k-th line goes to the
// structure of the k-th first line.
void markCompanions(std::vector<KeyRow>& t) {
  struct List {
    const char* first;
    std::initializer_list<const char*> companions;
  };
  const List lists[] = {
      {"IXNDG", {"YNDG", "PNDG"}},
      {"IXDG", {"YDG", "DDG", "PDG"}},
      {"DBI1", {"DBY1", "DBDEP1", "DBI2", "DBY2", "DBDEP2", "KTMETDB", "HDB", "BDB", "SSDB", "SHSDB"}},
      {"ISWBEG", {"SWY1", "SWY2"}},
      {"BFDATS", {"BFDATE", "IBFS", "IBFE", "YADD"}},
      {"BPDATS", {"BPDATE", "IBPS", "IBPE", "QBP"}},
      {"IINLS", {"IINLE", "IBYPL1", "IBYPL2", "IBYPR1", "IBYPR2", "VVSE", "VVSF", "VVSBL", "VVSBR", "VVSAL",
                 "VVSAR", "VVSEQ", "VVSFQ", "VVSBQL", "VVSBQR", "VVSAQL", "VVSAQR", "YINLL", "YINLR"}},
  };
  // Every row is scanned for each companion name, so a name that matches no row marks nothing.
  for (const List& l : lists)
    for (const char* c : l.companions)
      for (KeyRow& r : t)
        if (std::strcmp(r.name, c) == 0) r.first = l.first;
}

// The order of the push_back calls fixes the row indices that keywordRow returns. Reserving
// NCFGKEYS rows keeps the vector from reallocating while it is built.
std::vector<KeyRow> build() {
  using F = KForm;
  std::vector<KeyRow> t;
  t.reserve(NCFGKEYS);

  // Identification, title and files.
  t.push_back(discard("TORVALE", F::NONE));
  // A 64-character title with a console note and no file.
  t.push_back(text("TITLE", 64, RS(m.cfg.TITLE), "Simulation Title: "));
  t.push_back(file("INIFILE", RS(m.iof.INIFILE), KOpen::IN, IUSHORL, "Reading Initial Shoreline: ",
                   "Cannot not open initial shoreline file"));
  t.push_back(file("REGFILE", RS(m.iof.REGFILE), KOpen::IN, IUSHORM, "Reading Regional Shoreline: ",
                   "Cannot not open regional shoreline file"));
  // The print-out file is opened for writing with no console line; OUTBASE follows the open.
  t.push_back(file("PRFILE", RS(m.iof.PRFILE), KOpen::PRINT, IUPRT, nullptr, "Cannot not open prtfil file"));
  // Unit 0 and no fail message: DXFILE gets only its console line and is not opened by this row.
  t.push_back(file("DXFILE", RS(m.iof.DXFILE), KOpen::NOTE, 0, "Reading Variable Grid Cell Spacing File: ", nullptr));
  t.push_back(text("TORUNITS", 6, RS(m.cfg.TORUNITS)));
  t.push_back(text("WAVUNITS", 6, RS(m.cfg.WAVUNITS)));

  // Run control.
  t.push_back(last("SIMDATS", F::I8, RI(m.cfg.SIMDATS)));
  t.push_back(last("SIMDATE", F::I8, RI(m.cfg.SIMDATE)));
  t.push_back(last("DT", F::FREE, RF(m.cfg.DT)));
  t.push_back(last("DTSAVE", F::FREE, RF(m.cfg.DTSAVE)));
  t.push_back(last("PRTOUT", F::L7, RB(m.cfg.PRTOUT)));
  t.push_back(last("PRWARN", F::L7, RB(m.cfg.PRWARN)));
  t.push_back(append("PRDATE", F::I8, AI(m.cfg.PRDATE), MAXOUT, RI(m.cfg.NOUT)));
  t.push_back(last("DTADAPT", F::FREE, RI(m.cfg.DTADAPT)));
  t.push_back(last("DTMIN", F::FREE, RD(m.cfg.DTMIN)));
  t.push_back(last("DTMAX", F::FREE, RF(m.cfg.DTMAX)));
  t.push_back(last("NSTABDTMIN", F::FREE, RF(m.cfg.NSTABDTMIN)));
  t.push_back(last("STABMIN", F::FREE, RF(m.cfg.STABMIN)));
  t.push_back(last("STABMAX", F::FREE, RF(m.cfg.STABMAX)));

  // Grid and baseline.
  t.push_back(last("X0", F::FREE, RF(m.grid.X0)));
  t.push_back(discard("Y0", F::FREE));
  // AZIM90 is derived each time AZIMUTH is taken, so the last AZIMUTH line sets both. For example,
  // 135 gives 45.
  t.push_back(with(last("AZIMUTH", F::FREE, RF(m.grid.AZIMUTH)),
                   [](Model& m, int, double) { m.grid.AZIM90 = m.grid.AZIMUTH - 90.0f; }));
  t.push_back(last("NX", F::FREE, RI(m.grid.NX)));
  // The cell spacings fill from element 1, up to MAXCELL values.
  t.push_back(list("DX", AF(m.grid.DX), MAXCELL));
  t.push_back(last("ISMOOTH", F::I8, RI(m.cfg.ISMOOTH)));
  t.push_back(last("IREG", F::I8, RI(m.cfg.IREG)));
  t.push_back(last("WAVREGANG", F::FREE, RI(m.cfg.WAVREGANG)));
  t.push_back(last("IWAVREGSMOOTH", F::FREE, RI(m.cfg.IWAVREGSMOOTH)));
  t.push_back(last("GAMMA", F::FREE, RF(m.cfg.GAMMA)));
  t.push_back(last("D50", F::FREE, RF(m.cfg.D50)));

  // Alongshore parameters: segment values and end points.
  // The per-wall values keep the most values any of their lines held (a further value after a
  // segment ending at the last cell goes to the last wall).
  t.push_back(with(list("K1", AF(m.crd.K1SEG), MAXSEG), [](Model& m, int n, double) { given(m.crd.NK1SEG, n); }));
  t.push_back(list("IK1END", AI(m.crd.IK1END), MAXSEG));
  t.push_back(with(list("K2", AF(m.crd.K2SEG), MAXSEG), [](Model& m, int n, double) { given(m.crd.NK2SEG, n); }));
  t.push_back(list("IK2END", AI(m.crd.IK2END), MAXSEG));
  // Besides the widest count of values, the post marks that a HAMP line was seen at all.
  t.push_back(with(list("HAMP", AF(m.crd.HAMPSEG), MAXSEG), [](Model& m, int n, double) {
    m.crd.HAMPSEEN = true;
    given(m.crd.NHAMPSEG, n);
  }));
  t.push_back(list("IHAMPEND", AI(m.crd.IHAMPEND), MAXSEG));
  t.push_back(with(list("THETAAMP", AF(m.crd.THETAAMPSEG), MAXSEG), [](Model& m, int n, double) {
    m.crd.THETAAMPSEEN = true;
    given(m.crd.NTHETAAMPSEG, n);
  }));
  t.push_back(list("ITHETAAMPEND", AI(m.crd.ITHETAAMPEND), MAXSEG));
  t.push_back(with(list("THETADEL", AF(m.crd.THETADELSEG), MAXSEG),
                   [](Model& m, int n, double) { given(m.crd.NTHETADELSEG, n); }));
  t.push_back(list("ITHETADELEND", AI(m.crd.ITHETADELEND), MAXSEG));
  // No post here, so no value count is kept for BERMHT or DCLOS.
  t.push_back(list("BERMHT", AF(m.crd.BERMHTSEG), MAXSEG));
  t.push_back(list("IBERMHTEND", AI(m.crd.IBERMHTEND), MAXSEG));
  t.push_back(list("DCLOS", AF(m.crd.DCLOSSEG), MAXSEG));
  t.push_back(list("IDCLOSEND", AI(m.crd.IDCLOSEND), MAXSEG));

  // Waves, water levels and tidal currents.
  t.push_back(last("NUMWAVES", F::I8, RI(m.wav.NUMWAVES)));
  // RECORD rows read a mixed free-format record, and their handler sets the fields.
  t.push_back(handler("WAVEID", F::RECORD, cfgWaveId));
  t.push_back(handler("WLFILE", F::RECORD, cfgWlFile));
  t.push_back(last("DTWL", F::FREE, RF(m.wl.DTWL)));
  t.push_back(handler("TIDEFILE", F::RECORD, cfgTideFile));
  t.push_back(last("KTIDE", F::FREE, RF(m.cfg.KTIDE)));

  // Lateral boundaries.
  t.push_back(last("LBCTYPE", F::I8, RI(m.bc.LBCTYPE)));
  t.push_back(last("LMOVY", F::FREE, RF(m.bc.LMOVY)));
  t.push_back(last("LMOVPER", F::I8, RI(m.bc.LMOVPER)));
  t.push_back(last("LGROINY", F::FREE, RF(m.bc.LGROINY)));
  t.push_back(last("RBCTYPE", F::I8, RI(m.bc.RBCTYPE)));
  t.push_back(last("RMOVY", F::FREE, RF(m.bc.RMOVY)));
  t.push_back(last("RMOVPER", F::I8, RI(m.bc.RMOVPER)));
  t.push_back(last("RGROINY", F::FREE, RF(m.bc.RGROINY)));

  // Groins.
  t.push_back(with(append("IXNDG", F::I8, AI(m.scfg.IXNDG), MAXNDG, RI(m.scfg.NNDG)),
                   [](Model& m, int k, double) { if (k <= MAXNDG) m.crd.INDNDG(k) = k; }));
  t.push_back(own("YNDG", F::FREE, AF(m.scfg.YNDG), MAXNDG));
  t.push_back(own("PNDG", F::FREE, AF(m.scfg.PNDG), MAXNDG));
  t.push_back(with(append("IXDG", F::I8, AI(m.scfg.IXDG), MAXDG, RI(m.scfg.NDG)), [](Model& m, int k, double) {
    if (k <= MAXDG) m.crd.INDDG(k) = k;
    m.crd.IXDGSEEN = true;
  }));
  t.push_back(own("YDG", F::FREE, AF(m.scfg.YDG), MAXDG));
  // The last DDG value read is also kept in LASTDDG, as a float.
  t.push_back(with(own("DDG", F::FREE, AF(m.scfg.DDG), MAXDG),
                   [](Model& m, int, double v) { m.crd.LASTDDG = static_cast<float>(v); }));
  t.push_back(own("PDG", F::FREE, AF(m.scfg.PDG), MAXDG));

  // Detached breakwaters.
  t.push_back(append("DBI1", F::I8, AI(m.scfg.DBI1), MAXDBLIST, RI(m.scfg.NDB)));
  t.push_back(own("DBY1", F::FREE, AF(m.scfg.DBY1), MAXDBLIST));
  t.push_back(own("DBDEP1", F::FREE, AF(m.scfg.DBDEP1), MAXDBLIST));
  t.push_back(own("DBI2", F::I8, AI(m.scfg.DBI2), MAXDBLIST));
  t.push_back(own("DBY2", F::FREE, AF(m.scfg.DBY2), MAXDBLIST));
  t.push_back(own("DBDEP2", F::FREE, AF(m.scfg.DBDEP2), MAXDBLIST));
  // TRANDB sets IKTMET to 0 and KTMETDB sets it to 1, so whichever of the two comes last in the
  // file decides the method.
  t.push_back(with(own("TRANDB", F::FREE, AF(m.scfg.KTDB), MAXKT), [](Model& m, int, double) { m.scfg.IKTMET = 0; }));
  // Beyond MAXDBLIST only IKTMET is set. Method 0 or 1 presets PDB(k) to 1 and method 2 presets
  // D50DB(k) to 0; a later PDB or D50DB line, written at the KTMETDB count, overrides that preset.
  t.push_back(with(own("KTMETDB", F::I8, AI(m.scfg.KTMETDB), MAXDBLIST), [](Model& m, int k, double v) {
    m.scfg.IKTMET = 1;
    if (k > MAXDBLIST) return;
    if (v == 0.0 || v == 1.0) m.scfg.PDB(k) = 1.0f;
    if (v == 2.0) m.scfg.D50DB(k) = 0.0f;
  }));
  t.push_back(own("HDB", F::FREE, AF(m.scfg.HDB), MAXDBLIST));
  t.push_back(own("BDB", F::FREE, AF(m.scfg.BDB), MAXDBLIST));
  t.push_back(own("SSDB", F::FREE, AF(m.scfg.SSDB), MAXDBLIST));
  t.push_back(own("SHSDB", F::FREE, AF(m.scfg.SHSDB), MAXDBLIST));
  t.push_back(at("D50DB", F::FREE, AF(m.scfg.D50DB), MAXDBLIST, "KTMETDB"));
  t.push_back(at("PDB", F::FREE, AF(m.scfg.PDB), MAXDBLIST, "KTMETDB"));
  t.push_back(last("IDB1", F::I8, RI(m.scfg.IDB1)));
  t.push_back(discard("IDBN", F::I8));

  // Seawalls.
  t.push_back(append("ISWBEG", F::I8, AI(m.scfg.ISWBEG), MAXSW, RI(m.scfg.NSW), true));
  t.push_back(at("ISWEND", F::I8, AI(m.scfg.ISWEND), MAXSW, "ISWBEG"));
  t.push_back(own("SWY1", F::FREE, AF(m.scfg.SWY1), MAXSW));
  t.push_back(own("SWY2", F::FREE, AF(m.scfg.SWY2), MAXSW));

  // Beach fills.
  t.push_back(append("BFDATS", F::I8, AI(m.ev.BFDATS), MAXBF, RI(m.ev.NBF)));
  t.push_back(own("BFDATE", F::I8, AI(m.ev.BFDATE), MAXBF));
  t.push_back(own("IBFS", F::I8, AI(m.ev.IBFS), MAXBF));
  t.push_back(own("IBFE", F::I8, AI(m.ev.IBFE), MAXBF));
  t.push_back(own("YADD", F::FREE, AF(m.ev.YADD), MAXBF));

  // Bypassing operations.
  t.push_back(file("BYPFILE", RS(m.iof.BYPFILE), KOpen::IN, IUBYP, "Opening Non-uniform Bypass Event Input File: ",
                   "Cannot not open bypass event file"));
  t.push_back(append("BPDATS", F::I8, AI(m.ev.BPDATS), MAXBP, RI(m.ev.NBP)));
  t.push_back(own("BPDATE", F::I8, AI(m.ev.BPDATE), MAXBP));
  t.push_back(own("IBPS", F::I8, AI(m.ev.IBPS), MAXBP));
  t.push_back(own("IBPE", F::I8, AI(m.ev.IBPE), MAXBP));
  // Bypass volumes are stored in double precision, unlike the other event values.
  t.push_back(own("QBP", F::FREE, AD(m.ev.QBP), MAXBP));
  // These rows overwrite element 1 of the BPDATS, BPDATE, IBPS and IBPE arrays, the last line
  // winning.
  t.push_back(first("QQDATS", F::I8, AI(m.ev.BPDATS)));
  t.push_back(first("QQDATE", F::I8, AI(m.ev.BPDATE)));
  t.push_back(first("IQQS", F::I8, AI(m.ev.IBPS)));
  t.push_back(first("IQQE", F::I8, AI(m.ev.IBPE)));

  // Tidal inlets.
  t.push_back(with(append("IINLS", F::I8, AI(m.inl.IINLS), MAXINL, RI(m.inl.NINL)),
                   [](Model& m, int, double) { m.inl.INLETF = 1; }));
  t.push_back(own("IINLE", F::I8, AI(m.inl.IINLE), MAXINL));
  {
    // The inlet name goes to the element of the current IINLS count and is read as a quoted
    // 255-character text. Its post marks that inlet as named, within MAXINL.
    KeyRow r = at("INLNAME", F::TEXT, AS(m.inl.INLNAME), MAXINL, "IINLS");
    r.textLen = 255; r.quote = true;
    t.push_back(with(r, [](Model& m, int k, double) { if (k <= MAXINL) m.inl.INLNAMED(k) = 1; }));
  }
  t.push_back(own("IBYPL1", F::I8, AI(m.inl.IBYPL1), MAXINL));
  t.push_back(own("IBYPL2", F::I8, AI(m.inl.IBYPL2), MAXINL));
  t.push_back(own("IBYPR1", F::I8, AI(m.inl.IBYPR1), MAXINL));
  t.push_back(own("IBYPR2", F::I8, AI(m.inl.IBYPR2), MAXINL));
  t.push_back(own("VVSE", F::FREE, AF(m.inl.VVSE), MAXINL));
  t.push_back(own("VVSF", F::FREE, AF(m.inl.VVSF), MAXINL));
  t.push_back(own("VVSBL", F::FREE, AF(m.inl.VVSBL), MAXINL));
  t.push_back(own("VVSBR", F::FREE, AF(m.inl.VVSBR), MAXINL));
  t.push_back(own("VVSAL", F::FREE, AF(m.inl.VVSAL), MAXINL));
  t.push_back(own("VVSAR", F::FREE, AF(m.inl.VVSAR), MAXINL));
  // A value of exactly 0.0 is replaced by 0.00001 and the note is written.
  t.push_back(zeroNote(own("VVSEQ", F::FREE, AF(m.inl.VVSEQ), MAXINL), "VVSEQ cannot = 0; resetting to 0.00001"));
  t.push_back(zeroNote(own("VVSFQ", F::FREE, AF(m.inl.VVSFQ), MAXINL), "VVSFQ cannot = 0; resetting to 0.00001"));
  t.push_back(zeroNote(own("VVSBQL", F::FREE, AF(m.inl.VVSBQL), MAXINL), "VVSBQL cannot = 0; resetting to 0.00001"));
  t.push_back(zeroNote(own("VVSBQR", F::FREE, AF(m.inl.VVSBQR), MAXINL), "VVSBQR cannot = 0; resetting to 0.00001"));
  t.push_back(zeroNote(own("VVSAQL", F::FREE, AF(m.inl.VVSAQL), MAXINL), "VVSAQL cannot = 0; resetting to 0.00001"));
  t.push_back(zeroNote(own("VVSAQR", F::FREE, AF(m.inl.VVSAQR), MAXINL), "VVSAQR cannot = 0; resetting to 0.00001"));
  t.push_back(own("YINLL", F::FREE, AF(m.inl.YINLL), MAXINL));
  t.push_back(own("YINLR", F::FREE, AF(m.inl.YINLR), MAXINL));
  t.push_back(at("JBCL", F::FREE, AF(m.inl.JBCL), MAXINL, "IINLS"));
  t.push_back(at("JBCR", F::FREE, AF(m.inl.JBCR), MAXINL, "IINLS"));

  // Dredging events.
  t.push_back(handler("IMOR", F::I8, cfgImor));
  t.push_back(handler("IDREDS", F::I8, cfgDredge));
  t.push_back(handler("IDREDE", F::I8, cfgDredge));
  t.push_back(with(last("DRDAY", F::FREE, RF(m.crd.DRDAY)), [](Model& m, int, double) { m.crd.DRDAYSEEN = true; }));
  t.push_back(handler("DREDV", F::FREE, cfgDredge));

  // KLEM budget cells and flux arrows.
  t.push_back(append("IKLEMV1", F::I8, AI(m.klem.IKLEMV1), MAXKLEM, RI(m.klem.NVKLEM), true));
  t.push_back(at("IKLEMV2", F::I8, AI(m.klem.IKLEMV2), MAXKLEM, "IKLEMV1"));
  t.push_back(append("IKLEMQ1", F::I8, AI(m.klem.IKLEMQ1), MAXKLEM, RI(m.klem.NQKLEM), true));
  t.push_back(at("IKLEMQ2", F::I8, AI(m.klem.IKLEMQ2), MAXKLEM, "IKLEMQ1"));
  // It must run after every row is pushed, because it searches t by name.
  markCompanions(t);
  return t;
}

}  // namespace

// Built once, on the first call, as a function-local static; C++ makes that initialisation happen
// only once even across threads.
const std::vector<KeyRow>& keywordTable() {
  static const std::vector<KeyRow> table = build();
  return table;
}

// A linear, case-sensitive, exact comparison over the rows; the first match wins, and an unknown
// key gives -1.
int keywordRow(std::string_view key) {
  const auto& t = keywordTable();
  for (std::size_t i = 0; i < t.size(); ++i)
    if (key == t[i].name) return static_cast<int>(i);
  return -1;
}

}  // namespace tv
