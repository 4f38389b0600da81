#include "game/platform/Transform.h"

#include <algorithm>

#include "game/platform/GameObject.h"

namespace vg {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
  const Transform* p = parent();
  localPosition_ = p ? p->inverseTransformPoint(world) : world;
  touch();
}

Quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? (p->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::setRotation(Quat world) {
  const Transform* p = parent();
  localRotation_ = (p ? p->rotation().inverse() * world : world).normalized();
  touch();
}

std::uint64_t Transform::chainStamp() const {
  std::uint64_t newest = stamp_;
  for (const Transform* p = parent(); p; p = p->parent()) newest = std::max(newest, p->stamp_);
  return newest;
}

Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::transformPoint(Vec3 local) const { return position() + rotation() * (local * lossyScale()); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  const Vec3 s = lossyScale();
  const Vec3 r = rotation().inverse() * (world - position());
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {div(r.x, s.x), div(r.y, s.y), div(r.z, s.z)};
}

}  // namespace vg
