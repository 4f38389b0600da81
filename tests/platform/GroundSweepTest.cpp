// The sweep finds exactly the pairs of points within reach of each other along both axes
// (as floats give the differences), each once, whatever the points: a few or many, crowded
// on one spot, exactly a reach apart, on both sides of the origin, not numbers at all or so
// far out that the strips cannot hold them, and frame after frame as they move and jump and
// the reach wavers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/platform/Random.h"
#include "game/platform/traffic/GroundSweep.h"

namespace {

using Pairs = std::set<std::pair<std::uint32_t, std::uint32_t>>;

Pairs expected(const std::vector<vg::Vec3>& p, float reach) {
  Pairs out;
  for (std::uint32_t a = 0; a < p.size(); ++a)
    for (std::uint32_t b = a + 1; b < p.size(); ++b) {
      const float dx = p[b].x - p[a].x, dz = p[b].z - p[a].z;
      if (dx >= -reach && dx <= reach && dz >= -reach && dz <= reach) out.insert({a, b});
    }
  return out;
}

Pairs found(const vg::GroundSweep& sweep) {
  Pairs out;
  sweep.forEachPair([&](std::uint32_t a, std::uint32_t b) {
    const auto pair = std::minmax(a, b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(out.insert({pair.first, pair.second}).second) << "pair " << a << "-" << b << " met twice";
  });
  return out;
}

struct Crowd {
  const char* name;
  int count;
  float spread;  // of the points about `centre`, in metres
  vg::Vec3 centre;
  float reach;
  bool odd;  // some points exactly a reach apart, on one spot, -0, not finite, far out
};
void PrintTo(const Crowd& c, std::ostream* os) { *os << c.name; }

const Crowd kCrowds[] = {
    {"few", 20, 200, {}, 41, true},
    {"few_tight", 32, 30, {}, 41, false},
    {"many", 600, 900, {}, 41, true},
    {"many_round_the_origin", 900, 3000, {-1200, 0, 800}, 41, true},
    {"many_crowded", 400, 60, {}, 41, false},
    {"many_small_reach", 300, 20, {5, 0, 5}, 0.5f, true},
    {"many_far_out", 200, 400, {3e6f, 0, -2e6f}, 41, false},
};

class GroundSweepTest : public ::testing::TestWithParam<Crowd> {};

TEST_P(GroundSweepTest, FindsEveryPairWithinReachOnceAsTheyMove) {
  const Crowd& c = GetParam();
  vg::Random r(11);
  std::vector<vg::Vec3> points;
  for (int i = 0; i < c.count; ++i)
    points.push_back(c.centre + vg::Vec3{r.range(-c.spread, c.spread), r.range(-5.0f, 5.0f), r.range(-c.spread, c.spread)});
  if (c.odd) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const vg::Vec3 at = c.centre;
    const vg::Vec3 odd[] = {at, at, at + vg::Vec3{c.reach, 0, 0}, at + vg::Vec3{0, 0, -c.reach}, at + vg::Vec3{c.reach, 0, c.reach},
                            at + vg::Vec3{c.reach * 1.0001f, 0, 0}, {-0.0f, 0, -0.0f}, {0, 0, 0}, {c.reach, 0, -0.0f},
                            {nan, 0, 0}, {0, 0, nan}, {inf, 0, 0}, {inf, 0, inf}, {-inf, 0, 5}, {2e6f, 0, 0},
                            {2e6f + c.reach / 2, 0, 1}, {1e30f, 0, 1e30f}, {1e30f, 0, 1e30f}, {-3e38f, 0, 0}};
    for (std::size_t i = 0; i < std::size(odd); ++i) points[i * 3 % points.size()] = odd[i];
  }
  vg::GroundSweep sweep;
  for (int frame = 0; frame < 12; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    // The reach wavers by a hair now and then, as the traffic's does when cars turn.
    const float reach = c.reach * (1 + 1e-6f * static_cast<float>(frame % 3));
    sweep.update(points, reach);
    const Pairs want = expected(points, reach);
    EXPECT_EQ(found(sweep), want);
    if (frame == 0) EXPECT_FALSE(want.empty()) << "a crowd with nothing near: the sweep is not being tested";
    // Most creep on a little, some jump across the crowd; now and then one more or one less.
    for (vg::Vec3& p : points) {
      if (!std::isfinite(p.x) || !std::isfinite(p.z)) continue;
      if (r.value() < 0.05f)
        p = c.centre + vg::Vec3{r.range(-c.spread, c.spread), 0, r.range(-c.spread, c.spread)};
      else
        p += vg::Vec3{r.range(-0.3f, 0.3f), 0, r.range(-0.3f, 0.3f)};
    }
    if (frame == 5) points.push_back(c.centre);
    if (frame == 8) points.pop_back();
    // A frame where everything jumps: more to sort than the kept order can take in steps.
    if (frame == 9) std::reverse(points.begin(), points.end());
  }
}

INSTANTIATE_TEST_SUITE_P(Crowds, GroundSweepTest, ::testing::ValuesIn(kCrowds), [](const auto& info) { return info.param.name; });

}  // namespace
