#pragma once
// Position, rotation and scale of an object, local to its parent; world values are derived
// through the chain of parents and kept until this transform or a parent changes (a change
// marks the transforms under it stale, stopping at those already stale: a fresh transform
// always has fresh parents).
#include <cstdint>

#include "game/platform/Math.h"

namespace vg {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touch();
  }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q) {
    localRotation_ = q.normalized();
    touch();
  }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    touch();
  }
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }

  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const;
  void setRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
  Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
  Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  // At the world's origin, unturned and unscaled (through its parents): what it holds sits
  // in the world as it sits in it.
  bool isIdentityInWorld() const {
    refresh();
    return identity_;
  }

  // When this transform or any of its parents last changed (or was re-parented), on one clock
  // for the whole program: what is derived from world values can be kept until it moves on.
  std::uint64_t chainStamp() const {
    refresh();
    return chainStamp_;
  }
  // A watched transform tells its world (World::transformMoved) when it or a parent changes,
  // once until its world values are read again.
  void setWatched(bool on) { watched_ = on; }
  // The local values of another transform as they are, for a copy that must be the original
  // to the bit (the setters would normalise the rotation again).
  void copyLocal(const Transform& from) {
    localPosition_ = from.localPosition_;
    localRotation_ = from.localRotation_;
    localScale_ = from.localScale_;
    touch();
  }
  // Marks a change that the setters do not see (a new parent).
  void touch() {
    stamp_ = ++clock_;
    markStale();
  }

 private:
  void markStale();
  void refresh() const {
    if (stale_) recompute();
  }
  void recompute() const;

  GameObject* owner_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  std::uint64_t stamp_ = ++clock_;
  // The world values as last worked out, and the newest stamp of the chain.
  mutable Vec3 position_{};
  mutable Quat rotation_{};
  mutable Vec3 lossyScale_{1, 1, 1};
  mutable std::uint64_t chainStamp_ = 0;
  mutable bool identity_ = true;  // of the kept world values
  mutable bool stale_ = true;
  bool watched_ = false;
  static inline std::uint64_t clock_ = 0;
};

}  // namespace vg
