/*
 * Searches by repeatedly taking the cheapest open node and improving its neighbours until the goal
 * itself is taken. nodes_ holds costs, parents and heap places by waypoint index, while heap_
 * holds those indices in heap order. The two must stay in step: each move in the heap also writes
 * heapSlot, which find needs to raise a node whose cost has dropped.
 */
#include "game/navigation/RouteSearch.h"

#include <algorithm>

namespace game {

// The first touch in a search resets what an older search left, so the array needs no clearing. A
// node's costs must be reached through here before they are trusted.
RouteSearch::Node& RouteSearch::touch(std::size_t i) {
  Node& n = nodes_[i];
  if (n.stamp != stamp_) {
    n = Node{};
    n.stamp = stamp_;
  }
  return n;
}

// Heap order: lower cost first, then the node that joined the open set earlier.
bool RouteSearch::before(std::uint32_t a, std::uint32_t b) const {
  const Node& na = nodes_[a];
  const Node& nb = nodes_[b];
  // With equal cost, order 2 comes before order 5, which makes the result repeatable.
  return na.f != nb.f ? na.f < nb.f : na.order < nb.order;
}

// The node is held aside while parents slide down, then written once. Slot 5 has parent (5 - 1) /
// 2 = 2.
void RouteSearch::siftUp(std::uint32_t slot) {
  const std::uint32_t node = heap_[slot];
  while (slot > 0) {
    const std::uint32_t parent = (slot - 1) / 2;
    if (!before(node, heap_[parent])) break;
    heap_[slot] = heap_[parent];
    nodes_[heap_[slot]].heapSlot = slot;
    slot = parent;
  }
  heap_[slot] = node;
  nodes_[node].heapSlot = slot;
}

void RouteSearch::siftDown(std::uint32_t slot) {
  const std::uint32_t node = heap_[slot];
  const auto size = static_cast<std::uint32_t>(heap_.size());
  for (;;) {
    std::uint32_t child = 2 * slot + 1;
    if (child >= size) break;
    // Picks the better of the two children, so the one moved up is in order with its sibling; slot
    // 2 has children 5 and 6.
    if (child + 1 < size && before(heap_[child + 1], heap_[child])) ++child;
    if (!before(heap_[child], node)) break;
    heap_[slot] = heap_[child];
    nodes_[heap_[slot]].heapSlot = slot;
    slot = child;
  }
  heap_[slot] = node;
  nodes_[node].heapSlot = slot;
}

void RouteSearch::push(std::uint32_t node) {
  // Given only on joining; a later drop in cost keeps the old order.
  nodes_[node].order = nextOrder_++;
  heap_.push_back(node);
  siftUp(static_cast<std::uint32_t>(heap_.size() - 1));
}

std::uint32_t RouteSearch::pop() {
  const std::uint32_t top = heap_.front();
  heap_.front() = heap_.back();
  heap_.pop_back();
  // Taking the last entry leaves no slot 0 to sift.
  if (!heap_.empty()) siftDown(0);
  return top;
}

bool RouteSearch::find(const vg::WaypointGraph& graph, int start, int goal, std::vector<int>& route) {
  const auto n = graph.size();
  expanded_ = 0;
  if (start < 0 || goal < 0 || static_cast<std::size_t>(start) >= n || static_cast<std::size_t>(goal) >= n)
    return false;
  // New nodes carry stamp 0, which no search uses, so they count as untouched.
  if (nodes_.size() != n) nodes_.assign(n, Node{});
  if (++stamp_ == 0) {  // the stamps wrapped: forget every old search
    for (Node& node : nodes_) node.stamp = 0;
    stamp_ = 1;
  }
  heap_.clear();
  nextOrder_ = 0;

  const vg::Vec3 goalPosition = graph.positions[static_cast<std::size_t>(goal)];
  Node& s = touch(static_cast<std::size_t>(start));
  s.g = 0;
  s.h = squaredDistanceCost(graph.positions[static_cast<std::size_t>(start)], goalPosition);
  s.f = RouteCost{s.h} + graph.weights[static_cast<std::size_t>(start)];
  push(static_cast<std::uint32_t>(start));

  while (!heap_.empty()) {
    const std::uint32_t current = pop();
    ++expanded_;
    if (static_cast<int>(current) == goal) {
      route.clear();
      // The start keeps parent -1, which ends the walk. Collected from the goal as 5, 3, 0, the
      // route is then reversed to 0, 3, 5.
      for (int at = goal; at >= 0; at = nodes_[static_cast<std::size_t>(at)].parent) route.push_back(at);
      std::reverse(route.begin(), route.end());
      return true;
    }
    Node& cur = nodes_[current];
    cur.closed = true;
    const vg::Vec3 here = graph.positions[current];
    for (const std::uint32_t next : graph.next(current)) {
      Node& nx = touch(next);
      if (nx.closed) continue;
      const RouteCost g = cur.g + squaredDistanceCost(here, graph.positions[next]);
      // An equally long path found later does not replace the first one.
      if (g >= nx.g) continue;
      const bool wasOpen = nx.g != kUnreachedCost;
      nx.parent = static_cast<int>(current);
      nx.g = g;
      nx.h = squaredDistanceCost(graph.positions[next], goalPosition);
      // The weight affects when a node is expanded but is not carried into g: segments of length 3
      // and 4 give g = 9, then 25, whatever the weights.
      nx.f = g + nx.h + graph.weights[next];
      if (wasOpen) siftUp(nx.heapSlot);  // the cost only falls: move toward the top
      else push(next);
    }
  }
  return false;
}

}  // namespace game
