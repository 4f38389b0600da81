// Rules of the default city's screens that a scene file can break without any load error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/session/Session.h"
#include "game/platform/GameObject.h"
#include "game/platform/World.h"
#include "game/platform/ui/Widgets.h"

namespace {

// A widget without a RectTransform fills its parent. Inside a panel that is a way to draw
// the panel's face; right under a canvas it covers the whole screen and everything drawn
// below it, which is never what a scene means without saying so with a stretched rectangle.
TEST(CityLayout, NoWidgetFillsAWholeScreenUnasked) {
  app::SessionOptions options;
  options.assets = VIAGORA_SOURCE_ASSETS;
  options.startScene = "Cidade";
  app::Session session(options);
  session.start();
  std::vector<std::string> unplaced;
  for (const auto& o : session.world().objects())
    if ((o->getComponent<vg::Image>() || o->getComponent<vg::Button>()) && !o->getComponent<vg::RectTransform>() &&
        o->parent() && o->parent()->getComponent<vg::Canvas>())
      unplaced.push_back(o->path());
  EXPECT_EQ(unplaced, std::vector<std::string>{});
}

}  // namespace
