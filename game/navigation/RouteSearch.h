#pragma once
// The GPS's route search: best first over the waypoint graph with the cost of a node taken
// as g (sum of squared segment lengths from the start) + h (squared straight-line distance
// to the destination) + the node's weight. Among nodes of equal cost the one that first
// joined the open set is expanded first; a node once expanded is never reopened, and the
// route is fixed the moment the destination is expanded, so the search stops there.
//
// The open set is a binary heap keyed by (cost, order of joining) with decrease-key, and
// the per-node bookkeeping is stamped with a search number so that a search touches only
// the nodes it reaches. Scratch arrays are kept between searches: no allocation once warm.
#include <cstdint>
#include <vector>

#include "game/navigation/RouteCost.h"
#include "game/platform/nav/WaypointGraph.h"

namespace game {

class RouteSearch {
 public:
  // The route from `start` to `goal` (both included, start first) into `route`; false,
  // and `route` untouched, when the goal cannot be reached.
  bool find(const vg::WaypointGraph& graph, int start, int goal, std::vector<int>& route);

  // How many nodes the last search expanded (for measurements).
  std::size_t expandedCount() const { return expanded_; }

 private:
  struct Node {
    RouteCost g = kUnreachedCost;
    RouteCost f = 0;
    int h = 0;
    int parent = -1;
    std::uint32_t order = 0;     // when the node joined the open set
    std::uint32_t heapSlot = 0;  // its place in heap_ while open
    std::uint32_t stamp = 0;     // the search that last touched it
    bool closed = false;
  };

  Node& touch(std::size_t i);
  bool before(std::uint32_t a, std::uint32_t b) const;
  void siftUp(std::uint32_t slot);
  void siftDown(std::uint32_t slot);
  void push(std::uint32_t node);
  std::uint32_t pop();

  std::vector<Node> nodes_;
  std::vector<std::uint32_t> heap_;
  std::uint32_t stamp_ = 0;
  std::uint32_t nextOrder_ = 0;
  std::size_t expanded_ = 0;
};

}  // namespace game
