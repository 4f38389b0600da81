#include "game/platform/Physics.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/platform/GameObject.h"
#include "game/platform/Log.h"
#include "game/platform/World.h"

namespace vg {

Collider::Collider(const Collider& other)
    : Component(other),
      isTrigger_(other.isTrigger_),
      shape_(other.shape_),
      center_(other.center_),
      size_(other.size_),
      radius_(other.radius_) {}

void Collider::changed() {
  ++fieldStamp_;
  if (stillSlot_ >= 0) world().triggers().changed(*this);
}

void Collider::setTrigger(bool on) {
  isTrigger_ = on;
  changed();
}
void Collider::setShape(std::string_view shape) {
  if (!isChoice(kShapes, shape))
    throw std::invalid_argument("a collider's shape is " + choiceList(kShapes) + ", not \"" + std::string(shape) + "\"");
  shape_ = shape;
  changed();
}
void Collider::setCenter(Vec3 c) {
  center_ = c;
  changed();
}
void Collider::setSize(Vec3 s) {
  size_ = s;
  changed();
}
void Collider::setRadius(float r) {
  radius_ = r;
  changed();
}

void Collider::fields(FieldVisitor& v) {
  // Counted before the visitor writes: whoever reads the box next sees the change.
  changed();
  v.field("isTrigger", isTrigger_);
  v.field("shape", shape_, kShapes);
  v.field("center", center_);
  v.field("size", size_);
  v.field("radius", radius_);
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
  const std::uint64_t stamp = gameObject().transform().chainStamp();
  if (stamp != boundsStamp_ || fieldStamp_ != boundsFieldStamp_) {
    bounds_ = computeBounds();
    boundsStamp_ = stamp;
    boundsFieldStamp_ = fieldStamp_;
  }
  return bounds_;
}

Collider::Bounds Collider::computeBounds() const {
  const Transform& t = gameObject().transform();
  const Vec3 c = t.transformPoint(center_);
  const Vec3 s = t.lossyScale();
  if (isSphere()) {
    const float r = radius_ * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return {c - Vec3{r, r, r}, c + Vec3{r, r, r}};
  }
  const Vec3 h{std::fabs(size_.x * s.x) * 0.5f, std::fabs(size_.y * s.y) * 0.5f, std::fabs(size_.z * s.z) * 0.5f};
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
using Phase = TriggerSystem::Phase;

void deliverTo(GameObject& object, Collider& other, Phase phase) {
  // Those there now: a handler may add components to the object, which hear the next one.
  const std::vector<Component*>& listeners = object.triggerListeners();
  const std::size_t n = listeners.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component& c = *listeners[i];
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

namespace {
constexpr float kCell = 16;        // metres: about a car, a prompt, a fuel pump
constexpr std::int64_t kMaxCells = 64;  // a still collider over more squares is looked at always

bool sameBounds(const Collider::Bounds& a, const Collider::Bounds& b) { return a.min == b.min && a.max == b.max; }

// The squares a box covers, or false when it is too big (or too far out) for them.
bool cellRange(const Collider::Bounds& b, std::int64_t& x0, std::int64_t& z0, std::int64_t& x1, std::int64_t& z1) {
  for (float v : {b.min.x, b.min.z, b.max.x, b.max.z})
    if (!(std::fabs(v) < 1e9f)) return false;
  x0 = static_cast<std::int64_t>(std::floor(b.min.x / kCell));
  z0 = static_cast<std::int64_t>(std::floor(b.min.z / kCell));
  x1 = static_cast<std::int64_t>(std::floor(b.max.x / kCell));
  z1 = static_cast<std::int64_t>(std::floor(b.max.z / kCell));
  return x1 >= x0 && z1 >= z0 && (x1 - x0 + 1) * (z1 - z0 + 1) <= kMaxCells;
}

std::uint64_t cellKey(std::int64_t x, std::int64_t z) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
}
}  // namespace

void TriggerSystem::classify() {
  movingIndex_.clear();
  stillIndex_.clear();
  for (std::uint32_t i = 0; i < colliders_.size(); ++i) {
    Collider& c = *colliders_[i];
    const bool moves = c.attachedRigidbody() != nullptr;
    c.stillSlot_ = moves ? -1 : static_cast<std::int32_t>(stillIndex_.size());
    // A still one's transform says when it moves; its box is worked out on the first look.
    if (!moves) c.gameObject().transform().setWatched(true);
    (moves ? movingIndex_ : stillIndex_).push_back(i);
  }
  still_.assign(stillIndex_.size(), Still{});
  queue_.clear();
  for (std::uint32_t s = 0; s < stillIndex_.size(); ++s) {
    still_[s].queued = true;
    queue_.push_back(s);
  }
  seenAt_.assign(stillIndex_.size(), 0);
  liveMoversStale_ = true;
  cells_.clear();
  wide_.clear();
  classified_ = true;
  classifiedVersion_ = world_.structureVersion();
  ++classifyCount_;
}

void TriggerSystem::classifyIfStale() {
  if (!classified_ || world_.structureVersion() != classifiedVersion_) classify();
}

void TriggerSystem::refreshStill() {
  classifyIfStale();
  // Only those that heard of a change: a still collider left alone costs nothing here.
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    const std::uint32_t s = queue_[i];
    still_[s].queued = false;
    refile(s);
  }
  queue_.clear();
}

void TriggerSystem::refile(std::uint32_t s) {
  const Collider& c = *colliders_[stillIndex_[s]];
  Still& st = still_[s];
  if (!(c.enabled() && c.gameObject().activeInHierarchy())) {
    if (st.live) unindex(s);
    st.live = false;
    return;
  }
  const Collider::Bounds b = c.worldBounds();
  if (st.live && sameBounds(b, st.bounds)) return;
  if (st.live) unindex(s);
  st.bounds = b;
  st.live = true;
  index(s);
}

void TriggerSystem::recheck(const Collider& c) {
  if (!classified_) return;  // all are looked at once sorted again
  const auto slot = c.stillSlot_;
  if (slot < 0) {  // a moving one: which of them are live is looked at again
    liveMoversStale_ = true;
    return;
  }
  if (std::size_t(slot) >= still_.size()) return;
  Still& st = still_[static_cast<std::size_t>(slot)];
  if (st.queued) return;
  st.queued = true;
  queue_.push_back(static_cast<std::uint32_t>(slot));
}

void TriggerSystem::moved(GameObject& object) { liveChanged(object); }

void TriggerSystem::liveChanged(GameObject& object) {
  if (!classified_) return;
  for (const auto& c : object.components())
    if (&c->classInfo() == &ClassInfo::of<Collider>()) recheck(static_cast<const Collider&>(*c));
}

void TriggerSystem::changed(const Collider& c) { recheck(c); }

void TriggerSystem::index(std::uint32_t s) {
  Still& st = still_[s];
  st.wide = !cellRange(st.bounds, st.x0, st.z0, st.x1, st.z1);
  if (st.wide) {
    wide_.push_back(s);
    return;
  }
  for (std::int64_t z = st.z0; z <= st.z1; ++z)
    for (std::int64_t x = st.x0; x <= st.x1; ++x) cells_[cellKey(x, z)].push_back(s);
}

void TriggerSystem::unindex(std::uint32_t s) {
  const Still& st = still_[s];
  auto drop = [s](std::vector<std::uint32_t>& list) {
    // The order inside a square does not matter: what a mover meets is sorted afterwards.
    if (auto it = std::find(list.begin(), list.end(), s); it != list.end()) {
      *it = list.back();
      list.pop_back();
    }
  };
  if (st.wide) {
    drop(wide_);
    return;
  }
  for (std::int64_t z = st.z0; z <= st.z1; ++z)
    for (std::int64_t x = st.x0; x <= st.x1; ++x)
      if (auto it = cells_.find(cellKey(x, z)); it != cells_.end()) {
        drop(it->second);
        if (it->second.empty()) cells_.erase(it);
      }
}

template <class Fn>
void TriggerSystem::forStillNear(const Collider::Bounds& b, Fn&& fn) {
  // Each still collider once, however many of the squares it shares.
  if (++visit_ == 0) {
    std::fill(seenAt_.begin(), seenAt_.end(), 0);
    visit_ = 1;
  }
  auto once = [&](std::uint32_t s) {
    if (seenAt_[s] == visit_) return;
    seenAt_[s] = visit_;
    fn(s);
  };
  for (std::uint32_t s : wide_) once(s);
  std::int64_t x0, z0, x1, z1;
  if (!cellRange(b, x0, z0, x1, z1)) {  // a huge mover: every still one
    for (std::uint32_t s = 0; s < still_.size(); ++s)
      if (still_[s].live) once(s);
    return;
  }
  for (std::int64_t z = z0; z <= z1; ++z)
    for (std::int64_t x = x0; x <= x1; ++x)
      if (auto it = cells_.find(cellKey(x, z)); it != cells_.end())
        for (std::uint32_t s : it->second) once(s);
}

void TriggerSystem::step() {
  for (Contact& c : contacts_) c.seen = false;

  refreshStill();
  moving_.clear();
  if (liveMoversStale_) {
    liveMovers_.clear();
    for (std::uint32_t i : movingIndex_)
      if (live(*colliders_[i])) liveMovers_.push_back(i);
    liveMoversStale_ = false;
  }
  for (std::uint32_t i : liveMovers_) {
    Collider* c = colliders_[i];
    moving_.push_back({c, c->worldBounds(), i});
  }

  std::vector<Notice>& events = events_;
  events.clear();
  // Two still things never touch: every pair has a moving side. A pair of two moving
  // colliders is met from the one that comes first. Each mover meets the others in the
  // scene's order, as contacts keep it.
  std::vector<Live>& near = near_;
  for (std::size_t mi = 0; mi < moving_.size(); ++mi) {
    const Live& m = moving_[mi];
    near.clear();
    // Only those that may meet it go on to be sorted: a trigger on one side, another object,
    // boxes that touch. The full test follows in the scene's order.
    const bool movingTrigger = m.collider->isTrigger();
    const GameObject* own = &m.collider->gameObject();
    auto mayMeet = [&](const Live& other) {
      return (movingTrigger || other.collider->isTrigger()) && boxesOverlap(m.bounds, other.bounds) &&
             &other.collider->gameObject() != own;
    };
    forStillNear(m.bounds, [&](std::uint32_t s) {
      const Live other{colliders_[stillIndex_[s]], still_[s].bounds, stillIndex_[s]};
      if (mayMeet(other)) near.push_back(other);
    });
    for (std::size_t mj = mi + 1; mj < moving_.size(); ++mj)
      if (mayMeet(moving_[mj])) near.push_back(moving_[mj]);
    std::sort(near.begin(), near.end(), [](const Live& x, const Live& y) { return x.index < y.index; });
    for (const Live& other : near) {
      const bool first = m.index < other.index;
      const Live& lo = first ? m : other;
      const Live& hi = first ? other : m;
      Collider* a = lo.collider;
      Collider* b = hi.collider;
      if (!(a->isTrigger() || b->isTrigger())) continue;
      if (&a->gameObject() == &b->gameObject()) continue;
      if (!overlap(*a, lo.bounds, *b, hi.bounds)) continue;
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
    if (e.a->gameObject().beingRemoved() || e.b->gameObject().beingRemoved()) continue;
    deliverPair(*e.a, *e.b, e.phase);
  }
}

bool TriggerSystem::bodyBlocked(const Rigidbody& body) {
  // Called between steps, when still things may have moved: those that did are filed again
  // first, so they are met where they are now, and only those near the body are looked at.
  refreshStill();
  // A collider's body changes only with the structure, which sorts them again.
  if (moversOf_ != &body || moversCount_ != classifyCount_) {
    bodyMovers_.clear();
    for (std::uint32_t i : movingIndex_)
      if (colliders_[i]->attachedRigidbody() == &body) bodyMovers_.push_back(i);
    moversOf_ = &body;
    moversCount_ = classifyCount_;
  }
  for (std::uint32_t i : bodyMovers_) {
    const Collider* mover = colliders_[i];
    if (mover->isTrigger() || !live(*mover)) continue;
    const Collider::Bounds mb = mover->worldBounds();
    bool blocked = false;
    forStillNear(mb, [&](std::uint32_t s) {
      const Collider& still = *colliders_[stillIndex_[s]];
      // Trigger volumes, most still colliders, are passed over.
      if (!blocked && !still.isTrigger() && overlap(*mover, mb, still, still_[s].bounds)) blocked = true;
    });
    if (blocked) return true;
  }
  return false;
}

void TriggerSystem::forgetDestroyed() {
  std::erase_if(colliders_, [](Collider* c) { return c->gameObject().destroyed(); });
  std::erase_if(contacts_, [](const Contact& c) { return !c.lifeA->alive || !c.lifeB->alive; });
  classified_ = false;
}

}  // namespace vg
