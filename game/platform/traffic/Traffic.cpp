#include "game/platform/traffic/Traffic.h"

#include <algorithm>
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
  for (const auto& c : holder->components())
    if (const auto* network = dynamic_cast<const RoadNetwork*>(c.get())) return network->roadGraph();
  return nullptr;
}

void TrafficManager::update() {
  const WaypointGraph* g = graph();
  if (!g || g->empty()) return;  // the network is built at its holder's start
  if (cars_.empty()) spawnCars();

  gatherBlockers();
  const GameObject* target = cameraTarget.get();
  const Vec3 targetAt = target ? target->transform().position() : Vec3{};
  const float dt = time().deltaTime;
  // Bringing a car back searches the network, so at most one a frame.
  bool placedOne = false;
  for (const Ref<TrafficCar>& ref : cars_) {
    TrafficCar* car = ref.get();
    if (!car) continue;
    GameObject& body = car->gameObject();
    const bool offNetwork = car->from < 0 || car->to < 0 || static_cast<std::size_t>(car->from) >= g->size() ||
                            static_cast<std::size_t>(car->to) >= g->size();
    const bool tooFar = target && body.activeSelf() && Vec3::distance(car->position, targetAt) > radius;
    if (offNetwork || tooFar || !body.activeSelf()) {
      if (placedOne) continue;
      placedOne = true;
      // Back out of sight, in the outer half of the area around the target, or where the
      // network has room, at least not right in front of it.
      const bool placed = placeNearTarget(*car, *g, radius * 0.5f) || placeNearTarget(*car, *g, brakeDistance);
      body.setActive(placed);
      if (!placed) continue;
    }
    drive(*car, *g, dt);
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
  auto add = [this](const GameObject* o, bool anyDirection) {
    if (o && o->activeInHierarchy()) blockers_.push_back({o, o->transform().position(), o->transform().forward(), anyDirection});
  };
  const auto* traffic = gameObject().getComponent<TrafficComponent>();
  add(traffic ? traffic->player.get() : cameraTarget.get(), true);
  for (const ObjectRef& o : keepClearOf) add(o.get(), true);
  for (const Ref<TrafficCar>& car : cars_)
    if (car && car->gameObject().activeSelf()) blockers_.push_back({&car->gameObject(), car->position, car->heading, false});
}

float TrafficManager::freeDistanceAhead(const TrafficCar& car, Vec3 position, Vec3 direction) const {
  float free = brakeDistance + keepClear;
  for (const Blocker& b : blockers_) {
    if (b.object == &car.gameObject()) continue;
    // Another car holds up only those that follow it, so two cars at a crossing never wait
    // for each other.
    if (!b.anyDirection && b.forward.dot(direction) < 0.7f) continue;
    const Vec3 offset = b.position - position;
    const float ahead = offset.x * direction.x + offset.z * direction.z;
    if (ahead <= 0 || ahead >= free) continue;
    const float side = offset.x * direction.z - offset.z * direction.x;
    if (side > -laneHalfWidth && side < laneHalfWidth) free = ahead;
  }
  return free;
}

void TrafficManager::drive(TrafficCar& car, const WaypointGraph& g, float dt) {
  const float free = freeDistanceAhead(car, car.position, car.heading);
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
    const float length = Vec3::distance(g.positions[static_cast<std::size_t>(car.from)], g.positions[static_cast<std::size_t>(car.to)]);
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
  const Vec3 b = g.positions[static_cast<std::size_t>(car.to)];
  const Vec3 direction = (b - a).normalized();
  car.position = a + direction * car.travelled + rightOf(direction) * laneOffset;
  Transform& t = car.gameObject().transform();
  t.setPosition(car.position);
  // Turned only at the ends of segments, so the rotation is worked out only then.
  if (direction.length() > 0 && (!car.posed || !(direction == car.heading))) {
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
