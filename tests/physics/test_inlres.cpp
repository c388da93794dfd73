// Inlet shoal reservoirs: the triangular weights, one reservoir step for sand arriving from
// either side (values worked out from the reservoir rules by hand), full and empty reservoirs,
// overflow, reservoirs above their equilibrium volumes kept within bounds with sand conserved,
// and the dredging events of an inlet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "beach.h"
#include "physics/inlres.h"
#include "physics/qstep.h"

namespace {

// A beach of 20 cells, 50 m wide, DTDEP = 360 s/m everywhere, one inlet on cells 8..10 with
// receiving ranges 4..6 (left) and 12..14 (right).
std::unique_ptr<tv::Model> inletBeach() {
  auto m = tvtest::makeBeach(20, 50.0f);
  for (int i = 1; i <= 20; ++i) m->tr.DTDEP(i) = 360.0f;
  tv::INLETS& in = m->inl;
  in.INLETF = 1;
  in.NINL = 1;
  in.IINLS(1) = 8;
  in.IINLE(1) = 10;
  in.IBYPL1(1) = 4;
  in.IBYPL2(1) = 6;
  in.IBYPR1(1) = 12;
  in.IBYPR2(1) = 14;
  in.VVSE(1) = 500.0f;   in.VVSEQ(1) = 1000.0f;
  in.VVSF(1) = 250.0f;   in.VVSFQ(1) = 1000.0f;
  in.VVSBR(1) = 100.0f;  in.VVSBQR(1) = 400.0f;
  in.VVSAR(1) = 50.0f;   in.VVSAQR(1) = 200.0f;
  in.VVSBL(1) = 100.0f;  in.VVSBQL(1) = 400.0f;
  in.VVSAL(1) = 50.0f;   in.VVSAQL(1) = 200.0f;
  return m;
}

struct WeightCase {
  int ib1, ib2;
  std::vector<double> w;
};

TEST(InlresTriwgt, TriangularWeightsAddUpToOne) {
  const std::vector<WeightCase> cases = {
      {5, 5, {1.0}},
      {5, 6, {0.5, 0.5}},
      {5, 7, {0.2, 0.6, 0.2}},
      {5, 8, {0.125, 0.375, 0.375, 0.125}},
      {5, 9, {0.2 / 2.6, 0.6 / 2.6, 1.0 / 2.6, 0.6 / 2.6, 0.2 / 2.6}},
  };
  for (const auto& c : cases) {
    auto m = tvtest::makeBeach(20);
    tv::TRIWGT(*m, c.ib1, c.ib2, c.ib2 - c.ib1 + 1);
    for (int j = c.ib1; j <= c.ib2; ++j)
      EXPECT_NEAR(m->ifx.WTRI(j), c.w[j - c.ib1], 1e-6) << c.ib1 << ".." << c.ib2 << " cell " << j;
    EXPECT_EQ(m->ifx.WTRI(c.ib1 - 1), 0.0f);
    EXPECT_EQ(m->ifx.WTRI(c.ib2 + 1), 0.0f);
  }
}

TEST(InlresTriwgt, CellsOffTheGridAreNotStored) {
  auto m = tvtest::makeBeach(20);
  tv::TRIWGT(*m, 0, 2, 3);  // weights 0.2, 0.6, 0.2 over cells 0, 1, 2; cell 0 does not exist
  EXPECT_NEAR(m->ifx.WTRI(1), 0.6, 1e-6);
  EXPECT_NEAR(m->ifx.WTRI(2), 0.2, 1e-6);
}

// Sand arriving from the left into half-full shoals and quarter-full bars:
// rE = 0.5, rF = 0.25, rT = 750/2000 = 0.375, P = 0.5 / 1.25 = 0.4; Q = 0.01 m3/s, dt = 3600 s.
TEST(InlresStep, SandFromTheLeftThroughTheWholeChain) {
  auto m = inletBeach();
  float qin = 0.01f, qout = -1.0f;
  tv::INLRES(*m, +1, qin, 1, 3600.0f, qout);
  const tv::INLETS& in = m->inl;
  const tv::INLFLUX& f = m->ifx;
  EXPECT_FLOAT_EQ(qin, 0.01f);
  const double Qp = 0.00375, Qc = 0.00625;
  EXPECT_NEAR(f.R_Qie(1), Qp, 1e-9);
  EXPECT_NEAR(f.QCAPR(1), Qc, 1e-9);
  EXPECT_NEAR(f.Qce(1), 0.4 * Qc, 1e-9);
  EXPECT_EQ(f.Qfe(1), 0.0f);
  EXPECT_NEAR(in.VVSF(1), 250.0 + 0.6 * Qc * 3600.0, 1e-3);        // 263.5
  const double I = Qp + 0.4 * Qc;                                     // 0.00625
  EXPECT_NEAR(in.VVSE(1), 500.0 + 0.5 * I * 3600.0, 1e-3);           // 511.25
  const double Qe = 0.5 * I;
  EXPECT_NEAR(f.R_Qeb(1), Qe, 1e-9);
  const double Qb = 0.25 * Qe;
  EXPECT_NEAR(f.R_Qba(1), Qb, 1e-9);
  EXPECT_NEAR(in.VVSBR(1), 100.0 + (Qe - Qb) * 3600.0, 1e-3);
  const double Qo = 0.25 * Qb;
  EXPECT_NEAR(f.R_Qout(1), Qo, 1e-10);
  EXPECT_NEAR(qout, Qo, 1e-10);
  EXPECT_NEAR(in.VVSAR(1), 50.0 + (Qb - Qo) * 3600.0, 1e-3);
  // the left bars and the left rates are untouched
  EXPECT_EQ(in.VVSBL(1), 100.0f);
  EXPECT_EQ(in.VVSAL(1), 50.0f);
  EXPECT_EQ(f.L_Qout(1), 0.0f);
  // run totals
  EXPECT_NEAR(f.VINLET(1), 36.0, 1e-4);
  EXPECT_NEAR(f.VOUTLET(1), Qo * 3600.0, 1e-5);
  EXPECT_NEAR(f.VPASSR(1), Qp * 3600.0, 1e-4);
  EXPECT_NEAR(f.VCAPR(1), Qc * 3600.0, 1e-4);
  EXPECT_NEAR(f.VOUTR(1), Qo * 3600.0, 1e-5);
  // beach: 90 % over cells 12..14 with 0.2, 0.6, 0.2; 10 % in cell 11 with the range's factors
  const double fac = 360.0 / 50.0;
  EXPECT_NEAR(m->sh.Y(12) - 100.0, fac * 0.9 * Qo * 0.2, 1e-9);
  EXPECT_NEAR(m->sh.Y(13) - 100.0, fac * 0.9 * Qo * 0.6, 1e-9);
  EXPECT_NEAR(m->sh.Y(14) - 100.0, fac * 0.9 * Qo * 0.2, 1e-9);
  EXPECT_NEAR(m->sh.Y(11) - 100.0, 0.1 * Qo * fac, 1e-9);
  for (int i : {7, 8, 9, 10, 15}) EXPECT_EQ(m->sh.Y(i), 100.0) << i;
}

// Full shoals and full bars: nothing is captured, every reservoir passes its whole input on, and
// the arriving sand reaches the beach on the left (sand from the right), 90 % over cells 4..6 and
// 10 % in cell 7 beside the inlet.
TEST(InlresStep, FullReservoirsPassEverythingToTheBeach) {
  auto m = inletBeach();
  tv::INLETS& in = m->inl;
  in.VVSE(1) = 1000.0f;
  in.VVSF(1) = 1000.0f;
  in.VVSBL(1) = 400.0f;
  in.VVSAL(1) = 200.0f;
  m->ifx.R_Qout(1) = 7.0f;  // the other side's rates of an earlier call stay
  float qin = -0.02f, qout = 0.0f;
  tv::INLRES(*m, -1, qin, 1, 3600.0f, qout);
  EXPECT_FLOAT_EQ(qin, 0.02f);  // returned as IDIR x QIN
  EXPECT_EQ(m->ifx.QCAPL(1), 0.0f);
  EXPECT_EQ(m->ifx.Qce(1), 0.0f);  // P = 1 and nothing captured
  EXPECT_FLOAT_EQ(m->ifx.L_Qie(1), 0.02f);
  EXPECT_FLOAT_EQ(m->ifx.L_Qeb(1), 0.02f);
  EXPECT_FLOAT_EQ(m->ifx.L_Qba(1), 0.02f);
  EXPECT_FLOAT_EQ(qout, 0.02f);
  EXPECT_EQ(in.VVSE(1), 1000.0f);
  EXPECT_EQ(in.VVSF(1), 1000.0f);
  EXPECT_EQ(in.VVSBL(1), 400.0f);
  EXPECT_EQ(in.VVSAL(1), 200.0f);
  EXPECT_EQ(m->ifx.R_Qout(1), 7.0f);
  const double fac = 360.0 / 50.0;
  double sum = 0.0;
  for (int j = 4; j <= 6; ++j) sum += m->sh.Y(j) - 100.0;
  EXPECT_NEAR(sum, 0.9 * 0.02 * fac, 1e-7);
  EXPECT_NEAR(m->sh.Y(5) - 100.0, 0.9 * 0.02 * fac * 0.6, 1e-7);
  EXPECT_NEAR(m->sh.Y(7) - 100.0, 0.1 * 0.02 * fac, 1e-7);
  EXPECT_EQ(m->sh.Y(11), 100.0);
}

// Almost empty reservoirs capture almost everything, split about evenly between the shoals, and
// the bars (floored at 1.0E-5) pass on almost nothing.
TEST(InlresStep, EmptyInletCapturesNearlyEverything) {
  auto m = inletBeach();
  tv::INLETS& in = m->inl;
  in.VVSE(1) = in.VVSF(1) = 1.0e-5f;
  in.VVSBR(1) = in.VVSAR(1) = 0.0f;
  float qin = 0.01f, qout = 0.0f;
  tv::INLRES(*m, +1, qin, 1, 3600.0f, qout);
  EXPECT_NEAR(m->ifx.QCAPR(1), 0.01, 1e-8);
  EXPECT_NEAR(m->ifx.Qce(1), 0.005, 1e-8);
  EXPECT_NEAR(in.VVSF(1), 0.005 * 3600.0, 1e-3);
  EXPECT_NEAR(in.VVSE(1), 0.005 * 3600.0, 1e-3);
  EXPECT_LT(qout, 1e-12f);
  EXPECT_GE(in.VVSBR(1), 1.0e-5f);
  EXPECT_GE(in.VVSAR(1), 1.0e-5f);
}

// Overfilled shoals pass the excess on at once: the flood shoal's overflow goes to the ebb shoal,
// the ebb shoal's to the bypass bar, and both end at their equilibrium volumes.
TEST(InlresStep, OverflowIsPassedOnAtOnce) {
  auto m = inletBeach();
  tv::INLETS& in = m->inl;
  in.VVSE(1) = 999.0f;   // rE = 0.999
  in.VVSF(1) = 999.9f;   // rF = 0.9999
  float qin = 1.0f, qout = 0.0f;
  tv::INLRES(*m, +1, qin, 1, 3600.0f, qout);
  const double rE = 0.999, rF = 0.9999, rT = (999.0 + 999.9) / 2000.0;
  const double P = (1 - rE) / (2 - rF - rE);
  const double Qc = (1 - rT), Qp = rT;
  const double Qfe = (999.9 + (1 - P) * Qc * 3600.0 - 1000.0) / 3600.0;
  EXPECT_NEAR(m->ifx.Qfe(1), Qfe, 2e-7);
  EXPECT_GT(m->ifx.Qfe(1), 0.0f);
  EXPECT_EQ(in.VVSF(1), 1000.0f);
  EXPECT_EQ(in.VVSE(1), 1000.0f);
  const double I = Qfe + Qp + P * Qc;
  const double Qe = rE * I + (999.0 + (1 - rE) * I * 3600.0 - 1000.0) / 3600.0;
  EXPECT_NEAR(m->ifx.R_Qeb(1), Qe, 1e-4);
  EXPECT_LE(in.VVSBR(1), 400.0f);
  EXPECT_LE(in.VVSAR(1), 200.0f);
}

// Reservoirs at or above their equilibrium volumes route like full ones: no share is negative,
// every reservoir ends the call within [0, its equilibrium volume], and the sand the call took in
// plus what the reservoirs lost is exactly what reached the beach.
TEST(InlresStep, ReservoirsStayBoundedAndConserveSand) {
  struct Start {
    const char* name;
    float E, Eq, F, Fq, B, Bq, A, Aq;
  };
  const std::vector<Start> starts = {
      // an ebb shoal of 20000 m3 over the replacement 0.00001 of a zero equilibrium volume
      {"ebb far above a zero equilibrium", 20000.0f, 1.0e-5f, 250.0f, 1000.0f, 100.0f, 400.0f, 50.0f, 200.0f},
      {"flood shoal above equilibrium", 500.0f, 1000.0f, 1500.0f, 1000.0f, 100.0f, 400.0f, 50.0f, 200.0f},
      {"both shoals above equilibrium", 3000.0f, 1000.0f, 2500.0f, 1000.0f, 100.0f, 400.0f, 50.0f, 200.0f},
      {"bars above equilibrium", 500.0f, 1000.0f, 250.0f, 1000.0f, 900.0f, 400.0f, 700.0f, 200.0f},
      {"everything empty", 0.0f, 1000.0f, 0.0f, 1000.0f, 0.0f, 400.0f, 0.0f, 200.0f},
      {"every equilibrium replaced", 20.0f, 1.0e-5f, 30.0f, 1.0e-5f, 40.0f, 1.0e-5f, 50.0f, 1.0e-5f},
  };
  for (const Start& st : starts) {
    SCOPED_TRACE(st.name);
    auto m = inletBeach();
    tv::INLETS& in = m->inl;
    in.VVSE(1) = st.E, in.VVSEQ(1) = st.Eq, in.VVSF(1) = st.F, in.VVSFQ(1) = st.Fq;
    in.VVSBR(1) = st.B, in.VVSBQR(1) = st.Bq, in.VVSAR(1) = st.A, in.VVSAQR(1) = st.Aq;
    // the bars are floored at 1.0E-5 before use: that much sand may appear in an empty bar
    const double held0 = double(st.E) + st.F + std::max(st.B, 1.0e-5f) + std::max(st.A, 1.0e-5f);
    float qin = 0.01f, qout = 0.0f;
    tv::INLRES(*m, +1, qin, 1, 3600.0f, qout);
    const tv::INLFLUX& f = m->ifx;
    for (float v : {f.R_Qie(1), f.QCAPR(1), f.Qce(1), f.Qfe(1), f.R_Qeb(1), f.R_Qba(1), f.R_Qout(1)})
      EXPECT_GE(v, 0.0f);
    EXPECT_GE(in.VVSE(1), 0.0f);
    EXPECT_LE(in.VVSE(1), in.VVSEQ(1));
    EXPECT_GE(in.VVSF(1), 0.0f);
    EXPECT_LE(in.VVSF(1), in.VVSFQ(1));
    EXPECT_GE(in.VVSBR(1), 0.0f);
    EXPECT_LE(in.VVSBR(1), in.VVSBQR(1));
    EXPECT_GE(in.VVSAR(1), 0.0f);
    EXPECT_LE(in.VVSAR(1), in.VVSAQR(1));
    const double held = double(in.VVSE(1)) + in.VVSF(1) + in.VVSBR(1) + in.VVSAR(1);
    const double out = double(f.VOUTLET(1));
    const double tol = 1e-6 * (held0 + 36.0) + 1e-3;
    EXPECT_NEAR(36.0 + held0 - held, out, tol);  // 0.01 m3/s over an hour came in
    // the beach (DX 50 m, DTDEP 360 s/m: a profile 10 m high) gains the output
    double beach = 0.0;
    for (int i = 1; i <= 20; ++i) beach += (m->sh.Y(i) - 100.0) * 50.0 * 10.0;
    EXPECT_NEAR(beach, out, tol);
  }
}

// The ebb shoal of 20000 m3 over an equilibrium of 0.00001: rE and rT are taken as 1, so P = 0,
// all arriving sand passes straight on, and the ebb shoal spills 20000 - 0.00001 m3 at once; the
// bypass bar (100 of 400 m3) and the attachment bar (50 of 200 m3) fill up on the way, so the
// beach receives 36 + 20000 - 300 - 150 = 19586 m3.
TEST(InlresStep, OverfullEbbShoalSpillsItsExcessOnce) {
  auto m = inletBeach();
  tv::INLETS& in = m->inl;
  in.VVSE(1) = 20000.0f;
  in.VVSEQ(1) = 1.0e-5f;
  float qin = 0.01f, qout = 0.0f;
  tv::INLRES(*m, +1, qin, 1, 3600.0f, qout);
  EXPECT_EQ(m->ifx.QCAPR(1), 0.0f);
  EXPECT_FLOAT_EQ(m->ifx.R_Qie(1), 0.01f);
  EXPECT_EQ(in.VVSF(1), 250.0f);
  EXPECT_EQ(in.VVSE(1), 1.0e-5f);
  EXPECT_NEAR(m->ifx.R_Qeb(1), 0.01 + 20000.0 / 3600.0, 1e-5);
  EXPECT_EQ(in.VVSBR(1), 400.0f);
  EXPECT_EQ(in.VVSAR(1), 200.0f);
  EXPECT_NEAR(m->ifx.VOUTLET(1), 19586.0, 0.01);
}

// Dredging events: only the inlet's own events, only inside their windows, a removal and a
// placement, and a code that names no reservoir.
TEST(InlresDredge, EventsInsideTheirWindowsOnly) {
  auto m = inletBeach();
  tv::EVENTS& ev = m->ev;
  m->inl.NINL = 2;
  m->inl.VVSE(2) = 500.0f;
  auto event = [&](int j, int k, int imor, int s, int e, float rate) {
    ev.DRINL(j) = k;
    ev.IMOR(k, j) = imor;
    ev.IDREDS(k, j) = s;
    ev.IDREDE(k, j) = e;
    ev.DREDRATE(k, j) = rate;
    ev.NDRINL(k) = j;
  };
  event(1, 1, 3, 20000105, 20000110, 30.0f);   // ebb shoal, removal
  event(2, 2, 3, 20000101, 20000131, 5.0f);    // the other inlet's
  event(3, 1, 6, 20000107, 20000107, -10.0f);  // right attachment bar, placement, one day
  event(4, 1, 7, 20000101, 20000131, 2.0f);    // no reservoir
  event(5, 1, 4, 20000108, 20000120, 1.0f);    // not yet
  ev.NDRED = 5;
  m->inl.IDREDGE = 1;

  m->clk.IDATE = 20000107;
  tv::DREDINL(*m, 1);
  EXPECT_FLOAT_EQ(m->inl.VVSE(1), 470.0f);
  EXPECT_FLOAT_EQ(m->inl.VVSAR(1), 60.0f);
  EXPECT_FLOAT_EQ(m->inl.VVSF(1), 250.0f);
  EXPECT_FLOAT_EQ(m->inl.VVSE(2), 500.0f);
  // the removal counts negative, the placement positive; code 7 moves and counts nothing
  EXPECT_FLOAT_EQ(m->ifx.DREDRM(1), -30.0f);
  EXPECT_FLOAT_EQ(m->ifx.DREDPL(1), 10.0f);

  m->clk.IDATE = 20000111;  // after the first window: the flood-shoal and code-7 events act
  tv::DREDINL(*m, 1);
  EXPECT_FLOAT_EQ(m->inl.VVSE(1), 470.0f);
  EXPECT_FLOAT_EQ(m->inl.VVSF(1), 249.0f);
  EXPECT_FLOAT_EQ(m->ifx.DREDRM(1), -31.0f);
  // a removal takes no more than the reservoir holds, and counts what it took
  m->inl.VVSE(1) = 10.0f;
  m->clk.IDATE = 20000105;
  tv::DREDINL(*m, 1);
  EXPECT_EQ(m->inl.VVSE(1), 0.0f);
  EXPECT_FLOAT_EQ(m->ifx.DREDRM(1), -41.0f);
  tv::DREDINL(*m, 1);
  EXPECT_EQ(m->inl.VVSE(1), 0.0f);
  EXPECT_FLOAT_EQ(m->ifx.DREDRM(1), -41.0f);
  EXPECT_FLOAT_EQ(m->ifx.DREDPL(1), 10.0f);
}


// The transport step at an inlet with full reservoirs under a uniform wave: the sand reaching an
// edge enters the inlet and comes back out on the downdrift beach, the walls inside report no
// transport and the walls beside the inlet their outer neighbours' values.
struct InlresQstep : ::testing::Test {
  std::unique_ptr<tv::Model> m = inletBeach();
  void SetUp() override {
    tv::INLETS& in = m->inl;
    in.VVSE(1) = 1000.0f;
    in.VVSF(1) = 1000.0f;
    in.VVSBL(1) = in.VVSBR(1) = 400.0f;
    in.VVSAL(1) = in.VVSAR(1) = 200.0f;
    for (int i = 8; i <= 10; ++i) m->sst.INLCELL(i) = 1;
  }
  void wave(float th) { tvtest::uniformWave(*m, 1.0f, th, 3.0f); }
};

TEST_F(InlresQstep, SandFromTheLeftPassesTheInlet) {
  wave(0.1f);
  int is0 = 1;
  tv::QSTEP(*m, is0, 1, 1);
  const tv::Arr<float>& Q = m->tr.QNET;
  const double q = Q(3);
  ASSERT_GT(q, 0.0);
  const double f = 360.0 / 50.0;  // DTDEP / DX
  EXPECT_NEAR(m->ifx.VINLET(1), q * 3600.0, 1e-5 * q * 3600.0);
  EXPECT_NEAR(m->ifx.R_Qout(1), q, 1e-6 * q);
  EXPECT_EQ(m->ifx.VINLET(1), m->ifx.VPASSR(1));  // full shoals capture nothing
  // reported transport
  EXPECT_EQ(Q(8), 0.0f);
  EXPECT_EQ(Q(11), 0.0f);
  EXPECT_EQ(Q(7), Q(6));
  EXPECT_EQ(Q(12), Q(13));
  // shoreline: the cell left of the inlet passes its sand on; the cell right of it loses its
  // outflow and gets 10 % of the output; the receiving cells get 90 %; the inlet cells stay.
  EXPECT_NEAR(m->sh.Y(7), 100.0, 1e-9);
  EXPECT_NEAR(m->sh.Y(11), 100.0 - f * q + 0.1 * q * f, 1e-6);
  EXPECT_NEAR(m->sh.Y(12), 100.0 + 0.9 * q * f * 0.2, 1e-6);
  EXPECT_NEAR(m->sh.Y(13), 100.0 + 0.9 * q * f * 0.6, 1e-6);
  for (int i = 8; i <= 10; ++i) EXPECT_EQ(m->sh.Y(i), 100.0) << i;
  // the sand balance of beach and inlet over the step
  double dv = 0.0;
  for (int i = 1; i <= 20; ++i) dv += (m->sh.Y(i) - 100.0) * 50.0 * 10.0;
  EXPECT_NEAR(dv, 3600.0 * (double(Q(1)) - Q(21)) - m->ifx.VINLET(1) + m->ifx.VOUTLET(1), 1e-3);
}

// Sand from the right: the edge wall takes the transport of its right neighbour, the reservoir
// receives it, and the edge wall keeps it leftward, so no sand is made at the right edge.
TEST_F(InlresQstep, SandFromTheRightLeavesTheCellBesideTheInlet) {
  wave(-0.1f);
  int is0 = 1;
  tv::QSTEP(*m, is0, 1, 1);
  const double q = -double(m->tr.QNET(15));
  ASSERT_GT(q, 0.0);
  const double f = 360.0 / 50.0;
  EXPECT_NEAR(m->ifx.VINLET(1), q * 3600.0, 1e-5 * q * 3600.0);
  EXPECT_NEAR(m->ifx.L_Qout(1), q, 1e-6 * q);
  EXPECT_EQ(m->ifx.R_Qout(1), 0.0f);
  // the left wall of the inlet carries nothing (no sand arrives from the left): cell 7 loses
  // its outflow and gets 10 % of the output, cells 4..6 the 90 %
  EXPECT_NEAR(m->sh.Y(7), 100.0 - f * q + 0.1 * q * f, 1e-6);
  EXPECT_NEAR(m->sh.Y(5), 100.0 + 0.9 * q * f * 0.6, 1e-6);
  // the edge wall 11 keeps the leftward transport it hands to the inlet (-q), like wall 12, so
  // cell 11 passes its sand on and stays level: nothing is created at the inlet's right edge
  EXPECT_NEAR(m->sh.Y(11), 100.0, 1e-6);
  // the sand balance of beach and inlet over the step
  double dv = 0.0;
  for (int i = 1; i <= 20; ++i) dv += (m->sh.Y(i) - 100.0) * 50.0 * 10.0;
  EXPECT_NEAR(dv, 3600.0 * (double(m->tr.QNET(1)) - m->tr.QNET(21)) - m->ifx.VINLET(1) + m->ifx.VOUTLET(1),
              1e-3);
}


// Sand arriving from the left at an edge wall: a wall without a structure (code 0) or a passed
// groin (code 4) takes its left neighbour's transport; any other structure wall (here a
// non-diffracting groin, code -1) hands the reservoirs its own transport. The wall's own value is
// that of the same step without the inlet.
TEST_F(InlresQstep, EdgeWallCodeChoosesTheArrivingTransport) {
  for (int code : {-1, 4, 0}) {
    m = inletBeach();
    SetUp();
    wave(0.1f);
    auto ref = inletBeach();  // the same beach and wave without the inlet
    ref->inl.INLETF = 0;
    ref->wb = m->wb;
    for (tv::Model* p : {m.get(), ref.get()}) {
      p->wb.HBF(8) = 0.8f;  // the edge wall's own transport differs from its neighbour's
      p->sst.CWTYPE(8) = code;
    }
    int is0 = 1;
    tv::QSTEP(*ref, is0, 1, 1);
    tv::QSTEP(*m, is0, 1, 1);
    const float own = ref->tr.QNET(8), left = ref->tr.QNET(7);
    ASSERT_GT(std::fabs(own - left), 1e-3f * left) << code;
    const float arriving = (code == -1) ? own : left;
    EXPECT_FLOAT_EQ(m->ifx.VINLET(1), arriving * 3600.0f) << code;
  }
}

// A structure on an edge wall whose own transport points out of the inlet (here a
// non-diffracting groin wall under a wave turned the other way) passes no sand: the reservoirs
// would otherwise have to give out what they never took in. Either edge: the wall carries
// nothing, nothing enters, and beach and inlet keep their sand.
TEST_F(InlresQstep, EdgeWallTransportOutOfTheInletPassesNothing) {
  for (int side : {+1, -1}) {
    SCOPED_TRACE(side > 0 ? "left edge" : "right edge");
    m = inletBeach();
    SetUp();
    wave(0.1f * static_cast<float>(side));
    const int edge = side > 0 ? 8 : 11;
    m->wb.THBF(edge) = -0.1f * static_cast<float>(side);
    m->sst.CWTYPE(edge) = -1;
    m->sst.CWTYPE(side > 0 ? 11 : 8) = -1;
    int is0 = 1;
    tv::QSTEP(*m, is0, 1, 1);
    EXPECT_EQ(m->ifx.VINLET(1), 0.0f);
    EXPECT_EQ(m->inl.VVSE(1), 1000.0f);
    EXPECT_EQ(m->inl.VVSF(1), 1000.0f);
    double dv = 0.0;
    for (int i = 1; i <= 20; ++i) dv += (m->sh.Y(i) - 100.0) * 50.0 * 10.0;
    EXPECT_NEAR(dv, 3600.0 * (double(m->tr.QNET(1)) - m->tr.QNET(21)) - m->ifx.VINLET(1) + m->ifx.VOUTLET(1),
                1e-3);
  }
}

}  // namespace

