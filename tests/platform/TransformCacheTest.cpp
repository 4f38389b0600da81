// Transforms keep their world values until they or a parent change. Whatever is changed, in
// whatever order, the kept values must be those worked out afresh through the parents, to
// the bit: the traffic and the triggers depend on them being the same numbers as before.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "game/platform/Random.h"
#include "tests/platform/PlatformFixture.h"

namespace {

using TransformCache = vgtest::WorldFixture;

struct Fresh {
  vg::Vec3 position;
  vg::Quat rotation;
  vg::Vec3 scale;
};

// The world values through the chain of parents, nothing kept: the way they were always
// worked out.
Fresh fresh(const vg::GameObject& o) {
  const vg::Transform& t = o.transform();
  if (!o.parent()) return {t.localPosition(), t.localRotation(), t.localScale()};
  const Fresh p = fresh(*o.parent());
  return {p.position + p.rotation * (t.localPosition() * p.scale), (p.rotation * t.localRotation()).normalized(),
          p.scale * t.localScale()};
}

template <class T>
bool sameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

TEST_F(TransformCache, KeptValuesAreThoseOfTheParentsAfterAnyChange) {
  // A small forest: two roots, children and grandchildren, moved, turned, scaled, set in
  // world terms and moved to other parents, read between the changes or not.
  std::vector<vg::GameObject*> objects;
  for (int i = 0; i < 12; ++i) {
    vg::GameObject* parent = i < 2 ? nullptr : objects[static_cast<std::size_t>(i / 3)];
    objects.push_back(&world.createObject("O" + std::to_string(i), parent));
  }
  vg::Random r(7);
  auto any = [&]() -> vg::GameObject& { return *objects[static_cast<std::size_t>(r.range(0, 12))]; };
  auto vec = [&](float lo, float hi) { return vg::Vec3{r.range(lo, hi), r.range(lo, hi), r.range(lo, hi)}; };
  auto isUnder = [](const vg::GameObject* o, const vg::GameObject* maybeParent) {
    for (; o; o = o->parent())
      if (o == maybeParent) return true;
    return false;
  };
  for (int step = 0; step < 3000; ++step) {
    vg::GameObject& o = any();
    vg::Transform& t = o.transform();
    switch (r.range(0, 7)) {
      case 0: t.setLocalPosition(vec(-50, 50)); break;
      case 1: t.setLocalEulerAngles(vec(0, 360)); break;
      case 2: t.setLocalScale(r.value() < 0.1f ? vg::Vec3{0, 1, 2} : vec(0.2f, 3)); break;
      case 3: t.setPosition(vec(-80, 80)); break;
      case 4: t.setRotation(vg::Quat::euler(vec(0, 360))); break;
      case 5: {
        vg::GameObject& p = any();
        if (!isUnder(&p, &o)) o.setParent(r.value() < 0.2f ? nullptr : &p);
        break;
      }
      case 6: break;  // only read
    }
    // Read some of them now and then, so that some kept values are fresh and some stale.
    if (r.value() < 0.5f) any().transform().position();
    if (step % 50 != 0) continue;
    for (vg::GameObject* x : objects) {
      const vg::Transform& xt = x->transform();
      vg::GameObject* parent = x->parent();
      const vg::Vec3 pos = xt.position();
      const vg::Quat rot = xt.rotation();
      const vg::Vec3 scale = xt.lossyScale();
      const Fresh f = fresh(*x);
      SCOPED_TRACE("step " + std::to_string(step) + ", " + x->path());
      EXPECT_TRUE(sameBits(pos, f.position)) << pos.x << " " << f.position.x;
      EXPECT_TRUE(sameBits(rot, f.rotation));
      EXPECT_TRUE(sameBits(scale, f.scale));
      if (parent) EXPECT_GE(xt.chainStamp(), parent->transform().chainStamp()) << "a parent's change is the child's too";
    }
  }
}

TEST_F(TransformCache, AChangeReachesEveryTransformUnderIt) {
  vg::GameObject& a = world.createObject("A");
  vg::GameObject& b = world.createObject("B", &a);
  vg::GameObject& c = world.createObject("C", &b);
  vg::GameObject& d = world.createObject("D");
  c.transform().setLocalPosition({1, 0, 0});
  EXPECT_EQ(c.transform().position(), (vg::Vec3{1, 0, 0}));
  const std::uint64_t before = c.transform().chainStamp();

  // A grandparent's move, with the child between them read or not.
  a.transform().setLocalPosition({10, 0, 0});
  EXPECT_EQ(c.transform().position(), (vg::Vec3{11, 0, 0}));
  EXPECT_GT(c.transform().chainStamp(), before);
  a.transform().setLocalPosition({20, 0, 0});
  b.transform().position();
  a.transform().setLocalPosition({30, 0, 0});
  EXPECT_EQ(c.transform().position(), (vg::Vec3{31, 0, 0}));

  // A parent's scale and turn.
  b.transform().setLocalScale({2, 2, 2});
  EXPECT_EQ(c.transform().position(), (vg::Vec3{32, 0, 0}));
  EXPECT_EQ(c.transform().lossyScale(), (vg::Vec3{2, 2, 2}));
  b.transform().setLocalEulerAngles({0, 90, 0});
  EXPECT_NEAR(c.transform().position().x, 30, 1e-4f);
  EXPECT_NEAR(c.transform().position().z, -2, 1e-4f);

  // Another parent: the same local values now mean another place.
  d.transform().setLocalPosition({0, 5, 0});
  c.setParent(&d);
  EXPECT_EQ(c.transform().position(), (vg::Vec3{1, 5, 0}));
  EXPECT_EQ(c.transform().lossyScale(), (vg::Vec3{1, 1, 1}));
  a.transform().setLocalPosition({99, 0, 0});
  EXPECT_EQ(c.transform().position(), (vg::Vec3{1, 5, 0})) << "the old parent's moves no longer reach it";

  // A world position set under a scaled, moved parent lands where it was asked.
  c.setParent(&b);
  c.transform().setPosition({40, 1, 3});
  EXPECT_NEAR(c.transform().position().x, 40, 1e-4f);
  EXPECT_NEAR(c.transform().position().y, 1, 1e-4f);
  EXPECT_NEAR(c.transform().position().z, 3, 1e-4f);
}

TEST_F(TransformCache, APositionSetUnderAParentAtTheOriginIsWhatTheInverseGivesToTheBit) {
  // Parents whose world transform is the identity by different roads, and some only nearly
  // so; positions of every kind, zeros of both signs and numbers that are not finite among
  // them. The local position must be what the parent's inverse gives, and the world one what
  // the parents give it back.
  vg::GameObject& root = world.createObject("Raiz");
  vg::GameObject& parent = world.createObject("Pai", &root);
  vg::GameObject& child = world.createObject("Filho", &parent);
  vg::Transform &r = root.transform(), &p = parent.transform();
  struct Setup {
    const char* name;
    std::function<void()> apply;
  };
  const Setup setups[] = {
      {"untouched", [] {}},
      {"at -0", [&] { p.setLocalPosition({-0.0f, -0.0f, -0.0f}); }},
      {"unturned with -0", [&] { p.setLocalRotation({-0.0f, -0.0f, -0.0f, 1}); }},
      {"moved and moved back", [&] {
         r.setLocalPosition({5, 0, -3});
         p.setLocalPosition({-5, 0, 3});
       }},
      {"turned and turned back", [&] {
         r.setLocalEulerAngles({0, 90, 0});
         p.setLocalEulerAngles({0, -90, 0});
       }},
      {"scaled and scaled back", [&] {
         p.setLocalScale({2, 2, 2});
         p.position();
         p.setLocalScale({1, 1, 1});
       }},
      {"a hair off", [&] { p.setLocalPosition({1e-7f, 0, 0}); }},
      {"squashed", [&] { p.setLocalScale({1, 1, 0.5f}); }},
      {"turned a little", [&] { p.setLocalEulerAngles({0, 0.001f, 0}); }},
  };
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const vg::Vec3 worlds[] = {{1.5f, 0, -2},      {0, 0, 0},         {-0.0f, -0.0f, -0.0f}, {-0.0f, 1, 0},
                             {3e38f, -3e38f, 1e-40f}, {inf, 0, 1}, {-inf, nan, 0},     {1e-45f, -1e-45f, 7}};
  for (const Setup& setup : setups) {
    for (vg::Transform* t : {&r, &p}) {
      t->setLocalPosition({});
      t->setLocalRotation({});
      t->setLocalScale({1, 1, 1});
    }
    setup.apply();
    for (const vg::Vec3 w : worlds) {
      SCOPED_TRACE(std::string(setup.name) + ": " + std::to_string(w.x) + ", " + std::to_string(w.y) + ", " + std::to_string(w.z));
      child.transform().setPosition(w);
      EXPECT_TRUE(sameBits(child.transform().localPosition(), p.inverseTransformPoint(w)));
      EXPECT_TRUE(sameBits(child.transform().position(), fresh(child).position));
    }
  }
}

}  // namespace
