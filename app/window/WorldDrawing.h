#pragma once
// The city from above, behind everything else: a ground grid, every live object as a dot
// where it stands, and colliders as the ground area they cover.
#include "app/window/TopDownCamera.h"
#include "game/platform/World.h"

struct ImDrawList;

namespace app {

void drawWorld(ImDrawList& list, const vg::World& world, const TopDownCamera& camera, float width, float height);

}  // namespace app
