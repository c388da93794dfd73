// Whole runs against the diffusion solutions of the one-line model. Under a fixed straight
// offshore contour and without the height-gradient term (K2 0) the breaking wave does not depend
// on the shoreline, so the transport is Q = Q0 sin 2(a0 - psi) / sin 2a0 with psi the shoreline
// orientation; linearised, the shoreline obeys dy/dt = eps d2y/dx2 with
// eps = 2 Q0 / (D tan 2a0) (D = DCLOS + BERMHT), or eps = (dQ/da at a = 0) / D under normal
// waves. The impoundment at a groin from either side (Pelnard-Considere), the steady transport
// downdrift of it and the spreading of a Gaussian fill follow from that.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "run_fixture.h"

using namespace tvtest;

namespace {

constexpr double kD = 9.0;  // DCLOS 8 m + BERMHT 1 m of RunConfig
const double kPi = std::acos(-1.0);

struct Diffusion : RunFolder {
  Diffusion() : RunFolder("e2e_diffusion") {}
  // n cells of dx on a straight beach 100 m off the baseline, the offshore contour held straight
  // 400 m off (IREG 3), K2 0, steps of dt hours up to `end`.
  RunConfig straight(const std::string& title, int n, double dx, double dt, const std::string& end,
                     const std::string& sub) {
    RunConfig c(title, end, "24.0");
    char b[32];
    std::snprintf(b, sizeof b, "%.4f", dx);
    c.set("NX", std::to_string(n)).set("DX", b).set("K2", "0.0").set("IREG", "3").set("REGFILE", "reg.dat");
    std::snprintf(b, sizeof b, "%.4f", dt);
    c.set("DT", b);
    std::filesystem::create_directories(sub);
    writeFile(sub + "/reg.dat", shoreFile(std::vector<double>(n, 400.0)));
    return c;
  }
};

// An impermeable groin reaching far beyond the surf zone on the middle wall of 200 cells of
// 10 m, waves 1 m, 8 s from 10 degrees (or -10, the mirror), 30 days in steps of 15 minutes.
// The updrift shoreline against the Pelnard-Considere solution for a wall that passes nothing
// (Q = 0, so a = 0 and dy/dx = tan a0 at the groin):
//   y(x, t) = tan a0 [2 sqrt(eps t / pi) exp(-x^2 / (4 eps t)) - x erfc(x / (2 sqrt(eps t)))],
// x the distance from the groin; Q0 and a0 are those of the undisturbed far updrift wall.
TEST_F(Diffusion, GroinFilletFollowsPelnardConsidereFromEitherSide) {
  const int n = 200, g = 101;
  const double dx = 10.0, days = 30.0;
  for (const bool fromRight : {false, true}) {
    const std::string sub = fromRight ? "right" : "left";
    RunConfig c = straight("groin fillet", n, dx, 0.25, "20000131", sub);
    c.groin(g, 1000.0, 0.0);
    ASSERT_EQ(run(c, std::vector<double>(n, 100.0), fromRight ? "1.0 8.0 -10.0\n" : "1.0 8.0 10.0\n", sub), 0);
    expectCompleted();
    const tv::Model& m = *mp;
    const int far = fromRight ? n : 2;
    const double q0 = std::fabs(m.tr.QNET(far)), a0 = std::fabs(m.wb.THBF(far));
    ASSERT_GT(q0, 0.0);
    const double eps = 2.0 * q0 / (kD * std::tan(2.0 * a0));
    const double s = std::sqrt(eps * days * 86400.0), slope = std::tan(a0);
    const double atGroin = slope * 2.0 * s / std::sqrt(kPi);
    ASSERT_LT(4.0 * s, (g - 1) * dx) << "the fillet must stay clear of the grid end";
    double worst = 0.0;
    for (int k = 1; k <= g - 1; ++k) {
      const int cell = fromRight ? g - 1 + k : g - k;  // the k-th cell updrift of the groin
      const double x = (k - 0.5) * dx;
      const double y = slope * (2.0 * s / std::sqrt(kPi) * std::exp(-x * x / (4.0 * s * s)) - x * std::erfc(x / (2.0 * s)));
      worst = std::max(worst, std::fabs(m.sh.Y(cell) - 100.0 - y));
    }
    EXPECT_LT(worst, 0.01 * atGroin) << sub << ": advance at the groin " << atGroin << " m";
    // No sand passes the groin.
    EXPECT_EQ(m.acc.RUNRIGHT(g), 0.0f);
    EXPECT_EQ(m.acc.RUNLEFT(g), 0.0f);
  }
}

// The same groin on 80 cells of 50 m under steps of 6 hours, a transport row every step. Once
// the fillet is established (from day 10) the transport changes smoothly: downdrift it is
// Q0 erf(x / (2 sqrt(eps t))), whose change in a step dt is at most
// Q0 dt / (t sqrt(2 pi e)) (0.6 % of Q0 on day 10, less later); no downdrift wall may change by
// more than 1.1 times that, while a wall that switched between two states from step to step
// would change by a large part of Q0. Updrift the transport runs toward the groin everywhere,
// Q0 erf(...) >= 0: it never reverses.
TEST_F(Diffusion, TransportBesideAGroinIsSteadyFromStepToStep) {
  const int n = 80, g = 41;
  const double dt = 6.0;
  RunConfig c = straight("steady transport", n, 50.0, dt, "20000131", ".");
  c.set("DTSAVE", "6.0").groin(g, 1000.0, 0.0);
  ASSERT_EQ(run(c, std::vector<double>(n, 100.0), "1.0 8.0 10.0\n"), 0);
  expectCompleted();
  const auto q = rows("qtr");
  const std::size_t perDay = 4, from = 10 * perDay;
  ASSERT_EQ(q.size(), 30 * perDay + 1);  // the first row, then one a step
  const double q0 = q.back().v[1];
  ASSERT_GT(q0, 0.0);
  for (std::size_t r = from + 1; r < q.size(); ++r) {
    const double t = static_cast<double>(r - 1) * dt;  // hours at the previous row
    const double bound = 1.1 * q0 * dt / (t * std::sqrt(2.0 * kPi * std::exp(1.0)));
    for (int w = g + 1; w <= n; ++w)
      ASSERT_LE(std::fabs(q[r].v[w - 1] - q[r - 1].v[w - 1]), bound) << "row " << r << " wall " << w;
    for (int w = 2; w < g; ++w) ASSERT_GE(q[r].v[w - 1], 0.0) << "row " << r << " wall " << w;
  }
}

// A Gaussian bump of 3 m and 150 m standard deviation on 300 cells of 20 m under normal waves,
// 30 days: it spreads as y = A s0 / s exp(-x^2 / (2 s^2)), s^2 = s0^2 + 2 eps t, with eps from
// the transport formula at a = 0, dQ/da = S HBF^1.5 CGBF (4/2.7) ALPHA1 2.7 UM, and D. Within
// 0.2 % of the peak at steps of 1 hour and of 1/16 hour alike.
TEST_F(Diffusion, GaussianFillSpreadsAsItsDiffusionSolution) {
  const int n = 300;
  const double dx = 20.0, A = 3.0, s0 = 150.0, xc = 0.5 * n * dx;
  std::vector<double> y0(n);
  for (int i = 1; i <= n; ++i) {
    const double x = (i - 0.5) * dx - xc;
    y0[i - 1] = 100.0 + A * std::exp(-x * x / (2.0 * s0 * s0));
  }
  for (const double dt : {1.0, 0.0625}) {
    const std::string sub = dt == 1.0 ? "hour" : "sixteenth";
    ASSERT_EQ(run(straight("gaussian fill", n, dx, dt, "20000131", sub), y0, "1.0 8.0 0.0\n", sub), 0);
    expectCompleted();
    const tv::Model& m = *mp;
    const double S = std::sqrt(1.416 / (m.cfg.GAMMA * m.pc.GRAV));
    const double dQda = S * std::pow(m.wb.HBF(2), 1.5) * m.wb.CGBF(2) * (4.0 / 2.7) * m.tr.ALPHA1(2) * 2.7 * m.tr.UM(2);
    const double s2 = s0 * s0 + 2.0 * (dQda / kD) * 30.0 * 86400.0;
    const double peak = A * s0 / std::sqrt(s2);
    ASSERT_LT(peak, 0.6 * A) << "the fill must have spread";
    double worst = 0.0;
    for (int i = 1; i <= n; ++i) {
      const double x = (i - 0.5) * dx - xc;
      worst = std::max(worst, std::fabs(m.sh.Y(i) - 100.0 - peak * std::exp(-x * x / (2.0 * s2))));
    }
    EXPECT_LT(worst, 0.002 * peak) << sub;
  }
}

}  // namespace
