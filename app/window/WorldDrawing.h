#pragma once
// The city from above, behind everything else: a ground grid, the roads, the buildings and
// fuel stations and, faintly, the trigger volumes (MapFootprints.h), the drawn lines (the
// GPS route), vehicles as cars turned to their heading (the player's own marked), the
// on-foot character as a figure, the map icons that are shown, and the names of the places
// (and of whatever else carries a map label).
#include <vector>

#include "app/window/TopDownCamera.h"
#include "game/platform/World.h"
#include "game/platform/ui/WidgetLayout.h"

struct ImDrawList;

namespace app {

// The names keep out of `keepClear` (the game's widgets on the screen), when given.
void drawWorld(ImDrawList& list, const vg::World& world, const TopDownCamera& camera, float width, float height,
               const std::vector<vg::PixelRect>* keepClear = nullptr);

// Where the player is: what the live driving camera follows, else the on-foot character
// that is in the scene; none before either exists.
const vg::GameObject* playerFocus(const vg::World& world);

// A map icon: an object marked as one; drawn while it is shown.
bool isMapIcon(const vg::GameObject& o);
// A person of the city other than the player, drawn as one: a body of its own standing or
// walking (the bus lines' waiting and boarding passengers), not one seated in a vehicle.
bool isFigure(const vg::GameObject& o);
// A vehicle drawn as an oriented car: one the car kit drives, a car of the road traffic, or a
// car standing on show (a body of the car mesh).
bool isVehicle(const vg::GameObject& o);
bool isPlayersVehicle(const vg::GameObject& vehicle);

// The live object drawn nearest to `at`, within `radius` pixels; none if there is none.
vg::GameObject* objectNear(const vg::World& world, const TopDownCamera& camera, ScreenPoint at, float radius = 12);

}  // namespace app
