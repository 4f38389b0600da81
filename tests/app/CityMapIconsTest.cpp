// What the default city's map icons tell a player: an arrow turns with a heading, so it goes
// on a vehicle (or the GPS's icon of the driven one); a badge of the plain kind shows the
// initial of the place it stands on, so that place must be one a player knows by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/session/Session.h"
#include "game/navigation/GPS.h"
#include "game/platform/GameObject.h"
#include "game/platform/World.h"
#include "game/platform/render/MapIcon.h"
#include "game/platform/render/MapLabel.h"
#include "game/platform/vehicle/VehicleController.h"
#include "tests/support/CitySession.h"

namespace {

const vg::GameObject& topmost(const vg::GameObject& o) {
  const vg::GameObject* top = &o;
  while (top->parent()) top = top->parent();
  return *top;
}

TEST(CityMapIcons, SayWhatStandsThere) {
  app::Session session(cityOptions());
  session.start();
  const vg::World& world = session.world();
  std::vector<const vg::GameObject*> followedByGps;
  for (const auto& o : world.objects())
    if (const auto* gps = o->getComponent<game::GPS>()) followedByGps.push_back(gps->playerIcone.get());
  std::vector<std::string> faults;
  std::size_t icons = 0;
  for (const auto& o : world.objects()) {
    const auto* icon = o->getComponent<vg::MapIcon>();
    if (!icon) continue;
    ++icons;
    if (icon->isArrow()) {
      const bool onVehicle = o->getComponentInParent<vg::VehicleController>() != nullptr;
      const bool gpsIcon = std::find(followedByGps.begin(), followedByGps.end(), o.get()) != followedByGps.end();
      if (!onVehicle && !gpsIcon) faults.push_back(o->path() + ": an arrow on something without a heading");
    } else if (icon->kind == "place") {
      const auto* label = topmost(*o).getComponent<vg::MapLabel>();
      if (!label || label->text.empty())
        faults.push_back(o->path() + ": a plain badge on " + topmost(*o).name() + ", which has no name on the map");
    }
  }
  EXPECT_GT(icons, 20u);
  EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
