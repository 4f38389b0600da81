#pragma once
// A gamepad through SDL's game controller: the left stick steers and walks, the right
// trigger drives on and the left one brakes and reverses, and its buttons press what a
// player would press on the screen (get in or out, the horn, the lights). Pads come and
// go while the game runs.
#include <SDL.h>

#include <vector>

#include "game/platform/Input.h"
#include "game/platform/World.h"

namespace app {

class GamepadInput {
 public:
  static constexpr float kDeadZone = 0.15f;  // of a stick's travel, read as centred

  GamepadInput();  // opens the pads already plugged in
  ~GamepadInput();
  GamepadInput(const GamepadInput&) = delete;
  GamepadInput& operator=(const GamepadInput&) = delete;

  // A pad's event: plugged in or out, a button, a stick or trigger moved. Other events are
  // let be.
  void handle(const SDL_Event& e, vg::World& world, vg::Input& input, float width, float height);
  int connected() const { return static_cast<int>(pads_.size()); }

  // A stick's raw value (-32768 … 32767) in [-1, 1], centred within the dead zone.
  static float stick(Sint16 raw);
  // The "Vertical" axis from the left stick's y (SDL's +y is down) and the triggers.
  static float vertical(float stickY, float rightTrigger, float leftTrigger);

 private:
  void moved(vg::Input& input);
  std::vector<SDL_GameController*> pads_;
  float x_ = 0, y_ = 0, accelerate_ = 0, brake_ = 0;
  float sentHorizontal_ = 0, sentVertical_ = 0;
};

}  // namespace app
