/*
 * Paints the HUD's minimap for a widget whose object carries a minimap source. What is costly to
 * find, such as roads, footprints and lists of vehicles, walkers and icons, is gathered once and
 * kept until the world's versions or the widget's object change. Positions are read again on each
 * draw, so moving things need no new gathering. A MinimapFrame made for that draw turns them into
 * pixels, and the layers go down from the roads up to the player's arrow and the border. The kept
 * lists hold bare pointers, so the check for a new gathering must come before they are used.
 */
#include "app/window/MinimapPainter.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/window/MapPictograms.h"
#include "app/window/MinimapFrame.h"
#include "app/window/RoadDrawing.h"
#include "app/window/WorldDrawing.h"
#include "game/platform/Component.h"
#include "game/platform/GameObject.h"
#include "game/platform/World.h"
#include "game/platform/character/Character.h"
#include "game/platform/nav/RouteProvider.h"
#include "game/platform/render/LineRenderer.h"
#include "game/platform/render/MapIcon.h"
#include "game/platform/render/Rendering.h"
#include "game/platform/ui/Widgets.h"

namespace app {

namespace {

// Ground sizes are scaled with the map, while sizes in pixels stay fixed or serve as a lower
// limit.
constexpr float kRoadWidth = 10;  // metres, as on the full map
constexpr float kThinnestRoad = 2, kThinnestLine = 3, kOneWayMarkRoad = 8;  // pixels
constexpr float kCarHalfWidth = 0.9f, kCarHalfLength = 2.2f;  // metres
constexpr float kBadgeRadius = 7, kArrowSize = 9, kDestinationRadius = 6;  // pixels
constexpr ImU32 kAsphalt = IM_COL32(84, 87, 92, 255);
constexpr ImU32 kRoof = IM_COL32(150, 140, 122, 255);
// The roof's edge, the forecourt and the canopy repeat the values in MapFootprints.cpp; change
// them in both places to keep the two maps alike.
constexpr ImU32 kRoofEdge = IM_COL32(92, 82, 70, 255);
constexpr ImU32 kForecourt = IM_COL32(118, 122, 128, 255);
constexpr ImU32 kCanopy = IM_COL32(225, 70, 55, 235);
// Not the full map's blue: small cars along the roads would read as the GPS route's dashes.
constexpr ImU32 kOtherVehicle = IM_COL32(205, 208, 212, 255);
constexpr ImU32 kOwnVehicle = IM_COL32(230, 90, 60, 255);  // the player's car, parked: to find it on foot
constexpr ImU32 kPerson = IM_COL32(235, 235, 235, 255);
constexpr ImU32 kDestinationRing = IM_COL32(30, 133, 238, 255);
constexpr ImU32 kArrowFace = IM_COL32(250, 170, 40, 255);
constexpr ImU32 kWhite = IM_COL32(255, 255, 255, 255);
constexpr ImU32 kBorder = IM_COL32(235, 240, 235, 200);
constexpr ImU32 kNorth = IM_COL32(255, 90, 70, 255);

ImVec2 im(vg::ScreenPoint p) { return {p.x, p.y}; }

// Distances leave out height, as the map does, so a hill or a bridge does not push a thing out of
// reach.
float flatDistance(vg::Vec3 a, vg::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Whether the stretch from a to b comes within `reach` of `c`, on the ground.
bool nearStretch(vg::Vec3 a, vg::Vec3 b, vg::Vec3 c, float reach) {
  const float dx = b.x - a.x, dz = b.z - a.z, length2 = dx * dx + dz * dz;
  // The nearest point of the stretch, as a fraction held between its ends. A road from (0, 0) to
  // (100, 0) passes (50, 30) at t = 0.5, 30 metres away, so it counts as near even when both ends
  // are far off. A stretch of no length is measured from a.
  const float t = length2 > 0 ? std::clamp(((c.x - a.x) * dx + (c.z - a.z) * dz) / length2, 0.0f, 1.0f) : 0;
  return std::hypot(a.x + dx * t - c.x, a.z + dz * t - c.z) <= reach;
}

// A rectangle of the ground (a footprint's bounds, or a part of them) as the four corners it
// turns to.
void groundQuad(ImDrawList& list, const MinimapFrame& f, float x0, float z0, float x1, float z1, ImU32 fill, ImU32 edge) {
  // The map may be turned, so all four corners are converted one by one; two opposite ones would
  // not describe the shape.
  const ImVec2 a = im(f.toScreen({x0, 0, z0})), b = im(f.toScreen({x1, 0, z0})), c = im(f.toScreen({x1, 0, z1})),
               d = im(f.toScreen({x0, 0, z1}));
  list.AddQuadFilled(a, b, c, d, fill);
  // An edge of 0 means no outline.
  if (edge) list.AddQuad(a, b, c, d, edge, 1);
}

void footprint(ImDrawList& list, const MinimapFrame& f, const MapFootprint& fp) {
  const vg::Collider::Bounds b = fp.collider->worldBounds();
  if (fp.collider->isSphere()) {
    const vg::Vec3 mid = (b.min + b.max) * 0.5f;
    // A circle looks the same however the map is turned, so only its middle is converted. The
    // radius is kept to at least 1.5 pixels.
    list.AddCircleFilled(im(f.toScreen(mid)), std::max((b.max.x - b.min.x) * 0.5f * f.pixelsPerMetre(), 1.5f), kRoof, 16);
    return;
  }
  if (fp.kind == MapFootprint::Kind::FuelStation) {
    groundQuad(list, f, b.min.x, b.min.z, b.max.x, b.max.z, kForecourt, 0);
    // The canopy leaves 20% free at each side in x and 25% in z, so it covers 60% by 50% of the
    // forecourt.
    const float ix = (b.max.x - b.min.x) * 0.2f, iz = (b.max.z - b.min.z) * 0.25f;
    groundQuad(list, f, b.min.x + ix, b.min.z + iz, b.max.x - ix, b.max.z - iz, kCanopy, 0);
    return;
  }
  groundQuad(list, f, b.min.x, b.min.z, b.max.x, b.max.z, kRoof, kRoofEdge);
}

void vehicle(ImDrawList& list, const MinimapFrame& f, const vg::GameObject& o, ImU32 colour) {
  const vg::Transform& t = o.transform();
  vg::Vec3 fwd = t.forward();
  // The heading is flattened before it is normalised, so a car on a slope keeps its full length on
  // the map.
  fwd.y = 0;
  fwd = fwd.normalized();
  // A quarter turn of the heading: facing north, (0, 0, 1), gives (1, 0, 0), which is east.
  const vg::Vec3 right{fwd.z, 0, -fwd.x}, c = t.position();
  // At least a few pixels long, so a car still shows zoomed out.
  const float scale = std::max(1.0f, 3.0f / (kCarHalfLength * f.pixelsPerMetre()));
  // Length and width share one scale, which keeps the car's shape. At 0.5 pixels per metre the
  // half length would be 1.1 pixels, so the scale is about 2.7 and the car shows 6 pixels long.
  auto at = [&](float side, float along) {
    return im(f.toScreen(c + right * (side * kCarHalfWidth * scale) + fwd * (along * kCarHalfLength * scale)));
  };
  list.AddQuadFilled(at(-1, -1), at(1, -1), at(1, 1), at(-1, 1), colour);
}

// The player: an arrow along their heading, the same size at every zoom.
void playerArrow(ImDrawList& list, const MinimapFrame& f, const vg::GameObject& target) {
  const vg::ScreenPoint ahead = f.direction(target.transform().forward());
  // The frame is centred on the target, so its middle is the player's place and needs no
  // conversion.
  const vg::ScreenPoint c = f.centre();
  // The unit vector turned by a quarter: straight up, (0, -1), gives (1, 0).
  const vg::ScreenPoint side{-ahead.y, ahead.x};
  const float r = kArrowSize;
  auto at = [&](float along, float across) {
    return ImVec2(c.x + ahead.x * along * r + side.x * across * r, c.y + ahead.y * along * r + side.y * across * r);
  };
  const ImVec2 tip = at(1.3f, 0), left = at(-0.8f, 0.8f), right = at(-0.8f, -0.8f), notch = at(-0.35f, 0);
  // The notch makes the outline concave, so the face is filled as two triangles that share the
  // line from tip to notch.
  list.AddTriangleFilled(tip, left, notch, kArrowFace);
  list.AddTriangleFilled(tip, notch, right, kArrowFace);
  list.AddPolyline(std::array<ImVec2, 4>{tip, left, notch, right}.data(), 4, kWhite, ImDrawFlags_Closed, 1.5f);
}

void routeLine(ImDrawList& list, const MinimapFrame& f, const vg::LineRenderer& line) {
  const vg::GameObject& o = line.gameObject();
  // The line needs at least two points, which draw() checks: with none the unsigned subtraction
  // would wrap round, and with one there is no stretch to divide by.
  const std::size_t last = line.points.size() - 1;
  const ImU32 colour = lineColour(line);
  auto point = [&](std::size_t i) {
    const vg::Vec3 p = line.points[i];
    // Points not in world space are relative to the line's object and go through its transform
    // first.
    return im(f.toScreen(line.useWorldSpace ? p : o.transform().transformPoint(p)));
  };
  for (std::size_t i = 0; i < last; ++i) {
    // The width is taken at the middle of each stretch: with five points t is 0.125, 0.375, 0.625
    // and 0.875.
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(last);
    const float width = std::max(line.widthAt(t) * f.pixelsPerMetre(), kThinnestLine);
    const ImVec2 a = point(i), b = point(i + 1);
    list.AddLine(a, b, colour, width);
    // A disc at each inner point closes the wedge that two thick lines leave open at a bend.
    if (i > 0) list.AddCircleFilled(a, width * 0.5f, colour, 8);
  }
}

// The route's end: a ring where it shows, or a ring at the edge on the way to it.
void destination(ImDrawList& list, const MinimapFrame& f, vg::Vec3 end) {
  // The 2 pixels beyond the radius leave room for the white outline, so the ring at the edge stays
  // whole.
  const auto edge = f.edgeToward(end, kDestinationRadius + 2);
  const ImVec2 at = im(edge ? *edge : f.toScreen(end));
  list.AddCircleFilled(at, kDestinationRadius, kDestinationRing, 16);
  list.AddCircle(at, kDestinationRadius, kWhite, 16, 2);
}

// Where north is, at the edge: only needed while the map is turned.
void northMark(ImDrawList& list, const MinimapFrame& f, vg::Vec3 centre) {
  constexpr float kRadius = 7;
  // A point three times the reach to the north lies beyond even the farthest corner, so the way to
  // it crosses the edge.
  const auto edge = f.edgeToward(centre + vg::Vec3{0, 0, f.reach() * 3}, kRadius + 2);
  if (!edge) return;
  list.AddCircleFilled(im(*edge), kRadius, IM_COL32(20, 24, 24, 220), 14);
  const ImVec2 extent = ImGui::CalcTextSize("N");
  list.AddText(ImVec2(edge->x - extent.x * 0.5f, edge->y - extent.y * 0.5f), kNorth, "N");
}

}  // namespace

// Finds the first component that also implements MinimapSource, or null. The pointer is into the
// component, which the object keeps.
const vg::MinimapSource* MinimapPainter::sourceOn(const vg::GameObject& o) {
  for (const auto& c : o.components())
    if (const auto* source = dynamic_cast<const vg::MinimapSource*>(c.get())) return source;
  return nullptr;
}

void MinimapPainter::gather(const vg::GameObject& holder) {
  const vg::World& world = holder.world();
  Gathered g;
  // ObjectRef is built from a pointer to a non-const object; the holder itself is not changed
  // here.
  g.holder = vg::ObjectRef(const_cast<vg::GameObject*>(&holder));
  // Both versions are noted with the lists, so that draw() can tell when the lists are out of
  // date.
  g.structure = world.structureVersion();
  g.active = world.activeVersion();
  std::vector<const vg::GameObject*> live;
  for (const auto& o : world.objects()) {
    if (o->destroyed() || !o->activeInHierarchy() || o->getComponentInParent<vg::Canvas>()) continue;
    live.push_back(o.get());
    // An object goes into the first list that fits: a vehicle with a map icon is drawn as a
    // vehicle and gets no badge.
    if (isVehicle(*o)) g.vehicles.push_back(o.get());
    else if (isFigure(*o) || o->getComponent<vg::Character>()) g.walkers.push_back(o.get());
    else if (const auto* icon = o->getComponent<vg::MapIcon>(); icon && !icon->isArrow()) g.icons.push_back(o.get());
    // Lines and routes stand outside that choice, so a vehicle or walker can carry them too.
    for (const vg::LineRenderer* line : o->getComponents<vg::LineRenderer>()) g.lines.push_back(line);
    for (const auto& c : o->components())
      if (const auto* route = dynamic_cast<const vg::RouteProvider*>(c.get())) g.routes.emplace_back(c.get(), route);
  }
  // The objects are filtered already, so the overload for a list spares a second pass over the
  // world. Plain triggers are dropped, and stations stay ahead of buildings.
  for (const MapFootprint& f : mapFootprints(live))
    if (f.kind != MapFootprint::Kind::Trigger) g.footprints.push_back(f);
  for (const vg::WaypointGraph* graph : roadNetworks(world)) {
    const std::vector<RoadSegment> segments = roadSegments(*graph);
    g.roads.insert(g.roads.end(), segments.begin(), segments.end());
    // The positions of the graph's waypoints are kept as well, for the discs that join the roads.
    g.crossings.insert(g.crossings.end(), graph->positions.begin(), graph->positions.end());
  }
  gathered_ = std::move(g);
}

// Returns true only when the map was painted. An item without an image or room, an object without
// a source, or a look without an active target gives false before anything is drawn or gathered.
bool MinimapPainter::draw(ImDrawList& list, const vg::WidgetItem& item) {
  if (!item.image || item.rect.empty()) return false;  // a minimised window has no room for it
  const vg::MinimapSource* source = sourceOn(*item.object);
  if (!source) return false;
  const std::optional<vg::MinimapLook> look = source->minimapLook();
  if (!look || !look->target || !look->target->activeInHierarchy()) return false;
  const vg::World& world = item.object->world();
  // The roads are built at the scene's start: looked for again now and then until they are
  // there (a scene without roads does not gather everything every frame).
  constexpr int kRoadsLookedForEvery = 60;  // frames
  // The count goes up only while there are no roads, since the test for empty comes first. After
  // 60 such frames everything is gathered again and the count starts over.
  const bool roadsMissing = gathered_.roads.empty() && ++framesWithoutRoads_ >= kRoadsLookedForEvery;
  if (gathered_.holder.get() != item.object || gathered_.structure != world.structureVersion() ||
      gathered_.active != world.activeVersion() || roadsMissing) {
    gather(*item.object);
    framesWithoutRoads_ = 0;
  }

  // Turning needs both the source's wish and a known view direction; without either one the map
  // stays north up.
  const bool turned = look->turnsWithView && viewForward_.has_value();
  const vg::Vec3 up = turned ? *viewForward_ : vg::Vec3{0, 0, 1};
  const vg::GameObject& target = *look->target;
  const vg::Vec3 centre = target.transform().position();
  const MinimapFrame f(item.rect, centre, look->radius, up, turned);
  const float reach = f.reach();
  const vg::PixelRect& r = item.rect;
  // Each push needs its pop at the end, so a return added between them must pop the clip first.
  list.PushClipRect(ImVec2(r.left, r.top), ImVec2(r.right, r.bottom), true);

  // At 0.1 pixels per metre a road would be 1 pixel wide and is drawn with 2.
  const float roadWidth = std::max(kRoadWidth * f.pixelsPerMetre(), kThinnestRoad);
  // A road's middle line may lie outside while its side still shows, so the test reaches one road
  // width further.
  const float roadReach = reach + kRoadWidth;
  // Discs as wide as the road round off its ends and fill the gaps where stretches meet at an
  // angle.
  for (const vg::Vec3& p : gathered_.crossings)
    if (flatDistance(p, centre) <= roadReach) list.AddCircleFilled(im(f.toScreen(p)), roadWidth * 0.5f, kAsphalt, 10);
  for (const RoadSegment& s : gathered_.roads)
    if (nearStretch(s.from, s.to, centre, roadReach))
      list.AddLine(im(f.toScreen(s.from)), im(f.toScreen(s.to)), kAsphalt, roadWidth);
  // The way a one-way street runs, where the roads are wide enough to carry the mark.
  if (roadWidth >= kOneWayMarkRoad)
    for (const RoadSegment& s : gathered_.roads)
      if (s.oneWay && nearStretch(s.from, s.to, centre, roadReach))
        drawOneWayArrow(list, im(f.toScreen(s.from)), im(f.toScreen(s.to)), roadWidth * 0.5f, 1.5f);

  for (const MapFootprint& fp : gathered_.footprints) {
    // The list may be older than this frame, so a collider switched off since is left out here.
    if (!fp.collider->enabled()) continue;
    const vg::Collider::Bounds b = fp.collider->worldBounds();
    // Half the diagonal is added so that a large building shows as soon as a corner could: one of
    // 60 by 80 metres counts up to 50 metres beyond the reach.
    const float halfDiagonal = flatDistance(b.min, b.max) * 0.5f;
    if (flatDistance((b.min + b.max) * 0.5f, centre) <= reach + halfDiagonal) footprint(list, f, fp);
  }
  // Lines are not tested for distance; the clip cuts off what lies outside.
  for (const vg::LineRenderer* line : gathered_.lines)
    if (line->enabled() && line->points.size() >= 2) routeLine(list, f, *line);
  // The target is skipped because the arrow stands for it. The extra 5 metres let a car show whose
  // middle is just outside.
  for (const vg::GameObject* v : gathered_.vehicles)
    if (v != &target && v->activeInHierarchy() && flatDistance(v->transform().position(), centre) <= reach + 5)
      vehicle(list, f, *v, isPlayersVehicle(*v) ? kOwnVehicle : kOtherVehicle);
  for (const vg::GameObject* w : gathered_.walkers)
    if (w != &target && w->activeInHierarchy() && flatDistance(w->transform().position(), centre) <= reach)
      list.AddCircleFilled(im(f.toScreen(w->transform().position())), 2.5f, kPerson, 8);
  // Upright over the turned map: the icons, then the route's end and the player on top.
  for (const vg::GameObject* icon : gathered_.icons) {
    if (!icon->activeInHierarchy()) continue;
    const vg::ScreenPoint p = f.toScreen(icon->transform().position());
    // The negative inset widens the rect by a badge's radius, so a badge half over the edge is
    // still drawn and then clipped.
    if (!f.inside(p, -kBadgeRadius)) continue;
    // The initial comes from the topmost parent's name, as the icon may be a child of the place;
    // an empty name gives a space.
    const vg::GameObject* place = icon;
    while (place->parent()) place = place->parent();
    drawBadge(list, icon->getComponent<vg::MapIcon>()->kind, im(p), kBadgeRadius,
              place->name().empty() ? ' ' : place->name()[0]);
  }
  for (const auto& [component, route] : gathered_.routes) {
    if (!component->enabled()) continue;
    // The route is asked for on each draw, so its end follows a change of route without a new
    // gathering.
    const std::vector<vg::Vec3> points = route->currentRoute();
    if (!points.empty()) destination(list, f, points.back());
  }
  // The arrow comes after the badges and destination rings, so none of them hides the player.
  playerArrow(list, f, target);
  if (turned) northMark(list, f, centre);
  // Inside the rect, so its clip (whole pixels on a scaled screen) cannot cut an edge off.
  list.AddRect(ImVec2(r.left + 1, r.top + 1), ImVec2(r.right - 1, r.bottom - 1), kBorder, 3, 0, 2);
  list.PopClipRect();
  return true;
}

}  // namespace app
