#pragma once
// The road traffic system as the game sees it: a manager that can be switched off and on,
// gathers its cars around one followed object and clears them from an area on request, and
// the traffic component whose player reference the cars keep clear of. The cars drive the
// road network (the waypoint graph of the object the manager is pointed at), on the right
// of each segment, and slow and stop behind the player rather than drive through them.
// They are not vehicle controllers: nothing that looks for the player's car finds them.
#include <cstdint>
#include <vector>

#include "game/platform/Component.h"
#include "game/platform/Math.h"
#include "game/platform/Random.h"
#include "game/platform/render/Rendering.h"
#include "game/platform/traffic/GroundSweep.h"

namespace vg {

struct WaypointGraph;
class RoadNetwork;

// The player object the traffic cars keep clear of: the driven car, or the character on foot.
class TrafficComponent : public Component {
  VG_COMPONENT(TrafficComponent)
 public:
  ObjectRef player;
  void fields(FieldVisitor& v) override { v.field("player", player, Optional); }
};

// One car of the traffic; the manager moves it along its segment.
class TrafficCar : public Component {
  VG_COMPONENT(TrafficCar)
 public:
  int from = -1, to = -1;  // waypoints of the segment it drives
  float travelled = 0;     // metres from `from`
  float speed = 0;         // m/s
  // Where the manager last put it, so that a frame reads no transforms back.
  Vec3 position{};
  Vec3 heading{0, 0, 1};
  bool posed = false;  // its rotation has been set
  void fields(FieldVisitor& v) override { VG_FIELDS(v, from, to, travelled, speed); }

  // The segment's direction and length, worked out when the car starts on it: for which ends
  // and which state of the world's structure (the network is built with it).
  struct Segment {
    Vec3 along{};
    float length = 0;
    int from = -1, to = -1;
    std::uint64_t structure = 0;
  };
  Segment segment;
};

class TrafficManager : public Component {
  VG_COMPONENT(TrafficManager)
 public:
  ObjectRef cameraTarget;  // the object traffic gathers around
  ObjectRef roadNetwork;   // the object that holds the road network (a RoadNetwork component)
  float radius = 150;      // cars farther than this from the target come back near it
  int carCount = 16;
  float cruiseSpeed = 40;      // km/h
  float laneOffset = 2.5f;     // metres right of the centre line
  float laneHalfWidth = 3;     // how far to the side something still blocks the lane
  float keepClear = 8;         // metres left free behind what blocks the lane
  float brakeDistance = 30;    // metres ahead at which the cars start to slow down
  int seed = 7;
  Ref<Material> carMaterial;
  std::vector<ObjectRef> keepClearOf;  // vehicles the cars stop behind besides the player

  void fields(FieldVisitor& v) override;
  void onEnable() override { avoidCleared_ = false; }
  void update() override;

  void setCameraTarget(GameObject* target) { cameraTarget = ObjectRef(target); }
  // Takes the cars within `areaRadius` of `center` off the road. They come back outside
  // that area while the manager runs, and anywhere again once it has been switched off and
  // on (the driving school clears its course and switches the traffic off for the lesson).
  void clearTrafficAround(Vec3 center, float areaRadius);
  const std::vector<Ref<TrafficCar>>& cars() const { return cars_; }

  // The last area cleared, for whoever wants to check.
  Vec3 lastCleared{};
  float lastClearedRadius = 0;
  int clearCount = 0;

 private:
  const WaypointGraph* graph() const;
  void spawnCars();
  bool placeNearTarget(TrafficCar& car, const WaypointGraph& g, float minDistance);
  void drive(TrafficCar& car, const WaypointGraph& g, float dt, float free);
  float freeDistanceAhead(const TrafficCar& car, Vec3 position, Vec3 direction) const;
  void gatherBlockers();
  void findFreeDistances();
  void turnAtEnd(TrafficCar& car, const WaypointGraph& g);
  void pose(TrafficCar& car, const WaypointGraph& g);
  const TrafficCar::Segment& segmentOf(TrafficCar& car, const WaypointGraph& g) const;

  struct Blocker {
    const GameObject* object;
    Vec3 forward;
    bool anyDirection;  // the player blocks whichever way it faces; cars only their followers
  };
  // The road network component found on its holder, kept until the world's structure changes;
  // the player's traffic component likewise.
  mutable const RoadNetwork* network_ = nullptr;
  mutable const GameObject* networkHolder_ = nullptr;
  mutable std::uint64_t networkVersion_ = 0;
  const TrafficComponent* playerSource_ = nullptr;
  const GameObject* playerSourceHolder_ = nullptr;
  std::uint64_t playerSourceVersion_ = 0;
  std::vector<Ref<TrafficCar>> cars_;
  std::uint64_t structure_ = 0;  // the world's structure this frame, for the cars' segments
  // This frame's blockers as they stand before any car moves (kept to save allocations): the
  // player and the vehicles to keep clear of, then the cars on the road, and for each car
  // (in the order of cars_) its blocker, or -1.
  std::vector<Blocker> blockers_;
  std::vector<Vec3> blockerAt_;
  std::vector<std::int32_t> blockerOfCar_;
  // The free distance ahead of each car's blocker, found for all of them at once from the
  // pairs of blockers near each other; not a number for those that look at every blocker
  // themselves (a direction almost straight up or down, or a car not on the map at all).
  std::vector<float> freeAhead_;
  float flattest_ = 1;  // of the cars that are found theirs, the square of `flat`
  GroundSweep sweep_;
  std::vector<std::uint32_t> candidates_;  // kept to save allocations
  Random random_;
  bool avoidCleared_ = false;  // new cars stay out of the last cleared area
};

}  // namespace vg
