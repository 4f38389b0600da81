#pragma once
// Colliders, rigid bodies and the trigger contacts between them. Contacts come from our own
// overlap test on every fixed step and are delivered as enter / stay / leave to the
// components of both objects (and of a rigid body the collider hangs under), also to
// disabled components: only per-frame steps stop with the enabled flag.
#include <cstdint>
#include <unordered_map>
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
  static constexpr const char* kShapes[] = {"box", "sphere"};
  std::string shape = "box";  // one of kShapes
  Vec3 center{};
  Vec3 size{1, 1, 1};
  float radius = 0.5f;

  void fields(FieldVisitor& v) override;

  // The rigid body this collider moves with: on its object or on a parent. Looked up again
  // only after the hierarchy or the components changed.
  Rigidbody* attachedRigidbody() const;
  struct Bounds {
    Vec3 min, max;
  };
  // The box it covers in the world; kept until the collider or a parent moves.
  Bounds worldBounds() const;
  // The length first: a box, the common shape, is told without comparing the text.
  bool isSphere() const { return shape.size() == 6 && shape == "sphere"; }

 private:
  Bounds computeBounds() const;
  mutable Bounds bounds_{};
  mutable std::uint64_t boundsStamp_ = 0;
  mutable Vec3 boundsCenter_{}, boundsSize_{};
  mutable float boundsRadius_ = -1;
  mutable bool boundsSphere_ = false;
  mutable Rigidbody* body_ = nullptr;
  mutable std::uint64_t bodyVersion_ = ~std::uint64_t{0};
  friend class TriggerSystem;
  std::int32_t stillSlot_ = -1;  // its place among the trigger system's still colliders
};

bool collidersOverlap(const Collider& a, const Collider& b);

class World;

class TriggerSystem {
 public:
  explicit TriggerSystem(const World& world) : world_(world) {}
  void add(Collider& c) {
    colliders_.push_back(&c);
    classified_ = false;
  }
  // One fixed step's worth of contact changes, delivered at once.
  void step();
  void forgetDestroyed();  // after objects were destroyed
  // Whether a solid collider that moves with `body` overlaps a still solid collider (one
  // without a rigid body): a wall, a building, a post.
  bool bodyBlocked(const Rigidbody& body);
  // The transform of a still collider's object, or one of its parents, changed.
  void moved(GameObject& object);
  std::size_t contactCount() const { return contacts_.size(); }

 private:
  struct Contact {
    Collider* a;
    Collider* b;
    LifelinePtr lifeA, lifeB;
    bool seen;
  };
  // A collider as this step sees it; `index` is its place in colliders_, the scene's order.
  struct Live {
    Collider* collider;
    Collider::Bounds bounds;
    std::uint32_t index;
  };
  // Which colliders move with a rigid body and which stand still, looked at again only after
  // the hierarchy or the components changed.
  void classify();
  // The still colliders by square of the ground, refiled one by one when they move, change
  // or are switched on or off: a moving collider meets only those in the squares it covers.
  void refreshStill();
  void refreshStill(std::uint32_t s);  // one of them
  void refile(std::uint32_t s, bool isLive);
  template <class Fn>
  void forStillNear(const Collider::Bounds& b, Fn&& fn);

  const World& world_;
  std::vector<Collider*> colliders_;
  std::vector<Contact> contacts_;
  bool classified_ = false;
  std::uint64_t classifiedVersion_ = 0;
  std::vector<std::uint32_t> movingIndex_, stillIndex_;  // into colliders_, in order
  std::vector<Collider*> stillColliders_;               // colliders_[stillIndex_[s]], read every step
  std::vector<Live> moving_;                             // this step's live moving colliders
  // Still colliders: each one's box as last seen, whether it was live, the fields the box was
  // made of (code may change them), whether its transform moved since, and the squares it is
  // filed under (or among the wide ones), by position in stillIndex_.
  struct Still {
    Collider::Bounds bounds{};
    Vec3 center{}, size{};
    float radius = 0;
    std::size_t shapeLength = 0;  // the shapes differ in length
    bool live = false;
    bool moved = false;
    bool wide = false;
    std::int64_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;
  };
  void index(std::uint32_t s);
  void unindex(std::uint32_t s);
  std::vector<Still> still_;
  std::vector<std::uint32_t> solidStill_;  // positions in still_ of those not triggers, as of the last step
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;  // square -> positions in still_
  std::vector<std::uint32_t> wide_;  // still colliders too big for the squares: always looked at
  std::vector<Live> near_;            // one mover's meetings, kept to save allocations
  std::vector<std::uint32_t> seenAt_;  // the last visit_ that met each still collider
  std::uint32_t visit_ = 0;
  // The moving colliders of the body last asked about, as the last sorting found them: a car
  // asks twice a step, and most moving colliders belong to other, parked bodies.
  std::uint64_t classifyCount_ = 0;
  const Rigidbody* moversOf_ = nullptr;
  std::uint64_t moversCount_ = 0;
  std::vector<std::uint32_t> bodyMovers_;
};

}  // namespace vg
