/*
 * Gathers the colliders of the city's objects as footprints and paints each one on a top-down map.
 * The gathering pass sorts colliders into triggers and solids, and a trigger with a fuel icon over
 * it becomes a station. The order of the returned list is the painting order, so a caller draws it
 * from front to back of the vector. For each footprint the collider's bounds are turned into a
 * screen rect, and a table row for the kind gives both the smallest size and the paint function.
 * Footprints hold bare collider pointers, so they must not outlive the colliders.
 */
#include "app/window/MapFootprints.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "game/platform/GameObject.h"
#include "game/platform/character/Character.h"
#include "game/platform/render/MapIcon.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleController.h"

namespace app {

namespace {

// The smallest a footprint is drawn, in pixels across, whatever the zoom.
constexpr float kMinBuildingPixels = 5, kMinStationPixels = 8;
// Above this many pixels across, a footprint shows its details (the roof's ridge, the pumps).
constexpr float kDetailPixels = 22;

// The low alphas, 28 and 90 of 255, let whatever was drawn before show through a trigger volume.
constexpr ImU32 kTriggerFill = IM_COL32(240, 200, 70, 28);
constexpr ImU32 kTriggerEdge = IM_COL32(240, 200, 70, 90);
constexpr ImU32 kShadow = IM_COL32(10, 12, 12, 150);
constexpr ImU32 kRoof = IM_COL32(168, 156, 136, 255);  // the walls' sandstone, a shade darker
constexpr ImU32 kRoofEdge = IM_COL32(92, 82, 70, 255);
constexpr ImU32 kRidge = IM_COL32(130, 118, 102, 255);
constexpr ImU32 kForecourt = IM_COL32(118, 122, 128, 255);
constexpr ImU32 kForecourtEdge = IM_COL32(200, 205, 210, 255);
constexpr ImU32 kCanopy = IM_COL32(225, 70, 55, 235);
constexpr ImU32 kCanopyEdge = IM_COL32(255, 255, 255, 255);
constexpr ImU32 kPump = IM_COL32(35, 35, 40, 255);

ImVec2 topLeft(const vg::PixelRect& r) { return ImVec2(r.left, r.top); }
ImVec2 bottomRight(const vg::PixelRect& r) { return ImVec2(r.right, r.bottom); }

// The fractions are taken off each side, so 0.18 and 0.25 turn a 100 by 40 rect into one of 64 by
// 20 about the same centre.
vg::PixelRect inset(const vg::PixelRect& r, float fx, float fy) {
  const float dx = (r.right - r.left) * fx, dy = (r.bottom - r.top) * fy;
  return {r.left + dx, r.top + dy, r.right - dx, r.bottom - dy};
}

void faint(ImDrawList& list, const vg::PixelRect& r, bool round) {
  if (round) {
    const ImVec2 centre((r.left + r.right) * 0.5f, (r.top + r.bottom) * 0.5f);
    // Half the width serves as the radius, which fits because a sphere's bounds are as wide as
    // they are deep and both are grown to the same least size.
    const float radius = (r.right - r.left) * 0.5f;
    list.AddCircleFilled(centre, radius, kTriggerFill, 32);
    list.AddCircle(centre, radius, kTriggerEdge, 32);
    return;
  }
  list.AddRectFilled(topLeft(r), bottomRight(r), kTriggerFill);
  list.AddRect(topLeft(r), bottomRight(r), kTriggerEdge);
}

// A roof with the shadow it casts to the south-east, and its ridge along the longer side.
void building(ImDrawList& list, const vg::PixelRect& r, bool round) {
  const float across = std::min(r.right - r.left, r.bottom - r.top);
  // The shadow's offset grows with the shorter side and stays between 1 and 6 pixels: a roof 25
  // pixels across drops it by 3, one of 50 or more by 6.
  const float drop = std::clamp(across * 0.12f, 1.0f, 6.0f);
  if (round) {
    const ImVec2 centre((r.left + r.right) * 0.5f, (r.top + r.bottom) * 0.5f);
    const float radius = (r.right - r.left) * 0.5f;
    list.AddCircleFilled(ImVec2(centre.x + drop, centre.y + drop), radius, kShadow, 32);
    list.AddCircleFilled(centre, radius, kRoof, 32);
    list.AddCircle(centre, radius, kRoofEdge, 32, 1.5f);
    return;
  }
  // The shadow goes first, so that the roof covers all of it but the strip along the right and
  // bottom sides.
  list.AddRectFilled(ImVec2(r.left + drop, r.top + drop), ImVec2(r.right + drop, r.bottom + drop), kShadow, 1);
  list.AddRectFilled(topLeft(r), bottomRight(r), kRoof, 1);
  if (across >= kDetailPixels) {
    // A hipped roof: the ridge along the longer side, stopping short of the ends, and the
    // hips from the corners up to it (a square roof is a pyramid).
    const float midX = (r.left + r.right) * 0.5f, midY = (r.top + r.bottom) * 0.5f, end = across * 0.5f;
    const bool wide = r.right - r.left >= r.bottom - r.top;
    // Each end of the ridge lies half the shorter side in from its wall, so the hips run at 45
    // degrees. A roof 60 wide and 30 deep has a ridge 30 long; on a square one both ends meet in
    // the middle.
    const ImVec2 a = wide ? ImVec2(r.left + end, midY) : ImVec2(midX, r.top + end);
    const ImVec2 b = wide ? ImVec2(r.right - end, midY) : ImVec2(midX, r.bottom - end);
    const ImVec2 bottomLeft(r.left, r.bottom), topRight(r.right, r.top);
    list.AddLine(a, b, kRidge, 2);
    list.AddLine(topLeft(r), a, kRidge, 1);
    // Which corner is the second one at this end depends on the way the ridge runs: a wide roof
    // has both left corners at `a`, a tall one both top corners.
    list.AddLine(wide ? bottomLeft : topRight, a, kRidge, 1);
    list.AddLine(bottomRight(r), b, kRidge, 1);
    list.AddLine(wide ? topRight : bottomLeft, b, kRidge, 1);
  }
  // The outline comes last, to cover the ends of the hips at the corners.
  list.AddRect(topLeft(r), bottomRight(r), kRoofEdge, 1, 0, 1.5f);
}

// The paved forecourt, the canopy over the middle of it and, close enough, its pumps.
void fuelStation(ImDrawList& list, const vg::PixelRect& r, bool) {
  list.AddRectFilled(topLeft(r), bottomRight(r), kForecourt, 2);
  list.AddRect(topLeft(r), bottomRight(r), kForecourtEdge, 2, 0, 1.5f);
  const vg::PixelRect canopy = inset(r, 0.18f, 0.25f);
  list.AddRectFilled(topLeft(canopy), bottomRight(canopy), kCanopy, 1);
  list.AddRect(topLeft(canopy), bottomRight(canopy), kCanopyEdge, 1, 0, 1.5f);
  // Only the width counts here, whereas a building compares its shorter side.
  if (r.right - r.left < kDetailPixels) return;
  // Two pump islands under the canopy, across the way the cars drive in.
  for (const float at : {0.35f, 0.65f}) {
    // The islands are placed by the whole forecourt's width: each is 8% of it wide, round 35% and
    // 65%, which lies within the canopy's span from 18% to 82%.
    const float x = r.left + (r.right - r.left) * at, half = (r.right - r.left) * 0.04f;
    list.AddRectFilled(ImVec2(x - half, canopy.top + (canopy.bottom - canopy.top) * 0.3f),
                       ImVec2(x + half, canopy.bottom - (canopy.bottom - canopy.top) * 0.3f), kPump);
  }
}

using Painter = void (*)(ImDrawList&, const vg::PixelRect&, bool round);
// What sets one kind apart from another on this map: its least size in pixels and its paint
// function.
struct KindRow {
  MapFootprint::Kind kind;
  float minPixels;
  Painter paint;
};
constexpr KindRow kKinds[] = {
    {MapFootprint::Kind::Building, kMinBuildingPixels, building},
    {MapFootprint::Kind::FuelStation, kMinStationPixels, fuelStation},
    {MapFootprint::Kind::Trigger, 0, faint},
};

// Each Kind must have its row in kKinds, because the search result is dereferenced directly; a new
// kind needs a row added with it.
const KindRow& rowOf(MapFootprint::Kind kind) {
  return *std::find_if(std::begin(kKinds), std::end(kKinds), [kind](const KindRow& r) { return r.kind == kind; });
}

// Height is left out, so an icon floating above a volume still counts as in it. The edges belong
// to the volume.
bool under(const vg::Collider::Bounds& b, vg::Vec3 p) {
  return p.x >= b.min.x && p.x <= b.max.x && p.z >= b.min.z && p.z <= b.max.z;
}

}  // namespace

std::vector<MapFootprint> mapFootprints(const vg::World& world) {
  std::vector<const vg::GameObject*> objects;
  for (const auto& o : world.objects())
    if (!o->destroyed() && o->activeInHierarchy() && !o->getComponentInParent<vg::Canvas>()) objects.push_back(o.get());
  return mapFootprints(objects);
}

std::vector<MapFootprint> mapFootprints(const std::vector<const vg::GameObject*>& objects) {
  std::vector<const vg::Collider*> solids, triggers;
  std::vector<vg::Vec3> fuelIcons;
  for (const vg::GameObject* o : objects) {
    if (const auto* icon = o->getComponent<vg::MapIcon>(); icon && !icon->isArrow() && icon->kind == "fuel")
      fuelIcons.push_back(o->transform().position());
    // A vehicle's or walker's own colliders are their body, drawn as such.
    if (o->getComponentInParent<vg::VehicleController>() || o->getComponentInParent<vg::Character>()) continue;
    // One object may carry several colliders, and each enabled one gives a footprint of its own.
    for (const vg::Collider* c : o->getComponents<vg::Collider>())
      if (c->enabled()) (c->isTrigger() ? triggers : solids).push_back(c);
  }
  std::vector<MapFootprint> out;
  std::vector<MapFootprint> stations;
  for (const vg::Collider* t : triggers) {
    const vg::Collider::Bounds b = t->worldBounds();
    const bool station = std::any_of(fuelIcons.begin(), fuelIcons.end(), [&](vg::Vec3 p) { return under(b, p); });
    (station ? stations : out).push_back({station ? MapFootprint::Kind::FuelStation : MapFootprint::Kind::Trigger, t});
  }
  // Stations follow the plain triggers and buildings follow the stations, so solid roofs are
  // painted over both.
  out.insert(out.end(), stations.begin(), stations.end());
  for (const vg::Collider* s : solids) out.push_back({MapFootprint::Kind::Building, s});
  return out;
}

vg::PixelRect footprintRect(const MapFootprint& footprint, const TopDownCamera& camera) {
  const vg::Collider::Bounds b = footprint.collider->worldBounds();
  const ScreenPoint lo = camera.toScreen(b.min), hi = camera.toScreen(b.max);
  // World z grows up the screen, so the bounds' max z is the top edge.
  vg::PixelRect r{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y)};
  // Each axis is grown by itself, so a wall of 40 by 2 pixels becomes 40 by 5. A side from 100 to
  // 102 has its middle at 101 and grows to 98.5 and 103.5. Triggers have a least size of 0 and
  // keep their bounds.
  const float least = rowOf(footprint.kind).minPixels;
  auto grow = [least](float& from, float& to) {
    if (to - from >= least) return;
    const float mid = (from + to) * 0.5f;
    from = mid - least * 0.5f;
    to = mid + least * 0.5f;
  };
  grow(r.left, r.right);
  grow(r.top, r.bottom);
  return r;
}

void drawFootprint(ImDrawList& list, const MapFootprint& footprint, const TopDownCamera& camera) {
  rowOf(footprint.kind).paint(list, footprintRect(footprint, camera), footprint.collider->isSphere());
}

}  // namespace app
