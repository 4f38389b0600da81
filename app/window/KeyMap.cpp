#include "app/window/KeyMap.h"

namespace app {

std::optional<vg::Key> engineKey(SDL_Keycode key) {
  // SDL's letter and digit keycodes are their lower-case ASCII codes, in order.
  if (key >= SDLK_a && key <= SDLK_z)
    return static_cast<vg::Key>(static_cast<int>(vg::Key::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<vg::Key>(static_cast<int>(vg::Key::Digit0) + (key - SDLK_0));
  switch (key) {
    case SDLK_SPACE: return vg::Key::Space;
    case SDLK_RETURN: return vg::Key::Return;
    case SDLK_ESCAPE: return vg::Key::Escape;
    case SDLK_TAB: return vg::Key::Tab;
    case SDLK_BACKSPACE: return vg::Key::Backspace;
    // Only the left ones: the engine has one key for each, and folding the right key onto
    // it would let releasing one of two held keys read as both released.
    case SDLK_LSHIFT: return vg::Key::LeftShift;
    case SDLK_LCTRL: return vg::Key::LeftControl;
    case SDLK_UP: return vg::Key::Up;
    case SDLK_DOWN: return vg::Key::Down;
    case SDLK_LEFT: return vg::Key::Left;
    case SDLK_RIGHT: return vg::Key::Right;
    default: return std::nullopt;
  }
}

}  // namespace app
