#pragma once
// The road traffic system as the game sees it: a manager that can be switched off and on
// and gathers its cars around one followed object, and the traffic component whose player
// reference the cars keep clear of. The cars themselves drive the waypoint graph.
#include "game/platform/Component.h"
#include "game/platform/Math.h"

namespace vg {

class TrafficManager : public Component {
  VG_COMPONENT(TrafficManager)
 public:
  ObjectRef cameraTarget;  // the object traffic gathers around
  float radius = 150;
  void fields(FieldVisitor& v) override {
    v.field("cameraTarget", cameraTarget);
    v.field("radius", radius);
  }
  void setCameraTarget(GameObject* target) { cameraTarget = ObjectRef(target); }
  // Clears the cars within `areaRadius` of `center` (a job vehicle appears there).
  void clearTrafficAround(Vec3 center, float areaRadius) {
    lastCleared = center;
    lastClearedRadius = areaRadius;
    ++clearCount;
  }
  Vec3 lastCleared{};
  float lastClearedRadius = 0;
  int clearCount = 0;
};

class TrafficComponent : public Component {
  VG_COMPONENT(TrafficComponent)
 public:
  ObjectRef player;  // the player object the traffic cars keep clear of
  void fields(FieldVisitor& v) override { v.field("player", player); }
};

}  // namespace vg
