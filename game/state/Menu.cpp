#include "game/state/Menu.h"

#include "game/platform/World.h"

namespace game {

void Menu::ChangeScene(std::string value) { world().loadScene(value); }

}  // namespace game
