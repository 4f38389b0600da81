#pragma once
// The roads and the drawn lines of the map: every road network in the scene as asphalt
// along its waypoint links, one-way links marked with their direction, and every live line
// renderer (the GPS route and the line to the next waypoint) as a flat band of its width.
#include <imgui.h>

#include <vector>

#include "app/window/TopDownCamera.h"
#include "game/platform/World.h"
#include "game/platform/nav/WaypointGraph.h"


namespace vg {
class LineRenderer;
}

namespace app {

// One stretch of road between two waypoints; a one-way one runs from `from` to `to` only.
struct RoadSegment {
  vg::Vec3 from, to;
  bool oneWay = false;
};

// The graph's links as road stretches: a link and its reverse make one two-way stretch.
std::vector<RoadSegment> roadSegments(const vg::WaypointGraph& graph);

// Every built road network among the scene's live components.
std::vector<const vg::WaypointGraph*> roadNetworks(const vg::World& world);

// A chevron in the middle of a one-way stretch from `a` to `b` on screen, pointing the way it
// runs, `size` pixels long and drawn `thickness` pixels wide; nothing on a stretch too short.
void drawOneWayArrow(ImDrawList& list, ImVec2 a, ImVec2 b, float size, float thickness);
// A drawn line's colour: its material's, or the route's blue without one.
ImU32 lineColour(const vg::LineRenderer& line);

void drawRoads(ImDrawList& list, const vg::World& world, const TopDownCamera& camera);
void drawLines(ImDrawList& list, const vg::World& world, const TopDownCamera& camera);

}  // namespace app
