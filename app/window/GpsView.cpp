/*
 * Finds the first live camera of the asked kind, in the world's object order, and turns it into a
 * TopDownCamera that does not follow. A map camera's scale comes from its height and field of
 * view, a showroom's from a constant. Both searches return nullopt when no enabled camera on an
 * active object matches.
 */
#include "app/window/GpsView.h"

#include <algorithm>
#include <cmath>

#include "game/platform/GameObject.h"
#include "game/platform/render/Camera.h"
#include "game/platform/ui/WidgetLayout.h"

namespace app {

namespace {
// A camera on the ground (or below it) still shows a little of the map.
constexpr float kLowestHeight = 1;
}  // namespace

TopDownCamera viewFromAbove(vg::Vec3 position, float fieldOfViewDegrees, float width, float height) {
  TopDownCamera view;
  view.setViewport(width, height);
  view.follow(false);
  view.centreOn(position);
  const float halfAngle = fieldOfViewDegrees * 0.5f * 3.14159265f / 180.0f;
  // The field of view spans the window's height. At 100 m up and 60 degrees it sees 2 * 100 *
  // tan(30) = 115.5 m, so a 720-pixel window gets about 6.2 pixels per metre.
  const float seen = 2 * std::max(position.y, kLowestHeight) * std::tan(halfAngle);  // metres, top to bottom
  view.setPixelsPerMetre(height / seen);
  return view;
}

std::optional<TopDownCamera> gpsView(const vg::World& world, float width, float height) {
  for (const auto& o : world.objects()) {
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    if (const auto* camera = o->getComponent<vg::Camera>(); camera && camera->enabled() && camera->isMap())
      return viewFromAbove(o->transform().position(), camera->fieldOfView, width, height);
  }
  return std::nullopt;
}

std::optional<TopDownCamera> showroomView(const vg::World& world, float width, float height) {
  for (const auto& o : world.objects()) {
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    if (const auto* camera = o->getComponent<vg::Camera>(); camera && camera->enabled() && camera->isShowroom()) {
      TopDownCamera view;
      view.setViewport(width, height);
      view.follow(false);
      view.centreOn(o->transform().position());
      // Scaled by the window's height, so a taller window enlarges the map instead of showing more
      // metres top to bottom.
      view.setPixelsPerMetre(kShowroomPixelsPerMetre * height / vg::kReferenceHeight);
      return view;
    }
  }
  return std::nullopt;
}

}  // namespace app
