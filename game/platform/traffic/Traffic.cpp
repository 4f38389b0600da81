#include "game/platform/traffic/Traffic.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "game/platform/GameObject.h"
#include "game/platform/Time.h"
#include "game/platform/Transform.h"
#include "game/platform/World.h"
#include "game/platform/nav/WaypointGraph.h"

namespace vg {
namespace {

constexpr float kKmhPerMs = 3.6f;
constexpr float kAcceleration = 3;  // m/s²
constexpr float kBraking = 8;       // m/s²
constexpr float kCreep = 1.5f;      // m/s: the slowest a car drives up to what holds it up

Vec3 rightOf(Vec3 forward) { return {forward.z, 0, -forward.x}; }

constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

// Whether a blocker standing `at` is in the lane ahead of a car at `position` heading
// `direction`, nearer than `free`: then that is how far ahead it stands.
template <class Blocker>
inline void see(float& free, const GameObject& self, Vec3 position, Vec3 direction, const Blocker& b, Vec3 at, float laneHalfWidth) {
  if (b.object == &self) return;
  // Another car holds up only those that follow it, so two cars at a crossing never wait
  // for each other.
  if (!b.anyDirection && b.forward.dot(direction) < 0.7f) return;
  const Vec3 offset = at - position;
  const float ahead = offset.x * direction.x + offset.z * direction.z;
  if (ahead <= 0 || ahead >= free) return;
  const float side = offset.x * direction.z - offset.z * direction.x;
  if (side > -laneHalfWidth && side < laneHalfWidth) free = ahead;
}

}  // namespace

void TrafficManager::fields(FieldVisitor& v) {
  v.field("cameraTarget", cameraTarget, Optional);
  v.field("roadNetwork", roadNetwork, Optional);
  VG_FIELDS(v, radius, carCount, cruiseSpeed, laneOffset, laneHalfWidth, keepClear, brakeDistance, seed);
  v.field("carMaterial", carMaterial, Optional);
  v.field("keepClearOf", keepClearOf);
}

const WaypointGraph* TrafficManager::graph() const {
  const GameObject* holder = roadNetwork.get();
  if (!holder) return nullptr;
  // Its components change only with the world's structure: looked for again only then.
  if (holder != networkHolder_ || world().structureVersion() != networkVersion_) {
    network_ = nullptr;
    for (const auto& c : holder->components())
      if (const auto* n = dynamic_cast<const RoadNetwork*>(c.get())) {
        network_ = n;
        break;
      }
    networkHolder_ = holder;
    networkVersion_ = world().structureVersion();
  }
  return network_ ? network_->roadGraph() : nullptr;
}

void TrafficManager::update() {
  const WaypointGraph* g = graph();
  if (!g || g->empty()) return;  // the network is built at its holder's start
  structure_ = world().structureVersion();
  if (cars_.empty()) spawnCars();

  gatherBlockers();
  findFreeDistances();
  const GameObject* target = cameraTarget.get();
  const Vec3 targetAt = target ? target->transform().position() : Vec3{};
  const float dt = time().deltaTime;
  // Bringing a car back searches the network, so at most one a frame.
  bool placedOne = false;
  for (std::size_t k = 0; k < cars_.size(); ++k) {
    TrafficCar* car = cars_[k].get();
    if (!car) continue;
    GameObject& body = car->gameObject();
    const bool offNetwork = car->from < 0 || car->to < 0 || static_cast<std::size_t>(car->from) >= g->size() ||
                            static_cast<std::size_t>(car->to) >= g->size();
    const bool tooFar = target && body.activeSelf() && Vec3::distance(car->position, targetAt) > radius;
    bool placedNow = false;
    if (offNetwork || tooFar || !body.activeSelf()) {
      if (placedOne) continue;
      placedOne = true;
      // Back out of sight, in the outer half of the area around the target, or where the
      // network has room, at least not right in front of it.
      const bool placed = placeNearTarget(*car, *g, radius * 0.5f) || placeNearTarget(*car, *g, brakeDistance);
      body.setActive(placed);
      if (!placed) continue;
      placedNow = true;
    }
    // What is ahead as the blockers stood before any car moved this frame: found already for
    // a car still where it stood then, looked for now for the one just put back.
    const std::int32_t blocker = placedNow ? -1 : blockerOfCar_[k];
    float free = blocker >= 0 ? freeAhead_[static_cast<std::size_t>(blocker)] : kNone;
    if (std::isnan(free)) free = freeDistanceAhead(*car, car->position, car->heading);
    drive(*car, *g, dt, free);
  }
}

void TrafficManager::spawnCars() {
  const WaypointGraph& g = *graph();
  random_.reseed(static_cast<std::uint32_t>(seed));
  for (int i = 0; i < carCount; ++i) {
    GameObject& body = world().createObject("Carro" + std::to_string(i), &gameObject());
    TrafficCar& car = body.addComponent<TrafficCar>();
    Renderer& look = body.addComponent<Renderer>();
    look.mesh = "car";
    look.material = carMaterial;
    cars_.emplace_back(&car);
    // Anywhere around the target, but not right on it.
    body.setActive(placeNearTarget(car, g, brakeDistance));
  }
}

bool TrafficManager::placeNearTarget(TrafficCar& car, const WaypointGraph& g, float minDistance) {
  const GameObject* target = cameraTarget.get();
  const Vec3 targetAt = target ? target->transform().position() : Vec3{};
  candidates_.clear();
  for (std::size_t i = 0; i < g.size(); ++i) {
    if (g.next(i).empty()) continue;
    const Vec3 p = g.positions[i];
    if (avoidCleared_ && Vec3::distance(p, lastCleared) <= lastClearedRadius) continue;
    if (target) {
      const float d = Vec3::distance(p, targetAt);
      if (d < minDistance || d > radius * 0.9f) continue;
    }
    candidates_.push_back(static_cast<std::uint32_t>(i));
  }
  if (candidates_.empty()) return false;
  const std::uint32_t from = candidates_[static_cast<std::size_t>(random_.range(0, static_cast<int>(candidates_.size())))];
  const auto next = g.next(from);
  car.from = static_cast<int>(from);
  car.to = static_cast<int>(next[static_cast<std::size_t>(random_.range(0, static_cast<int>(next.size())))]);
  car.travelled = 0;
  car.speed = cruiseSpeed / kKmhPerMs;
  pose(car, g);
  return true;
}

void TrafficManager::gatherBlockers() {
  blockers_.clear();
  blockerAt_.clear();
  freeAhead_.clear();
  // The player may also be listed among the vehicles to keep clear of: one blocker is enough.
  auto add = [&](const GameObject* o) {
    if (!o || !o->activeInHierarchy()) return;
    for (const Blocker& b : blockers_)
      if (b.object == o) return;
    blockers_.push_back({o, o->transform().forward(), true});
    blockerAt_.push_back(o->transform().position());
    freeAhead_.push_back(kNone);
  };
  // Looked for again when the structure changes, or on a copy of the manager.
  if (playerSourceHolder_ != &gameObject() || playerSourceVersion_ != world().structureVersion()) {
    playerSource_ = gameObject().getComponent<TrafficComponent>();
    playerSourceHolder_ = &gameObject();
    playerSourceVersion_ = world().structureVersion();
  }
  add(playerSource_ ? playerSource_->player.get() : cameraTarget.get());
  for (const ObjectRef& o : keepClearOf) add(o.get());
  // Cars heading almost straight up or down (whose lane reaches far over the ground) and
  // cars not on the map at all look at every blocker when they drive; the others are found
  // their free distance all at once.
  const float lookAhead = brakeDistance + keepClear;
  flattest_ = 1;
  std::size_t n = blockers_.size();
  blockerOfCar_.resize(cars_.size());
  blockers_.resize(n + cars_.size());
  blockerAt_.resize(n + cars_.size());
  freeAhead_.resize(n + cars_.size());
  for (std::size_t k = 0; k < cars_.size(); ++k) {
    const TrafficCar* car = cars_[k].get();
    blockerOfCar_[k] = -1;
    if (!car || !car->gameObject().activeSelf()) continue;
    blockerOfCar_[k] = static_cast<std::int32_t>(n);
    const Vec3 d = car->heading, p = car->position;
    blockers_[n] = {&car->gameObject(), d, false};
    blockerAt_[n] = p;
    const float flat = d.x * d.x + d.z * d.z;  // the square of how much of it lies along the ground
    const bool looks = flat >= 0.25f && std::isfinite(flat) && std::isfinite(p.x) && std::isfinite(p.z);
    freeAhead_[n] = looks ? lookAhead : kNone;
    if (looks) flattest_ = std::min(flattest_, flat);
    ++n;
  }
  blockers_.resize(n);
  blockerAt_.resize(n);
  freeAhead_.resize(n);
}

float TrafficManager::freeDistanceAhead(const TrafficCar& car, Vec3 position, Vec3 direction) const {
  float free = brakeDistance + keepClear;
  for (std::size_t b = 0; b < blockers_.size(); ++b) see(free, car.gameObject(), position, direction, blockers_[b], blockerAt_[b], laneHalfWidth);
  return free;
}

void TrafficManager::findFreeDistances() {
  // A blocker counts when it is less than the look-ahead in front and less than the lane's
  // half width to the side, so nearer than their sum to the car along each axis of the
  // ground; over `flat` of that for a car on a slope, `flat` being how much of its heading
  // lies along the ground. A little more, for the rounding of the numbers on the way.
  const float reach = (std::max(brakeDistance + keepClear, 1.0f) + std::max(laneHalfWidth, 0.0f)) * 1.01f / std::sqrt(flattest_);
  if (!std::isfinite(reach)) {
    std::fill(freeAhead_.begin(), freeAhead_.end(), kNone);
    return;
  }
  // The nearest blocker in the lane wins whatever order they are met in, so the pairs give
  // the same answer as each car looking at every blocker. A blocker not on the map at all
  // is never in anyone's lane.
  sweep_.update(blockerAt_, reach);
  const float halfWidth = laneHalfWidth;
  sweep_.forEachPair([&](std::uint32_t a, std::uint32_t b) {
    const Blocker &first = blockers_[a], &second = blockers_[b];
    // Two cars heading apart hold neither up (each would find the same product of headings).
    if (!first.anyDirection && !second.anyDirection && first.forward.dot(second.forward) < 0.7f) return;
    if (!std::isnan(freeAhead_[a])) see(freeAhead_[a], *first.object, blockerAt_[a], first.forward, second, blockerAt_[b], halfWidth);
    if (!std::isnan(freeAhead_[b])) see(freeAhead_[b], *second.object, blockerAt_[b], second.forward, first, blockerAt_[a], halfWidth);
  });
}

inline const TrafficCar::Segment& TrafficManager::segmentOf(TrafficCar& car, const WaypointGraph& g) const {
  TrafficCar::Segment& s = car.segment;
  if (s.from != car.from || s.to != car.to || s.structure != structure_) {
    const Vec3 a = g.positions[static_cast<std::size_t>(car.from)];
    const Vec3 b = g.positions[static_cast<std::size_t>(car.to)];
    s = {(b - a).normalized(), Vec3::distance(a, b), car.from, car.to, structure_};
  }
  return s;
}

void TrafficManager::drive(TrafficCar& car, const WaypointGraph& g, float dt, float free) {
  const float cruise = cruiseSpeed / kKmhPerMs;
  if (free <= keepClear) {
    car.speed = 0;  // never into what stands in the lane
  } else {
    // Slower the closer it gets, but never so slow that it creeps for ever.
    const float wanted = std::max(kCreep, cruise * clamp((free - keepClear) / std::max(brakeDistance - keepClear, 0.1f), 0, 1));
    car.speed = wanted < car.speed ? std::max(wanted, car.speed - kBraking * dt) : std::min(wanted, car.speed + kAcceleration * dt);
  }

  car.travelled += car.speed * dt;
  // A short segment may be passed whole in one frame; a few turns at most.
  for (int turns = 0; turns < 4; ++turns) {
    const float length = segmentOf(car, g).length;
    if (car.travelled < length) break;
    car.travelled -= length;
    turnAtEnd(car, g);
  }
  pose(car, g);
}

void TrafficManager::turnAtEnd(TrafficCar& car, const WaypointGraph& g) {
  const auto next = g.next(static_cast<std::size_t>(car.to));
  const int arrived = car.to;
  if (next.empty()) {  // a dead end: turn round
    car.to = car.from;
  } else {
    // Straight back only when there is no other way.
    int choice = static_cast<int>(next[static_cast<std::size_t>(random_.range(0, static_cast<int>(next.size())))]);
    if (choice == car.from && next.size() > 1) {
      for (std::uint32_t n : next)
        if (static_cast<int>(n) != car.from) {
          choice = static_cast<int>(n);
          break;
        }
    }
    car.to = choice;
  }
  car.from = arrived;
}

void TrafficManager::pose(TrafficCar& car, const WaypointGraph& g) {
  const Vec3 a = g.positions[static_cast<std::size_t>(car.from)];
  const Vec3 direction = segmentOf(car, g).along;
  car.position = a + direction * car.travelled + rightOf(direction) * laneOffset;
  Transform& t = car.gameObject().transform();
  t.setPosition(car.position);
  // Turned only at the ends of segments, so the rotation is worked out only then. (A segment
  // of no length has no direction.)
  if (direction.dot(direction) > 0 && (!car.posed || !(direction == car.heading))) {
    car.heading = direction;
    t.setRotation(Quat::lookRotation(direction));
  }
  car.posed = true;
}

void TrafficManager::clearTrafficAround(Vec3 center, float areaRadius) {
  lastCleared = center;
  lastClearedRadius = areaRadius;
  ++clearCount;
  avoidCleared_ = true;
  for (const Ref<TrafficCar>& car : cars_) {
    if (!car) continue;
    GameObject& body = car->gameObject();
    if (body.activeSelf() && Vec3::distance(car->position, center) <= areaRadius) body.setActive(false);
  }
}

}  // namespace vg