// Sand reaching both edges of one inlet in the same step (the wave turned toward the inlet on
// either side of it): both edges are taken from the same state of the shared shoals, so the
// same coast numbered from the other end ends the step with the same shoal volumes, each side's
// output exchanged; and the beach and the inlet keep their sand.
TEST(InlresBothEdges, NeitherEdgeGoesFirst) {
  auto coast = [](bool mirror) {
    auto m = inletBeach();
    if (mirror) {  // inlet on cells 11..13, the left range 15..17 mirrored to the right, ...
      tv::INLETS& in = m->inl;
      in.IINLS(1) = 11, in.IINLE(1) = 13;
      in.IBYPL1(1) = 7, in.IBYPL2(1) = 9;
      in.IBYPR1(1) = 15, in.IBYPR2(1) = 17;
    }
    for (int i = 1; i <= 20; ++i) m->sst.INLCELL(i) = i >= m->inl.IINLS(1) && i <= m->inl.IINLE(1);
    tvtest::uniformWave(*m, 1.0f, 0.1f, 3.0f);
    // toward the inlet from both sides: rightward left of the inlet's centre wall, leftward right of it
    // (wall 10 on the original, wall 12 = 22 - 10 on the mirror)
    for (int w = 1; w <= 21; ++w) m->wb.THBF(w) = w <= (mirror ? 11 : 10) ? 0.1f : -0.1f;
    int is0 = 1;
    tv::QSTEP(*m, is0, 1, 1);
    return m;
  };
  auto a = coast(false), b = coast(true);
  ASSERT_GT(a->ifx.R_Qout(1), 0.0f);  // sand arrived at both edges
  ASSERT_GT(a->ifx.L_Qout(1), 0.0f);
  EXPECT_EQ(a->inl.VVSE(1), b->inl.VVSE(1));
  EXPECT_EQ(a->inl.VVSF(1), b->inl.VVSF(1));
  EXPECT_EQ(a->ifx.VINLET(1), b->ifx.VINLET(1));
  EXPECT_EQ(a->ifx.R_Qout(1), b->ifx.L_Qout(1));
  EXPECT_EQ(a->ifx.L_Qout(1), b->ifx.R_Qout(1));
  EXPECT_EQ(a->inl.VVSBR(1), b->inl.VVSBL(1));
  for (tv::Model* m : {a.get(), b.get()}) {
    double dv = 0.0;
    for (int i = 1; i <= 20; ++i) dv += (m->sh.Y(i) - 100.0) * 50.0 * 10.0;
    EXPECT_NEAR(dv, 3600.0 * (double(m->tr.QNET(1)) - m->tr.QNET(21)) - m->ifx.VINLET(1) + m->ifx.VOUTLET(1), 1e-3);
    const double shoals = double(m->inl.VVSE(1)) + m->inl.VVSF(1) + m->inl.VVSBL(1) + m->inl.VVSBR(1) +
                          m->inl.VVSAL(1) + m->inl.VVSAR(1);
    EXPECT_NEAR(shoals - (500.0 + 250.0 + 300.0), m->ifx.VINLET(1) - m->ifx.VOUTLET(1), 1e-3);
  }
}
