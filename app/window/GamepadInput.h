#pragma once
// A gamepad through SDL's game controller: the left stick steers and walks, the right
// trigger drives on and the left one brakes and reverses, and its buttons press what a
// player would press on the screen (get in or out, the horn, the lights). Pads come and
// go while the game runs.
#include <SDL.h>

#include <functional>
#include <string_view>
#include <vector>

#include "game/platform/Input.h"
#include "game/platform/World.h"
#include "game/platform/ui/Widgets.h"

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
  // Told of every on-screen button a pad's button pressed (the recorder writes it down).
  void onPress(std::function<void(vg::Button&)> f) { onPress_ = std::move(f); }
  // The axes as the pads last set them: what a recording replays with "axis".
  float horizontal() const { return sentHorizontal_; }
  float vertical() const { return sentVertical_; }

  // A stick's raw value (-32768 … 32767) in [-1, 1], centred within the dead zone.
  static float stick(Sint16 raw);
  // The "Vertical" axis from the left stick's y (SDL's +y is down) and the triggers.
  static float vertical(float stickY, float rightTrigger, float leftTrigger);

 private:
  void moved(vg::Input& input);
  bool pressReachable(vg::World& world, std::string_view path, float width, float height);
  std::vector<SDL_GameController*> pads_;
  std::function<void(vg::Button&)> onPress_;
  float x_ = 0, y_ = 0, accelerate_ = 0, brake_ = 0;
  float sentHorizontal_ = 0, sentVertical_ = 0;
};

}  // namespace app
