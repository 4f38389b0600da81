#include "app/window/GpsView.h"

#include <algorithm>
#include <cmath>

#include "game/platform/GameObject.h"

namespace app {

namespace {
// A camera on the ground (or below it) still shows a little of the map.
constexpr float kLowestHeight = 1;

bool live(const vg::GameObject* o) { return o && !o->destroyed() && o->activeInHierarchy(); }
}  // namespace

TopDownCamera viewFromAbove(vg::Vec3 position, float fieldOfViewDegrees, float width, float height) {
  TopDownCamera view;
  view.setViewport(width, height);
  view.follow(false);
  view.centreOn(position);
  const float halfAngle = fieldOfViewDegrees * 0.5f * 3.14159265f / 180.0f;
  const float seen = 2 * std::max(position.y, kLowestHeight) * std::tan(halfAngle);  // metres, top to bottom
  view.setPixelsPerMetre(height / seen);
  return view;
}

std::optional<TopDownCamera> gpsView(const vg::World& world, float width, float height) {
  const vg::GameObject* canvas = world.findByPath(kGpsCanvas);
  const vg::GameObject* camera = world.findByPath(kGpsCamera);
  if (!live(canvas) || !live(camera)) return std::nullopt;
  return viewFromAbove(camera->transform().position(), kGpsFieldOfViewDegrees, width, height);
}

}  // namespace app
