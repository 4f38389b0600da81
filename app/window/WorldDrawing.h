#pragma once
// The city from above, behind everything else: a ground grid, every live object as a dot
// where it stands, colliders as the ground area they cover, vehicles as cars turned to
// their heading and the on-foot character as a figure.
#include "app/window/TopDownCamera.h"
#include "game/platform/World.h"

struct ImDrawList;

namespace app {

void drawWorld(ImDrawList& list, const vg::World& world, const TopDownCamera& camera, float width, float height);

// Where the player is: what the live driving camera follows, else the on-foot character
// that is in the scene; none before either exists.
const vg::GameObject* playerFocus(const vg::World& world);

// The live object drawn nearest to `at`, within `radius` pixels; none if there is none.
vg::GameObject* objectNear(const vg::World& world, const TopDownCamera& camera, ScreenPoint at, float radius = 12);

}  // namespace app
