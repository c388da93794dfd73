// Diffraction-source table: compartments, transmission values, active count and order of
// treatment for a plain beach, a diffracting groin, a breakwater, a groin joined to a breakwater
// tip, groins on the boundary walls and lees at and beyond the limits of partial transmission.
#include <gtest/gtest.h>

#include <vector>

#include "common/capacity.h"
#include "physics/srctab.h"
#include "tests/physics/beach.h"

namespace {

using tvtest::makeBeach;

struct Src { int w; float y, d; };
struct Case {
  const char* name;
  std::vector<Src> in;
  std::vector<float> kt;  // breakwater coefficients in tip order
  std::vector<int> out;   // completed source walls
  std::vector<float> comp;
  int nact;
  std::vector<int> lcomp;
  std::vector<int> joins;
};

TEST(SrctabTable, ListsOfEachLayout) {
  const int N = 20;
  const Case cases[] = {
      {"plain beach", {{-1, 0, 0}, {-2, 0, 0}}, {}, {-1, -2}, {1.0f}, 1, {1}, {}},
      {"one diffracting groin", {{-1, 0, 0}, {8, 60, 3}, {8, 60, 3}, {-2, 0, 0}}, {}, {-1, 8, 8, -2},
       {1.0f, -1.0f, 1.0f}, 2, {1, 2, 3}, {}},
      {"one breakwater", {{-1, 0, 0}, {6, 90, 4}, {12, 90, 4}, {-2, 0, 0}}, {0.4f}, {-1, 6, 12, -2},
       {1.0f, 0.4f, 1.0f}, 3, {1, 3, 2}, {}},
      {"groin carrying a breakwater tip",
       {{-1, 0, 0}, {6, 90, 4}, {6, 90, 4}, {6, 90, 4}, {12, 90, 4}, {-2, 0, 0}}, {0.4f},
       {-1, 6, 6, 12, -2}, {1.0f, -1.0f, 0.4f, 1.0f}, 3, {1, 2, 4, 3}, {6}},
      {"groin on wall 1", {{1, 50, 2}, {-2, 0, 0}}, {}, {1, 1, -2}, {-1.0f, 1.0f}, 1, {1, 2}, {}},
      {"groin on wall N+1", {{-1, 0, 0}, {N + 1, 50, 2}}, {}, {-1, N + 1, N + 1}, {1.0f, -1.0f}, 1,
       {1, 2}, {}},
      {"opaque and fully transmitting lees",
       {{-1, 0, 0}, {3, 90, 4}, {5, 90, 4}, {9, 90, 4}, {11, 90, 4}, {-2, 0, 0}}, {0.01f, 0.999f},
       {-1, 3, 5, 9, 11, -2}, {1.0f, 0.01f, 1.0f, 0.999f, 1.0f}, 4, {1, 2, 3, 4, 5}, {}},
  };
  for (const Case& c : cases) {
    auto m = makeBeach(N);
    m->ds.NSRC = static_cast<int>(c.in.size());
    for (int j = 1; j <= m->ds.NSRC; ++j) {
      m->ds.ISRC(j) = c.in[j - 1].w;
      m->ds.YSRC(j) = c.in[j - 1].y;
      m->ds.DSRC(j) = c.in[j - 1].d;
    }
    for (std::size_t b = 0; b < c.kt.size(); ++b) m->scfg.KTDB(static_cast<int>(b) + 1) = c.kt[b];
    tv::SRCTAB(*m);
    SCOPED_TRACE(c.name);
    ASSERT_EQ(m->ds.NSRC, static_cast<int>(c.out.size()));
    for (int j = 1; j <= m->ds.NSRC; ++j) EXPECT_EQ(m->ds.ISRC(j), c.out[j - 1]) << j;
    ASSERT_EQ(m->ds.NCOMP, static_cast<int>(c.comp.size()));
    EXPECT_EQ(m->ds.NCOMP, m->ds.NSRC - 1);
    for (int k = 1; k <= m->ds.NCOMP; ++k) EXPECT_FLOAT_EQ(m->scfg.KT(k), c.comp[k - 1]) << k;
    EXPECT_EQ(m->ds.NACT, c.nact);
    for (int k = 1; k <= m->ds.NCOMP; ++k) EXPECT_EQ(m->ds.LCOMP(k), c.lcomp[k - 1]) << k;
    int nj = 0;
    for (int w = 1; w <= N + 1; ++w) nj += m->ds.IJOIN(w);
    EXPECT_EQ(nj, static_cast<int>(c.joins.size()));
    for (int w : c.joins) EXPECT_EQ(m->ds.IJOIN(w), 1);
  }
}

TEST(SrctabTable, MergedSourceKeepsTheFirstDepth) {
  // Two breakwaters sharing a tip wall with the same distance: an open stretch of zero width.
  auto m = makeBeach(20);
  const Src in[] = {{-1, 0, 0}, {4, 80, 3.5f}, {9, 80, 3.0f}, {9, 80, 2.0f}, {14, 80, 3.0f}, {-2, 0, 0}};
  m->ds.NSRC = 6;
  for (int j = 1; j <= 6; ++j) {
    m->ds.ISRC(j) = in[j - 1].w; m->ds.YSRC(j) = in[j - 1].y; m->ds.DSRC(j) = in[j - 1].d;
  }
  m->scfg.KTDB(1) = 0.3f;
  m->scfg.KTDB(2) = 0.6f;
  tv::SRCTAB(*m);
  ASSERT_EQ(m->ds.NSRC, 5);
  EXPECT_EQ(m->ds.ISRC(3), 9);
  EXPECT_FLOAT_EQ(m->ds.DSRC(3), 3.0f);
  EXPECT_EQ(m->ds.IJOIN(9), 1);
  ASSERT_EQ(m->ds.NCOMP, 4);
  const float kt[] = {1.0f, 0.3f, 0.6f, 1.0f};
  for (int k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(m->scfg.KT(k), kt[k - 1]);
  const int lc[] = {1, 4, 3, 2};  // both partial lees last, the one transmitting more first
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(m->ds.LCOMP(k), lc[k - 1]);
  EXPECT_EQ(m->ds.NACT, 4);
}

// The fullest table a set-up admits: every diffracting groin (two sources each) and every
// breakwater (two tips), with the grid ends, fill the source list; each gap between them, each
// groin and each lee is a compartment, and the order of treatment names each one once.
TEST(SrctabTable, FullestTableOfSources) {
  const int N = 2 * tv::MAXDG * 2 + 8 * tv::MAXDB + 8;
  auto m = makeBeach(N);
  std::vector<Src> in{{-1, 0, 0}};
  std::vector<float> comp;
  for (int g = 1; g <= tv::MAXDG; ++g) {
    const Src side{4 * g, 50, 2};
    in.insert(in.end(), {side, side});
    comp.insert(comp.end(), {1.0f, -1.0f});
  }
  for (int b = 1; b <= tv::MAXDB; ++b) {
    const int w = 4 * tv::MAXDG + 8 * b;
    in.insert(in.end(), {Src{w, 90, 4}, Src{w + 4, 90, 4}});
    m->scfg.KTDB(b) = 0.5f;
    comp.insert(comp.end(), {1.0f, 0.5f});
  }
  in.push_back({-2, 0, 0});
  comp.push_back(1.0f);
  ASSERT_EQ(static_cast<int>(in.size()), tv::MAXSRC);
  m->ds.NSRC = tv::MAXSRC;
  for (int j = 1; j <= tv::MAXSRC; ++j) {
    m->ds.ISRC(j) = in[j - 1].w;
    m->ds.YSRC(j) = in[j - 1].y;
    m->ds.DSRC(j) = in[j - 1].d;
  }
  tv::SRCTAB(*m);
  ASSERT_EQ(m->ds.NSRC, tv::MAXSRC);
  ASSERT_EQ(m->ds.NCOMP, static_cast<int>(comp.size()));
  for (int k = 1; k <= m->ds.NCOMP; ++k) ASSERT_EQ(m->scfg.KT(k), comp[k - 1]) << k;
  std::vector<int> seen(comp.size() + 1, 0);
  for (int k = 1; k <= m->ds.NCOMP; ++k) {
    const int c = m->ds.LCOMP(k);
    ASSERT_GE(c, 1);
    ASSERT_LE(c, m->ds.NCOMP);
    ++seen[c];
  }
  for (int c = 1; c <= m->ds.NCOMP; ++c) EXPECT_EQ(seen[c], 1) << c;
}

}  // namespace
