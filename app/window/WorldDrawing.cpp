#include "app/window/WorldDrawing.h"

#include <imgui.h>

#include <cmath>

#include "game/platform/Physics.h"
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

}  // namespace

void drawWorld(ImDrawList& list, const vg::World& world, const TopDownCamera& camera, float width, float height) {
  drawGrid(list, camera, width, height);
  for (const auto& o : world.objects()) {
    if (!o->activeInHierarchy() || o->destroyed()) continue;
    // Widgets live on the screen, not in the city; the canvases draw them.
    if (o->getComponentInParent<vg::Canvas>()) continue;
    for (const vg::Collider* c : o->getComponents<vg::Collider>())
      if (c->enabled()) drawCollider(list, *c, camera);
    const ScreenPoint p = camera.toScreen(o->transform().position());
    list.AddCircleFilled(ImVec2(p.x, p.y), 3.0f, kMarker);
    if (!o->parent()) list.AddText(ImVec2(p.x + 6, p.y - 7), kRootLabel, o->name().c_str());
  }
}

}  // namespace app
