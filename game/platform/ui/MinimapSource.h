#pragma once
// A HUD widget that shows a small map of the city round an object (the HUD's minimap): the
// game's component on the widget says what to follow and how far to see; the window draws
// the map in the widget's rect from the same map data as the full map.
#include <optional>

namespace vg {

class GameObject;

struct MinimapLook {
  const GameObject* target = nullptr;  // the middle of the map: the driven vehicle or the walker
  float radius = 60;                   // metres from the middle to the nearer edges
  // Up on the minimap is the way the view looks (straight ahead behind the car), rather
  // than always north.
  bool turnsWithView = true;
};

class MinimapSource {
 public:
  virtual ~MinimapSource() = default;
  // What to draw now; none while it is hidden or has nothing to follow.
  virtual std::optional<MinimapLook> minimapLook() const = 0;
};

}  // namespace vg
