/*
 * Passes the scene name it is given to the world's loader.
 */
#include "game/state/Menu.h"

#include "game/platform/World.h"

namespace game {

void Menu::ChangeScene(const std::string& value) { world().loadScene(value); }

}  // namespace game
