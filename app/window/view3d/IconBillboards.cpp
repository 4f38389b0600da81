#include "app/window/view3d/IconBillboards.h"

#include <imgui.h>

#include <algorithm>

#include "game/platform/render/MapIcon.h"
#include "game/platform/ui/Widgets.h"

namespace app {

namespace {

constexpr float kLift = 4;  // metres over the icon's object
constexpr ImU32 kFace = IM_COL32(250, 170, 40, 235);
constexpr ImU32 kEdge = IM_COL32(255, 255, 255, 255);
constexpr ImU32 kLetter = IM_COL32(30, 20, 10, 255);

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
    list.AddCircleFilled(ImVec2(x, y), radius, kFace, 20);
    list.AddCircle(ImVec2(x, y), radius, kEdge, 20, 1.5f);
    const vg::GameObject* place = o.get();
    while (place->parent()) place = place->parent();
    if (place->name().empty() || radius < 8) continue;
    const char letter[2] = {place->name()[0], 0};
    const ImVec2 extent = ImGui::CalcTextSize(letter);
    list.AddText(ImVec2(x - extent.x * 0.5f, y - extent.y * 0.5f), kLetter, letter);
  }
}

}  // namespace app
