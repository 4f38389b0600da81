// The trigger contacts of a busy seeded world, step by step, against the plain procedure the
// trigger test once was (every moving collider against every live one, in the scene's
// order): the same enters, stays and leaves, in the same order, while bodies wander, still
// volumes are moved, resized, switched off and on, and new ones appear.
#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "game/platform/Physics.h"
#include "game/platform/Random.h"

namespace vgtest {
namespace {

struct Heard {
  const vg::GameObject* self;
  const vg::Collider* other;
  int phase;  // 0 enter, 1 stay, 2 leave
  bool operator==(const Heard&) const = default;
};

class Ear : public vg::Component {
  VG_COMPONENT(Ear)
 public:
  std::vector<Heard>* log = nullptr;
  void onTriggerEnter(vg::Collider& o) override { log->push_back({&gameObject(), &o, 0}); }
  void onTriggerStay(vg::Collider& o) override { log->push_back({&gameObject(), &o, 1}); }
  void onTriggerExit(vg::Collider& o) override { log->push_back({&gameObject(), &o, 2}); }
};

// The plain procedure: what each step must deliver, worked out before the step runs.
class LiteralTriggers {
 public:
  std::vector<Heard> step(const std::vector<vg::Collider*>& all) {
    struct Live {
      vg::Collider* c;
      bool moving;
    };
    std::vector<Live> live;
    for (vg::Collider* c : all)
      if (c->isActiveAndEnabled()) live.push_back({c, c->attachedRigidbody() != nullptr});
    for (auto& c : contacts_) c.seen = false;
    std::vector<Heard> out;
    auto both = [&](vg::Collider* a, vg::Collider* b, int phase) {
      out.push_back({&a->gameObject(), b, phase});
      out.push_back({&b->gameObject(), a, phase});
    };
    std::vector<std::pair<std::pair<vg::Collider*, vg::Collider*>, int>> events;
    for (std::size_t m = 0; m < live.size(); ++m) {
      if (!live[m].moving) continue;
      for (std::size_t j = 0; j < live.size(); ++j) {
        if (j == m || (live[j].moving && j < m)) continue;
        vg::Collider* a = live[std::min(m, j)].c;
        vg::Collider* b = live[std::max(m, j)].c;
        if (!(a->isTrigger() || b->isTrigger()) || &a->gameObject() == &b->gameObject()) continue;
        if (!vg::collidersOverlap(*a, *b)) continue;
        bool found = false;
        for (auto& c : contacts_)
          if (c.a == a && c.b == b) {
            c.seen = found = true;
          }
        if (!found) contacts_.push_back({a, b, true});
        events.push_back({{a, b}, found ? 1 : 0});
      }
    }
    for (const auto& c : contacts_)
      if (!c.seen && c.a->isActiveAndEnabled() && c.b->isActiveAndEnabled()) events.push_back({{c.a, c.b}, 2});
    std::erase_if(contacts_, [](const Contact& c) { return !c.seen; });
    for (const auto& [pair, phase] : events) both(pair.first, pair.second, phase);
    return out;
  }

 private:
  struct Contact {
    vg::Collider* a;
    vg::Collider* b;
    bool seen;
  };
  std::vector<Contact> contacts_;
};

class TriggerOrderTest : public WorldFixture {
 protected:
  TriggerOrderTest() { registry.add<Ear>(); }
  vg::Collider& volume(vg::GameObject& o, vg::Random& r) {
    auto& c = o.addComponent<vg::Collider>();
    c.setTrigger(r.value() < 0.7f);
    if (r.value() < 0.3f) {
      c.setShape("sphere");
      c.setRadius(r.range(0.5f, 6.0f));
    } else {
      c.setSize({r.range(1.0f, 12.0f), 3, r.range(1.0f, 12.0f)});
    }
    o.addComponent<Ear>().log = &heard;
    colliders.push_back(&c);
    return c;
  }
  std::vector<Heard> heard;
  std::vector<vg::Collider*> colliders;  // in the order the world met them
};

TEST_F(TriggerOrderTest, ABusyWorldHearsWhatThePlainProcedureHears) {
  vg::Random r(5);
  std::vector<vg::GameObject*> still, bodies;
  // Still volumes, some under a parent of their own (a place's trigger), and one ground-wide.
  for (int i = 0; i < 120; ++i) {
    vg::GameObject* parent = i % 3 == 0 ? &world.createObject("Lugar" + std::to_string(i)) : nullptr;
    vg::GameObject& o = world.createObject("V" + std::to_string(i), parent);
    (parent ? parent : &o)->transform().setPosition({r.range(-150.0f, 150.0f), 0, r.range(-150.0f, 150.0f)});
    volume(o, r);
    still.push_back(parent ? parent : &o);
  }
  vg::GameObject& ground = world.createObject("Chao");
  volume(ground, r).setSize({2000, 1, 2000});
  for (int i = 0; i < 6; ++i) {
    vg::GameObject& b = world.createObject("B" + std::to_string(i));
    b.addComponent<vg::Rigidbody>();
    volume(b, r);
    b.transform().setPosition({r.range(-100.0f, 100.0f), 0, r.range(-100.0f, 100.0f)});
    bodies.push_back(&b);
  }
  LiteralTriggers literal;
  int contacts = 0;
  for (int s = 0; s < 1500; ++s) {
    for (vg::GameObject* b : bodies) {
      const vg::Vec3 p = b->transform().position();
      b->transform().setPosition({p.x + r.range(-3.0f, 3.0f), 0, p.z + r.range(-3.0f, 3.0f)});
    }
    const int pick = r.range(0, static_cast<int>(still.size()));
    switch (s % 5) {
      case 0: {  // right onto a body, which must meet it at once
        const vg::Vec3 at = bodies[static_cast<std::size_t>(r.range(0, 6))]->transform().position();
        still[pick]->transform().setPosition({at.x + r.range(-2.0f, 2.0f), 0, at.z + r.range(-2.0f, 2.0f)});
        break;
      }
      case 1: still[pick]->setActive(!still[pick]->activeSelf()); break;
      case 2: {
        vg::Collider& c = *colliders[static_cast<std::size_t>(pick)];
        c.setSize({r.range(1.0f, 40.0f), c.size().y, c.size().z});
        break;
      }
      case 3: colliders[static_cast<std::size_t>(pick)]->setEnabled(r.value() < 0.5f); break;
      default:
        if (s % 100 == 4) {  // a new volume mid-run
          vg::GameObject& o = world.createObject("N" + std::to_string(s));
          o.transform().setPosition({r.range(-100.0f, 100.0f), 0, r.range(-100.0f, 100.0f)});
          volume(o, r);
        }
    }
    const std::vector<Heard> expected = literal.step(colliders);
    heard.clear();
    world.triggers().step();
    ASSERT_EQ(heard, expected) << "step " << s;
    contacts += static_cast<int>(world.triggers().contactCount());
  }
  EXPECT_GT(contacts, 1000) << "too few meetings to tell anything";
}

}  // namespace
}  // namespace vgtest
