#include "app/window/WorldDrawing.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/window/LabelPlacement.h"
#include "app/window/MapFootprints.h"
#include "app/window/MapPictograms.h"
#include "app/window/PaintColour.h"
#include "app/window/RoadDrawing.h"
#include "game/platform/Physics.h"
#include "game/platform/Services.h"
#include "game/platform/World.h"
#include "game/platform/character/Character.h"
#include "game/platform/render/MapIcon.h"
#include "game/platform/render/MapLabel.h"
#include "game/platform/render/Rendering.h"
#include "game/platform/traffic/Traffic.h"
#include "game/platform/ui/Widgets.h"
#include "game/platform/vehicle/VehicleCamera.h"
#include "game/platform/vehicle/VehicleController.h"

namespace app {

namespace {

constexpr ImU32 kGround = IM_COL32(34, 40, 38, 255);
constexpr ImU32 kGridLine = IM_COL32(46, 54, 51, 255);
constexpr ImU32 kAxisLine = IM_COL32(64, 76, 71, 255);
constexpr ImU32 kRootMarker = IM_COL32(120, 200, 255, 255);
constexpr ImU32 kRootLabel = IM_COL32(225, 235, 230, 255);
constexpr ImU32 kLabelBacking = IM_COL32(18, 22, 21, 170);
constexpr float kLabelPad = 3;  // pixels of backing left and right of a name
constexpr ImU32 kOwnVehicle = IM_COL32(230, 90, 60, 255);
constexpr ImU32 kOtherVehicle = IM_COL32(90, 150, 230, 255);
constexpr ImU32 kVehicleFront = IM_COL32(255, 235, 200, 255);
constexpr ImU32 kCharacter = IM_COL32(250, 250, 250, 255);
constexpr ImU32 kIconFace = IM_COL32(250, 170, 40, 255);
constexpr ImU32 kIconEdge = IM_COL32(255, 255, 255, 255);
constexpr float kCarHalfWidth = 0.9f, kCarHalfLength = 2.2f;  // metres
constexpr float kIconRadius = 9;                               // pixels, whatever the zoom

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

// A place's icon is a round badge the same size at every zoom, with its kind's pictogram;
// the driven vehicle's is an arrow along its heading.
void drawIcon(ImDrawList& list, const vg::GameObject& icon, ScreenPoint p) {
  const ImVec2 centre(p.x, p.y);
  if (icon.getComponent<vg::MapIcon>()->isArrow()) {
    vg::Vec3 f = icon.transform().forward();
    const float length = std::sqrt(f.x * f.x + f.z * f.z);
    f = length > 1e-4f ? vg::Vec3{f.x / length, 0, f.z / length} : vg::Vec3{0, 0, 1};
    // On the screen +z is up, so a heading (x, z) points to (x, -z).
    const ImVec2 ahead(f.x, -f.z), side(f.z, f.x);
    const float r = kIconRadius * 1.4f;
    const ImVec2 tip(centre.x + ahead.x * r, centre.y + ahead.y * r);
    const ImVec2 left(centre.x - ahead.x * r * 0.6f + side.x * r * 0.7f, centre.y - ahead.y * r * 0.6f + side.y * r * 0.7f);
    const ImVec2 right(centre.x - ahead.x * r * 0.6f - side.x * r * 0.7f, centre.y - ahead.y * r * 0.6f - side.y * r * 0.7f);
    const ImVec2 notch(centre.x - ahead.x * r * 0.25f, centre.y - ahead.y * r * 0.25f);
    list.AddTriangleFilled(tip, left, notch, kIconFace);
    list.AddTriangleFilled(tip, notch, right, kIconFace);
    list.AddLine(tip, left, kIconEdge, 1.5f);
    list.AddLine(left, notch, kIconEdge, 1.5f);
    list.AddLine(notch, right, kIconEdge, 1.5f);
    list.AddLine(right, tip, kIconEdge, 1.5f);
    return;
  }
  const vg::GameObject* place = &icon;
  while (place->parent()) place = place->parent();
  const char initial = place->name().empty() ? ' ' : place->name()[0];
  drawBadge(list, icon.getComponent<vg::MapIcon>()->kind, centre, kIconRadius, initial);
}

// A car from above: a rectangle along its heading with its front marked.
void drawVehicle(ImDrawList& list, const vg::GameObject& o, const TopDownCamera& camera, ImU32 body) {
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
  list.AddQuadFilled(at(-1, -1), at(1, -1), at(1, 1), at(-1, 1), body);
  // The rim in the car's paint (or its skin's tint), so a repaint shows on the map.
  if (const auto paint = paintColour(o, o.world().services().textures))
    list.AddQuad(at(-1, -1), at(1, -1), at(1, 1), at(-1, 1),
                 ImGui::ColorConvertFloat4ToU32(ImVec4(paint->r, paint->g, paint->b, 1)),
                 std::max(2.0f, 0.3f * camera.pixelsPerMetre()));
  list.AddLine(at(-1, 0.7f), at(1, 0.7f), kVehicleFront, 2.0f);
}

}  // namespace

bool isMapIcon(const vg::GameObject& o) { return o.getComponent<vg::MapIcon>() != nullptr; }

bool isFigure(const vg::GameObject& o) {
  const auto* body = o.getComponent<vg::Renderer>();
  return body && body->enabled() && body->mesh == "person" && !o.getComponentInParent<vg::VehicleController>();
}

// The player's vehicle carries the "Player" tag on itself or on its body's collider, driven
// or parked.
bool isPlayersVehicle(const vg::GameObject& vehicle) {
  if (vehicle.compareTag("Player")) return true;
  for (const vg::GameObject* part : vehicle.children())
    if (part->compareTag("Player")) return true;
  return false;
}

bool isVehicle(const vg::GameObject& o) {
  if (o.getComponent<vg::VehicleController>() || o.getComponent<vg::TrafficCar>()) return true;
  const auto* body = o.getComponent<vg::Renderer>();
  return body && body->enabled() && body->mesh == "car";
}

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

void drawWorld(ImDrawList& list, const vg::World& world, const TopDownCamera& camera, float width, float height,
               const std::vector<vg::PixelRect>* keepClear) {
  drawGrid(list, camera, width, height);
  drawRoads(list, world, camera);
  // What stands by the roads goes over them; the lines, vehicles, people, names and icons
  // go over that, in that order.
  std::vector<const vg::GameObject*> standing, vehicles, walkers, icons, labelled;
  for (const auto& o : world.objects()) {
    if (!o->activeInHierarchy() || o->destroyed()) continue;
    // Widgets live on the screen, not in the city; the canvases draw them.
    if (o->getComponentInParent<vg::Canvas>()) continue;
    const bool figure = isFigure(*o);
    // A passenger's body is drawn as a person, not as a building's footprint.
    if (!figure && !(o->parent() && isFigure(*o->parent()))) standing.push_back(o.get());
    if (isVehicle(*o)) vehicles.push_back(o.get());
    else if (figure || o->getComponent<vg::Character>()) walkers.push_back(o.get());
    else if (isMapIcon(*o)) icons.push_back(o.get());
    if (o->getComponent<vg::MapLabel>()) labelled.push_back(o.get());
  }
  for (const MapFootprint& f : mapFootprints(standing)) drawFootprint(list, f, camera);
  drawLines(list, world, camera);
  const vg::GameObject* own = playerFocus(world);
  for (const vg::GameObject* v : vehicles)
    drawVehicle(list, *v, camera, v == own || isPlayersVehicle(*v) ? kOwnVehicle : kOtherVehicle);
  for (const vg::GameObject* w : walkers) {
    const ScreenPoint p = camera.toScreen(w->transform().position());
    list.AddCircleFilled(ImVec2(p.x, p.y), std::max(4.0f, 0.4f * camera.pixelsPerMetre()), kCharacter);
  }
  // The icons first, then the names where they leave room: a name that would cover another
  // or an icon is moved round its spot, or left out.
  std::vector<vg::PixelRect> iconBoxes;
  for (const vg::GameObject* icon : icons) {
    const ScreenPoint p = camera.toScreen(icon->transform().position());
    drawIcon(list, *icon, p);
    iconBoxes.push_back({p.x - kIconRadius, p.y - kIconRadius, p.x + kIconRadius, p.y + kIconRadius});
  }
  std::vector<LabelRequest> requests;
  std::vector<const vg::MapLabel*> texts;
  for (const vg::GameObject* named : labelled) {
    const ScreenPoint p = camera.toScreen(named->transform().position());
    if (!named->getComponent<vg::VehicleController>() && !isMapIcon(*named))
      list.AddCircleFilled(ImVec2(p.x, p.y), 3.0f, kRootMarker);
    const vg::MapLabel* label = named->getComponent<vg::MapLabel>();
    if (label->text.empty()) continue;
    const ImVec2 extent = ImGui::CalcTextSize(label->text.c_str());
    // Clear of the badge a place's icon puts on the same spot.
    requests.push_back({{p.x, p.y}, extent.x + 2 * kLabelPad, extent.y, kIconRadius + 3});
    texts.push_back(label);
  }
  // Nor under the game's widgets, where it could not be read.
  if (keepClear) iconBoxes.insert(iconBoxes.end(), keepClear->begin(), keepClear->end());
  const auto where = placeLabels(requests, iconBoxes, vg::PixelRect{0, 0, width, height});
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (where[i]) {
      // On a dark backing, so a name reads over a roof, a forecourt or a road as well as
      // over the ground.
      const ImVec2 at(where[i]->x, where[i]->y);
      const float w = requests[i].width;
      list.AddRectFilled(at, ImVec2(at.x + w, at.y + requests[i].height), kLabelBacking, 3);
      list.AddText(ImVec2(at.x + kLabelPad, at.y), kRootLabel, texts[i]->text.c_str());
    }
}

}  // namespace app
