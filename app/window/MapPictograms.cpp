#include "app/window/MapPictograms.h"

#include <imgui.h>

#include <algorithm>
#include <iterator>

#include "game/platform/render/MapIcon.h"
#include "game/platform/ui/WidgetLayout.h"

namespace app {

namespace {

constexpr ImU32 kEdge = IM_COL32(255, 255, 255, 255);
constexpr ImU32 kInk = IM_COL32(25, 20, 15, 255);

using Ink = void (*)(ImDrawList&, ImVec2, float, char);

ImVec2 at(ImVec2 c, float r, float x, float y) { return ImVec2(c.x + x * r, c.y + y * r); }

void letter(ImDrawList& l, ImVec2 c, float, char initial) {
  const char text[2] = {initial, 0};
  const ImVec2 extent = ImGui::CalcTextSize(text);
  l.AddText(ImVec2(c.x - extent.x * 0.5f, c.y - extent.y * 0.5f), kInk, text);
}
// A fuel pump: the body, its window and the hose.
void pump(ImDrawList& l, ImVec2 c, float r, char) {
  l.AddRectFilled(at(c, r, -0.45f, -0.55f), at(c, r, 0.2f, 0.6f), kInk);
  l.AddRectFilled(at(c, r, -0.32f, -0.42f), at(c, r, 0.07f, -0.12f), IM_COL32(255, 255, 255, 255));
  l.AddLine(at(c, r, 0.2f, -0.3f), at(c, r, 0.5f, 0.0f), kInk, 1.5f);
  l.AddLine(at(c, r, 0.5f, 0.0f), at(c, r, 0.5f, 0.45f), kInk, 1.5f);
}
// A shopping bag with its handle.
void bag(ImDrawList& l, ImVec2 c, float r, char) {
  l.AddRectFilled(at(c, r, -0.5f, -0.2f), at(c, r, 0.5f, 0.6f), kInk);
  l.AddBezierQuadratic(at(c, r, -0.25f, -0.2f), at(c, r, 0, -0.85f), at(c, r, 0.25f, -0.2f), kInk, 1.5f);
}
// A briefcase: the case, its lid line and the handle.
void briefcase(ImDrawList& l, ImVec2 c, float r, char) {
  l.AddRectFilled(at(c, r, -0.6f, -0.25f), at(c, r, 0.6f, 0.5f), kInk);
  l.AddRect(at(c, r, -0.22f, -0.5f), at(c, r, 0.22f, -0.25f), kInk, 0, 0, 1.5f);
  l.AddLine(at(c, r, -0.6f, 0.05f), at(c, r, 0.6f, 0.05f), IM_COL32(255, 255, 255, 200), 1);
}
// A crate with its cross braces.
void crate(ImDrawList& l, ImVec2 c, float r, char) {
  l.AddRect(at(c, r, -0.5f, -0.5f), at(c, r, 0.5f, 0.5f), kInk, 0, 0, 1.5f);
  l.AddLine(at(c, r, -0.5f, -0.5f), at(c, r, 0.5f, 0.5f), kInk, 1.2f);
  l.AddLine(at(c, r, 0.5f, -0.5f), at(c, r, -0.5f, 0.5f), kInk, 1.2f);
}
void money(ImDrawList& l, ImVec2 c, float r, char) { letter(l, c, r, '$'); }
// A fork and a knife side by side.
void cutlery(ImDrawList& l, ImVec2 c, float r, char) {
  l.AddLine(at(c, r, -0.3f, -0.6f), at(c, r, -0.3f, 0.6f), kInk, 1.5f);
  for (float x : {-0.48f, -0.12f}) l.AddLine(at(c, r, x, -0.6f), at(c, r, x, -0.15f), kInk, 1.2f);
  l.AddLine(at(c, r, -0.48f, -0.15f), at(c, r, -0.12f, -0.15f), kInk, 1.2f);
  l.AddRectFilled(at(c, r, 0.22f, -0.6f), at(c, r, 0.42f, 0.05f), kInk);
  l.AddLine(at(c, r, 0.3f, 0.05f), at(c, r, 0.3f, 0.6f), kInk, 1.5f);
}
// A spanner: the handle with an open ring at its head.
void spanner(ImDrawList& l, ImVec2 c, float r, char) {
  l.AddLine(at(c, r, -0.45f, 0.45f), at(c, r, 0.15f, -0.15f), kInk, 2.5f);
  l.AddCircle(at(c, r, 0.28f, -0.28f), r * 0.28f, kInk, 12, 2);
}
// A flag on its pole: where a load is to be taken.
void flag(ImDrawList& l, ImVec2 c, float r, char) {
  l.AddLine(at(c, r, -0.35f, 0.6f), at(c, r, -0.35f, -0.6f), kInk, 1.5f);
  l.AddTriangleFilled(at(c, r, -0.35f, -0.6f), at(c, r, 0.5f, -0.3f), at(c, r, -0.35f, 0.0f), kInk);
}
// A cross, as hospitals show it.
void cross(ImDrawList& l, ImVec2 c, float r, char) {
  l.AddRectFilled(at(c, r, -0.18f, -0.55f), at(c, r, 0.18f, 0.55f), IM_COL32(255, 255, 255, 255));
  l.AddRectFilled(at(c, r, -0.55f, -0.18f), at(c, r, 0.55f, 0.18f), IM_COL32(255, 255, 255, 255));
}

struct KindRow {
  const char* kind;
  const char* legend;  // as the player reads it
  ImU32 face;
  Ink ink;
};
// In the order of MapIcon::kKinds.
constexpr KindRow kKinds[] = {
    {"place", "LUGAR", IM_COL32(250, 170, 40, 255), letter},
    {"fuel", "POSTO", IM_COL32(240, 90, 70, 255), pump},
    {"shop", "LOJA", IM_COL32(200, 120, 240, 255), bag},
    {"job", "EMPREGO", IM_COL32(110, 200, 110, 255), briefcase},
    {"supplier", "FORNECEDOR", IM_COL32(190, 160, 110, 255), crate},
    {"bank", "BANCO", IM_COL32(250, 220, 80, 255), money},
    {"food", "COMIDA", IM_COL32(250, 150, 120, 255), cutlery},
    {"workshop", "OFICINA", IM_COL32(130, 180, 240, 255), spanner},
    {"destination", "DESTINO", IM_COL32(120, 230, 220, 255), flag},
    {"hospital", "HOSPITAL", IM_COL32(220, 40, 50, 255), cross},
};
static_assert(std::size(kKinds) == std::size(vg::MapIcon::kKinds));

const KindRow& rowOf(std::string_view kind) {
  for (const KindRow& row : kKinds)
    if (kind == row.kind) return row;
  return kKinds[0];
}

// Three columns of four rows: short enough to stay below the GPS view's destination menu on
// a narrow screen, narrow enough to stay left of its arrows.
constexpr std::size_t kLegendRows = 4;
constexpr float kLegendRowHeight = 22, kLegendColumnWidth = 150, kLegendPadding = 6;
static_assert(std::size(kKinds) <= 3 * kLegendRows);

}  // namespace

// The legend's own scale: whole down to a 960-pixel-wide screen, smaller below it, so that it
// stays under the GPS view's destination menu.
float legendScale(float width, float height) { return std::min(1.0f, vg::canvasFrame(width, height).scale / 0.75f); }

vg::PixelRect mapLegendRect(float width, float height) {
  // In the bottom-left corner, which the GPS view's own buttons leave free.
  const float scale = vg::canvasFrame(width, height).scale, own = legendScale(width, height);
  const std::size_t columns = (std::size(kKinds) + kLegendRows - 1) / kLegendRows;
  const float w = (static_cast<float>(columns) * kLegendColumnWidth + 2 * kLegendPadding) * own;
  const float h = (static_cast<float>(kLegendRows) * kLegendRowHeight + 2 * kLegendPadding) * own;
  const float left = 20 * scale, bottom = height - 20 * scale;
  return {left, bottom - h, left + w, bottom};
}

void drawBadge(ImDrawList& list, std::string_view kind, ImVec2 centre, float radius, char initial) {
  const KindRow& row = rowOf(kind);
  list.AddCircleFilled(centre, radius, row.face, 20);
  list.AddCircle(centre, radius, kEdge, 20, 1.5f);
  row.ink(list, centre, radius, initial);
}

void drawMapLegend(ImDrawList& list, float width, float height) {
  const vg::PixelRect box = mapLegendRect(width, height);
  const float own = legendScale(width, height);
  const float radius = 8 * own, rowHeight = kLegendRowHeight * own, textSize = ImGui::GetFontSize() * own;
  const ImVec2 origin(box.left, box.top);
  list.AddRectFilled(origin, ImVec2(box.right, box.bottom), IM_COL32(15, 18, 22, 210), 4);
  for (std::size_t i = 0; i < std::size(kKinds); ++i) {
    const float x = origin.x + (kLegendPadding + static_cast<float>(i / kLegendRows) * kLegendColumnWidth) * own;
    const float y = origin.y + (kLegendPadding + static_cast<float>(i % kLegendRows) * kLegendRowHeight) * own;
    const ImVec2 centre(x + radius + 2, y + rowHeight * 0.5f);
    drawBadge(list, kKinds[i].kind, centre, radius, 'A');
    list.AddText(ImGui::GetFont(), textSize, ImVec2(centre.x + radius + 6 * own, y + (rowHeight - textSize) * 0.5f),
                 IM_COL32(230, 230, 225, 255), kKinds[i].legend);
  }
}

}  // namespace app
