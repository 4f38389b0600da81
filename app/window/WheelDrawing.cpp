/*
 * Paints a wheel into an ImGui draw list from back to front: sector fills, then dividing lines and
 * labels, then the rim, the hub and the pointer. Sizes come from the item's rect, and the turn
 * from its object's z angle, so the wheel moves as the object turns while the pointer stays at the
 * top. A face with no labels draws nothing.
 */
#include "app/window/WheelDrawing.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include "app/window/WindowFonts.h"
#include "game/platform/GameObject.h"
#include "game/platform/Transform.h"
#include "game/platform/ui/WheelFace.h"
#include "game/platform/ui/WidgetLayout.h"

namespace app {

namespace {
ImU32 colour(vg::Color c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }
constexpr int kArcPoints = 24;  // per sector
}  // namespace

void drawWheelFace(ImDrawList& list, const WidgetFonts& fonts, const vg::WidgetItem& item, const vg::WheelFace& face) {
  const int sectors = static_cast<int>(face.labels.size());
  if (sectors <= 0) return;
  const vg::PixelRect& r = item.rect;
  const ImVec2 centre((r.left + r.right) * 0.5f, (r.top + r.bottom) * 0.5f);
  const float radius = std::min(r.right - r.left, r.bottom - r.top) * 0.5f;
  const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(sectors);
  // Turned counter-clockwise by the object's angle; sector k sits k sectors clockwise of the
  // top at rest. Angles here run clockwise from the top, as the screen's y runs down.
  const float turned = item.object->transform().localEulerAngles().z * std::numbers::pi_v<float> / 180.0f;
  auto at = [&](float angle, float distance) {
    return ImVec2(centre.x + distance * std::sin(angle), centre.y - distance * std::cos(angle));
  };
  for (int k = 0; k < sectors; ++k) {
    // With 8 sectors a step is 45 degrees, so an object angle of 90 puts sector 2 at 90 - 90 = 0,
    // under the pointer.
    const float middle = static_cast<float>(k) * step - turned;
    list.PathLineTo(centre);
    for (int i = 0; i <= kArcPoints; ++i)
      list.PathLineTo(at(middle - step * 0.5f + step * static_cast<float>(i) / kArcPoints, radius));
    list.PathFillConvex(colour(k % 2 == 0 ? face.color : face.otherColor));
  }
  // A second pass, since in one loop the next sector's fill would cover half of the line and any
  // label reaching past its sector.
  for (int k = 0; k < sectors; ++k) {
    const float middle = static_cast<float>(k) * step - turned;
    list.AddLine(centre, at(middle - step * 0.5f, radius), IM_COL32(255, 255, 255, 200), 2 * item.scale);
    const float size = std::max(12.0f, 22.0f * item.scale);
    const char* text = face.labels[static_cast<std::size_t>(k)].c_str();
    ImFont& font = fonts.forSize(size);
    const ImVec2 extent = font.CalcTextSizeA(size, FLT_MAX, 0, text);
    const ImVec2 p = at(middle, radius * 0.66f);
    // AddText takes the top left corner, so half the extent is taken off; labels stay upright
    // however the wheel turns.
    list.AddText(&font, size, ImVec2(p.x - extent.x * 0.5f, p.y - extent.y * 0.5f), colour(face.labelColor), text);
  }
  list.AddCircle(centre, radius, IM_COL32(255, 255, 255, 255), 64, 4 * item.scale);
  list.AddCircleFilled(centre, radius * 0.1f, IM_COL32(40, 30, 50, 255), 32);
  // The pointer: a wedge over the rim at the top, its tip on the sector that pays.
  const float half = radius * 0.08f, top = centre.y - radius - radius * 0.1f;
  // For a radius of 100 the base is 16 wide and 10 above the rim, and the tip is 12 inside it.
  list.AddTriangleFilled(ImVec2(centre.x - half, top), ImVec2(centre.x + half, top),
                         ImVec2(centre.x, centre.y - radius + radius * 0.12f), colour(face.pointerColor));
  list.AddTriangle(ImVec2(centre.x - half, top), ImVec2(centre.x + half, top),
                   ImVec2(centre.x, centre.y - radius + radius * 0.12f), IM_COL32(40, 30, 50, 255), 2 * item.scale);
}

}  // namespace app
