#pragma once
// A camera: what the front end shows the city through. Most cameras are the player's view
// (the driving and on-foot views, which follow the player); a map camera looks straight
// down on the city, and while one is live the city is shown through it instead; a showroom's
// camera stands before the car on show, and while it is live the map looks closely down on
// it (a player choosing a car sees the car).
#include <string>

#include "game/platform/Component.h"

namespace vg {

class Camera : public Component {
  VG_COMPONENT(Camera)
 public:
  static constexpr const char* kRoles[] = {"player", "map", "showroom"};
  std::string role = "player";  // one of kRoles
  float fieldOfView = 60;  // degrees, from the top of the view to the bottom
  // A player camera with a priority above 0 is the view while it is live and enabled, over
  // the car kit's driving camera (the game's own orbit and follow cameras).
  int priority = 0;
  void fields(FieldVisitor& v) override {
    v.field("role", role, kRoles);
    v.field("fieldOfView", fieldOfView);
    v.field("priority", priority);
  }
  bool isMap() const { return role == "map"; }
  bool isShowroom() const { return role == "showroom"; }
};

}  // namespace vg
