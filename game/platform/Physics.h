#pragma once
// Colliders, rigid bodies and the trigger contacts between them. Contacts come from our own
// overlap test on every fixed step and are delivered as enter / stay / leave to the
// components of both objects (and of a rigid body the collider hangs under), also to
// disabled components: only per-frame steps stop with the enabled flag.
#include <cstdint>
#include <string>
#include <string_view>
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
  static constexpr const char* kShapes[] = {"box", "sphere"};
  Collider() = default;
  // A copy takes the fields; its box, its body and its place among the still ones are its own.
  Collider(const Collider& other);

  // The fields. Every change goes through a setter or through fields() (the scene loader's,
  // the scripts' and the inspector's way in), and each one counts, so that a still collider
  // is looked at again only after its fields, its transform or its live state changed.
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool on);
  const std::string& shape() const { return shape_; }
  void setShape(std::string_view shape);  // one of kShapes, else std::invalid_argument
  Vec3 center() const { return center_; }
  void setCenter(Vec3 c);
  Vec3 size() const { return size_; }
  void setSize(Vec3 s);
  float radius() const { return radius_; }
  void setRadius(float r);
  // Counts the changes of the fields; a visit of fields() counts as one, since a visitor may
  // write any of them.
  std::uint64_t fieldStamp() const { return fieldStamp_; }

  void fields(FieldVisitor& v) override;

  // The rigid body this collider moves with: on its object or on a parent. Looked up again
  // only after the hierarchy or the components changed.
  Rigidbody* attachedRigidbody() const;
  struct Bounds {
    Vec3 min, max;
  };
  // The box it covers in the world; kept until its fields, the collider or a parent move.
  Bounds worldBounds() const;
  // The length first: a box, the common shape, is told without comparing the text.
  bool isSphere() const { return shape_.size() == 6 && shape_ == "sphere"; }

 private:
  void changed();
  bool isTrigger_ = false;
  std::string shape_ = "box";  // one of kShapes
  Vec3 center_{};
  Vec3 size_{1, 1, 1};
  float radius_ = 0.5f;
  std::uint64_t fieldStamp_ = 0;

  Bounds computeBounds() const;
  mutable Bounds bounds_{};
  mutable std::uint64_t boundsStamp_ = 0;
  mutable std::uint64_t boundsFieldStamp_ = ~std::uint64_t{0};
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
  // What makes a still collider be looked at again (and, for a moving one, whether it is
  // live); one that hears none of these costs nothing per step. The transform of its object,
  // or of one of its parents, changed:
  void moved(GameObject& object);
  // Its object's active-in-hierarchy state changed:
  void liveChanged(GameObject& object);
  // Its fields or its enabled flag changed:
  void changed(const Collider& c);
  std::size_t contactCount() const { return contacts_.size(); }
  enum class Phase : std::uint8_t { Enter, Stay, Exit };  // of a contact, as it is told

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
  void classifyIfStale();
  // The still colliders by square of the ground, refiled one by one when they move, change
  // or are switched on or off: a moving collider meets only those in the squares it covers.
  void refreshStill();                // those that heard of a change since the last look
  void refile(std::uint32_t s);       // one of them, as it is now
  void recheck(const Collider& c);    // queues a still one for the next look
  template <class Fn>
  void forStillNear(const Collider::Bounds& b, Fn&& fn);

  const World& world_;
  std::vector<Collider*> colliders_;
  std::vector<Contact> contacts_;
  bool classified_ = false;
  std::uint64_t classifiedVersion_ = 0;
  std::vector<std::uint32_t> movingIndex_, stillIndex_;  // into colliders_, in order
  std::vector<Live> moving_;                             // this step's live moving colliders
  // The live ones among the moving colliders, looked at again only after one of them was
  // switched on or off (its object's active state, its enabled flag).
  std::vector<std::uint32_t> liveMovers_;
  bool liveMoversStale_ = true;
  // Still colliders, by position in stillIndex_: each one's box as last filed, whether it was
  // live then, whether it waits for a look, and the squares it is filed under (or among the
  // wide ones).
  struct Still {
    Collider::Bounds bounds{};
    bool live = false;
    bool queued = false;
    bool wide = false;
    std::int64_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;
  };
  void index(std::uint32_t s);
  void unindex(std::uint32_t s);
  std::vector<Still> still_;
  std::vector<std::uint32_t> queue_;  // positions in still_ waiting for a look, each once
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;  // square -> positions in still_
  std::vector<std::uint32_t> wide_;  // still colliders too big for the squares: always looked at
  std::vector<Live> near_;            // one mover's meetings, kept to save allocations
  struct Notice {
    Collider* a;
    Collider* b;
    Phase phase;
  };
  std::vector<Notice> events_;  // one step's, delivered at its end; kept to save allocations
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
