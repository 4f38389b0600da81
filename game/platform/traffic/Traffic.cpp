#include "game/platform/traffic/Traffic.h"

#include <algorithm>
#include <cmath>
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

// Below this many blockers, looking at each is cheaper than the index.
constexpr std::size_t kIndexFrom = 128;

// Far out (or not a number) everything shares the outermost cells: more to look at, never less.
std::int64_t cellOf(float v, float size) {
  double q = std::floor(static_cast<double>(v) / size);
  if (!(q > -1e15)) q = -1e15;
  if (!(q < 1e15)) q = 1e15;
  return static_cast<std::int64_t>(q);
}
std::uint32_t bucketOf(std::int64_t cx, std::int64_t cz, std::uint32_t mask) {
  const std::uint64_t h = static_cast<std::uint64_t>(cx) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(cz) * 0xC2B2AE3D27D4EB4Full;
  return static_cast<std::uint32_t>((h ^ (h >> 29)) & mask);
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
  indexBlockers();
}

void TrafficManager::indexBlockers() {
  bucketStart_.clear();
  if (blockers_.size() < kIndexFrom) return;
  // A blocker counts when it is less than the look-ahead in front and less than the lane's
  // half width to the side, so it is within their sum of the car on the ground.
  // A little wider, for directions a hair off the ground.
  cellSize_ = (std::max(brakeDistance + keepClear, 1.0f) + std::max(laneHalfWidth, 0.0f)) * 1.01f;
  if (!std::isfinite(cellSize_)) return;
  std::uint32_t buckets = 64;
  while (buckets < 2 * blockers_.size()) buckets *= 2;
  const std::uint32_t mask = buckets - 1;
  bucketStart_.assign(buckets + 1, 0);
  bucketOf_.resize(blockers_.size());
  for (std::size_t i = 0; i < blockers_.size(); ++i) {
    const Vec3 p = blockers_[i].position;
    bucketOf_[i] = bucketOf(cellOf(p.x, cellSize_), cellOf(p.z, cellSize_), mask);
    ++bucketStart_[bucketOf_[i] + 1];
  }
  for (std::uint32_t b = 0; b < buckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
  bucketItems_.resize(blockers_.size());
  std::vector<std::uint32_t>& fill = bucketFill_;  // the next place in each bucket
  fill.assign(bucketStart_.begin(), bucketStart_.end() - 1);
  for (std::size_t i = 0; i < blockers_.size(); ++i) bucketItems_[fill[bucketOf_[i]]++] = static_cast<std::uint32_t>(i);
}

float TrafficManager::freeDistanceAhead(const TrafficCar& car, Vec3 position, Vec3 direction) const {
  float free = brakeDistance + keepClear;
  // The nearest blocker in the lane wins whatever order they are met in, so the index gives
  // the same answer as looking at every one.
  auto consider = [&](const Blocker& b) {
    if (b.object == &car.gameObject()) return;
    // Another car holds up only those that follow it, so two cars at a crossing never wait
    // for each other.
    if (!b.anyDirection && b.forward.dot(direction) < 0.7f) return;
    const Vec3 offset = b.position - position;
    const float ahead = offset.x * direction.x + offset.z * direction.z;
    if (ahead <= 0 || ahead >= free) return;
    const float side = offset.x * direction.z - offset.z * direction.x;
    if (side > -laneHalfWidth && side < laneHalfWidth) free = ahead;
  };
  auto scan = [&] {
    for (const Blocker& b : blockers_) consider(b);
    return free;
  };
  if (bucketStart_.empty()) return scan();
  // A direction almost straight up or down reaches far over the ground: look at every one.
  const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
  if (flat < 0.5f) return scan();
  // Everything that can count lies within cellSize_ / flat on the ground, so within the cells
  // around the car's own (two cells each way when the direction is tilted).
  const std::int64_t reach = flat > 0.999f ? 1 : 2;
  const std::uint32_t mask = static_cast<std::uint32_t>(bucketStart_.size() - 2);
  const std::int64_t cx = cellOf(position.x, cellSize_), cz = cellOf(position.z, cellSize_);
  std::uint32_t seen[25];
  int seenCount = 0;
  for (std::int64_t dz = -reach; dz <= reach; ++dz)
    for (std::int64_t dx = -reach; dx <= reach; ++dx) {
      const std::uint32_t bucket = bucketOf(cx + dx, cz + dz, mask);
      // Cells that share a bucket are looked at once.
      if (std::find(seen, seen + seenCount, bucket) != seen + seenCount) continue;
      seen[seenCount++] = bucket;
      for (std::uint32_t k = bucketStart_[bucket]; k < bucketStart_[bucket + 1]; ++k) consider(blockers_[bucketItems_[k]]);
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
