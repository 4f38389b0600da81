#include "game/platform/Transform.h"

#include <algorithm>

#include "game/platform/GameObject.h"
#include "game/platform/World.h"

namespace vg {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

void Transform::markStale() {
  if (stale_) return;
  stale_ = true;
  if (watched_) owner_->world().transformMoved(*owner_);
  for (GameObject* child : owner_->children()) child->transform().markStale();
}

// Each value as the chain of parents gives it, from the parent's kept values.
void Transform::recompute() const {
  const Transform* p = parent();
  if (p) {
    p->refresh();
    const Vec3 s = p->lossyScale_;
    position_ = p->position_ + p->rotation_ * (localPosition_ * s);
    rotation_ = (p->rotation_ * localRotation_).normalized();
    lossyScale_ = s * localScale_;
    chainStamp_ = std::max(stamp_, p->chainStamp_);
  } else {
    position_ = localPosition_;
    rotation_ = localRotation_;
    lossyScale_ = localScale_;
    chainStamp_ = stamp_;
  }
  stale_ = false;
}

Vec3 Transform::position() const {
  refresh();
  return position_;
}

void Transform::setPosition(Vec3 world) {
  const Transform* p = parent();
  localPosition_ = p ? p->inverseTransformPoint(world) : world;
  touch();
}

Quat Transform::rotation() const {
  refresh();
  return rotation_;
}

void Transform::setRotation(Quat world) {
  const Transform* p = parent();
  localRotation_ = (p ? p->rotation().inverse() * world : world).normalized();
  touch();
}

Vec3 Transform::lossyScale() const {
  refresh();
  return lossyScale_;
}

Vec3 Transform::transformPoint(Vec3 local) const { return position() + rotation() * (local * lossyScale()); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  const Vec3 s = lossyScale();
  const Vec3 r = rotation().inverse() * (world - position());
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {div(r.x, s.x), div(r.y, s.y), div(r.z, s.z)};
}

}  // namespace vg
