/*
 * Turns the GPS's child markers into waypoint records in two passes. The first checks that each
 * child has a marker with the right index; the second copies the data and turns neighbour
 * references into indices. The first fault throws, so the caller gets a complete list or none.
 */
#include "game/navigation/GpsBaking.h"

#include "game/navigation/GPS.h"
#include "game/navigation/PointEdit.h"
#include "game/platform/GameObject.h"

namespace game {

std::vector<Point> bakeWaypoints(const vg::GameObject& gpsObject) {
  const auto& children = gpsObject.children();
  std::vector<const PointEdit*> markers;
  markers.reserve(children.size());
  for (std::size_t i = 0; i < children.size(); ++i) {
    const vg::GameObject& child = *children[i];
    const auto* marker = child.getComponent<PointEdit>();
    if (!marker) throw GpsBakeError(child.path() + ": a child of the GPS without a PointEdit marker");
    // Checked for all markers before any link is written, because a link stores the target's index
    // as its record number.
    if (marker->index != static_cast<int>(i))
      throw GpsBakeError(child.path() + ": its index is " + std::to_string(marker->index) + " but it is child " +
                         std::to_string(i) + " of " + gpsObject.path() +
                         "; every marker's index must be its place among the GPS's children");
    markers.push_back(marker);
  }
  std::vector<Point> points(markers.size());
  for (std::size_t i = 0; i < markers.size(); ++i) {
    const PointEdit& m = *markers[i];
    // Taken from the marker's stored field, not from its transform.
    points[i].position = m.position;
    points[i].weight = m.weight;
    for (const vg::ObjectRef& n : m.neighbours) {
      const vg::GameObject* target = n.get();
      if (!target) throw GpsBakeError(m.gameObject().path() + ": an empty neighbour");
      // A marker under another parent also has an index, but it would point to an unrelated record
      // here.
      if (target->parent() != &gpsObject || !target->getComponent<PointEdit>())
        throw GpsBakeError(m.gameObject().path() + ": its neighbour " + target->path() + " is not a marker of " +
                           gpsObject.path());
      // Links go one way: a link back needs its own entry in the other marker.
      points[i].neighbours.push_back(target->getComponent<PointEdit>()->index);
    }
  }
  return points;
}

}  // namespace game
