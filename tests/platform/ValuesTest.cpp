// Culture text, seeded random numbers, rotations and transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "game/platform/Culture.h"
#include "game/platform/GameObject.h"
#include "game/platform/Math.h"
#include "game/platform/Random.h"
#include "game/platform/Reflection.h"
#include "game/platform/Services.h"
#include "game/platform/World.h"

namespace {

TEST(CultureTest, MoneyIsWrittenWithoutDecimalsRoundedHalfAwayFromZero) {
  const vg::Culture pt;
  const std::pair<double, const char*> cases[] = {
      {0, "R$ 0"},          {0.6, "R$ 1"},        {0.5, "R$ 1"},      {-0.5, "-R$ 1"},
      {-0.4, "R$ 0"},       {1500, "R$ 1.500"},   {-200, "-R$ 200"},  {999.5, "R$ 1.000"},
      {1234567, "R$ 1.234.567"}, {-1234567.4, "-R$ 1.234.567"}, {100, "R$ 100"},
  };
  for (auto [amount, text] : cases) EXPECT_EQ(pt.currency0(amount), text) << amount;
}

TEST(CultureTest, FloatsAreWrittenWithTheCulturesDecimalSeparator) {
  vg::Culture c;
  // Unlike money, these texts carry no thousands separator, so 1234567 stays in one piece. 47.6f
  // has no exact binary form, yet its text must be the short "47,6" and not the digits of the
  // stored value.
  const std::pair<float, const char*> cases[] = {
      {25000, "25000"}, {47.6f, "47,6"}, {0.5f, "0,5"}, {-3.25f, "-3,25"}, {0, "0"}, {1234567, "1234567"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(c.floatText(value), text) << value;
  ASSERT_TRUE(c.select("en-US"));
  EXPECT_EQ(c.floatText(47.6f), "47.6");
}

TEST(CultureTest, EveryFloatHasATextBeyondTheRangeOfWholeNumbersToo) {
  // The sanitizer build aborts on an out-of-range cast to an integer: these must not make one.
  const vg::Culture pt;
  // 1e19 is already past the largest long long. The literal 9223372036854775807.0 has no exact
  // double and becomes 9223372036854775808, one more than a long long holds, which is why the
  // expected text ends in 808. Infinity is written as a bare word, without the currency sign.
  const std::pair<double, const char*> money[] = {
      {1e19, "R$ 10.000.000.000.000.000.000"},
      {-1e19, "-R$ 10.000.000.000.000.000.000"},
      {9223372036854775807.0, "R$ 9.223.372.036.854.775.808"},
      {3.4028234663852886e38, "R$ 340.282.346.638.528.859.811.704.183.484.516.925.440"},
      {INFINITY, "Infinity"},
  };
  for (auto [amount, text] : money) EXPECT_EQ(pt.currency0(amount), text) << amount;
  // 1e38f is widened to double before it is written, so the text shows the exact value of the
  // float and not a one with 38 zeros. 2.5 gives 3, which rounding halves to the even number would
  // not.
  const std::pair<double, const char*> whole[] = {
      {static_cast<double>(1e38f), "99999996802856924650656260769173209088"}, {-50, "-50"}, {-0.4, "0"}, {2.5, "3"},
      {-1e19, "-10000000000000000000"}, {NAN, "NaN"}, {-INFINITY, "-Infinity"},
  };
  for (auto [value, text] : whole) EXPECT_EQ(pt.wholeText(value), text) << value;
  // The magnitude of this value does not fit in a long long, so code that negates it first to get
  // at the digits would overflow.
  EXPECT_EQ(pt.grouped(std::numeric_limits<long long>::min()), "-9.223.372.036.854.775.808");
}

TEST(CultureTest, SelectingACultureChangesTheFormsAndAnUnknownNameKeepsTheCurrentOne) {
  vg::Culture c;
  EXPECT_EQ(c.name(), "pt-BR");
  EXPECT_FALSE(c.select("xx-YY"));
  EXPECT_EQ(c.name(), "pt-BR");
  EXPECT_EQ(c.currency0(1500), "R$ 1.500");

  ASSERT_TRUE(c.select("en-US"));
  EXPECT_EQ(c.currency0(1500), "$1,500");
  EXPECT_EQ(c.currency0(-1500), "-$1,500");
  EXPECT_FALSE(c.select(""));
  EXPECT_EQ(c.name(), "en-US");
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
  // a and b must make the same calls in the same order to stay level, so each loop draws one
  // integer and one float from both. other only has to differ once in the hundred rounds.
  vg::Random a(1234), b(1234), other(4321);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.range(0, 1000);
    EXPECT_EQ(x, b.range(0, 1000));
    EXPECT_EQ(a.value(), b.value());
    differs |= x != other.range(0, 1000);
  }
  EXPECT_TRUE(differs);
  a.reseed(7);
  b.reseed(7);
  EXPECT_EQ(a.range(-5.0f, 5.0f), b.range(-5.0f, 5.0f));
}

TEST(RandomTest, RangesStayInsideTheirBounds) {
  vg::Random r(99);
  struct Case {
    int lo, hi;
  };
  // The upper bound is exclusive, so {10, 11} can only give 10. The last case spans 4294967295
  // values, more than an int can count; its lower bound is written as a subtraction because
  // 2147483648 is not an int literal.
  for (Case c : {Case{0, 2}, Case{-3, 3}, Case{10, 11}, Case{-2147483647 - 1, 2147483647}}) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int v = r.range(c.lo, c.hi);
      ASSERT_GE(v, c.lo);
      ASSERT_LT(v, c.hi);
      seen.insert(v);
    }
    // Widening before the subtraction keeps the full-range case from overflowing. For the narrow
    // ranges, 2000 draws must reach each value: {-3, 3} has to give all six from -3 to 2.
    if (static_cast<long long>(c.hi) - c.lo <= 6) {
      EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.hi - c.lo));
    }
  }
  EXPECT_EQ(r.range(5, 5), 5) << "an empty range gives its minimum";
  EXPECT_EQ(r.range(5, 2), 5);
  for (int i = 0; i < 1000; ++i) {
    // The float overload is held to a closed range: here the upper bound itself is accepted,
    // unlike with integers.
    const float f = r.range(-1.5f, 2.5f);
    ASSERT_GE(f, -1.5f);
    ASSERT_LE(f, 2.5f);
    const float v = r.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
}

