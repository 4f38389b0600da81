/*
 * Makes the canvas follow the inside flag on each update.
 */
#include "game/places/ProximityPrompt.h"

#include "game/platform/GameObject.h"

namespace game {

void ProximityPrompt::update() { Canvas1->setActive(ToDentro); }

}  // namespace game
