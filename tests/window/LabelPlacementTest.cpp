// The map's names: placed where they cover no other name and no icon, or left out; and the
// city's names are the ones a player knows, never an object's own name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/session/Session.h"
#include "app/window/LabelPlacement.h"
#include "game/platform/GameObject.h"
#include "game/platform/World.h"
#include "game/platform/render/MapLabel.h"
#include "game/platform/vehicle/VehicleController.h"
#include "tests/support/CitySession.h"

namespace {

TEST(LabelPlacement, ANameMovesRoundItsSpotAndIsLeftOutWhenAllSidesAreTaken) {
  // Three names on one spot: right, then left, then above.
  const std::vector<app::LabelRequest> three(3, {{100, 100}, 40, 10});
  const auto placed = app::placeLabels(three, {});
  ASSERT_TRUE(placed[0] && placed[1] && placed[2]);
  EXPECT_GT(placed[0]->x, 100);
  EXPECT_LT(placed[1]->x + 40, 100);
  EXPECT_LT(placed[2]->y + 10, 100);
  // An icon box over every side of the spot: the name is left out.
  const auto blocked = app::placeLabels({{{100, 100}, 40, 10}}, {{0, 0, 200, 200}});
  EXPECT_FALSE(blocked[0]);
}

TEST(LabelPlacement, ANameShowsWholeOnTheScreenOrNotAtAll) {
  const vg::PixelRect screen{0, 0, 200, 100};
  // By the right edge the name goes to the left of its spot; in the top-left corner, below.
  const auto placed = app::placeLabels({{{190, 50}, 40, 10}, {{25, 2}, 40, 10}, {{100, 50}, 400, 10}}, {}, screen);
  ASSERT_TRUE(placed[0]);
  EXPECT_LT(placed[0]->x + 40, 190);
  ASSERT_TRUE(placed[1]);
  EXPECT_GE(placed[1]->x, 0);
  EXPECT_GT(placed[1]->y, 2);
  EXPECT_FALSE(placed[2]) << "wider than the screen";
  // Without a screen, a name may run off the edge as before.
  EXPECT_GT(app::placeLabels({{{190, 50}, 40, 10}}, {})[0]->x, 190);
}

TEST(LabelPlacement, NoTwoPlacedNamesOverlap) {
  std::vector<app::LabelRequest> crowd;
  for (int i = 0; i < 30; ++i) crowd.push_back({{100.0f + static_cast<float>(i % 5) * 7, 100.0f + static_cast<float>(i / 5) * 4}, 50, 12});
  const auto placed = app::placeLabels(crowd, {});
  std::vector<vg::PixelRect> boxes;
  for (std::size_t i = 0; i < placed.size(); ++i)
    if (placed[i]) boxes.push_back({placed[i]->x, placed[i]->y, placed[i]->x + 50, placed[i]->y + 12});
  ASSERT_FALSE(boxes.empty());
  for (std::size_t a = 0; a < boxes.size(); ++a)
    for (std::size_t b = a + 1; b < boxes.size(); ++b)
      EXPECT_FALSE(std::min(boxes[a].right, boxes[b].right) > std::max(boxes[a].left, boxes[b].left) &&
                   std::min(boxes[a].bottom, boxes[b].bottom) > std::max(boxes[a].top, boxes[b].top))
          << a << " and " << b;
}

// Every place's label in the city has the name a player knows it by, with its spaces and
// accents where it has them; vehicles and the walker are drawn, not named.
TEST(CityMapNames, PlacesAreNamedAsPlayersKnowThemAndNothingShowsAnObjectName) {
  app::Session session(cityOptions());
  session.start();
  int named = 0;
  for (const auto& o : session.world().objects()) {
    const auto* label = o->getComponent<vg::MapLabel>();
    if (!label) continue;
    if (o->getComponent<vg::VehicleController>() || o->name() == "Personagem") {
      EXPECT_EQ(label->text, "") << o->path();
      continue;
    }
    if (label->text.empty()) continue;
    ++named;
    // An object's own name has no spaces and runs words together ("BarExpansao").
    const bool runTogether = label->text == o->name() && label->text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1) != std::string::npos;
    EXPECT_FALSE(runTogether) << o->path() << " shows its object name";
  }
  EXPECT_GE(named, 15);
}

}  // namespace
