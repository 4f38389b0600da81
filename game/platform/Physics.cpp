#include "game/platform/Physics.h"

#include <algorithm>
#include <cmath>

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/World.h"

namespace vg {

void Collider::fields(FieldVisitor& v) {
  v.field("isTrigger", isTrigger);
  v.field("shape", shape, kShapes);
  VG_FIELDS(v, center, size, radius);
}

Rigidbody* Collider::attachedRigidbody() const {
  const std::uint64_t version = world().structureVersion();
  if (version != bodyVersion_) {
    body_ = gameObject().getComponentInParent<Rigidbody>();
    bodyVersion_ = version;
  }
  return body_;
}

Collider::Bounds Collider::worldBounds() const {
  // Fields set by code count as a change too: they are compared with what the box was made of.
  const std::uint64_t stamp = gameObject().transform().chainStamp();
  if (stamp != boundsStamp_ || !(center == boundsCenter_) || !(size == boundsSize_) || radius != boundsRadius_ ||
      isSphere() != boundsSphere_) {
    bounds_ = computeBounds();
    boundsStamp_ = stamp;
    boundsCenter_ = center;
    boundsSize_ = size;
    boundsRadius_ = radius;
    boundsSphere_ = isSphere();
  }
  return bounds_;
}

Collider::Bounds Collider::computeBounds() const {
  const Transform& t = gameObject().transform();
  const Vec3 c = t.transformPoint(center);
  const Vec3 s = t.lossyScale();
  if (isSphere()) {
    const float r = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return {c - Vec3{r, r, r}, c + Vec3{r, r, r}};
  }
  const Vec3 h{std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f, std::fabs(size.z * s.z) * 0.5f};
  // The box's extent along each world axis, whatever its rotation.
  const Quat q = t.rotation();
  const Vec3 ax = q * Vec3{1, 0, 0}, ay = q * Vec3{0, 1, 0}, az = q * Vec3{0, 0, 1};
  const Vec3 e{std::fabs(ax.x) * h.x + std::fabs(ay.x) * h.y + std::fabs(az.x) * h.z,
               std::fabs(ax.y) * h.x + std::fabs(ay.y) * h.y + std::fabs(az.y) * h.z,
               std::fabs(ax.z) * h.x + std::fabs(ay.z) * h.y + std::fabs(az.z) * h.z};
  return {c - e, c + e};
}

namespace {
bool boxesOverlap(const Collider::Bounds& a, const Collider::Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
         a.min.z <= b.max.z && b.min.z <= a.max.z;
}
Vec3 centre(const Collider::Bounds& b) { return (b.min + b.max) * 0.5f; }
float halfWidth(const Collider::Bounds& b) { return (b.max.x - b.min.x) * 0.5f; }
bool sphereBox(const Collider::Bounds& sphere, const Collider::Bounds& box) {
  const Vec3 c = centre(sphere);
  const float r = halfWidth(sphere);
  const Vec3 nearest{clamp(c.x, box.min.x, box.max.x), clamp(c.y, box.min.y, box.max.y),
                     clamp(c.z, box.min.z, box.max.z)};
  return (c - nearest).dot(c - nearest) <= r * r;
}
bool live(const Collider& c) { return c.isActiveAndEnabled(); }
}  // namespace

namespace {
bool overlap(const Collider& a, const Collider::Bounds& ba, const Collider& b, const Collider::Bounds& bb) {
  if (!boxesOverlap(ba, bb)) return false;  // the boxes around spheres too: a quick no
  if (a.isSphere() && b.isSphere()) {
    const float r = halfWidth(ba) + halfWidth(bb);
    const Vec3 d = centre(ba) - centre(bb);
    return d.dot(d) <= r * r;
  }
  if (a.isSphere()) return sphereBox(ba, bb);
  if (b.isSphere()) return sphereBox(bb, ba);
  return true;
}
}  // namespace

bool collidersOverlap(const Collider& a, const Collider& b) { return overlap(a, a.worldBounds(), b, b.worldBounds()); }

namespace {
enum class Phase { Enter, Stay, Exit };

void deliverTo(GameObject& object, Collider& other, Phase phase) {
  // Copy: a handler may add components to the object.
  const std::size_t n = object.components().size();
  for (std::size_t i = 0; i < n; ++i) {
    Component& c = *object.components()[i];
    if (!(c.classInfo().hooks & kHookTrigger)) continue;
    switch (phase) {
      case Phase::Enter: c.onTriggerEnter(other); break;
      case Phase::Stay: c.onTriggerStay(other); break;
      case Phase::Exit: c.onTriggerExit(other); break;
    }
  }
}

// Both sides hear of the contact: the collider's own object and, if it moves with a rigid
// body on a parent, that body's object too.
void deliver(Collider& self, Collider& other, Phase phase) {
  GameObject& own = self.gameObject();
  deliverTo(own, other, phase);
  if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &own && !own.destroyed())
    deliverTo(body->gameObject(), other, phase);
}

void deliverPair(Collider& a, Collider& b, Phase phase) {
  deliver(a, b, phase);
  deliver(b, a, phase);
}
}  // namespace

