#pragma once
// One window on one session: the window's events, and the drawing of the game as it stands
// (the map or the GPS view, the canvases, the menu and the inspector). The caller steps the
// game between the two; the window's loop, a script played in the window and the
// frame-time bench all go through this.
#include <string>

#include "app/window/EventRouting.h"
#include "app/window/GalleryChooser.h"
#include "app/window/Inspector.h"
#include "app/window/Overlay.h"
#include "app/window/SaveNotice.h"
#include "app/window/SpriteTextures.h"
#include "app/window/TopDownCamera.h"
#include "app/window/WindowSystem.h"

namespace app {

class Session;

class WindowGame {
 public:
  static constexpr SDL_Keycode kInspectorKey = SDLK_F1;  // opens and closes the inspector

  // Opens the window; the session must have started. Throws std::runtime_error when no
  // window or OpenGL 3 context can be had.
  WindowGame(Session& session, int width, int height, bool inspectorOpen);

  // Takes the waiting events: to the menu always, to the game only with `toGame` (a script
  // plays the game by itself). Returns false once the window is to close: the player closed
  // it or chose Quit, or the game asked to quit.
  bool takeEvents(bool toGame);
  // Draws the game as it is now into the back buffer.
  void draw();
  // Writes what draw() drew as a PNG; an empty string, or what went wrong.
  std::string screenshot(const std::string& file) const;
  void present();

  EventRouting& routing() { return routing_; }
  bool closing() const { return closing_; }

 private:
  // The map's view this frame: through the GPS camera while the GPS view is open.
  TopDownCamera view();

  Session& session_;
  WindowSystem system_;
  TopDownCamera camera_;  // the player's map: follows them, dragged and zoomed by the mouse
  EventRouting routing_;
  OverlaySwitches switches_;
  Inspector inspector_;
  GalleryChooser gallery_{GalleryChooser::defaultFolder()};  // answers the game's picture picks
  SaveNotice saveNotice_;
  SpriteTextures sprites_;  // after the window: its textures go before the OpenGL context
  bool closing_ = false;
};

}  // namespace app
