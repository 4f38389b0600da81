#pragma once
// Colliders, rigid bodies and the trigger contacts between them. Contacts come from our own
// overlap test on every fixed step and are delivered as enter / stay / leave to the
// components of both objects (and of a rigid body the collider hangs under), also to
// disabled components: only per-frame steps stop with the enabled flag.
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/Math.h"

namespace vg {

class Rigidbody : public Component {
  VG_COMPONENT(Rigidbody)
 public:
  bool isKinematic = true;
  void fields(FieldVisitor& v) override { v.field("isKinematic", isKinematic); }
};

class Collider : public Component {
  VG_COMPONENT(Collider)
 public:
  bool isTrigger = false;
  std::string shape = "box";  // "box" or "sphere"
  Vec3 center{};
  Vec3 size{1, 1, 1};
  float radius = 0.5f;

  void fields(FieldVisitor& v) override;
  void awake() override;

  // The rigid body this collider moves with: on its object or on a parent.
  Rigidbody* attachedRigidbody() const;
  struct Bounds {
    Vec3 min, max;
  };
  Bounds worldBounds() const;
  bool isSphere() const { return shape == "sphere"; }
};

bool collidersOverlap(const Collider& a, const Collider& b);

class TriggerSystem {
 public:
  void add(Collider& c) { colliders_.push_back(&c); }
  // One fixed step's worth of contact changes, delivered at once.
  void step();
  void forgetDestroyed();  // after objects were destroyed
  std::size_t contactCount() const { return contacts_.size(); }

 private:
  struct Contact {
    Collider* a;
    Collider* b;
    LifelinePtr lifeA, lifeB;
    bool seen;
  };
  std::vector<Collider*> colliders_;
  std::vector<Contact> contacts_;
};

}  // namespace vg
