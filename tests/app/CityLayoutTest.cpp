// Rules of the default city's screens that a scene file can break without any load error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/session/Session.h"
#include "game/places/HubPlaces.h"
#include "game/platform/GameObject.h"
#include "game/platform/World.h"
#include "game/platform/ui/Widgets.h"
#include "tests/support/CitySession.h"
#include "tests/support/CityStates.h"
#include "tests/support/ScreenLayout.h"

namespace {

// A widget without a RectTransform fills its parent. Inside a panel that is a way to draw
// the panel's face; right under a canvas it covers the whole screen and everything drawn
// below it, which is never what a scene means without saying so with a stretched rectangle.
TEST(CityLayout, NoWidgetFillsAWholeScreenUnasked) {
  app::Session session(cityOptions());
  session.start();
  std::vector<std::string> unplaced;
  for (const auto& o : session.world().objects())
    if ((o->getComponent<vg::Image>() || o->getComponent<vg::Button>()) && !o->getComponent<vg::RectTransform>() &&
        o->parent() && o->parent()->getComponent<vg::Canvas>())
      unplaced.push_back(o->path());
  EXPECT_EQ(unplaced, std::vector<std::string>{});
}

// Every canvas state a player reaches in the city, laid out on a desktop screen and on a
// narrow phone-like one: no two widgets that take clicks overlap, no text is drawn over
// another and nothing shown leaves the screen. A fault names the two widgets.
namespace layout {

using citystates::State;
using citystates::cityStates;

class CityScreens : public ::testing::TestWithParam<State> {};

TEST_P(CityScreens, KeepTheirWidgetsApartAndOnScreen) { citystates::expectLaidOut(GetParam()); }

INSTANTIATE_TEST_SUITE_P(City, CityScreens, ::testing::ValuesIn(cityStates()), citystates::testName);

}  // namespace layout

}  // namespace
