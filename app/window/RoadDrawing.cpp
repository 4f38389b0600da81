/*
 * Turns waypoint graphs, line renderers and routes into flat shapes on an ImGui draw list, with
 * the camera mapping world points to pixels. Roads go from graph to segments to asphalt, and the
 * segments are rebuilt on each call, so nothing is kept between frames. Widths are in metres
 * scaled by the zoom with a floor in pixels, while the destination flag has a fixed pixel size.
 * Within each function the order of drawing decides what lies on top.
 */
#include "app/window/RoadDrawing.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/platform/GameObject.h"
#include "game/platform/nav/RouteProvider.h"
#include "game/platform/render/LineRenderer.h"

namespace app {

namespace {

constexpr float kRoadWidth = 10;  // metres: two lanes
constexpr ImU32 kAsphalt = IM_COL32(74, 76, 80, 255);
constexpr ImU32 kOneWayArrow = IM_COL32(225, 225, 200, 230);
constexpr ImU32 kDestinationRing = IM_COL32(30, 133, 238, 255);
constexpr ImU32 kDestinationEdge = IM_COL32(255, 255, 255, 255);
constexpr ImU32 kDestinationFlag = IM_COL32(240, 70, 60, 255);
constexpr ImU32 kPlainLine = IM_COL32(60, 170, 255, 235);
constexpr float kThinnest = 2;  // pixels: a road or a line zoomed far out still shows
// A drawn line (the GPS route) is never thinner than this, so it can be followed on the
// whole-city view too.
constexpr float kThinnestLine = 5;

ImVec2 at(const TopDownCamera& camera, vg::Vec3 p) {
  const ScreenPoint s = camera.toScreen(p);
  return {s.x, s.y};
}

bool linked(const vg::WaypointGraph& graph, std::size_t from, std::uint32_t to) {
  const auto next = graph.next(from);
  return std::find(next.begin(), next.end(), to) != next.end();
}

}  // namespace

void drawOneWayArrow(ImDrawList& list, ImVec2 a, ImVec2 b, float size, float thickness) {
  const float dx = b.x - a.x, dy = b.y - a.y, length = std::sqrt(dx * dx + dy * dy);
  // This also keeps the division below away from a zero length for any positive size.
  if (length < size * 3) return;
  const float ux = dx / length, uy = dy / length;
  // The tip lies half a size past the midpoint and the back half a size before it, so the chevron
  // is centred. From (0,0) to (40,0) with size 10, the tip is (25,0) and the arms start at (15,6)
  // and (15,-6).
  const ImVec2 tip((a.x + b.x) * 0.5f + ux * size * 0.5f, (a.y + b.y) * 0.5f + uy * size * 0.5f);
  const ImVec2 back(tip.x - ux * size, tip.y - uy * size);
  list.AddLine(ImVec2(back.x - uy * size * 0.6f, back.y + ux * size * 0.6f), tip, kOneWayArrow, thickness);
  list.AddLine(ImVec2(back.x + uy * size * 0.6f, back.y - ux * size * 0.6f), tip, kOneWayArrow, thickness);
}

ImU32 lineColour(const vg::LineRenderer& line) {
  const vg::Material* m = line.material.get();
  if (!m) return kPlainLine;
  return ImGui::ColorConvertFloat4ToU32(ImVec4(m->color.r, m->color.g, m->color.b, m->color.a));
}

std::vector<RoadSegment> roadSegments(const vg::WaypointGraph& graph) {
  std::vector<RoadSegment> out;
  // The offsets table needs one entry more than there are waypoints before next() can be asked for
  // any links.
  if (graph.firstLink.size() != graph.size() + 1) return out;  // not built yet
  for (std::size_t i = 0; i < graph.size(); ++i)
    for (const std::uint32_t j : graph.next(i)) {
      // Links to themselves or past the last waypoint are dropped before the index is used for a
      // lookup.
      if (j >= graph.size() || j == i) continue;
      // With 0 to 1 and 1 to 0 both present, only i = 0 adds a segment, marked two-way. With 1 to
      // 0 alone, there is no link back, so i = 1 adds it as one-way although j is smaller.
      const bool back = linked(graph, j, static_cast<std::uint32_t>(i));
      if (back && j < i) continue;  // the two-way stretch was added from its other end
      out.push_back({graph.positions[i], graph.positions[j], !back});
    }
  return out;
}

// The result points at the networks' own graphs rather than copies, so use it before the scene
// changes.
std::vector<const vg::WaypointGraph*> roadNetworks(const vg::World& world) {
  std::vector<const vg::WaypointGraph*> out;
  for (const auto& o : world.objects()) {
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    for (const auto& c : o->components())
      if (const auto* network = dynamic_cast<const vg::RoadNetwork*>(c.get()))
        if (const vg::WaypointGraph* graph = network->roadGraph(); graph && !graph->empty()) out.push_back(graph);
  }
  return out;
}

void drawRoads(ImDrawList& list, const vg::World& world, const TopDownCamera& camera) {
  // At 0.1 pixels per metre the road would be 1 pixel wide, so the floor of 2 applies.
  const float width = std::max(kRoadWidth * camera.pixelsPerMetre(), kThinnest);
  for (const vg::WaypointGraph* graph : roadNetworks(world)) {
    const std::vector<RoadSegment> segments = roadSegments(*graph);
    // Round ends at every waypoint, so corners and crossings close up.
    for (const vg::Vec3& p : graph->positions) list.AddCircleFilled(at(camera, p), width * 0.5f, kAsphalt, 12);
    for (const RoadSegment& s : segments) list.AddLine(at(camera, s.from), at(camera, s.to), kAsphalt, width);
    // Arrows appear from 0.8 pixels per metre upwards. They get their own pass after this graph's
    // asphalt, so that no later segment covers them.
    if (width >= 8)
      for (const RoadSegment& s : segments)
        if (s.oneWay) drawOneWayArrow(list, at(camera, s.from), at(camera, s.to), width * 0.5f, 2);
  }
}

void drawLines(ImDrawList& list, const vg::World& world, const TopDownCamera& camera) {
  for (const auto& o : world.objects()) {
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    for (const vg::LineRenderer* line : o->getComponents<vg::LineRenderer>()) {
      if (!line->enabled() || line->points.size() < 2) continue;
      const ImU32 colour = lineColour(*line);
      const std::size_t last = line->points.size() - 1;
      auto point = [&](std::size_t i) {
        // Points in local space follow their object's transform; world-space points are used as
        // stored.
        const vg::Vec3 p = line->points[i];
        return at(camera, line->useWorldSpace ? p : o->transform().transformPoint(p));
      };
      for (std::size_t i = 0; i < last; ++i) {
        // The width curve runs from 0 at the first point to 1 at the last.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(last);
        // The curve is sampled at the middle of each segment: three points make two segments,
        // sampled at 0.25 and 0.75.
        const float width = std::max(line->widthAt(t) * camera.pixelsPerMetre(), kThinnestLine);
        const ImVec2 a = point(i), b = point(i + 1);
        list.AddLine(a, b, colour, width);
        // The disc takes the width of the segment that starts here; the line's first and last
        // points get none.
        if (i > 0) list.AddCircleFilled(a, width * 0.5f, colour, 10);  // a round bend
      }
    }
  }
  // Where each route shown ends: a flag on a ring at the destination.
  for (const auto& o : world.objects()) {
    // A second pass over the objects puts the flags above every line drawn in the first.
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    for (const auto& c : o->components()) {
      const auto* route = dynamic_cast<const vg::RouteProvider*>(c.get());
      // The enabled state is read from the component, since the route is reached by a cast to
      // another of its types.
      if (!route || !c->enabled()) continue;
      const std::vector<vg::Vec3> points = route->currentRoute();
      if (points.empty()) continue;
      const ImVec2 end = at(camera, points.back());
      list.AddCircleFilled(end, 9, kDestinationRing, 20);
      list.AddCircle(end, 9, kDestinationEdge, 20, 2);
      // Screen y grows downwards, so subtracting 22 raises the pole above the destination.
      list.AddLine(end, ImVec2(end.x, end.y - 22), kDestinationEdge, 2);
      list.AddTriangleFilled(ImVec2(end.x, end.y - 22), ImVec2(end.x + 12, end.y - 17), ImVec2(end.x, end.y - 12),
                             kDestinationFlag);
    }
  }
}

}  // namespace app
