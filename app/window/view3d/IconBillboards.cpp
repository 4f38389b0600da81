#include "app/window/view3d/IconBillboards.h"

#include <imgui.h>

#include <algorithm>

#include "app/window/MapPictograms.h"
#include "game/platform/render/MapIcon.h"
#include "game/platform/ui/Widgets.h"

namespace app {

namespace {

constexpr float kLift = 4;  // metres over the icon's object

}  // namespace

void drawIconBillboards(ImDrawList& list, const vg::World& world, const CityView& view) {
  for (const auto& o : world.objects()) {
    if (o->destroyed() || !o->activeInHierarchy() || o->getComponentInParent<vg::Canvas>()) continue;
    const auto* icon = o->getComponent<vg::MapIcon>();
    if (!icon || icon->isArrow()) continue;
    const vg::Vec3 at = o->transform().position() + vg::Vec3{0, kLift, 0};
    float x = 0, y = 0;
    if (!view.project(at, x, y)) continue;
    const float distance = vg::Vec3::distance(at, view.pose().eye);
    const float radius = std::clamp(260.0f / std::max(distance, 1.0f), 5.0f, 22.0f);
    // The map's badge of its kind, so an icon reads the same in either view.
    const vg::GameObject* place = o.get();
    while (place->parent()) place = place->parent();
    drawBadge(list, icon->kind, ImVec2(x, y), radius, place->name().empty() ? ' ' : place->name()[0]);
  }
}

}  // namespace app