// Components are compared as plain numbers, so angles do not wrap: 359.9999 against 0 would fail
// although the directions nearly agree.
void expectNear(vg::Vec3 a, vg::Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(QuatTest, EulerAnglesReadBackInZeroTo360) {
  // Negative inputs come back a full turn higher, as -163 + 360 = 197 and -20 + 360 = 340, and 360
  // itself comes back as 0.
  const std::pair<vg::Vec3, vg::Vec3> cases[] = {
      {{0, -163, 0}, {0, 197, 0}},
      {{0, 0, 0}, {0, 0, 0}},
      {{0, 360, 0}, {0, 0, 0}},
      {{30, 45, 0}, {30, 45, 0}},
      {{-20, 10, 5}, {340, 10, 5}},
      {{10, 200, -30}, {10, 200, 330}},
  };
  for (auto [in, out] : cases) {
    SCOPED_TRACE(::testing::Message() << in.x << ", " << in.y << ", " << in.z);
    expectNear(vg::Quat::euler(in).eulerAngles(), out);
  }
}

TEST(QuatTest, YawTurnsForwardAboutTheUpAxis) {
  expectNear(vg::Quat::euler(0, 90, 0) * vg::Vec3{0, 0, 1}, {1, 0, 0});
  expectNear(vg::Quat::euler(0, 90, 0) * vg::Vec3{1, 0, 0}, {0, 0, -1});
  // A positive pitch tips forward downwards: +z ends at -y.
  expectNear(vg::Quat::euler(90, 0, 0) * vg::Vec3{0, 0, 1}, {0, -1, 0});
}

class TransformTest : public ::testing::Test {
 protected:
  // The declaration order matters: services is built from store and log, and world from services
  // and registry, so each must come after what it is given and is destroyed before it.
  vg::ClassRegistry registry;
  vg::KeyValueStore store;
  vg::Log log;
  vg::Services services{store, log};
  vg::World world{services, registry};
};

TEST_F(TransformTest, AChildFollowsItsMovedRotatedScaledParent) {
  vg::GameObject& parent = world.createObject("P");
  vg::GameObject& child = world.createObject("C", &parent);
  parent.transform().setPosition({10, 0, 5});
  parent.transform().setEulerAngles({0, 90, 0});
  child.transform().setLocalPosition({0, 1, 2});
  // The quarter turn takes the local offset (0, 1, 2) to (2, 1, 0), and adding (10, 0, 5) gives
  // (12, 1, 5).
  expectNear(child.transform().position(), {12, 1, 5});
  expectNear(child.transform().eulerAngles(), {0, 90, 0});

  parent.transform().setLocalScale({2, 2, 2});
  // Scale applies before the turn: (0, 1, 2) doubles to (0, 2, 4), turns to (4, 2, 0) and lands at
  // (14, 2, 5).
  expectNear(child.transform().position(), {14, 2, 5});
  child.transform().setLocalEulerAngles({0, 30, 0});
  expectNear(child.transform().eulerAngles(), {0, 120, 0});
}

TEST_F(TransformTest, SettingAChildsWorldValuesKeepsWhatWasAsked) {
  vg::GameObject& grand = world.createObject("G");
  vg::GameObject& parent = world.createObject("P", &grand);
  vg::GameObject& child = world.createObject("C", &parent);
  grand.transform().setPosition({-3, 2, 1});
  grand.transform().setEulerAngles({0, -163, 0});
  parent.transform().setLocalPosition({1, 0, 4});
  parent.transform().setLocalEulerAngles({15, 40, 0});
  // An uneven scale under a tilted, turned parent makes the order of the steps count, so undoing
  // scale, rotation and offset in the wrong order would miss the expected values.
  parent.transform().setLocalScale({1, 2, 0.5f});

  child.transform().setPosition({7, -1, 3});
  expectNear(child.transform().position(), {7, -1, 3});
  child.transform().setEulerAngles({0, 250, 0});
  expectNear(child.transform().eulerAngles(), {0, 250, 0});
  // Setting the world rotation must leave the world position set before it alone.
  expectNear(child.transform().position(), {7, -1, 3});
  const vg::Vec3 local{0.5f, -2, 3};
  expectNear(parent.transform().inverseTransformPoint(parent.transform().transformPoint(local)), local);
}

}  // namespace
