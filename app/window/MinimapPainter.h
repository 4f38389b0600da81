#pragma once
// Draws the HUD's minimap in its widget's rect (a widget whose object carries a
// vg::MinimapSource), from the data the full map draws from: the roads, the buildings and
// fuel stations, the GPS route and its destination (at the edge when it lies beyond), the
// one-way streets marked, the other vehicles and people, the map icons with their kinds, and
// the player as an arrow along their heading. In the 3D view it turns with the view, so up on
// it is straight ahead on the screen; over the map, which is north up, it stands north up too
// and shows a north mark only when turned. What it draws from is gathered once for each change of the scene's
// objects, and only what lies in reach is drawn.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "app/window/MapFootprints.h"
#include "app/window/RoadDrawing.h"
#include "game/platform/Ref.h"
#include "game/platform/ui/MinimapSource.h"
#include "game/platform/ui/WidgetLayout.h"

struct ImDrawList;

namespace vg {
class Component;
class LineRenderer;
class RouteProvider;
}  // namespace vg

namespace app {

class MinimapPainter {
 public:
  // The way the main view looks this frame; none over the map (north up).
  void setViewForward(std::optional<vg::Vec3> forward) { viewForward_ = forward; }
  // The minimap of the item, when its object is a minimap source with something to show;
  // false when it is none.
  bool draw(ImDrawList& list, const vg::WidgetItem& item);

  // The source on an object, if any.
  static const vg::MinimapSource* sourceOn(const vg::GameObject& o);

 private:
  struct Gathered {
    vg::ObjectRef holder;  // the minimap's own object: empty once its world is gone
    std::uint64_t structure = 0, active = 0;
    std::vector<RoadSegment> roads;
    std::vector<vg::Vec3> crossings;
    std::vector<MapFootprint> footprints;
    std::vector<const vg::GameObject*> vehicles, walkers, icons;
    std::vector<const vg::LineRenderer*> lines;
    std::vector<std::pair<const vg::Component*, const vg::RouteProvider*>> routes;  // each with its component
  };
  void gather(const vg::GameObject& holder);

  std::optional<vg::Vec3> viewForward_;
  int framesWithoutRoads_ = 0;
  Gathered gathered_;
};

}  // namespace app
