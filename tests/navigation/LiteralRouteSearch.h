#pragma once
// The route search written the plain way, step for step: an open list in insertion order
// searched linearly for the first lowest cost, a closed list searched linearly, every node
// reset at the start, and a search that runs until the open list is empty, taking the
// route when the destination is taken. Slow on purpose; the fast search must agree with it.
#include <algorithm>
#include <vector>

#include "game/navigation/RouteCost.h"

namespace gps_test {

class LiteralRouteSearch {
 public:
  // The route into `route` when the destination is reached; otherwise `route` is left.
  bool find(const vg::WaypointGraph& graph, int start, int goal, std::vector<int>& route) {
    struct Node {
      int origem = -1;
      game::RouteCost gCost = game::kUnreachedCost;
      int hCost = 0;
    };
    std::vector<Node> nodes(graph.size());
    auto fCost = [&](int i) { return nodes[i].gCost + nodes[i].hCost + graph.weights[i]; };
    auto distance = [&](int a, int b) { return game::squaredDistanceCost(graph.positions[a], graph.positions[b]); };
    auto contains = [](const std::vector<int>& list, int i) { return std::find(list.begin(), list.end(), i) != list.end(); };

    std::vector<int> open{start};
    std::vector<int> closed;
    nodes[start].gCost = 0;
    nodes[start].hCost = distance(start, goal);
    bool found = false;
    while (!open.empty()) {
      std::size_t best = 0;
      for (std::size_t i = 1; i < open.size(); ++i)
        if (fCost(open[i]) < fCost(open[best])) best = i;
      const int current = open[best];
      if (current == goal) {
        std::vector<int> path;
        for (int at = goal; at != -1; at = nodes[at].origem) path.push_back(at);
        std::reverse(path.begin(), path.end());
        route = path;
        found = true;
      }
      open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
      closed.push_back(current);
      for (const std::uint32_t n : graph.next(static_cast<std::size_t>(current))) {
        const int next = static_cast<int>(n);
        if (contains(closed, next)) continue;
        const game::RouteCost g = nodes[current].gCost + distance(current, next);
        if (!(g < nodes[next].gCost)) continue;
        nodes[next].origem = current;
        nodes[next].gCost = g;
        nodes[next].hCost = distance(next, goal);
        if (!contains(open, next)) open.push_back(next);
      }
    }
    return found;
  }
};

}  // namespace gps_test
