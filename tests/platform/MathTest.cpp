#include <gtest/gtest.h>

#include "game/platform/Math.h"

namespace {

void expectNear(vg::Vec3 a, vg::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(LookRotation, ForwardPointsWhereAskedAndUpStaysUp) {
  const vg::Vec3 directions[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-3, 0, 4}, {1, 2, -2}, {0, -1, 0.001f}};
  for (vg::Vec3 d : directions) {
    const vg::Quat q = vg::Quat::lookRotation(d);
    expectNear(q * vg::Vec3{0, 0, 1}, d.normalized());
    // The right axis stays level, so the up axis leans only as far as the forward does.
    EXPECT_NEAR((q * vg::Vec3{1, 0, 0}).y, 0, 1e-4f);
    EXPECT_GE((q * vg::Vec3{0, 1, 0}).y, 0);
  }
}

TEST(LookRotation, StraightUpOrDownAndZeroAreDefined) {
  expectNear(vg::Quat::lookRotation({0, 1, 0}) * vg::Vec3{0, 0, 1}, {0, 1, 0});
  expectNear(vg::Quat::lookRotation({0, -5, 0}) * vg::Vec3{0, 0, 1}, {0, -1, 0});
  EXPECT_EQ(vg::Quat::lookRotation({0, 0, 0}), vg::Quat::identity());
}

}  // namespace
