// Baking the road graph from its markers, and writing it back into the scene text.
#include <gtest/gtest.h>

#include "app/tools/BakeGps.h"
#include "game/navigation/GpsBaking.h"
#include "tests/support/SceneFixture.h"

namespace {

class Bake : public SceneFixture {
 protected:
  // The text is pasted right after `children:`, so a marker's list item must be indented by six
  // spaces. An item indented by only two leaves the GPS and becomes another root object, which is
  // how the Fora case below gets an object outside the graph.
  void loadMarkers(const std::string& markers) {
    scenes["Ruas"] = "objects:\n  - name: GPS\n    children:\n" + markers;
    load("Ruas");
    frames(1);  // a load asked for while a scene runs happens at the end of a frame
  }
};

TEST_F(Bake, MarkersBecomeRecordsWithTheirNeighboursIndices) {
  loadMarkers(R"(
      - name: A
        components:
          - {type: PointEdit, position: [0, 0, 0], neighbours: [GPS/C, GPS/B], index: 0}
      - name: B
        components:
          - {type: PointEdit, position: [10, 0, 0], weight: 7, index: 1}
      - name: C
        components:
          - {type: PointEdit, position: [0, 0, 10], neighbours: [GPS/A], index: 2}
)");
  const auto points = game::bakeWaypoints(at("GPS"));
  ASSERT_EQ(points.size(), 3u);
  // Neighbours keep the order they are written in, not the order of the indices: A lists C (child
  // 2) before B (child 1), so the record holds {2, 1}.
  EXPECT_EQ(points[0].neighbours, (std::vector<int>{2, 1}));
  // A links to B, but B names no one. Links are one-way and baking adds no return link.
  EXPECT_TRUE(points[1].neighbours.empty());
  EXPECT_EQ(points[1].weight, 7);
  EXPECT_FLOAT_EQ(points[2].position.z, 10);
}

TEST_F(Bake, AMarkerOutOfPlaceOrALinkOutsideTheGraphIsNamed) {
  struct Case {
    const char* markers;
    const char* expected;
  };
  const Case cases[] = {
      {"      - name: A\n        components: [{type: PointEdit, index: 1}]\n", "GPS/A: its index is 1 but it is child 0"},
      {"      - name: A\n        components: [{type: PointEdit, neighbours: [Fora], index: 0}]\n  - name: Fora\n",
       "GPS/A: its neighbour Fora is not a marker of GPS"},
      {"      - name: A\n", "GPS/A: a child of the GPS without a PointEdit marker"},
  };
  for (const Case& c : cases) {
    loadMarkers(c.markers);
    try {
      game::bakeWaypoints(at("GPS"));
      // Without this, a bake that accepts the bad markers would throw nothing and the case would
      // pass unnoticed.
      ADD_FAILURE() << "baked: " << c.markers;
    } catch (const game::GpsBakeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST(BakeText, ThePointsBlockIsReplacedOrAddedAndTheRestKept) {
  std::vector<game::Point> points(2);
  points[0].neighbours = {1};
  points[1].position = {2.5f, 0, -3};
  points[1].weight = 4;
  const std::string expectedBlock =
      "        points:\n"
      "          - {origin: 0, neighbours: [1], position: [0, 0, 0], weight: 0}\n"
      "          - {origin: 0, neighbours: [], position: [2.5, 0, -3], weight: 4}\n";
  // The head stops inside the GPS component and the tail goes on with another key of it, so the
  // points block sits between two keys that must both survive.
  const std::string head =
      "objects:\n"
      "  - name: GPS\n"
      "    components:\n"
      "      - type: GPS\n"
      "        playerReal: Carro\n";
  const std::string tail =
      "        limiteTempo: 0.1\n"
      "      - type: RouteDrawer\n"
      "    children: []\n";
  // An old block, in either sequence style, with a blank line after it.
  const std::string old1 = "        points:\n          - {neighbours: [9], position: [1, 1, 1]}\n\n";
  const std::string old2 = "        points:\n        - {neighbours: [9]}\n";
  // The blank line after the old block is not part of it, so it is still there after the new one.
  EXPECT_EQ(app::withBakedPoints(head + old1 + tail, points), head + expectedBlock + "\n" + tail);
  EXPECT_EQ(app::withBakedPoints(head + old2 + tail, points), head + expectedBlock + tail);
  // Without a block: added after the component's last key.
  EXPECT_EQ(app::withBakedPoints(head + tail, points), head + "        limiteTempo: 0.1\n" + expectedBlock +
                                                           "      - type: RouteDrawer\n    children: []\n");
  EXPECT_THROW(app::withBakedPoints("objects: []\n", points), std::runtime_error);
  // Neither text has exactly one GPS component to write into: the first has none, this one has
  // two.
  EXPECT_THROW(app::withBakedPoints(head + head, points), std::runtime_error);
}

}  // namespace
