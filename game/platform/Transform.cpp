#include "game/platform/Transform.h"

#include <algorithm>
#include <bit>
#include <cstdint>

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
  identity_ = position_.x == 0 && position_.y == 0 && position_.z == 0 && rotation_.x == 0 && rotation_.y == 0 &&
              rotation_.z == 0 && rotation_.w == 1 && lossyScale_.x == 1 && lossyScale_.y == 1 && lossyScale_.z == 1;
  stale_ = false;
}

Vec3 Transform::position() const {
  refresh();
  return position_;
}

namespace {

// Under a parent whose world transform is the identity, the way back from a world position
// to a local one gives the position itself, to the bit, for every number but -0 and those
// that are not finite (which pick up the signs of the zeros on the way): those few take it.
bool passesIdentityUnchanged(Vec3 v) {
  auto plain = [](float f) {
    const auto bits = std::bit_cast<std::uint32_t>(f);
    return (bits & 0x7f800000u) != 0x7f800000u && bits != 0x80000000u;
  };
  return plain(v.x) && plain(v.y) && plain(v.z);
}

}  // namespace

void Transform::setPosition(Vec3 world) {
  const Transform* p = parent();
  // Most objects that move hang under a group that stays where the world starts: for them
  // the world position is the local one, without the inverse turn.
  if (p && !(p->isIdentityInWorld() && passesIdentityUnchanged(world)))
    localPosition_ = p->inverseTransformPoint(world);
  else
    localPosition_ = world;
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
