// Stability parameters: hand values of RS1 and RS2, the most restrictive wall among equal
// energies, the zero cases (calm, small ALPHA2 at the energy wall, no rising height), the scaling
// of RS1 with the time step and the cell spacing, and the same values on the mirrored coast.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "physics/stabpar.h"
#include "tests/physics/beach.h"

namespace {

using tvtest::makeBeach;

std::unique_ptr<tv::Model> waves(int N, float dx = 50.0f) {
  auto m = makeBeach(N, dx);
  tvtest::uniformWave(*m, 1.0f, 0.1f, 3.0f);
  for (int i = 1; i <= N + 1; ++i) m->tr.ALPHA2(i) = 0.05f;
  return m;
}

TEST(StabparValues, HandValues) {
  auto m = waves(10);
  m->wb.HBF(4) = 1.5f;  // largest energy at wall 4; the height rises toward wall 4 and falls after
  float rs1, rs2;
  tv::STABPAR(*m, rs1, rs2);
  const double F = 3600.0 / (50.0 * 50.0 * 10.0);
  EXPECT_NEAR(rs1, 2.0 * 1.5 * 1.5 * (0.5 / 37.79317) * 3.0 * F, 1e-6);
  // G(i) = sin(THBF(i)) (HBF(i+1) - HBF(i-1)): largest at wall 3 (0.5 sin 0.1).
  const double G = std::sin(0.1) * 0.5;
  EXPECT_NEAR(rs2, 1.0 * 0.05 * 3.0 * F * G / (2.0 * 50.0), 1e-8);
}

TEST(StabparValues, MostRestrictiveOfEqualEnergiesAndZeroCases) {
  {
    auto m = waves(10);
    m->wb.HBF(3) = m->wb.HBF(7) = 2.0f;
    m->tr.ALPHA1(3) = 0.02f;
    m->tr.ALPHA1(7) = 0.01f;
    m->grid.DX(7) = 25.0f;  // cell 7, right of wall 7: four times the step factor of cell 3
    float rs1, rs2;
    tv::STABPAR(*m, rs1, rs2);
    const double F = 3600.0 / (50.0 * 50.0 * 10.0);
    EXPECT_NEAR(rs1, 2.0 * 4.0 * 0.01 * 3.0 * 4.0 * F, 1e-6);  // wall 7 with its narrow cell
  }
  {
    // The energy at the last wall counts as at the first; a wall takes the narrower cell beside it.
    auto m = waves(10);
    m->wb.HBF(11) = 2.0f;
    m->grid.DX(10) = 25.0f;
    float rs1, rs2;
    tv::STABPAR(*m, rs1, rs2);
    EXPECT_NEAR(rs1, 2.0 * 4.0 * (0.5 / 37.79317) * 3.0 * 3600.0 / (25.0 * 25.0 * 10.0), 1e-6);
    m->wb.HBF(11) = 1.0f;
    m->wb.HBF(6) = 2.0f;
    m->grid.DX(10) = 50.0f;
    m->grid.DX(5) = 25.0f;  // left of wall 6
    tv::STABPAR(*m, rs1, rs2);
    EXPECT_NEAR(rs1, 2.0 * 4.0 * (0.5 / 37.79317) * 3.0 * 3600.0 / (25.0 * 25.0 * 10.0), 1e-6);
  }
  for (const int w : {1, 6, 11}) {  // no wave to measure by on one wall: no finite parameter
    auto m = waves(10);
    m->wb.HBF(w) = std::nanf("");
    float rs1, rs2;
    tv::STABPAR(*m, rs1, rs2);
    EXPECT_TRUE(std::isnan(rs1)) << w;
  }
  {
    auto m = waves(10);
    for (int i = 1; i <= 11; ++i) m->wb.HBF(i) = 0.0f;
    float rs1 = 1, rs2 = 1;
    tv::STABPAR(*m, rs1, rs2);
    EXPECT_EQ(rs1, 0.0f);
    EXPECT_EQ(rs2, 0.0f);
  }
  {
    auto m = waves(10);
    m->wb.HBF(4) = 1.5f;
    m->tr.ALPHA2(4) = 0.0005f;  // small at the energy wall only
    float rs1, rs2;
    tv::STABPAR(*m, rs1, rs2);
    EXPECT_GT(rs1, 0.0f);
    EXPECT_EQ(rs2, 0.0f);
  }
  {
    auto m = waves(10);
    for (int i = 1; i <= 11; ++i) m->wb.HBF(i) = 2.0f - 0.1f * i;  // falls where sin(THBF) > 0
    float rs1, rs2;
    tv::STABPAR(*m, rs1, rs2);
    EXPECT_EQ(rs2, 0.0f);
  }
}

TEST(StabparValues, ScalesWithTimeStepAndSpacing) {
  auto a = waves(10), b = waves(10), c = waves(10, 100.0f);
  b->cfg.DT = 2.0f;
  float r1a, r2a, r1b, r2b, r1c, r2c;
  tv::STABPAR(*a, r1a, r2a);
  tv::STABPAR(*b, r1b, r2b);
  tv::STABPAR(*c, r1c, r2c);
  EXPECT_FLOAT_EQ(r1b, 2.0f * r1a);
  EXPECT_FLOAT_EQ(r1c, 0.25f * r1a);
}

// The gradient wall is the first wall of the largest G = sin(THBF) (HBF(i+1) - HBF(i-1)), the
// others 1.0 high at 0.1 rad: a height falling under a negative angle gives a positive G; a
// larger rise under a smaller sine does not win; equal walls give the same value.
TEST(StabparValues, GradientWallIsTheLargestPositiveG) {
  struct Wall { int i; float h, th; };  // HBF(i+1) = h, THBF(i) = th
  struct Case { std::vector<Wall> walls; int p; };
  const Case cases[] = {
      {{{3, 1.5f, 0.1f}, {7, 0.7f, -0.5f}}, 7},  // G(3) = 0.5 sin 0.1, G(7) = 0.3 sin 0.5
      {{{3, 1.5f, 0.4f}, {6, 3.0f, 0.01f}}, 3},  // G(3) = 0.5 sin 0.4, G(6) = 2 sin 0.01
      {{{4, 1.4f, 0.2f}, {8, 1.4f, 0.2f}}, 4},   // G(4) = G(8) = 0.4 sin 0.2
      {{{2, 0.2f, -1.0f}, {5, 1.9f, 0.3f}, {9, 0.4f, -0.8f}}, 2},  // 0.8 sin 1, 0.9 sin 0.3, 0.6 sin 0.8
  };
  for (const Case& c : cases) {
    auto m = waves(10);
    for (const Wall& w : c.walls) {
      m->wb.HBF(w.i + 1) = w.h;
      m->wb.THBF(w.i) = w.th;
    }
    const int p = c.p;
    const double g = std::sin(double(m->wb.THBF(p))) * (double(m->wb.HBF(p + 1)) - double(m->wb.HBF(p - 1)));
    float rs1, rs2;
    tv::STABPAR(*m, rs1, rs2);
    const double F = 3600.0 / (50.0 * 50.0 * 10.0);
    const double h = m->wb.HBF(p);
    EXPECT_FLOAT_EQ(rs2, float(h * h * 0.05 * 3.0 * F * g / (2.0 * 50.0))) << "wall " << p;
  }
}

// The coast numbered from the other end (walls and cells reversed, angles negated) gives the same
// RS1 and RS2 to the bit: on unequal cells with equal energies on many walls, with the largest
// energy at an end wall, and with equal rises of the breaking height on two walls.
TEST(StabparValues, SameOnTheMirroredCoast) {
  constexpr int N = 10;
  const auto mirrored = [](const tv::Model& a) {
    auto b = makeBeach(N);
    for (int w = 1; w <= N + 1; ++w) {
      const int v = N + 2 - w;
      b->wb.HBF(v) = a.wb.HBF(w);
      b->wb.THBF(v) = -a.wb.THBF(w);
      b->wb.CGBF(v) = a.wb.CGBF(w);
      b->tr.ALPHA1(v) = a.tr.ALPHA1(w);
      b->tr.ALPHA2(v) = a.tr.ALPHA2(w);
    }
    for (int i = 1; i <= N; ++i) {
      b->grid.DX(N + 1 - i) = a.grid.DX(i);
      b->cell.DCLOS(N + 1 - i) = a.cell.DCLOS(i);
    }
    return b;
  };
  struct Case {
    const char* what;
    void (*set)(tv::Model&);
    bool rise = false;  // a rising breaking height: RS2 above zero
  };
  const Case cases[] = {
      {"equal energies on unequal cells",
       [](tv::Model& m) {
         for (int i = 1; i <= N; ++i) m.grid.DX(i) = 40.0f + 10.0f * float((i * 7) % 5);
       }},
      {"largest energy at the first wall",
       [](tv::Model& m) {
         m.wb.HBF(1) = 1.3f;
         m.cell.DCLOS(1) = 6.0f;
       }},
      {"two equal energies, unequal coefficients and depths",
       [](tv::Model& m) {
         m.wb.HBF(3) = m.wb.HBF(9) = 1.4f;
         m.tr.ALPHA1(9) = 0.03f;
         m.cell.DCLOS(2) = 5.0f;
       },
       true},
      {"two equal rises of the breaking height on unequal cells",
       [](tv::Model& m) {
         m.wb.HBF(4) = m.wb.HBF(10) = 1.4f;  // G(3) = G(9) = 0.4 sin 0.1, the largest
         m.grid.DX(2) = 30.0f;
         m.grid.DX(8) = 70.0f;
       },
       true},
  };
  for (const Case& c : cases) {
    auto a = waves(N);
    c.set(*a);
    auto b = mirrored(*a);
    float r1a, r2a, r1b, r2b;
    tv::STABPAR(*a, r1a, r2a);
    tv::STABPAR(*b, r1b, r2b);
    EXPECT_GT(r1a, 0.0f) << c.what;
    EXPECT_EQ(r2a > 0.0f, c.rise) << c.what;
    EXPECT_EQ(r1a, r1b) << c.what;
    EXPECT_EQ(r2a, r2b) << c.what;
  }
}

}  // namespace
