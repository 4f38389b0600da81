#pragma once
// Where the player's SDL events go: keys to the game's input, clicks to the widgets' buttons,
// and drags and the wheel anywhere else to the map's camera. The menu window gets first say
// over the mouse (and over the keyboard while it is typing).
#include <SDL_events.h>

#include <functional>
#include <string>

#include "app/window/TopDownCamera.h"
#include "game/platform/Input.h"
#include "game/platform/World.h"
#include "game/platform/ui/VirtualJoystick.h"
#include "game/platform/ui/Widgets.h"

namespace app {

class EventRouting {
 public:
  struct Context {
    vg::World& world;
    vg::Input& input;
    TopDownCamera& camera;
    float width, height;  // the window, in the pixels mouse events use
    bool menuWantsMouse, menuWantsKeyboard;
  };
  void handle(const SDL_Event& e, const Context& c);
  // Told of every button a click pressed (the session recorder listens).
  void onPress(std::function<void(vg::Button&)> listener) { onPress_ = std::move(listener); }
  // Told of a left click on the map (off the widgets) that did not drag it.
  void onMapClick(std::function<void(ScreenPoint)> listener) { onMapClick_ = std::move(listener); }

 private:
  void handleKey(const SDL_KeyboardEvent& e, const Context& c);
  void handleButtonDown(const SDL_MouseButtonEvent& e, const Context& c);
  void handleButtonUp(const SDL_MouseButtonEvent& e, const Context& c);
  void touch(const Context& c, int x, int y, vg::Touch::Phase phase, vg::Vec2 delta);

  // A click presses the button when it goes down and comes up over the same one. Only where
  // it went down is kept: the button may be gone by the time it comes up.
  bool clicking_ = false;
  ScreenPoint clickDown_;
  int dragButtons_ = 0;  // mouse buttons held down that move the map
  std::string heldVirtualKey_;  // the on-screen key the mouse holds down, if any
  // The slider the left button went down on, moved while it is held; let go of when it goes.
  vg::Ref<vg::Slider> dragSlider_;
  void moveSlider(const Context& c, float x);
  // The on-screen joystick the left button holds, pushed by the mouse until it goes up.
  vg::Ref<vg::VirtualJoystick> heldJoystick_;
  void pushJoystick(const Context& c, ScreenPoint at);
  void letGoOfJoystick();
  std::function<void(vg::Button&)> onPress_;
  std::function<void(ScreenPoint)> onMapClick_;
  ScreenPoint mapDown_;
  bool mapMoved_ = false;
  bool touching_ = false;       // the left button is down: finger 0 touches the screen
  bool touchOverUi_ = false;    // where that touch began
};

// Lets go of every held key, as when the window loses the keyboard mid-press.
void releaseAllKeys(vg::Input& input);

}  // namespace app