void TriggerSystem::step() {
  for (Contact& c : contacts_) c.seen = false;

  live_.clear();
  moving_.clear();
  for (Collider* c : colliders_) {
    if (!live(*c)) continue;
    const bool moves = c->attachedRigidbody() != nullptr;
    if (moves) moving_.push_back(live_.size());
    live_.push_back({c, c->worldBounds(), moves});
  }

  struct Notice {
    Collider* a;
    Collider* b;
    Phase phase;
  };
  std::vector<Notice> events;
  // Two still things never touch: every pair has a moving side. A pair of two moving
  // colliders is met from the one that comes first.
  for (std::size_t m : moving_) {
    for (std::size_t j = 0; j < live_.size(); ++j) {
      if (j == m || (live_[j].moving && j < m)) continue;
      const std::size_t i = std::min(m, j), k = std::max(m, j);  // contacts keep the scene's order
      Collider* a = live_[i].collider;
      Collider* b = live_[k].collider;
      if (!(a->isTrigger || b->isTrigger)) continue;
      if (&a->gameObject() == &b->gameObject()) continue;
      if (!overlap(*a, live_[i].bounds, *b, live_[k].bounds)) continue;
      auto it = std::find_if(contacts_.begin(), contacts_.end(),
                             [&](const Contact& c) { return c.a == a && c.b == b; });
      if (it == contacts_.end()) {
        contacts_.push_back({a, b, a->gameObject().lifeline(), b->gameObject().lifeline(), true});
        events.push_back({a, b, Phase::Enter});
      } else {
        it->seen = true;
        events.push_back({a, b, Phase::Stay});
      }
    }
  }
  // Contacts that ended by moving apart are told; a collider that was switched off or
  // destroyed leaves without a word, as the engine the game was made for does.
  for (const Contact& c : contacts_) {
    if (c.seen || !c.lifeA->alive || !c.lifeB->alive) continue;
    if (live(*c.a) && live(*c.b)) events.push_back({c.a, c.b, Phase::Exit});
  }
  std::erase_if(contacts_, [](const Contact& c) { return !c.seen; });

  for (const Notice& e : events) {
    if (!e.a->gameObject().lifeline()->alive || !e.b->gameObject().lifeline()->alive) continue;
    deliverPair(*e.a, *e.b, e.phase);
  }
}

bool TriggerSystem::bodyBlocked(const Rigidbody& body) const {
  for (const Collider* mover : colliders_) {
    if (mover->isTrigger || !live(*mover) || mover->attachedRigidbody() != &body) continue;
    const Collider::Bounds mb = mover->worldBounds();
    for (const Collider* still : colliders_) {
      if (still->isTrigger || !live(*still) || still->attachedRigidbody()) continue;
      if (overlap(*mover, mb, *still, still->worldBounds())) return true;
    }
  }
  return false;
}

void TriggerSystem::forgetDestroyed() {
  std::erase_if(colliders_, [](Collider* c) { return c->gameObject().destroyed(); });
  std::erase_if(contacts_, [](const Contact& c) { return !c.lifeA->alive || !c.lifeB->alive; });
}

}  // namespace vg
