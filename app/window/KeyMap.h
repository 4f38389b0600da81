#pragma once
// Which engine key an SDL key is. Keys are matched by the letter on the key (the keycode),
// so the game's "E to enter" follows the player's keyboard layout.
#include <SDL_keycode.h>

#include <optional>

#include "game/platform/Input.h"

namespace app {

std::optional<vg::Key> engineKey(SDL_Keycode key);

}  // namespace app
