#include "app/window/WorldDrawing.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "game/platform/Physics.h"
#include "game/platform/character/Character.h"
#include "game/platform/vehicle/VehicleCamera.h"
#include "game/platform/vehicle/VehicleController.h"
#include "game/platform/ui/Widgets.h"

namespace app {

namespace {

constexpr ImU32 kGround = IM_COL32(34, 40, 38, 255);
constexpr ImU32 kGridLine = IM_COL32(52, 60, 57, 255);
constexpr ImU32 kAxisLine = IM_COL32(78, 92, 86, 255);
constexpr ImU32 kMarker = IM_COL32(120, 200, 255, 255);
constexpr ImU32 kRootLabel = IM_COL32(190, 205, 200, 255);
constexpr ImU32 kSolid = IM_COL32(110, 220, 120, 255);
constexpr ImU32 kTrigger = IM_COL32(240, 200, 70, 255);
constexpr ImU32 kVehicle = IM_COL32(230, 90, 60, 255);
constexpr ImU32 kVehicleFront = IM_COL32(255, 235, 200, 255);
constexpr ImU32 kCharacter = IM_COL32(250, 250, 250, 255);
constexpr float kCarHalfWidth = 0.9f, kCarHalfLength = 2.2f;  // metres

// Grid lines every so many metres, coarser as the view zooms out so they stay apart.
float gridStep(float pixelsPerMetre) {
  float step = 1;
  while (step * pixelsPerMetre < 24) step *= 10;
  return step;
}

void drawGrid(ImDrawList& list, const TopDownCamera& camera, float width, float height) {
  list.AddRectFilled(ImVec2(0, 0), ImVec2(width, height), kGround);
  const float step = gridStep(camera.pixelsPerMetre());
  const vg::Vec3 topLeft = camera.toWorld({0, 0}), bottomRight = camera.toWorld({width, height});
  for (float x = std::floor(topLeft.x / step) * step; x <= bottomRight.x; x += step) {
    const float sx = camera.toScreen({x, 0, 0}).x;
    list.AddLine(ImVec2(sx, 0), ImVec2(sx, height), std::fabs(x) < step * 0.5f ? kAxisLine : kGridLine);
  }
  for (float z = std::floor(bottomRight.z / step) * step; z <= topLeft.z; z += step) {
    const float sy = camera.toScreen({0, 0, z}).y;
    list.AddLine(ImVec2(0, sy), ImVec2(width, sy), std::fabs(z) < step * 0.5f ? kAxisLine : kGridLine);
  }
}

void drawCollider(ImDrawList& list, const vg::Collider& c, const TopDownCamera& camera) {
  const vg::Collider::Bounds b = c.worldBounds();
  const ImU32 col = c.isTrigger ? kTrigger : kSolid;
  const ScreenPoint lo = camera.toScreen(b.min), hi = camera.toScreen(b.max);
  if (c.isSphere()) {
    const ImVec2 centre((lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f);
    list.AddCircle(centre, std::fabs(hi.x - lo.x) * 0.5f, col, 32);
  } else {
    // World z grows up the screen, so the bounds' max z is the top edge.
    list.AddRect(ImVec2(lo.x, hi.y), ImVec2(hi.x, lo.y), col);
  }
}

// A car from above: a rectangle along its heading with its front marked.
void drawVehicle(ImDrawList& list, const vg::GameObject& o, const TopDownCamera& camera) {
  const vg::Transform& t = o.transform();
  vg::Vec3 fwd = t.forward();
  fwd.y = 0;
  fwd = fwd.normalized();
  const vg::Vec3 right{fwd.z, 0, -fwd.x};
  const vg::Vec3 c = t.position();
  auto at = [&](float side, float along) {
    const ScreenPoint p = camera.toScreen(c + right * (side * kCarHalfWidth) + fwd * (along * kCarHalfLength));
    return ImVec2(p.x, p.y);
  };
  list.AddQuadFilled(at(-1, -1), at(1, -1), at(1, 1), at(-1, 1), kVehicle);
  list.AddLine(at(-1, 0.7f), at(1, 0.7f), kVehicleFront, 2.0f);
}

}  // namespace

const vg::GameObject* playerFocus(const vg::World& world) {
  for (const auto& o : world.objects()) {
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    if (const auto* cam = o->getComponent<vg::VehicleCamera>(); cam && cam->enabled())
      if (const vg::GameObject* target = cam->target.get(); target && target->activeInHierarchy()) return target;
  }
  if (const auto* walker = world.findObjectOfType<vg::Character>()) return &walker->gameObject();
  return nullptr;
}

vg::GameObject* objectNear(const vg::World& world, const TopDownCamera& camera, ScreenPoint at, float radius) {
  vg::GameObject* best = nullptr;
  float bestDistance = radius * radius;
  for (const auto& o : world.objects()) {
    if (o->destroyed() || !o->activeInHierarchy() || o->getComponentInParent<vg::Canvas>()) continue;
    const ScreenPoint p = camera.toScreen(o->transform().position());
    const float d = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
    if (d <= bestDistance) {
      bestDistance = d;
      best = o.get();
    }
  }
  return best;
}

void drawWorld(ImDrawList& list, const vg::World& world, const TopDownCamera& camera, float width, float height) {
  drawGrid(list, camera, width, height);
  for (const auto& o : world.objects()) {
    if (!o->activeInHierarchy() || o->destroyed()) continue;
    // Widgets live on the screen, not in the city; the canvases draw them.
    if (o->getComponentInParent<vg::Canvas>()) continue;
    for (const vg::Collider* c : o->getComponents<vg::Collider>())
      if (c->enabled()) drawCollider(list, *c, camera);
    const ScreenPoint p = camera.toScreen(o->transform().position());
    if (o->getComponent<vg::VehicleController>()) {
      drawVehicle(list, *o, camera);
    } else if (o->getComponent<vg::Character>()) {
      list.AddCircleFilled(ImVec2(p.x, p.y), std::max(4.0f, 0.4f * camera.pixelsPerMetre()), kCharacter);
    } else {
      list.AddCircleFilled(ImVec2(p.x, p.y), 3.0f, kMarker);
    }
    if (!o->parent()) list.AddText(ImVec2(p.x + 6, p.y - 7), kRootLabel, o->name().c_str());
  }
}

}  // namespace app
